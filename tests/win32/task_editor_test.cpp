// The task editor's window driven as a user would: typing into its boxes,
// clicking its buttons and options, answering its message boxes, ticking
// rows of its list, and resizing it.
#include <gtest/gtest.h>
#include <ole2.h>

#include "core/home_page.h"
#include "core/ini_store.h"
#include "core/process_picker.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "platform/codepage.h"
#include "platform/win32/dialogs_win32.h"
#include "platform/win32/file_system_win32.h"
#include "platform/win32/input_box.h"
#include "platform/win32/services_win32.h"
#include "platform/win32/shell_links_win32.h"
#include "tasks/scheduler.h"
#include "tasks/task_editor.h"
#include "tasks/win/process_picker_window.h"
#include "tasks/win/task_editor_window.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/owner_fakes.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;
using C = EditorControl;

const std::string kIniPath = "C:\\Pelvane\\TOLV.INI";

// The editor over settings in memory, with the system's timers, clock,
// message boxes and process picker.
struct EditorWindowRig {
  // The steps run in a set order: OLE is initialised, then the picker window is created and given
  // its picker, and then the editor window is given its presenter before the presenter's Create
  // runs. If the picker window's Create fails, that is only recorded as a test failure and the rig
  // is still built.
  EditorWindowRig() {
    OleInitialize(nullptr);
    EXPECT_TRUE(pickerWindow.Create(nullptr));
    pickerWindow.Attach(&picker);
    window.Attach(&editor);
    editor.Create();
  }
  // Replaces the whole settings file with a [JH] section made of the given CRLF-separated lines,
  // converted from UTF-8 to code page 936. For example, Tasks("ALL=1\r\n1p=x\r\n") stores a
  // section holding ALL and 1p.
  void Tasks(const std::string& lines) { fs.Put(kIniPath, platform::Utf8ToCp936("[JH]\r\n" + lines)); }
  // Reads one key of the section named by keys::kTasks back through the store, so a test can check
  // what the editor wrote.
  std::string Jh(const std::string& key) { return store.Read(kIniPath, keys::kTasks, key); }
  bool HasJh(const std::string& key) { return store.Has(kIniPath, keys::kTasks, key); }

  // Members are initialised in declaration order, so each one built from another must stay below
  // it: store below fs, settings below store, scheduler below missed, and editor below window.
  EventLog log;
  FakeFileSystem fs;
  FakeEnvironment env;
  IniStore store{fs};
  Settings settings{store, kIniPath};
  TaskRecords records{settings};
  win32::Timers timers;
  win32::Clock clock;
  FakeShell shell{&log};
  FakeProcesses processes;
  FakeFileOperations files;
  FakePower power;
  FakeMediaPlayer player;
  FakeTaskWindows windows{&log};
  FakeSettingsDialog settingsDialog{&log};
  FakeInstanceMarker marker{&log};
  TaskActions actions{TaskActionServices{records, shell, processes, files, power, player, fs, env, clock, windows,
                                         settingsDialog, marker}};
  FakeMissedTasksView missedView{&log};
  MissedTasks missed{settings, records, actions, missedView};
  Scheduler scheduler{records, actions, missed, clock, timers};
  win32::Dialogs dialogs;
  // The editor asks the system about dropped files and shortcuts.
  win32::FileSystem systemFiles;
  win32::ShellLinks links;
  FakeRegistry registry;
  HomePage homePage{settings, shell, registry, clock};
  win32::ProcessPickerWindow pickerWindow;
  ProcessPicker picker{processes, pickerWindow};
  FakePlacement placement{&log};
  FakeProgramExit exit{&log};
  FakeBackups backups{&log};
  // Built before editor because editor's initialiser uses it.
  win32::TaskEditorWindow window{nullptr, dialogs};
  TaskEditorPresenter editor{TaskEditorServices{settings, records, scheduler, picker, homePage, clock, timers, dialogs,
                                                player, systemFiles, links, shell, env},
                             TaskEditorOwners{placement, exit, backups}, window};
  // Bound last because it refers to what editor.EditorPage() returns, and editor has to exist
  // first.
  TaskEditorPage& page = editor.EditorPage();
};

// The user's side of the editor.
struct EditorUser {
  explicit EditorUser(HWND editor) : d(editor) {}
  // Turns the editor's control enum into its window id, then finds that child of the editor.
  HWND Get(C c) const { return d.Control(win32::EditorControlId(c)); }
  void Click(C c) const { d.Click(Get(c)); }
  void Type(C c, const std::wstring& text) const { d.Type(Get(c), text); }
  // Replaces a box's text: the caret to its end, its characters taken back
  // one by one, then typed anew.
  void Retype(C c, const std::wstring& text) const {
    d.Click(Get(c));
    // The click can leave the caret anywhere, so End comes first and each Backspace then removes a
    // character from the right.
    PressKeys({VK_END});
    // The count is read once, before any deletion, so there is one Backspace per character. For
    // "abc" that is three.
    for (std::size_t i = d.Text(Get(c)).size(); i > 0; --i) PressKeys({VK_BACK});
    d.Type(Get(c), text);
  }
  // The time box takes digits only; its colon stays where it is.
  void SetTime(const std::wstring& hours, const std::wstring& minutes) const {
    d.Click(Get(C::TimeBox));
    // Home and two Deletes clear the two hour digits before the new hours are typed in front of
    // the colon.
    PressKeys({VK_HOME});
    PressKeys({VK_DELETE});
    PressKeys({VK_DELETE});
    TypeText(hours);
    // End and two Backspaces clear the two minute digits. Starting from "07:00", SetTime(L"25",
    // L"00") leaves "25:00".
    PressKeys({VK_END});
    PressKeys({VK_BACK});
    PressKeys({VK_BACK});
    TypeText(minutes);
  }
  std::wstring Text(C c) const { return d.Text(Get(c)); }
  bool Shows(C c) const { return d.Visible(Get(c)); }
  DialogDriver d;
};

// The text of a message box of this process with the caption, after which
// it is answered with Enter; "" when none came.
std::wstring AnswerMessage(const std::wstring& caption) {
  // #32770 is the system's dialog window class, which message boxes use. A null result means none
  // appeared within 5000 ms.
  HWND box = WaitForDialog(L"#32770", caption, 5000);
  if (!box) return L"";
  const std::wstring text = MessageText(box);
  // Enter presses the box's default button.
  DialogDriver(box).Press(VK_RETURN);
  // The wait's result is ignored, so the text is returned even if the box stays up.
  WaitFor([&] { return !IsWindowVisible(box); }, 3000);
  return text;
}

std::wstring ScreenshotPath(const std::wstring& name) {
  // Screenshots are saved only when PELVANE_SCREENSHOTS names a folder. Otherwise the path is
  // empty.
  const char* folder = std::getenv("PELVANE_SCREENSHOTS");
  if (!folder) return L"";
  // The result is ignored, so a folder that already exists is fine. For example, "tasks-list-page"
  // becomes that folder's tasks-list-page.png.
  CreateDirectoryW(HostPathToWindows(folder).c_str(), nullptr);
  return HostPathToWindows(folder) + L"\\" + name + L".png";
}

// Closes the editor with its close box, which ends a modal showing.
void CloseEditor(HWND editor) {
  POINT p{};
  // The editor's close button is clicked at its screen point, as a user would. WM_CLOSE is posted
  // only when that point can't be found.
  if (FindNonClientPoint(editor, HTCLOSE, p)) {
    Click(p.x, p.y);
  } else {
    PostMessageW(editor, WM_CLOSE, 0, 0);
  }
  WaitFor([&] { return !IsWindowVisible(editor); }, 5000);
}

TEST(TaskEditorWindow, ValidationMessagesAppearInOrderAndNothingIsWritten) {
  EditorWindowRig rig;
  // One task is already stored. Its entries are copied so the end of the test can show that no
  // failed save wrote anything.
  rig.Tasks("ALL=1\r\n1p=x\r\n1m=x\r\n1t=07:00\r\n");
  const auto before = rig.store.Entries(kIniPath, keys::kTasks);
  std::vector<std::wstring> messages;
  std::wstring timeAfter;
  // Open does not return until the editor is closed, which is why the user's steps end with
  // CloseEditor.
  DriveWhile([&] { rig.editor.Open(std::nullopt); },
             [&] {
               EditorUser user(WaitForDialog(win32::kTaskEditorClass));
               ASSERT_NE(user.d.Dialog(), nullptr);
               // Empty path (and empty name, and a bad time): the path comes first.
               user.SetTime(L"25", L"00");
               EXPECT_EQ(user.Text(C::TimeBox), L"25:00");
               user.Click(C::SaveButton);
               // Each refused save raises a single box captioned Pelvane. After it is answered,
               // the editor keeps what was typed.
               messages.push_back(AnswerMessage(L"Pelvane"));
               // A path but 25:00: the time box shows the time again.
               user.Type(C::PathBox, L"C:\\Tools\\a.exe");
               user.Click(C::SaveButton);
               messages.push_back(AnswerMessage(L"Pelvane"));
               timeAfter = user.Text(C::TimeBox);
               // A good time but no name.
               user.Click(C::SaveButton);
               messages.push_back(AnswerMessage(L"Pelvane"));
               CloseEditor(user.d.Dialog());
             });
  // The checks run in this order: path first, then time, then name. One failure is reported per
  // save.
  EXPECT_EQ(messages, (std::vector<std::wstring>{L"路径不能为空", L"时间格式不正确", L"名称不能为空"}));
  // The time box is reset to some valid five-character time, not left at 25:00.
  EXPECT_EQ(timeAfter.size(), 5u);
  EXPECT_NE(timeAfter, L"25:00");
  EXPECT_EQ(rig.store.Entries(kIniPath, keys::kTasks), before);
  // Closing wrote the editor's place and ended the program.
  EXPECT_FALSE(rig.settings.ReadIniValue(keys::kGeneral, keys::kEditorHeight).empty());
  EXPECT_TRUE(Logged(rig.log, "exit"));
}

TEST(TaskEditorWindow, AWeekdayReminderIsSavedListedSwitchedOffAndDeleted) {
  EditorWindowRig rig;
  // Task 1 is a daily task with several extra keys. Deleting it later must remove each of them, as
  // the 1p and 1sj checks confirm.
  rig.Tasks("ALL=1\r\n1p=C:\\b.exe\r\n1m=重复\r\n1t=09:00\r\n1r=1\r\n1ms=2\r\n1sj=300\r\n1qs=3\r\n1ws=1\r\n1de=1\r\n");
  std::vector<std::vector<std::wstring>> rows;
  bool checkedBefore = false, checkedAfter = true;
  std::wstring question;
  DriveWhile([&] { rig.editor.Open(std::nullopt); },
             [&] {
               EditorUser user(WaitForDialog(win32::kTaskEditorClass));
               ASSERT_NE(user.d.Dialog(), nullptr);
               user.Click(C::KindWeekday);
               EXPECT_TRUE(user.Shows(C::WeekdayList));
               // Picks the first weekday in the list.
               user.d.ChooseItem(user.Get(C::WeekdayList), 0);  // 星期一
               user.Click(C::ReminderButton);
               // The reminder button puts "+" in the path box instead of a program path.
               EXPECT_EQ(user.Text(C::PathBox), L"+");
               user.Click(C::ReminderBox);
               EXPECT_TRUE(user.Shows(C::ReminderText));
               user.Type(C::ReminderText, L"该开会了");
               user.SetTime(L"08", L"30");
               SaveScreenshot(ScreenshotPath(L"tasks-editor-page"));
               user.Click(C::SaveButton);
               // Saving switches the editor to its list. The wait allows up to 3000 ms.
               ASSERT_TRUE(WaitFor([&] { return user.Shows(C::TaskList); }, 3000));
               HWND list = user.Get(C::TaskList);
               // Each row is read as five cell texts, matching the vectors compared below. They
               // are read before the untick and the deletion.
               rows = user.d.Rows(list, 5);
               SaveScreenshot(ScreenshotPath(L"tasks-list-page"));
               // Space on the selected row unticks it.
               checkedBefore = user.d.RowChecked(list, 1);
               user.d.ClickRow(list, 1);
               PressKeys({VK_SPACE});
               WaitFor([&] { return !user.d.RowChecked(list, 1); }, 3000);
               checkedAfter = user.d.RowChecked(list, 1);
               // 删除 asks about the selected row; Yes removes it.
               user.d.ClickRow(list, 0);
               user.Click(C::DeleteButton);
               // The caption ends with a space.
               HWND box = WaitForDialog(L"#32770", L"提示 ", 5000);
               if (box) {
                 question = MessageText(box);
                 DialogDriver(box).Click(DialogDriver(box).Control(IDYES));
               }
               // After Yes, a single row remains.
               WaitFor([&] { return user.d.Rows(list, 5).size() == 1; }, 3000);
               CloseEditor(user.d.Dialog());
             });
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::wstring>{L"1", L"每天时间", L"重复", L"09:00 (300秒)3次", L"C:\\b.exe"}));
  EXPECT_EQ(rows[1], (std::vector<std::wstring>{L"2", L"指定星期", L"系统提醒", L"08:30 (星期一)", L"该开会了"}));
  EXPECT_EQ(rig.Jh("2we"), "2");
  EXPECT_EQ(rig.Jh("2wz"), "该开会了");
  EXPECT_EQ(rig.Jh("2sb"), "5");
  EXPECT_TRUE(checkedBefore);
  EXPECT_FALSE(checkedAfter);
  // Once unticked, task 2 has no 2r key.
  EXPECT_FALSE(rig.HasJh("2r"));
  EXPECT_EQ(question, L"是否删除 序号1");
  EXPECT_FALSE(rig.HasJh("1p"));
  EXPECT_FALSE(rig.HasJh("1sj"));
  // Task 2 keeps its number after task 1 is deleted.
  EXPECT_EQ(rig.Jh("2m"), "系统提醒");
}

TEST(TaskEditorWindow, TwiceTheWidthDoublesEveryControlsLeftAndWidth) {
  EditorWindowRig rig;
  HWND editor = rig.window.Handle();
  ShowWindow(editor, SW_SHOWNORMAL);
  const auto places = [&] {
    std::vector<RECT> out;
    // Controls that have no handle are skipped, so both the before and after lists index the same
    // controls.
    for (const auto& entry : EditorLayout()) {
      HWND c = rig.window.ControlHandle(entry.id);
      if (!c) continue;
      RECT r;
      GetWindowRect(c, &r);
      // Turns screen coordinates into coordinates relative to the editor.
      MapWindowPoints(nullptr, editor, reinterpret_cast<POINT*>(&r), 2);
      out.push_back(r);
    }
    return out;
  };
  const std::vector<RECT> before = places();
  RECT window, client;
  GetWindowRect(editor, &window);
  GetClientRect(editor, &client);
  // The new width is the old window width plus the client width. Only the client area grows, so it
  // doubles. A window 816 wide with an 800-wide client becomes 1616 wide with a 1600-wide client.
  SetWindowPos(editor, nullptr, 0, 0, window.right - window.left + client.right, window.bottom - window.top,
               SWP_NOMOVE | SWP_NOZORDER);
  const std::vector<RECT> after = places();
  ASSERT_EQ(before.size(), after.size());
  // This guards against a check that passes trivially because too few controls were found.
  ASSERT_GT(before.size(), 100u);
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Left edge and width double while the top stays put, since the height is unchanged. A control
    // at left 10 and width 50 moves to left 20 with width 100.
    EXPECT_EQ(after[i].left, before[i].left * 2) << i;
    EXPECT_EQ(after[i].right - after[i].left, (before[i].right - before[i].left) * 2) << i;
    EXPECT_EQ(after[i].top, before[i].top) << i;
  }
  // Back to its design, every control is where it was.
  SetWindowPos(editor, nullptr, 0, 0, window.right - window.left, window.bottom - window.top,
               SWP_NOMOVE | SWP_NOZORDER);
  const std::vector<RECT> again = places();
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(EqualRect(&again[i], &before[i])) << i;
  ShowWindow(editor, SW_HIDE);
}

TEST(TaskEditorWindow, AWebAddressComesFromThePromptAndCancellingChangesNothing) {
  EditorWindowRig rig;
  std::wstring path, pathAfterCancel, defaultText;
  bool newWindowShown = false;
  DriveWhile([&] { rig.editor.Open(std::nullopt); },
             [&] {
               EditorUser user(WaitForDialog(win32::kTaskEditorClass));
               ASSERT_NE(user.d.Dialog(), nullptr);
               // The new-window option stays hidden until a web address is chosen.
               EXPECT_FALSE(user.Shows(C::NewWindowBox));
               user.Click(C::WebButton);
               HWND prompt = WaitForDialog(win32::kInputBoxClass, L"添加网页", 5000);
               ASSERT_NE(prompt, nullptr);
               DialogDriver ask(prompt);
               EXPECT_TRUE(ask.ControlByText(L"请输入网址") != nullptr);
               defaultText = ask.Text(ask.Control(win32::kInputBoxEditId));
               SaveScreenshot(ScreenshotPath(L"tasks-editor-web-prompt"));
               PressKeys({VK_END});
               TypeText(L"example.com/页面");
               PressKeys({VK_RETURN});
               WaitFor([&] { return !IsWindowVisible(prompt); }, 3000);
               path = user.Text(C::PathBox);
               newWindowShown = user.Shows(C::NewWindowBox);
               user.Click(C::WebButton);
               prompt = WaitForDialog(win32::kInputBoxClass, L"添加网页", 5000);
               ASSERT_NE(prompt, nullptr);
               // Escape cancels the prompt, so the path box keeps the first address.
               DialogDriver(prompt).Press(VK_ESCAPE);
               WaitFor([&] { return !IsWindowVisible(prompt); }, 3000);
               pathAfterCancel = user.Text(C::PathBox);
               CloseEditor(user.d.Dialog());
             });
  EXPECT_EQ(defaultText, L"http://");
  EXPECT_EQ(path, L"http://example.com/页面");
  EXPECT_TRUE(newWindowShown);
  EXPECT_EQ(pathAfterCancel, path);
  // The draft still records an entered address after the cancelled prompt.
  EXPECT_TRUE(rig.page.Draft().webAddressEntered);
}

TEST(TaskEditorWindow, DroppedShortcutsFilesAndFoldersFillTheirBoxes) {
  EditorWindowRig rig;
  TempFolder folder(L"pelvane-editor-drop");
  WriteBytes(folder / L"工具.exe", "x");
  WriteBytes(folder / L"report.txt", "x");
  ASSERT_TRUE(SaveShortcut(folder / L"编辑器.lnk", folder / L"工具.exe"));
  HWND editor = rig.window.Handle();
  ShowWindow(editor, SW_SHOWNORMAL);
  // Item 7 is chosen through the page directly rather than by clicking the list.
  rig.page.OnChosen(C::SystemOpList, 7);  // 复制文件 shows the source and destination boxes
  // Drop points are in screen coordinates, so the centre is taken from the control's screen
  // rectangle.
  const auto centre = [&](C c) {
    RECT r;
    GetWindowRect(rig.window.ControlHandle(c), &r);
    return POINTL{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };
  // Works like an OLE drag: Drop is sent only when DragEnter accepts, and the final effect is
  // returned. The data object's reference is released either way.
  const auto drop = [&](const std::wstring& name, C box) {
    IDataObject* data = ShellDataObject(folder.Path(), name);
    if (!data) return DWORD{DROPEFFECT_NONE};
    DWORD effect = DROPEFFECT_COPY;
    rig.window.DragEnter(data, 0, centre(box), &effect);
    if (effect != DROPEFFECT_NONE) rig.window.Drop(data, 0, centre(box), &effect);
    data->Release();
    return effect;
  };
  EXPECT_EQ(drop(L"编辑器.lnk", C::PathBox), static_cast<DWORD>(DROPEFFECT_COPY));
  const auto text = [&](C c) { return WindowText(rig.window.ControlHandle(c)); };
  // Compared without regard to case, since the path comes from the shortcut's target.
  EXPECT_EQ(_wcsicmp(text(C::PathBox).c_str(), (folder / L"工具.exe").c_str()), 0) << text(C::PathBox);
  // The name box receives the shortcut's file name without .lnk.
  EXPECT_EQ(text(C::NameBox), L"编辑器");
  drop(L"report.txt", C::SourceBox);
  EXPECT_EQ(text(C::SourceBox), folder / L"report.txt");
  drop(L"report.txt", C::DestinationBox);
  // The destination box receives the dropped file's folder with a trailing backslash, not the file
  // itself.
  EXPECT_EQ(text(C::DestinationBox), folder.Path() + L"\\");
  // A drop anywhere else is refused.
  EXPECT_EQ(drop(L"report.txt", C::TimeBox), static_cast<DWORD>(DROPEFFECT_NONE));
  // The refused drop leaves the time box at its five characters.
  EXPECT_EQ(text(C::TimeBox).size(), 5u);
  ShowWindow(editor, SW_HIDE);
}

}  // namespace
}  // namespace pelvane
