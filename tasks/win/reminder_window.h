// The reminder window (Form4): the reminder text in a bold label, the
// history of reminders under it from the second one on, and a shake.
#pragma once

#include "platform/process.h"
#include "platform/timers.h"
#include "platform/win32/dialog_window.h"
#include "tasks/popups.h"

namespace pelvane::win32 {

inline constexpr wchar_t kReminderClass[] = L"PelvaneReminder";

class ReminderWindow final : public DialogWindow {
 public:
  ReminderWindow(platform::Process& process, platform::Timers& timers) : process_(process), timers_(timers) {}
  ~ReminderWindow() override;
  bool Create(HWND owner);
  // Topmost, the text with its history line, shown without being modal.
  void ShowText(const std::string& text, const std::string& minuteText);
  void Close() override;

 private:
  void Shake();

  platform::Process& process_;
  platform::Timers& timers_;
  platform::Timers::Id shaker_ = 0;
  ReminderHistory history_;
  HWND label_ = nullptr, list_ = nullptr;
  UniqueGdi<HFONT> font_;
};

}  // namespace pelvane::win32
