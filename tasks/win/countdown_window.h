// The countdown window (Form5): the seconds left before a shut down,
// restart or log off, with "取消" and "确定".
#pragma once

#include "platform/timers.h"
#include "platform/win32/dialog_window.h"
#include "tasks/popups.h"

namespace pelvane::win32 {

inline constexpr wchar_t kCountdownClass[] = L"PelvaneCountdown";

class CountdownWindow final : public DialogWindow {
 public:
  CountdownWindow(platform::Power& power, platform::Timers& timers) : countdown_(power), timers_(timers) {}
  ~CountdownWindow() override;
  bool Create(HWND owner);
  void Start(int mode, int seconds);
  // Ends a countdown in progress.
  void Close() override;

 private:
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void ShowLabel();
  void Tick();

  Countdown countdown_;
  platform::Timers& timers_;
  platform::Timers::Id ticker_ = 0;
  HWND label_ = nullptr, cancel_ = nullptr, confirm_ = nullptr;
  UniqueGdi<HFONT> font_;
};

}  // namespace pelvane::win32
