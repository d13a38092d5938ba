/*
 * Builds the reminder window: a centred label above a history list docked at the bottom of the
 * client area. It carries out what the attached presenter asks for, such as the caption, the text,
 * history lines, showing, hiding and moving. Close goes to the presenter when one is attached and
 * hides the window directly only when none is. HideWindow always hides directly.
 */
#include "tasks/win/reminder_window.h"

#include "platform/win32/wide.h"
#include "tasks/task_keys.h"

namespace pelvane::win32 {
namespace {
constexpr COLORREF kBackground = RGB(192, 192, 0);
}  // namespace

bool ReminderWindow::Create(HWND owner) {
  if (!DialogWindow::Create(kReminderClass, task_keys::kReminderCaption, WS_CAPTION | WS_SYSMENU, 285, 131, kBackground,
                            owner)) {
    return false;
  }
  RECT client;
  GetClientRect(hwnd_, &client);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // The label is 217 by 57 pixels before Scale and is centred across the client width, for example
  // (400 − 217) / 2 = 91 at a client width of 400.
  label_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX,
                           (client.right - Scale(217)) / 2, Scale(6), Scale(217), Scale(57), hwnd_, nullptr, instance,
                           nullptr);
  // Created without WS_VISIBLE, so the history stays hidden until ShowHistory shows it;
  // ClearHistory both empties it and hides it again.
  list_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"", WS_CHILD | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0,
                          client.bottom - Scale(50), client.right, Scale(50), hwnd_, nullptr, instance, nullptr);
  font_ = MakeFont(L"宋体", 120, true);
  SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return true;
}

void ReminderWindow::Close() {
  if (presenter_) {
    presenter_->Close();
  } else {
    DialogWindow::Close();
  }
}

void ReminderWindow::AddHistoryLine(const std::string& line) {
  const LRESULT index = SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(line).c_str()));
  // Selecting the line just added scrolls the list so the newest line is in view.
  SendMessageW(list_, LB_SETCURSEL, index, 0);
}

void ReminderWindow::ShowHistory(bool shown) { ::ShowWindow(list_, shown ? SW_SHOW : SW_HIDE); }

void ReminderWindow::ClearHistory() {
  SendMessageW(list_, LB_RESETCONTENT, 0, 0);
  ::ShowWindow(list_, SW_HIDE);
}

void ReminderWindow::ShowNotModal() {
  if (hwnd_) ::ShowWindow(hwnd_, SW_SHOWNORMAL);
}

bool ReminderWindow::MoveBy(int dx, int dy) {
  if (!hwnd_) return false;
  RECT r;
  GetWindowRect(hwnd_, &r);
  // The move is relative to the current screen place and keeps size, Z order and activation; the
  // result is false only before Create.
  SetWindowPos(hwnd_, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

}  // namespace pelvane::win32
