#include "shell/win/program.h"

#include <ole2.h>

namespace pelvane::win32 {

Program::Program()
    : store_(fs_, &timers_),
      settings_(store_, SettingsPathFor(env_.ExeFolder())),
      homePage_(settings_, shell_, registry_, clock_),
      startup_(StartupServices{settings_, fs_, env_, windowManager_, process_, homePage_}, *this),
      hotkeys_(HotkeyServices{settings_, timers_, globalHotkeys_, input_, desktop_, windowManager_, shell_, fs_,
                              processes_, runFlags_, *this}),
      hotkeyFilter_(hotkeys_),
      taskRecords_(settings_),
      taskWindows_(process_, power_),
      taskActions_(TaskActionServices{taskRecords_, shell_, processes_, fileOperations_, power_, player_, fs_, env_,
                                      clock_, taskWindows_,
                                      [this](bool hold) {
                                        if (hold) {
                                          startup_.HoldMarker();
                                        } else {
                                          startup_.ReleaseMarker();
                                        }
                                      }}),
      scheduler_(taskRecords_, taskActions_, clock_, timers_),
      panel_(*this),
      launcher_(launcher::LauncherServices{settings_, fs_, process_, shell_, sound_, links_, dialogs_}, launcherView_,
                *this),
      dropTarget_(launcherView_, launcher_) {
  taskWindows_.closeSettingsDialog = [this] { CloseSettingsDialog(); };
}

// The launcher's group buttons are filled once the window has loaded.
constexpr int kGroupButtonsDelayMs = 50;

bool Program::Start() {
  // The shell's icon lookups want COM on this thread.
  OleInitialize(nullptr);
  if (!panel_.Create()) return false;
  taskWindows_.Create(panel_.Handle());
  taskActions_.SetPanel(reinterpret_cast<platform::WindowId>(panel_.Handle()));
  globalHotkeys_.SetWindow(panel_.Handle());
  hotkeys_.SetPanel(reinterpret_cast<platform::WindowId>(panel_.Handle()));
  // First in line: whatever filters come later, every hotkey press passes here.
  panel_.AddFilter(&hotkeyFilter_);
  launcherView_.Attach(panel_.Handle(), &launcher_);
  panel_.AddFilter(&launcherView_);
  dialogs_.SetOwner(panel_.Handle());
  timers_.StartOnce(kGroupButtonsDelayMs, [this] { launcher_.RefreshGroupButtons(); });
  if (!startup_.Run(reinterpret_cast<platform::WindowId>(panel_.Handle()))) return false;
  panel_.Show();
  return true;
}

int Program::RunMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

// Steps of parts not built yet do nothing until their parts exist.
void Program::CreateTaskEditor() {}
void Program::RestoreTaskEditorPlace(const TaskEditorPlace&) {}
void Program::ApplyColours() {}
void Program::StartDropReceiver() { dropTarget_.Start(panel_.Handle()); }
void Program::ShowPathLine(bool visible) { launcherView_.ShowPathLine(visible); }
void Program::HideBorderIfVisible() { launcher_.HideBorder(); }
void Program::LoadBackgroundPicture(const std::string&) {}
void Program::StartDelayedAutoHide() {}
void Program::ShowPicturesAtOwnSize() { launcherView_.StretchPictures(false); }
void Program::ApplyStoredOpacity() {}
void Program::ClearHiddenFlag() { runFlags_.hidden = false; }
void Program::RefillGroupListAndSelectFirst() { launcher_.RefillGroupList(); }
void Program::StartHotkeyRegistration() { hotkeys_.StartRegistration(); }
void Program::EnterTrayState() {}
void Program::AddTrayIcon() {}
void Program::StartStartDelayCounter() { scheduler_.StartStartDelayCounter(); }
void Program::LoadTaskTable() { scheduler_.LoadTaskTable(); }
void Program::StartWebWindowMaximizer() {}
void Program::SetPointerMoveStep(int step) { hotkeys_.SetPointerMoveStep(step); }
void Program::StartSchedulerTick() { scheduler_.StartMinuteClock(); }
void Program::RemoveTrayIcon() {}

void Program::HidePanel() { panel_.Hide(); }

void Program::OnCloseRequested() { startup_.Exit(); }

void Program::ShowPanel() { panel_.Show(); }
// The settings dialog and the task editor do not exist yet.
void Program::CloseSettingsDialog() {}
void Program::HideTaskEditor() {}
void Program::QuitProgram() { startup_.Exit(); }

void Program::ClosePanel() { startup_.Exit(); }

// Docking, z-order and the group menu are not built yet: until they are,
// these do nothing.
void Program::RetractToDockingEdge() {}
void Program::OpenGroupMenu(int) {}
// 修改图标, 热键设置, 计划任务, 新背景图, 组管理IT, 设置项IT and 关于 Pelvane
// open parts not built yet.
void Program::RunMenuCommand(launcher::MenuCommand command) {
  if (command == launcher::MenuCommand::StopMusic) StopReminderMusic();
}

void Program::RunCommandLine(const std::string& commandLine) { desktop_.RunCommandLine(commandLine); }
void Program::DropTopMost() {}
void Program::RefreshZOrder() {}

}  // namespace pelvane::win32
