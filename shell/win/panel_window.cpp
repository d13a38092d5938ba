#include "shell/win/panel_window.h"

#include <vector>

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
  auto pixels = [](int twips, int atDpi) { return MulDiv(twips, atDpi, 1440); };
  if (!CreateWindowOf({className.c_str(), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)}, kPanelCaption,
                      WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, 0, CW_USEDEFAULT, CW_USEDEFAULT,
                      pixels(kPanelWidthTwips, dpi), pixels(kPanelHeightTwips, dpi), owner_)) {
    return false;
  }
  // On a monitor of another DPI than the system's, the design size for it.
  if (Dpi() != dpi) {
    SetWindowPos(hwnd_, nullptr, 0, 0, pixels(kPanelWidthTwips, Dpi()), pixels(kPanelHeightTwips, Dpi()),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return true;
}

void PanelWindow::Show() {
  const int before = sizeEvents_;
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  // Shown by the hotkey, the panel takes the keys at once: typing finds icons.
  SetForegroundWindow(hwnd_);
  UpdateWindow(hwnd_);
  // The first showing counts as a resize even when the size did not change.
  if (!shownOnce_ && sizeEvents_ == before && onResize_) onResize_(IsIconic(hwnd_) != FALSE);
  shownOnce_ = true;
}

void PanelWindow::Hide() { ShowWindow(hwnd_, SW_HIDE); }

void PanelWindow::Minimize() { ShowWindow(hwnd_, SW_MINIMIZE); }

void PanelWindow::SetOpacity(int level) {
  const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
  if (!(style & WS_EX_LAYERED)) SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, style | WS_EX_LAYERED);
  SetLayeredWindowAttributes(hwnd_, 0, static_cast<BYTE>(level), LWA_ALPHA);
}

PanelPlace PanelWindow::PlaceOf(const RECT& r) const {
  return {PixelsToTwips(r.left), PixelsToTwips(r.top), PixelsToTwips(r.right - r.left),
          PixelsToTwips(r.bottom - r.top)};
}

PanelPlace PanelWindow::Place() {
  RECT r{};
  GetWindowRect(hwnd_, &r);
  if (placeSet_ && EqualRect(&r, &rectOfPlaceSet_)) return *placeSet_;
  return PlaceOf(r);
}

void PanelWindow::MoveTo(const PanelPlace& place) {
  SetWindowPos(hwnd_, nullptr, TwipsToPixels(place.left), TwipsToPixels(place.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT r{};
  GetWindowRect(hwnd_, &r);
  const PanelPlace now = PlaceOf(r);
  placeSet_ = PanelPlace{place.left, place.top, now.width, now.height};
  rectOfPlaceSet_ = r;
}

PixelRect PanelWindow::WindowRect() {
  RECT r{};
  GetWindowRect(hwnd_, &r);
  return {r.left, r.top, r.right, r.bottom};
}

PixelPoint PanelWindow::Pointer() {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

Monitors PanelWindow::DisplayMonitors() { return win32::DisplayMonitors(); }

bool PanelWindow::Minimized() { return IsIconic(hwnd_) != FALSE; }

// The z-order changes without taking the keyboard from the window that has it.
void PanelWindow::SetZOrder(ZOrder order) {
  const HWND after = order == ZOrder::TopMost ? HWND_TOPMOST : order == ZOrder::NotTopMost ? HWND_NOTOPMOST : HWND_TOP;
  PlaceInZOrder(after, 0);
}

void PanelWindow::ShowTopMost() { PlaceInZOrder(HWND_TOPMOST, SWP_SHOWWINDOW); }

namespace {

// A window and the windows of its thread that it owns.
struct Relatives {
  HWND owner;
  std::vector<HWND> owned;
};

BOOL CALLBACK CollectOwned(HWND window, LPARAM lp) {
  auto* r = reinterpret_cast<Relatives*>(lp);
  if (GetWindow(window, GW_OWNER) == r->owner) r->owned.push_back(window);
  return TRUE;
}

}  // namespace

void PanelWindow::PlaceInZOrder(HWND after, UINT flags) {
  flags |= SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  SetWindowPos(hwnd_, after, 0, 0, 0, 0, flags);
  if (after == HWND_TOP) return;
  const bool wanted = after == HWND_TOPMOST;
  if (((GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) == wanted) return;
  // Some window managers place a window that owns others, or is owned,
  // among its relatives and leave its top-most attribute as it was. The
  // relations are set aside for the moment, so the change takes.
  Relatives relatives{hwnd_, {}};
  EnumThreadWindows(GetCurrentThreadId(), CollectOwned, reinterpret_cast<LPARAM>(&relatives));
  const std::vector<HWND>& owned = relatives.owned;
  for (HWND window : owned) SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner_));
  SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, 0);
  SetWindowPos(hwnd_, after, 0, 0, 0, 0, flags);
  SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner_));
  for (HWND window : owned) SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hwnd_));
  // A dialog open over the panel (the settings dialog, when 总在最前 is
  // ticked in it) stays above it, as an owned window does.
  for (HWND window : owned) {
    if (IsWindowVisible(window)) SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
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
    case WM_SIZE:
      ++sizeEvents_;
      if (onResize_) onResize_(wp == SIZE_MINIMIZED);
      return 0;
    case WM_DISPLAYCHANGE:
      if (onDisplayChange_) onDisplayChange_();
      return Window::HandleMessage(msg, wp, lp);
    default:
      return Window::HandleMessage(msg, wp, lp);
  }
}

}  // namespace pelvane::win32
