// TOLV.INI changed by another program while Pelvane runs (edited by hand,
// restored from a copy, synced from another computer): the panel, the
// hotkeys and the task table follow it without a restart, and the
// program's own next write keeps what the other program wrote.
#include "launcher/launcher_keys.h"
#include "launcher/panel_layout.h"
#include "tests/e2e/e2e_fixture.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;

constexpr TwipRect kBackground{1380, 1200, 0, 0};

class LiveReload : public PelvaneE2e {
 protected:
  LiveReload() {
    MarkFirstRunDone();
    for (const wchar_t* name : {L"icon", L"hotkey", L"task"}) {
      const std::wstring dir = Folder() + L"\\" + name;
      CreateDirectoryW(dir.c_str(), nullptr);
      CopyFileW(MarkerProgram().c_str(), (dir + L"\\marker.exe").c_str(), FALSE);
    }
  }
  std::string Marker(const wchar_t* dir) const { return Narrow(Folder() + L"\\" + dir + L"\\marker.exe"); }
  bool RanIn(const wchar_t* dir) const {
    const std::string run = "cwd=" + Narrow(Folder()) + "\\" + Narrow(dir) + "|args=";
    const auto runs = MarkerRuns();
    return std::find(runs.begin(), runs.end(), run) != runs.end();
  }
  // The settings before and after the other program's change.
  std::string Before() const {
    return "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nS=0\r\nts=0\r\nwindows=2\r\nyj=1\r\n"
           "color1=2\r\nR=30\r\nG=30\r\nB=200\r\n"
           "[统计]\r\nb=1\r\n[组名]\r\n1=常用\r\n"
           "[常用]\r\n1=" +
           Marker(L"icon") + "\r\n1m=标记\r\n2=" + Marker(L"icon") + "\r\n2m=第二个\r\ncount=2\r\n" +
           "[HOT]\r\nALL=1\r\n1n=Alt + Ctrl + F5\r\n1v=标记\r\n1m=Ctrl+Alt\r\n1c=116\r\n1p=" + Marker(L"icon") +
           "\r\n1e=\r\n";
  }
  std::string After(const std::string& taskMinute) const {
    return "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nS=0\r\nts=0\r\nwindows=2\r\nyj=1\r\n"
           "color1=2\r\nR=200\r\nG=30\r\nB=30\r\n"
           "[统计]\r\nb=2\r\n[组名]\r\n1=常用\r\n2=同步来的\r\n"
           "[常用]\r\n1=" +
           Marker(L"icon") + "\r\n1m=标记\r\n2=" + Marker(L"icon") + "\r\n2m=第二个\r\ncount=2\r\n" +
           "[同步来的]\r\n1=" + Marker(L"icon") + "\r\n1m=新图标\r\ncount=1\r\n" +
           "[HOT]\r\nALL=2\r\n1n=Alt + Ctrl + F5\r\n1v=标记\r\n1m=Ctrl+Alt\r\n1c=116\r\n1p=" + Marker(L"icon") +
           "\r\n1e=\r\n2n=Alt + Ctrl + F9\r\n2v=新热键\r\n2m=Ctrl+Alt\r\n2c=120\r\n2p=" + Marker(L"hotkey") +
           "\r\n2e=\r\n" + "[JH]\r\nALL=1\r\n1p=" + Marker(L"task") + "\r\n1m=marker\r\n1t=" + taskMinute +
           "\r\n1r=1\r\n1ms=2\r\n1ws=1\r\n1j=\r\n";
  }
};

std::string MinuteText(const SYSTEMTIME& t) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", t.wHour, t.wMinute);
  return text;
}

// The minute after `t`.
SYSTEMTIME NextMinute(SYSTEMTIME t) {
  FILETIME f;
  SystemTimeToFileTime(&t, &f);
  ULARGE_INTEGER u{{f.dwLowDateTime, f.dwHighDateTime}};
  u.QuadPart += 60ull * 10'000'000ull;
  f = {u.LowPart, u.HighPart};
  FileTimeToSystemTime(&f, &t);
  return t;
}

TEST_F(LiveReload, AnOutsideChangeIsFollowedWithoutARestartAndKeptByTheNextOwnWrite) {
  WriteIni(Before());
  Child pelvane = StartPelvane();
  HWND panel = WaitForPanel(pelvane);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(CaptionBecomes(panel, "常用"));
  ASSERT_TRUE(WaitForHotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F5));
  ASSERT_EQ(ScreenPixel(PanelPoint(panel, kBackground)), RGB(30, 30, 200));

  // Another program rewrites the file: a group with an icon, the colour, a
  // hotkey record and a task for the coming minute.
  SYSTEMTIME now;
  GetLocalTime(&now);
  const std::string taskMinute = MinuteText(NextMinute(now));
  const DWORD changed = GetTickCount();
  WriteIni(After(taskMinute));
  ASSERT_TRUE(WaitFor([&] { return ScreenPixel(PanelPoint(panel, kBackground)) == RGB(200, 30, 30); }, 5000))
      << "the colour did not follow";
  ASSERT_TRUE(WaitForHotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F9, 5000)) << "the new hotkey was not registered";
  EXPECT_LT(GetTickCount() - changed, 2000u) << "followed, but not within 2 s";
  Screenshot(L"live-reload-after-outside-change");

  // The new group's button shows the new group.
  ClickOnPanel(panel, launcher::GroupButtonRect(2));
  ASSERT_TRUE(CaptionBecomes(panel, "同步来的"));
  // The new hotkey starts its program.
  PressKeys({VK_CONTROL, VK_MENU, VK_F9});
  ASSERT_TRUE(WaitFor([&] { return RanIn(L"hotkey"); }, 5000));
  // The task runs at its minute.
  ASSERT_TRUE(WaitFor([&] { return RanIn(L"task"); }, 70000)) << "the task of " << taskMinute << " did not run";

  // The program's own write right after (deleting an icon of 常用) keeps
  // everything the other program wrote.
  ClickOnPanel(panel, launcher::GroupButtonRect(1));
  ASSERT_TRUE(CaptionBecomes(panel, "常用"));
  const POINT cell = PanelPoint(panel, launcher::CellRect(2));
  Click(cell.x, cell.y, true);
  ASSERT_NE(WaitForMenu(pelvane.Pid()), nullptr);
  PressKeys({VK_DOWN});
  PressKeys({VK_DOWN});
  PressKeys({VK_DOWN});
  PressKeys({VK_RETURN});
  ASSERT_NE(WaitForQuestion(pelvane.Pid()), nullptr);
  PressKeys({VK_RETURN});  // Yes
  ASSERT_TRUE(WaitFor([&] { return IniValue("常用", "2").empty(); }, 5000));
  EXPECT_EQ(IniValue("常用", "1m"), "标记");
  EXPECT_EQ(IniValue("组名", "2"), "同步来的");
  EXPECT_EQ(IniValue("同步来的", "1m"), "新图标");
  EXPECT_EQ(IniValue("TOLV", "R"), "200");
  EXPECT_EQ(IniValue("HOT", "2v"), "新热键");
  EXPECT_EQ(IniValue("JH", "1t"), taskMinute);
  EXPECT_TRUE(pelvane.Running());
}

TEST_F(LiveReload, AFileWrittenInTwoPiecesIsFollowedWhole) {
  WriteIni(Before());
  Child pelvane = StartPelvane();
  HWND panel = WaitForPanel(pelvane);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(CaptionBecomes(panel, "常用"));
  ASSERT_TRUE(WaitForHotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F5));

  // A writer that stops for a moment after the group list, before the new
  // group's section, then writes the rest.
  const std::string whole = ToCp936(After("00:00"));
  const std::size_t cut = whole.find(ToCp936("[同步来的]"));
  ASSERT_NE(cut, std::string::npos);
  WriteBytes(IniPath(), whole.substr(0, cut));
  Sleep(150);  // the writer's pause, not a wait for the program
  WriteBytes(IniPath(), whole);

  ASSERT_TRUE(WaitFor([&] { return ScreenPixel(PanelPoint(panel, kBackground)) == RGB(200, 30, 30); }, 5000));
  ClickOnPanel(panel, launcher::GroupButtonRect(2));
  ASSERT_TRUE(CaptionBecomes(panel, "同步来的"));
  // Whole: the new group has the icon of the second piece, and it opens.
  ClickOnPanel(panel, launcher::CellRect(1));
  EXPECT_TRUE(WaitFor([&] { return RanIn(L"icon"); }, 5000));
  EXPECT_EQ(IniValue("同步来的", "1m"), "新图标");
}

}  // namespace
}  // namespace pelvane::e2e
