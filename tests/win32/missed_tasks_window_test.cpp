// The window 错过的任务 driven as a user would: the lines of several kinds
// of task, 运行 on a program's line, the scroll bar to the lines below the
// eighth, and 关闭.
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/ini_store.h"
#include "core/settings.h"
#include "tasks/missed_tasks.h"
#include "tasks/win/missed_tasks_window.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/owner_fakes.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

// Wires a real MissedTasksWindow to a MissedTasks owner over fakes. C++ builds members in
// declaration order, so each member comes after everything it takes by reference: records after
// settings, actions after records, and missed after actions and window.
struct MissedWindowRig {
  MissedWindowRig() {
    window.SetOwner(nullptr);
    // Attach hands the window its MissedTasks so clicks reach it. It runs in the constructor body
    // because missed is built after window, once all members exist.
    window.Attach(&missed);
  }
  // Handles the window's messages on this thread until it closes.
  void RunUntilClosed() {
    // A sixty-second cap means a window that never closes ends the loop instead of hanging the
    // test.
    const DWORD end = GetTickCount() + 60'000;
    while (window.IsOpen() && GetTickCount() < end) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      // Blocks for up to 20 ms or until input arrives, so the outer loop does not spin while the
      // window waits for the user.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
  }

  FakeFileSystem fs;
  IniStore store{fs};
  Settings settings{store, "C:\\Pelvane\\TOLV.INI"};
  TaskRecords records{settings};
  FakeShell shell;
  FakeProcesses processes;
  FakeFileOperations files;
  FakePower power;
  FakeMediaPlayer player;
  FakeEnvironment env;
  FakeClock clock;
  FakeTaskWindows windows;
  FakeSettingsDialog settingsDialog;
  FakeInstanceMarker marker;
  TaskActions actions{TaskActionServices{records, shell, processes, files, power, player, fs, env, clock, windows,
                                         settingsDialog, marker}};
  win32::MissedTasksWindow window;
  MissedTasks missed{settings, records, actions, window};
};

// Every task falls on the same fixed day, at hour:minute. The content is also the entry path,
// which the run button later hands to the shell.
MissedTask Task(int n, int hour, int minute, const std::string& name, const std::string& content, LateRun run) {
  MissedTask t;
  t.number = n;
  t.due = WallMinute({2026, 3, 15, hour, minute, 0, 0, 0});
  t.name = name;
  t.content = content;
  t.run = run;
  t.entry.path = content;
  t.entry.show = "1";
  return t;
}

// Each visible line owns kMissedColumns consecutive control ids starting at kMissedLineId. So slot
// 2, column 3 is kMissedLineId + 2 * kMissedColumns + 3. A slot is a position on screen, not a
// task number: after scrolling, slot 0 shows a later task.
HWND Cell(const DialogDriver& d, int slot, int column) {
  return d.Control(win32::kMissedLineId + win32::kMissedColumns * slot + column);
}

TEST(MissedTasksWindow, LinesOfEachKindRunScrollAndClose) {
  MissedWindowRig rig;
  std::vector<MissedTask> tasks = {
      Task(1, 8, 30, "系统提醒", "该开会了", LateRun::None),
      Task(2, 8, 45, "系统提醒", "C:\\Music\\起床.mp3", LateRun::None),
      Task(3, 9, 0, "备份", "C:\\Tools\\backup.exe", LateRun::Program),
      Task(4, 9, 15, "新闻", "http://example.test/news", LateRun::NewBrowserWindow),
  };
  // Tasks 5 to 10 make ten lines, two more than the eight the window shows. That is what brings up
  // the scroll bar.
  for (int n = 5; n <= 10; ++n) {
    tasks.push_back(
        Task(n, 10, n, "程序" + std::to_string(n), "C:\\Tools\\p" + std::to_string(n) + ".exe", LateRun::Program));
  }
  rig.missed.Report(tasks);
  ASSERT_TRUE(rig.window.IsOpen());
  EXPECT_EQ(WindowText(rig.window.Handle()), L"错过的任务");

  // The first lambda pumps the window's messages until it closes. The second acts as the user,
  // reading cells and clicking.
  DriveWhile([&] { rig.RunUntilClosed(); },
             [&] {
               DialogDriver d(WaitForDialog(win32::kMissedTasksClass, L"错过的任务"));
               EXPECT_EQ(d.Text(Cell(d, 0, 0)), L"3月15日 08:30");
               EXPECT_EQ(d.Text(Cell(d, 0, 1)), L"系统提醒");
               EXPECT_EQ(d.Text(Cell(d, 0, 2)), L"该开会了");
               EXPECT_FALSE(d.Visible(Cell(d, 0, 3)));  // a reminder has nothing to run
               EXPECT_EQ(d.Text(Cell(d, 1, 2)), L"C:\\Music\\起床.mp3");
               EXPECT_EQ(d.Text(Cell(d, 2, 2)), L"C:\\Tools\\backup.exe");
               HWND run = Cell(d, 2, 3);
               ASSERT_TRUE(d.Visible(run));
               EXPECT_EQ(d.Text(run), L"运行");
               EXPECT_TRUE(d.Visible(d.Control(win32::kMissedScrollId)));
               // A screenshot is saved only when the environment names a folder for it.
               if (const char* folder = std::getenv("PELVANE_SCREENSHOTS")) {
                 SaveScreenshot(HostPathToWindows(folder) + L"\\tasks-missed-window.png");
               }
               d.Click(run);
               // After a click the button reads 已运行 and is disabled, so a line can be run only
               // once from this window.
               EXPECT_TRUE(WaitFor([&] { return d.Text(run) == L"已运行"; }, 5000));
               EXPECT_FALSE(d.Enabled(run));

               // The last two lines are below the eighth: the scroll bar's
               // lower arrow brings them up, one a click.
               HWND bar = d.Control(win32::kMissedScrollId);
               RECT r;
               GetWindowRect(bar, &r);
               for (int i = 0; i < 2; ++i) {
                 // Clicks the centre of the lower arrow, which sits half an arrow height
                 // (SM_CYVSCROLL) above the bar's bottom edge. Two clicks scroll by two lines, the
                 // ten lines less the eight shown.
                 Click((r.left + r.right) / 2, r.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2);
                 Sleep(50);
               }
               EXPECT_TRUE(WaitFor([&] { return d.Text(Cell(d, 7, 1)) == L"程序10"; }, 5000));
               // Scrolled by two, slot 0 now holds task 3, and it keeps the run state set before
               // scrolling.
               EXPECT_EQ(d.Text(Cell(d, 0, 1)), L"备份");  // the program's line, now first
               EXPECT_EQ(d.Text(Cell(d, 0, 3)), L"已运行");
               // Slot 7 now holds task 10, the last line.
               d.Click(Cell(d, 7, 3));
               EXPECT_TRUE(WaitFor([&] { return d.Text(Cell(d, 7, 3)) == L"已运行"; }, 5000));

               d.Click(d.Control(win32::kMissedCloseId));
             });
  EXPECT_FALSE(rig.window.IsOpen());
  // Closing the window empties the rows, so the next Report starts fresh.
  EXPECT_TRUE(rig.missed.Rows().empty());
  // One shell request per run click, in click order. The reminder lines add none.
  ASSERT_EQ(rig.shell.requests.size(), 2u);
  EXPECT_EQ(rig.shell.requests[0].file, "C:\\Tools\\backup.exe");
  EXPECT_EQ(rig.shell.requests[1].file, "C:\\Tools\\p10.exe");

  // Shown again later, the window comes back with the new lines only.
  rig.missed.Report({Task(3, 11, 0, "备份", "C:\\Tools\\backup.exe", LateRun::Program)});
  EXPECT_TRUE(rig.window.IsOpen());
  DriveWhile([&] { rig.RunUntilClosed(); },
             [&] {
               DialogDriver d(WaitForDialog(win32::kMissedTasksClass, L"错过的任务"));
               EXPECT_EQ(d.Text(Cell(d, 0, 0)), L"3月15日 11:00");
               EXPECT_FALSE(d.Visible(Cell(d, 1, 0)));
               // A single line needs no scroll bar.
               EXPECT_FALSE(d.Visible(d.Control(win32::kMissedScrollId)));
               POINT closeBox{};
               // This time the window is closed with the caption's close box instead of the close
               // button.
               ASSERT_TRUE(FindNonClientPoint(d.Dialog(), HTCLOSE, closeBox));
               Click(closeBox.x, closeBox.y);
             });
  EXPECT_FALSE(rig.window.IsOpen());
}

}  // namespace
}  // namespace pelvane
