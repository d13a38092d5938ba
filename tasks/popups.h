// The logic of the reminder and countdown windows, apart from their views.
#pragma once

#include <string>
#include <vector>

#include "platform/power.h"

namespace pelvane {

// Power modes of the task actions and the countdown.
enum PowerMode : int { kPowerShutDown = 0, kPowerRestart = 1, kPowerLogOff = 2 };
// ExitWindowsEx flags of a mode: only shutting down forces programs closed.
unsigned PowerFlags(int mode);


// The reminder window's history: one line per reminder while it is open.
class ReminderHistory {
 public:
  // Adds the line for `text` shown at `minuteText` and returns the caption.
  std::string Add(const std::string& text, const std::string& minuteText);
  const std::vector<std::string>& Lines() const { return lines_; }
  // The history list shows from the second reminder on.
  bool ListVisible() const { return lines_.size() > 1; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// The countdown before a shut down, restart or log off.
class Countdown {
 public:
  explicit Countdown(platform::Power& power) : power_(power) {}
  void Start(int mode, int seconds);
  std::string Caption() const;
  std::string Label() const { return std::to_string(remaining_); }
  bool Running() const { return running_; }
  // One second has passed: at 0 the power action runs and counting stops.
  void Tick();
  // "确定": acts at once and leaves the counting as it is.
  void Confirm() { power_.ExitSession(PowerFlags(mode_)); }
  // "取消" or closing the window.
  void Cancel() { running_ = false; }

 private:
  platform::Power& power_;
  int mode_ = kPowerShutDown;
  int remaining_ = 0;
  bool running_ = false;
};

}  // namespace pelvane
