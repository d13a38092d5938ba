#include "launcher/group_menu.h"

#include "core/z_order_guard.h"
#include "launcher/group_manager.h"
#include "launcher/launcher_keys.h"

namespace pelvane::launcher {

std::vector<MenuItem> BuildGroupMenu() {
  return {
      {MenuCommand::RenameGroup, "重命名"},
      {MenuCommand::GroupManagement, "组管理", true, false, true},
      {MenuCommand::Settings, "设置项"},
  };
}

GroupButtonMenu::~GroupButtonMenu() { timers_.Stop(buttonsTimer_); }

void GroupButtonMenu::Open(int button) {
  const auto command = view_.ShowPanelMenu(BuildGroupMenu());
  if (!command) return;
  // 组管理 and 设置项 do what the panel menu's items of the same name do.
  if (*command == MenuCommand::RenameGroup) {
    RenameFromPanel(button);
  } else {
    panel_.OnMenuCommand(*command);
  }
}

void GroupButtonMenu::RenameFromPanel(int button) {
  if (button < 1 || button > kGroupButtonCount) return;
  // Whatever the answer, the panel takes its place among the windows again.
  ZOrderGuard zOrder(placement_);
  if (AskAndRenameGroup(settings_, dialogs_, button) == RenameOutcome::Renamed) {
    timers_.Stop(buttonsTimer_);
    buttonsTimer_ = timers_.StartOnce(kGroupButtonsRefreshMs, [this] {
      buttonsTimer_ = 0;
      panel_.RefreshGroupButtons();
    });
    panel_.RefillGroupList();
  }
}

}  // namespace pelvane::launcher
