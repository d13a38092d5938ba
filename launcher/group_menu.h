// The menu of a group button: 重命名 renames the group from the panel,
// 组管理 and 设置项 open those frames of the settings dialog.
#pragma once

#include <vector>

#include "core/owners.h"
#include "core/settings.h"
#include "launcher/group_menu_owner.h"
#include "launcher/launcher_panel.h"
#include "launcher/panel_menu.h"
#include "launcher/panel_view.h"
#include "platform/dialogs.h"
#include "platform/timers.h"

namespace pelvane::launcher {

std::vector<MenuItem> BuildGroupMenu();

class GroupButtonMenu final : public GroupMenu {
 public:
  // `placement`: the panel's z-order around the rename box.
  GroupButtonMenu(Settings& settings, platform::Dialogs& dialogs, platform::Timers& timers, PanelView& view,
                  LauncherPanel& panel, PanelPlacement& placement)
      : settings_(settings), dialogs_(dialogs), timers_(timers), view_(view), panel_(panel), placement_(placement) {}
  ~GroupButtonMenu() override;
  GroupButtonMenu(const GroupButtonMenu&) = delete;
  GroupButtonMenu& operator=(const GroupButtonMenu&) = delete;

  void Open(int button) override;
  // 重命名: the group of button k gets a new name; the panel then shows
  // group 1 with the new list.
  void RenameFromPanel(int button);

 private:
  Settings& settings_;
  platform::Dialogs& dialogs_;
  platform::Timers& timers_;
  PanelView& view_;
  LauncherPanel& panel_;
  PanelPlacement& placement_;
  platform::Timers::Id buttonsTimer_ = 0;
};

}  // namespace pelvane::launcher
