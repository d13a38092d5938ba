// Start-up of the program, run when the panel window has been created and
// before it is first shown, and the exit procedure every way out ends in.
#pragma once

#include <memory>
#include <string>

#include "core/home_page.h"
#include "core/settings.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/window_manager.h"

namespace pelvane {

// The panel's window class. A handle in the instance marker counts as a
// running instance only when it is a window of this class.
inline constexpr std::string_view kPanelClassName = "PelvanePanel";
// Where a second start moves the running instance's panel, in pixels.
inline constexpr int kRunningPanelX = 230;
inline constexpr int kRunningPanelY = 10;

// The task editor's place as read at start-up: height, width and left as
// stored (empty stops the restore there), top as a whole number.
struct TaskEditorPlace {
  std::string height, width, left;
  int top = 0;
};

// The steps of start-up and exit that belong to other parts of the program.
// The program object implements each; a part not built yet does nothing.
class StartupSteps {
 public:
  virtual ~StartupSteps() = default;
  virtual void CreateTaskEditor() = 0;                                    // runs the editor's own loading
  virtual void RestoreTaskEditorPlace(const TaskEditorPlace& place) = 0;  // ro
  virtual void ApplyColours() = 0;
  virtual void StartDropReceiver() = 0;
  virtual void ShowPathLine(bool visible) = 0;
  virtual void HideBorderIfVisible() = 0;
  virtual void LoadBackgroundPicture(const std::string& file) = 0;
  virtual void StartDelayedAutoHide() = 0;
  virtual void ShowPicturesAtOwnSize() = 0;
  virtual void ApplyStoredOpacity() = 0;
  virtual void ClearHiddenFlag() = 0;
  virtual void RefillGroupListAndSelectFirst() = 0;
  virtual void StartHotkeyRegistration() = 0;
  virtual void EnterTrayState() = 0;
  virtual void AddTrayIcon() = 0;
  virtual void StartStartDelayCounter() = 0;
  virtual void LoadTaskTable() = 0;
  virtual void StartWebWindowMaximizer() = 0;
  virtual void SetPointerMoveStep(int step) = 0;
  virtual void StartSchedulerTick() = 0;
  // Exit.
  virtual void HidePanel() = 0;
  virtual void RemoveTrayIcon() = 0;
};

struct StartupServices {
  Settings& settings;
  platform::FileSystem& fs;
  platform::Environment& env;
  platform::WindowManager& windows;
  platform::Process& process;
  HomePage& homePage;
};

class Startup {
 public:
  Startup(const StartupServices& services, StartupSteps& steps) : s_(services), steps_(steps) {}

  // Runs the start-up sequence for the panel window `panel`. Returns false
  // when another instance's panel was brought forward instead; the process
  // has then been asked to end.
  bool Run(platform::WindowId panel);

  // The exit procedure `ex`. Never returns on the real platform.
  void Exit();

  const TaskEditorPlace& EditorPlace() const { return editorPlace_; }
  bool FirstRunFlag() const { return firstRun_; }
  std::string MarkerPath() const;

  // The junk cleanup lets go of the held marker while it writes its batch
  // file and takes it again afterwards.
  void ReleaseMarker() { marker_.reset(); }
  void HoldMarker() { marker_ = s_.process.HoldOpen(MarkerPath()); }

 private:
  bool AnotherInstanceRuns(platform::WindowId panel);
  void ReadTaskEditorPlace();
  bool AnyTaskHasStartDelay();
  void StampSettingsSize();

  StartupServices s_;
  StartupSteps& steps_;
  TaskEditorPlace editorPlace_;
  bool firstRun_ = false;
  std::unique_ptr<platform::HeldFile> marker_;
};

}  // namespace pelvane
