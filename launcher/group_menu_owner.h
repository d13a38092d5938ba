// The menu of a group button as the launcher sees it. Only the launcher
// opens it; its owner is launcher::GroupButtonMenu.
#pragma once

namespace pelvane::launcher {

// The menu of a group button: rename, group management, settings.
class GroupMenu {
 public:
  virtual ~GroupMenu() = default;
  virtual void Open(int button) = 0;
};

}  // namespace pelvane::launcher
