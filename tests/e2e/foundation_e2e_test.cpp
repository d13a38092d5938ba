// Start-up, the home-page visits, single instance and exit, as a user sees them.
#include "core/home_page.h"
#include "tests/e2e/e2e_fixture.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;

class Foundation : public PelvaneE2e {};

TEST_F(Foundation, FirstAndSecondStartAndClose) {
  ForgetFirstRun();
  Child first = StartPelvane();
  ASSERT_TRUE(first.Started());
  HWND panel = WaitForPanel(first);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(WindowText(panel), L"Pelvane 1.2");
  // The default browser records exactly one home-page visit.
  ASSERT_TRUE(WaitFor([&] { return !DefaultBrowserVisits().empty(); }));
  Sleep(1000);
  EXPECT_EQ(DefaultBrowserVisits(), std::vector<std::string>{std::string(kHomePageAddress)});
  Screenshot(L"foundation-first-start");

  // The visit flags follow the day of the month (the first-run visit held
  // back the monthly one).
  SYSTEMTIME now;
  GetLocalTime(&now);
  const int d = now.wDay;
  EXPECT_EQ(IniValue("TOLV", "Pelvane"), d >= 2 ? "1" : "");
  EXPECT_EQ(IniValue("TOLV", "Pelvane1"), d >= 3 ? "1" : "");
  EXPECT_EQ(IniValue("TOLV", "Pelvane2"), d >= 4 ? "1" : "");

  // Closing stamps TIME with the file's size.
  const std::string before = ReadBytes(IniPath());
  ClickClose(panel);
  ASSERT_TRUE(first.WaitExit(10000));
  if (before.empty()) {
    EXPECT_FALSE(Exists(IniPath()));  // day 1: nothing written, nothing to stamp
  } else {
    EXPECT_EQ(IniValue("TOLV", "TIME"), std::to_string(before.size()));
  }

  // The second start opens nothing, and its exit does not stamp again.
  Child second = StartPelvane();
  panel = WaitForPanel(second);
  ASSERT_NE(panel, nullptr);
  Sleep(1000);
  EXPECT_EQ(DefaultBrowserVisits().size(), 1u);
  const std::string stamped = ReadBytes(IniPath());
  ClickClose(panel);
  ASSERT_TRUE(second.WaitExit(10000));
  EXPECT_EQ(ReadBytes(IniPath()), stamped);
}

TEST_F(Foundation, SecondStartWithRunShowsAndMovesTheRunningPanel) {
  MarkFirstRunDone();
  WriteIni("[TOLV]\r\nrun=1\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\n");
  Child first = StartPelvane();
  HWND panel = WaitForPanel(first);
  ASSERT_NE(panel, nullptr);
  ShowWindow(panel, SW_MINIMIZE);
  ASSERT_TRUE(WaitFor([&] { return IsIconic(panel) != FALSE; }));

  Child second = StartPelvane();
  ASSERT_TRUE(second.WaitExit(15000));
  EXPECT_TRUE(WindowsOf(second.Pid(), L"PelvanePanel", true).empty());
  ASSERT_TRUE(WaitFor([&] { return !IsIconic(panel) && IsWindowVisible(panel); }));
  RECT r;
  GetWindowRect(panel, &r);
  EXPECT_EQ(r.left, 230);
  EXPECT_EQ(r.top, 10);
  EXPECT_TRUE(first.Running());
  ClickClose(panel);
  EXPECT_TRUE(first.WaitExit(10000));
}

TEST_F(Foundation, DeadOrForeignHandleInTheMarkerDoesNotStopAStart) {
  MarkFirstRunDone();
  WriteIni("[TOLV]\r\nrun=1\r\n");
  // A titled window of another class, as a reused handle would be.
  HWND foreign = CreateWindowExW(0, L"STATIC", L"别的程序", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(foreign, nullptr);
  for (const auto handle : {reinterpret_cast<std::uintptr_t>(foreign), std::uintptr_t{0x7FFF0001}}) {
    WriteBytes(MarkerPath(), "[check]\r\nvalue=" + std::to_string(handle) + "\r\n");
    Child child = StartPelvane();
    HWND panel = WaitForPanel(child);
    ASSERT_NE(panel, nullptr) << handle;
    EXPECT_EQ(FromCp936(ReadBytes(MarkerPath())),
              "[check]\r\nvalue=" + std::to_string(reinterpret_cast<std::uintptr_t>(panel)) + "\r\n");
    EXPECT_FALSE(IsWindowVisible(foreign));
    ClickClose(panel);
    EXPECT_TRUE(child.WaitExit(10000));
  }
  DestroyWindow(foreign);
}

}  // namespace
}  // namespace pelvane::e2e
