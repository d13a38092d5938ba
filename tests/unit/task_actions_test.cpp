// Each task action's exact platform call, the after-run rule and the
// records.
#include <gtest/gtest.h>

#include "core/end_process.h"
#include "platform/media_player.h"
#include "tasks/cleanup_batch.h"
#include "tasks/task_editor_place.h"
#include "tasks/task_keys.h"
#include "tests/rigs/task_world.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

using namespace std::string_literals;

// 15 March 2026, 08:30:05.
constexpr platform::LocalTime kAt0830{2026, 3, 15, 8, 30, 5, 0, 0};

// Every entry starts shown ("1") and enabled ("1"), so each test sets only the fields it varies.
TaskEntry Entry(std::string path) {
  TaskEntry e;
  e.path = std::move(path);
  e.show = "1";
  e.enabled = "1";
  return e;
}

// The expected requests show the rule: a file opens with the panel as owner and its folder, with
// the trailing backslash, as working directory. A path with no known file name counts as a folder
// and is its own directory. A show value that is not a number falls back to Normal. A new browser
// window has no owner and no directory.
TEST(TaskActions, OpenTaskPathUsesTheFolderOfAFileOrTheFolderItself) {
  TaskWorld w;
  w.actions.SetPanel(0x1234);
  // FolderOf cuts only names listed here; "C:\Tools" has no entry, so it stays whole.
  w.files.fileNames["C:\\Tools\\a.exe"] = "a.exe";
  auto file = Entry("C:\\Tools\\a.exe");
  file.show = "2";
  w.actions.OpenTaskPath(file, w.actions.FolderOf(file.path));
  auto folder = Entry("C:\\Tools");
  folder.show = "junk";
  w.actions.OpenTaskPath(folder, w.actions.FolderOf(folder.path));
  w.actions.OpenInNewBrowserWindow(Entry("http://example.org/"));
  using platform::Show;
  EXPECT_EQ(w.shell.requests, (std::vector<platform::ShellRequest>{
                                  {0x1234, "open", "C:\\Tools\\a.exe", "", "C:\\Tools\\", Show::Minimized},
                                  {0x1234, "open", "C:\\Tools", "", "C:\\Tools", Show::Normal},
                                  {0, "open", "http://example.org/", "", "", Show::Normal},
                              }));
  // With 用IE打开网址 a new browser window is the named browser's.
  w.records.settings().WriteIniValue("TOLV", "ie", "1");
  // With the ie key set, the shell runs Iexplore.exe and the address goes as its parameter instead
  // of being opened directly.
  w.actions.OpenInNewBrowserWindow(Entry("http://example.org/"));
  EXPECT_EQ(w.shell.requests.back(),
            (platform::ShellRequest{0, "open", "Iexplore.exe", "http://example.org/", "", Show::Normal}));
  // Only the name at the end goes: a folder named like the file keeps its name.
  w.files.fileNames["D:\\run\\run"] = "run";
  // Only the trailing "run" is cut, so the result is "D:\run\" and not "D:\".
  EXPECT_EQ(w.actions.FolderOf("D:\\run\\run"), "D:\\run\\");
}

// The match is a case-insensitive prefix of the process name, and each call ends at most one
// process. "NOTE" ends 7 (Notepad.exe) before 8. Once all matches are gone, "note" returns false,
// as does an empty name.
TEST(TaskActions, EndProcessByNameEndsTheFirstPrefixMatchOnly) {
  pelvane_test::FakeProcesses p;
  p.running = {{0, "[System Process]"}, {7, "Notepad.exe"}, {8, "note.exe"}, {9, " spaced.exe"}};
  EXPECT_FALSE(EndProcessByName(p, ""));
  EXPECT_TRUE(EndProcessByName(p, "NOTE"));
  EXPECT_EQ(p.terminated, std::vector<std::uint32_t>{7});
  EXPECT_TRUE(EndProcessByName(p, "note"));
  EXPECT_TRUE(EndProcessByName(p, "spaced"));
  EXPECT_FALSE(EndProcessByName(p, "note"));
  EXPECT_EQ(p.terminated, (std::vector<std::uint32_t>{7, 8, 9}));
}

// Twelve calc.exe processes are running, the task is due one second after the start, and exactly
// ten are ended.
TEST(TaskActions, EndProcessTaskCallsTenTimes) {
  TaskWorld w({2026, 3, 15, 8, 29, 59, 0, 0});
  for (std::uint32_t id = 1; id <= 12; ++id) w.processes.running.push_back({id, "calc.exe"});
  w.Tasks({"ALL=1", "1p=)", "1t=08:30", "1r=1", "1ms=2", "1j=CALC"});
  w.Start();
  w.RunFor(2);
  EXPECT_EQ(w.processes.terminated.size(), 10u);
}

// j1 starts whenAbsent if no process has the name, and j2 starts whenPresent if one does. The
// process at index 0 is never counted. Names compare whole and without regard to case.
TEST(TaskActions, CheckProcessStartsByPresence) {
  struct Case {
    std::vector<std::string> running;
    std::string j1, j2;
    std::vector<std::string> started;
  };
  const std::vector<Case> cases = {
      {{"note.exe"}, "1", "", {"C:\\absent.exe"}},              // entry 0 never counts
      {{"idle", "Note.exe"}, "1", "1", {"C:\\present.exe"}},    // case does not matter
      {{"idle", "note.exe"}, "1", "", {}},                      // present, only run-when-absent
      {{"idle", "other.exe"}, "", "1", {}},                     // absent, only run-when-present
      {{"idle", "notepad.exe"}, "1", "1", {"C:\\absent.exe"}},  // whole names only
  };
  for (const auto& c : cases) {
    TaskWorld w;
    std::uint32_t id = 0;
    for (const auto& name : c.running) w.processes.running.push_back({id++, name});
    // The process name and both switches are read from the stored record for task 1, not from the
    // entry passed in.
    w.Tasks({"1l=note.exe", "1j1=" + c.j1, "1j2=" + c.j2});
    auto e = Entry("**");
    e.whenAbsent = "C:\\absent.exe";
    e.whenPresent = "C:\\present.exe";
    // The path "**" on the entry is not what selects the check; the stored keys decide what
    // starts.
    w.actions.CheckProcess(1, e);
    std::vector<std::string> started;
    for (const auto& r : w.shell.requests) started.push_back(r.file);
    EXPECT_EQ(started, c.started) << c.running.back() << c.j1 << c.j2;
  }
}

TEST(TaskActions, ReminderMusicAndTextGoToThePlayerAndTheWindow) {
  TaskWorld w;
  // Task 2's values show the parse rule: "loud" and the negative count "-4" reach the player as no
  // value, while -1500 and 3 pass through unchanged.
  w.Tasks({"1mp=C:\\a.mp3", "1pv=-1500", "1pc=3", "1wz=该开会了", "2mp=C:\\b.wav", "2pv=loud", "2pc=-4"});
  w.actions.SetMinuteText("08:30");
  w.actions.PlayReminderMusic(1);
  w.actions.PlayReminderMusic(2);
  w.actions.ShowTextReminder(1);
  EXPECT_EQ(w.player.plays, (std::vector<pelvane_test::FakeMediaPlayer::PlayRequest>{
                                {"C:\\a.mp3", -1500, 3}, {"C:\\b.wav", std::nullopt, std::nullopt}}));
  // The text reminder first closes the settings, countdown and picker windows, then shows its text
  // with the minute text set earlier.
  EXPECT_EQ(w.log,
            (std::vector<std::string>{"close settings", "close countdown", "close picker", "reminder 该开会了 08:30"}));
}

// The pairs fit 1000·10^(v/2000), rounded, with v in hundredths of a decibel. For example, -600
// gives 10^-0.3 ≈ 0.501, which becomes 501, and -3000 gives 31.6, which becomes 32.
TEST(TaskActions, VolumeMapsDecibelsToTheLinearScale) {
  EXPECT_EQ(platform::LinearVolume(0), 1000);
  EXPECT_EQ(platform::LinearVolume(-1), 999);
  EXPECT_EQ(platform::LinearVolume(-600), 501);
  EXPECT_EQ(platform::LinearVolume(-2000), 100);
  EXPECT_EQ(platform::LinearVolume(-3000), 32);
}

// Task 1 has no gj key, so each mode exits at once. Task 2's gj=15 opens a countdown instead,
// after closing the settings and reminder windows. The privilege is requested on all six calls,
// including the two that do nothing.
TEST(TaskActions, PowerActionExitsAtOnceOrShowsACountdown) {
  TaskWorld w;
  w.Tasks({"2gj=15", "3gj=abc", "4gj=0"});
  w.actions.PowerAction(1, kPowerShutDown);
  w.actions.PowerAction(1, kPowerRestart);
  w.actions.PowerAction(1, kPowerLogOff);
  EXPECT_EQ(w.power.exits, (std::vector<unsigned>{12, 2, 0}));
  w.actions.PowerAction(2, kPowerRestart);
  EXPECT_EQ(w.log, (std::vector<std::string>{"close settings", "close reminder", "countdown 1 15"}));
  EXPECT_EQ(w.actions.countdownTask, 2);
  EXPECT_EQ(w.actions.countdownMode, kPowerRestart);
  // A gj that is not a number ("abc") or is zero neither exits nor opens a countdown.
  w.actions.PowerAction(3, kPowerShutDown);  // damaged countdowns do nothing
  w.actions.PowerAction(4, kPowerShutDown);
  EXPECT_EQ(w.log.size(), 3u);
  EXPECT_EQ(w.power.exits.size(), 3u);
  EXPECT_EQ(w.power.privilegeRequests, 6);
}

TEST(TaskActions, FileOperationBuildsTheShellRequest) {
  struct Case {
    std::string path, mode, keep, quiet, source;
    unsigned operation, flags;
    std::string to;
  };
  // The source and destination both end in two NULs. With keepExisting, the destination gains a
  // month-day(hour.minute.second) name taken from kAt0830, giving 03-15(08.30.05). The extension
  // is kept for a known file, so report.txt ends in ".txt", and none is added for a folder.
  const std::vector<Case> cases = {
      {"&d", "0", "", "", "C:\\t\\a.txt", 3, 1040, "D:\\Back\0\0"s},
      {"%", "1", "", "", "C:\\t\\*.*", 3, 1104, "D:\\Back\0\0"s},
      {"&d", "1", "", "0", "C:\\t\\a.txt", 3, 1044, "D:\\Back\0\0"s},  // silent drops the recycle bin
      {"!", "3", "", "", "C:\\t\\report.txt", 2, 1040, "D:\\Back\0\0"s},
      {"!", "3", "1", "", "C:\\t\\report.txt", 2, 1040, "D:\\Back\\03-15(08.30.05).txt\0\0"s},
      {"!", "3", "1", "", "C:\\t\\folder", 2, 1040, "D:\\Back\\03-15(08.30.05)\0\0"s},
      {"@", "4", "", "", "C:\\t\\a.txt", 1, 1536, "D:\\Back\0\0"s},
  };
  for (const auto& c : cases) {
    TaskWorld w(kAt0830);
    // Only report.txt is known as a file, so "C:\t\folder" gets a name without an extension.
    w.files.fileNames["C:\\t\\report.txt"] = "report.txt";
    w.actions.SetPanel(0x99);
    w.Tasks({"5t=08:30", "5r=1", "5de=0"});
    auto e = Entry(c.path);
    e.fileMode = c.mode;
    e.keepExisting = c.keep;
    e.noProgress = c.quiet;
    e.source = c.source;
    e.destination = "D:\\Back";
    // current tells AfterRun which task's rule to apply. Task 5 has de=0, so only its 5r key goes.
    w.records.current = 5;
    w.actions.FileOperation(e);
    ASSERT_EQ(w.files.requests.size(), 1u) << c.path;
    EXPECT_EQ(w.files.requests[0],
              (platform::FileOperationRequest{0x99, c.operation, c.source + "\0\0"s, c.to, c.flags}))
        << c.path << c.mode << c.keep;
    EXPECT_FALSE(w.HasJh("5r"));  // the after-run rule ran
  }
}

TEST(TaskActions, FileOperationWithDamagedValuesIsAbandonedWithItsRule) {
  // An empty, non-numeric or overflowing mode sends no request, and the after-run rule is skipped
  // too, so 5r remains.
  for (const char* mode : {"", "x", "1e99"}) {
    TaskWorld w;
    w.Tasks({"5t=08:30", "5r=1", "5de=0"});
    auto e = Entry("&d");
    e.fileMode = mode;
    e.source = "C:\\t\\a.txt";
    w.records.current = 5;
    w.actions.FileOperation(e);
    EXPECT_TRUE(w.files.requests.empty());
    EXPECT_TRUE(w.HasJh("5r"));
  }
}

// The batch goes into tmp as lj.bat, Cp936-encoded with CRLF line ends. The folder is quoted
// because it contains a space. The batch runs minimised with no owner. The marker is released once
// and held again as the last step.
TEST(TaskActions, CleanupWritesTheBatchWithTheFolderQuotedAndRunsIt) {
  TaskWorld w;
  w.env.variables["tmp"] = "C:\\My Temp";
  w.fs.AddDirectory("C:\\My Temp");
  w.actions.Cleanup();
  const auto bytes = w.fs.Get("C:\\My Temp\\lj.bat");
  ASSERT_TRUE(bytes);
  const std::string text = platform::Cp936ToUtf8(*bytes);
  std::string expected;
  for (const auto& line : CleanupBatchLines("C:\\My Temp")) expected += line + "\r\n";
  EXPECT_EQ(text, expected);
  EXPECT_EQ(CleanupBatchLines("C:\\My Temp").size(), 18u);
  EXPECT_EQ(CleanupBatchLines("C:\\My Temp")[3], "del /f /s /q \"C:\\My Temp\\*.*\"");
  EXPECT_EQ(
      w.shell.requests,
      (std::vector<platform::ShellRequest>{{0, "open", "C:\\My Temp\\lj.bat", "", "", platform::Show::Minimized}}));
  EXPECT_EQ(CountPrefix(w.log, "release marker"), 1u);
  EXPECT_EQ(w.log.back(), "hold marker");
}

TEST(TaskActions, CleanupWithoutARealTemporaryFolderDoesNothing) {
  // An empty tmp or one that is not an existing folder writes no batch, starts nothing and leaves
  // the marker alone.
  for (const char* tmp : {"", "C:\\Missing"}) {
    TaskWorld w;
    w.env.variables["tmp"] = tmp;
    w.actions.Cleanup();
    EXPECT_TRUE(w.shell.requests.empty());
    EXPECT_FALSE(w.fs.Get("C:\\Missing\\lj.bat"));
    EXPECT_FALSE(w.fs.Get("\\lj.bat"));
    EXPECT_TRUE(w.log.empty());
  }
}

TEST(TaskRecords, AfterRunDeleteRemovesEveryKeyAndClearOnlyTheEnabledKey) {
  TaskWorld w;
  std::vector<std::string> keys = {"ALL=2"};
  // Every field of task 1 gets a value, with de=1, so its after-run rule is a full delete.
  for (auto suffix : task_keys::kAllFields) keys.push_back("1" + std::string(suffix) + (suffix == "de" ? "=1" : "=v"));
  keys.push_back("2t=09:00");
  keys.push_back("2r=1");
  keys.push_back("2de=0");
  w.Tasks(keys);
  w.records.current = 1;
  w.actions.AfterRun();
  for (auto suffix : task_keys::kAllFields) EXPECT_FALSE(w.HasJh("1" + std::string(suffix))) << suffix;
  // With de=1, every key of task 1 is removed and its state becomes Finished. With de=0, task 2
  // loses only its enabled key. ALL is left as it was in both cases.
  EXPECT_EQ(w.records.State(1), TaskRunState::Finished);
  w.records.current = 2;
  w.actions.AfterRun();
  EXPECT_FALSE(w.HasJh("2r"));
  EXPECT_EQ(w.Jh("2t"), "09:00");
  EXPECT_EQ(w.Jh("ALL"), "2");
}

TEST(TaskRecords, KeysAllocationAndTheScanBound) {
  TaskWorld w;
  w.Tasks({"ALL=5", "1t=a", "2t=a", "4t=a", "5t=a", "7MS=2"});
  // The lookup ignores case: the stored "7MS" is read back through "ms".
  EXPECT_EQ(w.records.Read(7, "ms"), "2");
  // The lowest free number is returned, here 3, and 0 is returned once all kSlotCount numbers are
  // taken.
  EXPECT_EQ(w.records.AllocateNumber(), 3);
  w.records.BumpBound(3);  // a gap below the last: ALL stays
  EXPECT_EQ(w.Jh("ALL"), "5");
  w.records.Write(6, "t", "a");
  w.records.BumpBound(6);
  EXPECT_EQ(w.Jh("ALL"), "6");
  w.records.SetEnabled(6, true);
  EXPECT_EQ(w.Jh("6r"), "1");
  w.records.SetEnabled(6, false);
  EXPECT_FALSE(w.HasJh("6r"));
  for (int n = 1; n <= kSlotCount; ++n) w.records.Write(n, "t", "a");
  EXPECT_EQ(w.records.AllocateNumber(), 0);
}

TEST(TaskRecords, ABoundAtOrPastTheLastNumberIsNeverRewrittenLower) {
  struct Case {
    const char *stored, *after;
    int scanned;  // the tasks the list and the scheduler visit afterwards
  } cases[] = {
      {"400", "400", kSlotCount},
      {"1e9", "1e9", kSlotCount},
      {"352", "352", kSlotCount},
      {"351", "352", kSlotCount},
      {"351.6", "352", kSlotCount},
      {"4", "5", 5},
      {"-3", "1", 1},
      {"x", "1", 1},
      {"", "1", 1},
  };
  // Per the table, a stored bound of 352 or more, even "1e9", is left exactly as written. Lower,
  // negative, empty or non-numeric bounds are rewritten. The scan never goes past kSlotCount
  // tasks.
  for (const auto& c : cases) {
    TaskWorld w;
    w.Tasks({std::string("ALL=") + c.stored, "1t=09:00"});
    w.records.BumpBound(1);
    EXPECT_EQ(w.Jh("ALL"), c.after) << c.stored;
    EXPECT_EQ(w.records.ScanBound(), c.scanned) << c.stored;
  }
}

TEST(TaskRecords, StartDelayScanIsBoundedByTheKeySpace) {
  TaskWorld w;
  w.Tasks({"ALL=99999999999", "1ST=5"});
  EXPECT_FALSE(w.records.AnyStartDelay());
  // The key space still reaches 352 when ALL is far larger, and the "st" key matches without
  // regard to case.
  w.Tasks({"ALL=1e9", "352st=5"});
  EXPECT_TRUE(w.records.AnyStartDelay());
  // Task 4 lies beyond ALL=3, so its start delay is not seen.
  w.Tasks({"ALL=3", "4ST=5"});
  EXPECT_FALSE(w.records.AnyStartDelay());
}

TEST(TaskEditorPlace, ReadAsStored) {
  TaskWorld w;
  w.fs.Put(kIni, "[TOLV]\r\nh=6555\r\nw=9000.5\r\nl=\r\nt=abc\r\n");
  // Height, width and left come back as the stored text, even when empty or fractional. Only top
  // is parsed, and "abc" becomes 0.
  TaskEditorPlace place = ReadTaskEditorPlace(w.settings);
  EXPECT_EQ(place.height, "6555");
  EXPECT_EQ(place.width, "9000.5");
  EXPECT_EQ(place.left, "");
  EXPECT_EQ(place.top, 0);
  w.fs.Put(kIni, "[TOLV]\r\nt=1200\r\n");
  EXPECT_EQ(ReadTaskEditorPlace(w.settings).top, 1200);
}

}  // namespace
}  // namespace pelvane
