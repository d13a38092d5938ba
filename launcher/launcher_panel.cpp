#include "launcher/launcher_panel.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/settings_keys.h"
#include "launcher/icon_records.h"
#include "launcher/launcher_keys.h"
#include "launcher/launcher_settings.h"

namespace pelvane::launcher {

std::string LauncherPanel::PathIn(int slot) { return s_.settings.ReadIniValue(state_.currentGroupName, PathKey(slot)); }

void LauncherPanel::LoadPage(int page) {
  SettingsBatch batch(s_.settings);  // one look at the file for the page
  for (int c = 1; c <= kCellCount; ++c) {
    const IconRecord record = ReadIconRecord(s_.settings, state_.currentGroupName, SlotOf(page, c));
    view_.SetCellPicture(c, IconSourceOf(record, s_.fs));
    view_.SetCellCaption(c, record.caption);
    state_.cellCaptions[c - 1] = record.caption;
    if (record.path.empty() && record.caption.empty()) view_.ClearCellPicture(c);
  }
  UpdateHelpLine();
  s_.process.TrimWorkingSet();
}

void LauncherPanel::UpdateHelpLine() {
  bool empty = true;
  for (int slot = 1; slot <= kSlotCount && empty; ++slot) {
    empty = PathIn(slot).empty() && s_.settings.ReadIniValue(state_.currentGroupName, CaptionKey(slot)).empty();
  }
  view_.SetHelpLine(empty ? kEmptyGroupHelp : "");
}

LauncherPanel::LauncherPanel(const LauncherServices& services, PanelView& view, const LauncherOwners& owners,
                             DropReceiver& dropReceiver)
    : s_(services), view_(view), o_(owners), dropReceiver_(dropReceiver) {
  // Every change: groups have sections of any name.
  subscription_ = s_.settings.Subscribe({}, [this](const SettingsChange& change) { OnSettingsChanged(change); });
}

void LauncherPanel::OnSettingsChanged(const SettingsChange& change) {
  LauncherSettings settings(s_.settings);
  if (change.Touches(keys::kGeneral, keys::kPathLine)) view_.ShowPathLine(settings.PathLine());
  if (change.Touches(keys::kGeneral, keys::kOwnSizePictures)) view_.StretchPictures(!settings.OwnSizePictures());
  // The launcher's own edits change its state as they are made. Every
  // section but the other subsystems' is the launcher's: the group count
  // and names, and a section per group.
  if (change.FromOutside() && change.TouchesOtherThan({keys::kGeneral, keys::kHotkeys, keys::kTasks})) {
    FollowOutsideChange();
  }
}

void LauncherPanel::FollowOutsideChange() {
  const std::string shown = state_.currentGroupName;
  const int page = state_.currentPage;
  RefreshGroupButtons();
  RefillGroupList();
  // Back to the group and page the user looked at, while they are there.
  if (shown != state_.currentGroupName && view_.SelectGroupListEntry(shown)) OnGroupListPicked(shown);
  if (shown == state_.currentGroupName && page > 0) {
    const auto count = ParseWholeNumber(s_.settings.ReadIniValue(shown, kIconCountKey));
    if (count && *count >= kCellCount * page) ShowPage(page);
  }
  UpdateHelpLine();
}

void LauncherPanel::ApplyPanelSettings() {
  LauncherSettings settings(s_.settings);
  view_.ShowPathLine(settings.PathLine());
  HideBorder();
  if (settings.OwnSizePictures()) view_.StretchPictures(false);
  // Before any group is shown (none on a first start), the help for the icons there are.
  UpdateHelpLine();
}

void LauncherPanel::RefreshGroupButtons() {
  const std::string stored = s_.settings.ReadIniValue(keys::kGroupStats, kGroupCountKey);
  state_.buttonGroupCount = stored;
  const auto count = ParseWholeNumber(stored);
  if (!count) return;
  // Button count + 1 is refreshed too, so the button after the last group
  // hides once a group was deleted.
  const int last = std::min(*count + 1, kGroupButtonCount);
  for (int k = 1; k <= last; ++k) {
    const std::string name = GroupName(s_.settings, k);
    state_.buttonCaptions[k - 1] = name;
    view_.SetGroupButton(k, name, !name.empty());
  }
  s_.process.TrimWorkingSet();
}

void LauncherPanel::RefillGroupList() {
  const auto count = ParseWholeNumber(s_.settings.ReadIniValue(keys::kGroupStats, kGroupCountKey));
  if (!count) return;
  s_.process.PumpMessages();
  // Cleared whatever the count: appending to a hidden list would grow it
  // with every refill and keep names of groups that are gone.
  view_.ClearGroupList();
  view_.ShowGroupList(*count > kGroupButtonCount);
  const int bound = GroupLoopBound(s_.settings, *count);
  for (int k = 1; k <= bound; ++k) {
    const std::string name = GroupName(s_.settings, k);
    if (!name.empty()) view_.AddGroupListEntry(name);
    s_.process.PumpMessages();
  }
  SelectInGroupList(GroupName(s_.settings, 1));
  s_.process.TrimWorkingSet();
}

void LauncherPanel::SelectInGroupList(std::string_view name) {
  if (view_.SelectGroupListEntry(name)) OnGroupListPicked(name);
}

void LauncherPanel::OnGroupListPicked(std::string_view name) {
  const auto count = ParseNumber(s_.settings.ReadIniValue(keys::kGroupStats, kGroupCountKey));
  if (count && *count == 0) return;
  state_.currentGroupName = std::string(name);
  AfterSwitch();
}

void LauncherPanel::OnGroupButtonClicked(int k) {
  state_.addMode = AddMode::None;
  const auto buttons = ParseWholeNumber(state_.buttonGroupCount);
  if (buttons && k >= 1 && k <= *buttons) state_.currentGroupIndex = k;
  state_.currentGroupName = GroupName(s_.settings, k);
  AfterSwitch();
}

void LauncherPanel::OnPointerOverGroupButton(int k) {
  state_.currentGroupIndex = k;
  const std::string caption = GroupNameOfButton(k);
  if (caption == state_.lastPointedGroupName) return;
  state_.lastPointedGroupName = caption;
  if (LauncherSettings(s_.settings).PointToSwitch()) SelectInGroupList(caption);
}

std::string LauncherPanel::GroupNameOfButton(int k) {
  return k >= 1 && k <= kGroupButtonCount ? state_.buttonCaptions[k - 1] : std::string();
}

void LauncherPanel::OnRightPressGroupButton(int k) { o_.groupMenu.Open(k); }

void LauncherPanel::AfterSwitch() {
  state_.currentPage = 0;
  LoadPage(0);
  for (int k = 1; k <= kPageCount; ++k) view_.SetPageTabBorder(k, false);
  view_.SetPathLineBorder(false);
  ShowPageTabs();
  view_.SetCaption(state_.currentGroupName);
}

void LauncherPanel::ShowPage(int k) {
  for (int t = 1; t <= kPageCount; ++t) view_.SetPageTabBorder(t, false);
  view_.SetPathLineBorder(false);
  view_.SetPageTabBorder(k, true);
  state_.currentPage = k;
  LoadPage(k);
  view_.SetCaption(state_.currentGroupName + "/" + DecimalText(k));
}

void LauncherPanel::ShowPageTabs() {
  for (int k = 1; k <= kPageCount; ++k) view_.ShowPageTab(k, false);
  if (const auto count = ParseWholeNumber(s_.settings.ReadIniValue(state_.currentGroupName, kIconCountKey))) {
    for (int k = 1; k <= kPageCount; ++k) {
      if (*count >= 32 * k) view_.ShowPageTab(k, true);
    }
  }
  s_.process.TrimWorkingSet();
}

void LauncherPanel::JumpToNewPage() {
  const auto count = ParseWholeNumber(s_.settings.ReadIniValue(state_.currentGroupName, kIconCountKey));
  if (!count) return;
  for (int k = 1; k <= kPageCount; ++k) {
    if (*count == 32 * k + 1) {
      view_.ShowPageTab(k, true);
      ShowPage(k);
      return;
    }
  }
}

void LauncherPanel::ShowBorder(const FrameTarget& target) {
  state_.frame = target;
  view_.ShowFrame(target);
}

void LauncherPanel::HideBorder() {
  state_.frame.reset();
  view_.HideFrame();
}

void LauncherPanel::OnPointerOverTab(int k) {
  const FrameTarget tab{FrameTarget::Kind::Tab, k};
  if (state_.frame != tab) ShowBorder(tab);
}

void LauncherPanel::OnTabClicked(int k) {
  if (k >= 1 && k <= kPageCount) ShowPage(k);
}

void LauncherPanel::OnPointerOverCell(int c) {
  const FrameTarget cell{FrameTarget::Kind::Cell, c};
  if (state_.pending.kind != PendingEdit::Kind::None) {
    ShowBorder(cell);
    view_.SetPointer(Pointer::Hand);
  } else {
    view_.SetPointer(Pointer::Arrow);
  }
  if (!state_.cellCaptions[c - 1].empty()) ShowBorder(cell);
  if (state_.dropQueue.empty()) state_.addMode = AddMode::Place;
  const bool newCell = state_.hoveredCell != c;
  state_.hoveredCell = c;
  state_.hoveredSlot = SlotOf(state_.currentPage, c);
  state_.hoveredPath = PathIn(state_.hoveredSlot);
  view_.SetPathLine(state_.hoveredPath);
  // Trimmed when the pointer enters a cell, not on every move inside it.
  if (newCell) s_.process.TrimWorkingSet();
}

void LauncherPanel::OnPressCell(int c, MouseButton button, bool ctrlOnly) {
  const bool left = button == MouseButton::Left, right = button == MouseButton::Right;
  state_.pressCompletedEdit = false;
  state_.pressedCell = c;
  state_.pressedSlot = SlotOf(state_.currentPage, c);
  state_.hoveredPath = PathIn(state_.pressedSlot);
  view_.SetPathLine(state_.hoveredPath);
  const bool occupied = !state_.hoveredPath.empty();
  if (occupied) {
    ShowBorder({FrameTarget::Kind::Cell, c});
    state_.menu.deleteIcon = true;
  }
  if (state_.pending.kind != PendingEdit::Kind::None) {
    CompletePendingEdit(c);
    state_.pressCompletedEdit = left;
    return;
  }
  if (left && ctrlOnly && occupied) {
    BeginIconDrag(c);
    return;
  }
  if (left && !occupied) {
    view_.SetPointer(Pointer::Move);
    view_.MoveWindowWithMouse();
  }
  if (right) state_.contextSlot = state_.hoveredSlot;
  state_.menu.iconCommands = state_.menu.deleteIcon = state_.menu.editSubmenu = occupied;
  if (right) OpenPanelMenu();
  if (left && occupied) view_.SetCellPressed(c, true);
}

void LauncherPanel::OnReleaseCell(MouseButton button, bool overPressedCell) {
  if (state_.hoveredCell >= 1) view_.SetCellPressed(state_.hoveredCell, false);
  if (state_.pressedCell >= 1) view_.SetCellPressed(state_.pressedCell, false);
  if (button == MouseButton::Left && overPressedCell) LaunchIcon();
}

void LauncherPanel::OnPressBackground(MouseButton button) {
  if (button != MouseButton::Left) return;
  view_.SetPointer(Pointer::Move);
  view_.MoveWindowWithMouse();
  view_.SetPointer(Pointer::Arrow);
}

void LauncherPanel::OnReleaseBackground(MouseButton button) {
  if (state_.hoveredPath.empty()) {
    state_.menu.iconCommands = false;
    state_.menu.editSubmenu = false;
  } else {
    state_.menu.iconCommands = true;
  }
  if (button == MouseButton::Right) OpenPanelMenu();
}

void LauncherPanel::OnPressCaption(int, MouseButton button) {
  if (button != MouseButton::Left || !state_.hoveredPath.empty()) return;
  view_.SetPointer(Pointer::Move);
  view_.MoveWindowWithMouse();
  view_.SetPointer(Pointer::Arrow);
}

}  // namespace pelvane::launcher
