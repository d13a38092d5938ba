// The task editor of the real program, opened from the panel menu and
// driven with real mouse and keyboard input: tasks composed, saved, listed,
// switched off and deleted, each refused save, and the window resized.
#include <cstdio>

#include "core/ini_document.h"
#include "core/twips.h"
#include "launcher/panel_layout.h"
#include "tasks/task_editor_layout.h"
#include "tasks/task_keys.h"
#include "tasks/win/task_editor_window.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/dialog_driver.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;
using C = EditorControl;

// The [TOLV] header that every ini in these tests begins with. OpenEditorStoredAt puts its place
// keys right after the "S=0\r\n" this text ends with, so that text must stay in it.
constexpr char kQuietStart[] = "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nS=0\r\n";

// Zero-pads to two digits, so 8 gives "08" and 30 gives "30". The same text is typed into the time
// box and built into the expected "HH:MM" strings, so both sides always agree.
std::wstring TwoDigits(int v) {
  wchar_t text[8];
  std::swprintf(text, 8, L"%02d", v);
  return text;
}

// The editor as its user sees it.
struct Editor {
  // Looks each control up through win32::EditorControlId every time it is used, so no handle is
  // cached.
  explicit Editor(HWND window) : d(window) {}
  HWND Get(C c) const { return d.Control(win32::EditorControlId(c)); }
  // The 100 ms pause gives the editor time to act on the click, for example showing or hiding
  // controls, before the next step reads or types.
  void Click(C c) const {
    d.Click(Get(c));
    Sleep(100);
  }
  void Type(C c, const std::wstring& text) const { d.Type(Get(c), text); }
  std::wstring Text(C c) const { return d.Text(Get(c)); }
  bool Shows(C c) const { return d.Visible(Get(c)); }
  // Replaces a box's text: all of it selected, then typed over.
  void Retype(C c, const std::wstring& text) const {
    d.Click(Get(c));
    // End followed by Shift+Home selects the whole line. An empty text is removed with Delete,
    // because typing nothing would leave the old text selected but still there.
    PressKeys({VK_END});
    PressKeys({VK_SHIFT, VK_HOME});
    if (text.empty()) {
      PressKeys({VK_DELETE});
    } else {
      TypeText(text);
    }
  }
  // The time box takes digits only; its colon stays where it is.
  void SetTime(int hours, int minutes) const {
    d.Click(Get(C::TimeBox));
    // Home and two Deletes remove the hour digits, then End and two Backspaces remove the minute
    // digits, so the colon never moves. SetTime(8, 30) types "08" and "30" and gives "08:30".
    // Hours are not range-checked here, so 25 gives "25".
    PressKeys({VK_HOME});
    PressKeys({VK_DELETE});
    PressKeys({VK_DELETE});
    TypeText(TwoDigits(hours));
    PressKeys({VK_END});
    PressKeys({VK_BACK});
    PressKeys({VK_BACK});
    TypeText(TwoDigits(minutes));
  }
  void ChooseSystemOperation(const std::wstring& entry) const {
    // The entry is matched by its exact text. If no item matches, nothing is chosen, and only the
    // test's later checks show it. The 200 ms pause lets the editor swap its controls.
    const auto items = d.Items(Get(C::SystemOpList));
    const auto at = std::find(items.begin(), items.end(), entry);
    if (at != items.end()) d.ChooseItem(Get(C::SystemOpList), static_cast<int>(at - items.begin()));
    Sleep(200);
  }
  // Reads the task list as five columns per row: number, kind, operation, time and text, as the
  // tests compare them.
  std::vector<std::vector<std::wstring>> Rows() const { return d.Rows(Get(C::TaskList), 5); }
  DialogDriver d;
};

class TaskEditorE2e : public PelvaneE2e {
 protected:
  // Marks the first run as done before any test starts the program.
  TaskEditorE2e() { MarkFirstRunDone(); }

  // A group with the marker program in its first cell, to right-click on.
  std::string Ini(const std::string& tasks = "") {
    // The group's first cell holds the marker program, named 标记. OpenEditor right-clicks that
    // cell, so the editor opens with this path and name already filled in.
    return std::string(kQuietStart) + "[统计]\r\nb=1\r\n[组名]\r\n1=常用\r\n[常用]\r\n1=" + Narrow(MarkerProgram()) +
           "\r\n1m=标记\r\ncount=1\r\n" + tasks;
  }

  // Starts the program with the editor's place stored as `place` (keys h,
  // w, l, t in twips) and opens the editor; its window rectangle.
  HWND OpenEditorStoredAt(Child& pelvane, const std::string& place, RECT& r) {
    std::string ini = Ini();
    // Adding 5 skips "S=0\r\n", which is five characters, so the h, w, l and t keys land inside
    // [TOLV].
    ini.insert(ini.find("S=0\r\n") + 5, place);
    WriteIni(ini);
    pelvane = StartPelvane();
    HWND window = OpenEditor(pelvane);
    if (window) GetWindowRect(window, &r);
    return window;
  }

  // Starts the program and opens 计划任务 from the panel menu.
  HWND OpenEditor(Child& pelvane) {
    HWND panel = WaitForPanel(pelvane);
    if (!panel) return nullptr;
    Sleep(500);
    // Reads the screen's DPI so the cell centre, given in twips, can be turned into pixels. At 96
    // dpi there are 15 twips per pixel.
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    const launcher::TwipRect cell = launcher::CellRect(1);
    POINT p{TwipsToPixels(cell.left + cell.width / 2, dpi), TwipsToPixels(cell.top + cell.height / 2, dpi)};
    ClientToScreen(panel, &p);
    // A right-click, then a wait for a window of the menu class #32768 owned by the program.
    Click(p.x, p.y, true);
    if (!WaitFor([&] { return !WindowsOf(pelvane.Pid(), L"#32768", true).empty(); }, 5000)) return nullptr;
    // 定位图标, 发送桌面, 删除图标, 编辑图标, 修改图标, 热键设置, 计划任务.
    for (int i = 0; i < 7; ++i) PressKeys({VK_DOWN});
    // Seven Downs reach the seventh item, 计划任务, and Enter opens it.
    PressKeys({VK_RETURN});
    HWND editor = WaitForWindowOf(pelvane.Pid(), win32::kTaskEditorClass);
    // Brings the editor to the front so that later keystrokes reach it.
    if (editor) SetForegroundWindow(editor);
    Sleep(300);
    return editor;
  }

  // A message box of the program with the caption: its text, then answered.
  std::wstring Answer(const Child& pelvane, const std::wstring& caption, WORD button = VK_RETURN) {
    // Returns an empty text if no box with this caption appears within 5 s, so the caller's
    // comparison fails instead of hanging.
    HWND box = WaitForWindowOf(pelvane.Pid(), L"#32770", caption, 5000);
    if (!box) return L"";
    const std::wstring text = MessageText(box);
    DialogDriver message(box);
    // VK_RETURN presses Enter. Any other value is treated as a control id, such as IDYES, and that
    // button is clicked.
    if (button == VK_RETURN) {
      message.Press(VK_RETURN);
    } else {
      message.Click(message.Control(button));
    }
    // Waits until the box is hidden so that the next step does not race the closing box.
    WaitFor([&] { return !IsWindowVisible(box); }, 3000);
    return text;
  }
  // Types a file's path into the open-file dialog 添加程序 and confirms it.
  bool ChooseFileInDialog(const Child& pelvane, const std::wstring& path) {
    HWND open = WaitForWindowOf(pelvane.Pid(), L"#32770", L"添加程序", 5000);
    if (!open) return false;
    // The path is typed into whatever control has focus in the dialog. The function returns true
    // only if the dialog closes within 5 s.
    TypeText(path);
    PressKeys({VK_RETURN});
    return WaitFor([&] { return !IsWindowVisible(open); }, 5000);
  }

  bool HasTaskKey(const std::string& key) const {
    // Reads the file again on every call, so the check can be polled inside WaitFor. Task keys
    // live in [JH] as the task number plus a suffix, for example "3r".
    return IniDocument::FromBytes(ReadBytes(IniPath())).Get("JH", key).has_value();
  }
};

TEST_F(TaskEditorE2e, AReminderSavedForTheComingMinuteAppearsWithoutARestart) {
  WriteIni(Ini());
  RoomInMinute(35);
  Child pelvane = StartPelvane();
  HWND window = OpenEditor(pelvane);
  ASSERT_NE(window, nullptr);
  Editor editor(window);
  // rfind with position 0 tests whether the title starts with 今天是.
  EXPECT_EQ(WindowText(window).rfind(L"今天是 ", 0), 0u);

  editor.Click(C::ReminderButton);
  editor.Click(C::ReminderBox);
  ASSERT_TRUE(editor.Shows(C::ReminderText));
  editor.Type(C::ReminderText, L"该开会了");
  SYSTEMTIME now;
  GetLocalTime(&now);
  // The next minute, counted in minutes of the day. At 10:35 it is 636, giving 10:36. At 23:59 it
  // is 1440, and the /60 %24 and %60 turn that into 00:00.
  const int next = now.wHour * 60 + now.wMinute + 1;
  editor.SetTime(next / 60 % 24, next % 60);
  const std::wstring minute = TwoDigits(next / 60 % 24) + L":" + TwoDigits(next % 60);
  ASSERT_EQ(editor.Text(C::TimeBox), minute);
  Screenshot(L"tasks-editor-reminder");
  editor.Click(C::SaveButton);
  ASSERT_TRUE(WaitFor([&] { return editor.Shows(C::TaskList); }, 5000));
  EXPECT_EQ(editor.Rows(),
            (std::vector<std::vector<std::wstring>>{{L"1", L"每天时间", L"系统提醒", minute, L"该开会了"}}));
  EXPECT_EQ(IniValue("JH", "1t"), Narrow(minute));
  EXPECT_EQ(IniValue("JH", "1wz"), "该开会了");
  // ALL is 1 after the first task is saved.
  EXPECT_EQ(IniValue("JH", "ALL"), "1");
  Screenshot(L"tasks-list-reminder");

  // The minute saved above arrives within about 60 s. The window appears without the program
  // restarting, and the program keeps running after it appears.
  HWND reminder = WaitForWindow(pelvane.Pid(), L"PelvaneReminder", 90000);
  ASSERT_NE(reminder, nullptr);
  EXPECT_EQ(WindowText(reminder), L"文字提醒  " + minute);
  EXPECT_TRUE(pelvane.Running());
}

TEST_F(TaskEditorE2e, WeekdayAndRepeatingTasksAreListedSwitchedOffAndDeleted) {
  // A copy in a subfolder gives a path that differs from MarkerProgram, so retyping the path box
  // can be seen in the file.
  const std::wstring program = Folder() + L"\\tools\\marker.exe";
  CreateDirectoryW((Folder() + L"\\tools").c_str(), nullptr);
  ASSERT_TRUE(CopyFileW(MarkerProgram().c_str(), program.c_str(), FALSE));
  WriteIni(Ini());
  Child pelvane = StartPelvane();
  HWND window = OpenEditor(pelvane);
  ASSERT_NE(window, nullptr);
  Editor editor(window);

  // The icon under the pointer filled the path and the name. A Monday task at 08:30.
  EXPECT_EQ(editor.Text(C::PathBox), MarkerProgram());
  EXPECT_EQ(editor.Text(C::NameBox), L"标记");
  editor.Retype(C::PathBox, program);
  editor.Retype(C::NameBox, L"周一任务");
  editor.Click(C::KindWeekday);
  // Row 0 of the weekday list is the day the list shows as 星期一.
  editor.d.ChooseItem(editor.Get(C::WeekdayList), 0);
  editor.SetTime(8, 30);
  editor.Click(C::SaveButton);
  ASSERT_TRUE(WaitFor([&] { return editor.Rows().size() == 1; }, 5000));

  // A daily task at 09:00 repeating every 5 minutes, 3 runs in all.
  editor.Click(C::ListAddButton);
  editor.Click(C::AddButton);                         // the path box takes typing again after 添加...
  ASSERT_TRUE(ChooseFileInDialog(pelvane, program));  // ...which takes a file typed into the dialog
  EXPECT_EQ(editor.Text(C::PathBox), program);
  // The name is taken from the file name without its extension: marker.exe gives "marker".
  EXPECT_EQ(editor.Text(C::NameBox), L"marker");
  editor.Click(C::KindDaily);
  editor.Click(C::IntervalButton);
  // The default interval of 5 is stored in seconds, 5 × 60 = 300, and the row shows it as
  // "(300秒)3次".
  EXPECT_EQ(editor.Text(C::IntervalValue), L"5");
  editor.Retype(C::RepeatCount, L"3");
  editor.SetTime(9, 0);
  Screenshot(L"tasks-editor-repeat");
  editor.Click(C::SaveButton);
  ASSERT_TRUE(WaitFor([&] { return editor.Rows().size() == 2; }, 5000));
  Screenshot(L"tasks-list-two");
  const auto rows = editor.Rows();
  EXPECT_EQ(rows[0][3], L"08:30 (星期一)");
  EXPECT_EQ(rows[1][3], L"09:00 (300秒)3次");
  EXPECT_EQ(rows[1][0], L"2");
  EXPECT_EQ(IniValue("JH", "2sj"), "300");
  EXPECT_EQ(IniValue("JH", "2qs"), "3");
  EXPECT_EQ(IniValue("JH", "2sb"), "0");

  // A task for the coming minute, switched off in the list: it does not run.
  editor.Click(C::ListAddButton);
  editor.Click(C::AddButton);
  ASSERT_TRUE(ChooseFileInDialog(pelvane, program));
  editor.Click(C::KindDaily);
  // The time returned by RoomInMinute gives the next minute, worked out as above.
  const SYSTEMTIME now = RoomInMinute(30);
  const int next = now.wHour * 60 + now.wMinute + 1;
  editor.SetTime(next / 60 % 24, next % 60);
  editor.Click(C::SaveButton);
  ASSERT_TRUE(WaitFor([&] { return editor.Rows().size() == 3; }, 5000));
  HWND list = editor.Get(C::TaskList);
  // A new row starts checked. Space on the selected row clears the check and removes the key 3r
  // from the file.
  EXPECT_TRUE(editor.d.RowChecked(list, 2));
  editor.d.ClickRow(list, 2);
  PressKeys({VK_SPACE});
  ASSERT_TRUE(WaitFor([&] { return !HasTaskKey("3r"); }, 5000));
  EXPECT_FALSE(editor.d.RowChecked(list, 2));
  Screenshot(L"tasks-list-switched-off");
  // Sleeps until second 2 of the next minute, then 2 s more. At second 10 that is 52 s plus 2 s.
  // No marker run by then shows that the switched-off task did not start.
  Sleep(static_cast<DWORD>(62 - now.wSecond) * 1000);
  Sleep(2000);
  EXPECT_TRUE(MarkerRuns().empty());

  // 删除 on the weekday task removes every key it had.
  editor.d.ClickRow(list, 0);
  editor.Click(C::DeleteButton);
  // The caption is matched with its trailing space, and the question is answered with IDYES.
  EXPECT_EQ(Answer(pelvane, L"提示 ", IDYES), L"是否删除 序号1");
  ASSERT_TRUE(WaitFor([&] { return editor.Rows().size() == 2; }, 5000));
  // None of the field suffixes remains under task number 1.
  for (const auto suffix : task_keys::kAllFields) {
    EXPECT_FALSE(HasTaskKey("1" + std::string(suffix))) << suffix;
  }
  EXPECT_EQ(IniValue("JH", "2m"), "marker");
  // ALL stays 3 after the delete while only 2 rows are left, so ALL is not the row count. Task 2
  // also keeps its number.
  EXPECT_EQ(IniValue("JH", "ALL"), "3");
}

TEST_F(TaskEditorE2e, EachRefusedSaveSaysWhyAndWritesNothing) {
  WriteIni(Ini());
  Child pelvane = StartPelvane();
  HWND window = OpenEditor(pelvane);
  ASSERT_NE(window, nullptr);
  Editor editor(window);
  const std::string before = ReadIni();
  editor.Retype(C::PathBox, L"");
  editor.Retype(C::NameBox, L"");
  // The refusals come one at a time: first the empty path, then the time, then the name. Each
  // message appears while the later faults are still present.
  editor.SetTime(25, 0);
  editor.Click(C::SaveButton);
  EXPECT_EQ(Answer(pelvane, L"Pelvane"), L"路径不能为空");
  editor.Type(C::PathBox, L"C:\\a.exe");
  editor.Click(C::SaveButton);
  EXPECT_EQ(Answer(pelvane, L"Pelvane"), L"时间格式不正确");
  // After the time refusal, the box no longer reads 25:00.
  EXPECT_NE(editor.Text(C::TimeBox), L"25:00");
  editor.Click(C::SaveButton);
  EXPECT_EQ(Answer(pelvane, L"Pelvane"), L"名称不能为空");
  // None of the three refusals changed the file.
  EXPECT_EQ(ReadIni(), before);
  EXPECT_TRUE(editor.Shows(C::SaveButton));  // still on the editor page
}

TEST_F(TaskEditorE2e, AProcessCheckFromThePickerAndAFileCopyStoreTheirKeys) {
  const std::string folder = Narrow(Folder());
  WriteBytes(Folder() + L"\\report.txt", "report");
  CreateDirectoryW((Folder() + L"\\back").c_str(), nullptr);
  WriteIni(Ini());
  Child pelvane = StartPelvane();
  HWND window = OpenEditor(pelvane);
  ASSERT_NE(window, nullptr);
  Editor editor(window);

  editor.ChooseSystemOperation(L"判断进程");
  EXPECT_EQ(editor.Text(C::PathBox), L"**");
  editor.Click(C::WhenAbsentBox);
  editor.Click(C::CheckPickButton);
  HWND picker = WaitForWindowOf(pelvane.Pid(), L"PelvanePicker", L"", 5000);
  ASSERT_NE(picker, nullptr);
  DialogDriver pick(picker);
  HWND names = pick.Control(201);
  const auto lines = pick.Items(names);
  // Matched without regard to case, because the picker may list the name in another case.
  const auto own = std::find_if(lines.begin(), lines.end(),
                                [](const std::wstring& n) { return _wcsicmp(n.c_str(), L"pelvane.exe") == 0; });
  ASSERT_NE(own, lines.end());
  const std::wstring picked = *own;
  pick.DoubleClickItem(names, static_cast<int>(own - lines.begin()));
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(picker); }, 5000));
  EXPECT_EQ(editor.Text(C::CheckName), picked);
  editor.Click(C::WhenAbsentBrowse);
  ASSERT_TRUE(ChooseFileInDialog(pelvane, MarkerProgram()));
  ASSERT_TRUE(WaitFor([&] { return editor.Text(C::WhenAbsentPath) == MarkerProgram(); }, 5000));
  Screenshot(L"tasks-editor-process-check");
  editor.Click(C::SaveButton);
  ASSERT_TRUE(WaitFor([&] { return editor.Shows(C::TaskList); }, 5000));
  // Drops the last four characters and adds ".exe" again. A listed "PELVANE.EXE" is therefore
  // expected as "PELVANE.exe".
  const std::string name = Narrow(picked.substr(0, picked.size() - 4));
  EXPECT_EQ(IniValue("JH", "1p"), "**");
  EXPECT_EQ(IniValue("JH", "1m"), "判断进程");
  EXPECT_EQ(IniValue("JH", "1sb"), "4");
  EXPECT_EQ(IniValue("JH", "1j1"), "1");
  EXPECT_EQ(IniValue("JH", "1l"), name + ".exe");
  EXPECT_EQ(IniValue("JH", "1k"), Narrow(MarkerProgram()));

  // 复制文件 keeping existing files.
  editor.Click(C::ListAddButton);
  editor.ChooseSystemOperation(L"复制文件");
  ASSERT_TRUE(editor.Shows(C::DestinationBox));
  ASSERT_TRUE(editor.Shows(C::KeepExistingBox));
  editor.Type(C::SourceBox, Folder() + L"\\report.txt");
  editor.Type(C::DestinationBox, Folder() + L"\\back");
  editor.Click(C::KeepExistingBox);
  Screenshot(L"tasks-editor-file-copy");
  editor.Click(C::SaveButton);
  ASSERT_TRUE(WaitFor([&] { return editor.Rows().size() == 2; }, 5000));
  EXPECT_EQ(IniValue("JH", "2p"), "!");
  EXPECT_EQ(IniValue("JH", "2m"), "复制文件");
  EXPECT_EQ(IniValue("JH", "2sc"), folder + "\\report.txt");
  EXPECT_EQ(IniValue("JH", "2mb"), folder + "\\back");
  EXPECT_EQ(IniValue("JH", "2nl"), "3");
  EXPECT_EQ(IniValue("JH", "2h"), "1");
  // The fifth column shows the copy's source path.
  EXPECT_EQ(editor.Rows()[1][4], Folder() + L"\\report.txt");
}

TEST_F(TaskEditorE2e, WithEveryNumberTakenTheSaveIsRefusedAndTheFileUnchanged) {
  std::string tasks = "[JH]\r\nALL=352\r\n";
  for (int n = 1; n <= 352; ++n) {
    const std::string k = std::to_string(n);
    // Four keys for each of the numbers 1 to 352, so every number is taken and ALL is 352.
    tasks += k + "p=C:\\t" + k + ".exe\r\n" + k + "m=任务" + k + "\r\n" + k + "t=03:00\r\n" + k + "ms=2\r\n";
  }
  WriteIni(Ini(tasks));
  Child pelvane = StartPelvane();
  HWND window = OpenEditor(pelvane);
  ASSERT_NE(window, nullptr);
  Editor editor(window);
  const std::string before = ReadIni();
  editor.Click(C::ReminderButton);
  editor.Click(C::SaveButton);
  EXPECT_EQ(Answer(pelvane, L"Pelvane"), L"计划任务已满 (最多 352 个)，请先删除不用的任务");
  EXPECT_EQ(ReadIni(), before);
  editor.Click(C::ListButton);
  // Listing 352 rows can take a while, so up to 10 s is allowed.
  ASSERT_TRUE(WaitFor([&] { return editor.Rows().size() == 352; }, 10000));
  EXPECT_EQ(editor.Rows().back()[0], L"352");
}

TEST_F(TaskEditorE2e, TwiceTheWidthDoublesEveryControlAndClosingEndsTheProgram) {
  WriteIni(Ini());
  Child pelvane = StartPelvane();
  HWND window = OpenEditor(pelvane);
  ASSERT_NE(window, nullptr);
  const auto places = [&] {
    std::vector<RECT> out;
    for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      RECT r;
      GetWindowRect(c, &r);
      // Treats the RECT as two POINTs and maps them from screen coordinates into the window's
      // client coordinates.
      MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
      out.push_back(r);
    }
    return out;
  };
  const auto before = places();
  ASSERT_GT(before.size(), 100u);
  RECT outer, inner;
  GetWindowRect(window, &outer);
  GetClientRect(window, &inner);
  // The window manager's resize, as a drag of the frame sends it.
  SetWindowPos(window, nullptr, 0, outer.top, outer.right - outer.left + inner.right, outer.bottom - outer.top,
               SWP_NOZORDER);
  Sleep(500);
  RECT doubled;
  GetClientRect(window, &doubled);
  ASSERT_EQ(doubled.right, inner.right * 2);
  const auto after = places();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    // The layout scales with the client width, so both each control's left edge and its width
    // double.
    EXPECT_EQ(after[i].left, before[i].left * 2) << i;
    EXPECT_EQ(after[i].right - after[i].left, (before[i].right - before[i].left) * 2) << i;
  }
  Screenshot(L"tasks-editor-doubled");
  // Back at its first size, every control is where it was.
  SetWindowPos(window, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOZORDER);
  Sleep(500);
  const auto again = places();
  // The controls are placed from the size alone, so going back to the first size restores every
  // rectangle exactly.
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(EqualRect(&again[i], &before[i])) << i;

  // The close box saves the place and ends the whole program.
  POINT close{};
  ASSERT_TRUE(FindNonClientPoint(window, HTCLOSE, close));
  Click(close.x, close.y);
  EXPECT_TRUE(pelvane.WaitExit(10000));
  // The place is stored in twips at 15 per pixel, so a width of 640 px is stored as "9600".
  EXPECT_EQ(IniValue("TOLV", "w"), std::to_string((outer.right - outer.left) * 15));
  EXPECT_EQ(IniValue("TOLV", "l"), std::to_string(outer.left * 15));
  EXPECT_EQ(IniValue("TOLV", "h"), std::to_string((outer.bottom - outer.top) * 15));
}

TEST_F(TaskEditorE2e, AStoredPlaceFarOutsideEveryScreenOpensFullyVisible) {
  // 640 by 420 pixels, stored far beyond the right and the foot of both screens.
  Child pelvane;
  RECT r{};
  HWND window = OpenEditorStoredAt(pelvane, "h=6300\r\nw=9600\r\nl=90000\r\nt=60000\r\n", r);
  ASSERT_NE(window, nullptr);
  // MONITOR_DEFAULTTONULL gives null for a rectangle that lies on no screen, so a non-null result
  // shows the window was brought back onto a screen.
  HMONITOR monitor = MonitorFromRect(&r, MONITOR_DEFAULTTONULL);
  ASSERT_NE(monitor, nullptr) << r.left << "," << r.top;
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  // Whole, on the work area of the screen nearest to the stored place.
  EXPECT_GE(r.left, info.rcWork.left);
  EXPECT_GE(r.top, info.rcWork.top);
  EXPECT_LE(r.right, info.rcWork.right);
  EXPECT_LE(r.bottom, info.rcWork.bottom);
  // The stored size is kept: 9600 / 15 gives 640 and 6300 / 15 gives 420.
  EXPECT_EQ(r.right - r.left, 640);
  EXPECT_EQ(r.bottom - r.top, 420);
  Screenshot(L"tasks-editor-brought-on-screen");
  POINT close{};
  ASSERT_TRUE(FindNonClientPoint(window, HTCLOSE, close));
  Click(close.x, close.y);
  EXPECT_TRUE(pelvane.WaitExit(10000));
}

TEST_F(TaskEditorE2e, TheEditorComesBackWhereItWasClosedAndItsLinkOpensTheHomePage) {
  // 100, 80 pixels from the screen's corner, 640 by 420 pixels.
  Child pelvane;
  RECT r{};
  HWND window = OpenEditorStoredAt(pelvane, "h=6300\r\nw=9600\r\nl=1500\r\nt=1200\r\n", r);
  ASSERT_NE(window, nullptr);
  // l=1500 and t=1200 are 100 and 80 at 15 twips per pixel.
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 80);
  EXPECT_EQ(r.right - r.left, 640);
  EXPECT_EQ(r.bottom - r.top, 420);
  Editor editor(window);
  editor.Click(C::HomeLink);
  ASSERT_TRUE(WaitFor([&] { return !DefaultBrowserVisits().empty(); }, 10000));
  EXPECT_NE(DefaultBrowserVisits().back().find("www.pelvane.com"), std::string::npos) << DefaultBrowserVisits().back();
  POINT close{};
  ASSERT_TRUE(FindNonClientPoint(window, HTCLOSE, close));
  Click(close.x, close.y);
  EXPECT_TRUE(pelvane.WaitExit(10000));
  // The window was not moved, so closing it writes the same four values back.
  EXPECT_EQ(IniValue("TOLV", "h"), "6300");
  EXPECT_EQ(IniValue("TOLV", "w"), "9600");
  EXPECT_EQ(IniValue("TOLV", "l"), "1500");
  EXPECT_EQ(IniValue("TOLV", "t"), "1200");
}

}  // namespace
}  // namespace pelvane::e2e
