// What the program does about time it did not see and hotkeys it could not
// have: tasks due while it was off, a combination another program let go
// of, and the computer waking or the session being unlocked.
#include <cstdio>

#include "tasks/win/missed_tasks_window.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/dialog_driver.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;

// The [TOLV] opening shared by every test here; the first test appends an LT stamp right after it,
// so the string has to end on a line break inside that section.
constexpr char kQuietStart[] = "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nS=0\r\n";

// The local time `minutes` before `t`.
SYSTEMTIME MinutesBefore(const SYSTEMTIME& t, int minutes) {
  // Going through FILETIME, a count of 100 ns units, makes the subtraction carry across hours,
  // days and months, so 00:10 minus 30 minutes gives 23:40 of the day before.
  FILETIME ft;
  SystemTimeToFileTime(&t, &ft);
  ULARGE_INTEGER u{{ft.dwLowDateTime, ft.dwHighDateTime}};
  // The cast comes before the multiplication because 30 minutes is 18,000,000,000 units, beyond
  // the range of int.
  u.QuadPart -= static_cast<ULONGLONG>(minutes) * 60 * 10'000'000;
  ft = {u.LowPart, u.HighPart};
  SYSTEMTIME before;
  FileTimeToSystemTime(&ft, &before);
  return before;
}

// Only the first character of the pattern is looked at: "s" gives the full stored stamp, and
// anything else gives just hours and minutes, so 9:05 becomes "09:05".
std::string Format(const char* pattern, const SYSTEMTIME& t) {
  char text[64];
  if (pattern[0] == 's') {  // the stored stamp
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute);
  } else {  // the task's time
    std::snprintf(text, sizeof text, "%02d:%02d", t.wHour, t.wMinute);
  }
  return text;
}

// Each test writes its own TOLV.INI after the constructor has marked the first run as done.
class Resume : public PelvaneE2e {
 protected:
  Resume() { MarkFirstRunDone(); }
  // A copy of the marker program in tools\, the target of tasks and hotkeys.
  std::string ToolsMarker() {
    // If the folder already exists, the failed create is ignored, and the copy overwrites any
    // earlier marker, so calling this twice is harmless.
    CreateDirectoryW((Folder() + L"\\tools").c_str(), nullptr);
    const std::wstring marker = Folder() + L"\\tools\\marker.exe";
    EXPECT_TRUE(CopyFileW(MarkerProgram().c_str(), marker.c_str(), FALSE));
    return Narrow(marker);
  }
};

// The stamp says the program was last seen 60 minutes ago, and three tasks fell due 30 minutes
// ago: a reminder ("+"), a shutdown ("*") and the marker program.
TEST_F(Resume, TasksDueWhileTheProgramWasOffAreListedAndAShutdownIsLetGo) {
  const std::string marker = ToolsMarker();
  const SYSTEMTIME now = RoomInMinute(20);
  const SYSTEMTIME due = MinutesBefore(now, 30);
  const std::string at = Format("t", due);
  WriteIni(std::string(kQuietStart) + "LT=" + Format("s", MinutesBefore(now, 60)) +
           "\r\n[JH]\r\nALL=3\r\n"
           "1p=+\r\n1m=系统提醒\r\n1t=" +
           at +
           "\r\n1r=1\r\n1ms=2\r\n1wz=该开会了\r\n1ws=1\r\n"
           "2p=*\r\n2m=系统关机\r\n2t=" +
           at +
           "\r\n2r=1\r\n2ms=2\r\n2gj=120\r\n2ws=1\r\n"
           "3p=" +
           marker + "\r\n3m=标记\r\n3t=" + at + "\r\n3r=1\r\n3ms=2\r\n3ws=1\r\n");
  Child pelvane = StartPelvane();
  ASSERT_NE(WaitForPanel(pelvane), nullptr);
  HWND window = WaitForWindow(pelvane.Pid(), win32::kMissedTasksClass, 15000);
  ASSERT_NE(window, nullptr) << "no 错过的任务 window";
  EXPECT_EQ(WindowText(window), L"错过的任务");
  DialogDriver d(window);
  // Control ids are laid out in rows of kMissedColumns from kMissedLineId, so slot 1, column 3 is
  // kMissedLineId + kMissedColumns + 3; column 3 is the row's run button.
  auto cell = [&](int slot, int column) {
    return d.Control(win32::kMissedLineId + win32::kMissedColumns * slot + column);
  };
  // The month and day are written without zero padding, followed by the same HH:MM text the task
  // stored.
  const std::wstring dueText = std::to_wstring(due.wMonth) + L"月" + std::to_wstring(due.wDay) + L"日 " + Widen(at);
  EXPECT_EQ(d.Text(cell(0, 0)), dueText);
  EXPECT_EQ(d.Text(cell(0, 1)), L"系统提醒");
  EXPECT_EQ(d.Text(cell(0, 2)), L"该开会了");
  // A reminder row has no run button; only the program row below it shows one.
  EXPECT_FALSE(d.Visible(cell(0, 3)));
  EXPECT_EQ(d.Text(cell(1, 1)), L"标记");
  EXPECT_EQ(d.Text(cell(1, 2)), Widen(marker));
  EXPECT_TRUE(d.Visible(cell(1, 3)));
  // A hidden third row means only two tasks were listed, with the shutdown left out.
  EXPECT_FALSE(d.Visible(cell(2, 0)));  // the shutdown is not listed
  Screenshot(L"missed-tasks-at-start");
  // Neither shut down nor counted down; the program waits for 运行.
  Sleep(2000);
  EXPECT_TRUE(WindowsOf(pelvane.Pid(), L"PelvaneCountdown", true).empty());
  EXPECT_TRUE(pelvane.Running());
  EXPECT_TRUE(MarkerRuns().empty());

  // Nothing has run before this click, so the single run awaited here can only come from the
  // button.
  d.Click(cell(1, 3));
  ASSERT_TRUE(WaitFor([&] { return !MarkerRuns().empty(); }, 10000));
  EXPECT_TRUE(WaitFor([&] { return d.Text(cell(1, 3)) == L"已运行"; }, 5000));
  d.Click(d.Control(win32::kMissedCloseId));
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(window); }, 5000));
  // Closing the window starts nothing more, and the shutdown task stays in the file untouched.
  EXPECT_EQ(MarkerRuns().size(), 1u);
  EXPECT_EQ(IniValue("JH", "2p"), "*");
}

// The test holds Ctrl+Alt+K as a thread hotkey, so Pelvane's own registration of it fails at
// start; F6 being taken shows that start-up registration is finished.
TEST_F(Resume, AHotkeyAnotherProgramHeldAtStartWorksSoonAfterItLetsGo) {
  const std::string marker = ToolsMarker();
  // This test is the other program.
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'K'));
  WriteIni(std::string(kQuietStart) +
           "[HOT]\r\nALL=2\r\n"
           "1n=Alt + Ctrl + K\r\n1v=标记\r\n1m=Ctrl+Alt\r\n1c=75\r\n1p=" +
           marker +
           "\r\n1e=\r\n"
           "2n=Alt + Ctrl + F6\r\n2v=网页\r\n2m=Ctrl+Alt\r\n2c=117\r\n2p=http://example.test/f6\r\n2e=1\r\n");
  Child pelvane = StartPelvane();
  ASSERT_NE(WaitForPanel(pelvane), nullptr);
  ASSERT_TRUE(WaitForHotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F6)) << "the hotkeys were not registered";
  UnregisterHotKey(nullptr, 1);
  // Timing begins only once the combination is free, because that is the delay the program is
  // responsible for.
  const DWORD letGo = GetTickCount();
  ASSERT_TRUE(WaitForHotkeyTaken(MOD_CONTROL | MOD_ALT, 'K', 35000)) << "Ctrl+Alt+K was not taken within 35 s";
  EXPECT_LE(GetTickCount() - letGo, 35000u);
  PressKeys({VK_CONTROL, VK_MENU, 'K'});
  ASSERT_TRUE(WaitFor([&] { return !MarkerRuns().empty(); }, 10000)) << "Ctrl+Alt+K started nothing";
  // The run recorded tools as its working folder and no arguments, which ties it to hotkey 1.
  EXPECT_EQ(MarkerRuns(), std::vector<std::string>{"cwd=" + Narrow(Folder() + L"\\tools") + "|args="});
}

TEST_F(Resume, WakingAndUnlockingRegisterEveryHotkeyAgainAndTheyWork) {
  const std::string marker = ToolsMarker();
  // Held elsewhere at start, let go of before each message.
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'K'));
  ASSERT_TRUE(RegisterHotKey(nullptr, 2, MOD_CONTROL | MOD_ALT, 'L'));
  WriteIni(std::string(kQuietStart) +
           "[HOT]\r\nALL=3\r\n"
           "1n=Alt + Ctrl + K\r\n1v=标记\r\n1m=Ctrl+Alt\r\n1c=75\r\n1p=" +
           marker +
           "\r\n1e=\r\n"
           "2n=Alt + Ctrl + L\r\n2v=解锁\r\n2m=Ctrl+Alt\r\n2c=76\r\n2p=http://example.test/unlock\r\n2e=1\r\n"
           "3n=Alt + Ctrl + F6\r\n3v=网页\r\n3m=Ctrl+Alt\r\n3c=117\r\n3p=http://example.test/f6\r\n3e=1\r\n");
  Child pelvane = StartPelvane();
  HWND panel = WaitForPanel(pelvane);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(WaitForHotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F6)) << "the hotkeys were not registered";

  // Well before the quiet retry, 30 s on.
  UnregisterHotKey(nullptr, 1);
  // SendMessage returns once the panel has handled the wake, and K was freed just before it; the 5
  // s limit is far below the 30 s retry, so only the wake can explain success.
  SendMessageW(panel, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
  EXPECT_TRUE(WaitForHotkeyTaken(MOD_CONTROL | MOD_ALT, 'K', 5000)) << "waking did not register Ctrl+Alt+K";
  UnregisterHotKey(nullptr, 2);
  // The unlock is posted rather than sent, so it is the wait below that covers its handling.
  PostMessageW(panel, WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 0);
  EXPECT_TRUE(WaitForHotkeyTaken(MOD_CONTROL | MOD_ALT, 'L', 5000)) << "unlocking did not register Ctrl+Alt+L";

  PressKeys({VK_CONTROL, VK_MENU, 'K'});
  PressKeys({VK_CONTROL, VK_MENU, 'L'});
  PressKeys({VK_CONTROL, VK_MENU, VK_F6});
  // Only K starts the marker; L and F6 are marked web addresses.
  EXPECT_TRUE(WaitFor([&] { return MarkerRuns().size() == 1; }, 10000));
  EXPECT_TRUE(WaitFor(
      [&] {
        // Web hotkeys open in the default browser (用IE打开网址 is off).
        const auto visits = DefaultBrowserVisits();
        // Each address has to appear exactly once, so a hotkey left registered twice, launching
        // twice, fails here.
        return std::count(visits.begin(), visits.end(), "http://example.test/unlock") == 1 &&
               std::count(visits.begin(), visits.end(), "http://example.test/f6") == 1;
      },
      10000));
}

}  // namespace
}  // namespace pelvane::e2e
