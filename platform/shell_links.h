// Shortcuts of the shell: a .lnk file's target and an Internet shortcut's
// address.
#pragma once

#include <string>

namespace pelvane::platform {

struct Shortcut {
  std::string linkPath;  // the .lnk file written
  std::string target, description, workingDirectory, iconLocation;
  bool operator==(const Shortcut&) const = default;
};

class ShellLinks {
 public:
  virtual ~ShellLinks() = default;
  // Writes a shortcut, replacing one of the same name; false on failure.
  virtual bool Save(const Shortcut& shortcut) = 0;
  // The user's desktop folder and the system folder (no trailing separator).
  virtual std::string DesktopFolder() = 0;
  virtual std::string SystemFolder() = 0;
  // The target path of a shortcut (.lnk) or the address of an Internet
  // shortcut (.url); "" when the file cannot be read or names nothing.
  virtual std::string Target(const std::string& path) = 0;
};

}  // namespace pelvane::platform
