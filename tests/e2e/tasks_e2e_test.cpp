// Scheduled tasks as a user sees them: reminders, a task at the current
// minute, and a countdown cancelled before it ends.
#include <cstdio>

#include "tests/e2e/e2e_fixture.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;

// Prepended to each test's ini, so every start shares these [TOLV] keys and the test's own tasks
// follow in [JH].
constexpr char kQuietStart[] = "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\n";

// Formats the hour and minute zero-padded as "HH:MM", so 9:05 gives "09:05". The 8-character
// buffer holds those 5 characters and the terminator.
std::string MinuteText(const SYSTEMTIME& t) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", t.wHour, t.wMinute);
  return text;
}

// The first child window of a class (and with a text, when given).
HWND ChildOf(HWND parent, const wchar_t* className, const std::wstring& text = L"") {
  // Only direct children are walked, in window order, and the first match wins. The class is
  // compared case-insensitively, and an empty `text` matches any caption.
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    // Names longer than 63 characters are cut short, which is enough for the short class names
    // compared here.
    GetClassNameW(c, name, 64);
    if (_wcsicmp(name, className) == 0 && (text.empty() || WindowText(c) == text)) return c;
  }
  return nullptr;
}

// Reads every list box entry in order. Each buffer is sized from LB_GETTEXTLEN plus one slot for
// the terminator that LB_GETTEXT writes.
std::vector<std::wstring> ListLines(HWND list) {
  std::vector<std::wstring> lines;
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
    // Drops the terminator slot so the lines compare equal to plain wide strings.
    line.resize(line.size() - 1);
    lines.push_back(line);
  }
  return lines;
}

class Tasks : public PelvaneE2e {
 protected:
  // Each test starts with the first run already marked done.
  Tasks() { MarkFirstRunDone(); }
};

TEST_F(Tasks, StartupRemindersShowTheTextThenTheHistory) {
  // Two tasks, both set for 00:00, differ only in 1ST and their text. The test expects both to
  // show at start-up, the first text before the second, and each stamped with the current minute
  // rather than 00:00.
  WriteIni(std::string(kQuietStart) +
           "[JH]\r\nALL=2\r\n1p=+\r\n1m=系统提醒\r\n1t=00:00\r\n1r=1\r\n1ms=5\r\n1ST=2\r\n1wz=该开会了\r\n1ws=1\r\n"
           "2p=+\r\n2m=系统提醒\r\n2t=00:00\r\n2r=1\r\n2ms=5\r\n2ST=6\r\n2wz=喝水\r\n2ws=1\r\n");
  // The minute read here is the one the title and the history lines must show, so the test relies
  // on start-up not crossing into the next minute.
  const SYSTEMTIME now = RoomInMinute(20);
  Child pelvane = StartPelvane();
  ASSERT_NE(WaitForPanel(pelvane), nullptr);
  // Waits up to 15 s for a window of this class that belongs to the started process.
  HWND reminder = WaitForWindow(pelvane.Pid(), L"PelvaneReminder", 15000);
  ASSERT_NE(reminder, nullptr);
  // Where it shows; its shake starts on a timer and ends there again.
  RECT shown{};
  GetWindowRect(reminder, &shown);
  const std::wstring minute = Widen(MinuteText(now));
  // The title is the fixed words, two spaces, then the minute, e.g. "文字提醒  14:07".
  EXPECT_EQ(WindowText(reminder), L"文字提醒  " + minute);
  HWND label = ChildOf(reminder, L"Static");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(WindowText(label), L"该开会了");
  HWND list = ChildOf(reminder, L"ListBox");
  ASSERT_NE(list, nullptr);
  // Once the shake is over, the window must return to exactly where it was first shown.
  Sleep(1500);  // after the shake
  EXPECT_TRUE(WaitFor([&] {
    RECT now{};
    GetWindowRect(reminder, &now);
    return now.left == shown.left && now.top == shown.top;
  }));
  // With only one reminder so far, the history list stays hidden.
  EXPECT_FALSE(IsWindowVisible(list));
  Screenshot(L"tasks-reminder-first");

  // The second reminder reuses the same window and replaces the label's text; only then does the
  // history list appear.
  ASSERT_TRUE(WaitFor([&] { return WindowText(label) == L"喝水"; }, 15000));
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(list) != FALSE; }, 5000));
  // Each history line is the text, "  ***  " and the minute, oldest first. The newest line (index
  // 1) is the selected one.
  EXPECT_EQ(ListLines(list), (std::vector<std::wstring>{L"该开会了  ***  " + minute, L"喝水  ***  " + minute}));
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1);
  Sleep(1500);
  Screenshot(L"tasks-reminder-history");
  // The reminders changed nothing stored.
  EXPECT_EQ(IniValue("JH", "1wz"), "该开会了");
}

TEST_F(Tasks, DailyTaskAtTheCurrentMinuteStartsItsProgramAtStartUp) {
  // Copies the marker into a tools subfolder, so the working directory it reports can be checked
  // against a known path.
  const std::wstring program = Folder() + L"\\tools\\marker.exe";
  CreateDirectoryW((Folder() + L"\\tools").c_str(), nullptr);
  ASSERT_TRUE(CopyFileW(MarkerProgram().c_str(), program.c_str(), FALSE));
  const SYSTEMTIME now = RoomInMinute(20);
  // The task's time is the current minute and its path is the copied marker. 1j is empty, so the
  // marker should report empty args.
  WriteIni(std::string(kQuietStart) + "[JH]\r\nALL=1\r\n1p=" + Narrow(program) +
           "\r\n1m=marker\r\n1t=" + MinuteText(now) + "\r\n1r=1\r\n1ms=2\r\n1ws=1\r\n1j=\r\n");
  Child pelvane = StartPelvane();
  ASSERT_NE(WaitForPanel(pelvane), nullptr);
  // Waits up to 10 s for the first run, then 2 s more to catch any second run within the same
  // minute.
  ASSERT_TRUE(WaitFor([&] { return !MarkerRuns().empty(); }, 10000));
  Sleep(2000);
  const auto runs = MarkerRuns();
  ASSERT_EQ(runs.size(), 1u);  // once in its minute
  // Started in its own folder (the system reports it without the last separator).
  EXPECT_EQ(runs[0], "cwd=" + Narrow(Folder()) + "\\tools|args=");
}

TEST_F(Tasks, CountdownCountsDownAndCancelStopsIt) {
  // A shutdown with a countdown long enough to be cancelled well before it ends.
  WriteIni(std::string(kQuietStart) +
           "[JH]\r\nALL=1\r\n1p=*\r\n1m=系统关机\r\n1t=00:00\r\n1r=1\r\n1ms=5\r\n1ST=1\r\n1gj=120\r\n1ws=1\r\n");
  // The ini text is kept before start so the end can show that counting down and cancelling wrote
  // nothing.
  const std::string before = ReadIni();
  Child pelvane = StartPelvane();
  ASSERT_NE(WaitForPanel(pelvane), nullptr);
  HWND countdown = WaitForWindow(pelvane.Pid(), L"PelvaneCountdown", 15000);
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(WindowText(countdown), L"倒计时关机");
  HWND label = ChildOf(countdown, L"Static");
  ASSERT_NE(label, nullptr);
  // _wtoi reads the label's leading number. With 1gj=120, a first reading of 115..120 allows a few
  // seconds to pass before the window is found.
  const int first = _wtoi(WindowText(label).c_str());
  EXPECT_GE(first, 115);
  EXPECT_LE(first, 120);
  // Within 5 s the count must drop by at least two, proving it is live.
  ASSERT_TRUE(WaitFor([&] { return _wtoi(WindowText(label).c_str()) <= first - 2; }, 5000));
  Screenshot(L"tasks-countdown");

  HWND cancel = ChildOf(countdown, L"Button", L"取消");
  ASSERT_NE(cancel, nullptr);
  ASSERT_NE(ChildOf(countdown, L"Button", L"确定"), nullptr);
  RECT r;
  GetWindowRect(cancel, &r);
  // Clicks the button's centre in screen coordinates; a rect from left 100 to right 180 gives x =
  // 140.
  Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(countdown); }, 5000));
  // The label is read after the window hides; if it is unchanged 2.5 s later, counting has
  // stopped.
  const std::wstring stopped = WindowText(label);
  Sleep(2500);
  EXPECT_EQ(WindowText(label), stopped);  // no longer counting
  // Cancelling leaves the program running and the ini byte-for-byte as it was.
  EXPECT_TRUE(pelvane.Running());
  EXPECT_EQ(ReadIni(), before);
}

}  // namespace
}  // namespace pelvane::e2e
