#include <gtest/gtest.h>

#include <algorithm>

#include "core/settings_keys.h"
#include "core/startup.h"
#include "hotkeys/hotkey_dispatcher.h"
#include "platform/codepage.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/owner_fakes.h"
#include "tests/rigs/task_world.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

constexpr platform::WindowId kPanel = 0x1234;

pelvane_test::FakeWindowManager::Window Win(std::string title, std::string className) {
  pelvane_test::FakeWindowManager::Window w;
  w.title = std::move(title);
  w.className = std::move(className);
  return w;
}
const std::string kIni = "C:\\Pelvane\\TOLV.INI";
const std::string kMarker = "C:\\Temp\\tolvgard.ini";

class StartupTest : public testing::Test {
 protected:
  StartupTest() {
    env.variables["tmp"] = "C:\\Temp";
    process.fs = &fs;
    windows.windows[kPanel] = Win("Pelvane 1.2", std::string(kPanelClassName));
  }
  void SetIni(const std::string& text) { fs.Put(kIni, platform::Utf8ToCp936(text)); }
  std::string Tolv(std::string_view key) { return store.Read(kIni, keys::kGeneral, key); }
  std::vector<std::string> BrowserVisits() {
    std::vector<std::string> out;
    for (const auto& r : shell.requests) {
      // The page opens in the default browser, minimised.
      if (r.file == kHomePageAddress && r.parameters.empty() && r.show == platform::Show::Minimized) {
        out.push_back(r.file);
      }
    }
    return out;
  }
  void MarkFirstRunDone() { registry.values[AsciiLower(kFirstRunMarkerKey)] = "1.2"; }

  pelvane_test::FakeFileSystem fs;
  pelvane_test::FakeEnvironment env;
  pelvane_test::FakeClock clock;
  pelvane_test::FakeShell shell;
  pelvane_test::FakeWindowManager windows;
  pelvane_test::FakeRegistry registry;
  pelvane_test::FakeProcess process;
  IniStore store{fs};
  Settings settings{store, kIni};
  HomePage home{settings, shell, registry, clock};
  RunFlags flags;
  // Every part logs to one log; the shell's visits are counted apart.
  EventLog log;
  FakePanelFrame panel{&log};
  FakeTaskEditor editor{&log};
  FakeAppearance appearance{&log};
  FakePlacement placement{&log};
  FakeTray tray{&log};
  FakeLauncherStartup launcher{&log};
  FakeHotkeyStartup hotkeys{&log};
  FakeSchedulerStartup scheduler{&log};
  FakeBackups backups{&log};
  StartupParts parts{panel, editor, appearance, placement, tray, launcher, hotkeys, scheduler, backups};
  FakeTimers timers;
  SettingsWatcher watcher{store, fs, timers, kIni};
  Startup NewStartup() {
    return Startup{StartupServices{settings, fs, env, windows, process, home, flags, timers, watcher, clock}};
  }
  // Start-up whole: the steps before the first paint, then the rest.
  bool Start(Startup& s) {
    const bool started = s.Run(kPanel, parts);
    timers.Advance(kFirstPageLookMs + kMinuteClockDelayMs);
    return started;
  }
  bool StartNew() {
    Startup s = NewStartup();
    return Start(s);
  }
  Startup startup = NewStartup();
};

TEST_F(StartupTest, RunsWhatShowsBeforeTheFirstPaintAndTheRestAfterInOrder) {
  flags.hidden = true;
  clock.now.day = 1;  // a first run on day 1 opens the home page
  SetIni("[TOLV]\r\nPelvane=1\r\n");
  ASSERT_TRUE(startup.Run(kPanel, parts));
  EXPECT_EQ(log, (EventLog{"damaged file", "colours", "panel settings", "stored background", "docking at start-up",
                           "stored opacity", "group list", "tray at start-up"}));
  EXPECT_FALSE(flags.hidden);
  // Nothing the user does not see yet: no hidden windows, hotkeys, tasks or visits.
  EXPECT_TRUE(shell.requests.empty());
  EXPECT_EQ(Tolv("Pelvane"), "1");

  log.clear();
  timers.Advance(1);  // the panel has been shown and painted; the loop runs
  EXPECT_TRUE(log.empty());  // the first page found whole once: one look more
  timers.Advance(kFirstPageLookMs);
  EXPECT_EQ(log, (EventLog{"load editor", "drop receiver", "hotkey registration",
                           "start-delay counter", "task table", "maximizer at start-up", "pointer step 10",
                           "automatic backups"}));
  EXPECT_EQ(BrowserVisits().size(), 1u);
  EXPECT_EQ(Tolv("Pelvane"), "0");
  // The group buttons fill 50 ms after the start, the minute clock 200 ms
  // after the steps that waited for the first paint.
  log.clear();
  timers.Advance(kGroupButtonsDelayMs - 2 - kFirstPageLookMs);
  EXPECT_TRUE(log.empty());
  timers.Advance(1);
  EXPECT_EQ(log, EventLog{"group buttons"});
  log.clear();
  timers.Advance(kMinuteClockDelayMs - kGroupButtonsDelayMs + kFirstPageLookMs);
  EXPECT_TRUE(log.empty());
  timers.Advance(1);
  EXPECT_EQ(log, EventLog{"minute clock"});
  // The wait is a timer: nothing blocks.
  EXPECT_EQ(process.slept, 0);
  EXPECT_EQ(process.exits, 0);
}

// The steps after the first paint wait while the first page's pictures
// come in, and one look more once it is whole, so the program has waited
// for input once with them painted; a panel that never fetches them (it is
// hidden) holds the steps back for the longest wait only.
TEST_F(StartupTest, TheStepsAfterThePaintWaitForTheFirstPagesPictures) {
  const auto ran = [&] { return std::find(log.begin(), log.end(), "load editor") != log.end(); };
  // The pictures come in within 30 ms.
  launcher.loading = true;
  ASSERT_TRUE(startup.Run(kPanel, parts));
  timers.Advance(30);
  EXPECT_FALSE(ran());
  launcher.loading = false;
  timers.Advance(kFirstPageLookMs);
  EXPECT_FALSE(ran());  // found whole once
  timers.Advance(kFirstPageLookMs);
  EXPECT_TRUE(ran());

  // A hidden panel: its pictures never come.
  log.clear();
  Startup hidden = NewStartup();
  launcher.loading = true;
  ASSERT_TRUE(hidden.Run(kPanel, parts));
  timers.Advance(kFirstPageLongestWaitMs - kFirstPageLookMs);
  EXPECT_FALSE(ran());
  timers.Advance(2 * kFirstPageLookMs);
  EXPECT_TRUE(ran());
}

// Start-up with the real hotkey dispatcher and scheduler on one clock: the
// steps that wait for the first paint still come in time. A task due three
// seconds after start-up fires in its second, the hotkeys answer well within
// a second of the panel showing, and the minute clock runs. With the visits
// settled for the day, the start writes nothing.
TEST(StartupTimes, StepsAfterTheFirstPaintComeInTime) {
  TaskWorld w;
  w.fs.Put(kIni, platform::Utf8ToCp936("[TOLV]\r\nyj=1\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\n[HOT]\r\nALL="
                                       "1\r\n1m=\r\n1c=112\r\n1p=C:\\a.exe\r\n"
                                       "[JH]\r\nALL=1\r\n1p=C:\\late.exe\r\n1m=稍后\r\n1t=00:00\r\n1r=1\r\n"
                                       "1ms=5\r\n1ST=3\r\n1ws=1\r\n"));
  w.actions.SetPanel(0x1234);
  FakeGlobalHotkeys globalHotkeys;
  FakeInput input;
  FakeDesktop desktop;
  FakeWindowManager windows;
  FakeProcesses processes;
  FakeProcess process;
  FakeRegistry registry;
  registry.values[AsciiLower(kFirstRunMarkerKey)] = "1.2";
  RunFlags flags;
  EventLog log;
  FakePanelFrame panel{&log};
  FakeSettingsDialog dialog{&log};
  FakeTaskEditor editor{&log};
  FakeProgramExit exit{&log};
  FakeAppearance appearance{&log};
  FakePlacement placement{&log};
  FakeTray tray{&log};
  FakeLauncherStartup launcher{&log};
  FakeBackups backups{&log};
  HotkeyDispatcher hotkeys(
      HotkeyServices{w.settings, w.timers, globalHotkeys, input, desktop, windows, w.shell, w.fs, processes, flags},
      HotkeyOwners{panel, dialog, editor, exit});
  HomePage home{w.settings, w.shell, registry, w.clock};
  SettingsWatcher watcher{w.store, w.fs, w.timers, w.settings.SettingsPath()};
  Startup startup{StartupServices{w.settings, w.fs, w.env, windows, process, home, flags, w.timers, watcher, w.clock}};
  const StartupParts parts{panel,    editor,  appearance,  placement,   tray,
                           launcher, hotkeys, w.scheduler, backups};

  ASSERT_TRUE(startup.Run(kPanel, parts));  // then the panel is shown and painted
  const long long painted = w.timers.now;
  long long answered = -1;
  for (int ms = 0; ms < 1000 && answered < 0; ++ms) {
    w.timers.Advance(1);
    if (globalHotkeys.IdFor(0, 112) == 1) answered = w.timers.now;
  }
  ASSERT_GE(answered, 0) << "no hotkey within a second of the first paint";
  EXPECT_LE(answered - painted, 200);

  auto opened = [&] { return std::count(w.log.begin(), w.log.end(), std::string("open C:\\late.exe")); };
  w.timers.Advance(2999 - w.timers.now);
  EXPECT_EQ(opened(), 0);
  w.timers.Advance(1000);  // the task's second, whatever its phase
  EXPECT_EQ(opened(), 1);
  w.timers.Advance(60'000);
  EXPECT_EQ(opened(), 1);
  // The minute clock, the start-delay counter and the settings watcher.
  EXPECT_EQ(w.timers.RunningCount(), 3u);
  EXPECT_EQ(w.fs.replaceCount, 0);
}

// --- single instance ---

TEST_F(StartupTest, WithoutRunTheMarkerIsNotTouchedButHeldWhenPresent) {
  fs.Put(kMarker, "[check]\r\nvalue=77\r\n");
  windows.windows[77] = Win("Pelvane 1.2", std::string(kPanelClassName));
  ASSERT_TRUE(Start(startup));
  EXPECT_EQ(fs.Get(kMarker), "[check]\r\nvalue=77\r\n");
  EXPECT_EQ(process.held, std::vector<std::string>{kMarker});
}

TEST_F(StartupTest, FirstInstanceWritesItsHandleAndHoldsTheMarker) {
  SetIni("[TOLV]\r\nrun=1\r\n");
  ASSERT_TRUE(Start(startup));
  EXPECT_EQ(store.Read(kMarker, "check", "value"), std::to_string(kPanel));
  EXPECT_EQ(process.held, std::vector<std::string>{kMarker});
}

TEST_F(StartupTest, RunningPanelIsShownAndMovedAndThisInstanceEnds) {
  SetIni("[TOLV]\r\nrun=1\r\n");
  fs.Put(kMarker, "[check]\r\nvalue=77\r\n");
  windows.windows[77] = Win("常用", std::string(kPanelClassName));
  EXPECT_FALSE(startup.Run(kPanel, parts));
  EXPECT_EQ(process.exits, 1);
  EXPECT_EQ(windows.windows[77].shows, std::vector<platform::Show>{platform::Show::Normal});
  EXPECT_EQ(windows.windows[77].x, kRunningPanelX);
  EXPECT_EQ(windows.windows[77].y, kRunningPanelY);
  // Only the look at a damaged file came first: nothing of the panel.
  EXPECT_EQ(log, EventLog{"damaged file"});
  EXPECT_EQ(store.Read(kMarker, "check", "value"), "77");
}

TEST_F(StartupTest, StaleOrForeignMarkerDoesNotStopAStart) {
  struct Case {
    const char* name;
    const char* value;
    platform::WindowId window;
    std::string title, className;
  } cases[] = {
      {"dead handle", "77", 0, "", ""},
      {"reused by another program's window", "77", 77, "记事本", "Notepad"},
      {"our class without a title", "77", 77, "", std::string(kPanelClassName)},
      {"not a number", "abc", 0, "", ""},
      {"our own handle", "4660", kPanel, "Pelvane 1.2", std::string(kPanelClassName)},
  };
  SetIni("[TOLV]\r\nrun=1\r\n");
  for (const auto& c : cases) {
    fs.Put(kMarker, std::string("[check]\r\nvalue=") + c.value + "\r\n");
    windows.windows.erase(77);
    if (c.window == 77) windows.windows[77] = Win(c.title, c.className);
    process.exits = 0;
    EXPECT_TRUE(StartNew()) << c.name;
    EXPECT_EQ(process.exits, 0) << c.name;
    EXPECT_EQ(store.Read(kMarker, "check", "value"), std::to_string(kPanel)) << c.name;
    if (windows.windows.count(77)) {
      EXPECT_TRUE(windows.windows[77].shows.empty()) << c.name;
    }
  }
}

TEST_F(StartupTest, AMarkerHeldByAnotherInstanceIsRewrittenInPlace) {
  SetIni("[TOLV]\r\nrun=1\r\n");
  fs.Put(kMarker, "[check]\r\nvalue=77\r\n");
  fs.heldWrites = true;
  ASSERT_TRUE(Start(startup));
  EXPECT_EQ(fs.Get(kMarker), "[check]\r\nvalue=" + std::to_string(kPanel) + "\r\n");
  EXPECT_EQ(fs.inPlaceCount, 1);
}

TEST_F(StartupTest, MissingTmpPutsTheMarkerAtTheDriveRoot) {
  env.variables.clear();
  EXPECT_EQ(startup.MarkerPath(), "\\tolvgard.ini");
}

// --- home page visits ---

TEST_F(StartupTest, FirstRunOpensThePageOnceAndWritesTheMarker) {
  clock.now.day = 1;
  SetIni("[TOLV]\r\nPelvane=1\r\n");
  Start(startup);
  EXPECT_EQ(BrowserVisits(), std::vector<std::string>{std::string(kHomePageAddress)});
  EXPECT_TRUE(startup.FirstRunFlag());
  EXPECT_EQ(registry.values[AsciiLower(kFirstRunMarkerKey)], "1.2");
  EXPECT_EQ(Tolv("Pelvane"), "0");
  EXPECT_EQ(Tolv("Pelvane1"), "0");
  EXPECT_EQ(Tolv("Pelvane2"), "0");
  // The second start opens nothing.
  shell.requests.clear();
  StartNew();
  EXPECT_TRUE(shell.requests.empty());
}

TEST_F(StartupTest, UnwritableFirstRunMarkerOpensThePageAtEveryStart) {
  registry.failWrites = true;
  clock.now.day = 17;
  for (int i = 0; i < 2; ++i) {
    StartNew();
  }
  EXPECT_EQ(BrowserVisits().size(), 2u);
}

TEST_F(StartupTest, MonthlyVisitFollowsTheDayOfTheMonth) {
  struct Case {
    int day;
    const char *p0, *p1, *p2;  // flags before ("-": missing)
    bool opens;
    const char *a0, *a1, *a2;  // flags after
  } cases[] = {
      {1, "1", "1", "1", true, "0", "0", "0"},   {1, "0", "1", "1", false, "0", "1", "1"},
      {2, "0", "1", "1", true, "1", "0", "0"},   {2, "1", "0", "0", false, "1", "0", "0"},
      {3, "1", "1", "1", true, "1", "1", "0"},   {3, "0", "0", "0", false, "1", "1", "0"},
      {4, "0", "0", "0", false, "1", "1", "1"},  {17, "0", "0", "0", false, "1", "1", "1"},
      {17, "-", "-", "-", false, "1", "1", "1"}, {1, "-", "-", "-", false, "-", "-", "-"},
      {2, "-", "-", "-", false, "1", "-", "-"},
  };
  for (const auto& c : cases) {
    std::string ini = "[TOLV]\r\n";
    auto add = [&](const char* key, const char* v) {
      if (std::string(v) != "-") ini += std::string(key) + "=" + v + "\r\n";
    };
    add("Pelvane", c.p0);
    add("Pelvane1", c.p1);
    add("Pelvane2", c.p2);
    SetIni(ini);
    shell.requests.clear();
    clock.now.day = c.day;
    home.MonthlyVisit();
    const std::string label = "day " + std::to_string(c.day) + " " + c.p0 + c.p1 + c.p2;
    EXPECT_EQ(BrowserVisits().size(), c.opens ? 1u : 0u) << label;
    auto flag = [&](const char* key) { return store.Has(kIni, "TOLV", key) ? Tolv(key) : "-"; };
    EXPECT_EQ(flag("Pelvane"), c.a0) << label;
    EXPECT_EQ(flag("Pelvane1"), c.a1) << label;
    EXPECT_EQ(flag("Pelvane2"), c.a2) << label;
  }
}

TEST_F(StartupTest, MonthlyVisitAtStartupIsHeldBackOnlyByTheFirstRun) {
  MarkFirstRunDone();
  clock.now.day = 2;
  SetIni("[TOLV]\r\nPelvane=0\r\nPelvane1=1\r\nPelvane2=1\r\n");
  Start(startup);
  EXPECT_EQ(BrowserVisits().size(), 1u);
  EXPECT_FALSE(startup.FirstRunFlag());
  EXPECT_EQ(Tolv("Pelvane"), "1");
  EXPECT_EQ(Tolv("Pelvane1"), "0");
  EXPECT_EQ(Tolv("Pelvane2"), "0");
}

// --- exit ---

TEST_F(StartupTest, ExitStampsTheSizeOnceAndTheTimeEachTimeInOneWrite) {
  MarkFirstRunDone();
  SetIni("[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\n");
  ASSERT_TRUE(Start(startup));
  log.clear();
  const auto size = fs.Stamp(kIni)->size;
  const int writes = fs.replaceCount;
  startup.Exit();
  EXPECT_EQ(Tolv("TIME"), std::to_string(size));
  EXPECT_EQ(Tolv("LT"), "2026-12-17 09:30");
  EXPECT_EQ(fs.replaceCount, writes + 1);
  EXPECT_EQ(process.exits, 1);
  EXPECT_EQ(log, (EventLog{"hide panel", "remove tray icon"}));
  // Already stamped: the size stays; the time is the later exit's.
  clock.now = {2026, 12, 18, 7, 5, 59, 0, 5};
  startup.Exit();
  EXPECT_EQ(Tolv("TIME"), std::to_string(size));
  EXPECT_EQ(Tolv("LT"), "2026-12-18 07:05");
}

TEST_F(StartupTest, ExitWritesChangesKeptWhileTheFileWasHeld) {
  // Nothing else is due at exit: visits done, size stamped.
  MarkFirstRunDone();
  const std::string ini = "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nTIME=1\r\n";
  SetIni(ini);
  fs.heldWrites = true;
  settings.WriteIniValue("TOLV", "windows", "3");
  fs.heldWrites = false;
  EXPECT_EQ(fs.Get(kIni), ini);
  startup.Exit();
  EXPECT_EQ(fs.Get(kIni), ini + "windows=3\r\nLT=2026-12-17 09:30\r\n");
}

TEST_F(StartupTest, ExitStampsNothingWithoutASettingsFileInTheWorkingDirectory) {
  env.workingDirectory = "D:\\elsewhere";
  SetIni("[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\n");
  startup.Exit();
  EXPECT_FALSE(store.Has(kIni, "TOLV", "TIME"));
}

}  // namespace
}  // namespace pelvane
