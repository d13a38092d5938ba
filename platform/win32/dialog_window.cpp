#include "platform/win32/dialog_window.h"

#include "platform/win32/wide.h"

namespace pelvane::win32 {

bool DialogWindow::Create(const wchar_t* className, std::string_view caption, DWORD style, int width, int height,
                          COLORREF background, HWND owner) {
  if (!hwnd_ && beforeMade_) std::exchange(beforeMade_, nullptr)();
  owner_ = owner;
  colour_ = background;
  background_.reset(CreateSolidBrush(background));
  const int dpi = WindowDpi(owner);
  const int w = MulDiv(width, dpi, 96), h = MulDiv(height, dpi, 96);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  // The class keeps no brush: each window paints its own colour.
  return CreateWindowOf({className}, caption, style, 0, x, y, w, h, owner);
}

void DialogWindow::Close() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void DialogWindow::RunModal() {
  if (!hwnd_ || IsOpen()) return;
  // A modal window opened from another one (the picker over the task
  // editor) gives the input back to that one, and leaves its owner
  // disabled when it found it so.
  HWND before = GetForegroundWindow();
  const bool ownerWasEnabled = owner_ && IsWindowEnabled(owner_);
  if (ownerWasEnabled) EnableWindow(owner_, FALSE);
  // Above the window it was opened from, also when that one is top-most (a
  // top-most panel takes its open dialogs along).
  auto topMost = [](HWND w) { return w && (GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  const HWND band = topMost(before) || topMost(owner_) ? HWND_TOPMOST : HWND_NOTOPMOST;
  SetWindowPos(hwnd_, band, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(hwnd_);
  MSG msg;
  while (IsOpen()) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // The program is ending: leave the quit message for the main loop.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (IsDialogMessageW(hwnd_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (ownerWasEnabled) EnableWindow(owner_, TRUE);
  if (before && before != hwnd_ && IsWindowVisible(before)) {
    SetForegroundWindow(before);
  } else if (owner_) {
    SetForegroundWindow(owner_);
  }
}

HWND DialogWindow::AddControl(const wchar_t* className, std::string_view text, DWORD style, int x, int y, int width,
                              int height, int id, DWORD exStyle) {
  HWND control = CreateWindowExW(exStyle, className, Widen(text).c_str(), WS_CHILD | style, x, y, width, height, hwnd_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return control;
}

void DialogWindow::SetText(HWND control, std::string_view utf8) { SetWindowTextW(control, Widen(utf8).c_str()); }

void DialogWindow::SetTopmost() { SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

LRESULT DialogWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_COMMAND:
      // Esc, through the modal loop's keyboard handling.
      if (LOWORD(wp) == IDCANCEL) Close();
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd_, &client);
      FillRect(reinterpret_cast<HDC>(wp), &client, background_.get());
      return 1;
    }
    case WM_CTLCOLORSTATIC:
      SetBkColor(reinterpret_cast<HDC>(wp), colour_);
      return reinterpret_cast<LRESULT>(background_.get());
    default:
      return Window::HandleMessage(msg, wp, lp);
  }
}

}  // namespace pelvane::win32
