// The settings dialog of the real program, opened from the panel's menus
// and driven with the real mouse and keyboard: the properties as the file
// says them, group management, the group menu's rename, the icon
// properties, and damaged group lists.
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "core/ini_document.h"
#include "core/settings_backups.h"
#include "hotkeys/hotkey_page.h"
#include "hotkeys/win/hotkey_frame_window.h"
#include "launcher/panel_layout.h"
#include "launcher/win/group_frame_window.h"
#include "launcher/win/icon_frame_window.h"
#include "platform/win32/input_box.h"
#include "shell/properties_frame.h"
#include "shell/win/backups_frame_window.h"
#include "shell/win/properties_frame_window.h"
#include "shell/win/settings_window.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/dialog_driver.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;

constexpr char kBase[] = "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nS=0\r\nts=0\r\nwindows=2\r\n";
constexpr int kEmptyCell = 20;

class SettingsDialogE2e : public PelvaneE2e {
 protected:
  void SetUp() override { MarkFirstRunDone(); }

  // Starts the program and waits until the panel shows group `group`.
  HWND Start(const std::string& group) {
    pelvane_ = StartPelvane();
    HWND panel = WaitForPanel(pelvane_);
    EXPECT_NE(panel, nullptr);
    if (panel && !group.empty()) {
      EXPECT_TRUE(CaptionBecomes(panel, group));
    }
    Sleep(300);  // the group buttons fill 50 ms after loading
    return panel;
  }
  // A right click on cell c, then the menu item reached with the keys and Enter.
  void PanelMenu(HWND panel, int cell, int downs, int ups = 0) {
    // The panel in front first, as after a user's click on it: just after a
    // dialog closed, a key pressed into a menu that is not yet tracking is lost.
    SetForegroundWindow(panel);
    WaitFor([&] { return GetForegroundWindow() == panel; }, 2000);
    ClickOnPanel(panel, launcher::CellRect(cell), true);
    ASSERT_NE(WaitForMenu(pelvane_.Pid()), nullptr);
    for (int i = 0; i < downs; ++i) PressKeys({VK_DOWN});
    for (int i = 0; i < ups; ++i) PressKeys({VK_UP});
    PressKeys({VK_RETURN});
  }
  void OpenProperties(HWND panel) { PanelMenu(panel, kEmptyCell, 0, 2); }
  void OpenGroups(HWND panel) { PanelMenu(panel, kEmptyCell, 0, 3); }
  void OpenIconProperties(HWND panel, int cell) { PanelMenu(panel, cell, 5); }
  void OpenHotkeys(HWND panel, int cell) { PanelMenu(panel, cell, 6); }

  // A visible window of the program with the class and, when given, the caption.
  HWND WaitForProgramWindow(const std::wstring& className, const std::wstring& caption = L"") {
    HWND found = nullptr;
    WaitFor(
        [&] {
          for (HWND w : WindowsOf(pelvane_.Pid(), className, true)) {
            if (caption.empty() || WindowText(w) == caption) found = w;
          }
          return found != nullptr;
        },
        20000);
    return found;
  }
  // The program's visible windows, for a failure's message.
  std::string VisibleWindows() {
    std::string out;
    for (HWND w : WindowsOf(pelvane_.Pid(), L"", true)) {
      wchar_t cls[64] = {};
      GetClassNameW(w, cls, 64);
      out += "[" + Narrow(cls) + " '" + Narrow(WindowText(w)) + "'] ";
    }
    return out;
  }
  HWND WaitForSettings(const std::wstring& caption = L"") {
    return WaitForProgramWindow(win32::kSettingsClass, caption);
  }
  // Answers the input box with that title: its text replaced, then Enter.
  void AnswerInput(const std::wstring& title, const std::wstring& text) {
    HWND box = WaitForProgramWindow(win32::kInputBoxClass, title);
    ASSERT_NE(box, nullptr) << Narrow(title) << " among " << VisibleWindows();
    DialogDriver input(box);
    input.Replace(input.Control(win32::kInputBoxEditId), text);
    input.Press(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(box); }, 5000)) << Narrow(title);
  }
  // Answers the message box with that title with Enter (OK, or Yes).
  void AnswerMessage(const std::wstring& title, const std::wstring& shot = L"") {
    HWND box = WaitForProgramWindow(L"#32770", title);
    ASSERT_NE(box, nullptr) << Narrow(title) << " among " << VisibleWindows();
    if (!shot.empty()) Screenshot(shot);
    DialogDriver(box).Press(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(box); }, 5000)) << Narrow(title);
  }
  bool Closed(HWND dialog) {
    return WaitFor([&] { return !IsWindowVisible(dialog); }, 5000);
  }
  std::vector<std::pair<std::string, std::string>> Section(const std::string& name) const {
    return IniDocument::FromBytes(ReadBytes(IniPath())).Entries(name);
  }
  void Finish(HWND panel) {
    // The panel takes input again once the dialog's modal run has ended.
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(panel) != FALSE; }, 5000));
    ClickClose(panel);
    EXPECT_TRUE(pelvane_.WaitExit(10000));
  }

  Child pelvane_;
};

TEST_F(SettingsDialogE2e, PropertiesShowTheFileAndWriteEachKeyAtOnce) {
  WriteIni(std::string(kBase) + "PATH=1\r\nso=1\r\nwi=-2\r\n[统计]\r\nb=1\r\n[组名]\r\n1=常用\r\n");
  HWND panel = Start("常用");
  ASSERT_NE(panel, nullptr);
  OpenProperties(panel);
  DialogDriver d(WaitForSettings(L"后台设置"));
  ASSERT_NE(d.Dialog(), nullptr);
  EXPECT_FALSE(IsWindowEnabled(panel));
  auto box = [&](OptionBox b) { return d.Control(win32::kOptionBoxId + static_cast<int>(b)); };
  EXPECT_TRUE(d.Checked(box(OptionBox::PathLine)));
  EXPECT_TRUE(d.Checked(box(OptionBox::ClickSound)));
  EXPECT_FALSE(d.Checked(box(OptionBox::TopMost)));
  EXPECT_FALSE(d.Checked(box(OptionBox::SingleInstance)));
  EXPECT_TRUE(d.Checked(d.Control(win32::kRunStateId + 2)));
  Sleep(300);
  Screenshot(L"e2e-settings-properties");

  d.Click(box(OptionBox::TopMost));
  EXPECT_TRUE(WaitFor([&] { return IniValue("TOLV", "wi") == "-1"; }, 3000));
  d.Click(box(OptionBox::ClickSound));
  EXPECT_TRUE(WaitFor([&] { return IniValue("TOLV", "so") == "0"; }, 3000));
  d.Click(box(OptionBox::SingleInstance));
  EXPECT_TRUE(WaitFor([&] { return IniValue("TOLV", "run") == "1"; }, 3000));
  d.Press(VK_ESCAPE);
  ASSERT_TRUE(Closed(d.Dialog()));
  EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(panel) != FALSE; }, 3000));

  // Opened again, the dialog shows what was written; Alt+F4 closes it.
  OpenProperties(panel);
  DialogDriver again(WaitForSettings(L"后台设置"));
  ASSERT_NE(again.Dialog(), nullptr);
  EXPECT_TRUE(again.Checked(again.Control(win32::kOptionBoxId + static_cast<int>(OptionBox::TopMost))));
  EXPECT_FALSE(again.Checked(again.Control(win32::kOptionBoxId + static_cast<int>(OptionBox::ClickSound))));
  SetForegroundWindow(again.Dialog());
  PressKeys({VK_MENU, VK_F4});
  ASSERT_TRUE(Closed(again.Dialog()));
  EXPECT_TRUE(pelvane_.Running());
  Finish(panel);
}

TEST_F(SettingsDialogE2e, PropertiesChangeThePanelItself) {
  WriteIni(std::string(kBase) + "wi=-2\r\ncolor1=1\r\ncolor=4\r\nR=200\r\nG=30\r\nB=30\r\ntm=128\r\n" +
           "[统计]\r\nb=1\r\n[组名]\r\n1=常用\r\n");
  HWND panel = Start("常用");
  ASSERT_NE(panel, nullptr);
  // Between the first two cells, where the background shows.
  const POINT background = PanelPoint(panel, {1380, 1200, 0, 0});
  EXPECT_EQ(ScreenPixel(background), RGB(136, 205, 235));
  EXPECT_FALSE(TopMost(panel));
  EXPECT_FALSE(TrayIconThere(panel));

  OpenProperties(panel);
  DialogDriver d(WaitForSettings(L"后台设置"));
  ASSERT_NE(d.Dialog(), nullptr);
  auto box = [&](OptionBox b) { return d.Control(win32::kOptionBoxId + static_cast<int>(b)); };
  // The stored level comes back with the box and the panel takes it.
  d.Click(box(OptionBox::Transparency));
  BYTE alpha = 0;
  EXPECT_TRUE(
      WaitFor([&] { return GetLayeredWindowAttributes(panel, nullptr, &alpha, nullptr) && alpha == 128; }, 3000));
  d.Click(d.Control(win32::kRunStateId + 3));
  EXPECT_TRUE(WaitFor([&] { return TrayIconThere(panel); }, 3000));
  d.Click(box(OptionBox::CustomColour));
  // 总在最前 makes the panel top-most at once; the dialog stays above it.
  d.Click(box(OptionBox::TopMost));
  EXPECT_TRUE(WaitFor([&] { return TopMost(panel); }, 3000));
  Screenshot(L"e2e-settings-properties-panel-changed");
  d.Click(box(OptionBox::Transparency));
  EXPECT_TRUE(
      WaitFor([&] { return GetLayeredWindowAttributes(panel, nullptr, &alpha, nullptr) && alpha == 255; }, 3000));
  d.Press(VK_ESCAPE);
  ASSERT_TRUE(Closed(d.Dialog()));
  EXPECT_TRUE(WaitFor([&] { return TopMost(panel); }, 3000));
  EXPECT_TRUE(WaitFor([&] { return ScreenPixel(background) == RGB(200, 30, 30); }, 3000));
  Screenshot(L"e2e-settings-properties-closed");
  // Back to 忽略 the icon goes.
  OpenProperties(panel);
  DialogDriver again(WaitForSettings(L"后台设置"));
  ASSERT_NE(again.Dialog(), nullptr);
  again.Click(again.Control(win32::kRunStateId + 2));
  EXPECT_TRUE(WaitFor([&] { return !TrayIconThere(panel); }, 3000));
  again.Press(VK_ESCAPE);
  ASSERT_TRUE(Closed(again.Dialog()));
  Finish(panel);
}

constexpr char kFourGroups[] =
    "[统计]\r\nb=4\r\n[组名]\r\n1=A\r\n2=B\r\n3=C\r\n4=D\r\n"
    "[A]\r\n1=C:\\a.exe\r\n1m=甲\r\ncount=1\r\n"
    "[B]\r\n1=C:\\b.exe\r\n1m=乙\r\n2m=只有标题\r\ncount=1\r\n"
    "[C]\r\n1=C:\\c.exe\r\n1m=丙\r\n1g=C:\\c.ico\r\ncount=1\r\n"
    "[D]\r\n1=C:\\d.exe\r\ncount=1\r\n";

TEST_F(SettingsDialogE2e, GroupManagementRefusesDeletesAddsRenamesAndMoves) {
  WriteIni(std::string(kBase) + kFourGroups);
  HWND panel = Start("A");
  ASSERT_NE(panel, nullptr);
  OpenGroups(panel);
  DialogDriver d(WaitForSettings(L"组管理"));
  ASSERT_NE(d.Dialog(), nullptr);
  EXPECT_EQ(d.Text(d.Control(win32::kGroupSummaryId)), L"共有组 4个  A 组共有 1 个记录");
  HWND list = d.Control(win32::kGroupListId);
  EXPECT_EQ(d.Items(list), (std::vector<std::wstring>{L"A", L"B", L"C", L"D"}));
  Sleep(300);
  Screenshot(L"e2e-settings-groups");

  // A duplicate, a name differing only in letter case and a reserved name.
  for (const wchar_t* name : {L"C", L"c", L"Hot"}) {
    d.Click(d.Control(win32::kAddGroupId));
    AnswerInput(L"添加组", name);
    AnswerMessage(L"Pelvane", std::wstring(L"e2e-settings-groups-refused-") + (name[0] == L'H' ? L"reserved" : L"dup"));
  }
  EXPECT_EQ(d.Items(list).size(), 4u);
  EXPECT_EQ(IniValue("统计", "b"), "4");

  // Deleting group 2 of 4.
  d.ClickItem(list, 1);
  d.Click(d.Control(win32::kDeleteGroupId));
  AnswerMessage(L"组删除");
  ASSERT_TRUE(WaitFor([&] { return IniValue("统计", "b") == "3"; }, 3000));
  const auto names = Section("组名");
  EXPECT_EQ((std::map<std::string, std::string>(names.begin(), names.end())),
            (std::map<std::string, std::string>{{"1", "A"}, {"2", "C"}, {"3", "D"}}));
  EXPECT_TRUE(Section("B").empty());
  EXPECT_EQ(IniValue("C", "1"), "C:\\c.exe");
  EXPECT_EQ(d.Items(list), (std::vector<std::wstring>{L"A", L"C", L"D"}));
  EXPECT_EQ(d.Text(list), L"A");

  // Adding, renaming and moving.
  d.Click(d.Control(win32::kAddGroupId));
  AnswerInput(L"添加组", L"新组");
  ASSERT_TRUE(WaitFor([&] { return IniValue("组名", "4") == "新组"; }, 3000));
  EXPECT_EQ(d.Text(list), L"新组");
  d.Click(d.Control(win32::kRenameGroupId));
  AnswerInput(L"重命名", L"乙组");
  ASSERT_TRUE(WaitFor([&] { return IniValue("组名", "4") == "乙组"; }, 3000));
  d.ClickItem(list, 3);
  d.Click(d.Control(win32::kMoveUpId));
  ASSERT_TRUE(WaitFor([&] { return IniValue("组名", "3") == "乙组"; }, 3000));
  EXPECT_EQ(IniValue("组名", "4"), "D");
  d.Click(d.Control(win32::kMoveDownId));
  ASSERT_TRUE(WaitFor([&] { return IniValue("组名", "4") == "乙组"; }, 3000));
  d.Click(d.Control(win32::kGroupsCloseId));
  ASSERT_TRUE(Closed(d.Dialog()));

  // The panel has a button for the new group.
  ClickOnPanel(panel, launcher::GroupButtonRect(4));
  EXPECT_TRUE(CaptionBecomes(panel, "乙组"));

  // Renamed from the group menu, a group takes its icons with it.
  ClickOnPanel(panel, launcher::GroupButtonRect(2), true);
  ASSERT_NE(WaitForMenu(pelvane_.Pid()), nullptr);
  Screenshot(L"e2e-group-menu");
  PressKeys({VK_DOWN});
  PressKeys({VK_RETURN});
  AnswerInput(L"重命名", L"丙组");
  ASSERT_TRUE(WaitFor([&] { return IniValue("组名", "2") == "丙组"; }, 3000));
  EXPECT_EQ(Section("丙组"), (std::vector<std::pair<std::string, std::string>>{
                                 {"1", "C:\\c.exe"}, {"1m", "丙"}, {"1g", "C:\\c.ico"}, {"count", "1"}}));
  EXPECT_TRUE(Section("C").empty());
  EXPECT_TRUE(CaptionBecomes(panel, "A"));
  Finish(panel);
}

TEST_F(SettingsDialogE2e, IconPropertiesChangeAnIconAndAddOneToAnEmptyCell) {
  const std::string marker = Narrow(MarkerProgram());
  WriteIni(std::string(kBase) + "[统计]\r\nb=1\r\n[组名]\r\n1=G\r\n[G]\r\n1=" + marker + "\r\n1m=标记\r\ncount=1\r\n");
  HWND panel = Start("G");
  ASSERT_NE(panel, nullptr);

  OpenIconProperties(panel, 1);
  DialogDriver d(WaitForSettings(L"修改值"));
  ASSERT_NE(d.Dialog(), nullptr);
  EXPECT_EQ(d.Text(d.Control(win32::kIconPathId)), MarkerProgram());
  d.Replace(d.Control(win32::kIconCaptionId), L"新标记");
  // 更换图标: a click on the icon opens the file dialog.
  d.Click(d.Control(win32::kIconBoxId));
  HWND files = WaitForProgramWindow(L"#32770", L"更换图标");
  ASSERT_NE(files, nullptr);
  const std::wstring iconFile = Folder() + L"\\pelvane.exe";
  DialogDriver(files).Press(VK_END);
  TypeText(iconFile);
  PressKeys({VK_RETURN});
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(files) || !IsWindowVisible(files); }, 5000));
  Sleep(300);
  Screenshot(L"e2e-icon-properties");
  d.Click(d.ControlByText(L"保存"));
  ASSERT_TRUE(Closed(d.Dialog()));
  EXPECT_TRUE(WaitFor([&] { return IniValue("G", "1m") == "新标记"; }, 3000));
  EXPECT_EQ(Widen(IniValue("G", "1g")), iconFile);
  EXPECT_EQ(IniValue("G", "1"), marker);

  // A path typed into an empty cell's properties adds an icon that launches.
  OpenIconProperties(panel, 2);
  DialogDriver empty(WaitForSettings(L"修改值"));
  ASSERT_NE(empty.Dialog(), nullptr);
  empty.Type(empty.Control(win32::kIconPathId), MarkerProgram());
  empty.Type(empty.Control(win32::kIconCaptionId), L"新程序");
  Screenshot(L"e2e-icon-properties-empty");
  empty.Press(VK_RETURN);
  ASSERT_TRUE(Closed(empty.Dialog()));
  ASSERT_TRUE(WaitFor([&] { return IniValue("G", "2") == marker; }, 3000));
  EXPECT_EQ(IniValue("G", "2m"), "新程序");
  EXPECT_EQ(IniValue("G", "count"), "2");
  Sleep(300);
  ClickOnPanel(panel, launcher::CellRect(2));
  EXPECT_TRUE(WaitFor([&] { return !MarkerRuns().empty(); }));
  Finish(panel);
}

TEST_F(SettingsDialogE2e, DamagedGroupListsOpenWithoutCrashOrLoss) {
  struct Case {
    const char* list;
    std::vector<std::wstring> shown;
  } cases[] = {
      {"b=9\r\n[组名]\r\n1=A\r\n2=B", {L"A", L"B"}},
      {"b=3\r\n[组名]\r\n1=A\r\n3=C", {L"A", L"C"}},
      {"b=x\r\n[组名]\r\n1=A\r\n2=B", {}},
  };
  for (const auto& c : cases) {
    WriteIni(std::string(kBase) + "[统计]\r\n" + c.list + "\r\n");
    const std::string before = ReadIni();
    HWND panel = Start("");
    ASSERT_NE(panel, nullptr) << c.list;
    OpenGroups(panel);
    DialogDriver d(WaitForSettings());
    ASSERT_NE(d.Dialog(), nullptr) << c.list;
    EXPECT_EQ(d.Items(d.Control(win32::kGroupListId)), c.shown) << c.list;
    d.Press(VK_ESCAPE);
    ASSERT_TRUE(Closed(d.Dialog())) << c.list;
    EXPECT_TRUE(pelvane_.Running()) << c.list;
    for (const char* name : {"1=A", "2=B", "3=C"}) {
      EXPECT_EQ(before.find(name) == std::string::npos, ReadIni().find(name) == std::string::npos) << name;
    }
    Finish(panel);
  }
}

// A window on a thread of its own that takes typed characters as an
// editor does, in front.
// Whether a combination is free for a program to register.
bool Free(UINT modifiers, UINT key) {
  if (!RegisterHotKey(nullptr, 0x7777, modifiers, key)) return false;
  UnregisterHotKey(nullptr, 0x7777);
  return true;
}

class TypingTarget {
 public:
  TypingTarget() {
    thread_ = std::thread([this] { Run(); });
    WaitFor([this] { return window_.load() != nullptr; });
  }
  ~TypingTarget() {
    if (HWND w = window_.load()) PostMessageW(w, WM_CLOSE, 0, 0);
    thread_.join();
  }
  std::wstring Text() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return text_;
  }
  // A click into it, as a user brings an editor forward before typing.
  // A window that has just closed may hand the front to its owner
  // meanwhile; the user clicks again then.
  bool Raise() {
    RECT r{};
    GetWindowRect(window_.load(), &r);
    for (int attempt = 0; attempt < 3; ++attempt) {
      Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      if (WaitFor([&] { return GetForegroundWindow() == window_.load(); }, 1500)) return true;
    }
    return false;
  }
  bool InFront() const {
    return WaitFor([&] { return GetForegroundWindow() == window_.load(); }, 3000);
  }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<TypingTarget*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (msg == WM_CHAR && self) {
      std::lock_guard<std::mutex> lock(self->mutex_);
      self->text_ += static_cast<wchar_t>(wp);
    }
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  void Run() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &TypingTarget::Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PelvaneTypedTextTarget";
    RegisterClassW(&wc);
    HWND w = CreateWindowExW(0, wc.lpszClassName, L"typing target", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 620, 80, 360, 120,
                             nullptr, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetForegroundWindow(w);
    window_ = w;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  std::atomic<HWND> window_{nullptr};
  mutable std::mutex mutex_;
  std::wstring text_;
  std::thread thread_;
};

TEST_F(SettingsDialogE2e, HotkeysMadeInTheDialogAnswerTheirCombinations) {
  CreateDirectoryW((Folder() + L"\\tools").c_str(), nullptr);
  const std::wstring marker = Folder() + L"\\tools\\marker.exe";
  ASSERT_TRUE(CopyFileW(MarkerProgram().c_str(), marker.c_str(), FALSE));
  WriteIni(std::string(kBase) + "[统计]\r\nb=1\r\n[组名]\r\n1=G\r\n[G]\r\n1=C:\\图标.exe\r\n1m=图标\r\ncount=1\r\n");
  HWND panel = Start("G");
  ASSERT_NE(panel, nullptr);
  const std::string toolsRun = "cwd=" + Narrow(Folder() + L"\\tools") + "|args=";

  // Opens 热键设置 from the menu of icon 1.
  auto open = [&] {
    // The menu's keys go to the panel, even after a window of this test.
    SetForegroundWindow(panel);
    WaitFor([&] { return GetForegroundWindow() == panel; }, 3000);
    OpenHotkeys(panel, 1);
    HWND dialog = WaitForSettings(L"热键设置");
    EXPECT_NE(dialog, nullptr) << VisibleWindows();
    DialogDriver d(dialog);
    // The key box takes the keyboard 300 ms after opening.
    HWND keyBox = d.Control(win32::kHotkeyKeyBoxId);
    EXPECT_TRUE(WaitFor(
        [&] {
          GUITHREADINFO info{sizeof info};
          return GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) && info.hwndFocus == keyBox;
        },
        3000));
    return d;
  };
  // 程序: the marker chosen in the open-file dialog.
  auto chooseMarker = [&](const DialogDriver& d) {
    d.Click(d.Control(win32::kHotkeyProgramId));
    HWND files = WaitForProgramWindow(L"#32770", L"添加程序");
    ASSERT_NE(files, nullptr) << VisibleWindows();
    DialogDriver(files).Press(VK_END);
    TypeText(marker);
    PressKeys({VK_RETURN});
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(files) || !IsWindowVisible(files); }, 5000));
    EXPECT_TRUE(WaitFor([&] { return d.Text(d.Control(win32::kHotkeyPathId)) == marker; }, 3000));
  };
  // The combination pressed in the key box, as the box then shows it.
  auto pressInKeyBox = [&](const DialogDriver& d, const std::vector<WORD>& keys, const std::wstring& shown) {
    HWND keyBox = d.Control(win32::kHotkeyKeyBoxId);
    d.Click(keyBox);
    PressKeys(keys);
    EXPECT_TRUE(WaitFor([&] { return d.Text(keyBox) == shown; }, 3000)) << Narrow(d.Text(keyBox));
  };
  auto save = [&](const DialogDriver& d) { d.Click(d.Control(win32::kHotkeySaveId)); };

  // A program on Ctrl+Alt+K, started in its own folder.
  {
    DialogDriver d = open();
    ASSERT_NE(d.Dialog(), nullptr);
    EXPECT_EQ(d.Text(d.Control(win32::kHotkeyPathId)), L"C:\\图标.exe");
    chooseMarker(d);
    EXPECT_EQ(d.Text(d.Control(win32::kHotkeyNameId)), L"marker");
    d.Replace(d.Control(win32::kHotkeyNameId), L"标记程序");
    pressInKeyBox(d, {VK_CONTROL, VK_MENU, 'K'}, L"Alt + Ctrl + K");
    Screenshot(L"e2e-hotkeys-program");
    save(d);
    ASSERT_TRUE(Closed(d.Dialog()));
  }
  EXPECT_EQ(IniValue("HOT", "ALL"), "1");
  EXPECT_EQ(Widen(IniValue("HOT", "1p")), marker);
  EXPECT_EQ(IniValue("HOT", "1v"), "标记程序");
  EXPECT_EQ(IniValue("HOT", "1n"), "Alt + Ctrl + K");
  EXPECT_EQ(IniValue("HOT", "1m"), "Ctrl+Alt");
  EXPECT_EQ(IniValue("HOT", "1c"), "75");
  PressKeys({VK_CONTROL, VK_MENU, 'K'});
  ASSERT_TRUE(WaitFor([&] { return MarkerRuns().size() == 1; }));
  EXPECT_EQ(MarkerRuns()[0], toolsRun);

  // The same combination given a web address: asked, then replaced.
  const std::string address = "http://example.test/热键页";
  {
    DialogDriver d = open();
    ASSERT_NE(d.Dialog(), nullptr);
    d.Click(d.Control(win32::kHotkeyWebId));
    AnswerInput(L"添加网页", Widen(address));
    EXPECT_TRUE(WaitFor([&] { return d.Text(d.Control(win32::kHotkeyPathId)) == Widen(address); }, 3000));
    // Pressed in the key box, the program's own combination is not run.
    pressInKeyBox(d, {VK_CONTROL, VK_MENU, 'K'}, L"Alt + Ctrl + K");
    d.Type(d.Control(win32::kHotkeyNameId), L"网页");
    save(d);
    AnswerMessage(L"提示 ", L"e2e-hotkeys-replace");
    ASSERT_TRUE(Closed(d.Dialog()));
  }
  EXPECT_EQ(MarkerRuns().size(), 1u);
  EXPECT_EQ(IniValue("HOT", "ALL"), "1");
  EXPECT_EQ(IniValue("HOT", "1p"), address);
  EXPECT_EQ(IniValue("HOT", "1e"), "1");
  PressKeys({VK_CONTROL, VK_MENU, 'K'});
  ASSERT_TRUE(WaitFor([&] { return DefaultBrowserVisits() == std::vector<std::string>{address}; }))
      << "the default browser did not record the address";

  // 粘贴文字 with Chinese text on Ctrl+Alt+Y.
  const std::wstring text = L"你好，世界";
  {
    DialogDriver d = open();
    ASSERT_NE(d.Dialog(), nullptr);
    d.ChooseEntry(d.Control(win32::kHotkeyFunctionsId), kTypeTextPosition);
    AnswerInput(L"粘贴文字", text);
    EXPECT_TRUE(WaitFor([&] { return d.Text(d.Control(win32::kHotkeyPathId)) == text; }, 3000));
    EXPECT_EQ(d.Text(d.Control(win32::kHotkeyNameId)), L"粘贴文字");
    pressInKeyBox(d, {VK_CONTROL, VK_MENU, 'Y'}, L"Alt + Ctrl + Y");
    Screenshot(L"e2e-hotkeys-type-text");
    save(d);
    ASSERT_TRUE(Closed(d.Dialog()));
  }
  EXPECT_EQ(IniValue("HOT", "2a"), "1");
  EXPECT_EQ(Widen(IniValue("HOT", "2p")), text);
  // Pelvane holds the combination: another program cannot take it.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(Free(MOD_CONTROL | MOD_ALT, 'Y')) << i;
    Sleep(500);
  }
  TypingTarget editor;
  ASSERT_TRUE(editor.Raise());
  PressKeys({VK_CONTROL, VK_MENU, 'Y'});
  EXPECT_TRUE(WaitFor([&] { return editor.Text() == text; })) << Narrow(editor.Text());

  // A third record, then the middle one of three deleted.
  {
    DialogDriver d = open();
    ASSERT_NE(d.Dialog(), nullptr);
    chooseMarker(d);
    pressInKeyBox(d, {VK_CONTROL, VK_MENU, 'M'}, L"Alt + Ctrl + M");
    save(d);
    ASSERT_TRUE(Closed(d.Dialog()));
  }
  ASSERT_EQ(IniValue("HOT", "ALL"), "3");
  {
    DialogDriver d = open();
    ASSERT_NE(d.Dialog(), nullptr);
    d.Click(d.Control(win32::kHotkeyManageId));
    HWND list = d.Control(win32::kHotkeyListId);
    ASSERT_TRUE(WaitFor([&] { return d.Visible(list); }, 3000));
    EXPECT_EQ(d.Items(list), (std::vector<std::wstring>{L"网页", L"粘贴文字", L"marker"}));
    d.ClickItem(list, 1);
    EXPECT_TRUE(WaitFor([&] { return d.Text(d.Control(win32::kHotkeyKeyBoxId)) == L"Alt + Ctrl + Y"; }, 3000));
    Screenshot(L"e2e-hotkeys-list");
    d.Click(d.Control(win32::kHotkeyDeleteId));
    AnswerMessage(L"提示 ", L"e2e-hotkeys-delete");
    EXPECT_TRUE(WaitFor([&] { return d.Items(list) == std::vector<std::wstring>{L"网页", L"marker"}; }, 3000));
    d.Click(d.ControlByText(L"取消"));
    ASSERT_TRUE(Closed(d.Dialog()));
  }
  EXPECT_EQ(IniValue("HOT", "ALL"), "2");
  EXPECT_EQ(IniValue("HOT", "2c"), "77");
  EXPECT_EQ(IniValue("HOT", "3p"), "");
  PressKeys({VK_CONTROL, VK_MENU, 'M'});
  EXPECT_TRUE(WaitFor([&] { return MarkerRuns().size() == 2; }));
  PressKeys({VK_CONTROL, VK_MENU, 'K'});
  EXPECT_TRUE(WaitFor([&] { return DefaultBrowserVisits().size() == 2; }));
  // The deleted record's combination is released; the others are held.
  EXPECT_TRUE(Free(MOD_CONTROL | MOD_ALT, 'Y'));
  EXPECT_FALSE(Free(MOD_CONTROL | MOD_ALT, 'K'));
  EXPECT_FALSE(Free(MOD_CONTROL | MOD_ALT, 'M'));

  // A combination another program takes first is told when saved and
  // marked in the list; the record is kept.
  {
    DialogDriver d = open();
    ASSERT_NE(d.Dialog(), nullptr);
    chooseMarker(d);
    pressInKeyBox(d, {VK_CONTROL, VK_MENU, 'H'}, L"Alt + Ctrl + H");
    ASSERT_TRUE(RegisterHotKey(nullptr, 0x5A5A, MOD_CONTROL | MOD_ALT, 'H')) << "the helper could not take it";
    save(d);
    HWND box = WaitForProgramWindow(L"#32770", L"Pelvane");
    ASSERT_NE(box, nullptr) << VisibleWindows();
    EXPECT_NE(DialogDriver(box).ControlByText(Widen(TakenMessage("Alt + Ctrl + H"))), nullptr);
    AnswerMessage(L"Pelvane", L"e2e-hotkeys-taken");
    ASSERT_TRUE(Closed(d.Dialog()));
  }
  EXPECT_EQ(IniValue("HOT", "ALL"), "3");
  EXPECT_EQ(Widen(IniValue("HOT", "3p")), marker);
  {
    DialogDriver d = open();
    ASSERT_NE(d.Dialog(), nullptr);
    d.Click(d.Control(win32::kHotkeyManageId));
    HWND list = d.Control(win32::kHotkeyListId);
    ASSERT_TRUE(WaitFor([&] { return d.Visible(list); }, 3000));
    EXPECT_EQ(d.Items(list), (std::vector<std::wstring>{L"网页", L"marker", L"marker (已被占用)"}));
    Screenshot(L"e2e-hotkeys-taken-list");
    d.Press(VK_ESCAPE);
    ASSERT_TRUE(Closed(d.Dialog()));
  }
  UnregisterHotKey(nullptr, 0x5A5A);
  Finish(panel);
}

// --- 备份与恢复 -------------------------------------------------------------

constexpr char kTwoGroups[] =
    "[统计]\r\nb=2\r\n[组名]\r\n1=常用\r\n2=办公\r\n"
    "[常用]\r\n1=C:\\a.exe\r\n1m=甲\r\n2=C:\\b.exe\r\n2m=乙\r\ncount=2\r\n"
    "[办公]\r\n1=C:\\c.exe\r\n1m=丙\r\ncount=1\r\n";

class BackupsE2e : public SettingsDialogE2e {
 protected:
  std::wstring CopiesFolder() const { return Folder() + L"\\TOLV备份"; }
  // The names of the copies, newest first.
  std::vector<std::wstring> Copies() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    HANDLE find = FindFirstFileW((CopiesFolder() + L"\\TOLV-*.INI").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
      if (ParseBackupName(Narrow(found.cFileName))) names.push_back(found.cFileName);
    } while (FindNextFileW(find, &found));
    FindClose(find);
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
      return *ParseBackupName(Narrow(a)) > *ParseBackupName(Narrow(b));
    });
    return names;
  }
  // 设置项IT, then the properties frame's 备份与恢复.
  DialogDriver OpenBackups(HWND panel) {
    OpenProperties(panel);
    DialogDriver d(WaitForSettings(L"后台设置"));
    EXPECT_NE(d.Dialog(), nullptr);
    if (!d.Dialog()) return d;
    Sleep(300);  // the frame painted
    Screenshot(L"e2e-backups-properties-button");
    d.Click(d.Control(win32::kBackupsButtonId));
    EXPECT_TRUE(WaitFor([&] { return WindowText(d.Dialog()) == L"备份与恢复"; }, 5000));
    return d;
  }
  // 组管理IT, 删除组 of the first of the two groups, answered 是, and 关闭.
  void DeleteFirstGroup(HWND panel) {
    OpenGroups(panel);
    DialogDriver groups(WaitForSettings(L"组管理"));
    ASSERT_NE(groups.Dialog(), nullptr);
    ASSERT_TRUE(WaitFor(
        [&] { return groups.Text(groups.Control(win32::kGroupSummaryId)) == L"共有组 2个  常用 组共有 2 个记录"; },
        3000));
    groups.Click(groups.Control(win32::kDeleteGroupId));
    AnswerMessage(L"组删除");
    ASSERT_TRUE(WaitFor([&] { return IniValue("统计", "b") == "1"; }, 3000));
    groups.Click(groups.Control(win32::kGroupsCloseId));
    ASSERT_TRUE(Closed(groups.Dialog()));
  }
  // Types a path into the file dialog with that title and takes it.
  void ChooseInFileDialog(const std::wstring& title, const std::wstring& path) {
    HWND files = WaitForProgramWindow(L"#32770", title);
    ASSERT_NE(files, nullptr) << Narrow(title) << " among " << VisibleWindows();
    // Whatever the name box offers is replaced.
    DialogDriver(files).Press(VK_HOME);
    PressKeys({VK_SHIFT, VK_END});
    TypeText(path);
    PressKeys({VK_RETURN});
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(files) || !IsWindowVisible(files); }, 5000));
  }
};

TEST_F(BackupsE2e, AStartLeavesACopyAndAnEmptiedFileIsOfferedItAtTheNextStart) {
  WriteIni(std::string(kBase) + kTwoGroups);
  HWND panel = Start("常用");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(WaitFor([&] { return Copies().size() == 1; }, 10000));
  EXPECT_EQ(ReadBytes(CopiesFolder() + L"\\" + Copies()[0]), ReadBytes(IniPath()));
  Finish(panel);

  // Cut to nothing: the next start asks before the panel shows.
  ASSERT_TRUE(WriteBytes(IniPath(), ""));
  pelvane_ = StartPelvane();
  HWND box = WaitForProgramWindow(L"#32770", L"提示 ");
  ASSERT_NE(box, nullptr) << VisibleWindows();
  const std::string question = Narrow(MessageText(box));
  EXPECT_NE(question.find("设置文件可能已损坏"), std::string::npos) << question;
  EXPECT_NE(question.find("的备份中有 2 个组、3 个图标、0 个热键、0 个任务。"), std::string::npos) << question;
  EXPECT_TRUE(WindowsOf(pelvane_.Pid(), L"PelvanePanel", true).empty());
  Screenshot(L"e2e-backups-damaged-question");
  DialogDriver(box).Press(VK_RETURN);  // 是
  panel = WaitForPanel(pelvane_);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(CaptionBecomes(panel, "常用"));
  EXPECT_EQ(IniValue("组名", "2"), "办公");
  EXPECT_EQ(IniValue("常用", "2"), "C:\\b.exe");
  // The damaged file is kept beside it.
  WIN32_FIND_DATAW aside{};
  HANDLE find = FindFirstFileW((Folder() + L"\\TOLV.INI.damaged-*").c_str(), &aside);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  FindClose(find);
  EXPECT_EQ(aside.nFileSizeLow, 0u);
  Finish(panel);
}

TEST_F(BackupsE2e, ADeletedGroupComesBackFromTheListWithoutARestart) {
  // Two older copies besides the one the start takes.
  ASSERT_TRUE(CreateDirectoryW(CopiesFolder().c_str(), nullptr));
  WriteBytes(
      CopiesFolder() + L"\\TOLV-2026-01-05-0900.INI",
      ToCp936(std::string(kBase) + "[统计]\r\nb=1\r\n[组名]\r\n1=旧组\r\n[旧组]\r\n1=C:\\old.exe\r\ncount=1\r\n"));
  WriteBytes(CopiesFolder() + L"\\TOLV-2025-12-31-1800.INI", ToCp936(std::string(kBase) + "[统计]\r\nb=0\r\n"));
  WriteIni(std::string(kBase) + kTwoGroups);
  HWND panel = Start("常用");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(WaitFor([&] { return Copies().size() == 3; }, 10000));

  DeleteFirstGroup(panel);
  EXPECT_EQ(IniValue("常用", "1"), "");
  EXPECT_TRUE(CaptionBecomes(panel, "办公"));

  DialogDriver d = OpenBackups(panel);
  ASSERT_NE(d.Dialog(), nullptr);
  HWND list = d.Control(win32::kBackupListId);
  const auto rows = d.Rows(list, 5);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(std::vector<std::wstring>(rows[0].begin() + 1, rows[0].end()),
            (std::vector<std::wstring>{L"2", L"3", L"0", L"0"}));
  EXPECT_EQ(rows[1], (std::vector<std::wstring>{L"2026-01-05 09:00", L"1", L"1", L"0", L"0"}));
  EXPECT_EQ(rows[2], (std::vector<std::wstring>{L"2025-12-31 18:00", L"0", L"0", L"0", L"0"}));
  Sleep(300);
  Screenshot(L"e2e-backups-frame");
  // The newest, taken before the delete, is selected; 恢复 asks first.
  EXPECT_TRUE(d.Enabled(d.Control(win32::kRestoreId)));
  d.Click(d.Control(win32::kRestoreId));
  AnswerMessage(L"提示 ");
  ASSERT_TRUE(WaitFor([&] { return IniValue("统计", "b") == "2"; }, 3000));
  EXPECT_EQ(IniValue("常用", "1"), "C:\\a.exe");
  // The settings before the restore are the newest copy now.
  EXPECT_TRUE(WaitFor([&] { return d.Rows(list, 5).size() == 4; }, 3000));
  EXPECT_EQ(Copies().size(), 4u);
  d.Click(d.Control(win32::kBackupsCloseId));
  ASSERT_TRUE(Closed(d.Dialog()));
  // The panel has the group back at once.
  ClickOnPanel(panel, launcher::GroupButtonRect(1));
  EXPECT_TRUE(CaptionBecomes(panel, "常用"));
  Finish(panel);
}

TEST_F(BackupsE2e, ExportThenImportAnotherFile) {
  WriteIni(std::string(kBase) + kTwoGroups);
  HWND panel = Start("常用");
  ASSERT_NE(panel, nullptr);
  DialogDriver d = OpenBackups(panel);
  ASSERT_NE(d.Dialog(), nullptr);

  const std::wstring exported = Folder() + L"\\导出的设置.INI";
  d.Click(d.Control(win32::kExportId));
  ChooseInFileDialog(L"导出设置", exported);
  ASSERT_TRUE(WaitFor([&] { return Exists(exported); }, 3000));
  EXPECT_EQ(ReadBytes(exported), ReadBytes(IniPath()));

  // A file that is no settings file is refused and changes nothing.
  const std::string before = ReadBytes(IniPath());
  const std::wstring picture = Folder() + L"\\图片.INI";
  WriteBytes(picture, std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  d.Click(d.Control(win32::kImportId));
  ChooseInFileDialog(L"导入设置", picture);
  AnswerMessage(L"Pelvane", L"e2e-backups-import-refused");
  EXPECT_EQ(ReadBytes(IniPath()), before);

  // Another settings file replaces the settings, and the panel follows.
  const std::wstring other = Folder() + L"\\别的设置.INI";
  WriteBytes(other, ToCp936(std::string(kBase) + "[统计]\r\nb=1\r\n[组名]\r\n1=游戏\r\n[游戏]\r\n1=C:\\game.exe\r\n"
                                                 "1m=游戏一\r\ncount=1\r\n"));
  d.Click(d.Control(win32::kImportId));
  ChooseInFileDialog(L"导入设置", other);
  AnswerMessage(L"提示 ");
  ASSERT_TRUE(WaitFor([&] { return IniValue("组名", "1") == "游戏"; }, 3000));
  EXPECT_EQ(ReadBytes(IniPath()), ReadBytes(other));
  // The newest copy holds the settings as they were before the import.
  ASSERT_FALSE(Copies().empty());
  EXPECT_EQ(ReadBytes(CopiesFolder() + L"\\" + Copies()[0]), before);
  d.Press(VK_ESCAPE);
  ASSERT_TRUE(Closed(d.Dialog()));
  EXPECT_TRUE(CaptionBecomes(panel, "游戏"));
  Finish(panel);
}

// The copies cannot be written (here a file stands where their folder goes,
// as a read-only folder or a full disk would refuse them): the program works
// on, and the frame says so once, quietly.
TEST_F(BackupsE2e, CopiesThatCannotBeWrittenLeaveTheProgramWorking) {
  ASSERT_TRUE(WriteBytes(CopiesFolder(), "not a folder"));
  WriteIni(std::string(kBase) + kTwoGroups);
  HWND panel = Start("常用");
  ASSERT_NE(panel, nullptr);
  DeleteFirstGroup(panel);

  DialogDriver d = OpenBackups(panel);
  ASSERT_NE(d.Dialog(), nullptr);
  EXPECT_EQ(d.Text(d.Control(win32::kBackupStatusId)), L"最近一次自动备份未能写入 TOLV备份 文件夹。");
  EXPECT_TRUE(d.Rows(d.Control(win32::kBackupListId), 5).empty());
  EXPECT_FALSE(d.Enabled(d.Control(win32::kRestoreId)));
  Screenshot(L"e2e-backups-cannot-write");
  d.Press(VK_ESCAPE);
  ASSERT_TRUE(Closed(d.Dialog()));
  EXPECT_EQ(ReadBytes(CopiesFolder()), "not a folder");
  Finish(panel);
}

}  // namespace
}  // namespace pelvane::e2e
