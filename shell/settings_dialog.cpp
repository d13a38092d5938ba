/*
 * Opens and closes the single modal settings dialog. Each opening, unless the window is already
 * open, runs the same load steps, prepares its own frame, then shows that frame and blocks in the
 * modal run until closing ends it. Closing undoes the dialog's effects on the panel and schedules
 * a one-shot z-order refresh shortly afterwards. The timer id is kept, so a later close or the
 * destructor can cancel a refresh still pending.
 */
#include "shell/settings_dialog.h"

namespace pelvane {

// Stops any refresh still pending, whose callback refers to this object.
SettingsDialogOwner::~SettingsDialogOwner() { p_.timers.Stop(zOrderTimer_); }

void SettingsDialogOwner::Load() {
  p_.window.Prepare();
  p_.placement.DropTopMost();
  p_.properties.Load();
  p_.groups.OnDialogLoad();
  p_.hotkeys.OnDialogLoad();
}

void SettingsDialogOwner::Show(SettingsFrame frame) {
  p_.window.ShowFrame(frame);
  p_.process.PumpMessages();
  p_.window.RunModal();
}

void SettingsDialogOwner::OpenProperties() {
  if (p_.window.IsOpen()) return;
  Load();
  p_.properties.Open();
  Show(SettingsFrame::Properties);
}

void SettingsDialogOwner::OpenGroupManagement() {
  if (p_.window.IsOpen()) return;
  Load();
  p_.groups.Open();
  Show(SettingsFrame::Groups);
}

void SettingsDialogOwner::OpenHotkeys(const IconPrefill& pressedIcon) {
  if (p_.window.IsOpen()) return;
  Load();
  p_.hotkeys.Open(pressedIcon);
  Show(SettingsFrame::Hotkeys);
}

void SettingsDialogOwner::OpenIconProperties() {
  // Without a pressed cell there is no slot to edit.
  if (p_.window.IsOpen() || !p_.icons.CanOpen()) return;
  Load();
  p_.icons.Open();
  Show(SettingsFrame::IconProperties);
}

void SettingsDialogOwner::OpenBackups() {
  // From the properties frame the open dialog turns to this frame.
  if (p_.window.IsOpen()) {
    p_.backups.Open();
    p_.window.ShowFrame(SettingsFrame::Backups);
    return;
  }
  Load();
  p_.backups.Open();
  Show(SettingsFrame::Backups);
}

void SettingsDialogOwner::Close() {
  if (!p_.window.IsOpen()) return;
  // Pointing at the group button last pointed at switches again.
  p_.launcher.ForgetPointedGroup();
  p_.placement.UpdateEdgeWatcher();
  p_.hotkeys.OnDialogClose();
  p_.properties.OnDialogClose();
  // A second close before the timer fires restarts the delay, so there is only one refresh rather
  // than two.
  p_.timers.Stop(zOrderTimer_);
  zOrderTimer_ = p_.timers.StartOnce(kZOrderAfterCloseMs, [this] {
    zOrderTimer_ = 0;
    p_.placement.RefreshZOrder();
  });
  p_.window.EndModal();
}

}  // namespace pelvane
