// Group management: the names a group may take, adding, renaming (from the
// frame and from the group menu), moving and deleting groups, cleaning up
// their records, and the frame over damaged lists.
#include <gtest/gtest.h>

#include <map>

#include "core/ini_document.h"
#include "launcher/group_list.h"
#include "platform/codepage.h"
#include "tests/rigs/settings_dialog_rig.h"

namespace pelvane {
namespace {

using namespace pelvane_test;
using launcher::NameProblem;

// Returns the whole settings file as UTF-8. The fake stores it in code page 936, and an absent
// file reads as empty.
std::string FileOf(LauncherRig& rig) { return platform::Cp936ToUtf8(rig.fs.Get(kIniPath).value_or("")); }

// A file with groups A, B, C and D; B holds a few icons.
const char kFourGroups[] =
    "[统计]\r\nb=4\r\n[组名]\r\n1=A\r\n2=B\r\n3=C\r\n4=D\r\n"
    "[A]\r\n1=C:\\a.exe\r\ncount=1\r\n"
    "[B]\r\n1=C:\\b.exe\r\n1m=乙\r\n2m=只有标题\r\n3e=1\r\ncount=1\r\n"
    "[C]\r\n1=C:\\c.exe\r\ncount=1\r\n"
    "[D]\r\n1=C:\\d.exe\r\ncount=1\r\n";

TEST(GroupNames, NamesThatWouldShareOrBreakASectionAreRefused) {
  struct Case {
    const char* name;
    NameProblem problem;
  } cases[] = {
      {"", NameProblem::Blank},        {"统计", NameProblem::Reserved}, {"组名", NameProblem::Reserved},
      {"tolv", NameProblem::Reserved}, {"Jh", NameProblem::Reserved},   {"hOT", NameProblem::Reserved},
      {"a[b", NameProblem::Bracket},   {"组]", NameProblem::Bracket},   {"\"q\"", NameProblem::Quoted},
      {"'q'", NameProblem::Quoted},    {"\"q", NameProblem::None},      {"HOTKEYS", NameProblem::None},
      {"常用软件", NameProblem::None}, {"统计表", NameProblem::None},
  };
  // Reserved names are refused in any letter case (tolv, Jh, hOT), but only as whole names, so
  // HOTKEYS and 统计表 pass. A name quoted at both ends with the same quote is refused, while a lone
  // leading quote passes.
  for (const auto& c : cases) EXPECT_EQ(launcher::CheckGroupName(c.name), c.problem) << c.name;
}

TEST(GroupNames, NamesCompareAsTheFileComparesSections) {
  // Two characters whose second bytes in code page 936 are "A" and "a".
  const std::string upperTrail = platform::Cp936ToUtf8("\x81\x41"), lowerTrail = platform::Cp936ToUtf8("\x81\x61");
  struct Case {
    std::string a, b;
    bool same;
  } cases[] = {
      {"ABC", "abc", true},  {" abc ", "ABC", true},  {"组A", "组a", true}, {upperTrail, lowerTrail, false},
      {"abc", "abd", false}, {"常用", "常用 ", true},
  };
  // Letter case and surrounding spaces are ignored. The trail bytes A and a of the two double-byte
  // characters are not folded, so those two names stay different.
  for (const auto& c : cases) EXPECT_EQ(SameSectionName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(GroupManager, AddingAGroupShowsItsButtonAndSelectsIt) {
  SettingsDialogRig rig;
  rig.dialogs.typed = {"常用"};
  // OpenGroups runs the callback while the group dialog is open. With no group yet, the action
  // buttons start disabled.
  rig.OpenGroups([&] {
    EXPECT_FALSE(rig.groupView.buttonsEnabled);
    rig.groups.OnAdd();
  });
  // The add asks through an input box with an empty default.
  EXPECT_TRUE(Logged(rig.log, "input 添加组|添加组名|"));
  // The file then holds only the count and the list: adding creates no section for the group.
  EXPECT_EQ(FileOf(rig), "[统计]\r\nb=1\r\n[组名]\r\n1=常用\r\n");
  EXPECT_EQ(rig.groupView.lines, std::vector<std::string>{"常用"});
  EXPECT_EQ(rig.groupView.selected, 0);
  EXPECT_TRUE(rig.groupView.buttonsEnabled);
  EXPECT_EQ(rig.groupView.summary, "共有组 1个  常用 组共有 0 个记录");
  // The summary is a line of the frame; the dialog keeps the frame's name.
  EXPECT_EQ(rig.groupView.caption, "组管理");
  // The panel takes up the new group only after its timer runs.
  rig.timers.Advance(100);
  EXPECT_EQ(rig.view.buttons[0].caption, "常用");
  EXPECT_TRUE(rig.view.buttons[0].visible);
  EXPECT_EQ(rig.view.caption, "常用");
}

TEST(GroupManager, RefusedNamesChangeNothingAndSayWhy) {
  struct Case {
    std::optional<std::string> typed;
    std::string message;  // "" for none
  } cases[] = {
      {"abc", "message Pelvane|该组已有一个abc组"},
      {" ABC ", "message Pelvane|该组已有一个ABC组"},
      {"hot", "message Pelvane|hot 是设置文件自用的名称, 不能用作组名"},
      {"   ", "message Pelvane|组名不能为空"},
      {"a]", "message Pelvane|组名不能含有 [ 或 ]"},
      {std::nullopt, ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    // ABC and 常用 already exist, so abc and " ABC " collide with ABC by section name.
    SettingsDialogRig rig("[统计]\r\nb=2\r\n[组名]\r\n1=ABC\r\n2=常用\r\n");
    const std::string before = FileOf(rig);
    rig.dialogs.typed = {c.typed};
    rig.OpenGroups([&] { rig.groups.OnAdd(); });
    // A refused or cancelled add leaves the file as it was. An empty answer counts as a cancel and
    // shows no message, while blanks alone get the blank-name message.
    EXPECT_EQ(FileOf(rig), before) << c.message;
    EXPECT_EQ(CountPrefix(rig.log, "message"), c.message.empty() ? 0u : 1u) << c.message;
    if (!c.message.empty()) {
      EXPECT_TRUE(Logged(rig.log, c.message)) << c.message;
    }
  }
}

TEST(GroupManager, RenamingMovesEveryKeyAndLeavesNothingBehind) {
  SettingsDialogRig rig(kFourGroups);
  rig.dialogs.typed = {"新组"};
  rig.OpenGroups([&] {
    rig.PickGroup(1);
    rig.groups.OnRename();
  });
  // The rename box opens with the old name B as its default.
  EXPECT_TRUE(Logged(rig.log, "input 重命名||B"));
  EXPECT_EQ(rig.Value("组名", "2"), "新组");
  // The old section is gone entirely. Every key moves in order, including the caption-only 2m and
  // the mark-only 3e.
  EXPECT_EQ(FileOf(rig).find("[B]"), std::string::npos);
  EXPECT_EQ(rig.store.Entries(kIniPath, "新组"),
            (std::vector<std::pair<std::string, std::string>>{
                {"1", "C:\\b.exe"}, {"1m", "乙"}, {"2m", "只有标题"}, {"3e", "1"}, {"count", "1"}}));
  EXPECT_EQ(rig.groupView.lines, (std::vector<std::string>{"A", "新组", "C", "D"}));
  EXPECT_EQ(rig.groupView.selected, 1);
  // The panel leaves the old name and shows group 1 again.
  rig.timers.Advance(100);
  // After the timer, the panel shows group 1, A, and its list holds the new name.
  EXPECT_EQ(rig.view.caption, "A");
  EXPECT_EQ(rig.view.groupList, (std::vector<std::string>{"A", "新组", "C", "D"}));

  // A new group of the old name starts empty: no caption-only slot came back.
  rig.dialogs.typed = {"B"};
  // A new B gets number 5 and an empty section, because the rename left no key under B.
  rig.OpenGroups([&] { rig.groups.OnAdd(); });
  EXPECT_EQ(rig.Value("组名", "5"), "B");
  EXPECT_TRUE(rig.store.Entries(kIniPath, "B").empty());
}

TEST(GroupManager, RenamingKeepsItsRulesAndALetterCaseChangeKeepsTheIcons) {
  struct Case {
    int line;
    std::optional<std::string> typed;
    std::string name2;  // 组名/2 afterwards
    std::string message;
  } cases[] = {
      {1, "b", "b", ""},                                 // the same section: only the name changes
      {1, "a", "B", "message Pelvane|该组已有一个a组"},  // another group's section
      {1, "JH", "B", "message Pelvane|JH 是设置文件自用的名称, 不能用作组名"},
      {1, "B", "B", ""},  // unchanged
      {1, std::nullopt, "B", ""},
  };
  for (const auto& c : cases) {
    SettingsDialogRig rig(kFourGroups);
    rig.dialogs.typed = {c.typed};
    rig.OpenGroups([&] {
      rig.PickGroup(c.line);
      rig.groups.OnRename();
    });
    // Only b, a letter-case change within B's own section, renames the list entry. In every case
    // B's icons still read through that section.
    EXPECT_EQ(rig.Value("组名", "2"), c.name2);
    EXPECT_EQ(rig.Value("B", "1"), "C:\\b.exe") << "the icons stay reachable";
    EXPECT_EQ(CountPrefix(rig.log, "message"), c.message.empty() ? 0u : 1u);
    if (!c.message.empty()) {
      EXPECT_TRUE(Logged(rig.log, c.message));
    }
  }
}

TEST(GroupManager, TheGroupMenuRenamesFromThePanel) {
  SettingsDialogRig rig(kFourGroups);
  rig.panel.RefreshGroupButtons();
  rig.panel.RefillGroupList();
  // The group button menu works on the same settings, dialogs, timers and view as the dialog rig.
  launcher::GroupButtonMenu menu(rig.settings, rig.dialogs, rig.timers, rig.view, rig.panel, rig.placement);
  rig.view.menuChoice = launcher::MenuCommand::RenameGroup;
  rig.dialogs.typed = {"乙组"};
  rig.log.clear();
  // Opening on button 2 shows three items, and the fake answers RenameGroup. The typed 乙组 renames
  // group 2 and carries its keys along.
  menu.Open(2);
  ASSERT_EQ(rig.view.lastMenu.size(), 3u);
  EXPECT_EQ(rig.view.lastMenu[0].caption, "重命名");
  EXPECT_TRUE(rig.view.lastMenu[1].separatorBefore);
  EXPECT_EQ(rig.view.lastMenu[2].caption, "设置项");
  EXPECT_EQ(rig.Value("组名", "2"), "乙组");
  EXPECT_EQ(rig.Value("乙组", "1m"), "乙");
  // The list changes at once; the button caption waits for the timer.
  EXPECT_EQ(rig.view.groupList, (std::vector<std::string>{"A", "乙组", "C", "D"}));
  rig.timers.Advance(50);
  EXPECT_EQ(rig.view.buttons[1].caption, "乙组");
  // The log runs from the menu, through leaving top-most, to the restacking.
  EXPECT_EQ(rig.log.front(), "panel menu");
  EXPECT_EQ(rig.log[1], "not top-most");
  EXPECT_EQ(rig.log.back(), "z-order");

  // A cancelled box changes nothing and still gives the panel its place back.
  rig.view.menuChoice = launcher::MenuCommand::RenameGroup;
  rig.log.clear();
  // No typed answer is left, so the box counts as cancelled.
  menu.Open(1);
  EXPECT_EQ(rig.Value("组名", "1"), "A");
  EXPECT_EQ(rig.log.back(), "z-order");

  // The other two items each reach their owner once.
  rig.view.menuChoice = launcher::MenuCommand::GroupManagement;
  menu.Open(1);
  rig.view.menuChoice = launcher::MenuCommand::Settings;
  menu.Open(1);
  EXPECT_EQ(CountPrefix(rig.log, "group management"), 1u);
  EXPECT_EQ(CountPrefix(rig.log, "properties"), 1u);
}

TEST(GroupManager, MovingUpAndDown) {
  struct Case {
    int line;
    bool up;
    std::vector<std::string> order;
    int selected;
  } cases[] = {
      {0, true, {"A", "B", "C", "D"}, 0},
      {3, false, {"A", "B", "C", "D"}, 3},
      {1, true, {"B", "A", "C", "D"}, 0},
      {1, false, {"A", "C", "B", "D"}, 2},
  };
  for (const auto& c : cases) {
    SettingsDialogRig rig(kFourGroups);
    rig.OpenGroups([&] {
      rig.PickGroup(c.line);
      // Moving the first line up or the last line down changes nothing and keeps the selection.
      c.up ? rig.groups.OnMoveUp() : rig.groups.OnMoveDown();
    });
    EXPECT_EQ(rig.groupView.lines, c.order);
    EXPECT_EQ(rig.groupView.selected, c.selected);
    // The list is written back as 组名/1 to 4 in the new order.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(rig.Value("组名", std::to_string(k)), c.order[k - 1]);
    rig.timers.Advance(50);
    // After the timer, the first button follows the new order.
    EXPECT_EQ(rig.view.buttons[0].caption, c.order[0]);
  }
}

TEST(GroupManager, DeletingGroupTwoOfFour) {
  SettingsDialogRig rig(kFourGroups);
  // The first question gets No, the second Yes.
  rig.dialogs.answers = {false, true};
  rig.OpenGroups([&] {
    rig.PickGroup(1);
    rig.groups.OnDelete();  // No
    EXPECT_EQ(rig.Value("组名", "2"), "B");
    rig.groups.OnDelete();  // Yes
  });
  // Both questions are logged, but only the second deletes.
  EXPECT_EQ(CountPrefix(rig.log, "ask 组删除|是否删除 B"), 2u);
  const auto names = rig.store.Entries(kIniPath, "组名");
  // The remaining names are renumbered 1 to 3 with no gap. A map comparison ignores their order in
  // the section.
  EXPECT_EQ((std::map<std::string, std::string>(names.begin(), names.end())),
            (std::map<std::string, std::string>{{"1", "A"}, {"2", "C"}, {"3", "D"}}));
  EXPECT_EQ(rig.Value("统计", "b"), "3");
  // B's section is removed, while C's keys are untouched.
  EXPECT_TRUE(rig.store.Entries(kIniPath, "B").empty());
  EXPECT_EQ(rig.Value("C", "1"), "C:\\c.exe");
  EXPECT_EQ(rig.groupView.lines, (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(rig.groupView.selected, 0);
  rig.timers.Advance(100);
  EXPECT_EQ(rig.view.groupList, (std::vector<std::string>{"A", "C", "D"}));
  // Button index 3 hides, since three groups remain.
  EXPECT_FALSE(rig.view.buttons[3].visible);
}

TEST(GroupManager, DeletingAGroupKeepsTheIconsOfAGroupSharingItsSection) {
  // A hand-edited list naming one section twice.
  SettingsDialogRig rig("[统计]\r\nb=2\r\n[组名]\r\n1=abc\r\n2=ABC\r\n[abc]\r\n1=C:\\x.exe\r\n");
  rig.dialogs.answers = {true};
  // Deleting the first line, abc, leaves the section alone because ABC still names it, and ABC
  // becomes 组名/1.
  rig.OpenGroups([&] { rig.groups.OnDelete(); });
  EXPECT_EQ(rig.Value("组名", "1"), "ABC");
  EXPECT_EQ(rig.Value("abc", "1"), "C:\\x.exe");
}

TEST(GroupManager, DeletingAllRecordsKeepsTheWebMarks) {
  SettingsDialogRig rig(kFourGroups);
  rig.dialogs.answers = {true};
  rig.OpenGroups([&] {
    rig.PickGroup(1);
    rig.groups.OnDeleteRecords();
  });
  EXPECT_TRUE(Logged(rig.log, "ask 提示 |是否删除 B 组所有记录图标"));
  // Only the mark key 3e survives: paths, captions and the count key all go.
  EXPECT_EQ(rig.store.Entries(kIniPath, "B"), (std::vector<std::pair<std::string, std::string>>{{"3e", "1"}}));
  EXPECT_EQ(rig.groupView.summary, "共有组 4个  B 组共有 0 个记录");
}

TEST(GroupManager, DeletingBrokenRecordsKeepsAddressesAndWhatExists) {
  SettingsDialogRig rig(
      "[统计]\r\nb=1\r\n[组名]\r\n1=G\r\n[G]\r\n"
      "1=C:\\have.exe\r\n1m=有\r\n2=C:\\gone.exe\r\n2m=无\r\n2g=C:\\i.ico\r\n3=http://example.com/\r\n3m=网\r\n"
      "4=C:\\gone2.exe\r\n4e=1\r\n5=www.example.com\r\n6m=只有标题\r\n7=C:\\dir\r\n8=mailto:a@b.c\r\n"
      "9=notes.txt\r\n");
  // Only C:\have.exe and the folder C:\dir exist in the fake.
  rig.fs.Put("C:\\have.exe", "x");
  rig.fs.AddDirectory("C:\\dir");
  rig.dialogs.answers = {true};
  rig.OpenGroups([&] { rig.groups.OnDeleteBroken(); });
  EXPECT_TRUE(Logged(rig.log, "ask 提示 |是否删除 G 组错误记录图标"));
  // Kept: the existing file 1, the addresses 3, 5 and 8, the missing file 4 that carries mark e=1,
  // and the folder 7.
  for (int n : {1, 3, 4, 5, 7, 8}) EXPECT_FALSE(rig.Value("G", std::to_string(n)).empty()) << n;
  // Removed: slot 2, a missing file with no mark, and slot 9, a relative name the fake does not
  // hold.
  for (const char* key : {"2", "2m", "9"}) EXPECT_EQ(rig.Value("G", key), "") << key;
  // The icon key of the removed slot 2 stays, as does the caption-only slot 6.
  EXPECT_EQ(rig.Value("G", "2g"), "C:\\i.ico");
  EXPECT_EQ(rig.Value("G", "6m"), "只有标题");
  // Six records remain: 1, 3, 4, 5, 7 and 8. The caption-only slot 6 is not counted.
  EXPECT_EQ(rig.groupView.summary, "共有组 1个  G 组共有 6 个记录");
}

TEST(GroupManager, DamagedListsOpenWithoutLosingAGroup) {
  struct Case {
    const char* list;
    std::vector<std::string> shown;
    bool buttons;                       // a count that is 0 or not a number disables them
    std::vector<std::string> afterAdd;  // the groups 1 to b once "N" was added
  } cases[] = {
      {"b=9\r\n[组名]\r\n1=A\r\n2=B\r\n3=C", {"A", "B", "C"}, true, {"A", "B", "C", "N"}},
      {"b=3\r\n[组名]\r\n1=A\r\n3=C", {"A", "C"}, true, {"A", "", "C", "N"}},
      {"b=x\r\n[组名]\r\n1=A\r\n2=B", {}, false, {"A", "B", "N"}},
      {"b=2\r\n[组名]\r\n1=A\r\n2=B\r\n3=C\r\n4=D", {"A", "B"}, true, {"A", "B", "C", "D", "N"}},
      {"b=99999999999\r\n[组名]\r\n1=A", {}, true, {"A", "N"}},
      {"b=2147483647\r\n[组名]\r\n1=A\r\n999999=Z", {"A"}, true, {"A", "N"}},
  };
  // b=9 with three names shows three, and N becomes 4. b=3 with names 1 and 3 shows A and C, N
  // becomes 4, and 组名/2 stays empty. b=x shows nothing, yet N goes to 3. b=2 with four names shows
  // two, but N goes to 5. An overflowing b shows nothing. b at the int maximum shows A, and N
  // takes 2.
  for (const auto& c : cases) {
    SettingsDialogRig rig(std::string("[统计]\r\n") + c.list + "\r\n");
    rig.dialogs.typed = {"N"};
    rig.OpenGroups([&] {
      EXPECT_EQ(rig.groupView.lines, c.shown) << c.list;
      EXPECT_EQ(rig.groupView.buttonsEnabled, c.buttons) << c.list;
      rig.groups.OnAdd();
    });
    // Afterwards b equals the number of list entries, and a gap reads as the empty string.
    ASSERT_EQ(rig.Value("统计", "b"), std::to_string(c.afterAdd.size())) << c.list;
    for (std::size_t k = 0; k < c.afterAdd.size(); ++k) {
      EXPECT_EQ(rig.Value("组名", std::to_string(k + 1)), c.afterAdd[k]) << c.list;
    }
    EXPECT_EQ(rig.groupView.lines.back(), "N") << c.list;
  }
}

}  // namespace
}  // namespace pelvane
