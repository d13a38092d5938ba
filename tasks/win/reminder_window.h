// The reminder window (Form4): the reminder text in a bold label, the
// history of reminders under it from the second one on, and a shake. Its
// rules and its timer are the presenter's.
#pragma once

#include "platform/win32/dialog_window.h"
#include "tasks/reminder.h"

namespace pelvane::win32 {

inline constexpr wchar_t kReminderClass[] = L"PelvaneReminder";

class ReminderWindow final : public DialogWindow, public ReminderView {
 public:
  bool Create(HWND owner);
  void Attach(ReminderPresenter* presenter) { presenter_ = presenter; }

  // The window's own close (close box, Esc, Alt+F4) discards the history.
  void Close() override;

  bool Created() const override { return hwnd_ != nullptr; }
  void PutOnTop() override { SetTopmost(); }
  void SetCaption(const std::string& caption) override { DialogWindow::SetText(hwnd_, caption); }
  void SetText(const std::string& text) override { DialogWindow::SetText(label_, text); }
  void AddHistoryLine(const std::string& line) override;
  void ShowHistory(bool shown) override;
  void ClearHistory() override;
  void ShowNotModal() override;
  void HideWindow() override { DialogWindow::Close(); }
  bool MoveBy(int dx, int dy) override;

 private:
  ReminderPresenter* presenter_ = nullptr;
  HWND label_ = nullptr, list_ = nullptr;
  UniqueGdi<HFONT> font_;
};

}  // namespace pelvane::win32
