// Start-up of the program, run when the panel window has been created and
// before it is first shown, and the exit procedure every way out ends in.
// What the user sees runs before the panel's first paint; the rest of the
// sequence runs, in its order, once the panel has been painted.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/home_page.h"
#include "core/owners.h"
#include "core/run_flags.h"
#include "core/settings.h"
#include "core/settings_watcher.h"
#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/timers.h"
#include "platform/window_manager.h"

namespace pelvane {

// The panel's window class. A handle in the instance marker counts as a
// running instance only when it is a window of this class.
inline constexpr std::string_view kPanelClassName = "PelvanePanel";
// Where a second start moves the running instance's panel, in pixels.
inline constexpr int kRunningPanelX = 230;
inline constexpr int kRunningPanelY = 10;
// The pointer step of the mouse-moving hotkey functions, in pixels.
inline constexpr int kPointerMoveStep = 10;

// What start-up asks of the launcher, the hotkeys and the scheduler. Each
// of them implements its own; start-up only decides when.
class LauncherStartup {
 public:
  virtual ~LauncherStartup() = default;
  virtual void StartDropReceiver() = 0;
  // The path line, the highlight frame and the picture size, as set.
  virtual void ApplyPanelSettings() = 0;
  // Refills the group list and shows the first group.
  virtual void RefillGroupList() = 0;
  // The group buttons from the stored group names.
  virtual void RefreshGroupButtons() = 0;
  // Whether pictures of the page shown are still to come.
  virtual bool FirstPageLoading() const = 0;
};

class HotkeyStartup {
 public:
  virtual ~HotkeyStartup() = default;
  virtual void StartRegistration() = 0;
  virtual void SetPointerMoveStep(int pixels) = 0;
};

class SchedulerStartup {
 public:
  virtual ~SchedulerStartup() = default;
  // Counts the seconds since start-up, when some task waits for them.
  virtual void StartStartDelayCounter() = 0;
  virtual void LoadTaskTable() = 0;
  virtual void StartMinuteClock() = 0;
};

// The copies of the settings file. Start-up asks about a damaged file
// before anything reads it, and starts the automatic copies once the panel
// has been painted.
class BackupsStartup {
 public:
  virtual ~BackupsStartup() = default;
  virtual void RecoverDamagedFile() = 0;
  virtual void StartAutomaticBackups() = 0;
};

struct StartupServices {
  Settings& settings;
  platform::FileSystem& fs;
  platform::Environment& env;
  platform::WindowManager& windows;
  platform::Process& process;
  HomePage& homePage;
  RunFlags& flags;
  platform::Timers& timers;
  SettingsWatcher& watcher;  // started once the panel has been painted
  platform::Clock& clock;    // the exit's time, from which the next start looks for missed tasks
};

// The parts start-up calls, in the order they run. The exit procedure
// hides the panel and removes the tray icon through the same parts.
struct StartupParts {
  PanelFrame& panel;
  TaskEditor& taskEditor;
  Appearance& appearance;
  PanelPlacement& placement;
  Tray& tray;
  LauncherStartup& launcher;
  HotkeyStartup& hotkeys;
  SchedulerStartup& scheduler;
  BackupsStartup& backups;
};

// The wait between the last step of start-up and the minute clock.
inline constexpr int kMinuteClockDelayMs = 200;
// The launcher's group buttons are filled this long after the instance
// check, once the panel's window has loaded.
inline constexpr int kGroupButtonsDelayMs = 50;
// The steps after the first paint wait until the first page has been found
// whole at two looks this far apart, so the program has waited for input
// once with the page's pictures painted (Wine puts a window's paint on the
// screen when its thread waits), or at most the longest wait in all (a
// hidden panel fetches no pictures).
inline constexpr int kFirstPageLookMs = 10;
inline constexpr int kFirstPageLongestWaitMs = 500;

class Startup final : public ProgramExit, public InstanceMarker {
 public:
  explicit Startup(const StartupServices& services) : s_(services) {}
  ~Startup() override;
  Startup(const Startup&) = delete;
  Startup& operator=(const Startup&) = delete;

  // Runs the start-up sequence for the panel window `panel`: what shows on
  // the panel now, the rest from a timer, which first runs once the caller
  // has shown the panel and the message loop runs. Returns false when
  // another instance's panel was brought forward instead; the process has
  // then been asked to end.
  bool Run(platform::WindowId panel, const StartupParts& parts);

  // The exit procedure. Never returns on the real system.
  void Exit() override;

  // The cleanup action lets go of the held marker while it writes its batch
  // file beside it, and takes it again afterwards.
  void Hold() override;
  void Release() override { marker_.reset(); }

  bool FirstRunFlag() const { return firstRun_; }
  std::string MarkerPath() const;

 private:
  bool AnotherInstanceRuns(platform::WindowId panel);
  void RunAfterFirstPaint();
  // Looks whether the first page is whole; runs the steps or looks again.
  void LookAtFirstPage();
  void StampSettingsSize();
  // The settings file's size once (`TIME`) and the time of this exit (`LT`).
  void StampExit();

  StartupServices s_;
  std::optional<StartupParts> p_;
  bool firstRun_ = false;
  std::unique_ptr<platform::HeldFile> marker_;
  platform::Timers::Id groupButtonsDelay_ = 0, afterFirstPaint_ = 0, minuteClockDelay_ = 0;
  int firstPageWaitMs_ = 0;
  bool firstPageWhole_ = false;
};

}  // namespace pelvane
