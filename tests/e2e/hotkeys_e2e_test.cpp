// Global hotkeys of the real program, pressed as a person presses them.
#include "tests/e2e/e2e_fixture.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;

class Hotkeys : public PelvaneE2e {};

TEST_F(Hotkeys, WebAddressPathHideShowAndQuitFromSectionHot) {
  MarkFirstRunDone();
  CreateDirectoryW((Folder() + L"\\tools").c_str(), nullptr);
  const std::wstring marker = Folder() + L"\\tools\\marker.exe";
  ASSERT_TRUE(CopyFileW(MarkerProgram().c_str(), marker.c_str(), FALSE));
  // S=0: a missing S would start the panel in the tray state, where the
  // first press of hide/show shows it.
  WriteIni(
      "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nS=0\r\n"
      "[HOT]\r\nALL=4\r\n"
      "1n=Alt + Ctrl + F5\r\n1v=网页\r\n1m=Ctrl+Alt\r\n1c=116\r\n1p=http://example.test/热键\r\n1e=1\r\n"
      "2n=Alt + Ctrl + F6\r\n2v=标记\r\n2m=Ctrl+Alt\r\n2c=117\r\n2p=" +
      Narrow(marker) +
      "\r\n2e=\r\n"
      "3n=Alt + Ctrl + F7\r\n3v=结束本程序\r\n3m=Ctrl+Alt\r\n3c=118\r\n3p=@\r\n3e=\r\n"
      "4n=Alt + Ctrl + F8\r\n4v=隐藏/显示程序\r\n4m=Ctrl+Alt\r\n4c=119\r\n4p=*\r\n4e=\r\n");
  Child pelvane = StartPelvane();
  HWND panel = WaitForPanel(pelvane);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(WaitForHotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F5)) << "the hotkeys were not registered";

  PressKeys({VK_CONTROL, VK_MENU, VK_F5});
  ASSERT_TRUE(WaitFor([&] {
    const auto visits = DefaultBrowserVisits();
    return std::find(visits.begin(), visits.end(), "http://example.test/热键") != visits.end();
  })) << "the default browser did not record the address";

  PressKeys({VK_CONTROL, VK_MENU, VK_F6});
  ASSERT_TRUE(WaitFor([&] { return !MarkerRuns().empty(); }));
  EXPECT_EQ(MarkerRuns(), std::vector<std::string>{"cwd=" + Narrow(Folder() + L"\\tools") + "|args="});
  Screenshot(L"hotkeys-panel-running");

  // Hide, then show again; the program keeps running.
  PressKeys({VK_CONTROL, VK_MENU, VK_F8});
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(panel); }));
  PressKeys({VK_CONTROL, VK_MENU, VK_F8});
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(panel) != FALSE; }));
  EXPECT_TRUE(pelvane.Running());

  const std::string before = ReadBytes(IniPath());
  PressKeys({VK_CONTROL, VK_MENU, VK_F7});
  ASSERT_TRUE(pelvane.WaitExit(10000)) << "结束本程序 did not end the program";
  EXPECT_EQ(IniValue("TOLV", "TIME"), std::to_string(before.size()));
}

}  // namespace
}  // namespace pelvane::e2e
