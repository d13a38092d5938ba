/*
 * Builds the launcher's parts over one shared PanelState and sends the grid's presses and
 * releases, the search keys and settings changes to them. The parts after navigation_ take a
 * reference to it, and members are built in the order the class declares them, so navigation_ must
 * stay declared before them. A press records the cell, slot and hovered path that the release and
 * the menu commands read later. While a search is active, presses and releases act on found icons
 * rather than on the page.
 */
#include "launcher/launcher_panel.h"

#include "core/settings_keys.h"
#include "launcher/launcher_keys.h"
#include "launcher/launcher_settings.h"

namespace pelvane::launcher {

LauncherPanel::LauncherPanel(const LauncherServices& services, PanelView& view, const LauncherOwners& owners,
                             DropReceiver& dropReceiver)
    : s_(services),
      view_(view),
      o_(owners),
      dropReceiver_(dropReceiver),
      navigation_({services.settings, services.fs, services.process}, view, state_),
      edits_(services.settings, services.fs, view, state_, navigation_, owners.placement),
      adder_({services.settings, services.fs, services.links, services.dialogs}, view, state_, navigation_,
             owners.placement),
      commands_({services.settings, services.shell, services.links, services.dialogs, services.fs, services.desktop,
                 services.music},
                view, state_,
                {owners.placement, owners.settingsDialog, owners.taskEditor, owners.appearance, owners.tray},
                {navigation_, edits_, adder_}),
      search_({services.settings, services.fs}, view, state_, navigation_) {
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
  if (!change.TouchesOtherThan({keys::kGeneral, keys::kHotkeys, keys::kTasks})) return;
  // A search under way shows the icons as they are now, after the page
  // behind it followed the outside change.
  const bool searching = search_.Active();
  // searching is read before RecordsChanged and FollowOutsideChange run and is handed to Resume
  // after them, so Resume sees whether a search was on before the change.
  search_.RecordsChanged();
  if (change.FromOutside()) navigation_.FollowOutsideChange();
  search_.Resume(searching);
}

bool LauncherPanel::OnSearchKey(SearchKey key) { return search_.OnKey(key); }

// Enter is taken whenever a search is active, even with nothing highlighted; false leaves the key
// to the caller.
bool LauncherPanel::OnEnter() {
  if (!search_.Active()) return false;
  if (const auto icon = search_.Highlighted()) LaunchFound(*icon);
  return true;
}

PressedIcon LauncherPanel::Pressed() const {
  return {state_.currentGroupName, state_.pressedSlot, state_.pressedCell, state_.hoveredCell};
}

void LauncherPanel::OnPressCell(int c, MouseButton button, bool ctrlOnly) {
  if (search_.Active()) {
    // A found icon: the left button marks it until the release launches it;
    // the right one opens the menu for it in its own group.
    state_.pressCompletedEdit = false;
    // Only the cell is recorded: the release finds the icon again through InCell(pressedCell), and
    // the page's slot and hovered path keep their values.
    state_.pressedCell = c;
    const auto icon = search_.InCell(c);
    if (!icon) return;
    if (button == MouseButton::Right) {
      OpenMenuOnFound(*icon);
    } else if (button == MouseButton::Left) {
      search_.HighlightCell(c);
      view_.SetCellPressed(c, true);
    }
    return;
  }
  const bool left = button == MouseButton::Left, right = button == MouseButton::Right;
  state_.pressCompletedEdit = false;
  state_.pressedCell = c;
  // Example: cell 5 on page 2 is slot 32 * 2 + 5 = 69.
  state_.pressedSlot = SlotOf(state_.currentPage, c);
  state_.hoveredPath = navigation_.PathIn(state_.pressedSlot);
  view_.SetPathLine(state_.hoveredPath);
  const bool occupied = !state_.hoveredPath.empty();
  if (occupied) {
    navigation_.ShowBorder({FrameTarget::Kind::Cell, c});
    // Set here as well as below, because a press that completes a pending edit returns before the
    // menu flags are worked out again.
    state_.menu.deleteIcon = true;
  }
  if (edits_.Pending()) {
    edits_.CompletePendingEdit(c);
    // Only a left press marks the edit complete, so only its release skips the launch in
    // LaunchIcon.
    state_.pressCompletedEdit = left;
    return;
  }
  if (left && ctrlOnly && occupied) {
    edits_.BeginIconDrag(c);
    return;
  }
  if (left && !occupied) {
    view_.SetPointer(Pointer::Move);
    view_.MoveWindowWithMouse();
  }
  if (right) state_.contextSlot = state_.hoveredSlot;
  state_.menu.iconCommands = state_.menu.deleteIcon = state_.menu.editSubmenu = occupied;
  if (right) commands_.OpenPanelMenu();
  if (left && occupied) view_.SetCellPressed(c, true);
}

void LauncherPanel::OnReleaseCell(MouseButton button, bool overPressedCell) {
  if (state_.hoveredCell >= 1) view_.SetCellPressed(state_.hoveredCell, false);
  if (state_.pressedCell >= 1) view_.SetCellPressed(state_.pressedCell, false);
  if (search_.Active()) {
    if (button != MouseButton::Left || !overPressedCell) return;
    if (const auto icon = search_.InCell(state_.pressedCell)) LaunchFound(*icon);
    return;
  }
  if (button == MouseButton::Left && overPressedCell) LaunchIcon();
}

// The search ends first so that the repeated OnPressCell takes the page branch and not the search
// one; the cell that ShowSlot returns is then pointed at and right-pressed as a user's press would
// do it.
void LauncherPanel::OpenMenuOnFound(const SearchIcon& icon) {
  search_.Leave();
  const int cell = navigation_.ShowSlot(icon.groupName, icon.groupIndex, icon.slot);
  navigation_.OnPointerOverCell(cell);
  OnPressCell(cell, MouseButton::Right, false);
}

void LauncherPanel::OnPressBackground(MouseButton button) {
  if (button != MouseButton::Left) return;
  view_.SetPointer(Pointer::Move);
  view_.MoveWindowWithMouse();
  view_.SetPointer(Pointer::Arrow);
}

// A right release ends any search before the flags are set, while a left release only sets them.
// With no hovered path the edit submenu is switched off too; with one, editSubmenu keeps whatever
// value it had.
void LauncherPanel::OnReleaseBackground(MouseButton button) {
  // The menu is the page's: a search under way ends first.
  if (button == MouseButton::Right) search_.Leave();
  if (state_.hoveredPath.empty()) {
    state_.menu.iconCommands = false;
    state_.menu.editSubmenu = false;
  } else {
    state_.menu.iconCommands = true;
  }
  if (button == MouseButton::Right) commands_.OpenPanelMenu();
}

// Ignored while searching or while a path is hovered, so only a press over an empty cell's caption
// drags the window.
void LauncherPanel::OnPressCaption(int, MouseButton button) {
  if (search_.Active() || button != MouseButton::Left || !state_.hoveredPath.empty()) return;
  view_.SetPointer(Pointer::Move);
  view_.MoveWindowWithMouse();
  view_.SetPointer(Pointer::Arrow);
}

}  // namespace pelvane::launcher
