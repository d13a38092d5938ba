/*
 * On each size change it resets the hidden flag, then reapplies the tray state, the z-order and a
 * stretched picture.
 */
#include "shell/panel_resize.h"

#include "shell/panel_settings.h"

namespace pelvane {

void PanelResize::OnResize(bool minimized) {
  PanelSettings settings(p_.settings);
  const RunState state = settings.RunStateOf();
  // Cleared first, so only a minimise in a tray run state leaves it set again through
  // EnterTrayState.
  p_.flags.hidden = false;
  if (state.Tray() && minimized) p_.tray.EnterTrayState();
  p_.placement.RefreshZOrder();
  if (settings.StretchBackground()) {
    p_.taskEditor.Rescale();
    p_.appearance.PaintStretchedBackground();
  }
  p_.process.TrimWorkingSet();
}

}  // namespace pelvane
