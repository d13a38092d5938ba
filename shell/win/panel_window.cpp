#include "shell/win/panel_window.h"

#include "core/startup.h"
#include "platform/win32/wide.h"
#include "shell/panel_geometry.h"

namespace pelvane::win32 {
namespace {

constexpr wchar_t kOwnerClass[] = L"PelvaneOwner";

}  // namespace

PanelWindow::~PanelWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
  if (owner_) DestroyWindow(owner_);
}

bool PanelWindow::Create() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW owner{};
  owner.cbSize = sizeof owner;
  if (!GetClassInfoExW(instance, kOwnerClass, &owner)) {
    owner.lpfnWndProc = DefWindowProcW;
    owner.hInstance = instance;
    owner.lpszClassName = kOwnerClass;
    RegisterClassExW(&owner);
  }
  owner_ = CreateWindowExW(0, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);

  const std::wstring className = Widen(kPanelClassName);
  const int dpi = WindowDpi(nullptr);
  const int width = MulDiv(kPanelWidthTwips, dpi, 1440), height = MulDiv(kPanelHeightTwips, dpi, 1440);
  return CreateWindowOf({className.c_str(), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)}, kPanelCaption,
                        WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, 0, CW_USEDEFAULT, CW_USEDEFAULT, width, height, owner_);
}

void PanelWindow::Show() {
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
}

void PanelWindow::Hide() { ShowWindow(hwnd_, SW_HIDE); }

void PanelWindow::Minimize() { ShowWindow(hwnd_, SW_MINIMIZE); }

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
    default:
      return Window::HandleMessage(msg, wp, lp);
  }
}

}  // namespace pelvane::win32
