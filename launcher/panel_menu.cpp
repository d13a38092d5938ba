/*
 * Builds the panel menu as a fixed, ordered list of items from the enables kept in the state and
 * the kind of edit pending.
 */
#include "launcher/panel_menu.h"

namespace pelvane::launcher {

std::vector<MenuItem> BuildPanelMenu(const PanelState& state) {
  using K = PendingEdit::Kind;
  const PanelMenuEnables& on = state.menu;
  const K pending = state.pending.kind;
  // While an edit of this kind is pending, the item is checked and shows the busy caption; with
  // Copy pending it reads 粘贴图标. All three sit in the edit submenu and follow its enable.
  auto edit = [&](MenuCommand command, K kind, const char* idle, const char* busy) {
    return MenuItem{command, pending == kind ? busy : idle, on.editSubmenu, pending == kind, false, true};
  };
  // Fields follow MenuItem's order: command, caption, enabled, checked, separatorBefore,
  // inEditSubmenu. Omitted fields keep their defaults, so 修改图标 and others like it are always
  // enabled.
  return {
      {MenuCommand::Locate, "定位图标", on.iconCommands},
      {MenuCommand::SendToDesktop, "发送桌面", on.iconCommands},
      {MenuCommand::DeleteIcon, "删除图标", on.deleteIcon, false, true},
      edit(MenuCommand::Copy, K::Copy, "复制图标", "粘贴图标"),
      edit(MenuCommand::Cut, K::Cut, "剪贴图标", "粘贴图标"),
      edit(MenuCommand::Swap, K::Swap, "交换图标", "到此图标"),
      {MenuCommand::WebMark, "网址标记", on.editSubmenu, false, true, true},
      {MenuCommand::ModifyIcon, "修改图标"},
      {MenuCommand::HotkeySettings, "热键设置", true, false, true},
      {MenuCommand::ScheduledTasks, "计划任务"},
      {MenuCommand::AddIcon, "添加图标", true, false, true},
      {MenuCommand::NewBackground, "新背景图"},
      {MenuCommand::StopMusic, "停止音乐"},
      {MenuCommand::GroupManagement, "组管理IT", true, false, true},
      {MenuCommand::Settings, "设置项IT"},
      {MenuCommand::About, "关于 Pelvane"},
  };
}

}  // namespace pelvane::launcher
