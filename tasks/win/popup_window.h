// What the three small task windows share: a fixed-border window of its own
// class with the panel's icon, a plain background colour and a centred place.
#pragma once

#include <windows.h>

#include <string_view>

namespace pelvane::win32 {

class PopupWindow {
 public:
  virtual ~PopupWindow();
  PopupWindow(const PopupWindow&) = delete;
  PopupWindow& operator=(const PopupWindow&) = delete;
  HWND Handle() const { return hwnd_; }
  bool IsOpen() const { return hwnd_ && IsWindowVisible(hwnd_); }
  // The close box and Alt+F4 come here too; the window stays for next time.
  virtual void Close() = 0;

 protected:
  PopupWindow() = default;
  // Creates the window hidden, `width` by `height` pixels at 96 dpi, centred.
  bool Create(const wchar_t* className, std::string_view caption, DWORD style, int width, int height,
              COLORREF background, HWND owner);
  virtual LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  int Scale(int pixels) const { return MulDiv(pixels, dpi_, 96); }
  HFONT MakeFont(const wchar_t* face, int tenthsOfPoint, bool bold) const;
  void SetText(HWND control, std::string_view utf8);
  void SetTopmost();

  HWND hwnd_ = nullptr;
  HBRUSH background_ = nullptr;
  COLORREF colour_ = 0;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  int dpi_ = 96;
};

}  // namespace pelvane::win32
