// What the panel does around a launch, by the run state: minimise, go to
// the tray or tuck away before the icon opens, and end the program after it
// in the close state.
#pragma once

#include "core/owners.h"
#include "core/settings.h"
#include "shell/run_state.h"

namespace pelvane {

class PanelRunState final : public LaunchRunState {
 public:
  PanelRunState(Settings& settings, PanelFrame& panel, Tray& tray, PanelPlacement& placement, ProgramExit& exit)
      : settings_(settings), panel_(panel), tray_(tray), placement_(placement), exit_(exit) {}

  bool BeforeLaunch() override;
  void AfterLaunch() override;

 private:
  Settings& settings_;
  PanelFrame& panel_;
  Tray& tray_;
  PanelPlacement& placement_;
  ProgramExit& exit_;
  // The state read before the launch decides what happens after it.
  LaunchAction action_ = LaunchAction::Nothing;
};

}  // namespace pelvane
