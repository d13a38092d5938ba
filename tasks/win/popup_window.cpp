/*
 * Base for the task pop-up windows. It creates each window centred on the screen, at a size scaled
 * from 96 dpi to the owner's dpi. It paints the window background and the static controls with one
 * solid colour.
 */
#include "tasks/win/popup_window.h"

#include "platform/win32/wide.h"

namespace pelvane::win32 {

bool PopupWindow::Create(const wchar_t* className, std::string_view caption, DWORD style, int width, int height,
                         COLORREF background, HWND owner) {
  colour_ = background;
  background_.reset(CreateSolidBrush(background));
  const int dpi = WindowDpi(owner);
  // A 192-wide window at 144 dpi becomes 288 pixels wide.
  const int w = MulDiv(width, dpi, 96), h = MulDiv(height, dpi, 96);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  // The class keeps no brush: each window paints its own colour.
  return CreateWindowOf({className}, caption, style, 0, x, y, w, h, owner);
}

void PopupWindow::SetText(HWND control, std::string_view utf8) { SetWindowTextW(control, Widen(utf8).c_str()); }

void PopupWindow::SetTopmost() { SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

LRESULT PopupWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // Calling the virtual Close lets a subclass such as the countdown window decide what closing
  // means.
  if (msg == WM_CLOSE) {
    Close();
    return 0;
  }
  if (msg == WM_ERASEBKGND) {
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(reinterpret_cast<HDC>(wp), &client, background_.get());
    // Returning 1 tells the system the background is already erased.
    return 1;
  }
  if (msg == WM_CTLCOLORSTATIC) {
    // Static controls get the same colour behind their text and the brush for the rest of their
    // area.
    HDC dc = reinterpret_cast<HDC>(wp);
    SetBkColor(dc, colour_);
    return reinterpret_cast<LRESULT>(background_.get());
  }
  return Window::HandleMessage(msg, wp, lp);
}

}  // namespace pelvane::win32
