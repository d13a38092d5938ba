/*
 * Runs a modal text prompt. Ask builds an InputBox, adds its controls and runs it modally, then
 * returns answer_. HandleMessage fills answer_ only when the IDOK command arrives, so every other
 * way out of the box leaves the caller with nullopt.
 */
#include "platform/win32/input_box.h"

#include "platform/win32/wide.h"

namespace pelvane::win32 {

std::optional<std::string> InputBox::Ask(HWND owner, const std::string& prompt, const std::string& title,
                                         const std::string& defaultText) {
  InputBox box;
  if (!box.Create(kInputBoxClass, title, WS_POPUP | WS_CAPTION | WS_SYSMENU, 370, 150, GetSysColor(COLOR_BTNFACE),
                  owner)) {
    return std::nullopt;
  }
  box.AddControl(L"STATIC", prompt, WS_VISIBLE | SS_NOPREFIX, box.Scale(12), box.Scale(12), box.Scale(260),
                 box.Scale(60));
  box.AddControl(L"BUTTON", "确定", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, box.Scale(284), box.Scale(10),
                 box.Scale(66), box.Scale(24), IDOK);
  box.AddControl(L"BUTTON", "取消", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, box.Scale(284), box.Scale(40),
                 box.Scale(66), box.Scale(24), IDCANCEL);
  box.edit_ = box.AddControl(L"EDIT", defaultText, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, box.Scale(12),
                             box.Scale(80), box.Scale(338), box.Scale(22), kInputBoxEditId);
  // Selecting all of the starting text lets the first keystroke replace it.
  SendMessageW(box.edit_, EM_SETSEL, 0, -1);
  SetFocus(box.edit_);
  // Returns once the box is closed; answer_ stays unset unless IDOK was handled first.
  box.RunModal();
  return box.answer_;
}

LRESULT InputBox::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // The edit text is read before Close, while the control still exists.
  if (msg == WM_COMMAND && LOWORD(wp) == IDOK) {
    answer_ = Narrow(ControlText(edit_));
    Close();
    return 0;
  }
  return DialogWindow::HandleMessage(msg, wp, lp);
}

}  // namespace pelvane::win32
