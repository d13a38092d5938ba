// The settings dialog: one modal window over the panel with a frame per
// purpose (属性设置, 组管理, 热键设置, the icon properties, 备份与恢复). Each opening loads
// the dialog anew: the properties frame's controls take the file's values,
// whichever frame is shown. Closing, by whatever way, does the same steps.
#pragma once

#include "core/owners.h"
#include "launcher/group_manager.h"
#include "launcher/icon_properties.h"
#include "launcher/launcher_panel.h"
#include "platform/process.h"
#include "platform/timers.h"
#include "shell/backups_frame.h"
#include "shell/properties_frame.h"

namespace pelvane {

enum class SettingsFrame { Properties, Groups, Hotkeys, IconProperties, Backups };

// The z-order is refreshed this long after the dialog closed.
inline constexpr int kZOrderAfterCloseMs = 100;

class SettingsWindowView {
 public:
  virtual ~SettingsWindowView() = default;
  // The frame shown, the others hidden; the window takes that frame's size.
  virtual void ShowFrame(SettingsFrame frame) = 0;
  // Shows the window over the panel and returns once it was closed.
  virtual void RunModal() = 0;
  // Hides the window, which ends the modal run.
  virtual void EndModal() = 0;
  virtual bool IsOpen() const = 0;
  // Makes the window and its frames, the first time the dialog opens.
  virtual void Prepare() = 0;
};

struct SettingsDialogParts {
  SettingsWindowView& window;
  PropertiesFrame& properties;
  launcher::GroupManager& groups;
  launcher::IconProperties& icons;
  HotkeyFrame& hotkeys;
  BackupsFrame& backups;
  launcher::LauncherPanel& launcher;
  PanelPlacement& placement;
  platform::Timers& timers;
  platform::Process& process;
};

class SettingsDialogOwner final : public SettingsDialog {
 public:
  explicit SettingsDialogOwner(const SettingsDialogParts& parts) : p_(parts) {
    p_.icons.AttachDialog(*this);
    p_.hotkeys.AttachDialog(*this);
    p_.properties.AttachDialog(*this);
  }
  ~SettingsDialogOwner() override;
  SettingsDialogOwner(const SettingsDialogOwner&) = delete;
  SettingsDialogOwner& operator=(const SettingsDialogOwner&) = delete;

  void OpenProperties() override;
  void OpenGroupManagement() override;
  void OpenHotkeys(const IconPrefill& pressedIcon) override;
  void OpenIconProperties() override;
  void OpenBackups() override;
  // The close steps, then the window goes; nothing when it is not open.
  void Close() override;

 private:
  // Before a frame is filled: the panel gives up its top-most place and
  // the dialog loads.
  void Load();
  void Show(SettingsFrame frame);

  SettingsDialogParts p_;
  platform::Timers::Id zOrderTimer_ = 0;
};

}  // namespace pelvane
