// The run state (key `windows`): what the panel does when it is minimised,
// after an icon is launched, at start-up and in the z-order. One reader for
// every part that asks; each question keeps the test it has always used.
#pragma once

#include <optional>
#include <string>

namespace pelvane {

// What launching an icon does to the panel.
enum class LaunchAction { EndProgram, Minimize, Nothing, EnterTray, TuckAway };

class RunState {
 public:
  explicit RunState(std::string stored) : stored_(std::move(stored)) {}

  const std::string& Stored() const { return stored_; }
  // "3": the panel lives in the tray.
  bool Tray() const;
  // "4": the panel docks at a screen edge and hides there.
  bool Docking() const;
  // "0" and "1" are judged as numbers ("01" is 1), "3" and "4" as exact
  // text; anything else, a missing value included, leaves the panel alone.
  LaunchAction OnLaunch() const;
  // The z-order refresh keeps a docking panel top-most; a missing or
  // non-numeric state counts as docking there.
  bool KeepsTopMost() const;

 private:
  std::string stored_;
};

// What start-up does about the tray.
struct StartupTray {
  bool enterTrayState = false;
  bool addIcon = false;
  bool operator==(const StartupTray&) const = default;
};
// `startInTray` is the stored 启动时不显示 (PanelSettings::StartInTray): in
// the tray state it counts when it is on; when it is not set the tray state
// is entered whatever the run state.
StartupTray StartupTrayOf(const RunState& state, std::optional<bool> startInTray);

}  // namespace pelvane
