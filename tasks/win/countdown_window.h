// The countdown window (Form5): the seconds left before a shut down,
// restart or log off, with "取消" and "确定". Its rules and its timer are
// the presenter's.
#pragma once

#include "platform/win32/dialog_window.h"
#include "tasks/countdown.h"

namespace pelvane::win32 {

inline constexpr wchar_t kCountdownClass[] = L"PelvaneCountdown";

class CountdownWindow final : public DialogWindow, public CountdownView {
 public:
  bool Create(HWND owner);
  void Attach(CountdownPresenter* presenter) { presenter_ = presenter; }

  // The window's own close (close box, Esc, Alt+F4) ends the countdown.
  void Close() override;

  bool Created() const override { return hwnd_ != nullptr; }
  void SetCaption(const std::string& caption) override { SetText(hwnd_, caption); }
  void SetSeconds(const std::string& text) override { SetText(label_, text); }
  void ShowOnTop() override;
  void HideWindow() override { DialogWindow::Close(); }

 private:
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  CountdownPresenter* presenter_ = nullptr;
  HWND label_ = nullptr, cancel_ = nullptr, confirm_ = nullptr;
  UniqueGdi<HFONT> font_;
};

}  // namespace pelvane::win32
