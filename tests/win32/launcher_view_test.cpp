#include <gtest/gtest.h>
#include <ole2.h>
#include <shlobj.h>
#include <windowsx.h>

#include <vector>

#include "core/ini_store.h"
#include "core/settings.h"
#include "core/twips.h"
#include "launcher/launcher_panel.h"
#include "launcher/panel_layout.h"
#include "launcher/win/drop_target.h"
#include "launcher/win/launcher_view.h"
#include "platform/codepage.h"
#include "platform/win32/file_system_win32.h"
#include "platform/win32/message_filter.h"
#include "platform/win32/shell_icon.h"
#include "platform/win32/shell_links_win32.h"
#include "shell/panel_run_state.h"
#include "tests/fakes/fake_panel_view.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/owner_fakes.h"
#include "tests/rigs/launcher_rig.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

TEST(ShellIcon, FilesAndFoldersHaveIconsWebAddressesAndMissingPathsNone) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  TempFolder folder(L"pelvane-icon");
  EXPECT_TRUE(win32::LoadShellIcon(Narrow(self)));
  EXPECT_TRUE(win32::LoadShellIcon(Narrow(folder.Path())));
  EXPECT_FALSE(win32::LoadShellIcon(""));
  EXPECT_FALSE(win32::LoadShellIcon(Narrow(folder / L"missing.exe")));
}

TEST(ShellLinks, ShortcutsAndInternetShortcutsAreResolved) {
  OleInitialize(nullptr);
  TempFolder folder(L"pelvane-links");
  const std::wstring target = folder / L"工具.exe";
  WriteBytes(target, "x");
  ASSERT_TRUE(SaveShortcut(folder / L"编辑器.lnk", target));
  WriteBytes(folder / L"Report.url", "[InternetShortcut]\r\nURL=http://example.com/report\r\n");
  WriteBytes(folder / L"broken.lnk", "not a shortcut");
  win32::ShellLinks links;
  EXPECT_EQ(Widen(links.Target(Narrow(folder / L"编辑器.lnk"))), target);
  EXPECT_EQ(links.Target(Narrow(folder / L"Report.url")), "http://example.com/report");
  EXPECT_EQ(links.Target(Narrow(folder / L"broken.lnk")), "");
  EXPECT_EQ(links.Target(Narrow(folder / L"missing.lnk")), "");
  EXPECT_EQ(links.Target(""), "");
}

class QuietProcess : public platform::Process {
 public:
  void ExitNow() override {}
  void Sleep(int) override {}
  void PumpMessages() override {}
  void TrimWorkingSet() override {}
  std::unique_ptr<platform::HeldFile> HoldOpen(const std::string&) override { return nullptr; }
};

// A plain window of its own class that hands its messages to the view first;
// the panel's own class is registered by the hotkey tests of this run.
class ViewHost {
 public:
  explicit ViewHost(win32::MessageFilter& filter) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &ViewHost::Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PelvaneLauncherViewTest";
    RegisterClassExW(&wc);
    filter_ = &filter;
    hwnd_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 640, 420, nullptr, nullptr,
                            wc.hInstance, nullptr);
  }
  ~ViewHost() {
    filter_ = nullptr;
    if (hwnd_) DestroyWindow(hwnd_);
  }
  HWND Handle() const { return hwnd_; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (filter_ && filter_->Filter(hwnd, msg, wp, lp, result)) return result;
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  static inline win32::MessageFilter* filter_ = nullptr;
  HWND hwnd_ = nullptr;
};

LPARAM At(const launcher::TwipRect& r) {
  HDC dc = GetDC(nullptr);
  const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return MAKELPARAM(TwipsToPixels(r.left + r.width / 2, dpiX), TwipsToPixels(r.top + r.height / 2, dpiY));
}

// The launcher logic over a real settings file, drawn by the real view on a
// window of its own.
struct ViewRig {
  explicit ViewRig(const std::string& ini) : settings(store, ini) {}

  win32::FileSystem fs;
  IniStore store{fs};
  Settings settings;
  QuietProcess process;
  pelvane_test::FakeShell shell;
  pelvane_test::FakeSound sound;
  pelvane_test::FakeDesktop desktop;
  pelvane_test::FakeMediaPlayer music;
  pelvane_test::FakePanelFrame frame;
  pelvane_test::FakeTray tray;
  pelvane_test::FakePlacement placement;
  pelvane_test::FakeProgramExit exit;
  pelvane_test::FakeGroupMenu groupMenu;
  pelvane_test::FakeSettingsDialog settingsDialog;
  pelvane_test::FakeTaskEditor taskEditor;
  pelvane_test::FakeAppearance appearance;
  PanelRunState runState{settings, frame, tray, placement, exit};
  win32::ShellLinks links;
  pelvane_test::FakeDialogs dialogs;
  win32::LauncherView view;
  pelvane_test::FakeDropReceiver dropReceiver;
  launcher::LauncherPanel logic{{settings, fs, process, shell, sound, links, dialogs, desktop, music},
                                view,
                                {placement, runState, groupMenu, settingsDialog, taskEditor, appearance, tray},
                                dropReceiver};
  ViewHost host{view};
};

// With no more groups than buttons the group list is never shown, so it is
// not made; the eleventh group brings it, holding every group, the one shown
// picked, as if it had been there all along.
TEST(LauncherView, GroupListMadeWhenMoreGroupsThanButtons) {
  TempFolder folder(L"pelvane-view-list");
  const std::string ini = Narrow(folder / L"TOLV.INI");
  std::string text = "[TOLV]\r\nso=0\r\n[统计]\r\nb=10\r\n[组名]\r\n";
  for (int k = 1; k <= 11; ++k) text += std::to_string(k) + "=组" + std::to_string(k) + "\r\n";
  WriteBytes(folder / L"TOLV.INI", platform::Utf8ToCp936(text));
  ViewRig rig(ini);
  rig.view.Attach(rig.host.Handle(), &rig.logic);
  HWND hwnd = rig.host.Handle();
  rig.logic.RefreshGroupButtons();
  rig.logic.RefillGroupList();
  EXPECT_EQ(WindowText(hwnd), L"组1");
  EXPECT_EQ(FindWindowExW(hwnd, nullptr, L"ComboBox", nullptr), nullptr);
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(launcher::GroupButtonRect(2)));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(launcher::GroupButtonRect(2)));
  ASSERT_EQ(WindowText(hwnd), L"组2");

  ASSERT_TRUE(rig.settings.WriteIniValue("统计", "b", "11"));
  rig.logic.RefillGroupList();
  HWND list = FindWindowExW(hwnd, nullptr, L"ComboBox", nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_VISIBLE);
  ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 11);
  wchar_t last[16] = {};
  SendMessageW(list, CB_GETLBTEXT, 10, reinterpret_cast<LPARAM>(last));
  EXPECT_STREQ(last, L"组11");
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), SendMessageW(list, CB_FINDSTRINGEXACT, -1,
                                                                  reinterpret_cast<LPARAM>(WindowText(hwnd).c_str())));
  RECT r{};
  GetWindowRect(list, &r);
  EXPECT_GT(r.right - r.left, 10);  // laid out, not left at its first size

  ASSERT_TRUE(rig.settings.WriteIniValue("统计", "b", "10"));
  rig.logic.RefillGroupList();
  EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 10);
}

// The view and the drop target turn the panel's input into the logic's calls.
TEST(LauncherView, MouseMessagesAndDropsReachTheLogic) {
  TempFolder folder(L"pelvane-view");
  const std::string ini = Narrow(folder / L"TOLV.INI");
  std::string text = "[TOLV]\r\nso=0\r\n[统计]\r\nb=11\r\n[组名]\r\n";
  for (int k = 1; k <= 11; ++k) text += std::to_string(k) + "=组" + std::to_string(k) + "\r\n";
  text += "[组1]\r\n1=" + Narrow(folder.Path()) + "\r\n1m=文件夹\r\n";
  WriteBytes(folder / L"TOLV.INI", platform::Utf8ToCp936(text));

  ViewRig rig(ini);
  Settings& settings = rig.settings;
  pelvane_test::FakeShell& shell = rig.shell;
  win32::LauncherView& view = rig.view;
  launcher::LauncherPanel& logic = rig.logic;
  ASSERT_NE(rig.host.Handle(), nullptr);
  view.Attach(rig.host.Handle(), &logic);
  HWND hwnd = rig.host.Handle();

  logic.RefreshGroupButtons();
  logic.RefillGroupList();
  EXPECT_EQ(WindowText(hwnd), L"组1");
  HWND list = FindWindowExW(hwnd, nullptr, L"ComboBox", nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 11);
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 0);

  // Press and release on cell 1 opens the folder; a release elsewhere does not.
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, At(launcher::CellRect(1)));
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(launcher::CellRect(1)));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(launcher::CellRect(1)));
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, Narrow(folder.Path()));
  EXPECT_EQ(shell.requests[0].owner, reinterpret_cast<platform::WindowId>(hwnd));
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(launcher::CellRect(1)));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(launcher::CellRect(2)));
  EXPECT_EQ(shell.requests.size(), 1u);

  // Pointing at a group button switches; a click on a button does too.
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, At(launcher::GroupButtonRect(3)));
  EXPECT_EQ(WindowText(hwnd), L"组3");
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(launcher::GroupButtonRect(2)));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(launcher::GroupButtonRect(2)));
  EXPECT_EQ(WindowText(hwnd), L"组2");
  EXPECT_EQ(logic.State().currentGroupIndex, 2);

  // A name picked in the list switches to that group.
  SendMessageW(list, CB_SETCURSEL, 10, 0);
  SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  EXPECT_EQ(WindowText(hwnd), L"组11");

  // A file dropped on cell 3 through the drop target lands in slot 3 of the
  // group shown; text put on the clipboard and dropped becomes a web address.
  WriteBytes(folder / L"说明.txt", "notes");
  IDataObject* data = ShellDataObject(folder.Path(), L"说明.txt");
  ASSERT_NE(data, nullptr);
  win32::DropTarget target(view, logic);
  target.Start();
  POINT cell3{GET_X_LPARAM(At(launcher::CellRect(3))), GET_Y_LPARAM(At(launcher::CellRect(3)))};
  ClientToScreen(hwnd, &cell3);
  DWORD effect = DROPEFFECT_COPY;
  EXPECT_EQ(target.DragEnter(data, 0, POINTL{cell3.x, cell3.y}, &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  target.Drop(data, 0, POINTL{cell3.x, cell3.y}, &effect);
  data->Release();
  EXPECT_EQ(settings.ReadIniValue("组11", "3"), Narrow(folder / L"说明.txt"));
  EXPECT_EQ(settings.ReadIniValue("组11", "3m"), "说明");

  const std::wstring address = L"http://example.com/dropped";
  ASSERT_TRUE(OpenClipboard(hwnd));
  EmptyClipboard();
  HGLOBAL clipText = GlobalAlloc(GMEM_MOVEABLE, (address.size() + 1) * sizeof(wchar_t));
  memcpy(GlobalLock(clipText), address.c_str(), (address.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(clipText);
  SetClipboardData(CF_UNICODETEXT, clipText);
  CloseClipboard();
  IDataObject* clip = nullptr;
  ASSERT_EQ(OleGetClipboard(&clip), S_OK);
  target.Drop(clip, 0, POINTL{cell3.x, cell3.y}, &effect);
  clip->Release();
  EXPECT_EQ(settings.ReadIniValue("组11", "1"), Narrow(address));
  EXPECT_EQ(settings.ReadIniValue("组11", "1e"), "1");
  EXPECT_EQ(settings.ReadIniValue("组11", "1g"), "ico\\1.ico");
  target.Stop();

  // Ctrl-drag from cell 3 to cell 5 moves the record and launches nothing.
  const size_t launches = shell.requests.size();
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, At(launcher::CellRect(3)));
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, At(launcher::CellRect(3)));
  SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, At(launcher::CellRect(5)));
  SendMessageW(hwnd, WM_LBUTTONUP, MK_CONTROL, At(launcher::CellRect(5)));
  EXPECT_EQ(settings.ReadIniValue("组11", "5"), Narrow(folder / L"说明.txt"));
  EXPECT_EQ(settings.ReadIniValue("组11", "3"), "");
  EXPECT_EQ(shell.requests.size(), launches);
}

// Typed characters, an input method's and those of two UTF-16 units among
// them, and the search's keys reach the logic; the others pass by.
TEST(LauncherView, TypedCharactersAndTheSearchKeysReachTheLogic) {
  LauncherRigWith<win32::LauncherView> rig(
      "[TOLV]\r\nso=0\r\n[统计]\r\nb=2\r\n[组名]\r\n1=组1\r\n2=组2\r\n[组1]\r\n1=C:\\a\\b.exe\r\n1m=浏览器\r\n"
      "[组2]\r\n7=C:\\Windows\\notepad.exe\r\n7m=记事本\r\n");
  ViewHost host(rig.view);
  ASSERT_NE(host.Handle(), nullptr);
  rig.view.Attach(host.Handle(), &rig.panel);
  rig.panel.RefillGroupList();
  const HWND hwnd = host.Handle();
  auto send = [&](UINT msg, WPARAM wp) { SendMessageW(hwnd, msg, wp, 0); };
  const launcher::PanelSearch& search = rig.panel.Search();

  for (WPARAM key : {VK_RETURN, VK_ESCAPE, VK_DOWN, VK_BACK}) send(WM_KEYDOWN, key);
  for (WPARAM unit : {L'\r', L' ', L'\x1b'}) send(WM_CHAR, unit);
  EXPECT_FALSE(search.Active());
  EXPECT_TRUE(rig.shell.requests.empty());

  send(WM_CHAR, L'记');  // as the input method hands it over
  ASSERT_TRUE(search.Highlighted());
  EXPECT_EQ(search.Highlighted()->slot, 7);
  send(WM_KEYDOWN, VK_BACK);
  EXPECT_FALSE(search.Active());

  for (wchar_t unit : std::wstring(L"JSB")) send(WM_CHAR, unit);
  send(WM_KEYDOWN, VK_RIGHT);
  send(WM_KEYDOWN, VK_RETURN);
  ASSERT_EQ(rig.shell.requests.size(), 1u);
  EXPECT_EQ(rig.shell.requests[0].file, "C:\\Windows\\notepad.exe");
  EXPECT_FALSE(search.Active());
  EXPECT_EQ(WindowText(hwnd), L"组1");

  // A character beyond the first plane is one character: one Backspace takes it.
  send(WM_CHAR, 0xD840);
  send(WM_CHAR, 0xDC0B);
  EXPECT_TRUE(search.Active());
  EXPECT_FALSE(search.Highlighted());
  send(WM_KEYDOWN, VK_BACK);
  EXPECT_FALSE(search.Active());

  // A drag entering the panel gives the page back for the drop to land on.
  OleInitialize(nullptr);
  TempFolder folder(L"pelvane-search-drop");
  WriteBytes(folder / L"说明.txt", "notes");
  IDataObject* data = ShellDataObject(folder.Path(), L"说明.txt");
  ASSERT_NE(data, nullptr);
  win32::DropTarget target(rig.view, rig.panel);
  send(WM_CHAR, L'j');
  ASSERT_TRUE(search.Active());
  DWORD effect = DROPEFFECT_COPY;
  EXPECT_EQ(target.DragEnter(data, 0, POINTL{0, 0}, &effect), S_OK);
  EXPECT_FALSE(search.Active());
  data->Release();
}

// The colour and mask bits of an icon, to tell which picture a cell shows.
std::vector<BYTE> IconBits(HICON icon) {
  std::vector<BYTE> out;
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) return out;
  HDC dc = GetDC(nullptr);
  for (HBITMAP bitmap : {info.hbmColor, info.hbmMask}) {
    BITMAP b{};
    if (!bitmap || !GetObjectW(bitmap, sizeof b, &b)) continue;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = b.bmWidth;
    bi.bmiHeader.biHeight = -b.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    std::vector<BYTE> bits(static_cast<size_t>(b.bmWidth) * b.bmHeight * 4);
    GetDIBits(dc, bitmap, 0, b.bmHeight, bits.data(), &bi, DIB_RGB_COLORS);
    out.insert(out.end(), bits.begin(), bits.end());
    DeleteObject(bitmap);
  }
  ReleaseDC(nullptr, dc);
  return out;
}

// The captions come first and the pictures after the paint. The user picks
// another group while the first group's pictures are still coming in: only
// the group shown gets pictures, each in its own cell.
TEST(LauncherView, PicturesFetchedAfterThePaintLandInTheCellsOfTheGroupShown) {
  TempFolder folder(L"pelvane-pictures");
  const std::string ini = Narrow(folder / L"TOLV.INI");
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  WriteBytes(folder / L"说明.txt", "notes");
  const std::string program = Narrow(self), dir = Narrow(folder.Path()), doc = Narrow(folder / L"说明.txt");
  std::string text = "[TOLV]\r\nso=0\r\n[统计]\r\nb=2\r\n[组名]\r\n1=甲\r\n2=乙\r\n[甲]\r\n";
  // The first group: the program in cells 1-12.
  for (int c = 1; c <= 12; ++c) text += std::to_string(c) + "=" + program + "\r\n";
  // The second: missing files in cells 1-3 and 9-12, a document in 4, the folder in 5 and 6.
  text += "[乙]\r\n";
  for (int c : {1, 2, 3, 9, 10, 11, 12}) {
    text += std::to_string(c) + "=" + Narrow(folder / L"缺失.exe") + "\r\n" + std::to_string(c) + "m=缺失\r\n";
  }
  text += "4=" + doc + "\r\n5=" + dir + "\r\n6=" + dir + "\r\n6m=文件夹\r\n";
  WriteBytes(folder / L"TOLV.INI", platform::Utf8ToCp936(text));

  ViewRig rig(ini);
  win32::LauncherView& view = rig.view;
  HWND hwnd = rig.host.Handle();
  ASSERT_NE(hwnd, nullptr);
  view.Attach(hwnd, &rig.logic);
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  rig.logic.RefreshGroupButtons();
  rig.logic.RefillGroupList();
  ASSERT_EQ(WindowText(hwnd), L"甲");
  // Nothing is fetched before the panel painted.
  EXPECT_TRUE(view.PicturesWaiting());
  EXPECT_EQ(view.CellIcon(1), nullptr);

  // The paint, then, once the panel has nothing else to do, the first few
  // pictures only.
  UpdateWindow(hwnd);
  EXPECT_EQ(view.CellIcon(1), nullptr);
  MSG msg;
  const DWORD until = GetTickCount() + 5000;
  while (!view.CellIcon(1) && static_cast<LONG>(GetTickCount() - until) < 0) {
    if (PeekMessageW(&msg, hwnd, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&msg);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
  }
  ASSERT_NE(view.CellIcon(1), nullptr);
  EXPECT_TRUE(view.PicturesWaiting());
  EXPECT_EQ(view.CellIcon(12), nullptr);

  // Another group picked by its button while the rest is coming in.
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(launcher::GroupButtonRect(2)));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(launcher::GroupButtonRect(2)));
  ASSERT_EQ(WindowText(hwnd), L"乙");
  for (int pumped = 0; view.PicturesWaiting() && pumped < 1000; ++pumped) {
    if (PeekMessageW(&msg, hwnd, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&msg);
    } else {
      UpdateWindow(hwnd);
    }
  }
  EXPECT_FALSE(view.PicturesWaiting());
  for (int c : {1, 2, 3, 7, 8, 9, 10, 11, 12}) EXPECT_EQ(view.CellIcon(c), nullptr) << "cell " << c;
  const int pixels = view.IconPixels();
  const std::vector<BYTE> programBits = IconBits(win32::LoadShellIcon(program, pixels).get());
  const std::vector<BYTE> docBits = IconBits(win32::LoadShellIcon(doc, pixels).get());
  const std::vector<BYTE> folderBits = IconBits(win32::LoadShellIcon(dir, pixels).get());
  ASSERT_FALSE(docBits.empty());
  ASSERT_NE(docBits, folderBits);
  ASSERT_NE(programBits, folderBits);
  EXPECT_EQ(IconBits(view.CellIcon(4)), docBits);
  EXPECT_EQ(IconBits(view.CellIcon(5)), folderBits);
  EXPECT_EQ(view.CellIcon(5), view.CellIcon(6));  // one folder, one picture

  // Back to the first group: a cell asked about before its picture came
  // fetches it then.
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(launcher::GroupButtonRect(1)));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(launcher::GroupButtonRect(1)));
  ASSERT_EQ(WindowText(hwnd), L"甲");
  EXPECT_TRUE(view.CellShowsPicture(12));
  EXPECT_EQ(IconBits(view.CellIcon(12)), programBits);
}

}  // namespace
}  // namespace pelvane
