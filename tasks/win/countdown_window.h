// The countdown window (Form5): the seconds left before a shut down,
// restart or log off, with "取消" and "确定".
#pragma once

#include "tasks/popups.h"
#include "tasks/win/popup_window.h"

namespace pelvane::win32 {

inline constexpr wchar_t kCountdownClass[] = L"PelvaneCountdown";

class CountdownWindow final : public PopupWindow {
 public:
  explicit CountdownWindow(platform::Power& power) : countdown_(power) {}
  ~CountdownWindow() override;
  bool Create(HWND owner);
  void Start(int mode, int seconds);
  // Ends a countdown in progress.
  void Close() override;

 private:
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void ShowLabel();

  Countdown countdown_;
  HWND label_ = nullptr, cancel_ = nullptr, confirm_ = nullptr;
  HFONT font_ = nullptr;
};

}  // namespace pelvane::win32
