#include "tasks/win/popup_window.h"

#include "platform/win32/wide.h"

namespace pelvane::win32 {

PopupWindow::~PopupWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
  if (background_) DeleteObject(background_);
}

bool PopupWindow::Create(const wchar_t* className, std::string_view caption, DWORD style, int width, int height,
                         COLORREF background, HWND owner) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HDC screen = GetDC(nullptr);
  dpi_ = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  colour_ = background;
  background_ = CreateSolidBrush(background);

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &PopupWindow::WindowProc;
  wc.hInstance = instance;
  // The panel's icon.
  wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  wc.hIconSm = wc.hIcon;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background_;
  wc.lpszClassName = className;
  RegisterClassExW(&wc);

  const int w = Scale(width), h = Scale(height);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  hwnd_ = CreateWindowExW(0, className, Widen(caption).c_str(), style, x, y, w, h, owner, nullptr, instance, this);
  return hwnd_ != nullptr;
}

HFONT PopupWindow::MakeFont(const wchar_t* face, int tenthsOfPoint, bool bold) const {
  const int height = -MulDiv(tenthsOfPoint, dpi_, 720);
  return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

void PopupWindow::SetText(HWND control, std::string_view utf8) { SetWindowTextW(control, Widen(utf8).c_str()); }

void PopupWindow::SetTopmost() { SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

LRESULT PopupWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_CLOSE) {
    Close();
    return 0;
  }
  if (msg == WM_CTLCOLORSTATIC) {
    HDC dc = reinterpret_cast<HDC>(wp);
    SetBkColor(dc, colour_);
    return reinterpret_cast<LRESULT>(background_);
  }
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

LRESULT CALLBACK PopupWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
    auto* self = static_cast<PopupWindow*>(create->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<PopupWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  return self->HandleMessage(msg, wp, lp);
}

}  // namespace pelvane::win32
