// The settings dialog's real window and frames driven as a user would: the
// boxes show the file and write their keys, the group frame adds, refuses,
// moves and deletes through the real input and message boxes, the icon
// frame saves with Enter, and Esc, Alt+F4 and the close buttons close it.
#include <gtest/gtest.h>
#include <ole2.h>

#include "core/process_picker.h"
#include "hotkeys/hotkey_page.h"
#include "hotkeys/win/hotkey_frame_window.h"
#include "launcher/win/group_frame_window.h"
#include "launcher/win/icon_frame_window.h"
#include "platform/win32/dialogs_win32.h"
#include "platform/win32/input_box.h"
#include "shell/option_notices.h"
#include "shell/settings_contents.h"
#include "shell/settings_dialog.h"
#include "shell/win/backups_frame_window.h"
#include "shell/win/properties_frame_window.h"
#include "shell/win/settings_window.h"
#include "tasks/win/process_picker_window.h"
#include "tests/rigs/launcher_rig.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

// The 300 ms wait happens even when no screenshot is taken. A failed CreateDirectoryW, for
// instance because the folder already exists, is ignored.
void Shot(const std::wstring& name) {
  Sleep(300);  // the last controls painted
  if (const char* folder = std::getenv("PELVANE_SCREENSHOTS")) {
    CreateDirectoryW(HostPathToWindows(folder).c_str(), nullptr);
    SaveScreenshot(HostPathToWindows(folder) + L"\\" + name + L".png");
  }
}

// The real window and frames over the launcher rig; a plain window stands
// in for the panel the dialog is modal over.
struct WindowRig : LauncherRig {
  // The steps run in order: the real dialogs get their owner, each view is attached to its model,
  // each view is registered with the settings window under its frame kind, and only then is the
  // window created with the dialog owner.
  explicit WindowRig(const std::string& ini) : LauncherRig(ini) {
    // A visible captioned popup stands in for the panel. Its rectangle is what the centring check
    // compares against.
    panelWindow = CreateWindowExW(0, L"STATIC", L"panel", WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 200, 611, 390,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    realDialogs.SetOwner(panelWindow);
    propertiesView.Attach(&properties);
    groupView.Attach(&groups);
    iconView.Attach(&icons);
    hotkeyView.Attach(&hotkeyPage);
    backupsView.Attach(&backupsFrame);
    window.AttachFrame(SettingsFrame::Properties, propertiesView);
    window.AttachFrame(SettingsFrame::Groups, groupView);
    window.AttachFrame(SettingsFrame::IconProperties, iconView);
    window.AttachFrame(SettingsFrame::Hotkeys, hotkeyView);
    window.AttachFrame(SettingsFrame::Backups, backupsView);
    // Create takes the SettingsDialogOwner declared last among the members.
    EXPECT_TRUE(window.Create(panelWindow, dialog));
    EXPECT_TRUE(pickerWindow.Create(panelWindow));
    pickerWindow.Attach(&picker);
  }
  ~WindowRig() { DestroyWindow(panelWindow); }

  HWND panelWindow = nullptr;
  win32::Dialogs realDialogs;
  FakeTimers timers;
  FakeGlobalHotkeys hotkeys;
  FakeInput input;
  FakeWindowManager windows;
  FakeProcesses processes;
  RunFlags flags;
  // A dispatcher over fakes. Hotkeys saved in the hotkey frame end up registered with rig.hotkeys,
  // which the hotkey test inspects.
  HotkeyDispatcher dispatcher{
      HotkeyServices{settings, timers, hotkeys, input, desktop, windows, shell, fs, processes, flags},
      HotkeyOwners{panelFrame, settingsDialog, taskEditor, exit}};
  win32::PropertiesFrameWindow propertiesView;
  win32::GroupFrameWindow groupView;
  win32::IconFrameWindow iconView;
  win32::HotkeyFrameWindow hotkeyView;
  win32::ProcessPickerWindow pickerWindow;
  win32::SettingsWindow window;
  // Declared after processes and pickerWindow, both of which it takes by reference.
  ProcessPicker picker{processes, pickerWindow};
  PropertiesFrame properties{PropertiesServices{settings, timers, realDialogs, process}, propertiesView, appearance};
  OptionNotices optionNotices{settings, OptionOwners{appearance, placement, tray, taskEditor, flags}};
  // Writes to the rig's log. Both the group manager and the hotkey page are given it as the step
  // run before removing.
  FakeBackups beforeRemoving{&log};
  launcher::GroupManager groups{launcher::GroupManagerServices{settings, fs, realDialogs, timers, process}, groupView,
                                panel, beforeRemoving};
  launcher::IconProperties icons{launcher::IconPropertiesServices{settings, fs, realDialogs, process}, iconView, panel,
                                 placement};
  HotkeyPage hotkeyPage{HotkeyPageServices{settings, fs, realDialogs, timers}, hotkeyView,
                        HotkeyPageTargets{dispatcher, picker, placement, beforeRemoving}};
  FakeClock clock;
  RecordCounter counter;
  SettingsBackups backups{BackupServices{settings, fs, clock, timers, realDialogs, counter}};
  win32::BackupsFrameWindow backupsView;
  BackupsFrame backupsFrame{BackupsFrameServices{backups, realDialogs, clock}, backupsView};
  // Declared last because it takes references to the window and every frame built above.
  SettingsDialogOwner dialog{SettingsDialogParts{window, properties, groups, icons, hotkeyPage, backupsFrame, panel,
                                                 placement, timers, process}};
};

// The default empty caption is used where the test does not check the frame's title.
HWND WaitForSettings(const std::wstring& caption = L"") { return WaitForDialog(win32::kSettingsClass, caption); }

// A message box of this process with the title, answered with Enter (its
// default button: OK, or Yes).
void AnswerMessage(const std::wstring& title, const std::wstring& shot = L"") {
  // "#32770" is the system dialog class that message boxes use.
  HWND box = WaitForDialog(L"#32770", title);
  ASSERT_NE(box, nullptr) << Narrow(title);
  if (!shot.empty()) Shot(shot);
  DialogDriver(box).Press(VK_RETURN);
  // Waits until the box hides, so the next step acts on the frame rather than the box. The wait's
  // result is not checked.
  WaitFor([&] { return !IsWindowVisible(box); }, 3000);
}

// Types into the input box with that title and answers 确定 with Enter.
void AnswerInput(const std::wstring& title, const std::wstring& text, const std::wstring& shot = L"") {
  HWND box = WaitForDialog(win32::kInputBoxClass, title);
  ASSERT_NE(box, nullptr) << Narrow(title);
  DialogDriver input(box);
  // Replace sets the whole edit text instead of adding to it.
  input.Replace(input.Control(win32::kInputBoxEditId), text);
  if (!shot.empty()) Shot(shot);
  input.Press(VK_RETURN);
  WaitFor([&] { return !IsWindowVisible(box); }, 3000);
}

TEST(SettingsWindow, PropertiesShowTheFileAndEachBoxWritesItsKey) {
  // The checks below tie keys to controls. tm=150 shows as 应用150 on the opacity button, windows=3
  // checks kRunStateId + 3, and color=3 checks kThemeId + 3.
  WindowRig rig("[TOLV]\r\nts=1\r\ntm=150\r\nwi=-2\r\n3D=1\r\nwindows=3\r\nS=1\r\ncolor1=1\r\ncolor=3\r\nso=1\r\n");
  RECT panel{}, dialog{};
  DriveWhile([&] { rig.dialog.OpenProperties(); },
             [&] {
               DialogDriver d(WaitForSettings(L"后台设置"));
               ASSERT_NE(d.Dialog(), nullptr);
               GetWindowRect(rig.panelWindow, &panel);
               GetWindowRect(d.Dialog(), &dialog);
               // Option boxes are numbered kOptionBoxId plus the OptionBox value.
               auto box = [&](OptionBox b) { return d.Control(win32::kOptionBoxId + static_cast<int>(b)); };
               EXPECT_TRUE(d.Checked(box(OptionBox::MaximizeWeb)));
               EXPECT_TRUE(d.Checked(box(OptionBox::ClickSound)));
               EXPECT_TRUE(d.Checked(box(OptionBox::Transparency)));
               EXPECT_FALSE(d.Checked(box(OptionBox::TopMost)));
               EXPECT_TRUE(d.Visible(box(OptionBox::StartInTray)));
               EXPECT_TRUE(d.Checked(box(OptionBox::StartInTray)));
               // The file has no key for this box yet it shows checked. Unticking it writes mt=0.
               EXPECT_TRUE(d.Checked(box(OptionBox::MissedTasks)));  // not stored: on
               EXPECT_EQ(d.Text(box(OptionBox::MissedTasks)), L"显示错过的任务");
               EXPECT_TRUE(d.Checked(d.Control(win32::kRunStateId + 3)));
               EXPECT_TRUE(d.Checked(d.Control(win32::kThemeId + 3)));
               EXPECT_EQ(d.Text(d.Control(win32::kModeButtonId)), L"自动背景");
               EXPECT_EQ(d.Text(d.Control(win32::kOpacityApplyId)), L"应用150");
               Shot(L"settings-properties");

               // Checking TopMost turns the stored wi=-2 into -1.
               d.Click(box(OptionBox::TopMost));
               EXPECT_TRUE(WaitFor([&] { return d.Checked(box(OptionBox::TopMost)); }, 3000));
               EXPECT_EQ(d.Text(box(OptionBox::NamedBrowser)), L"用IE打开网址");
               EXPECT_FALSE(d.Checked(box(OptionBox::NamedBrowser)));
               d.Click(box(OptionBox::NamedBrowser));
               EXPECT_TRUE(WaitFor([&] { return d.Checked(box(OptionBox::NamedBrowser)); }, 3000));
               d.Click(box(OptionBox::MissedTasks));
               EXPECT_TRUE(WaitFor([&] { return !d.Checked(box(OptionBox::MissedTasks)); }, 3000));
               // Choosing the second run state hides the start-in-tray box and writes windows=1.
               d.Click(d.Control(win32::kRunStateId + 1));
               EXPECT_TRUE(WaitFor([&] { return !d.Visible(box(OptionBox::StartInTray)); }, 3000));
               // Custom colour swaps the theme radios for RGB boxes and ends with color1=2.
               d.Click(box(OptionBox::CustomColour));
               HWND green = d.Control(win32::kColourBoxId + 1);
               ASSERT_TRUE(WaitFor([&] { return d.Visible(green); }, 3000));
               EXPECT_FALSE(d.Visible(d.Control(win32::kThemeId + 1)));
               // The preview carries its label.
               EXPECT_TRUE(d.Visible(d.Control(win32::kPreviewId)));
               EXPECT_EQ(d.Text(d.Control(win32::kPreviewId)), L"预览RGB色");
               // 300 typed into the green box is replaced by 0, which is also what G holds at the
               // end.
               d.Type(green, L"300");
               EXPECT_TRUE(WaitFor([&] { return d.Text(green) == L"0"; }, 3000));
               // The first colour box takes 120. Apply stores it as R.
               d.Type(d.Control(win32::kColourBoxId), L"120");
               d.Click(d.Control(win32::kColourApplyId));
               Shot(L"settings-properties-custom-colour");
               // Esc closes the dialog. The keys each box already wrote stay in the file.
               d.Press(VK_ESCAPE);
             });
  EXPECT_FALSE(rig.window.IsOpen());
  // Centred on the panel.
  EXPECT_NEAR((dialog.left + dialog.right) / 2, (panel.left + panel.right) / 2, 2);
  EXPECT_NEAR((dialog.top + dialog.bottom) / 2, (panel.top + panel.bottom) / 2, 2);
  EXPECT_EQ(rig.Value("TOLV", "wi"), "-1");
  EXPECT_EQ(rig.Value("TOLV", "ie"), "1");
  EXPECT_EQ(rig.Value("TOLV", "mt"), "0");
  EXPECT_EQ(rig.Value("TOLV", "windows"), "1");
  EXPECT_EQ(rig.Value("TOLV", "color1"), "2");
  EXPECT_EQ(rig.Value("TOLV", "R"), "120");
  EXPECT_EQ(rig.Value("TOLV", "G"), "0");
  EXPECT_TRUE(Logged(rig.log, "edge watcher"));
}

TEST(SettingsWindow, GroupFrameWithRealInputAndMessageBoxes) {
  // Two groups, A with no records and B with one. The summary counts come from these.
  WindowRig rig("[统计]\r\nb=2\r\n[组名]\r\n1=A\r\n2=B\r\n[B]\r\n1=C:\\b.exe\r\n");
  DriveWhile([&] { rig.dialog.OpenGroupManagement(); },
             [&] {
               DialogDriver d(WaitForSettings(L"组管理"));
               ASSERT_NE(d.Dialog(), nullptr);
               HWND list = d.Control(win32::kGroupListId);
               EXPECT_EQ(d.Items(list), (std::vector<std::wstring>{L"A", L"B"}));
               // The summary is a line the user sees in the frame.
               HWND summary = d.Control(win32::kGroupSummaryId);
               EXPECT_EQ(d.Text(summary), L"共有组 2个  A 组共有 0 个记录");
               EXPECT_TRUE(IsWindowVisible(summary));
               d.ClickItem(list, 1);
               EXPECT_TRUE(WaitFor([&] { return d.Text(summary) == L"共有组 2个  B 组共有 1 个记录"; }, 3000));
               Shot(L"settings-groups");

               d.Click(d.Control(win32::kAddGroupId));
               // The new group is appended and selected, so the list's text is its name.
               AnswerInput(L"添加组", L"新组", L"settings-input-box");
               EXPECT_TRUE(WaitFor([&] { return d.Items(list).size() == 3; }, 3000));
               EXPECT_EQ(d.Text(list), L"新组");

               // A name that differs only in letter case is refused.
               d.Click(d.Control(win32::kAddGroupId));
               // "b" matches the existing B when case is ignored. It is refused with a message
               // box, and the list keeps three names.
               AnswerInput(L"添加组", L"b");
               AnswerMessage(L"Pelvane", L"settings-groups-refused");
               EXPECT_EQ(d.Items(list).size(), 3u);

               // Index 2 holds 新组. Moving it up puts it at index 1, which leaves B at index 2 to
               // be renamed 乙.
               d.ClickItem(list, 2);
               d.Click(d.Control(win32::kMoveUpId));
               EXPECT_TRUE(WaitFor([&] { return d.Items(list)[1] == L"新组"; }, 3000));
               d.ClickItem(list, 2);
               d.Click(d.Control(win32::kRenameGroupId));
               AnswerInput(L"重命名", L"乙");
               EXPECT_TRUE(WaitFor([&] { return d.Items(list)[2] == L"乙"; }, 3000));
               // Deleting 新组 after confirming leaves A and 乙.
               d.ClickItem(list, 1);
               d.Click(d.Control(win32::kDeleteGroupId));
               AnswerMessage(L"组删除");
               EXPECT_TRUE(WaitFor([&] { return d.Items(list) == std::vector<std::wstring>{L"A", L"乙"}; }, 3000));
               d.Click(d.Control(win32::kGroupsCloseId));
             });
  EXPECT_FALSE(rig.window.IsOpen());
  // The group count b ends at 2, since one group was added and one deleted.
  EXPECT_EQ(rig.Value("统计", "b"), "2");
  EXPECT_EQ(rig.Value("组名", "1"), "A");
  EXPECT_EQ(rig.Value("组名", "2"), "乙");
  EXPECT_EQ(rig.Value("乙", "1"), "C:\\b.exe");
  // The rename carried B's record over to [乙] and left [B] empty.
  EXPECT_EQ(rig.Value("B", "1"), "");
}

TEST(SettingsWindow, IconFrameSavesWithEnterAndEachFrameClosesWithItsKeys) {
  // One group G with record 1 captioned 甲.
  WindowRig rig("[TOLV]\r\nts=0\r\n[统计]\r\nb=1\r\n[组名]\r\n1=G\r\n[G]\r\n1=C:\\a.exe\r\n1m=甲\r\n");
  rig.panel.RefillGroupList();
  rig.navigation.OnPointerOverCell(3);
  // Hovering and right-pressing cell 3 chooses the slot the frame edits. The save below lands on
  // key 3 of [G] and on cells[2] of the view.
  rig.panel.OnPressCell(3, launcher::MouseButton::Right, false);
  DriveWhile([&] { rig.dialog.OpenIconProperties(); },
             [&] {
               DialogDriver d(WaitForSettings(L"修改值"));
               ASSERT_NE(d.Dialog(), nullptr);
               EXPECT_FALSE(d.Visible(d.Control(win32::kWebMarkBoxId)));
               d.Type(d.Control(win32::kIconPathId), L"C:\\新\\x.exe");
               d.Type(d.Control(win32::kIconCaptionId), L"新图标");
               Shot(L"settings-icon-properties");
               // Enter saves and closes the icon frame.
               d.Press(VK_RETURN);
             });
  EXPECT_FALSE(rig.window.IsOpen());
  EXPECT_EQ(rig.Value("G", "3"), "C:\\新\\x.exe");
  EXPECT_EQ(rig.Value("G", "3m"), "新图标");
  EXPECT_EQ(rig.view.cells[2].caption, "新图标");

  // Text dropped on the caption box takes its place.
  OleInitialize(nullptr);
  const std::wstring dropped = L"拖来的标题";
  ASSERT_TRUE(OpenClipboard(rig.panelWindow));
  EmptyClipboard();
  // After SetClipboardData the system owns this memory, so it is not freed here.
  HGLOBAL clipText = GlobalAlloc(GMEM_MOVEABLE, (dropped.size() + 1) * sizeof(wchar_t));
  memcpy(GlobalLock(clipText), dropped.c_str(), (dropped.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(clipText);
  SetClipboardData(CF_UNICODETEXT, clipText);
  CloseClipboard();
  IDataObject* clip = nullptr;
  ASSERT_EQ(OleGetClipboard(&clip), S_OK);
  DWORD effect = DROPEFFECT_COPY;
  // Calls the caption box's drop target directly with the clipboard's data object, without a real
  // drag.
  rig.iconView.CaptionDropTarget()->Drop(clip, 0, POINTL{0, 0}, &effect);
  clip->Release();
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_EQ(rig.icons.Draft().caption, Narrow(dropped));

  // Esc in the icon frame, Alt+F4 in the properties, Esc in the groups.
  DriveWhile([&] { rig.dialog.OpenIconProperties(); },
             [&] {
               DialogDriver d(WaitForSettings(L"修改值"));
               // Text typed and then dropped with Esc is not saved, so 3m keeps its earlier
               // caption.
               d.Type(d.Control(win32::kIconCaptionId), L"不存");
               d.Press(VK_ESCAPE);
             });
  EXPECT_EQ(rig.Value("G", "3m"), "新图标");
  DriveWhile([&] { rig.dialog.OpenProperties(); },
             [&] {
               DialogDriver d(WaitForSettings(L"后台设置"));
               // Alt+F4 goes to the foreground window, so the dialog is brought forward first.
               SetForegroundWindow(d.Dialog());
               PressKeys({VK_MENU, VK_F4});
             });
  EXPECT_FALSE(rig.window.IsOpen());
  DriveWhile([&] { rig.dialog.OpenGroupManagement(); },
             [&] {
               DialogDriver d(WaitForSettings());
               d.Press(VK_ESCAPE);
             });
  EXPECT_FALSE(rig.window.IsOpen());
  // Four dialog sessions in this test give four entries starting "edge watcher".
  EXPECT_EQ(CountPrefix(rig.log, "edge watcher"), 4u);
}

TEST(SettingsWindow, HotkeyFrameTakesKeyPressesTargetsAndTheList) {
  // One saved hotkey, 甲, on Ctrl+A (code 65). ALL holds the count of records.
  WindowRig rig(
      "[TOLV]\r\nts=0\r\nyj=1\r\n[HOT]\r\nALL=1\r\n1v=甲\r\n1n=Ctrl + A\r\n1m=Ctrl\r\n1c=65\r\n"
      "1p=C:\\a.exe\r\n");
  rig.processes.running = {{7, "Note.exe"}, {8, "calc.exe"}};
  DriveWhile(
      [&] {
        // Opened from an icon, the path and name come filled in. The path box and save button are
        // disabled and the list is hidden.
        rig.dialog.OpenHotkeys({"C:\\图标.exe", "图标", ""});
      },
      [&] {
        DialogDriver d(WaitForSettings(L"热键设置"));
        ASSERT_NE(d.Dialog(), nullptr);
        HWND keyBox = d.Control(win32::kHotkeyKeyBoxId);
        HWND path = d.Control(win32::kHotkeyPathId);
        EXPECT_EQ(d.Text(path), L"C:\\图标.exe");
        EXPECT_EQ(d.Text(d.Control(win32::kHotkeyNameId)), L"图标");
        EXPECT_FALSE(d.Enabled(path));
        EXPECT_FALSE(d.Enabled(d.Control(win32::kHotkeySaveId)));
        EXPECT_FALSE(d.Visible(d.Control(win32::kHotkeyListId)));
        // The key box has the focus 300 ms after opening.
        rig.timers.Advance(kKeyBoxFocusDelayMs);

        // Typing gives no text; a combination shows its name.
        d.Click(keyBox);
        PressKeys({'X'});
        EXPECT_TRUE(WaitFor([&] { return d.Text(keyBox) == L"X"; }, 3000));
        PressKeys({VK_CONTROL, VK_MENU, 'K'});
        EXPECT_TRUE(WaitFor([&] { return d.Text(keyBox) == L"Alt + Ctrl + K"; }, 3000));
        // Shift alone after a combination clears the box when released.
        PressKeys({VK_SHIFT});  // a modifier alone is wiped on release
        EXPECT_TRUE(WaitFor([&] { return d.Text(keyBox).empty(); }, 3000));
        PressKeys({VK_CONTROL, VK_MENU, 'K'});
        EXPECT_TRUE(WaitFor([&] { return d.Text(keyBox) == L"Alt + Ctrl + K"; }, 3000));
        EXPECT_TRUE(d.Enabled(d.Control(win32::kHotkeySaveId)));
        Shot(L"settings-hotkeys");

        // 结束进程 takes its process from the picker.
        d.ChooseEntry(d.Control(win32::kHotkeyFunctionsId), kEndProcessPosition);
        HWND pickerWindow = WaitForDialog(win32::kPickerClass);
        ASSERT_NE(pickerWindow, nullptr);
        DialogDriver picker(pickerWindow);
        Shot(L"settings-hotkeys-picker");
        picker.DoubleClickItem(picker.Control(win32::kPickerListId), 0);
        EXPECT_TRUE(WaitFor([&] { return d.Text(path) == L"Note.exe"; }, 3000));
        EXPECT_EQ(d.Text(d.Control(win32::kHotkeyNameId)), L"结束进程");
        EXPECT_EQ(d.Text(keyBox), L"");
        EXPECT_EQ(d.Text(d.Control(win32::kHotkeyFunctionsId)), L"结束进程");

        // A save without a combination is refused.
        d.Click(d.Control(win32::kHotkeySaveId));
        AnswerMessage(L"Pelvane", L"settings-hotkeys-no-key");
        EXPECT_TRUE(rig.window.IsOpen());
        d.Click(keyBox);
        // Shown as "Shift + Ctrl + F5" but stored as modifiers "Ctrl+Shift" with code 116.
        PressKeys({VK_CONTROL, VK_SHIFT, VK_F5});
        EXPECT_TRUE(WaitFor([&] { return d.Text(keyBox) == L"Shift + Ctrl + F5"; }, 3000));
        d.Click(d.Control(win32::kHotkeySaveId));
      });
  EXPECT_FALSE(rig.window.IsOpen());
  // The save adds record 2, so ALL becomes 2. It is registered under id 2 for 6 and 116, which
  // match MOD_CONTROL|MOD_SHIFT and VK_F5.
  EXPECT_EQ(rig.Value("HOT", "ALL"), "2");
  EXPECT_EQ(rig.Value("HOT", "2p"), "Note.exe");
  EXPECT_EQ(rig.Value("HOT", "2b"), "1");
  EXPECT_EQ(rig.Value("HOT", "2m"), "Ctrl+Shift");
  EXPECT_EQ(rig.Value("HOT", "2c"), "116");
  EXPECT_EQ(rig.hotkeys.IdFor(6, 116), 2);

  // The list: the first record chosen, a hand-typed path saved over it,
  // then the second deleted.
  DriveWhile([&] { rig.dialog.OpenHotkeys({}); },
             [&] {
               DialogDriver d(WaitForSettings(L"热键设置"));
               ASSERT_NE(d.Dialog(), nullptr);
               // Opening the list selects the first record, so the key box shows Ctrl + A.
               d.Click(d.Control(win32::kHotkeyManageId));
               HWND list = d.Control(win32::kHotkeyListId);
               ASSERT_TRUE(WaitFor([&] { return d.Visible(list); }, 3000));
               EXPECT_EQ(d.Items(list), (std::vector<std::wstring>{L"甲", L"结束进程"}));
               EXPECT_EQ(d.Text(d.Control(win32::kHotkeyKeyBoxId)), L"Ctrl + A");
               d.ClickItem(list, 1);
               EXPECT_TRUE(WaitFor([&] { return d.Text(d.Control(win32::kHotkeyPathId)) == L"Note.exe"; }, 3000));
               Shot(L"settings-hotkeys-list");
               d.Click(d.Control(win32::kHotkeyDeleteId));
               // The title must match exactly, trailing space included.
               AnswerMessage(L"提示 ", L"settings-hotkeys-delete");
               EXPECT_TRUE(WaitFor([&] { return d.Items(list) == std::vector<std::wstring>{L"甲"}; }, 3000));
               // After the delete, the type-path button enables the path box, and the typed path
               // is saved over record 1.
               d.Click(d.Control(win32::kHotkeyTypePathId));
               HWND path = d.Control(win32::kHotkeyPathId);
               EXPECT_TRUE(WaitFor([&] { return d.Enabled(path); }, 3000));
               d.Replace(path, L"D:\\新\\b.exe");
               d.Click(d.Control(win32::kHotkeySaveId));
             });
  // ALL is back to 1. Record 1 keeps its key name with the new path, record 2 is gone, and only
  // Ctrl+A (2, 65) stays registered.
  EXPECT_EQ(rig.Value("HOT", "ALL"), "1");
  EXPECT_EQ(rig.Value("HOT", "1p"), "D:\\新\\b.exe");
  EXPECT_EQ(rig.Value("HOT", "1n"), "Ctrl + A");
  EXPECT_EQ(rig.Value("HOT", "2p"), "");
  EXPECT_EQ(rig.hotkeys.registered.size(), 1u);
  EXPECT_EQ(rig.hotkeys.IdFor(2, 65), 1);
}

}  // namespace
}  // namespace pelvane
