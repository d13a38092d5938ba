#include "shell/win/program.h"

namespace pelvane::win32 {

Program::Program()
    : store_(fs_),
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
      panel_(*this) {
  taskWindows_.closeSettingsDialog = [this] { CloseSettingsDialog(); };
}

bool Program::Start() {
  if (!panel_.Create()) return false;
  taskWindows_.Create(panel_.Handle());
  taskActions_.SetPanel(reinterpret_cast<platform::WindowId>(panel_.Handle()));
  globalHotkeys_.SetWindow(panel_.Handle());
  hotkeys_.SetPanel(reinterpret_cast<platform::WindowId>(panel_.Handle()));
  // First in line: whatever filters come later, every hotkey press passes here.
  panel_.AddFilter(&hotkeyFilter_);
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
void Program::StartDropReceiver() {}
void Program::ShowPathLine(bool) {}
void Program::HideBorderIfVisible() {}
void Program::LoadBackgroundPicture(const std::string&) {}
void Program::StartDelayedAutoHide() {}
void Program::ShowPicturesAtOwnSize() {}
void Program::ApplyStoredOpacity() {}
void Program::ClearHiddenFlag() { runFlags_.hidden = false; }
void Program::RefillGroupListAndSelectFirst() {}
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

}  // namespace pelvane::win32
