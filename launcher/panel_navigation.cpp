/*
 * Keeps the grid in step with the stored records and the shared PanelState. A switch by button,
 * list or pointing ends in AfterSwitch, which returns to page 0 and redraws the cells, tabs and
 * caption; ShowPage does the same for pages 1 and up. Cells are drawn from the records of
 * state_.currentGroupName. state_.cellCaptions mirrors each cell's caption, and the pointer
 * handling and the icon commands read it instead of the file.
 */
#include "launcher/panel_navigation.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/settings_keys.h"
#include "launcher/icon_records.h"
#include "launcher/launcher_keys.h"
#include "launcher/launcher_settings.h"

namespace pelvane::launcher {

std::string PanelNavigation::PathIn(int slot) {
  return s_.settings.ReadIniValue(state_.currentGroupName, PathKey(slot));
}

void PanelNavigation::LoadPage(int page) {
  // A page shown ends a search by typing.
  if (state_.searching) {
    state_.searching = false;
    view_.SetSearchLine("");
    view_.SetCellHighlight(0);
  }
  SettingsBatch batch(s_.settings);  // one look at the file for the page
  for (int c = 1; c <= kCellCount; ++c) {
    const IconRecord record = ReadIconRecord(s_.settings, state_.currentGroupName, SlotOf(page, c));
    view_.SetCellPicture(c, IconSourceOf(record, s_.fs));
    view_.SetCellCaption(c, record.caption);
    state_.cellCaptions[c - 1] = record.caption;
    // A record with neither path nor caption has the picture just set cleared again, so the cell
    // is blank.
    if (record.path.empty() && record.caption.empty()) view_.ClearCellPicture(c);
  }
  UpdateHelpLine();
  s_.process.TrimWorkingSet();
}

void PanelNavigation::UpdateHelpLine() {
  bool empty = true;
  // Every slot of the group is scanned, not just the page, stopping at the first one with a path
  // or caption.
  for (int slot = 1; slot <= kSlotCount && empty; ++slot) {
    empty = PathIn(slot).empty() && s_.settings.ReadIniValue(state_.currentGroupName, CaptionKey(slot)).empty();
  }
  view_.SetHelpLine(empty ? kEmptyGroupHelp : "");
}

void PanelNavigation::FollowOutsideChange() {
  // The group and page are saved first because RefillGroupList selects group 1, which can change
  // both through AfterSwitch.
  const std::string shown = state_.currentGroupName;
  const int page = state_.currentPage;
  RefreshGroupButtons();
  RefillGroupList();
  // Back to the group and page the user looked at, while they are there.
  if (shown != state_.currentGroupName && view_.SelectGroupListEntry(shown)) OnGroupListPicked(shown);
  if (shown == state_.currentGroupName && page > 0) {
    const auto count = StoredIconCount(s_.settings, shown);
    // The page returns only while the group still holds at least kCellCount * page icons, the rule
    // ShowPageTabs uses for that tab.
    if (count && *count >= kCellCount * page) ShowPage(page);
  }
  UpdateHelpLine();
}

void PanelNavigation::ApplyPanelSettings() {
  LauncherSettings settings(s_.settings);
  view_.ShowPathLine(settings.PathLine());
  HideBorder();
  // Only the on case touches stretching here.
  if (settings.OwnSizePictures()) view_.StretchPictures(false);
  // Before any group is shown (none on a first start), the help for the icons there are.
  UpdateHelpLine();
}

void PanelNavigation::RefreshGroupButtons() {
  const StoredGroupCount stored = ReadGroupCount(s_.settings);
  // The raw count text is kept for OnGroupButtonClicked and ShowSlot. When it is not a whole
  // number, no button changes.
  state_.buttonGroupCount = stored.text;
  const auto count = stored.whole;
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

void PanelNavigation::RefillGroupList() {
  const auto count = ReadGroupCount(s_.settings).whole;
  if (!count) return;
  s_.process.PumpMessages();
  // Cleared whatever the count: appending to a hidden list would grow it
  // with every refill and keep names of groups that are gone.
  view_.ClearGroupList();
  // The list is shown only when there are more groups than buttons.
  view_.ShowGroupList(*count > kGroupButtonCount);
  // Group numbers up to GroupLoopBound are read, and names that read empty get no entry.
  const int bound = GroupLoopBound(s_.settings, *count);
  for (int k = 1; k <= bound; ++k) {
    const std::string name = GroupName(s_.settings, k);
    if (!name.empty()) view_.AddGroupListEntry(name);
    s_.process.PumpMessages();
  }
  // When the first group's name is in the list, selecting it switches to that group through
  // OnGroupListPicked.
  SelectInGroupList(GroupName(s_.settings, 1));
  s_.process.TrimWorkingSet();
}

void PanelNavigation::SelectInGroupList(std::string_view name) {
  if (view_.SelectGroupListEntry(name)) OnGroupListPicked(name);
}

void PanelNavigation::OnGroupListPicked(std::string_view name) {
  // While the stored count is zero, the pick is ignored and nothing is shown.
  if (ReadGroupCount(s_.settings).storedZero) return;
  state_.currentGroupName = std::string(name);
  AfterSwitch();
}

void PanelNavigation::OnGroupButtonClicked(int k) {
  state_.addMode = AddMode::None;
  const auto buttons = ParseWholeNumber(state_.buttonGroupCount);
  // The index moves only when k is within the count text. The name is taken from group k
  // regardless.
  if (buttons && k >= 1 && k <= *buttons) state_.currentGroupIndex = k;
  state_.currentGroupName = GroupName(s_.settings, k);
  AfterSwitch();
}

void PanelNavigation::OnPointerOverGroupButton(int k) {
  state_.currentGroupIndex = k;
  const std::string caption = GroupNameOfButton(k);
  // The index is set either way. Pointing at the same group again does nothing until
  // ForgetPointedGroup clears the name.
  if (caption == state_.lastPointedGroupName) return;
  state_.lastPointedGroupName = caption;
  // The switch goes through the list selection, so a name the list lacks switches nothing.
  if (LauncherSettings(s_.settings).PointToSwitch()) SelectInGroupList(caption);
}

std::string PanelNavigation::GroupNameOfButton(int k) {
  return k >= 1 && k <= kGroupButtonCount ? state_.buttonCaptions[k - 1] : std::string();
}

void PanelNavigation::AfterSwitch() {
  state_.currentPage = 0;
  LoadPage(0);
  for (int k = 1; k <= kPageCount; ++k) view_.SetPageTabBorder(k, false);
  view_.SetPathLineBorder(false);
  ShowPageTabs();
  view_.SetCaption(state_.currentGroupName);
}

int PanelNavigation::ShowSlot(std::string_view group, int groupIndex, int slot) {
  if (group != state_.currentGroupName) {
    view_.SelectGroupListEntry(group);
    const auto buttons = ParseWholeNumber(state_.buttonGroupCount);
    if (buttons && groupIndex >= 1 && groupIndex <= *buttons) state_.currentGroupIndex = groupIndex;
    state_.currentGroupName = std::string(group);
    AfterSwitch();
  }
  // Slots count from 1: with 32 cells, slot 33 is page 1, cell 1, and slot 32 is page 0, cell 32.
  // A page past kPageCount is not shown, and the cell is then counted from the page still shown.
  const int page = (slot - 1) / kCellCount;
  if (page != state_.currentPage) {
    if (page == 0) {
      // Page 0 has no tab, so it returns through AfterSwitch instead of ShowPage.
      AfterSwitch();
    } else if (page <= kPageCount) {
      ShowPage(page);
    }
  }
  return slot - kCellCount * state_.currentPage;
}

void PanelNavigation::ShowPage(int k) {
  for (int t = 1; t <= kPageCount; ++t) view_.SetPageTabBorder(t, false);
  view_.SetPathLineBorder(false);
  view_.SetPageTabBorder(k, true);
  state_.currentPage = k;
  LoadPage(k);
  view_.SetCaption(state_.currentGroupName + "/" + DecimalText(k));
}

void PanelNavigation::ShowPageTabs() {
  for (int k = 1; k <= kPageCount; ++k) view_.ShowPageTab(k, false);
  if (const auto count = StoredIconCount(s_.settings, state_.currentGroupName)) {
    for (int k = 1; k <= kPageCount; ++k) {
      // Tab k shows once the group holds at least 32 * k icons, so 70 icons show tabs 1 and 2.
      if (*count >= 32 * k) view_.ShowPageTab(k, true);
    }
  }
  s_.process.TrimWorkingSet();
}

void PanelNavigation::JumpToNewPage() {
  const auto count = StoredIconCount(s_.settings, state_.currentGroupName);
  if (!count) return;
  for (int k = 1; k <= kPageCount; ++k) {
    // Only a count of exactly 32 * k + 1 reveals tab k and moves to it; for page 1 that count is
    // 33.
    if (*count == 32 * k + 1) {
      view_.ShowPageTab(k, true);
      ShowPage(k);
      return;
    }
  }
}

void PanelNavigation::ShowBorder(const FrameTarget& target) {
  state_.frame = target;
  view_.ShowFrame(target);
}

void PanelNavigation::HideBorder() {
  state_.frame.reset();
  view_.HideFrame();
}

void PanelNavigation::OnPointerOverTab(int k) {
  const FrameTarget tab{FrameTarget::Kind::Tab, k};
  // The frame is redrawn only when it moves to a different tab.
  if (state_.frame != tab) ShowBorder(tab);
}

void PanelNavigation::OnTabClicked(int k) {
  if (k >= 1 && k <= kPageCount) ShowPage(k);
}

void PanelNavigation::OnPointerOverCell(int c) {
  // Found icons are not the page's: their slots and paths are not these.
  if (state_.searching) {
    view_.SetPointer(Pointer::Arrow);
    return;
  }
  const FrameTarget cell{FrameTarget::Kind::Cell, c};
  // While an edit is pending, every cell, empty or not, gets the frame and the hand pointer.
  // Otherwise only a cell with a caption is framed.
  if (state_.pending.kind != PendingEdit::Kind::None) {
    ShowBorder(cell);
    view_.SetPointer(Pointer::Hand);
  } else {
    view_.SetPointer(Pointer::Arrow);
  }
  if (!state_.cellCaptions[c - 1].empty()) ShowBorder(cell);
  // Placing mode is set only while no dropped items wait in the queue.
  if (state_.dropQueue.empty()) state_.addMode = AddMode::Place;
  const bool newCell = state_.hoveredCell != c;
  state_.hoveredCell = c;
  state_.hoveredSlot = SlotOf(state_.currentPage, c);
  // The path line shows the stored path even for an empty cell, where it is empty.
  state_.hoveredPath = PathIn(state_.hoveredSlot);
  view_.SetPathLine(state_.hoveredPath);
  // Trimmed when the pointer enters a cell, not on every move inside it.
  if (newCell) s_.process.TrimWorkingSet();
}

void PanelNavigation::ShowCell(int c, const std::string& picture, const std::string& caption) {
  // Cells outside 1 to kCellCount are ignored here, in ClearCellPicture and in EmptyCell.
  if (c < 1 || c > kCellCount) return;
  view_.SetCellPicture(c, picture);
  view_.SetCellCaption(c, caption);
  state_.cellCaptions[c - 1] = caption;
}

void PanelNavigation::ClearCellPicture(int c) {
  if (c >= 1 && c <= kCellCount) view_.ClearCellPicture(c);
}

void PanelNavigation::EmptyCell(int c) {
  if (c < 1 || c > kCellCount) return;
  view_.ClearCellPicture(c);
  view_.SetCellCaption(c, "");
  state_.cellCaptions[c - 1].clear();
}

}  // namespace pelvane::launcher
