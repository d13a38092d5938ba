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
                {navigation_, edits_, adder_}) {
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
    navigation_.FollowOutsideChange();
  }
}

PressedIcon LauncherPanel::Pressed() const {
  return {state_.currentGroupName, state_.pressedSlot, state_.pressedCell, state_.hoveredCell};
}

void LauncherPanel::OnPressCell(int c, MouseButton button, bool ctrlOnly) {
  const bool left = button == MouseButton::Left, right = button == MouseButton::Right;
  state_.pressCompletedEdit = false;
  state_.pressedCell = c;
  state_.pressedSlot = SlotOf(state_.currentPage, c);
  state_.hoveredPath = navigation_.PathIn(state_.pressedSlot);
  view_.SetPathLine(state_.hoveredPath);
  const bool occupied = !state_.hoveredPath.empty();
  if (occupied) {
    navigation_.ShowBorder({FrameTarget::Kind::Cell, c});
    state_.menu.deleteIcon = true;
  }
  if (edits_.Pending()) {
    edits_.CompletePendingEdit(c);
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
  if (button == MouseButton::Right) commands_.OpenPanelMenu();
}

void LauncherPanel::OnPressCaption(int, MouseButton button) {
  if (button != MouseButton::Left || !state_.hoveredPath.empty()) return;
  view_.SetPointer(Pointer::Move);
  view_.MoveWindowWithMouse();
  view_.SetPointer(Pointer::Arrow);
}

}  // namespace pelvane::launcher
