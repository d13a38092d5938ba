// The panel menu: its items in order, captions, separators, check marks and
// which are enabled, built from the launcher's state when it opens.
#pragma once

#include <string>
#include <vector>

#include "launcher/panel_state.h"

namespace pelvane::launcher {

enum class MenuCommand {
  Locate,
  SendToDesktop,
  DeleteIcon,
  Copy,
  Cut,
  Swap,
  WebMark,
  ModifyIcon,
  HotkeySettings,
  ScheduledTasks,
  AddIcon,
  NewBackground,
  StopMusic,
  GroupManagement,
  Settings,
  About,
  RenameGroup,  // the group menu's 重命名
};

struct MenuItem {
  MenuCommand command;
  std::string caption;
  bool enabled = true;
  bool checked = false;
  bool separatorBefore = false;
  bool inEditSubmenu = false;  // under 编辑图标
  bool operator==(const MenuItem&) const = default;
};

inline constexpr char kEditSubmenuCaption[] = "编辑图标";

std::vector<MenuItem> BuildPanelMenu(const PanelState& state);

}  // namespace pelvane::launcher
