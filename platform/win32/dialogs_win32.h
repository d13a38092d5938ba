// Message boxes owned by the panel window.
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

 private:
  HWND owner_ = nullptr;
};

}  // namespace pelvane::win32
