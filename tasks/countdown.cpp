/*
 * Drives the countdown window with a repeating one-second timer. Start sets the mode's caption and
 * shows the count. Each Tick lowers the count and runs the power action when it reaches zero.
 * Close stops the timer and hides the window.
 */
#include "tasks/countdown.h"

#include "core/numbers.h"
#include "tasks/power_modes.h"
#include "tasks/task_keys.h"

namespace pelvane {

CountdownPresenter::~CountdownPresenter() { timers_.Stop(ticker_); }

void CountdownPresenter::Start(int mode, int seconds) {
  if (!view_.Created()) return;
  // An out-of-range mode falls back to shutting down, so the caption lookup only ever sees 0 to 2.
  mode_ = (mode >= kPowerShutDown && mode <= kPowerLogOff) ? mode : kPowerShutDown;
  remaining_ = seconds;
  running_ = true;
  view_.SetCaption(std::string(task_keys::kCountdownCaptions[mode_]));
  view_.SetSeconds(DecimalText(remaining_));
  // The old ticker is stopped first, so a second Start replaces the running count instead of
  // adding another timer.
  timers_.Stop(ticker_);
  ticker_ = timers_.StartRepeating(kCountdownTickMs, [this] { Tick(); });
  view_.ShowOnTop();
}

void CountdownPresenter::Close() {
  running_ = false;
  timers_.Stop(ticker_);
  ticker_ = 0;
  view_.HideWindow();
}

void CountdownPresenter::Confirm() { power_.ExitSession(PowerFlags(mode_)); }

void CountdownPresenter::Tick() {
  if (!running_) return;
  if (--remaining_ <= 0) {
    running_ = false;
    timers_.Stop(ticker_);
    ticker_ = 0;
    power_.ExitSession(PowerFlags(mode_));
  }
  view_.SetSeconds(DecimalText(remaining_));
}

}  // namespace pelvane
