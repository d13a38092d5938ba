// What the task actions ask of the reminder, countdown and picker windows.
#pragma once

#include <string>

namespace pelvane {

class TaskWindows {
 public:
  virtual ~TaskWindows() = default;
  // Puts the reminder window on top, sets its text (a history line stamped
  // with `minuteText`) and shows it without making it modal.
  virtual void ShowReminder(const std::string& text, const std::string& minuteText) = 0;
  virtual void CloseReminder() = 0;
  // Shows the countdown window counting `seconds` down for power mode `mode`.
  virtual void ShowCountdown(int mode, int seconds) = 0;
  // Closing ends a countdown in progress.
  virtual void CloseCountdown() = 0;
  virtual void ClosePicker() = 0;
};

}  // namespace pelvane
