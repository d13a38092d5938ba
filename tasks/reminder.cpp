/*
 * Shows a reminder in its window, adds its stamped line to the history, and shakes the window
 * after a one-shot delay. Close stops a pending shake, hides the window and drops the history.
 * Each Show restarts the shake timer, so reminders that come close together shake once.
 */
#include "tasks/reminder.h"

#include "tasks/task_keys.h"

namespace pelvane {

ReminderPresenter::~ReminderPresenter() { timers_.Stop(shaker_); }

void ReminderPresenter::Show(const std::string& text, const std::string& minuteText) {
  if (!view_.Created()) return;
  view_.PutOnTop();
  view_.SetText(text);
  history_.push_back(text + std::string(task_keys::kHistoryMark) + minuteText);
  view_.AddHistoryLine(history_.back());
  view_.SetCaption(std::string(task_keys::kReminderCaption) + "  " + minuteText);
  timers_.Stop(shaker_);
  shaker_ = timers_.StartOnce(kShakeDelayMs, [this] {
    // The one-shot has fired, so its id is cleared before shaking.
    shaker_ = 0;
    Shake();
  });
  view_.ShowNotModal();
}

void ReminderPresenter::Close() {
  if (!view_.Created()) return;
  timers_.Stop(shaker_);
  shaker_ = 0;
  view_.HideWindow();
  history_.clear();
  view_.ClearHistory();
}

void ReminderPresenter::Shake() {
  // The history list shows from the second reminder on.
  if (history_.size() > 1) view_.ShowHistory(true);
  struct Step {
    int dx, dy;
  };
  // One round steps up, left, down and right, ending where it began. Seven rounds of four 40 ms
  // waits take about 1.1 seconds.
  static constexpr Step kSteps[] = {{0, -kShakeStep}, {-kShakeStep, 0}, {0, kShakeStep}, {kShakeStep, 0}};
  for (int round = 0; round < kShakeRounds; ++round) {
    for (const Step& step : kSteps) {
      if (!view_.MoveBy(step.dx, step.dy)) return;
      process_.Sleep(kShakeWaitMs);
      // Messages are pumped between steps so the window keeps working. If MoveBy reports that the
      // window has gone, the shake ends.
      process_.PumpMessages();
    }
  }
}

}  // namespace pelvane
