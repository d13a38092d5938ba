// The reminder window: the reminder text in a bold label, the history of
// reminders under it from the second one on, and a shake soon after it
// shows. The presenter holds the history and the shake; the view shows
// what it is told.
#pragma once

#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/timers.h"

namespace pelvane {

// The shake starts this long after the window showed: rounds of four
// steps of a few pixels, each followed by a short wait.
inline constexpr int kShakeDelayMs = 150, kShakeRounds = 7, kShakeStep = 3, kShakeWaitMs = 40;

class ReminderView {
 public:
  virtual ~ReminderView() = default;
  // Whether the window was created; before that nothing shows.
  virtual bool Created() const = 0;
  virtual void PutOnTop() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetText(const std::string& text) = 0;
  // Adds a line at the end of the history list and selects it.
  virtual void AddHistoryLine(const std::string& line) = 0;
  virtual void ShowHistory(bool shown) = 0;
  // Empties the history list and hides it.
  virtual void ClearHistory() = 0;
  virtual void ShowNotModal() = 0;
  virtual void HideWindow() = 0;
  // Moves the window by a few pixels; false when it is gone.
  virtual bool MoveBy(int dx, int dy) = 0;
};

class ReminderPresenter {
 public:
  ReminderPresenter(platform::Process& process, platform::Timers& timers, ReminderView& view)
      : process_(process), timers_(timers), view_(view) {}
  ~ReminderPresenter();
  ReminderPresenter(const ReminderPresenter&) = delete;
  ReminderPresenter& operator=(const ReminderPresenter&) = delete;

  // On top of all windows, the text with its history line stamped with
  // `minuteText`, shown without being modal.
  void Show(const std::string& text, const std::string& minuteText);
  // The window's own close or closed from outside: the history goes.
  void Close();
  const std::vector<std::string>& History() const { return history_; }

 private:
  void Shake();

  platform::Process& process_;
  platform::Timers& timers_;
  ReminderView& view_;
  std::vector<std::string> history_;
  platform::Timers::Id shaker_ = 0;
};

}  // namespace pelvane
