// The concerns that other parts of the program call into, one small
// interface each. Every concern has exactly one owner, created once by the
// program object; callers take the owners they need.
#pragma once

#include <optional>
#include <string>

namespace pelvane {

// The icon a dialog is prefilled from: its path, caption and web mark.
struct IconPrefill {
  std::string path, caption, webMark;
  bool operator==(const IconPrefill&) const = default;
};

// The panel window itself, for the parts that show, hide or minimise it.
class PanelFrame {
 public:
  virtual ~PanelFrame() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Minimize() = 0;
};

// The tray icon, the tray state and the about message.
class Tray {
 public:
  virtual ~Tray() = default;
  // At start-up: the tray state and the tray icon by the run state and the
  // start-in-tray setting.
  virtual void ApplyAtStartup() = 0;
  virtual void AddIcon() = 0;
  // Marks the panel as hidden in the tray and adds the icon; it does not
  // hide or minimise any window itself.
  virtual void EnterTrayState() = 0;
  virtual void RemoveIcon() = 0;
  virtual void ShowAbout() = 0;
};

// The panel's place among the windows and on the screen: z-order, docking
// at an edge with auto-hide, and the web-window maximizer.
class PanelPlacement {
 public:
  virtual ~PanelPlacement() = default;
  // At start-up: the delayed auto-hide when the panel docks (run state "4").
  virtual void ApplyDockingAtStartup() = 0;
  // At start-up: the web-window maximizer when its option is on.
  virtual void ApplyMaximizerAtStartup() = 0;
  // Before a dialog or message box over the panel, and after it.
  virtual void DropTopMost() = 0;
  virtual void RefreshZOrder() = 0;
  // A docked panel tucks itself away again after an icon was launched.
  virtual void ReHideAfterLaunch() = 0;
  // The edge watcher runs exactly while the run state docks the panel.
  virtual void UpdateEdgeWatcher() = 0;
  virtual void SetWebWindowMaximizer(bool on) = 0;
};

// The panel's colours, background picture and opacity.
class Appearance {
 public:
  virtual ~Appearance() = default;
  // Colours the panel from the colour settings, at once or 50 ms later (as
  // after every change of those settings).
  virtual void ApplyColours() = 0;
  virtual void ApplyColoursSoon() = 0;
  // The panel's colour at once, before the settings say so.
  virtual void SetPanelColour(int red, int green, int blue) = 0;
  // At start-up: the stored picture when the picture option is on, and the
  // stored opacity when transparency is on.
  virtual void ApplyStoredBackground() = 0;
  virtual void ApplyStoredOpacity() = 0;
  // The picture option switched: the stored picture shown (stretched when
  // that option is on) or removed.
  virtual void ShowBackground(bool on) = 0;
  // Opacity 0-255 at once; nothing is stored.
  virtual void SetPanelOpacity(int level) = 0;
  // The panel menu's 新背景图: pick a picture and ask whether to keep it.
  virtual void ChooseNewBackground() = 0;
  // The picture shown, stretched over the panel as it is now sized.
  virtual void PaintStretchedBackground() = 0;
};

// The settings dialog, one modal window with a frame per purpose.
class SettingsDialog {
 public:
  virtual ~SettingsDialog() = default;
  virtual void OpenProperties() = 0;
  virtual void OpenGroupManagement() = 0;
  // Prefilled from the icon last pressed on the panel.
  virtual void OpenHotkeys(const IconPrefill& pressedIcon) = 0;
  // For the icon last pressed on the panel.
  virtual void OpenIconProperties() = 0;
  // 备份与恢复; when the dialog is open already, it turns to that frame.
  virtual void OpenBackups() = 0;
  // Closes the dialog as its own close does; nothing when it is not open.
  virtual void Close() = 0;
};

// The 热键设置 frame of the settings dialog, as the dialog sees it.
class HotkeyFrame {
 public:
  virtual ~HotkeyFrame() = default;
  // The dialog the frame closes when it saves or cancels.
  virtual void AttachDialog(SettingsDialog& dialog) = 0;
  // Part of every loading of the dialog, whichever frame opens.
  virtual void OnDialogLoad() = 0;
  // The dialog opens on this frame, prefilled from the icon.
  virtual void Open(const IconPrefill& icon) = 0;
  // The dialog closes: the frame leaves its edit mode.
  virtual void OnDialogClose() = 0;
};

// The task editor window, made hidden the first time it shows (at the
// place it had when it was last closed) and kept for the run.
class TaskEditor {
 public:
  virtual ~TaskEditor() = default;
  // Its own loading at start-up (the monthly visit); the window waits.
  virtual void Load() = 0;
  // The panel menu's 计划任务, prefilled from the icon under the pointer
  // when the launcher is placing icons.
  virtual void Open(const std::optional<IconPrefill>& pointedIcon) = 0;
  // Shows it in its restored state (a click on the tray icon).
  virtual void Restore() = 0;
  virtual void Hide() = 0;
  // Keeps its controls in proportion to its size.
  virtual void Rescale() = 0;
};

// What the panel does around launching an icon, by the run state.
class LaunchRunState {
 public:
  virtual ~LaunchRunState() = default;
  // Before the icon opens: minimise, go to the tray or tuck away. True when
  // the panel left the screen, so the path line is cleared.
  virtual bool BeforeLaunch() = 0;
  // After the icon opened: the close state ends the program.
  virtual void AfterLaunch() = 0;
};

// The one way out of the program: the exit procedure.
class ProgramExit {
 public:
  virtual ~ProgramExit() = default;
  // Never returns on the real system.
  virtual void Exit() = 0;
};

// The copies of the settings file kept beside the program, for undoing a
// mistake from the list of backups.
class Backups {
 public:
  virtual ~Backups() = default;
  // Before an action that removes much at once (a group or its records, a
  // hotkey, a task): a copy of the file as it is, unless the newest copy
  // already is one. Never stops the action.
  virtual void BeforeRemoving() = 0;
};

// The single-instance marker file, held open while the program runs.
class InstanceMarker {
 public:
  virtual ~InstanceMarker() = default;
  virtual void Hold() = 0;
  virtual void Release() = 0;
};

}  // namespace pelvane
