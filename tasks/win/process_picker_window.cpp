/*
 * Fills a small fixed-size window with one list box and runs it modally through the dialog base.
 * Each double-click passes the selected line's index to the attached picker. Create must come
 * first. RunModal refills the list and focuses it before the loop starts. Without an attached
 * picker, double-clicks are ignored.
 */
#include "tasks/win/process_picker_window.h"

#include "platform/win32/wide.h"

namespace pelvane::win32 {

bool ProcessPickerWindow::Create(HWND owner) {
  if (!DialogWindow::Create(kPickerClass, kPickerCaption, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 235, 207,
                            GetSysColor(COLOR_BTNFACE), owner)) {
    return false;
  }
  RECT client;
  GetClientRect(hwnd_, &client);
  list_ = AddControl(L"LISTBOX", "", WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 0,
                     client.right, client.bottom, kPickerListId);
  return true;
}

void ProcessPickerWindow::RunModal(const std::vector<std::string>& names) {
  if (!hwnd_ || IsOpen()) return;
  SendMessageW(list_, LB_RESETCONTENT, 0, 0);
  for (const auto& name : names) SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(name).c_str()));
  SetFocus(list_);
  DialogWindow::RunModal();
}

LRESULT ProcessPickerWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND && LOWORD(wp) == kPickerListId) {
    if (HIWORD(wp) == LBN_DBLCLK && picker_) {
      // LB_GETCURSEL gives LB_ERR (-1) when no line is selected, and that value is passed on as it
      // is.
      picker_->OnDoubleClick(static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0)));
    }
    return 0;
  }
  return DialogWindow::HandleMessage(msg, wp, lp);
}

}  // namespace pelvane::win32
