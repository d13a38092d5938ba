#include "shell/panel_resize.h"

#include "core/settings_keys.h"
#include "shell/run_state.h"

namespace pelvane {

void PanelResize::OnResize(bool minimized) {
  const RunState state = RunState::Read(p_.settings);
  p_.flags.hidden = false;
  if (state.Tray() && minimized) p_.tray.EnterTrayState();
  p_.placement.RefreshZOrder();
  if (p_.settings.ReadIniValue(keys::kGeneral, keys::kStretchBackground) == "1") {
    p_.taskEditor.Rescale();
    p_.appearance.PaintStretchedBackground();
  }
  p_.process.TrimWorkingSet();
}

}  // namespace pelvane
