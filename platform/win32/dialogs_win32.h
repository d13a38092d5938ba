// Message boxes, the open-file dialog, the input box and the folder browser,
// owned by one window (the panel, or a window given an instance of its own)
// or by the dialog open over it.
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
  std::string SaveFile(const platform::SaveFileRequest& request) override;
  std::optional<std::string> InputText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override;
  std::string ChooseFolder() override;

 private:
  // Boxes go over the window that takes input now: a dialog open over the
  // owner, else the owner.
  HWND Owner() const;

  HWND owner_ = nullptr;
};

}  // namespace pelvane::win32
