// The task windows behind the interface the task actions use: the reminder
// and countdown windows over their presenters, and the process picker's
// window, whose presenter the program object holds.
#pragma once

#include "core/startup.h"
#include "tasks/countdown.h"
#include "tasks/reminder.h"
#include "tasks/task_windows.h"
#include "tasks/win/countdown_window.h"
#include "tasks/win/process_picker_window.h"
#include "tasks/win/reminder_window.h"

namespace pelvane::win32 {

class TaskWindowsWin final : public TaskWindows {
 public:
  TaskWindowsWin(platform::Process& process, platform::Power& power, platform::Timers& timers)
      : reminder_(process, timers, reminderWindow_), countdown_(power, timers, countdownWindow_) {
    reminderWindow_.Attach(&reminder_);
    countdownWindow_.Attach(&countdown_);
  }
  // The windows are owned by `owner`. The reminder and the countdown are
  // made the first time they show; the picker just before the first window
  // it opens over is made (the task editor or the settings dialog): made
  // later, over the open editor, it did not take the input under Wine.
  void SetOwner(HWND owner) { owner_ = owner; }
  void MakePicker() {
    if (!picker_.Created()) picker_.Create(owner_);
  }
  // Makes all three at once.
  bool Create(HWND owner) {
    return reminderWindow_.Create(owner) && countdownWindow_.Create(owner) && picker_.Create(owner);
  }
  void ShowReminder(const std::string& text, const std::string& minuteText) override {
    if (!reminderWindow_.Created()) reminderWindow_.Create(owner_);
    reminder_.Show(text, minuteText);
  }
  void CloseReminder() override { reminder_.Close(); }
  void ShowCountdown(int mode, int seconds) override {
    if (!countdownWindow_.Created()) countdownWindow_.Create(owner_);
    countdown_.Start(mode, seconds);
  }
  void CloseCountdown() override { countdown_.Close(); }
  void ClosePicker() override { picker_.Close(); }
  ProcessPickerWindow& Picker() { return picker_; }

 private:
  ReminderWindow reminderWindow_;
  CountdownWindow countdownWindow_;
  ReminderPresenter reminder_;
  CountdownPresenter countdown_;
  ProcessPickerWindow picker_;
  HWND owner_ = nullptr;
};

}  // namespace pelvane::win32
