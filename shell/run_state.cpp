/*
 * Answers each question about the stored run state with its own test; the launch action tries the
 * numeric meanings before the exact-text tray and docking checks.
 */
#include "shell/run_state.h"

#include "core/numbers.h"
#include "core/settings_keys.h"

namespace pelvane {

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

StartupTray StartupTrayOf(const RunState& state, std::optional<bool> startInTray) {
  // Only the tray state adds the icon; with run state "3" and the stored value false the icon is
  // added but the tray state is not entered.
  return {!startInTray || (state.Tray() && *startInTray), state.Tray()};
}

}  // namespace pelvane
