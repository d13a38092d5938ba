/*
 * Builds every service, owner, presenter and window of the program as members, then wires them to
 * the panel's window handle and runs start-up. The constructor only hands references around, and
 * `Start` must run before `RunMessageLoop`. `Start` creates the panel and gives its handle to each
 * window and service that needs an owner. It then installs the panel's message filters in a fixed
 * order, attaches the settings frames and runs start-up. Only after that does it register the
 * resize and display handlers and show the panel. `RunMessageLoop` then pumps messages until the
 * loop ends.
 */
#include "shell/win/program.h"

#include "core/trace.h"

namespace pelvane::win32 {

// Members are initialised in their declaration order from program.h, whatever the order of this
// list. A reference to a member declared later (`launcher_`, `scheduler_`, `taskRecords_`,
// `processPicker_`) therefore names an object not yet constructed when it is handed over.
Program::Program()
    : store_(fs_, &timers_),
      settings_(store_, SettingsPathFor(env_.ExeFolder())),
      watcher_(store_, fs_, timers_, settings_.SettingsPath()),
      homePage_(settings_, shell_, registry_, clock_),
      startup_(StartupServices{settings_, fs_, env_, windowManager_, process_, homePage_, runFlags_, timers_, watcher_,
                               clock_}),
      backups_(BackupServices{settings_, fs_, clock_, timers_, dialogs_, recordCounter_}),
      panel_(startup_),
      dropTarget_(launcherView_, launcher_),
      placement_(PlacementServices{settings_, timers_, process_, desktop_, windowManager_, panel_}),
      tray_(TrayServices{settings_, runFlags_, process_, dialogs_, homePage_, trayIcon_}, placement_),
      looks_(panel_, launcherView_),
      appearance_(AppearanceServices{settings_, clock_, timers_, process_, dialogs_, looks_}, placement_, dropTarget_),
      taskEditorWindow_(nullptr, editorDialogs_),
      taskEditor_(TaskEditorServices{settings_, taskRecords_, scheduler_, processPicker_, homePage_, clock_, timers_,
                                     editorDialogs_, player_, fs_, links_, shell_, env_},
                  TaskEditorOwners{placement_, startup_, backups_}, taskEditorWindow_),
      trayEvents_(TrayIconEventParts{tray_, taskEditor_, startup_, runFlags_, trayIcon_, process_}),
      resize_(ResizeParts{settings_, runFlags_, process_, tray_, placement_, taskEditor_, appearance_}),
      runState_(settings_, panel_, tray_, placement_, startup_),
      optionNotices_(settings_, OptionOwners{appearance_, placement_, tray_, taskEditor_, runFlags_}),
      properties_(PropertiesServices{settings_, timers_, dialogs_, process_}, propertiesView_, appearance_),
      groups_(launcher::GroupManagerServices{settings_, fs_, dialogs_, timers_, process_}, groupView_, launcher_,
              backups_),
      icons_(launcher::IconPropertiesServices{settings_, fs_, dialogs_, process_}, iconView_, launcher_, placement_),
      hotkeyPage_(HotkeyPageServices{settings_, fs_, dialogs_, timers_}, hotkeyView_,
                  HotkeyPageTargets{hotkeys_, processPicker_, placement_, backups_}),
      backupsFrame_(BackupsFrameServices{backups_, dialogs_, clock_}, backupsView_),
      settingsDialog_(SettingsDialogParts{settingsWindow_, properties_, groups_, icons_, hotkeyPage_, backupsFrame_,
                                          launcher_, placement_, timers_, process_}),
      hotkeys_(HotkeyServices{settings_, timers_, globalHotkeys_, input_, desktop_, windowManager_, shell_, fs_,
                              processes_, runFlags_},
               HotkeyOwners{panel_, settingsDialog_, taskEditor_, startup_}),
      hotkeyFilter_(hotkeys_),
      taskRecords_(settings_),
      taskWindows_(process_, power_, timers_),
      processPicker_(processes_, taskWindows_.Picker()),
      taskActions_(TaskActionServices{taskRecords_, shell_, processes_, fileOperations_, power_, player_, fs_, env_,
                                      clock_, taskWindows_, settingsDialog_, startup_}),
      missedTasks_(settings_, taskRecords_, taskActions_, missedWindow_),
      scheduler_(taskRecords_, taskActions_, missedTasks_, clock_, timers_),
      systemEvents_(hotkeys_, scheduler_),
      systemEventsFilter_(systemEvents_),
      groupMenu_(settings_, dialogs_, timers_, launcherView_, launcher_, placement_),
      launcher_(
          launcher::LauncherServices{settings_, fs_, process_, shell_, sound_, links_, dialogs_, desktop_, player_},
          launcherView_,
          launcher::LauncherOwners{placement_, runState_, groupMenu_, settingsDialog_, taskEditor_, appearance_, tray_},
          dropTarget_) {
  // The store serves TOLV.INI as last read or written; the watcher takes in
  // what others write.
  store_.Watch(settings_.SettingsPath());
}

bool Program::Start() {
  // COM and OLE start with the drop receiver, after the first paint.
  trace::Mark("panel window");
  // When the window cannot be made, nothing else is wired and `Start` returns false, so the
  // process ends.
  if (!panel_.Create()) return false;
  // The same handle as a platform-neutral id, for the objects that take a `WindowId` rather than
  // an `HWND`.
  const auto panelId = reinterpret_cast<platform::WindowId>(panel_.Handle());
  taskWindows_.SetOwner(panel_.Handle());
  // The task windows get the panel as owner before the picker window is joined to its presenter.
  taskWindows_.Picker().Attach(&processPicker_);
  // The editor is modal over the panel, made when it first shows.
  taskEditorWindow_.SetOwner(panel_.Handle());
  taskEditorWindow_.Attach(&taskEditor_);
  // The process picker opens over the task editor and the settings dialog.
  taskEditorWindow_.BeforeMade([this] { taskWindows_.MakePicker(); });
  // Both hooks run the same call, so the picker is made before whichever of the two windows is
  // made first.
  settingsWindow_.BeforeMade([this] { taskWindows_.MakePicker(); });
  taskActions_.SetPanel(panelId);
  missedWindow_.SetOwner(panel_.Handle());
  missedWindow_.Attach(&missedTasks_);
  globalHotkeys_.SetWindow(panel_.Handle());
  hotkeys_.SetPanel(panelId);
  // First in line: whatever filters come later, every hotkey press passes here.
  panel_.AddFilter(&hotkeyFilter_);
  trace::Mark("launcher view");
  // The launcher view is attached to the panel before its filter goes in, so it has its window by
  // the time messages reach it.
  launcherView_.Attach(panel_.Handle(), &launcher_);
  launcherView_.SetBackdrop(&looks_);
  // The launcher view's filter comes before the looks' filter; both follow the hotkey filter.
  panel_.AddFilter(&launcherView_);
  panel_.AddFilter(&looks_);
  trace::Mark("tray icon");
  trayIcon_.Attach(panel_.Handle(), &trayEvents_);
  panel_.AddFilter(&trayIcon_);
  trace::Mark("system events");
  // The system-events filter needs the panel's handle before it is added to the chain.
  systemEventsFilter_.Attach(panel_.Handle());
  panel_.AddFilter(&systemEventsFilter_);
  // Message boxes and file dialogs from here on are owned by the panel.
  dialogs_.SetOwner(panel_.Handle());
  propertiesView_.Attach(&properties_);
  groupView_.Attach(&groups_);
  iconView_.Attach(&icons_);
  hotkeyView_.Attach(&hotkeyPage_);
  backupsView_.Attach(&backupsFrame_);
  // Each frame is attached to its slot before the settings window gets its owner and the dialog
  // that drives it.
  settingsWindow_.AttachFrame(SettingsFrame::Properties, propertiesView_);
  settingsWindow_.AttachFrame(SettingsFrame::Groups, groupView_);
  settingsWindow_.AttachFrame(SettingsFrame::IconProperties, iconView_);
  settingsWindow_.AttachFrame(SettingsFrame::Hotkeys, hotkeyView_);
  settingsWindow_.AttachFrame(SettingsFrame::Backups, backupsView_);
  settingsWindow_.SetOwner(panel_.Handle(), settingsDialog_);
  // Everything start-up configures is handed over in one bundle, now that the panel exists.
  const StartupParts parts{panel_,    taskEditor_, appearance_, placement_,   tray_,
                           launcher_, hotkeys_,    scheduler_,  backups_};
  // A false result ends `Start` before any handler is set and before the panel shows.
  if (!startup_.Run(panelId, parts)) return false;
  // Both handlers are set after start-up and before `Show`, so the first showing already reaches
  // `resize_`.
  panel_.OnResize([this](bool minimized) { resize_.OnResize(minimized); });
  panel_.OnDisplayChange([this] { placement_.KeepOnScreen(); });
  trace::Mark("show");
  panel_.Show();
  return true;
}

int Program::RunMessageLoop() {
  MSG msg;
  // `GetMessageW` returns 0 on `WM_QUIT` and -1 on failure; the `> 0` test ends the loop in both
  // cases.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // After `WM_QUIT`, `wParam` carries the code given to `PostQuitMessage`.
  return static_cast<int>(msg.wParam);
}

}  // namespace pelvane::win32
