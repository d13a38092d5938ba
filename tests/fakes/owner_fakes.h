// Fakes of the owners of the program's concerns and of the parts start-up
// calls. Each logs what it was asked to a shared log, so a test sees the
// order of what happened across them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/owners.h"
#include "core/startup.h"
#include "launcher/group_menu_owner.h"
#include "tasks/missed_tasks.h"
#include "tasks/task_windows.h"
#include "tests/fakes/event_log.h"

namespace pelvane_test {

// Each call is reduced to a fixed entry in the shared log, so tests compare its order with the
// other fakes'.
class FakePanelFrame : public pelvane::PanelFrame, private LogWriter {
 public:
  explicit FakePanelFrame(EventLog* log = nullptr) : LogWriter(log) {}
  void Show() override { Log("show panel"); }
  void Hide() override { Log("hide panel"); }
  void Minimize() override { Log("minimize"); }
};

// Start-up and shutdown steps of the tray each leave their own entry, letting a test check their
// order.
class FakeTray : public pelvane::Tray, private LogWriter {
 public:
  explicit FakeTray(EventLog* log = nullptr) : LogWriter(log) {}
  void ApplyAtStartup() override { Log("tray at start-up"); }
  void AddIcon() override { Log("tray icon"); }
  void EnterTrayState() override { Log("tray"); }
  void RemoveIcon() override { Log("remove tray icon"); }
  void ShowAbout() override { Log("about"); }
};

class FakePlacement : public pelvane::PanelPlacement, private LogWriter {
 public:
  explicit FakePlacement(EventLog* log = nullptr) : LogWriter(log) {}
  void ApplyDockingAtStartup() override { Log("docking at start-up"); }
  void ApplyMaximizerAtStartup() override { Log("maximizer at start-up"); }
  void DropTopMost() override { Log("not top-most"); }
  void RefreshZOrder() override { Log("z-order"); }
  void ReHideAfterLaunch() override { Log("retract"); }
  void UpdateEdgeWatcher() override { Log("edge watcher"); }
  // One method gives two distinct entries, so the log shows which state was asked for.
  void SetWebWindowMaximizer(bool on) override { Log(on ? "maximizer on" : "maximizer off"); }
};

class FakeAppearance : public pelvane::Appearance, private LogWriter {
 public:
  explicit FakeAppearance(EventLog* log = nullptr) : LogWriter(log) {}
  void ApplyColours() override { Log("colours"); }
  void ApplyColoursSoon() override { Log("colours soon"); }
  // Logs the three parts joined by commas, e.g. 10, 20, 30 gives "panel colour 10,20,30".
  void SetPanelColour(int r, int g, int b) override {
    Log("panel colour " + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b));
  }
  void ApplyStoredBackground() override { Log("stored background"); }
  void ApplyStoredOpacity() override { Log("stored opacity"); }
  void ShowBackground(bool on) override { Log(on ? "background on" : "background off"); }
  // The level goes into the entry unchanged, so a test sees the exact number passed.
  void SetPanelOpacity(int level) override { Log("opacity " + std::to_string(level)); }
  void ChooseNewBackground() override { Log("new background"); }
  void PaintStretchedBackground() override { Log("stretched background"); }
};

class FakeSettingsDialog : public pelvane::SettingsDialog, private LogWriter {
 public:
  explicit FakeSettingsDialog(EventLog* log = nullptr) : LogWriter(log) {}
  void OpenProperties() override { Log("properties"); }
  void OpenGroupManagement() override { Log("group management"); }
  // Path and caption are joined by a bar, so a test can check both prefilled values in one entry.
  void OpenHotkeys(const pelvane::IconPrefill& icon) override { Log("hotkeys " + icon.path + "|" + icon.caption); }
  void OpenIconProperties() override { Log("icon properties"); }
  void OpenBackups() override { Log("backups"); }
  void Close() override { Log("close settings"); }
};

class FakeTaskEditor : public pelvane::TaskEditor, private LogWriter {
 public:
  explicit FakeTaskEditor(EventLog* log = nullptr) : LogWriter(log) {}
  void Load() override { Log("load editor"); }
  // Without an icon the entry is just "open editor"; with one, path and caption follow, split by a
  // bar.
  void Open(const std::optional<pelvane::IconPrefill>& icon) override {
    Log(icon ? "open editor " + icon->path + "|" + icon->caption : "open editor");
  }
  void Restore() override { Log("restore editor"); }
  void Hide() override { Log("hide editor"); }
  void Rescale() override { Log("rescale editor"); }
};

class FakeGroupMenu : public pelvane::launcher::GroupMenu, private LogWriter {
 public:
  explicit FakeGroupMenu(EventLog* log = nullptr) : LogWriter(log) {}
  // The button number is appended, so a test can tell which group button opened the menu.
  void Open(int button) override { Log("group menu " + std::to_string(button)); }
};

class FakeProgramExit : public pelvane::ProgramExit, private LogWriter {
 public:
  explicit FakeProgramExit(EventLog* log = nullptr) : LogWriter(log) {}
  void Exit() override { Log("exit"); }
};

class FakeInstanceMarker : public pelvane::InstanceMarker, private LogWriter {
 public:
  explicit FakeInstanceMarker(EventLog* log = nullptr) : LogWriter(log) {}
  // Hold and Release leave separate entries, so a test can see whether the marker was released
  // after it was held.
  void Hold() override { Log("hold marker"); }
  void Release() override { Log("release marker"); }
};

// Logs each copy asked for; `taken` runs then, to see the file at that moment.
class FakeBackups : public pelvane::Backups, public pelvane::BackupsStartup, private LogWriter {
 public:
  // Implements both backup interfaces, so one object serves start-up and removal and logs to one
  // place.
  explicit FakeBackups(EventLog* log = nullptr) : LogWriter(log) {}
  // The entry comes before `taken` runs, so anything `taken` logs follows "backup".
  void BeforeRemoving() override {
    Log("backup");
    if (taken) taken();
  }
  void RecoverDamagedFile() override { Log("damaged file"); }
  void StartAutomaticBackups() override { Log("automatic backups"); }
  // Runs at the moment of the copy, letting a test inspect the file as it was then; left empty,
  // nothing runs.
  std::function<void()> taken;
};

class FakeLauncherStartup : public pelvane::LauncherStartup, private LogWriter {
 public:
  explicit FakeLauncherStartup(EventLog* log = nullptr) : LogWriter(log) {}
  void StartDropReceiver() override { Log("drop receiver"); }
  void ApplyPanelSettings() override { Log("panel settings"); }
  void RefillGroupList() override { Log("group list"); }
  void RefreshGroupButtons() override { Log("group buttons"); }
  // Answers from `loading` without logging, so asking adds nothing to the order a test checks.
  bool FirstPageLoading() const override { return loading; }
  bool loading = false;
};

class FakeHotkeyStartup : public pelvane::HotkeyStartup, private LogWriter {
 public:
  explicit FakeHotkeyStartup(EventLog* log = nullptr) : LogWriter(log) {}
  void StartRegistration() override { Log("hotkey registration"); }
  // The step in pixels is logged, so a test can check the value start-up passed.
  void SetPointerMoveStep(int pixels) override { Log("pointer step " + std::to_string(pixels)); }
};

class FakeSchedulerStartup : public pelvane::SchedulerStartup, private LogWriter {
 public:
  explicit FakeSchedulerStartup(EventLog* log = nullptr) : LogWriter(log) {}
  // The three scheduler steps log separately, so a test sees the order start-up calls them in.
  void StartStartDelayCounter() override { Log("start-delay counter"); }
  void LoadTaskTable() override { Log("task table"); }
  void StartMinuteClock() override { Log("minute clock"); }
};

class FakeTaskWindows : public pelvane::TaskWindows, private LogWriter {
 public:
  explicit FakeTaskWindows(EventLog* log = nullptr) : LogWriter(log) {}
  // Text and minute are joined by a space, e.g. "reminder Call 09:30".
  void ShowReminder(const std::string& text, const std::string& minute) override {
    Log("reminder " + text + " " + minute);
  }
  void CloseReminder() override { Log("close reminder"); }
  // Mode comes before the seconds, both as numbers, e.g. mode 1 and 90 seconds give "countdown 1
  // 90".
  void ShowCountdown(int mode, int seconds) override {
    Log("countdown " + std::to_string(mode) + " " + std::to_string(seconds));
  }
  void CloseCountdown() override { Log("close countdown"); }
  void ClosePicker() override { Log("close picker"); }
};

// Keeps the lines last shown; logs "missed window <lines>" and "close missed window".
class FakeMissedTasksView : public pelvane::MissedTasksView, private LogWriter {
 public:
  explicit FakeMissedTasksView(EventLog* log = nullptr) : LogWriter(log) {}
  // Keeps a copy of the rows for the test but logs only their count.
  void Show(const std::vector<pelvane::MissedRow>& shown) override {
    rows = shown;
    open = true;
    Log("missed window " + std::to_string(shown.size()));
  }
  // Clears `open` and leaves `rows`, so the last lines shown stay readable after closing.
  void Close() override {
    open = false;
    Log("close missed window");
  }
  // Rows given to the last Show; an empty list before any Show.
  std::vector<pelvane::MissedRow> rows;
  // True from a Show until the next Close.
  bool open = false;
};

}  // namespace pelvane_test
