// The program object: creates the platform services, the owners of the
// concerns, the logic objects and the windows once, hands each what it
// needs, and runs the start-up. It holds no behaviour of its own.
//
// Members are declared so that every interface a constructor takes points
// at an object already constructed; a later member is only ever handed over
// as its own type (the drop target takes the launcher that way).
#pragma once

#include "core/home_page.h"
#include "core/ini_store.h"
#include "core/process_picker.h"
#include "core/run_flags.h"
#include "core/settings.h"
#include "core/settings_backups.h"
#include "core/startup.h"
#include "hotkeys/hotkey_dispatcher.h"
#include "hotkeys/hotkey_page.h"
#include "hotkeys/win/hotkey_filter.h"
#include "hotkeys/win/hotkey_frame_window.h"
#include "launcher/group_manager.h"
#include "launcher/group_menu.h"
#include "launcher/icon_properties.h"
#include "launcher/launcher_panel.h"
#include "launcher/win/drop_target.h"
#include "launcher/win/group_frame_window.h"
#include "launcher/win/icon_frame_window.h"
#include "launcher/win/launcher_view.h"
#include "platform/win32/dialogs_win32.h"
#include "platform/win32/file_system_win32.h"
#include "platform/win32/hotkey_services_win32.h"
#include "platform/win32/processes_win32.h"
#include "platform/win32/services_win32.h"
#include "platform/win32/shell_links_win32.h"
#include "platform/win32/sound_win32.h"
#include "platform/win32/task_services_win32.h"
#include "shell/backups_frame.h"
#include "shell/option_notices.h"
#include "shell/panel_appearance.h"
#include "shell/panel_placement.h"
#include "shell/panel_resize.h"
#include "shell/panel_run_state.h"
#include "shell/panel_tray.h"
#include "shell/properties_frame.h"
#include "shell/settings_contents.h"
#include "shell/settings_dialog.h"
#include "shell/tray_icon_events.h"
#include "shell/win/backups_frame_window.h"
#include "shell/system_events.h"
#include "shell/win/panel_looks.h"
#include "shell/win/panel_window.h"
#include "shell/win/properties_frame_window.h"
#include "shell/win/settings_window.h"
#include "shell/win/system_events_filter.h"
#include "shell/win/tray_icon.h"
#include "tasks/missed_tasks.h"
#include "tasks/scheduler.h"
#include "tasks/task_editor.h"
#include "tasks/win/missed_tasks_window.h"
#include "tasks/win/task_editor_window.h"
#include "tasks/win/task_windows_win.h"

namespace pelvane::win32 {

class Program final {
 public:
  Program();
  // Creates the panel, runs start-up and shows the panel. False when this
  // process is to end (another instance runs, or the window failed).
  bool Start();
  int RunMessageLoop();

 private:
  // Platform services.
  FileSystem fs_;
  Environment env_;
  Clock clock_;
  Shell shell_;
  WindowManager windowManager_;
  Registry registry_;
  Process process_;
  Timers timers_;
  GlobalHotkeys globalHotkeys_;
  Input input_;
  Desktop desktop_;
  Processes processes_;
  Power power_;
  FileOperations fileOperations_;
  MediaPlayer player_;
  Sound sound_;
  ShellLinks links_;
  Dialogs dialogs_;
  // The task editor's message boxes and file dialogs, owned by its window.
  Dialogs editorDialogs_;
  // Settings, start-up and exit.
  IniStore store_;
  Settings settings_;
  SettingsWatcher watcher_;
  HomePage homePage_;
  RunFlags runFlags_;
  Startup startup_;
  // The copies of TOLV.INI, counted by the subsystems' records.
  RecordCounter recordCounter_;
  SettingsBackups backups_;
  // The panel, the launcher's view on it and its drop target, which takes
  // the launcher (a later member) as its own type.
  PanelWindow panel_;
  LauncherView launcherView_;
  DropTarget dropTarget_;
  // The panel's place, tray, looks and resizing, and what it does around a
  // launch.
  Placement placement_;
  TrayIcon trayIcon_;
  PanelTray tray_;
  PanelLooks looks_;
  PanelAppearance appearance_;
  // The task editor, created hidden at start-up. It takes the scheduler,
  // declared later, as its own type. It puts the panel in its tray state,
  // and a click on the tray icon restores it: the icon's events come after.
  TaskEditorWindow taskEditorWindow_;
  TaskEditorPresenter taskEditor_;
  TrayIconEvents trayEvents_;
  PanelResize resize_;
  PanelRunState runState_;
  // Puts the options into effect whenever they change.
  OptionNotices optionNotices_;
  // The settings dialog: its window, its frames and their presenters.
  SettingsWindow settingsWindow_;
  PropertiesFrameWindow propertiesView_;
  GroupFrameWindow groupView_;
  IconFrameWindow iconView_;
  HotkeyFrameWindow hotkeyView_;
  BackupsFrameWindow backupsView_;
  PropertiesFrame properties_;
  launcher::GroupManager groups_;
  launcher::IconProperties icons_;
  HotkeyPage hotkeyPage_;
  BackupsFrame backupsFrame_;
  SettingsDialogOwner settingsDialog_;
  // Hotkeys.
  HotkeyDispatcher hotkeys_;
  HotkeyFilter hotkeyFilter_;
  // Scheduled tasks.
  TaskRecords taskRecords_;
  TaskWindowsWin taskWindows_;
  // Opened by the task editor and the hotkey dialog.
  ProcessPicker processPicker_;
  TaskActions taskActions_;
  // 错过的任务, made the first time something missed is worth telling.
  MissedTasksWindow missedWindow_;
  MissedTasks missedTasks_;
  Scheduler scheduler_;
  // Waking, unlocking and clock changes reach the hotkeys and the scheduler.
  SystemEvents systemEvents_;
  SystemEventsFilter systemEventsFilter_;
  // The launcher on the panel.
  launcher::GroupButtonMenu groupMenu_;
  launcher::LauncherPanel launcher_;
};

}  // namespace pelvane::win32
