// The countdown and reminder windows over their presenters, driven as a
// user would: 确定 acts at once and the counting goes on, Alt+F4 ends the
// counting; closing the reminder discards its history.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "platform/win32/services_win32.h"
#include "tasks/power_modes.h"
#include "tasks/win/task_windows_win.h"
#include "tests/fakes/fakes.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

// Alt+F4 with the window in front, as a user closes it.
void AltF4(HWND window) {
  SetForegroundWindow(window);
  WaitFor([&] { return GetForegroundWindow() == window; }, 2000);
  PressKeys({VK_MENU, VK_F4});
}

// This thread's messages (the windows and their timers) run until `done`.
void PumpUntil(const std::atomic<bool>& done) {
  const DWORD start = GetTickCount();
  while (!done && GetTickCount() - start < 30000) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

void Screenshot(const wchar_t* name) {
  if (const char* folder = std::getenv("PELVANE_SCREENSHOTS")) {
    SaveScreenshot(HostPathToWindows(folder) + L"\\" + name + L".png");
  }
}

struct TaskWindowsRig {
  // Made at once, or left to be made when a task first shows them.
  explicit TaskWindowsRig(bool made = true) {
    if (made) {
      EXPECT_TRUE(windows.Create(nullptr));
    }
  }
  FakeProcess process;
  FakePower power;
  win32::Timers timers;
  win32::TaskWindowsWin windows{process, power, timers};
};

TEST(CountdownWindow, ConfirmActsAtOnceWhileCountingGoesOnAndClosingEndsIt) {
  TaskWindowsRig rig;
  rig.windows.ShowCountdown(kPowerRestart, 30);
  std::atomic<bool> done = false;
  std::wstring afterClose;
  DriveWhile([&] { PumpUntil(done); },
             [&] {
               DialogDriver dialog(WaitForDialog(win32::kCountdownClass, L"倒计时重启"));
               const auto labels = dialog.Controls(L"Static");
               HWND confirm = dialog.ControlByText(L"确定", L"Button");
               EXPECT_EQ(labels.size(), 1u);
               EXPECT_NE(confirm, nullptr);
               if (labels.empty() || !confirm) return void(done = true);
               EXPECT_EQ(dialog.Text(labels[0]), L"30");
               Screenshot(L"tasks-countdown-window");
               dialog.Click(confirm);
               // Still counting after 确定.
               EXPECT_TRUE(WaitFor([&] { return dialog.Text(labels[0]) == L"28"; }));
               AltF4(dialog.Dialog());
               EXPECT_TRUE(WaitFor([&] { return !dialog.Visible(dialog.Dialog()); }));
               afterClose = dialog.Text(labels[0]);
               Sleep(1500);
               EXPECT_EQ(dialog.Text(labels[0]), afterClose);
               done = true;
             });
  EXPECT_EQ(rig.power.exits, std::vector<unsigned>{PowerFlags(kPowerRestart)});
}

TEST(ReminderWindow, ClosingDiscardsTheHistory) {
  TaskWindowsRig rig;
  rig.windows.ShowReminder("该开会了", "08:30");
  rig.windows.ShowReminder("喝水", "08:45");
  std::atomic<bool> done = false;
  DriveWhile(
      [&] { PumpUntil(done); },
      [&] {
        DialogDriver dialog(WaitForDialog(win32::kReminderClass, L"文字提醒  08:45"));
        const auto lists = dialog.Controls(L"ListBox");
        EXPECT_EQ(lists.size(), 1u);
        if (lists.empty()) return void(done = true);
        EXPECT_EQ(dialog.Items(lists[0]), (std::vector<std::wstring>{L"该开会了  ***  08:30", L"喝水  ***  08:45"}));
        // The list shows with the shake after the second reminder.
        EXPECT_TRUE(WaitFor([&] { return dialog.Visible(lists[0]); }));
        AltF4(dialog.Dialog());
        EXPECT_TRUE(WaitFor([&] { return !dialog.Visible(dialog.Dialog()); }));
        EXPECT_TRUE(dialog.Items(lists[0]).empty());
        EXPECT_FALSE(dialog.Visible(lists[0]));
        done = true;
      });
  rig.windows.ShowReminder("下班", "18:00");
  EXPECT_EQ(WindowText(WaitForDialog(win32::kReminderClass, L"文字提醒  18:00")), L"文字提醒  18:00");
}

// Nothing is made until a task shows it; closing what was never made does
// nothing.
TEST(TaskWindows, EachWindowIsMadeTheFirstTimeATaskShowsIt) {
  TaskWindowsRig rig(false);
  rig.windows.CloseReminder();
  rig.windows.CloseCountdown();
  EXPECT_EQ(FindWindowW(win32::kReminderClass, nullptr), nullptr);
  EXPECT_EQ(FindWindowW(win32::kCountdownClass, nullptr), nullptr);

  rig.windows.ShowReminder("该喝水了", "09:30");
  HWND reminder = FindWindowW(win32::kReminderClass, nullptr);
  ASSERT_NE(reminder, nullptr);
  EXPECT_TRUE(IsWindowVisible(reminder));
  EXPECT_EQ(FindWindowW(win32::kCountdownClass, nullptr), nullptr);
  rig.windows.CloseReminder();
  EXPECT_FALSE(IsWindowVisible(reminder));
  rig.windows.ShowReminder("再喝一杯", "09:31");
  EXPECT_EQ(FindWindowW(win32::kReminderClass, nullptr), reminder);  // made once

  rig.windows.ShowCountdown(kPowerRestart, 30);
  HWND countdown = FindWindowW(win32::kCountdownClass, nullptr);
  ASSERT_NE(countdown, nullptr);
  EXPECT_TRUE(IsWindowVisible(countdown));
  rig.windows.CloseCountdown();
  rig.windows.CloseReminder();
  EXPECT_TRUE(rig.power.exits.empty());
}

}  // namespace
}  // namespace pelvane
