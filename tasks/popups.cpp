/*
 * Holds the view-free logic of the reminder history and the countdown, and maps power modes to
 * exit flags. Countdown counts only through Tick, which is called once a second from outside, and
 * calls ExitSession when the count reaches zero.
 */
#include "tasks/popups.h"

#include "tasks/task_keys.h"

namespace pelvane {

unsigned PowerFlags(int mode) {
  switch (mode) {
    case kPowerRestart:
      return platform::kExitReboot;
    case kPowerLogOff:
      return platform::kExitLogOff;
    default:
      return platform::kExitPowerOff | platform::kExitForce;
  }
}

std::string ReminderHistory::Add(const std::string& text, const std::string& minuteText) {
  lines_.push_back(text + std::string(task_keys::kHistoryMark) + minuteText);
  return std::string(task_keys::kReminderCaption) + "  " + minuteText;
}

void Countdown::Start(int mode, int seconds) {
  // An unknown mode counts down as a shut down.
  mode_ = (mode >= kPowerShutDown && mode <= kPowerLogOff) ? mode : kPowerShutDown;
  remaining_ = seconds;
  running_ = true;
}

std::string Countdown::Caption() const { return std::string(task_keys::kCountdownCaptions[mode_]); }

void Countdown::Tick() {
  if (!running_) return;
  // For example, started at 3, the ticks leave 2 and then 1, and the third tick reaches 0 and
  // acts.
  if (--remaining_ > 0) return;
  running_ = false;
  power_.ExitSession(PowerFlags(mode_));
}

}  // namespace pelvane
