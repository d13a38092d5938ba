// A modal prompt for one line of text: the prompt, a text box with the
// default text selected, 确定 and 取消. Enter confirms, Esc cancels.
#pragma once

#include <optional>
#include <string>

#include "platform/win32/dialog_window.h"

namespace pelvane::win32 {

inline constexpr wchar_t kInputBoxClass[] = L"PelvaneInputBox";
inline constexpr int kInputBoxTextId = 301;

class InputBox final : public DialogWindow {
 public:
  // The text typed, or nothing when cancelled.
  std::optional<std::string> Ask(HWND owner, const std::string& prompt, const std::string& title,
                                 const std::string& defaultText);

 private:
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  HWND text_ = nullptr;
  std::optional<std::string> answer_;
};

}  // namespace pelvane::win32
