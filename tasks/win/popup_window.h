// What the small task windows share: a fixed-border window of its own class
// with the program's icon, a plain background colour and a centred place.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/win32/handle.h"
#include "platform/win32/window.h"

namespace pelvane::win32 {

class PopupWindow : public Window {
 public:
  bool IsOpen() const { return hwnd_ && IsWindowVisible(hwnd_); }
  // The close box and Alt+F4 come here too; the window stays for next time.
  virtual void Close() = 0;

 protected:
  PopupWindow() = default;
  // Creates the window hidden, `width` by `height` pixels at 96 dpi, centred.
  bool Create(const wchar_t* className, std::string_view caption, DWORD style, int width, int height,
              COLORREF background, HWND owner);
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void SetText(HWND control, std::string_view utf8);
  void SetTopmost();

 private:
  UniqueGdi<HBRUSH> background_;
  COLORREF colour_ = 0;
};

}  // namespace pelvane::win32
