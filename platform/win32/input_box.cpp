#include "platform/win32/input_box.h"

#include "platform/win32/wide.h"

namespace pelvane::win32 {

std::optional<std::string> InputBox::Ask(HWND owner, const std::string& prompt, const std::string& title,
                                         const std::string& defaultText) {
  if (!Create(kInputBoxClass, title, WS_CAPTION | WS_SYSMENU, 360, 140, GetSysColor(COLOR_BTNFACE), owner)) {
    return std::nullopt;
  }
  AddControl(L"STATIC", prompt, WS_VISIBLE | SS_NOPREFIX, Scale(12), Scale(12), Scale(250), Scale(56));
  AddControl(L"BUTTON", "确定", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, Scale(272), Scale(10), Scale(72), Scale(24),
             IDOK);
  AddControl(L"BUTTON", "取消", WS_VISIBLE | WS_TABSTOP, Scale(272), Scale(40), Scale(72), Scale(24), IDCANCEL);
  text_ = AddControl(L"EDIT", defaultText, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, Scale(12), Scale(76), Scale(332),
                     Scale(22), kInputBoxTextId, WS_EX_CLIENTEDGE);
  SetFocus(text_);
  SendMessageW(text_, EM_SETSEL, 0, -1);
  answer_.reset();
  RunModal();
  DestroyWindow(hwnd_);
  return answer_;
}

LRESULT InputBox::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND && LOWORD(wp) == IDOK) {
    const int length = GetWindowTextLengthW(text_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(text_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    answer_ = Narrow(text);
    Close();
    return 0;
  }
  return DialogWindow::HandleMessage(msg, wp, lp);
}

}  // namespace pelvane::win32
