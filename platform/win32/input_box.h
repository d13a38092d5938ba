// The input box: a prompt, a one-line text box holding a text to start
// with, and 确定 and 取消. Enter is 确定; Esc, 取消 and the close box cancel.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/win32/dialog_window.h"

namespace pelvane::win32 {

inline constexpr wchar_t kInputBoxClass[] = L"PelvaneInputBox";
inline constexpr int kInputBoxEditId = 301;

class InputBox final : public DialogWindow {
 public:
  // Shows the box modally over `owner`: the text on 确定, nothing otherwise.
  static std::optional<std::string> Ask(HWND owner, const std::string& prompt, const std::string& title,
                                        const std::string& defaultText);

 private:
  InputBox() = default;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  HWND edit_ = nullptr;
  std::optional<std::string> answer_;
};

}  // namespace pelvane::win32
