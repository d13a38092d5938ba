// Message boxes, file dialogs and text prompts owned by one window: the
// panel, or the window given to an instance of its own.
#pragma once

#include <windows.h>

#include "platform/dialogs.h"

namespace pelvane::win32 {

class Dialogs final : public platform::Dialogs {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }
  bool AskYesNo(const std::string& text, const std::string& title) override;
  void ShowMessage(const std::string& text, const std::string& title, platform::MessageIcon icon) override;
  std::string OpenFile(const platform::OpenFileRequest& request) override;
  std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
  std::string ChooseFolder() override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace pelvane::win32
