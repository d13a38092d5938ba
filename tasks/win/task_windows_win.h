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

class TaskWindowsWin final : public TaskWindows, public TaskWindowsStartup {
 public:
  TaskWindowsWin(platform::Process& process, platform::Power& power, platform::Timers& timers)
      : reminder_(process, timers, reminderWindow_), countdown_(power, timers, countdownWindow_) {
    reminderWindow_.Attach(&reminder_);
    countdownWindow_.Attach(&countdown_);
  }
  // The windows are owned by `owner` and created, hidden, by start-up once
  // the panel has been painted.
  void SetOwner(HWND owner) { owner_ = owner; }
  void CreateWindows() override { Create(owner_); }
  bool Create(HWND owner) {
    return reminderWindow_.Create(owner) && countdownWindow_.Create(owner) && picker_.Create(owner);
  }
  void ShowReminder(const std::string& text, const std::string& minuteText) override {
    reminder_.Show(text, minuteText);
  }
  void CloseReminder() override { reminder_.Close(); }
  void ShowCountdown(int mode, int seconds) override { countdown_.Start(mode, seconds); }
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
