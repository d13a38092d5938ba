#include "shell/win/panel_window.h"

#include <algorithm>

#include "core/startup.h"
#include "core/twips.h"
#include "platform/win32/wide.h"
#include "shell/panel_geometry.h"

namespace pelvane::win32 {
namespace {

constexpr wchar_t kOwnerClass[] = L"PelvaneOwner";

int ScreenDpi(int axis) {
  HDC dc = GetDC(nullptr);
  const int dpi = dc ? GetDeviceCaps(dc, axis) : 96;
  if (dc) ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

PanelWindow::~PanelWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
  if (owner_) DestroyWindow(owner_);
}

bool PanelWindow::Create() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  const std::wstring className = Widen(kPanelClassName);

  WNDCLASSEXW owner{};
  owner.cbSize = sizeof owner;
  owner.lpfnWndProc = DefWindowProcW;
  owner.hInstance = instance;
  owner.lpszClassName = kOwnerClass;
  RegisterClassExW(&owner);
  owner_ = CreateWindowExW(0, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &PanelWindow::WindowProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  wc.hIconSm = wc.hIcon;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = className.c_str();
  if (!RegisterClassExW(&wc)) return false;

  const int width = TwipsToPixels(kPanelWidthTwips, ScreenDpi(LOGPIXELSX));
  const int height = TwipsToPixels(kPanelHeightTwips, ScreenDpi(LOGPIXELSY));
  const DWORD style = WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX;
  hwnd_ = CreateWindowExW(0, className.c_str(), Widen(kPanelCaption).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                          width, height, owner_, nullptr, instance, this);
  return hwnd_ != nullptr;
}

void PanelWindow::RemoveFilter(MessageFilter* filter) {
  filters_.erase(std::remove(filters_.begin(), filters_.end(), filter), filters_.end());
}

void PanelWindow::SetCaption(std::string_view caption) { SetWindowTextW(hwnd_, Widen(caption).c_str()); }

void PanelWindow::Show() {
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
}

void PanelWindow::Hide() { ShowWindow(hwnd_, SW_HIDE); }

void PanelWindow::Minimize() { ShowWindow(hwnd_, SW_MINIMIZE); }

LRESULT CALLBACK PanelWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<PanelWindow*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<PanelWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  for (MessageFilter* f : self->filters_) {
    LRESULT result = 0;
    if (f->Filter(hwnd, msg, wp, lp, result)) return result;
  }
  return self->HandleMessage(msg, wp, lp);
}

LRESULT PanelWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CLOSE:
      exit_.Exit();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wp) exit_.Exit();
      return 0;
    case WM_NCDESTROY: {
      HWND hwnd = hwnd_;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      return DefWindowProcW(hwnd, msg, wp, lp);
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace pelvane::win32
