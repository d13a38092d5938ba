/*
 * Exercises the launcher panel through LauncherRig, which joins the panel, navigation, adding,
 * edits and commands objects to a fake view, settings, file system, shell, dialogs and event log,
 * all started from one INI text. GroupsIni and GroupWithIcons build that text: a [TOLV] section, a
 * group count under [统计] b, names under [组名], and numbered slots per group with suffixed keys such
 * as m, g and e. The tests cover refilling the list and buttons, tabs derived from a group's
 * count, switching groups by button, list and pointer, presses and releases, the help line, and
 * launching by run state.
 */
#include <gtest/gtest.h>

#include "core/paths.h"

#include "launcher/icon_records.h"
#include "tests/rigs/launcher_rig.h"

namespace pelvane::launcher {
namespace {

using namespace pelvane_test;

// tolv is spliced into [TOLV] as raw lines, so it must end in CRLF. For 3 groups the result stores
// b=3 and the names 组1 to 组3.
std::string GroupsIni(int groups, const std::string& tolv = "") {
  std::string ini = "[TOLV]\r\n" + tolv + "[统计]\r\nb=" + std::to_string(groups) + "\r\n[组名]\r\n";
  for (int k = 1; k <= groups; ++k) ini += std::to_string(k) + "=组" + std::to_string(k) + "\r\n";
  return ini;
}

// Group 组1 with `icons` programs in slots 1.. and a count as stored.
std::string GroupWithIcons(int icons) {
  // Only 组1 is written, so callers pair it with a GroupsIni of at least one group; 40 icons gives
  // slots 1 to 40 and count=40.
  std::string ini = "[组1]\r\n";
  for (int n = 1; n <= icons; ++n) ini += std::to_string(n) + "=C:\\p" + std::to_string(n) + ".exe\r\n";
  return ini + "count=" + std::to_string(icons) + "\r\n";
}

// Twelve groups exceed ten, so the list shows all twelve names, while buttons[9] carries 组10. With
// count 40 only tabs[0] shows, because 40 divided by 32 rounds down to one tab.
TEST(LauncherGrid, RefillSelectsGroupOneAndShowsTheListOnlyBeyondTenGroups) {
  LauncherRig rig(GroupsIni(12) + GroupWithIcons(40));
  rig.panel.RefreshGroupButtons();
  rig.panel.RefillGroupList();
  EXPECT_TRUE(rig.view.groupListVisible);
  EXPECT_EQ(rig.view.groupList.size(), 12u);
  EXPECT_EQ(rig.view.caption, "组1");
  EXPECT_EQ(rig.panel.State().currentGroupName, "组1");
  EXPECT_EQ(rig.view.buttons[9].caption, "组10");
  EXPECT_TRUE(rig.view.buttons[9].visible);
  EXPECT_EQ(rig.view.cells[0].picture, "C:\\p1.exe");
  EXPECT_TRUE(rig.view.tabs[0].visible);
  EXPECT_FALSE(rig.view.tabs[1].visible);

  // A refill with few groups hides the list and does not pile up names.
  LauncherRig few(GroupsIni(3));
  few.panel.RefillGroupList();
  few.panel.RefillGroupList();
  EXPECT_FALSE(few.view.groupListVisible);
  EXPECT_EQ(few.view.groupList.size(), 3u);
}

// An empty file, zero groups and a non-numeric count all fall back to Label3, an empty caption and
// a hidden first button; each case is made a std::string so the braced list has one element type.
TEST(LauncherGrid, NoGroupsLeavesLabel3AndTheStartCaption) {
  for (const std::string& ini : {std::string(""), GroupsIni(0), std::string("[统计]\r\nb=x\r\n")}) {
    LauncherRig rig(ini);
    rig.panel.RefreshGroupButtons();
    rig.panel.RefillGroupList();
    EXPECT_EQ(rig.panel.State().currentGroupName, "Label3") << ini;
    EXPECT_EQ(rig.view.caption, "") << ini;
    EXPECT_FALSE(rig.view.buttons[0].visible);
  }
}

TEST(LauncherGrid, ButtonAfterTheLastGroupIsHiddenAndEmptyNamesHideTheirButton) {
  // buttons[3] is preset visible to show that the refresh hides the button after the last group.
  // Emptying group 2's name hides buttons[1], while the stored count still reads as "3".
  LauncherRig rig(GroupsIni(3));
  rig.view.buttons[3] = {"旧", true};
  rig.settings.WriteIniValue("组名", "2", "");
  rig.panel.RefreshGroupButtons();
  EXPECT_TRUE(rig.view.buttons[0].visible);
  EXPECT_FALSE(rig.view.buttons[1].visible);
  EXPECT_FALSE(rig.view.buttons[3].visible);
  EXPECT_EQ(rig.panel.State().buttonGroupCount, "3");
}

TEST(LauncherGrid, LoadPageShowsIconSourcesCaptionsAndClearsEmptyCells) {
  LauncherRig rig(GroupsIni(1) +
                  "[组1]\r\n1=C:\\a.exe\r\n1m=甲\r\n2=C:\\b.exe\r\n2g=C:\\gone.ico\r\n3=C:\\c.exe\r\n3g=C:\\c.ico\r\n"
                  "4=http://x.example/\r\n4e=1\r\n5m=只有标题\r\n33=C:\\page1.exe\r\n");
  // cells[n] shows slot n+1. Slot 2's icon file is not in the fake file system, so its path is the
  // picture; slot 3's icon file exists and is used. The stale picture in cells[5] must be cleared,
  // because slot 6 is empty.
  rig.fs.Put("C:\\c.ico", "icon");
  rig.view.cells[5].picture = "stale";
  rig.panel.RefillGroupList();
  EXPECT_EQ(rig.view.cells[0].picture, "C:\\a.exe");
  EXPECT_EQ(rig.view.cells[0].caption, "甲");
  EXPECT_EQ(rig.view.cells[1].picture, "C:\\b.exe");  // missing icon file: the path's icon
  EXPECT_EQ(rig.view.cells[2].picture, "C:\\c.ico");
  EXPECT_EQ(rig.view.cells[3].picture, "http://x.example/");  // the shell knows no icon for it
  EXPECT_EQ(rig.view.cells[4].picture, "");
  EXPECT_EQ(rig.view.cells[4].caption, "只有标题");
  EXPECT_EQ(rig.view.cells[5].picture, "");
  // trims is sampled before LoadPage, which must raise it. Page 1 then shows slot 33 (32 + 1) in
  // cells[0], with no caption.
  const int trims = rig.process.trims;
  rig.navigation.LoadPage(1);
  EXPECT_EQ(rig.view.cells[0].picture, "C:\\page1.exe");
  EXPECT_EQ(rig.view.cells[0].caption, "");
  EXPECT_GT(rig.process.trims, trims);
}

TEST(LauncherGrid, PanelSettingsAtStartup) {
  struct Case {
    const char* tolv;
    bool pathLine, stretch;
  } cases[] = {
      {"", true, false},  // missing: the path line shows, pictures keep their own size
      {"PATH=0\r\nsz=0\r\n", false, true},
      {"path=1\r\nSZ=x\r\n", true, false},
  };
  // Key names match regardless of case (PATH and path, sz and SZ). Only 0 hides the path line and
  // turns stretch on, and any other value keeps the defaults. The frame preset on cell 4 must be
  // cleared in every case.
  for (const auto& c : cases) {
    LauncherRig rig("[TOLV]\r\n" + std::string(c.tolv));
    rig.view.frame = FrameTarget{FrameTarget::Kind::Cell, 4};
    rig.panel.ApplyPanelSettings();
    EXPECT_EQ(rig.view.pathLineVisible, c.pathLine) << c.tolv;
    EXPECT_EQ(rig.view.stretch, c.stretch) << c.tolv;
    EXPECT_FALSE(rig.view.frame) << c.tolv;
  }
  LauncherRig rig;
  // One StartDropReceiver call gives one start on the fake receiver.
  rig.panel.StartDropReceiver();
  EXPECT_EQ(rig.dropReceiver.starts, 1);
}

// Shown tabs are the count divided by 32, rounded down and capped at ten: 63 gives 1, and 320 and
// 352 both give 10. Empty, non-numeric and negative counts show none, and the inner loop checks
// that the shown tabs are the first ones.
TEST(LauncherGrid, TabsFollowTheCount) {
  struct Case {
    const char* count;
    int tabs;
  } cases[] = {{"31", 0}, {"32", 1}, {"63", 1}, {"64", 2}, {"320", 10}, {"352", 10}, {"", 0}, {"x", 0}, {"-5", 0}};
  for (const auto& c : cases) {
    LauncherRig rig(GroupsIni(1) + "[组1]\r\ncount=" + c.count + "\r\n");
    rig.panel.RefillGroupList();
    int shown = 0;
    for (const auto& t : rig.view.tabs) shown += t.visible;
    EXPECT_EQ(shown, c.tabs) << c.count;
    for (int k = 0; k < c.tabs; ++k) EXPECT_TRUE(rig.view.tabs[k].visible) << c.count;
  }
}

TEST(LauncherGrid, JumpToNewPageOnlyAtTheFirstSlotOfAPage) {
  for (int k = 1; k <= 10; ++k) {
    // A count of 32*k+1 makes the counted slot the first slot of page k (33 for page 1), so the
    // jump selects page k, captions it 组1/k and borders that tab.
    LauncherRig rig(GroupsIni(1) + "[组1]\r\ncount=" + std::to_string(32 * k + 1) + "\r\n");
    rig.panel.RefillGroupList();
    rig.navigation.JumpToNewPage();
    EXPECT_EQ(rig.panel.State().currentPage, k);
    EXPECT_EQ(rig.view.caption, "组1/" + std::to_string(k));
    EXPECT_TRUE(rig.view.tabs[k - 1].visible);
    EXPECT_TRUE(rig.view.tabs[k - 1].border);
  }
  // 32 and 64 end a page, 1 is the first slot of page 0, 353 would be page 11, and the last two
  // are not numbers; all stay on page 0.
  for (const char* count : {"64", "32", "1", "353", "", "abc"}) {
    LauncherRig rig(GroupsIni(1) + "[组1]\r\ncount=" + count + "\r\n");
    rig.panel.RefillGroupList();
    rig.navigation.JumpToNewPage();
    EXPECT_EQ(rig.panel.State().currentPage, 0) << count;
    EXPECT_EQ(rig.view.caption, "组1") << count;
  }
}

TEST(LauncherGrid, ShowPageMovesTheTabBorderAndSwitchingBringsTheMainPage) {
  LauncherRig rig(GroupsIni(3) + GroupWithIcons(100) + "[组2]\r\n5=C:\\g2.exe\r\n");
  rig.panel.RefreshGroupButtons();
  rig.panel.RefillGroupList();
  // With 100 icons, tab 3 shows slots from 97 (32*3 + 1), and the border moves from tab 2 to tab
  // 3.
  rig.navigation.OnTabClicked(2);
  rig.navigation.OnTabClicked(3);
  EXPECT_FALSE(rig.view.tabs[1].border);
  EXPECT_TRUE(rig.view.tabs[2].border);
  EXPECT_EQ(rig.view.caption, "组1/3");
  EXPECT_EQ(rig.view.cells[0].picture, "C:\\p97.exe");

  // The button click returns to page 0 and clears the border, and 组2, having no count, shows no
  // tabs; the right press on slot 5 then records it and shows its path.
  rig.navigation.OnGroupButtonClicked(2);
  EXPECT_EQ(rig.panel.State().currentPage, 0);
  EXPECT_FALSE(rig.view.tabs[2].border);
  EXPECT_FALSE(rig.view.tabs[0].visible);
  EXPECT_EQ(rig.view.caption, "组2");
  rig.panel.OnPressCell(5, MouseButton::Right, false);
  EXPECT_EQ(rig.panel.State().pressedSlot, 5);
  EXPECT_EQ(rig.view.pathLine, "C:\\g2.exe");
}

TEST(GroupSwitching, ButtonRouteSetsIndexAndClearsAddMode) {
  LauncherRig rig(GroupsIni(3));
  rig.panel.RefreshGroupButtons();
  rig.panel.RefillGroupList();
  // Pointing at a cell enters AddMode::Place. The group button click leaves it and records index 3
  // along with the name.
  rig.navigation.OnPointerOverCell(1);
  EXPECT_EQ(rig.panel.State().addMode, AddMode::Place);
  rig.navigation.OnGroupButtonClicked(3);
  EXPECT_EQ(rig.panel.State().addMode, AddMode::None);
  EXPECT_EQ(rig.panel.State().currentGroupIndex, 3);
  EXPECT_EQ(rig.panel.State().currentGroupName, "组3");
}

TEST(GroupSwitching, ListRouteKeepsIndexAndIsStoppedOnlyByACountOfZero) {
  LauncherRig rig(GroupsIni(12));
  rig.panel.RefillGroupList();
  // A pick from the list switches the caption but leaves currentGroupIndex empty. A non-numeric b
  // still lets a pick through, while b=0 blocks it, so the caption stays 组12.
  rig.navigation.OnGroupListPicked("组11");
  EXPECT_EQ(rig.view.caption, "组11");
  EXPECT_EQ(rig.panel.State().currentGroupIndex, std::nullopt);

  rig.settings.WriteIniValue("统计", "b", "abc");  // not a number: switches
  rig.navigation.OnGroupListPicked("组12");
  EXPECT_EQ(rig.view.caption, "组12");
  rig.settings.WriteIniValue("统计", "b", "0");
  rig.navigation.OnGroupListPicked("组2");
  EXPECT_EQ(rig.view.caption, "组12");
}

TEST(GroupSwitching, PointingSwitchesOncePerNewButtonAndFollowsP) {
  LauncherRig rig(GroupsIni(3));
  rig.panel.RefreshGroupButtons();
  rig.panel.RefillGroupList();
  rig.log.clear();
  // Four pointings give three caption events: the second 2 repeats the remembered name, but 3 and
  // then 2 each differ from the name before them.
  for (int k : {2, 2, 3, 2}) rig.navigation.OnPointerOverGroupButton(k);
  EXPECT_EQ(rig.log, (EventLog{"caption 组2", "caption 组3", "caption 组2"}));
  EXPECT_EQ(rig.panel.State().lastPointedGroupName, "组2");
  EXPECT_EQ(rig.panel.State().currentGroupIndex, 2);

  // With P off the index follows the pointer but the group stays.
  LauncherRig off(GroupsIni(3, "P=0\r\n"));
  off.panel.RefreshGroupButtons();
  off.panel.RefillGroupList();
  off.navigation.OnPointerOverGroupButton(3);
  EXPECT_EQ(off.view.caption, "组1");
  EXPECT_EQ(off.panel.State().currentGroupIndex, 3);
  EXPECT_EQ(off.panel.State().lastPointedGroupName, "组3");

  // Clearing the remembered name lets the same button switch again.
  rig.log.clear();
  rig.panel.ForgetPointedGroup();
  rig.navigation.OnPointerOverGroupButton(2);
  EXPECT_EQ(rig.log, (EventLog{"caption 组2"}));
}

TEST(GroupSwitching, PointingAtAButtonTheListLacksDoesNothing) {
  LauncherRig rig(GroupsIni(2));
  rig.panel.RefreshGroupButtons();
  rig.panel.RefillGroupList();
  // The button caption says 组2, but the list holds only 组1, so the pointing finds no entry and the
  // caption stays 组1.
  rig.view.buttons[1].caption = "组2";
  rig.view.groupList = {"组1"};
  rig.navigation.OnPointerOverGroupButton(2);
  EXPECT_EQ(rig.view.caption, "组1");
}

TEST(PointerAndPress, HoverShowsThePathAndFramesCellsWithCaptions) {
  LauncherRig rig(GroupsIni(1) + "[组1]\r\n1=C:\\a.exe\r\n1m=甲\r\n2=C:\\b.exe\r\n");
  rig.panel.RefillGroupList();
  // Hover writes the slot's path to the path line and frames only cells with a caption, so slot 2
  // leaves the frame on slot 1 while hoveredSlot still moves.
  rig.navigation.OnPointerOverCell(1);
  EXPECT_EQ(rig.view.pathLine, "C:\\a.exe");
  EXPECT_EQ(rig.view.frame, (FrameTarget{FrameTarget::Kind::Cell, 1}));
  rig.navigation.OnPointerOverCell(2);  // no caption: the frame stays where it was
  EXPECT_EQ(rig.view.frame, (FrameTarget{FrameTarget::Kind::Cell, 1}));
  EXPECT_EQ(rig.panel.State().hoveredSlot, 2);
  // While a drop waits on its replace question, switching groups ends the
  // placing, and hovering does not take it up again.
  rig.dialogs.whileAsking = [&] {
    rig.navigation.OnGroupButtonClicked(1);
    rig.navigation.OnPointerOverCell(3);
  };
  rig.adding.OnDrop("", {"C:\\queued.exe"});
  EXPECT_EQ(rig.panel.State().addMode, AddMode::None);
  EXPECT_EQ(rig.view.pathLine, "");
  // Tabs are framed as well, with Kind::Tab and the tab number.
  rig.navigation.OnPointerOverTab(1);
  EXPECT_EQ(rig.view.frame, (FrameTarget{FrameTarget::Kind::Tab, 1}));
}

TEST(PointerAndPress, LeftPressOnAnEmptyCellMovesTheWindowEvenWithCtrl) {
  // On an empty slot Ctrl changes nothing: the press logs only a window move, shows the Move
  // pointer, leaves the cell unpressed and enables no icon commands.
  for (bool ctrl : {false, true}) {
    LauncherRig rig(GroupsIni(1) + "[组1]\r\n1=C:\\a.exe\r\n");
    rig.panel.RefillGroupList();
    rig.log.clear();
    rig.panel.OnPressCell(2, MouseButton::Left, ctrl);
    EXPECT_EQ(rig.log, EventLog{"move window"});
    EXPECT_EQ(rig.view.pointer, Pointer::Move);
    EXPECT_FALSE(rig.view.cells[1].pressed);
    EXPECT_FALSE(rig.panel.State().menu.iconCommands);
  }
}

TEST(PointerAndPress, CtrlPressOnAnIconDragsAndRightPressSetsTheContextSlot) {
  LauncherRig rig(GroupsIni(1) + GroupWithIcons(40));
  rig.panel.RefillGroupList();
  rig.navigation.OnTabClicked(1);
  rig.log.clear();
  // On tab 1, cell 3 is slot 35 (32 + 3), so the drag source is counted from the page start; the
  // drag is then dropped on the background.
  rig.panel.OnPressCell(3, MouseButton::Left, true);
  EXPECT_TRUE(rig.log.empty());
  EXPECT_TRUE(rig.panel.State().drag.active);
  EXPECT_EQ(rig.panel.State().drag.sourceSlot, 35);
  rig.edits.OnDropOnBackground();

  rig.log.clear();
  rig.navigation.OnPointerOverCell(4);
  // The right press on cell 4 sets both contextSlot and pressedSlot to 36, enables the icon
  // commands and deletion, and logs the panel menu.
  rig.panel.OnPressCell(4, MouseButton::Right, false);
  EXPECT_EQ(rig.panel.State().contextSlot, 36);
  EXPECT_EQ(rig.panel.State().pressedSlot, 36);
  EXPECT_TRUE(rig.panel.State().menu.iconCommands);
  EXPECT_TRUE(rig.panel.State().menu.deleteIcon);
  EXPECT_EQ(rig.log, EventLog{"panel menu"});

  // The left press marks cells[4], which is cell 5, as pressed.
  rig.panel.OnPressCell(5, MouseButton::Left, false);
  EXPECT_TRUE(rig.view.cells[4].pressed);
  rig.panel.OnReleaseCell(MouseButton::Left, false);  // released elsewhere: no launch
  EXPECT_FALSE(rig.view.cells[4].pressed);
  EXPECT_TRUE(rig.shell.requests.empty());
}

TEST(PointerAndPress, PressOnACaptionMovesTheWindowOnlyOverAnEmptyCell) {
  LauncherRig rig(GroupsIni(1) + "[组1]\r\n1=C:\\a.exe\r\n1m=甲\r\n");
  rig.panel.RefillGroupList();
  rig.navigation.OnPointerOverCell(1);
  rig.log.clear();
  // Slot 1 has an icon, so the caption press does nothing. Over empty slot 2 it moves the window
  // and shows the arrow, where a press on an empty cell shows Move.
  rig.panel.OnPressCaption(1, MouseButton::Left);
  EXPECT_TRUE(rig.log.empty());
  rig.navigation.OnPointerOverCell(2);
  rig.panel.OnPressCaption(2, MouseButton::Left);
  EXPECT_EQ(rig.log, EventLog{"move window"});
  EXPECT_EQ(rig.view.pointer, Pointer::Arrow);
}

TEST(PointerAndPress, BackgroundPressMovesThePanelAndTheReleaseSetsTheMenuByThePathLine) {
  LauncherRig rig(GroupsIni(1) + "[组1]\r\n1=C:\\a.exe\r\n1m=甲\r\n");
  rig.panel.RefillGroupList();
  rig.log.clear();
  // Only the left background press moves the window; the right press logs nothing.
  rig.panel.OnPressBackground(MouseButton::Left);
  rig.panel.OnPressBackground(MouseButton::Right);
  EXPECT_EQ(rig.log, EventLog{"move window"});
  EXPECT_EQ(rig.view.pointer, Pointer::Arrow);

  // A right press on the icon enabled its commands; with the path line still
  // showing it, a background release keeps 定位图标 and the edit menu.
  rig.navigation.OnPointerOverCell(1);
  rig.panel.OnPressCell(1, MouseButton::Right, false);
  rig.log.clear();
  rig.panel.OnReleaseBackground(MouseButton::Right);
  EXPECT_EQ(rig.log, EventLog{"panel menu"});
  EXPECT_TRUE(rig.view.lastMenu[0].enabled);  // 定位图标
  EXPECT_TRUE(rig.panel.State().menu.editSubmenu);

  // Over an empty cell the path line empties: both are disabled, and a
  // left release opens no menu.
  rig.navigation.OnPointerOverCell(2);
  rig.log.clear();
  rig.panel.OnReleaseBackground(MouseButton::Left);
  EXPECT_TRUE(rig.log.empty());
  EXPECT_FALSE(rig.panel.State().menu.iconCommands);
  EXPECT_FALSE(rig.panel.State().menu.editSubmenu);
  rig.panel.OnReleaseBackground(MouseButton::Right);
  EXPECT_FALSE(rig.view.lastMenu[0].enabled);
  EXPECT_FALSE(rig.view.lastMenu[3].enabled);  // 复制图标 under 编辑图标
}

TEST(LauncherGrid, HelpLineWhileTheGroupShownHasNoIcon) {
  // A first start: no file, no group; the panel shows the help.
  LauncherRig first;
  first.panel.ApplyPanelSettings();
  first.panel.RefillGroupList();
  EXPECT_EQ(first.view.helpLine, kEmptyGroupHelp);
  // With no group, the drop is stored under Label3, slot 5, and the help line clears.
  first.navigation.OnPointerOverCell(5);
  first.adding.OnDrop("", {"C:\\Tools\\ed.exe"});
  EXPECT_EQ(first.view.helpLine, "");
  EXPECT_EQ(first.Value("Label3", "5"), "C:\\Tools\\ed.exe");

  // An icon on a later page alone, or a caption alone, is not an empty group.
  LauncherRig rig(GroupsIni(3) + "[组2]\r\n40=C:\\far.exe\r\n[组3]\r\n7m=标题\r\n");
  rig.panel.RefillGroupList();
  // 组1 has no keys at all, so the first group shown gets the help line.
  EXPECT_EQ(rig.view.helpLine, kEmptyGroupHelp);
  rig.navigation.OnGroupButtonClicked(2);
  EXPECT_EQ(rig.view.helpLine, "");
  rig.navigation.OnGroupButtonClicked(3);
  EXPECT_EQ(rig.view.helpLine, "");
  // Deleting the last icon brings it back.
  LauncherRig one(GroupsIni(1) + "[组1]\r\n3=C:\\a.exe\r\n3m=甲\r\n");
  one.panel.RefillGroupList();
  one.navigation.OnPointerOverCell(3);
  one.panel.OnPressCell(3, MouseButton::Right, false);
  // answers supplies the confirmation the delete asks for; once the only icon is gone the help
  // line returns.
  one.dialogs.answers = {true};
  one.commands.OnMenuCommand(MenuCommand::DeleteIcon);
  EXPECT_EQ(one.view.helpLine, kEmptyGroupHelp);
}

TEST(PointerAndPress, APressThatCompletesAPendingEditDoesNotLaunch) {
  LauncherRig rig(GroupsIni(1) + "[组1]\r\n1=C:\\a.exe\r\n");
  rig.panel.RefillGroupList();
  rig.navigation.OnPointerOverCell(1);
  rig.panel.OnPressCell(1, MouseButton::Right, false);
  // StartOrComplete(Copy) starts a copy from the right-pressed slot, and the Hand pointer shows
  // the pending edit. The next press and release on slot 1 completes it, so nothing launches and
  // the slot keeps its path.
  rig.edits.StartOrComplete(PendingEdit::Kind::Copy);
  rig.navigation.OnPointerOverCell(1);
  EXPECT_EQ(rig.view.pointer, Pointer::Hand);
  rig.log.clear();
  rig.panel.OnPressCell(1, MouseButton::Left, false);
  rig.panel.OnReleaseCell(MouseButton::Left, true);
  EXPECT_EQ(rig.panel.State().pending.kind, PendingEdit::Kind::None);
  EXPECT_EQ(rig.Value("组1", "1"), "C:\\a.exe");
  EXPECT_TRUE(rig.shell.requests.empty());
  // The next click launches again.
  rig.panel.OnPressCell(1, MouseButton::Left, false);
  rig.panel.OnReleaseCell(MouseButton::Left, true);
  EXPECT_EQ(rig.shell.requests.size(), 1u);
}

// Launching.

struct LaunchRig : LauncherRig {
  // Puts the program file into the fake file system and sets owner 77, which appears later in the
  // shell request. It refills, then clears the log, so each test sees only its click's events.
  explicit LaunchRig(const std::string& tolv, const std::string& group = "1=C:\\Tools\\calc.exe\r\n")
      : LauncherRig(GroupsIni(1, tolv) + "[组1]\r\n" + group) {
    fs.Put("C:\\Tools\\calc.exe", "exe");
    panel.SetOwner(77);
    panel.RefillGroupList();
    log.clear();
  }
  // Hover, press, then release with true, where the release-elsewhere case passes false.
  void ClickCell(int c) {
    navigation.OnPointerOverCell(c);
    panel.OnPressCell(c, MouseButton::Left, false);
    panel.OnReleaseCell(MouseButton::Left, true);
  }
};

// 0 and 00 exit after the launch; 1 and 01 minimize first; 3 goes to the tray and 4 retracts
// first. 2, 03 and all other values only play the sound and open. The path line and hoveredPath
// are cleared only for 1, 01, 3 and 4.
TEST(LaunchIcon, RunStatesActAroundTheLaunch) {
  struct Case {
    const char* runState;
    EventLog log;
    bool pathLineCleared;
  } cases[] = {
      {"0", {"sound Run.wav", "open C:\\Tools\\calc.exe", "exit"}, false},
      {"00", {"sound Run.wav", "open C:\\Tools\\calc.exe", "exit"}, false},
      {"1", {"minimize", "sound Run.wav", "open C:\\Tools\\calc.exe"}, true},
      {"01", {"minimize", "sound Run.wav", "open C:\\Tools\\calc.exe"}, true},
      {"2", {"sound Run.wav", "open C:\\Tools\\calc.exe"}, false},
      {"3", {"tray", "sound Run.wav", "open C:\\Tools\\calc.exe"}, true},
      {"4", {"retract", "sound Run.wav", "open C:\\Tools\\calc.exe"}, true},
      {"03", {"sound Run.wav", "open C:\\Tools\\calc.exe"}, false},
      // Missing or unknown run states leave the panel alone and the program running.
      {nullptr, {"sound Run.wav", "open C:\\Tools\\calc.exe"}, false},
      {"", {"sound Run.wav", "open C:\\Tools\\calc.exe"}, false},
      {"abc", {"sound Run.wav", "open C:\\Tools\\calc.exe"}, false},
      {"7", {"sound Run.wav", "open C:\\Tools\\calc.exe"}, false},
  };
  for (const auto& c : cases) {
    // nullptr leaves the windows key out entirely.
    LaunchRig rig(c.runState ? std::string("windows=") + c.runState + "\r\n" : "");
    rig.ClickCell(1);
    EXPECT_EQ(rig.log, c.log) << (c.runState ? c.runState : "(missing)");
    EXPECT_EQ(rig.view.pathLine.empty(), c.pathLineCleared);
    EXPECT_EQ(rig.panel.State().hoveredPath.empty(), c.pathLineCleared);
  }
}

TEST(LaunchIcon, FileIsOpenedFromItsFolderWithThePanelAsOwner) {
  // so=0 keeps the sound out of the log. The request carries owner 77, the open verb, no
  // parameters, the file's folder with its trailing backslash, and Show::Normal.
  LaunchRig rig("so=0\r\n");
  rig.ClickCell(1);
  ASSERT_EQ(rig.shell.requests.size(), 1u);
  EXPECT_EQ(rig.shell.requests[0],
            (platform::ShellRequest{77, "open", "C:\\Tools\\calc.exe", "", "C:\\Tools\\", platform::Show::Normal}));
  EXPECT_EQ(rig.log, EventLog{"open C:\\Tools\\calc.exe"});
}

TEST(LaunchIcon, WebMarkOpensTheBrowserWithTheAddress) {
  // Both 1 and yes count as the mark, and a marked address goes out with owner 0 and no directory.
  for (const char* mark : {"1", "yes"}) {
    LaunchRig rig("so=0\r\n", std::string("1=http://example.com/a?b=1\r\n1e=") + mark + "\r\n");
    rig.ClickCell(1);
    ASSERT_EQ(rig.shell.requests.size(), 1u);
    EXPECT_EQ(rig.shell.requests[0],
              (platform::ShellRequest{0, "open", "http://example.com/a?b=1", "", "", platform::Show::Normal}));
  }
  // 用IE打开网址: the named browser with the address.
  LaunchRig named("so=0\r\nie=1\r\n", "1=http://example.com/a?b=1\r\n1e=1\r\n");
  named.ClickCell(1);
  ASSERT_EQ(named.shell.requests.size(), 1u);
  EXPECT_EQ(named.shell.requests[0], (platform::ShellRequest{0, "open", "Iexplore.exe", "http://example.com/a?b=1", "",
                                                             platform::Show::Normal}));
  // Without the mark the address goes to the shell as a file.
  LaunchRig plain("so=0\r\n", "1=http://example.com/\r\n");
  plain.ClickCell(1);
  ASSERT_EQ(plain.shell.requests.size(), 1u);
  // The directory comes from WorkingDirectoryOf, which returns a path that does not exist
  // unchanged, so it equals the address.
  EXPECT_EQ(plain.shell.requests[0].file, "http://example.com/");
  EXPECT_EQ(plain.shell.requests[0].directory, "http://example.com/");
}

TEST(LaunchIcon, EmptyAndCaptionOnlyCellsDoNothing) {
  // Across run states 0, 1 and 3, clicking empty slot 1 and caption-only slot 2 logs no run-state
  // action and no sound.
  for (const char* runState : {"0", "1", "3"}) {
    LaunchRig rig(std::string("windows=") + runState + "\r\n", "2m=只有标题\r\n");
    rig.ClickCell(1);
    rig.ClickCell(2);
    // Pressing an empty cell moves the window; nothing else happens.
    EXPECT_EQ(rig.log, (EventLog{"move window", "move window"})) << runState;
    EXPECT_TRUE(rig.shell.requests.empty());
  }
}

TEST(LaunchIcon, WorkingDirectoryOfFilesFoldersAndMissingPaths) {
  pelvane_test::FakeFileSystem fs;
  fs.Put("C:\\Program Files\\App\\app.exe", "");
  fs.Put("D:\\s\\s", "");
  fs.Put("D:\\Tools\\s", "");
  fs.AddDirectory("C:\\Data");
  fs.Put("notes.txt", "");
  // A file gives its folder with a trailing backslash, a folder comes back as it is, and a missing
  // path comes back unchanged. A bare file name and an empty path both give empty.
  EXPECT_EQ(WorkingDirectoryOf("C:\\Program Files\\App\\app.exe", fs), "C:\\Program Files\\App\\");
  EXPECT_EQ(WorkingDirectoryOf("C:\\Data", fs), "C:\\Data");
  EXPECT_EQ(WorkingDirectoryOf("C:\\Gone\\x.exe", fs), "C:\\Gone\\x.exe");
  // A name that also occurs in the folder names is cut off only at the end.
  EXPECT_EQ(WorkingDirectoryOf("D:\\s\\s", fs), "D:\\s\\");
  EXPECT_EQ(WorkingDirectoryOf("D:\\Tools\\s", fs), "D:\\Tools\\");
  EXPECT_EQ(WorkingDirectoryOf("notes.txt", fs), "");
  EXPECT_EQ(WorkingDirectoryOf("", fs), "");
}

}  // namespace
}  // namespace pelvane::launcher
