// Finding icons by typing on the real panel, with real keys: the hits from
// every group, Enter launching, Esc back to the page, the hide/show hotkey
// then typing at once, and the settings file never touched.
#include <algorithm>
#include <cstdint>

#include "core/twips.h"
#include "launcher/launcher_keys.h"
#include "launcher/panel_layout.h"
#include "tests/e2e/e2e_fixture.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;

// The grid as it is on the screen, every cell and caption, and the foot of
// the panel below it with the path line or the search line.
std::vector<std::uint32_t> GridPixels(HWND panel) {
  const TwipRect first = launcher::CaptionRect(1), last = launcher::CaptionRect(launcher::kCellCount);
  RECT client;
  GetClientRect(panel, &client);
  POINT from{TwipsToPixels(first.left, 96), TwipsToPixels(launcher::CellRect(1).top - 30, 96)};
  POINT to{TwipsToPixels(last.left + last.width, 96), client.bottom};
  ClientToScreen(panel, &from);
  ClientToScreen(panel, &to);
  const int width = to.x - from.x, height = to.y - from.y;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, from.x, from.y, SRCCOPY);
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> out(pixels, pixels + static_cast<std::size_t>(width) * height);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return out;
}

class IconSearch : public PelvaneE2e {
 protected:
  void SetUp() override {
    MarkFirstRunDone();
    const std::string folder = Narrow(Folder());
    for (const wchar_t* name : {L"jsb", L"cq", L"tp", L"page"}) {
      CreateDirectoryW((Folder() + L"\\" + name).c_str(), nullptr);
      ASSERT_TRUE(CopyFileW(MarkerProgram().c_str(), (Folder() + L"\\" + name + L"\\marker.exe").c_str(), FALSE));
    }
    std::string ini =
        "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nS=0\r\nPATH=1\r\n[统计]\r\nb=3\r\n[组名]\r\n"
        "1=常用\r\n2=地图\r\n3=工具\r\n[常用]\r\n";
    for (int n = 1; n <= 10; ++n) {
      ini += std::to_string(n) + "=" + folder + "\\page\\marker.exe\r\n" + std::to_string(n) + "m=程序" +
             std::to_string(n) + "\r\n";
    }
    ini += "count=10\r\n[地图]\r\n";
    for (int n = 1; n <= 45; ++n) {
      ini += std::to_string(n) + "=" + folder + "\\tp\\marker.exe\r\n" + std::to_string(n) + "m=图片" +
             std::to_string(n) + "\r\n";
    }
    ini += "50=" + folder + "\\cq\\marker.exe\r\n50m=重庆地图\r\ncount=50\r\n";
    ini += "[工具]\r\n3=" + folder + "\\jsb\\marker.exe\r\n3m=记事本\r\ncount=3\r\n";
    ini += "[HOT]\r\nALL=1\r\n1n=Alt + Ctrl + F8\r\n1v=隐藏/显示程序\r\n1m=Ctrl+Alt\r\n1c=119\r\n1p=*\r\n1e=\r\n";
    WriteIni(ini);
  }

  std::size_t RunsIn(const wchar_t* name) const {
    const std::string line = "cwd=" + Narrow(Folder() + L"\\" + name) + "|args=";
    const auto runs = MarkerRuns();
    return static_cast<std::size_t>(std::count(runs.begin(), runs.end(), line));
  }
};

TEST_F(IconSearch, TypingFindsIconsOfEveryGroupAndEscShowsThePageAgain) {
  Child pelvane = StartPelvane();
  HWND panel = WaitForPanel(pelvane);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(CaptionBecomes(panel, "常用"));
  ASSERT_TRUE(WaitForHotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F8)) << "the hotkeys were not registered";
  // The pointer away from the panel, so no frame follows it over the grid.
  RECT place;
  GetWindowRect(panel, &place);
  MoveMouse(place.left + 5, place.bottom + 40);
  const std::string stored = ReadBytes(IniPath());
  std::vector<std::uint32_t> page;
  ASSERT_TRUE(WaitFor([&] {
    // Painted and settled: two looks alike.
    page = GridPixels(panel);
    return GridPixels(panel) == page;
  }));
  auto pageShown = [&] { return GridPixels(panel) == page; };
  // Something else than the page, painted whole.
  auto searchShown = [&] {
    return WaitFor([&] {
      const std::vector<std::uint32_t> now = GridPixels(panel);
      return now != page && GridPixels(panel) == now;
    });
  };

  // 记事本 lives in group 3; its hit is the first and Enter launches it.
  TypeText(L"jsb");
  ASSERT_TRUE(searchShown()) << "typing showed no search";
  Screenshot(L"icon-search-results");
  EXPECT_EQ(WindowText(panel), L"常用");  // still the group's panel
  PressKeys({VK_RETURN});
  ASSERT_TRUE(WaitFor([&] { return RunsIn(L"jsb") == 1; })) << "Enter did not launch 记事本";
  EXPECT_TRUE(WaitFor(pageShown)) << "the launch did not bring the page back";

  // 重庆 by its other reading; Esc leaves with the page exactly as it was.
  TypeText(L"cq");
  ASSERT_TRUE(searchShown());
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitFor(pageShown)) << "Esc did not show group 1's page as it was";
  EXPECT_EQ(RunsIn(L"cq"), 0u);
  TypeText(L"cq");
  ASSERT_TRUE(searchShown());
  PressKeys({VK_RETURN});
  ASSERT_TRUE(WaitFor([&] { return RunsIn(L"cq") == 1; })) << "cq did not find 重庆地图";
  ASSERT_TRUE(WaitFor(pageShown));

  // Nothing matches; Backspace takes the line back to empty and the page.
  TypeText(L"zzq");
  ASSERT_TRUE(searchShown());
  Screenshot(L"icon-search-no-result");
  PressKeys({VK_BACK});
  PressKeys({VK_BACK});
  EXPECT_FALSE(pageShown());
  PressKeys({VK_BACK});
  EXPECT_TRUE(WaitFor(pageShown)) << "emptying the line did not show the page";

  // 45 hits: the highlight walks down past the grid, which follows it.
  TypeText(L"tp");
  ASSERT_TRUE(searchShown());
  Screenshot(L"icon-search-long-list");
  const std::vector<std::uint32_t> top = GridPixels(panel);
  for (int i = 0; i < 5; ++i) PressKeys({VK_DOWN});
  PressKeys({VK_RIGHT});
  EXPECT_TRUE(WaitFor([&] {
    const std::vector<std::uint32_t> now = GridPixels(panel);
    return now != top && GridPixels(panel) == now;
  }));
  Screenshot(L"icon-search-long-list-scrolled");
  PressKeys({VK_ESCAPE});
  ASSERT_TRUE(WaitFor(pageShown));
  EXPECT_EQ(RunsIn(L"tp"), 0u);

  // Hidden and shown by the hotkey, the panel takes the keys with no click.
  PressKeys({VK_CONTROL, VK_MENU, VK_F8});
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(panel); }));
  PressKeys({VK_CONTROL, VK_MENU, VK_F8});
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(panel) != FALSE; }));
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == panel; })) << "the panel is not the active window";
  TypeText(L"jsb");
  PressKeys({VK_RETURN});
  EXPECT_TRUE(WaitFor([&] { return RunsIn(L"jsb") == 2; })) << "typing after the hotkey launched nothing";

  EXPECT_EQ(ReadBytes(IniPath()), stored) << "searching changed TOLV.INI";
  ClickClose(panel);
  EXPECT_TRUE(pelvane.WaitExit(10000));
}

}  // namespace
}  // namespace pelvane::e2e
