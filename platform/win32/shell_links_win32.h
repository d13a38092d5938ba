// Shortcut targets through the shell's own shortcut object, and Internet
// shortcuts through their profile-format [InternetShortcut] section.
#pragma once

#include "platform/shell_links.h"

namespace pelvane::win32 {

class ShellLinks final : public platform::ShellLinks {
 public:
  std::string Target(const std::string& path) override;
  bool Save(const platform::Shortcut& shortcut) override;
  std::string DesktopFolder() override;
  std::string SystemFolder() override;
};

}  // namespace pelvane::win32
