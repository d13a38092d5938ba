/*
 * Builds the countdown dialog: a large centred label for the seconds, and two buttons placed from
 * the client area. Cancel, and the window's own close, go to the attached presenter's Close; with
 * no presenter the dialog simply closes. Confirm reaches only an attached presenter. HideWindow
 * calls DialogWindow::Close directly, so it bypasses this class's Close override.
 */
#include "tasks/win/countdown_window.h"

#include "platform/win32/wide.h"
#include "tasks/task_keys.h"

namespace pelvane::win32 {
namespace {
constexpr int kCancelId = 101, kConfirmId = 102;
constexpr COLORREF kBackground = RGB(192, 192, 0);
}  // namespace

bool CountdownWindow::Create(HWND owner) {
  if (!DialogWindow::Create(kCountdownClass, task_keys::kCountdownCaptions[0], WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                            192, 119, kBackground, owner)) {
    return false;
  }
  RECT client;
  GetClientRect(hwnd_, &client);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // Sizes are given at 96 dpi and scaled to the window's dpi.
  const int buttonW = Scale(72), buttonH = Scale(24), gap = Scale(8);
  // The buttons sit one gap above the bottom edge, and the label fills the client area above them.
  const int buttonY = client.bottom - buttonH - gap;
  label_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE, 0, 0, client.right,
                           buttonY - gap, hwnd_, nullptr, instance, nullptr);
  // Cancel is inset two gaps from the left edge, and confirm mirrors it on the right.
  cancel_ =
      CreateWindowExW(0, L"BUTTON", Widen(task_keys::kCancelText).c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                      gap * 2, buttonY, buttonW, buttonH, hwnd_, reinterpret_cast<HMENU>(kCancelId), instance, nullptr);
  confirm_ = CreateWindowExW(0, L"BUTTON", Widen(task_keys::kConfirmText).c_str(),
                             WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, client.right - gap * 2 - buttonW, buttonY, buttonW,
                             buttonH, hwnd_, reinterpret_cast<HMENU>(kConfirmId), instance, nullptr);
  // font_ holds the font for the window's lifetime, because WM_SETFONT does not make the label
  // take ownership of it.
  font_ = MakeFont(L"黑体", 263, true);
  SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  for (HWND button : {cancel_, confirm_}) {
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  }
  return true;
}

void CountdownWindow::Close() {
  if (presenter_) {
    presenter_->Close();
  } else {
    DialogWindow::Close();
  }
}

void CountdownWindow::ShowOnTop() {
  if (!hwnd_) return;
  SetTopmost();
  ShowWindow(hwnd_, SW_SHOWNORMAL);
}

LRESULT CountdownWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      if (LOWORD(wp) == kCancelId) Close();
      if (LOWORD(wp) == kConfirmId && presenter_) presenter_->Confirm();
      return 0;
    default:
      return DialogWindow::HandleMessage(msg, wp, lp);
  }
}

}  // namespace pelvane::win32
