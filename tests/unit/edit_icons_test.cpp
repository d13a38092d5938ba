/*
 * Drives the launcher panel's icon edits the way a user would, then checks the settings file, the
 * view and the event log. EditRig wraps LauncherRig with a file that lists the groups 甲 and 乙.
 * RightPress opens the panel menu on a cell, and when menuChoice is set the fake view answers that
 * menu with it. StartOrComplete begins a pending copy, cut or swap. A later left press, a drop, or
 * a repeated StartOrComplete completes it on a cell of whatever group is shown then. Records are
 * read back as IconRecord {path, caption, icon, mark} from the keys n, nm, ng and ne, and on page
 * 0 view.cells[c - 1] shows slot c.
 */
#include <gtest/gtest.h>

#include <functional>

#include "launcher/icon_records.h"
#include "tests/rigs/launcher_rig.h"

namespace pelvane::launcher {
namespace {

using namespace pelvane_test;

struct EditRig : LauncherRig {
  // The caller's tolv text is spliced in right after the [TOLV] header, so its lines become keys
  // of that section. b=2 with 1=甲 and 2=乙 gives two groups, and the sections text follows. Filling
  // the buttons and the list first leaves group 甲 on the panel.
  explicit EditRig(const std::string& sections, const std::string& tolv = "")
      : LauncherRig("[TOLV]\r\n" + tolv + "[统计]\r\nb=2\r\n[组名]\r\n1=甲\r\n2=乙\r\n" + sections) {
    panel.RefreshGroupButtons();
    panel.RefillGroupList();
  }
  // A right press on cell c opens the menu on it.
  void RightPress(int c) {
    // The hover comes first because completions act on the hovered cell, as
    // TheMenuItemInItsPendingCaptionCompletesOnTheHoveredCell shows.
    navigation.OnPointerOverCell(c);
    panel.OnPressCell(c, MouseButton::Right, false);
  }
  // A full left click on cell c: hover, press, release. A pending edit completes on this click,
  // and the copy test shows that such a click launches nothing.
  void LeftPress(int c) {
    navigation.OnPointerOverCell(c);
    panel.OnPressCell(c, MouseButton::Left, false);
    panel.OnReleaseCell(MouseButton::Left, true);
  }
  // A key kept with an empty value reads as an empty field, so the emptied slot 9 of the swap test
  // equals IconRecord{}.
  IconRecord Slot(const std::string& group, int n) { return ReadIconRecord(settings, group, n); }
  // Tells a removed key from one kept with an empty value. A cut removes the source keys, while a
  // swap into an empty slot keeps them empty.
  bool Has(const std::string& group, const std::string& key) { return store.Has(kIniPath, group, key); }
};

// 甲 holds a web address with icon and mark at slot 2, and programs at 3 and 9. 乙 holds a marked
// web address at 10. No section has a count key, so any count seen later was written by an edit.
constexpr char kTwoGroups[] =
    "[甲]\r\n2=http://example.com/\r\n2m=网站\r\n2g=ico\\1.ico\r\n2e=1\r\n3=C:\\a.exe\r\n3m=甲三\r\n"
    "9=C:\\nine.exe\r\n9m=九\r\n[乙]\r\n10=http://b.example/\r\n10m=旧\r\n10g=ico\\1.ico\r\n10e=1\r\n";

TEST(CopyCutSwap, CopyToAnotherGroupWritesTheSourceRecordExactly) {
  EditRig rig(kTwoGroups);
  rig.RightPress(3);
  // Starts a pending copy of slot 3, the cell the menu was opened on. The menu state then shows
  // the edit submenu.
  rig.edits.StartOrComplete(PendingEdit::Kind::Copy);
  EXPECT_TRUE(rig.panel.State().menu.editSubmenu);
  // Switching to 乙 keeps the pending copy, so the press on cell 10 completes it there.
  rig.navigation.OnGroupButtonClicked(2);
  rig.LeftPress(10);
  // A plain icon copied onto a web address leaves neither icon file nor mark.
  EXPECT_EQ(rig.Slot("乙", 10), (IconRecord{"C:\\a.exe", "甲三", "", ""}));
  // The target's icon key is removed, not left empty, and its old mark goes too, since the source
  // has none.
  EXPECT_FALSE(rig.Has("乙", "10g"));
  EXPECT_EQ(rig.Slot("甲", 3), (IconRecord{"C:\\a.exe", "甲三", "", ""}));
  EXPECT_EQ(rig.view.cells[9].caption, "甲三");
  EXPECT_EQ(rig.Value("乙", "count"), "1");
  EXPECT_TRUE(rig.shell.requests.empty());  // the completing click does not launch
  EXPECT_EQ(rig.panel.State().pending.kind, PendingEdit::Kind::None);
}

TEST(CopyCutSwap, CutMovesAndCutOntoItselfOrAbandonedKeepsTheRecord) {
  EditRig rig(kTwoGroups);
  rig.RightPress(3);
  // While a cut is pending, its source cell shows no caption.
  rig.edits.StartOrComplete(PendingEdit::Kind::Cut);
  EXPECT_EQ(rig.view.cells[2].caption, "");
  // Completing a cut on its own cell keeps the record and brings its caption back.
  rig.LeftPress(3);
  EXPECT_EQ(rig.Slot("甲", 3), (IconRecord{"C:\\a.exe", "甲三", "", ""}));
  EXPECT_EQ(rig.view.cells[2].caption, "甲三");

  rig.RightPress(3);
  rig.edits.StartOrComplete(PendingEdit::Kind::Cut);
  rig.edits.StartOrComplete(PendingEdit::Kind::Copy);  // replaces the cut, which changes nothing
  // Back on 甲, slot 3's caption shows again: the abandoned cut never touched the record, and the
  // copy stays pending across the group change.
  rig.navigation.OnGroupButtonClicked(1);
  EXPECT_EQ(rig.view.cells[2].caption, "甲三");
  EXPECT_EQ(rig.panel.State().pending.kind, PendingEdit::Kind::Copy);

  rig.RightPress(3);
  rig.edits.StartOrComplete(PendingEdit::Kind::Cut);
  // A cut completed on cell 5 moves the record and removes every key of slot 3.
  rig.LeftPress(5);
  EXPECT_EQ(rig.Slot("甲", 5), (IconRecord{"C:\\a.exe", "甲三", "", ""}));
  EXPECT_FALSE(rig.Has("甲", "3"));
  EXPECT_FALSE(rig.Has("甲", "3m"));
}

TEST(CopyCutSwap, SwapExchangesRecordsAndMovesIntoEmptySlots) {
  EditRig rig(kTwoGroups);
  rig.RightPress(2);
  rig.edits.StartOrComplete(PendingEdit::Kind::Swap);
  // The swap exchanges all four fields, icon and mark included, and both cells redraw.
  rig.LeftPress(9);
  EXPECT_EQ(rig.Slot("甲", 9), (IconRecord{"http://example.com/", "网站", "ico\\1.ico", "1"}));
  EXPECT_EQ(rig.Slot("甲", 2), (IconRecord{"C:\\nine.exe", "九", "", ""}));
  EXPECT_EQ(rig.view.cells[1].caption, "九");
  EXPECT_EQ(rig.view.cells[8].caption, "网站");

  // Into an empty slot: the source is left with empty values.
  rig.RightPress(9);
  rig.edits.StartOrComplete(PendingEdit::Kind::Swap);
  // Cell 20 is empty: the web record moves there, and slot 9 keeps its key with empty values.
  rig.LeftPress(20);
  EXPECT_EQ(rig.Slot("甲", 20), (IconRecord{"http://example.com/", "网站", "ico\\1.ico", "1"}));
  EXPECT_EQ(rig.Slot("甲", 9), IconRecord{});
  EXPECT_TRUE(rig.Has("甲", "9"));
  // The count is 3: slots 2, 3 and 20. The emptied slot 9 is not counted.
  EXPECT_EQ(rig.Value("甲", "count"), "3");
}

TEST(CopyCutSwap, TheMenuItemInItsPendingCaptionCompletesOnTheHoveredCell) {
  EditRig rig(kTwoGroups);
  rig.RightPress(3);
  rig.edits.StartOrComplete(PendingEdit::Kind::Copy);
  rig.navigation.OnPointerOverCell(7);
  // Choosing the pending kind again completes it on the hovered cell 7, not on the cell the menu
  // opened on.
  rig.edits.StartOrComplete(PendingEdit::Kind::Copy);
  EXPECT_EQ(rig.Slot("甲", 7).path, "C:\\a.exe");
}

TEST(IconDrag, MovesOnThePageShownAndNotOntoItself) {
  std::string page1 = "[甲]\r\n";
  page1 += "36=C:\\p36.exe\r\n36m=三六\r\n36g=C:\\i.ico\r\n";
  EditRig rig(page1 + "count=1\r\n");
  // On page 1, cell 4 shows slot 36 and a drop on cell 20 writes slot 52, so slot = 32 × page +
  // cell. view.cells[19] is cell 20.
  rig.navigation.OnTabClicked(1);
  rig.navigation.OnPointerOverCell(4);
  // A left press whose last argument is true begins a drag. Dropping on the same cell leaves the
  // record in place and ends the drag.
  rig.panel.OnPressCell(4, MouseButton::Left, true);
  rig.edits.OnDragOverCell(4);
  rig.edits.OnDropOnCell(4);
  EXPECT_EQ(rig.Slot("甲", 36).path, "C:\\p36.exe");
  EXPECT_FALSE(rig.panel.State().drag.active);

  // There is no hover call: the pointer is still over cell 4.
  rig.panel.OnPressCell(4, MouseButton::Left, true);
  rig.edits.OnDragOverCell(20);
  EXPECT_EQ(rig.view.frame, (FrameTarget{FrameTarget::Kind::Cell, 20}));
  // Dragging over the background clears the frame drawn over cell 20.
  rig.edits.OnDragOverBackground();
  EXPECT_EQ(rig.view.frame, std::nullopt);
  rig.edits.OnDropOnCell(20);
  EXPECT_EQ(rig.Slot("甲", 52), (IconRecord{"C:\\p36.exe", "三六", "C:\\i.ico", ""}));
  // Exactly four entries remain: slot 36's keys are gone, and no empty mark key was written for
  // 52.
  EXPECT_TRUE(rig.store.Entries(kIniPath, "甲").size() == 4u);  // 52, 52m, 52g and count
  EXPECT_EQ(rig.view.cells[19].caption, "三六");
  EXPECT_EQ(rig.view.cells[3].caption, "");
}

TEST(IconCommands, DeleteAsksAndRemovesTheRecord) {
  EditRig rig(kTwoGroups);
  rig.RightPress(3);
  rig.log.clear();
  rig.commands.OnMenuCommand(MenuCommand::DeleteIcon);  // no answer queued: No
  // The panel leaves top-most before the question and restacks after it. With No, the record
  // stays.
  EXPECT_EQ(rig.log, (EventLog{"not top-most", "ask 提示 |是否删除 甲三 图标", "z-order"}));
  EXPECT_EQ(rig.Slot("甲", 3).path, "C:\\a.exe");

  rig.dialogs.answers = {true};
  // With Yes, the keys go, the cell, frame and path line clear, and the count drops from 3 to 2.
  rig.commands.OnMenuCommand(MenuCommand::DeleteIcon);
  EXPECT_FALSE(rig.Has("甲", "3"));
  EXPECT_FALSE(rig.Has("甲", "3m"));
  EXPECT_EQ(rig.view.cells[2].caption, "");
  EXPECT_EQ(rig.view.cells[2].picture, "");
  EXPECT_EQ(rig.view.frame, std::nullopt);
  EXPECT_EQ(rig.view.pathLine, "");
  EXPECT_EQ(rig.Value("甲", "count"), "2");
}

// However many keys an edit changes (the records, the marks, the count), the
// file is replaced once.
TEST(IconCommands, EachEditIsOneReplacementOfTheFile) {
  // Each case makes one edit of a different kind on a fresh rig built from kTwoGroups.
  const std::pair<const char*, std::function<void(EditRig&)>> cases[] = {
      {"delete",
       [](EditRig& r) {
         r.RightPress(2);
         r.dialogs.answers = {true};
         r.commands.OnMenuCommand(MenuCommand::DeleteIcon);
       }},
      {"copy to another group",
       [](EditRig& r) {
         r.RightPress(2);
         r.edits.StartOrComplete(PendingEdit::Kind::Copy);
         r.navigation.OnGroupButtonClicked(2);
         r.LeftPress(10);
       }},
      {"cut",
       [](EditRig& r) {
         r.RightPress(2);
         r.edits.StartOrComplete(PendingEdit::Kind::Cut);
         r.LeftPress(5);
       }},
      {"swap",
       [](EditRig& r) {
         r.RightPress(2);
         r.edits.StartOrComplete(PendingEdit::Kind::Swap);
         r.LeftPress(9);
       }},
      {"drag",
       [](EditRig& r) {
         r.navigation.OnPointerOverCell(2);
         r.panel.OnPressCell(2, MouseButton::Left, true);
         // A drop with no drag-over still moves slot 2 to cell 6.
         r.edits.OnDropOnCell(6);
       }},
  };
  for (const auto& [name, act] : cases) {
    EditRig rig(kTwoGroups);
    act(rig);
    // replaceCount counts whole-file replacements in the fake file system. A value of 1 means
    // records, marks and count went out in one write.
    EXPECT_EQ(rig.fs.replaceCount, 1) << name;
  }
}

TEST(IconCommands, SetWebMarkWritesOnlyTheMark) {
  EditRig rig(kTwoGroups);
  rig.RightPress(9);
  rig.dialogs.answers = {true};
  rig.log.clear();
  // Only the mark changes: slot 9 keeps its path and caption and gains e=1.
  rig.commands.OnMenuCommand(MenuCommand::WebMark);
  EXPECT_EQ(rig.log, (EventLog{"not top-most", "ask 提示 |是否设 九 网址标记", "z-order"}));
  EXPECT_EQ(rig.Slot("甲", 9), (IconRecord{"C:\\nine.exe", "九", "", "1"}));
}

TEST(IconCommands, LocateChoosesBrowserTreeOrPlainWindow) {
  // w1 goes into [TOLV], or is left out when null, and mark goes into 1e. A missing or 0 w1 with
  // an empty mark adds /e. w1=1 with an empty mark, or mark x with w1=0, drops /e. Mark 1 with
  // w1=1 opens the path itself.
  struct Case {
    const char* w1;
    const char* mark;
    std::string expected;
  } cases[] = {
      {nullptr, "", "run explorer /n,/e,/select,\"C:\\a, b.exe\""},
      {"0", "", "run explorer /n,/e,/select,\"C:\\a, b.exe\""},
      {"1", "", "run explorer /n,/select,\"C:\\a, b.exe\""},
      {"0", "x", "run explorer /n,/select,\"C:\\a, b.exe\""},
      {"1", "1", "open C:\\a, b.exe"},
      // A marked icon goes to the browser: the default one, or the named one with 用IE打开网址.
      {"1\r\nie=1", "1", "open Iexplore.exe C:\\a, b.exe"},
  };
  for (const auto& c : cases) {
    // The path holds a comma and a space, so the select argument is quoted. The last case's w1
    // text carries a second line, which adds ie=1 to [TOLV].
    EditRig rig(std::string("[甲]\r\n1=C:\\a, b.exe\r\n1e=") + c.mark + "\r\n",
                c.w1 ? std::string("w1=") + c.w1 + "\r\n" : "");
    rig.RightPress(1);
    rig.log.clear();
    rig.commands.OnMenuCommand(MenuCommand::Locate);
    EXPECT_EQ(rig.log, EventLog{c.expected}) << (c.w1 ? c.w1 : "-") << c.mark;
  }
}

TEST(PanelMenu, ItemsFollowThePressedCellAndThePendingEdit) {
  EditRig rig(kTwoGroups);
  // Finds a command's item in the last menu shown. A missing one yields a placeholder captioned ?,
  // which then fails the checks.
  auto item = [&](MenuCommand c) {
    for (const auto& i : rig.view.lastMenu) {
      if (i.command == c) return i;
    }
    return MenuItem{c, "?"};
  };
  rig.RightPress(20);  // empty cell
  // An empty cell still gets all 16 items. Those that need an icon are disabled, while ModifyIcon
  // stays enabled.
  ASSERT_EQ(rig.view.lastMenu.size(), 16u);
  EXPECT_FALSE(item(MenuCommand::Locate).enabled);
  EXPECT_FALSE(item(MenuCommand::DeleteIcon).enabled);
  EXPECT_FALSE(item(MenuCommand::Copy).enabled);
  EXPECT_TRUE(item(MenuCommand::ModifyIcon).enabled);
  EXPECT_TRUE(item(MenuCommand::AddIcon).separatorBefore);
  EXPECT_EQ(item(MenuCommand::About).caption, "关于 Pelvane");

  // The fake answers the next menu with Swap, so pressing cell 3 opens the menu and starts a swap
  // from it at once.
  rig.view.menuChoice = MenuCommand::Swap;
  rig.RightPress(3);
  EXPECT_EQ(rig.panel.State().pending.kind, PendingEdit::Kind::Swap);
  EXPECT_TRUE(item(MenuCommand::Locate).enabled);
  EXPECT_EQ(item(MenuCommand::Copy).caption, "复制图标");
  // A press completes the swap; open the menu on the background route instead.
  rig.commands.OpenPanelMenu();
  // While a swap is pending, its own item is captioned 到此图标, and Cut keeps its normal caption.
  EXPECT_EQ(item(MenuCommand::Swap), (MenuItem{MenuCommand::Swap, "到此图标", true, true, false, true}));
  EXPECT_EQ(item(MenuCommand::Cut).caption, "剪贴图标");
  rig.view.menuChoice = MenuCommand::Copy;
  // The first call chooses Copy, which replaces the pending swap. The second shows the menu again:
  // Copy now reads 粘贴图标 and Swap is back to 交换图标.
  rig.commands.OpenPanelMenu();
  rig.commands.OpenPanelMenu();
  EXPECT_EQ(item(MenuCommand::Copy), (MenuItem{MenuCommand::Copy, "粘贴图标", true, true, false, true}));
  EXPECT_EQ(item(MenuCommand::Swap).caption, "交换图标");
}

TEST(PanelMenu, CommandsOfOtherPartsReachTheirOwners) {
  struct Case {
    MenuCommand command;
    std::string logged;
  } cases[] = {
      {MenuCommand::ModifyIcon, "icon properties"},
      {MenuCommand::HotkeySettings, "hotkeys C:\\a.exe|甲三"},
      // A right press on a cell places icons: the editor takes that icon.
      {MenuCommand::ScheduledTasks, "open editor C:\\a.exe|甲三"},
      {MenuCommand::NewBackground, "new background"},
      {MenuCommand::GroupManagement, "group management"},
      {MenuCommand::Settings, "properties"},
      {MenuCommand::About, "about"},
  };
  for (const auto& c : cases) {
    EditRig rig(kTwoGroups);
    // The right press makes slot 3's path and caption the icon that the hotkey settings and the
    // task editor receive.
    rig.RightPress(3);
    rig.log.clear();
    rig.commands.OnMenuCommand(c.command);
    EXPECT_EQ(rig.log, EventLog{c.logged}) << c.logged;
  }
  EditRig rig(kTwoGroups);
  rig.navigation.OnGroupButtonClicked(1);  // placing ends
  // With no icon being placed, the editor opens without one.
  rig.commands.OnMenuCommand(MenuCommand::ScheduledTasks);
  EXPECT_EQ(rig.log.back(), "open editor");
  rig.commands.OnMenuCommand(MenuCommand::StopMusic);
  EXPECT_EQ(rig.music.stops, 1);
}

TEST(IconCommands, SendToDesktopWritesAShortcutNamedByTheCaption) {
  EditRig rig(kTwoGroups);
  // Slot 4 gets a caption with backslashes, and page 0 is reloaded so that cell 4 shows it.
  rig.settings.WriteIniValue("甲", "4", "C:\\x\\a.exe");
  rig.settings.WriteIniValue("甲", "4m", "a\\..\\b");
  rig.navigation.LoadPage(0);
  // Only C:\a.exe exists in the fake file system. Slot 4's target does not, yet its shortcut is
  // still saved.
  rig.fs.Put("C:\\a.exe", "");
  rig.RightPress(2);
  rig.commands.OnMenuCommand(MenuCommand::SendToDesktop);
  rig.RightPress(3);
  rig.commands.OnMenuCommand(MenuCommand::SendToDesktop);
  rig.RightPress(4);
  rig.commands.OnMenuCommand(MenuCommand::SendToDesktop);
  ASSERT_EQ(rig.links.saved.size(), 3u);
  EXPECT_EQ(rig.links.saved[0], (platform::Shortcut{"C:\\Users\\me\\Desktop\\网站.lnk", "http://example.com/", "",
                                                    "http://example.com/", "D:\\Win\\System32\\url.dll"}));
  EXPECT_EQ(rig.links.saved[1],
            (platform::Shortcut{"C:\\Users\\me\\Desktop\\甲三.lnk", "C:\\a.exe", "", "C:\\", "C:\\a.exe"}));
  // Backslashes in the caption become underscores, so a\..\b gives a_.._b.lnk inside the desktop
  // folder.
  EXPECT_EQ(rig.links.saved[2].linkPath, "C:\\Users\\me\\Desktop\\a_.._b.lnk");
}

TEST(IconCommands, AddIconFromTheDialogGoesToTheHoveredCell) {
  EditRig rig(kTwoGroups);
  rig.fs.Put("C:\\Tools\\tool.exe", "");
  rig.dialogs.chosenFile = "C:\\Tools\\tool.exe";
  rig.view.menuChoice = MenuCommand::AddIcon;
  // The right press runs AddIcon at once. The chosen file lands in the hovered slot 12, captioned
  // by its name without .exe.
  rig.RightPress(12);
  EXPECT_EQ(rig.Slot("甲", 12), (IconRecord{"C:\\Tools\\tool.exe", "tool", "", ""}));
  rig.log.clear();
  // An empty choice acts as a cancelled dialog: only the dialog and the restacking around it are
  // logged, in that order.
  rig.dialogs.chosenFile.clear();
  rig.commands.OnMenuCommand(MenuCommand::AddIcon);
  EXPECT_EQ(rig.log, (EventLog{"open file 添加图标|所有文件", "not top-most", "z-order"}));
}

}  // namespace
}  // namespace pelvane::launcher
