#include "shell/run_state.h"

#include "core/numbers.h"
#include "core/settings_keys.h"

namespace pelvane {

RunState RunState::Read(Settings& settings) { return RunState(settings.ReadIniValue(keys::kGeneral, keys::kRunState)); }

bool RunState::Tray() const { return stored_ == keys::kRunStateTray; }

bool RunState::Docking() const { return stored_ == keys::kRunStateHide; }

LaunchAction RunState::OnLaunch() const {
  if (const auto n = ParseNumber(stored_)) {
    if (*n == 0) return LaunchAction::EndProgram;
    if (*n == 1) return LaunchAction::Minimize;
  }
  if (Tray()) return LaunchAction::EnterTray;
  if (Docking()) return LaunchAction::TuckAway;
  return LaunchAction::Nothing;
}

bool RunState::KeepsTopMost() const { return LenientEquals(stored_, 4); }

StartupTray StartupTrayOf(const RunState& state, std::string_view startInTray) {
  const auto s = ParseNumber(startInTray);
  return {!s || (state.Tray() && *s == 1), state.Tray()};
}

StartupTray ReadStartupTray(Settings& settings) {
  return StartupTrayOf(RunState::Read(settings), settings.ReadIniValue(keys::kGeneral, keys::kStartInTray));
}

}  // namespace pelvane
