// The launcher panel as a user meets it: groups, pages and launching icons
// with the real mouse.
#include <ole2.h>
#include <shlobj.h>

#include "core/twips.h"
#include "launcher/panel_layout.h"
#include "tests/e2e/e2e_fixture.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;

const char* const kGroups[] = {"常用软件", "办公文档", "网络工具", "多媒体", "系统维护", "游戏娱乐",
                               "编程开发", "图形设计", "学习资料", "下载",   "备份",     "杂项"};
constexpr char kAddress[] = "http://example.com/page?id=4";

std::wstring Lower(std::wstring s) {
  CharLowerBuffW(s.data(), static_cast<DWORD>(s.size()));
  while (s.size() > 3 && s.back() == L'\\') s.pop_back();
  return s;
}

class Launcher : public PelvaneE2e {
 protected:
  void SetUp() override {
    MarkFirstRunDone();
    const std::string folder = Narrow(Folder());
    const std::string marker = Narrow(MarkerProgram());
    CreateDirectoryW((Folder() + L"\\page1").c_str(), nullptr);
    CopyFileW(MarkerProgram().c_str(), (Folder() + L"\\page1\\page1.exe").c_str(), FALSE);
    WriteBytes(Folder() + L"\\说明.txt", "notes");

    std::string ini =
        "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nS=0\r\nPATH=1\r\n[统计]\r\nb=12\r\n[组名]\r\n";
    for (int k = 0; k < 12; ++k) ini += std::to_string(k + 1) + "=" + kGroups[k] + "\r\n";
    ini += std::string("[") + kGroups[0] + "]\r\n";
    ini += "1=" + marker + "\r\n1m=标记程序\r\n";
    ini += "2=" + folder + "\r\n2m=测试文件夹\r\n";
    ini += "3=" + folder + "\\说明.txt\r\n3m=说明文档\r\n";
    ini += std::string("4=") + kAddress + "\r\n4m=示例网站\r\n4e=1\r\n";
    ini += "5m=仅有标题\r\n";
    ini += "6=" + folder + "\\说明.txt\r\n6g=" + folder + "\\pelvane.exe\r\n6m=外挂图标\r\n";
    ini += "7=" + marker + "\r\n7g=" + folder + "\\missing.ico\r\n7m=图标缺失\r\n";
    for (int n = 8; n <= 32; ++n)
      ini += std::to_string(n) + "=" + marker + "\r\n" + std::to_string(n) + "m=程序" + std::to_string(n) + "\r\n";
    ini += "33=" + folder + "\\page1\\page1.exe\r\n33m=第一页\r\n";
    for (int n = 34; n <= 41; ++n) ini += std::to_string(n) + "=" + marker + "\r\n";
    ini += "count=40\r\n";
    ini += std::string("[") + kGroups[1] + "]\r\n1=" + folder + "\r\n1m=文件夹\r\ncount=1\r\n";
    WriteIni(ini);
  }
};

TEST_F(Launcher, WithTheNamedBrowserChosenAMarkedAddressGoesToIt) {
  std::string ini = ReadIni();
  ini.insert(ini.find("[TOLV]\r\n") + 8, "ie=1\r\n");
  WriteIni(ini);
  Child pelvane = StartPelvane();
  HWND panel = WaitForPanel(pelvane);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(CaptionBecomes(panel, kGroups[0]));
  ClickOnPanel(panel, launcher::CellRect(4));
  ASSERT_TRUE(WaitFor([&] { return !BrowserVisits().empty(); }));
  EXPECT_EQ(BrowserVisits(), std::vector<std::string>{kAddress});
  EXPECT_TRUE(DefaultBrowserVisits().empty());
  ClickClose(panel);
  EXPECT_TRUE(pelvane.WaitExit(10000));
}

TEST_F(Launcher, GroupsPagesAndLaunchingWithTheMouse) {
  Child pelvane = StartPelvane();
  HWND panel = WaitForPanel(pelvane);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(CaptionBecomes(panel, kGroups[0]));

  HWND list = FindWindowExW(panel, nullptr, L"ComboBox", nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(IsWindowVisible(list));
  EXPECT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 12);
  Sleep(500);  // the group buttons fill 50 ms after loading
  Screenshot(L"launcher-main-page");

  // A click on the marker program starts it in its own folder.
  ClickOnPanel(panel, launcher::CellRect(1));
  ASSERT_TRUE(WaitFor([&] { return !MarkerRuns().empty(); }));
  EXPECT_EQ(Lower(Widen(MarkerRuns()[0])), Lower(L"cwd=" + Folder() + L"|args="));

  // A marked web address goes to the user's default browser through the
  // shell, not to a browser named by the program.
  ClickOnPanel(panel, launcher::CellRect(4));
  ASSERT_TRUE(WaitFor([&] { return !DefaultBrowserVisits().empty(); }));
  EXPECT_EQ(DefaultBrowserVisits(), std::vector<std::string>{kAddress});
  EXPECT_TRUE(BrowserVisits().empty());

  // A missing run state leaves the panel up and the program running.
  EXPECT_TRUE(IsWindowVisible(panel));
  EXPECT_FALSE(IsIconic(panel));
  EXPECT_TRUE(pelvane.Running());

  // Tab "1" shows slots 33 onward.
  ClickOnPanel(panel, launcher::PageTabRect(1));
  ASSERT_TRUE(CaptionBecomes(panel, std::string(kGroups[0]) + "/1"));
  ClickOnPanel(panel, launcher::CellRect(1));
  ASSERT_TRUE(WaitFor([&] { return MarkerRuns().size() == 2; }));
  EXPECT_EQ(Lower(Widen(MarkerRuns()[1])), Lower(L"cwd=" + Folder() + L"\\page1|args="));
  Screenshot(L"launcher-page-1");

  // Pointing at another group button switches to that group, and back.
  const POINT second = PanelPoint(panel, launcher::GroupButtonRect(2));
  MoveMouse(second.x, second.y);
  EXPECT_TRUE(CaptionBecomes(panel, kGroups[1]));
  const POINT first = PanelPoint(panel, launcher::GroupButtonRect(1));
  MoveMouse(first.x, first.y);
  EXPECT_TRUE(CaptionBecomes(panel, kGroups[0]));

  // Picking a group beyond the tenth in the list switches to it.
  SendMessageW(list, CB_SETCURSEL, 11, 0);
  SendMessageW(panel, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  EXPECT_TRUE(CaptionBecomes(panel, kGroups[11]));

  // Long after start-up, the process picker's window is not made: it is
  // made with the first window it opens over.
  EXPECT_TRUE(WindowsOf(pelvane.Pid(), L"PelvanePicker", false).empty());

  ClickClose(panel);
  EXPECT_TRUE(pelvane.WaitExit(10000));
}

TEST_F(Launcher, PanelMenuDeletesCopiesAndSendsToTheDesktop) {
  OleInitialize(nullptr);
  Child pelvane = StartPelvane();
  HWND panel = WaitForPanel(pelvane);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(CaptionBecomes(panel, kGroups[0]));
  Sleep(300);

  // A right click on the document opens the menu; 删除图标 answered Yes removes it.
  POINT cell = PanelPoint(panel, launcher::CellRect(3));
  Click(cell.x, cell.y, true);
  HWND menu = WaitForMenu(pelvane.Pid());
  ASSERT_NE(menu, nullptr);
  Screenshot(L"launcher-panel-menu");
  PressKeys({VK_DOWN});
  PressKeys({VK_DOWN});
  PressKeys({VK_DOWN});
  PressKeys({VK_RETURN});
  HWND question = WaitForQuestion(pelvane.Pid());
  ASSERT_NE(question, nullptr);
  PressKeys({VK_RETURN});  // Yes is the default button
  ASSERT_TRUE(WaitFor([&] { return IniValue(kGroups[0], "3").empty(); }, 5000));
  // The recount follows the removal.
  EXPECT_TRUE(WaitFor([&] { return IniValue(kGroups[0], "count") == "39"; }, 5000));
  EXPECT_EQ(IniValue(kGroups[0], "3m"), "");

  // 复制图标 on the marker program, completed by a click on the emptied cell.
  cell = PanelPoint(panel, launcher::CellRect(1));
  Click(cell.x, cell.y, true);
  ASSERT_NE(WaitForMenu(pelvane.Pid()), nullptr);
  for (int i = 0; i < 4; ++i) PressKeys({VK_DOWN});
  PressKeys({VK_RIGHT});
  PressKeys({VK_RETURN});
  Sleep(300);
  ClickOnPanel(panel, launcher::CellRect(3));
  ASSERT_TRUE(WaitFor([&] { return !IniValue(kGroups[0], "3").empty(); }, 5000));
  EXPECT_EQ(Lower(Widen(IniValue(kGroups[0], "3"))), Lower(MarkerProgram()));
  EXPECT_EQ(IniValue(kGroups[0], "3m"), "标记程序");
  Sleep(500);
  EXPECT_TRUE(MarkerRuns().empty());  // the completing click launches nothing

  // 发送桌面 writes a shortcut to the program on the user's desktop.
  wchar_t desktop[MAX_PATH] = {};
  ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, desktop)));
  const std::wstring link = std::wstring(desktop) + L"\\标记程序.lnk";
  DeleteFileW(link.c_str());
  cell = PanelPoint(panel, launcher::CellRect(1));
  Click(cell.x, cell.y, true);
  ASSERT_NE(WaitForMenu(pelvane.Pid()), nullptr);
  PressKeys({VK_DOWN});
  PressKeys({VK_DOWN});
  PressKeys({VK_RETURN});
  ASSERT_TRUE(WaitFor([&] { return Exists(link); }, 5000));
  IShellLinkW* shellLink = nullptr;
  ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                         reinterpret_cast<void**>(&shellLink))));
  IPersistFile* file = nullptr;
  shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
  ASSERT_TRUE(file && SUCCEEDED(file->Load(link.c_str(), STGM_READ)));
  wchar_t target[MAX_PATH] = {};
  shellLink->GetPath(target, MAX_PATH, nullptr, 0);
  EXPECT_EQ(Lower(target), Lower(MarkerProgram()));
  file->Release();
  shellLink->Release();
  DeleteFileW(link.c_str());

  ClickClose(panel);
  EXPECT_TRUE(pelvane.WaitExit(10000));
}

}  // namespace
}  // namespace pelvane::e2e
