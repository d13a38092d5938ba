/*
 * Wraps Win32 windows for the program. The Window base registers its class on first use and ties
 * each HWND to its object through the window's user data. It routes messages through the added
 * filters and then to the object's HandleMessage. It keeps the window's DPI, taken from the owner
 * before creation, from the window after it and from WM_DPICHANGED later, and scales lengths and
 * fonts by it. Free helpers list monitors, find DPIs, show a popup menu at the pointer and read a
 * control's text.
 */
#include "platform/win32/window.h"

#include <algorithm>

#include "platform/win32/wide.h"

namespace pelvane::win32 {

namespace {

BOOL CALLBACK AddMonitor(HMONITOR handle, HDC, LPRECT, LPARAM lp) {
  auto* monitors = reinterpret_cast<std::vector<platform::Monitor>*>(lp);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // A monitor whose details cannot be read is skipped, and TRUE keeps the enumeration going.
  if (!GetMonitorInfoW(handle, &info)) return TRUE;
  const RECT &b = info.rcMonitor, &w = info.rcWork;
  const platform::Monitor monitor{{b.left, b.top, b.right, b.bottom}, {w.left, w.top, w.right, w.bottom}};
  if (info.dwFlags & MONITORINFOF_PRIMARY) {
    // The primary monitor goes to the front whenever it turns up, so it comes first and the others
    // keep their enumeration order.
    monitors->insert(monitors->begin(), monitor);
  } else {
    monitors->push_back(monitor);
  }
  return TRUE;
}

}  // namespace

std::vector<platform::Monitor> DisplayMonitors() {
  std::vector<platform::Monitor> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}
namespace {

constexpr int kTwipsPerInch = 1440;

int ScreenDpi() {
  HDC dc = GetDC(nullptr);
  // 96 is used when the screen's device context or its reported DPI cannot be had.
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc) ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

HICON ProgramIcon() { return LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)); }

int WindowDpi(HWND hwnd) {
  // Windows 10 and later know each monitor's DPI; older systems have one.
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  // Looked up once per process; it is null on systems without the function.
  static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (hwnd && getDpiForWindow) {
    // A DPI of 0, which the call returns for a handle it rejects, falls back to the screen's.
    if (const UINT dpi = getDpiForWindow(hwnd); dpi > 0) return static_cast<int>(dpi);
  }
  return ScreenDpi();
}

UINT TrackMenuAtPointer(HMENU menu, HWND owner) {
  POINT at{};
  GetCursorPos(&at);
  // A menu of a window that is not in front would not close when the user
  // clicks elsewhere.
  SetForegroundWindow(owner);
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
  PostMessageW(owner, WM_NULL, 0, 0);
  DestroyMenu(menu);  // and its sub-menus
  return chosen;
}

std::wstring ControlText(HWND control) {
  const int length = GetWindowTextLengthW(control);
  // The buffer has room for the terminating NUL that GetWindowTextW writes; the string is then cut
  // to the characters copied, or to empty on failure.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(control, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

Window::~Window() {
  if (hwnd_) DestroyWindow(hwnd_);
}

void Window::RemoveFilter(MessageFilter* filter) {
  filters_.erase(std::remove(filters_.begin(), filters_.end(), filter), filters_.end());
}

void Window::SetCaption(std::string_view utf8) {
  if (hwnd_) SetWindowTextW(hwnd_, Widen(utf8).c_str());
}

// 1440 twips make an inch, so 720 twips at 144 dpi give 72 pixels; MulDiv rounds the product.
int Window::TwipsToPixels(int twips) const { return MulDiv(twips, dpi_, kTwipsPerInch); }

int Window::PixelsToTwips(int pixels) const { return MulDiv(pixels, kTwipsPerInch, dpi_); }

UniqueGdi<HFONT> Window::MakeFont(const wchar_t* face, int tenthsOfPoint, bool bold) const {
  // A negative height asks for the character height: 90 tenths (9 pt) at 96 dpi gives -MulDiv(90,
  // 96, 720) = -12.
  const int height = -MulDiv(tenthsOfPoint, dpi_, 720);
  return UniqueGdi<HFONT>(CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face));
}

bool Window::CreateWindowOf(const Class& windowClass, std::string_view caption, DWORD style, DWORD exStyle, int x,
                            int y, int width, int height, HWND owner) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  // A class this process already registered is reused as it stands, so the background and cursor
  // of later Class values with that name have no effect.
  if (!GetClassInfoExW(instance, windowClass.name, &wc)) {
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &Window::WindowProc;
    wc.hInstance = instance;
    wc.hIcon = ProgramIcon();
    wc.hIconSm = wc.hIcon;
    wc.hCursor = windowClass.cursor ? windowClass.cursor : LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = windowClass.background;
    wc.lpszClassName = windowClass.name;
    if (!RegisterClassExW(&wc)) return false;
  }
  // The owner's DPI stands in while creation messages arrive, and the window's own replaces it
  // once the handle exists.
  dpi_ = WindowDpi(owner);
  hwnd_ = CreateWindowExW(exStyle, windowClass.name, Widen(caption).c_str(), style, x, y, width, height, owner, nullptr,
                          instance, this);
  if (hwnd_) dpi_ = WindowDpi(hwnd_);
  return hwnd_ != nullptr;
}

LRESULT Window::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_DPICHANGED) {
    // The high word is the new vertical DPI; dpi_ is set before the move and OnDpiChanged, so both
    // see the new value.
    dpi_ = HIWORD(wp);
    const RECT* suggested = reinterpret_cast<const RECT*>(lp);
    SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    OnDpiChanged();
    return 0;
  }
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

LRESULT CALLBACK Window::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // The object passed to CreateWindowExW is bound at the first message that carries it; messages
  // before that go to the system alone.
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    // The binding is undone at the last message and hwnd_ is cleared, so the destructor does not
    // destroy the window again and later messages reach no object.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  for (MessageFilter* f : self->filters_) {
    LRESULT result = 0;
    // The first filter that reports the message handled ends the routing with its result; later
    // filters and HandleMessage never see it.
    if (f->Filter(hwnd, msg, wp, lp, result)) return result;
  }
  return self->HandleMessage(msg, wp, lp);
}

}  // namespace pelvane::win32
