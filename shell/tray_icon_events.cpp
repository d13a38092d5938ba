#include "shell/tray_icon_events.h"

namespace pelvane {

void TrayIconEvents::OnTrayEvent(TrayEvent event) {
  if (event == TrayEvent::LeftRelease) p_.taskEditor.Restore();
  if (event == TrayEvent::RightRelease && p_.flags.hidden) {
    if (const auto command = p_.view.ShowMenu()) {
      if (*command == TrayCommand::Close) p_.exit.Exit();
      if (*command == TrayCommand::About) p_.tray.ShowAbout();
    }
  }
  // Trimmed after the icon's clicks, not at every move of the pointer over it.
  if (event != TrayEvent::Move) p_.process.TrimWorkingSet();
}

}  // namespace pelvane
