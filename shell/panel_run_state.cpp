/*
 * BeforeLaunch performs the run state's launch action and stores it; AfterLaunch reads that stored
 * action, so the two run in this order around each launch.
 */
#include "shell/panel_run_state.h"

#include "shell/panel_settings.h"

namespace pelvane {

bool PanelRunState::BeforeLaunch() {
  action_ = PanelSettings(settings_).RunStateOf().OnLaunch();
  switch (action_) {
    case LaunchAction::Minimize:
      panel_.Minimize();
      return true;
    case LaunchAction::EnterTray:
      tray_.EnterTrayState();
      return true;
    case LaunchAction::TuckAway:
      placement_.ReHideAfterLaunch();
      return true;
    // Ending waits for AfterLaunch so that the launch happens first; false tells the caller
    // nothing was done.
    case LaunchAction::EndProgram:
    case LaunchAction::Nothing:
      break;
  }
  return false;
}

void PanelRunState::AfterLaunch() {
  if (action_ == LaunchAction::EndProgram) exit_.Exit();
}

}  // namespace pelvane
