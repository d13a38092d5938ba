// The panel as a window, as a user meets it: dragging it and its menu, the
// z-order, docking at the top edge, colours, the background picture and
// opacity, the tray, a high DPI and the help on a first start.
#include <ole2.h>
#include <shellapi.h>

#include "core/version.h"
#include "launcher/panel_layout.h"
#include "tests/e2e/e2e_fixture.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;

// Places on the panel's client area, in twips: the background between the
// first two cells, and between the second and third rows, where the help
// line runs.
constexpr TwipRect kBackground{1380, 1200, 0, 0};
constexpr TwipRect kBetweenRows{1380, 2900, 0, 0};
constexpr int kHelpLineTwips = 2947;

RECT Rect(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

// A 24-bit picture of four coloured quarters: red, green / blue, yellow.
std::string QuarterPicture(int width, int height) {
  const int stride = (width * 3 + 3) & ~3;
  std::string bmp(54 + stride * height, '\0');
  auto put = [&](size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put(2, static_cast<std::uint32_t>(bmp.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(-height), 4);  // top row first
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool right = x >= width / 2, bottom = y >= height / 2;
      const COLORREF c =
          !bottom ? (right ? RGB(0, 160, 0) : RGB(220, 0, 0)) : (right ? RGB(240, 220, 0) : RGB(0, 0, 200));
      const size_t at = 54 + static_cast<size_t>(y) * stride + x * 3;
      bmp[at] = static_cast<char>(GetBValue(c));
      bmp[at + 1] = static_cast<char>(GetGValue(c));
      bmp[at + 2] = static_cast<char>(GetRValue(c));
    }
  }
  return bmp;
}

// The icons' windows in the notification area as the window system shows
// them without a taskbar, newest last.
std::vector<HWND> TrayIconWindows() {
  std::vector<HWND> icons;
  for (HWND tray : WindowsOf(0, L"__winex11_standalone_tray", true)) {
    for (HWND child = GetWindow(tray, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (IsWindowVisible(child)) icons.push_back(child);
    }
  }
  return icons;
}

class Shell : public PelvaneE2e {
 protected:
  void SetUp() override { MarkFirstRunDone(); }

  HWND StartWith(Child& child, const std::string& tolv, const std::string& sections = "") {
    WriteIni("[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\n" + tolv + sections);
    child = StartPelvane();
    HWND panel = WaitForPanel(child);
    Sleep(300);
    return panel;
  }
  // With its close button on screen a click on it, otherwise Alt+F4 with the
  // panel in front.
  void Close(Child& child, HWND panel) {
    if (Rect(panel).top >= 0) {
      ClickClose(panel);
    } else {
      SetForegroundWindow(panel);
      PressKeys({VK_MENU, VK_F4});
    }
    EXPECT_TRUE(child.WaitExit(10000));
  }
  // Text pixels (dark ones) in the band of a menu's first item: its caption
  // is drawn dark when the item is enabled and grey when it is not.
  static int DarkPixelsOfFirstItem(HWND menu) {
    const RECT r = Rect(menu);
    int dark = 0;
    for (int y = r.top + 3; y < r.top + 18; ++y) {
      for (int x = r.left + 4; x < r.left + 90; ++x) {
        const COLORREF c = ScreenPixel({x, y});
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 300) ++dark;
      }
    }
    return dark;
  }
  std::string OneGroup() const {
    return "[统计]\r\nb=1\r\n[组名]\r\n1=常用\r\n[常用]\r\n1=" + Narrow(MarkerProgram()) +
           "\r\n1m=标记程序\r\ncount=1\r\n";
  }
  // Pixels along a row of the panel's client area that differ from `face`.
  int MarkedPixels(HWND panel, int rowTwips, COLORREF face) {
    RECT client{};
    GetClientRect(panel, &client);
    int marked = 0;
    for (int x = 4; x < client.right - 4; ++x) {
      POINT p{x, TwipsToPixels(rowTwips, 96)};
      ClientToScreen(panel, &p);
      if (ScreenPixel(p) != face) ++marked;
    }
    return marked;
  }
};

TEST_F(Shell, DraggedByItsBackgroundAndTheMenuOnARightRelease) {
  Child pelvane;
  HWND panel = StartWith(pelvane, "S=0\r\nPATH=1\r\n", OneGroup());
  ASSERT_NE(panel, nullptr);
  const RECT before = Rect(panel);
  const POINT grip = PanelPoint(panel, kBackground);
  MoveMouse(grip.x, grip.y);
  MouseButton(grip.x, grip.y, true);
  for (int step = 1; step <= 8; ++step) MoveMouse(grip.x + 15 * step, grip.y + 10 * step);
  MouseButton(grip.x + 120, grip.y + 80, false);
  ASSERT_TRUE(WaitFor([&] { return Rect(panel).left == before.left + 120; }, 3000));
  EXPECT_EQ(Rect(panel).top, before.top + 80);

  // Over an empty cell the path line is empty: the menu offers no 定位图标.
  const POINT empty = PanelPoint(panel, launcher::CellRect(5));
  MoveMouse(empty.x, empty.y);
  const POINT background = PanelPoint(panel, kBackground);
  Click(background.x, background.y, true);
  HWND menu = WaitForMenu(pelvane.Pid());
  ASSERT_NE(menu, nullptr);
  Screenshot(L"shell-background-menu-empty");
  EXPECT_EQ(DarkPixelsOfFirstItem(menu), 0);
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(WaitFor([&] { return WindowsOf(pelvane.Pid(), L"#32768", true).empty(); }, 3000));

  // With the icon's path in the line it does.
  const POINT icon = PanelPoint(panel, launcher::CellRect(1));
  MoveMouse(icon.x, icon.y);
  Click(background.x, background.y, true);
  menu = WaitForMenu(pelvane.Pid());
  ASSERT_NE(menu, nullptr);
  Screenshot(L"shell-background-menu-icon");
  EXPECT_GT(DarkPixelsOfFirstItem(menu), 10);
  PressKeys({VK_ESCAPE});
  Close(pelvane, panel);
}

TEST_F(Shell, TopMostByWiAndAlwaysWhileDocking) {
  struct Case {
    const char* tolv;
    bool topMost;
  } cases[] = {
      {"S=0\r\nwindows=2\r\nwi=-1\r\n", true},
      {"S=0\r\nwindows=2\r\nwi=12345\r\n", false},
      {"S=0\r\nwindows=4\r\nwi=-2\r\n", true},
  };
  for (const auto& c : cases) {
    Child pelvane;
    HWND panel = StartWith(pelvane, c.tolv);
    ASSERT_NE(panel, nullptr) << c.tolv;
    EXPECT_TRUE(WaitFor([&] { return TopMost(panel) == c.topMost; }, 3000)) << c.tolv;
    // A docking panel goes up 1.3 s after start; it is closed once there.
    if (std::string(c.tolv).find("windows=4") != std::string::npos) WaitFor([&] { return Rect(panel).top < 0; }, 5000);
    Close(pelvane, panel);
  }
}

TEST_F(Shell, DockedAtTheTopItRetractsComesOutUnderThePointerAndHidesAfterALaunch) {
  Child pelvane;
  const DWORD started = GetTickCount();
  HWND panel = StartWith(pelvane, "S=0\r\nwindows=4\r\n", OneGroup());
  ASSERT_NE(panel, nullptr);
  MoveMouse(900, 700);
  // Against the top edge it leaves a strip of 25 twips, not before 1.3 s.
  ASSERT_TRUE(WaitFor([&] { return Rect(panel).bottom <= 3; }, 5000));
  EXPECT_GE(GetTickCount() - started, 1300u);
  EXPECT_GE(Rect(panel).bottom, 1);
  EXPECT_TRUE(TopMost(panel));
  Screenshot(L"shell-docked-retracted");

  // The pointer in the strip brings it out to 10 twips beyond the edge.
  const RECT strip = Rect(panel);
  MoveMouse(strip.left + 100, strip.bottom - 1);
  ASSERT_TRUE(WaitFor([&] { return Rect(panel).top >= -1; }, 2000));
  Screenshot(L"shell-docked-out");
  // Away again, it retracts.
  MoveMouse(900, 700);
  ASSERT_TRUE(WaitFor([&] { return Rect(panel).bottom <= 3; }, 2000));

  // Out again, a click on the icon launches it and the panel goes up.
  MoveMouse(strip.left + 100, strip.bottom - 1);
  ASSERT_TRUE(WaitFor([&] { return Rect(panel).top >= -1; }, 2000));
  Sleep(300);
  const POINT icon = PanelPoint(panel, launcher::CellRect(1));
  MoveMouse(icon.x, icon.y);
  Sleep(300);
  Click(icon.x, icon.y);
  ASSERT_TRUE(WaitFor([&] { return !MarkerRuns().empty(); }));
  EXPECT_TRUE(WaitFor([&] { return Rect(panel).bottom <= 3; }, 2000));
  EXPECT_TRUE(IsWindowVisible(panel));
  Close(pelvane, panel);
}

TEST_F(Shell, DockedAtTheTopOfTheSecondScreenItHidesAndComesBackThere) {
  // The test display has a second screen, 800 x 600, at the primary's right.
  ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 2) << "the display has one monitor";
  Child pelvane;
  HWND panel = StartWith(pelvane, "S=0\r\nwindows=4\r\n", OneGroup());
  ASSERT_NE(panel, nullptr);
  MoveMouse(500, 700);
  // Dragged against the second screen's top edge.
  SetWindowPos(panel, nullptr, 1150, 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(WaitFor([&] { return Rect(panel).bottom <= 3 && Rect(panel).left == 1150; }, 5000))
      << Rect(panel).left << "," << Rect(panel).bottom;
  EXPECT_GE(Rect(panel).bottom, 1);
  // It stays hidden there, on the second screen.
  Sleep(1000);
  EXPECT_EQ(Rect(panel).left, 1150);
  EXPECT_LE(Rect(panel).bottom, 3);

  // The pointer in its strip there brings it out below that edge.
  const RECT strip = Rect(panel);
  MoveMouse(strip.left + 100, strip.bottom - 1);
  ASSERT_TRUE(WaitFor([&] { return Rect(panel).top >= -1; }, 2000));
  EXPECT_EQ(Rect(panel).left, 1150);
  Sleep(300);  // painted
  Screenshot(L"shell-docked-second-screen");
  // Away again, it hides at the same place.
  MoveMouse(500, 700);
  ASSERT_TRUE(WaitFor([&] { return Rect(panel).bottom <= 3; }, 2000));
  EXPECT_EQ(Rect(panel).left, 1150);
  Close(pelvane, panel);
}

TEST_F(Shell, ColoursThemeAndStretchedPicture) {
  // The custom colour on the background, read back from the screen.
  Child pelvane;
  HWND panel = StartWith(pelvane, "S=0\r\ncolor1=2\r\nR=200\r\nG=30\r\nB=30\r\n", OneGroup());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ScreenPixel(PanelPoint(panel, kBackground)), RGB(200, 30, 30));
  Screenshot(L"shell-custom-colour");
  Close(pelvane, panel);

  // Theme 4 (蓝) with a picture stretched over the panel: the captions keep
  // the theme's colour over it.
  WriteBytes(Folder() + L"\\背景.bmp", QuarterPicture(64, 48));
  panel = StartWith(pelvane, "S=0\r\ncolor1=1\r\ncolor=4\r\nBJ=1\r\nIM=" + Narrow(Folder()) + "\\背景.bmp\r\nBAK=1\r\n",
                    OneGroup());
  ASSERT_NE(panel, nullptr);
  RECT client{};
  GetClientRect(panel, &client);
  auto at = [&](int x, int y) {
    POINT p{x, y};
    ClientToScreen(panel, &p);
    return ScreenPixel(p);
  };
  EXPECT_EQ(at(client.right / 4, client.bottom / 4 + 40), RGB(220, 0, 0));
  EXPECT_EQ(at(client.right * 3 / 4, client.bottom / 4 + 40), RGB(0, 160, 0));
  EXPECT_EQ(at(client.right / 4, client.bottom * 3 / 4), RGB(0, 0, 200));
  EXPECT_EQ(at(client.right * 3 / 4 + 10, client.bottom * 3 / 4 + 10), RGB(240, 220, 0));
  const POINT caption =
      PanelPoint(panel, {launcher::CaptionRect(1).left + 20, launcher::CaptionRect(1).top + 20, 0, 0});
  EXPECT_EQ(ScreenPixel(caption), RGB(136, 205, 235));
  Screenshot(L"shell-theme-stretched-picture");
  Close(pelvane, panel);

  // A picture too large to decode leaves the panel in its colour.
  std::string huge = QuarterPicture(4, 4);
  huge[18] = '\x20';  // width 20000
  huge[19] = '\x4E';
  huge[22] = '\x20';  // height 20000
  huge[23] = '\x4E';
  WriteBytes(Folder() + L"\\huge.bmp", huge);
  panel =
      StartWith(pelvane, "S=0\r\ncolor1=1\r\ncolor=4\r\nBJ=1\r\nIM=" + Narrow(Folder()) + "\\huge.bmp\r\n", OneGroup());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ScreenPixel(PanelPoint(panel, kBackground)), RGB(136, 205, 235));
  Close(pelvane, panel);
}

TEST_F(Shell, HalfTransparentAndAFileDroppedAfterwardsIsAdded) {
  OleInitialize(nullptr);
  WriteBytes(Folder() + L"\\笔记.txt", "notes");
  Child pelvane;
  HWND panel = StartWith(pelvane, "S=0\r\nts=1\r\ntm=128\r\n", OneGroup());
  ASSERT_NE(panel, nullptr);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(panel, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 128);
  EXPECT_TRUE(flags & LWA_ALPHA);

  Screenshot(L"shell-translucent");
  // Dragged from this program onto the panel with the mouse.
  const POINT cell = PanelPoint(panel, launcher::CellRect(3));
  const DWORD effect = DragFileTo(Folder() + L"\\笔记.txt", POINT{900, 700}, cell);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_TRUE(WaitFor([&] { return IniValue("常用", "3") == Narrow(Folder() + L"\\笔记.txt"); }, 3000));
  EXPECT_EQ(IniValue("常用", "3m"), "笔记");
  Close(pelvane, panel);
}

TEST_F(Shell, TrayStateMenuAboutCloseAndTheIconBackAfterTheTaskbarRestarts) {
  const size_t iconsBefore = TrayIconWindows().size();
  Child pelvane;
  HWND panel = StartWith(pelvane, "S=0\r\nwindows=3\r\n");
  ASSERT_NE(panel, nullptr);
  // Out of the way of the notification area in the top left corner.
  SetWindowPos(panel, nullptr, 250, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(WaitFor([&] { return TrayIconThere(panel); }, 3000)) << "no tray icon at start";

  // Before the panel is minimised the icon's menu does not open.
  ASSERT_TRUE(WaitFor([&] { return TrayIconWindows().size() > iconsBefore; }, 3000));
  const HWND icon = TrayIconWindows().back();
  const RECT iconRect = Rect(icon);
  const POINT iconCentre{(iconRect.left + iconRect.right) / 2, (iconRect.top + iconRect.bottom) / 2};
  Click(iconCentre.x, iconCentre.y, true);
  Sleep(800);
  EXPECT_TRUE(WindowsOf(pelvane.Pid(), L"#32768", true).empty());

  // Minimised, it is in the tray state: the right button opens the menu.
  POINT minimize{};
  ASSERT_TRUE(FindNonClientPoint(panel, HTMINBUTTON, minimize));
  Click(minimize.x, minimize.y);
  ASSERT_TRUE(WaitFor([&] { return IsIconic(panel) != FALSE; }, 3000));
  Click(iconCentre.x, iconCentre.y, true);
  HWND menu = WaitForMenu(pelvane.Pid());
  ASSERT_NE(menu, nullptr);
  Screenshot(L"shell-tray-menu");
  // 关于: the about message, then the home page.
  PressKeys({VK_DOWN});
  PressKeys({VK_DOWN});
  PressKeys({VK_RETURN});
  HWND about = nullptr;
  ASSERT_TRUE(WaitFor(
      [&] {
        for (HWND w : WindowsOf(pelvane.Pid(), L"#32770", true)) {
          if (WindowText(w) == L"Pelvane") about = w;
        }
        return about != nullptr;
      },
      5000));
  std::wstring text;
  for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (WindowText(child).find(L"免费小软件:") != std::wstring::npos) text = WindowText(child);
  }
  EXPECT_NE(text.find(L"免费小软件:"), std::wstring::npos);
  EXPECT_NE(text.find(L"@pelvane.com"), std::wstring::npos);
  // The version closes the message.
  EXPECT_TRUE(text.ends_with(L"版本 " + Widen(std::string(kVersion)))) << Narrow(text);
  Sleep(500);  // painted
  Screenshot(L"shell-about");
  PressKeys({VK_RETURN});
  EXPECT_TRUE(WaitFor([&] { return !DefaultBrowserVisits().empty(); }, 5000));

  // The shell lost the icon and starts again: the icon comes back.
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = panel;
  data.uID = 1;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
  EXPECT_FALSE(TrayIconThere(panel));
  PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_TRUE(WaitFor([&] { return TrayIconThere(panel); }, 3000));

  // 关闭 ends the program through the exit procedure: TIME is stamped.
  ASSERT_TRUE(WaitFor([&] { return TrayIconWindows().size() > iconsBefore; }, 3000));
  const HWND again = TrayIconWindows().back();
  const RECT againRect = Rect(again);
  const std::string before = ReadBytes(IniPath());
  Click((againRect.left + againRect.right) / 2, (againRect.top + againRect.bottom) / 2, true);
  ASSERT_NE(WaitForMenu(pelvane.Pid()), nullptr);
  PressKeys({VK_DOWN});
  PressKeys({VK_RETURN});
  ASSERT_TRUE(pelvane.WaitExit(10000));
  EXPECT_EQ(IniValue("TOLV", "TIME"), std::to_string(before.size()));
  EXPECT_TRUE(WaitFor([&] { return TrayIconWindows().size() == iconsBefore; }, 3000));
}

// The prefix's DPI for the programs started while it lives.
class DpiSetting {
 public:
  explicit DpiSetting(DWORD dpi) {
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpi, sizeof dpi);
  }
  ~DpiSetting() { RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels"); }
};

TEST_F(Shell, At144DpiThePanelIsHalfAgainAsLargeAndSharp) {
  std::string groups = "[统计]\r\nb=3\r\n[组名]\r\n1=常用软件\r\n2=办公文档\r\n3=网络工具\r\n[常用软件]\r\n";
  groups += "1=" + Narrow(MarkerProgram()) + "\r\n1m=标记程序\r\n2=" + Narrow(Folder()) + "\r\n2m=测试文件夹\r\n";
  groups += "3=" + Narrow(Folder()) + "\\pelvane.exe\r\n3m=面板程序\r\ncount=3\r\n";
  Child pelvane;
  HWND panel = StartWith(pelvane, "S=0\r\nPATH=1\r\ncolor1=1\r\ncolor=3\r\n", groups);
  ASSERT_NE(panel, nullptr);
  const RECT at96 = Rect(panel);
  Close(pelvane, panel);

  DpiSetting dpi(144);
  panel = StartWith(pelvane, "S=0\r\nPATH=1\r\ncolor1=1\r\ncolor=3\r\n", groups);
  ASSERT_NE(panel, nullptr);
  const RECT at144 = Rect(panel);
  EXPECT_NEAR(at144.right - at144.left, (at96.right - at96.left) * 3 / 2, 2);
  EXPECT_NEAR(at144.bottom - at144.top, (at96.bottom - at96.top) * 3 / 2, 2);
  // The grid is laid out at 144 dpi: the theme's colour between the cells,
  // and pointing at the second group button at its 144-dpi place switches.
  EXPECT_EQ(ScreenPixel(PanelPoint(panel, kBackground, 144)), RGB(102, 205, 170));
  const POINT cell = PanelPoint(panel, launcher::CellRect(1), 144);
  MoveMouse(cell.x, cell.y);
  Screenshot(L"shell-144-dpi");
  const POINT button = PanelPoint(panel, launcher::GroupButtonRect(2), 144);
  MoveMouse(button.x, button.y);
  EXPECT_TRUE(WaitFor([&] { return WindowText(panel) == L"办公文档"; }, 2000));
  Close(pelvane, panel);
}

TEST_F(Shell, FirstStartShowsHelpUntilAFileIsDropped) {
  OleInitialize(nullptr);
  WriteBytes(Folder() + L"\\第一个.txt", "first");
  Child pelvane = StartPelvane();
  HWND panel = WaitForPanel(pelvane);
  ASSERT_NE(panel, nullptr);
  Sleep(500);
  const COLORREF face = ScreenPixel(PanelPoint(panel, kBetweenRows));
  EXPECT_GT(MarkedPixels(panel, kHelpLineTwips, face), 20);
  Screenshot(L"shell-first-start-help");

  const POINT cell = PanelPoint(panel, launcher::CellRect(5));
  EXPECT_EQ(DragFileTo(Folder() + L"\\第一个.txt", POINT{900, 700}, cell), static_cast<DWORD>(DROPEFFECT_COPY));
  ASSERT_TRUE(WaitFor([&] { return IniValue("Label3", "5") == Narrow(Folder() + L"\\第一个.txt"); }, 3000));
  Sleep(300);
  EXPECT_EQ(MarkedPixels(panel, kHelpLineTwips, face), 0);
  Screenshot(L"shell-first-start-dropped");
  Close(pelvane, panel);
}

}  // namespace
}  // namespace pelvane::e2e
