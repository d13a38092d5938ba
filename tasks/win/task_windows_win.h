// The task windows behind the interface the task actions use.
#pragma once

#include "core/startup.h"
#include "tasks/task_windows.h"
#include "tasks/win/countdown_window.h"
#include "tasks/win/process_picker_window.h"
#include "tasks/win/reminder_window.h"

namespace pelvane::win32 {

class TaskWindowsWin final : public TaskWindows, public TaskWindowsStartup {
 public:
  TaskWindowsWin(platform::Process& process, platform::Power& power, platform::Timers& timers)
      : reminder_(process, timers), countdown_(power, timers) {}
  // The windows are owned by `owner` and created, hidden, by start-up once
  // the panel has been painted.
  void SetOwner(HWND owner) { owner_ = owner; }
  void CreateWindows() override { Create(owner_); }
  bool Create(HWND owner) { return reminder_.Create(owner) && countdown_.Create(owner) && picker_.Create(owner); }
  void ShowReminder(const std::string& text, const std::string& minuteText) override {
    reminder_.ShowText(text, minuteText);
  }
  void CloseReminder() override { reminder_.Close(); }
  void ShowCountdown(int mode, int seconds) override { countdown_.Start(mode, seconds); }
  void CloseCountdown() override { countdown_.Close(); }
  void ClosePicker() override { picker_.Close(); }
  ProcessPickerWindow& Picker() { return picker_; }

 private:
  ReminderWindow reminder_;
  CountdownWindow countdown_;
  ProcessPickerWindow picker_;
  HWND owner_ = nullptr;
};

}  // namespace pelvane::win32
