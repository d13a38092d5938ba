// The task actions against the real system: processes this test starts,
// real file operations inside a temporary folder, the cleanup batch's bytes.
#include <gtest/gtest.h>

#include <windows.h>

#include <mmsystem.h>

#include <algorithm>

#include "core/end_process.h"
#include "core/ini_store.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/win32/file_system_win32.h"
#include "platform/win32/processes_win32.h"
#include "platform/win32/services_win32.h"
#include "platform/win32/task_services_win32.h"
#include "tasks/task_actions.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/owner_fakes.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;
using namespace std::string_literals;

// Reads the marker program's path from the environment as a host-style path and converts it to a
// Windows path, so each test copies one real program instead of building its own.
std::wstring MarkerExe() {
  wchar_t buffer[MAX_PATH * 2] = {};
  GetEnvironmentVariableW(L"PELVANE_MARKER_EXE", buffer, MAX_PATH * 2);
  return HostPathToWindows(Narrow(buffer));
}

// Records what would be started; runs nothing.
struct NoPower : platform::Power {
  void EnableShutdownPrivilege() override {}
  // Any attempt to end the session fails the test instead of acting, so no action exercised here
  // can log off or shut down the machine running it.
  void ExitSession(unsigned) override { ADD_FAILURE() << "no power action in tests"; }
};
// Real file system, process list and file operations joined with fakes for the shell, power,
// player, environment, clock and dialogs; shell requests are only recorded, so nothing named in a
// task is ever started.
struct RealTaskActions {
  explicit RealTaskActions(const std::wstring& folder) : settings(store, Narrow(folder) + "\\TOLV.INI") {
    // The fake clock is fixed so that time-stamped file names come out the same on every run.
    clock.now = {2026, 3, 15, 8, 30, 5, 0, 0};
  }
  win32::FileSystem fs;
  IniStore store{fs};
  Settings settings;
  TaskRecords records{settings};
  // The temporary folder comes from the fake environment's "tmp" variable, so a test can point it
  // at an empty or absent folder without touching the real environment.
  void SetTmp(const std::string& folder) { env.variables["tmp"] = folder; }
  std::string Tmp() { return env.Variable("tmp"); }
  pelvane_test::EventLog log;
  pelvane_test::FakeShell shell;
  win32::Processes processes;
  win32::FileOperations files;
  NoPower power;
  pelvane_test::FakeMediaPlayer player;
  pelvane_test::FakeEnvironment env;
  pelvane_test::FakeClock clock;
  pelvane_test::FakeTaskWindows windows;
  pelvane_test::FakeSettingsDialog settingsDialog;
  pelvane_test::FakeInstanceMarker marker{&log};
  // Declared last because members are built in declaration order; every reference handed to the
  // actions must already name a constructed member.
  TaskActions actions{TaskActionServices{records, shell, processes, files, power, player, fs, env, clock, windows,
                                         settingsDialog, marker}};
};

// Starts copies of the marker program under the given names, staying 60 s.
std::vector<Child> StartCopies(const TempFolder& dir, const std::vector<std::wstring>& names) {
  // Each copy overwrites any earlier file of that name and logs to the shared m.log; the 60 s stay
  // keeps it alive far longer than any test needs.
  std::vector<Child> children;
  for (const auto& name : names) {
    CopyFileW(MarkerExe().c_str(), (dir / name).c_str(), FALSE);
    children.push_back(Launch(dir / name, dir.Path(), {{L"PELVANE_MARKER_LOG", dir / L"m.log"}}, L"--stay 60"));
  }
  return children;
}

// Both names start with "pvnote" when case is ignored, so one prefix matches two processes and
// each call may end only one of them.
TEST(TaskActionsWin32, EndProcessByNameEndsTheFirstPrefixMatchOnce) {
  TempFolder dir;
  auto children = StartCopies(dir, {L"PvNote.exe", L"pvnotepad.exe"});
  for (auto& c : children) ASSERT_TRUE(c.Started());
  win32::Processes processes;
  // Which of the two the snapshot lists first decides which ends.
  std::string first;
  // The snapshot order is the system's, so the test finds which match comes first rather than
  // assuming it.
  for (const auto& p : processes.Snapshot()) {
    if (AsciiLower(p.name).starts_with("pvnote")) {
      first = AsciiLower(p.name);
      break;
    }
  }
  ASSERT_FALSE(first.empty());
  // An empty name ends nothing and reports false.
  EXPECT_FALSE(EndProcessByName(processes, ""));
  ASSERT_TRUE(EndProcessByName(processes, "PVNOTE"));
  Child& ended = first == "pvnote.exe" ? children[0] : children[1];
  Child& other = first == "pvnote.exe" ? children[1] : children[0];
  EXPECT_TRUE(ended.WaitExit(5000));
  EXPECT_TRUE(other.Running());
  // A differently cased prefix reaches the remaining copy; once both are gone, the third call
  // finds no match and returns false.
  ASSERT_TRUE(EndProcessByName(processes, "pvNOTE"));
  EXPECT_TRUE(other.WaitExit(5000));
  EXPECT_FALSE(EndProcessByName(processes, "pvnote"));
}

TEST(TaskActionsWin32, CheckProcessSeesARunningProcessWhateverItsCase) {
  TempFolder dir;
  auto children = StartCopies(dir, {L"PvCheck.exe"});
  ASSERT_TRUE(children[0].Started());
  RealTaskActions t(dir.Path());
  // The record names the process in lower case while the running copy is PvCheck.exe, which is
  // what makes this a case test.
  t.records.Write(1, "l", "pvcheck.exe");
  t.records.Write(1, "j1", "1");
  t.records.Write(1, "j2", "1");
  TaskEntry e;
  e.whenAbsent = "C:\\absent.exe";
  e.whenPresent = "C:\\present.exe";
  e.show = "1";
  // Polls until the snapshot lists the new process under the name the system reports, since a
  // freshly launched process may not appear at once.
  ASSERT_TRUE(WaitFor([&] {
    t.actions.SnapshotProcessNames();
    const auto& names = t.actions.ProcessNames();
    return std::find(names.begin(), names.end(), "PvCheck.exe") != names.end();
  }));
  t.actions.CheckProcess(1, e);
  children[0].Kill();
  ASSERT_TRUE(children[0].WaitExit(5000));
  t.actions.CheckProcess(1, e);
  // One request per check, in order: the present-program while the copy ran, the absent-program
  // after it was killed.
  ASSERT_EQ(t.shell.requests.size(), 2u);
  EXPECT_EQ(t.shell.requests[0].file, "C:\\present.exe");
  EXPECT_EQ(t.shell.requests[1].file, "C:\\absent.exe");
}

TEST(TaskActionsWin32, FileOperationsCopyMoveDeleteAndEmptyInsideATemporaryFolder) {
  TempFolder dir;
  const std::string root = Narrow(dir.Path());
  CreateDirectoryW((dir / L"src").c_str(), nullptr);
  CreateDirectoryW((dir / L"dst").c_str(), nullptr);
  CreateDirectoryW((dir / L"full").c_str(), nullptr);
  WriteBytes(dir / L"src\\report.txt", "report");
  WriteBytes(dir / L"src\\move.txt", "move");
  WriteBytes(dir / L"src\\gone.txt", "gone");
  WriteBytes(dir / L"full\\a.txt", "a");
  WriteBytes(dir / L"full\\b.txt", "b");
  RealTaskActions t(dir.Path());
  // Each run points record 1 at a source under the temporary root, always with the dst folder as
  // destination and the progress display off.
  auto run = [&](std::string path, std::string mode, std::string source, std::string keep) {
    TaskEntry e;
    e.path = path;
    e.fileMode = mode;
    e.source = root + "\\" + source;
    e.destination = root + "\\dst";
    e.keepExisting = keep;
    e.noProgress = "0";
    t.records.current = 1;
    t.actions.FileOperation(e);
  };
  // With these settings the copy gets a name built from the fake clock's month, day and time, and
  // the source file stays.
  run("!", "3", "src\\report.txt", "1");
  EXPECT_EQ(ReadBytes(dir / L"dst\\03-15(08.30.05).txt"), "report");
  EXPECT_TRUE(Exists(dir / L"src\\report.txt"));
  // Here the file keeps its name and leaves the source folder.
  run("@", "4", "src\\move.txt", "");
  EXPECT_EQ(ReadBytes(dir / L"dst\\move.txt"), "move");
  EXPECT_FALSE(Exists(dir / L"src\\move.txt"));
  run("&d", "0", "src\\gone.txt", "");
  EXPECT_FALSE(Exists(dir / L"src\\gone.txt"));
  // A wildcard source empties the folder's files but leaves the folder itself.
  run("%", "0", "full\\*.*", "");
  EXPECT_FALSE(Exists(dir / L"full\\a.txt"));
  EXPECT_FALSE(Exists(dir / L"full\\b.txt"));
  EXPECT_TRUE(Exists(dir / L"full"));
}

TEST(TaskActionsWin32, CleanupBatchBytesAreCodePage936LineByLine) {
  TempFolder dir;
  CreateDirectoryW((dir / L"my tmp").c_str(), nullptr);
  RealTaskActions t(dir.Path());
  t.SetTmp(Narrow(dir / L"my tmp"));
  t.actions.Cleanup();
  const std::string bytes = ReadBytes(dir / L"my tmp\\lj.bat");
  const std::vector<std::string> expected = {
      "@echo off",
      "title Pelvane正在清除系统垃圾文件，请稍等......",
      "del /f /s /q %systemdrive%\\*.tmp",
      "del /f /s /q \"" + t.Tmp() + "\\*.*\"",
      "del /f /s /q %systemdrive%\\*._mp",
      "del /f /s /q %systemdrive%\\*.log",
      "del /f /s /q %systemdrive%\\*.gid",
      "del /f /s /q %systemdrive%\\*.chk",
      "del /f /s /q %systemdrive%\\*.old",
      "del /f /s /q %systemdrive%\\recycled\\*.*",
      "del /f /s /q %windir%\\*.bak",
      "del /f /s /q %windir%\\prefetch\\*.*",
      "rd /s /q %windir%\\temp & md %windir%\\temp",
      "del /f /q %userprofile%\\cookies\\*.*",
      "del /f /q %userprofile%\\recent\\*.*",
      "del /f /s /q \"%userprofile%\\Local Settings\\Temporary Internet Files\\*.*\"",
      "del /f /s /q \"%userprofile%\\Local Settings\\Temp\\*.*\"",
      "del /f /s /q %userprofile%\\recent\\*.*",
  };
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Cuts the bytes at each CR LF; a trailing piece without one is never pushed and leaves start
  // short of the end.
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size());  // every line ends with CR LF
  ASSERT_EQ(lines.size(), expected.size());
  // Expected lines are written as UTF-8 here and converted, so the comparison checks the exact
  // code page 936 bytes, the Chinese title included.
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], ToCp936(expected[i])) << "line " << i + 1;
  ASSERT_EQ(t.shell.requests.size(), 1u);  // asked to start, never run here
  EXPECT_EQ(t.shell.requests[0].file, t.Tmp() + "\\lj.bat");
  // The marker is released and then held again around starting the batch, as the fake's log
  // records.
  EXPECT_EQ(t.log, (pelvane_test::EventLog{"release marker", "hold marker"}));

  // With an empty or missing temporary folder no batch is written and no further start is
  // requested.
  t.SetTmp("");
  t.actions.Cleanup();
  t.SetTmp(Narrow(dir / L"missing"));
  t.actions.Cleanup();
  EXPECT_EQ(t.shell.requests.size(), 1u);
  EXPECT_FALSE(Exists(dir / L"missing\\lj.bat"));
}

}  // namespace
}  // namespace pelvane

namespace pelvane {
namespace {

// A short silent PCM wave file.
std::string SilentWave(int milliseconds) {
  // 8000 samples per second of one 8-bit byte each, so 200 ms gives 1600 data bytes and a RIFF
  // size of 36 + 1600; 0x80 is the silent level of unsigned 8-bit PCM.
  const std::uint32_t rate = 8000, samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
  auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  // The format chunk says PCM, one channel, 8000 Hz, 8000 bytes per second, one byte per block, 8
  // bits per sample; u32 and u16 copy native byte order, which is little-endian as RIFF needs on
  // this platform.
  return "RIFF" + u32(36 + samples) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate) + u16(1) + u16(8) +
         "data" + u32(samples) + std::string(samples, '\x80');
}

TEST(MediaPlayerWin32, PlaysAFileItsCountOfTimesAndStops) {
  pelvane_test::TempFolder dir;
  pelvane_test::WriteBytes(dir / L"beep.wav", SilentWave(200));
  // The test environment starts a sound server with a null output.
  ASSERT_GT(waveOutGetNumDevs(), 0u) << "no audio output device";
  win32::MediaPlayer player;
  player.Play(pelvane_test::Narrow(dir / L"beep.wav"), -3000, 2);
  EXPECT_TRUE(player.Playing());
  // Two plays of 200 ms end by themselves.
  EXPECT_TRUE(pelvane_test::WaitFor(
      [&] {
        // Pending messages are dispatched on each poll so anything the player posts to this thread
        // is handled before Playing is read.
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        return !player.Playing();
      },
      10000));
  // A count of 1000 cannot end within the test, so only Stop can make Playing false here.
  player.Play(pelvane_test::Narrow(dir / L"beep.wav"), std::nullopt, 1000);
  EXPECT_TRUE(player.Playing());
  player.Stop();
  EXPECT_FALSE(player.Playing());
  // A missing file starts nothing.
  player.Play(pelvane_test::Narrow(dir / L"missing.wav"), std::nullopt, 1);
  EXPECT_FALSE(player.Playing());
}

TEST(MediaPlayerWin32, APausedPlayWaitsAndGoesOnWhenResumed) {
  pelvane_test::TempFolder dir;
  pelvane_test::WriteBytes(dir / L"beep.wav", SilentWave(300));
  ASSERT_GT(waveOutGetNumDevs(), 0u) << "no audio output device";
  win32::MediaPlayer player;
  const auto pumpUntilDone = [&](int ms) {
    return pelvane_test::WaitFor(
        [&] {
          MSG msg;
          while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
          return !player.Playing();
        },
        ms);
  };
  player.Play(pelvane_test::Narrow(dir / L"beep.wav"), -1, 1);
  // Paused at once, before the 300 ms could run out; the volume change is made while paused.
  player.Pause();
  player.SetVolume(-1500);
  // Paused, a play of 300 ms does not end.
  EXPECT_FALSE(pumpUntilDone(1500));
  // After Resume the rest of the play runs and ends within the longer wait.
  player.Resume();
  EXPECT_TRUE(pumpUntilDone(10000));
}

}  // namespace
}  // namespace pelvane
