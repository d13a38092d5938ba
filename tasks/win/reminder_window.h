// The reminder window (Form4): the reminder text in a bold label, the
// history of reminders under it from the second one on, and a shake.
#pragma once

#include "platform/process.h"
#include "tasks/popups.h"
#include "tasks/win/popup_window.h"

namespace pelvane::win32 {

inline constexpr wchar_t kReminderClass[] = L"PelvaneReminder";

class ReminderWindow final : public PopupWindow {
 public:
  explicit ReminderWindow(platform::Process& process) : process_(process) {}
  ~ReminderWindow() override;
  bool Create(HWND owner);
  // Topmost, the text with its history line, shown without being modal.
  void ShowText(const std::string& text, const std::string& minuteText);
  void Close() override;

 private:
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void Shake();

  platform::Process& process_;
  ReminderHistory history_;
  HWND label_ = nullptr, list_ = nullptr;
  HFONT font_ = nullptr;
};

}  // namespace pelvane::win32
