// The program object: creates the platform services, the logic objects and
// the windows once, hands each what it needs, and runs the start-up.
#pragma once

#include <memory>

#include "core/home_page.h"
#include "core/ini_store.h"
#include "core/run_flags.h"
#include "core/settings.h"
#include "core/startup.h"
#include "hotkeys/hotkey_dispatcher.h"
#include "hotkeys/win/hotkey_filter.h"
#include "launcher/launcher_hooks.h"
#include "launcher/launcher_panel.h"
#include "launcher/win/drop_target.h"
#include "launcher/win/launcher_view.h"
#include "platform/win32/dialogs_win32.h"
#include "platform/win32/file_system_win32.h"
#include "platform/win32/hotkey_services_win32.h"
#include "platform/win32/processes_win32.h"
#include "platform/win32/services_win32.h"
#include "platform/win32/shell_links_win32.h"
#include "platform/win32/sound_win32.h"
#include "platform/win32/task_services_win32.h"
#include "shell/win/panel_window.h"
#include "tasks/scheduler.h"
#include "tasks/win/task_windows_win.h"

namespace pelvane::win32 {

class Program final : public StartupSteps,
                      public PanelWindow::Events,
                      public HotkeyHost,
                      public launcher::LauncherHooks {
 public:
  Program();
  // Creates the panel, runs start-up and shows the panel. False when this
  // process is to end (another instance runs, or the window failed).
  bool Start();
  int RunMessageLoop();

  // StartupSteps.
  void CreateTaskEditor() override;
  void RestoreTaskEditorPlace(const TaskEditorPlace& place) override;
  void ApplyColours() override;
  void StartDropReceiver() override;
  void ShowPathLine(bool visible) override;
  void HideBorderIfVisible() override;
  void LoadBackgroundPicture(const std::string& file) override;
  void StartDelayedAutoHide() override;
  void ShowPicturesAtOwnSize() override;
  void ApplyStoredOpacity() override;
  void ClearHiddenFlag() override;
  void RefillGroupListAndSelectFirst() override;
  void StartHotkeyRegistration() override;
  void EnterTrayState() override;
  void AddTrayIcon() override;
  void StartStartDelayCounter() override;
  void LoadTaskTable() override;
  void StartWebWindowMaximizer() override;
  void SetPointerMoveStep(int step) override;
  void StartSchedulerTick() override;
  void HidePanel() override;
  void RemoveTrayIcon() override;

  // PanelWindow::Events.
  void OnCloseRequested() override;

  // HotkeyHost (HidePanel and RemoveTrayIcon above serve it too).
  void ShowPanel() override;
  // Also closed when a reminder or countdown comes up; a no-op until the
  // settings dialog exists.
  void CloseSettingsDialog() override;
  void HideTaskEditor() override;
  void QuitProgram() override;
  // The panel menu's 停止音乐.
  void StopReminderMusic() { player_.Stop(); }

  // launcher::LauncherHooks (EnterTrayState is shared with start-up).
  void RetractToDockingEdge() override;
  void ClosePanel() override;
  void OpenGroupMenu(int k) override;
  void RunMenuCommand(launcher::MenuCommand command) override;
  void RunCommandLine(const std::string& commandLine) override;
  void DropTopMost() override;
  void RefreshZOrder() override;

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
  // Logic.
  IniStore store_;
  Settings settings_;
  HomePage homePage_;
  Startup startup_;
  RunFlags runFlags_;
  HotkeyDispatcher hotkeys_;
  HotkeyFilter hotkeyFilter_;
  TaskRecords taskRecords_;
  TaskWindowsWin taskWindows_;
  TaskActions taskActions_;
  Scheduler scheduler_;
  // Windows.
  PanelWindow panel_;
  LauncherView launcherView_;
  launcher::LauncherPanel launcher_;
  DropTarget dropTarget_;
};

}  // namespace pelvane::win32
