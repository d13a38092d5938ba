// Moving through the grid: the group buttons and the group list, the pages
// and their tabs, the highlight frame, the cell the pointer is over, and
// the cells shown again after their records changed.
#pragma once

#include <string>
#include <string_view>

#include "core/settings.h"
#include "launcher/panel_state.h"
#include "launcher/panel_view.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace pelvane::launcher {

struct NavigationServices {
  Settings& settings;
  platform::FileSystem& fs;
  platform::Process& process;
};

class PanelNavigation {
 public:
  PanelNavigation(const NavigationServices& services, PanelView& view, PanelState& state)
      : s_(services), view_(view), state_(state) {}

  // The path line, the highlight frame and the picture size, as set.
  void ApplyPanelSettings();
  // The group buttons from the stored group names.
  void RefreshGroupButtons();
  // Refills the group list and shows the first group.
  void RefillGroupList();
  // TOLV.INI was changed by someone else: the group buttons and list, and
  // the group and page shown when that group is still there.
  void FollowOutsideChange();

  // Switching routes: a click on group button k, a name picked in the group
  // list, the pointer moving over group button k.
  void OnGroupButtonClicked(int k);
  void OnGroupListPicked(std::string_view name);
  void OnPointerOverGroupButton(int k);
  // A dialog closed: pointing at the group button last pointed at switches
  // to it again.
  void ForgetPointedGroup() { state_.lastPointedGroupName.clear(); }

  void OnPointerOverTab(int k);
  void OnTabClicked(int k);
  void OnPointerOverCell(int c);

  // Loading a page ends a search by typing.
  void LoadPage(int page);
  // Shows the group and page that hold the slot; the slot's cell there.
  int ShowSlot(std::string_view group, int groupIndex, int slot);
  void ShowPage(int k);
  void ShowPageTabs();
  // After an icon was added at the first slot of a page, that page shows.
  void JumpToNewPage();

  void ShowBorder(const FrameTarget& target);
  void HideBorder();

  // Cell c (1-32) shows the shell's icon of `picture` and the caption.
  void ShowCell(int c, const std::string& picture, const std::string& caption);
  void ClearCellPicture(int c);
  // Cell c shows nothing at all.
  void EmptyCell(int c);
  // The help line shows while the group shown has no icon at all.
  void UpdateHelpLine();
  // The stored path of a slot of the group shown.
  std::string PathIn(int slot);

 private:
  void AfterSwitch();
  void SelectInGroupList(std::string_view name);
  std::string GroupNameOfButton(int k);

  NavigationServices s_;
  PanelView& view_;
  PanelState& state_;
};

}  // namespace pelvane::launcher
