// Every user action in the settings dialog reaches TOLV.INI as exactly one
// replacement of the file, however many keys it changes: a crash never
// leaves half an action, and the owners hear of it once.
#include <gtest/gtest.h>

#include <functional>

#include "tests/rigs/settings_dialog_rig.h"

namespace pelvane {
namespace {

using namespace pelvane_test;
using B = OptionBox;

// The TOLV.INI every action starts from: settings keys, two groups A and B, and two hotkeys. A's
// second entry names C:\missing.exe, which no action here puts in the fake file system.
const char kFile[] =
    "[TOLV]\r\nts=0\r\ncolor1=1\r\ncolor=4\r\nR=300\r\nG=20\r\nB=-4\r\nyj=1\r\n"
    "[统计]\r\nb=2\r\n[组名]\r\n1=A\r\n2=B\r\n"
    "[A]\r\n1=C:\\a.exe\r\n1m=甲\r\n2=C:\\missing.exe\r\ncount=2\r\n"
    "[B]\r\n1=C:\\b.exe\r\ncount=1\r\n"
    "[HOT]\r\nALL=2\r\n1n=Ctrl + A\r\n1m=Ctrl\r\n1c=65\r\n1p=C:\\a.exe\r\n"
    "2n=Ctrl + B\r\n2m=Ctrl\r\n2c=66\r\n2p=C:\\b.exe\r\n";

// One user action. open runs the work that is counted. setup, when set, runs before the snapshot,
// so its own write is neither counted nor heard.
struct Action {
  const char* name;
  std::function<void(SettingsDialogRig&)> open;   // opens the frame and acts in it
  std::function<void(SettingsDialogRig&)> setup;  // before: not counted
};

TEST(OneReplacement, EachUserActionInTheDialogsIsOneReplacementOfTheFile) {
  // Wraps an act so that it runs inside the open properties frame. act is captured by value
  // because the returned lambda is stored in actions and outlives this call.
  auto properties = [](std::function<void(SettingsDialogRig&)> act) {
    return [act](SettingsDialogRig& rig) { rig.OpenProperties([&] { act(rig); }); };
  };
  std::vector<Action> actions;
  // One action per option box, each clicking the box whose enum value is the loop index.
  for (int b = 0; b < kOptionBoxCount; ++b) {
    actions.push_back(
        {"a box", properties([b](SettingsDialogRig& rig) { rig.properties.OnBoxClicked(static_cast<OptionBox>(b)); })});
  }
  for (int state = 0; state < kRunStateCount; ++state) {
    actions.push_back({"a run state", properties([state](SettingsDialogRig& rig) {
                         // Index n clicks run state n + 1, except index 4, which clicks state 3.
                         rig.properties.OnRunStateClicked(state == 4 ? 3 : state + 1);
                       })});
  }
  actions.push_back({"a theme", properties([](SettingsDialogRig& rig) { rig.properties.OnThemeClicked(2); })});
  actions.push_back({"the mode button", properties([](SettingsDialogRig& rig) { rig.properties.OnModeClicked(); })});
  actions.push_back({"自定义RGB (mode, red, green and blue)",
                     properties([](SettingsDialogRig& rig) { rig.properties.OnBoxClicked(B::CustomColour); })});
  // Setup writes color1=2 first, outside the count. p = 0, 1, 2 then type "10", "11" and "12", so
  // after 应用 R is 10 and B is 12. The three edits and the apply still make one replacement.
  actions.push_back({"应用 of a custom colour",
                     [](SettingsDialogRig& rig) {
                       rig.OpenProperties([&] {
                         for (int p = 0; p < 3; ++p) rig.properties.OnColourEdited(p, std::to_string(10 + p));
                         rig.properties.OnColourApply();
                       });
                       EXPECT_EQ(rig.Value("TOLV", "R"), "10");
                       EXPECT_EQ(rig.Value("TOLV", "B"), "12");
                     },
                     [](SettingsDialogRig& rig) { rig.settings.WriteIniValue("TOLV", "color1", "2"); }});
  // Moving the bar and then applying make one action, so between them they may replace the file
  // only once.
  actions.push_back({"应用 of the opacity", properties([](SettingsDialogRig& rig) {
                       rig.properties.OnOpacityBarMoved(100);
                       rig.properties.OnOpacityApply();
                     })});
  actions.push_back({"添加组", [](SettingsDialogRig& rig) {
                       // Scripts the text the name prompt returns when 添加组 asks for it.
                       rig.dialogs.typed = {"新组"};
                       rig.OpenGroups([&] { rig.groups.OnAdd(); });
                     }});
  actions.push_back({"重命名", [](SettingsDialogRig& rig) {
                       rig.dialogs.typed = {"改名"};
                       rig.OpenGroups([&] {
                         rig.PickGroup(0);
                         rig.groups.OnRename();
                       });
                     }});
  actions.push_back({"下移", [](SettingsDialogRig& rig) {
                       rig.OpenGroups([&] {
                         rig.PickGroup(0);
                         rig.groups.OnMoveDown();
                       });
                     }});
  actions.push_back({"删除组", [](SettingsDialogRig& rig) {
                       // Scripts a yes to the confirmation question, so the deletion goes ahead.
                       rig.dialogs.answers = {true};
                       rig.OpenGroups([&] {
                         rig.PickGroup(0);
                         rig.groups.OnDelete();
                       });
                     }});
  actions.push_back({"删除组记录", [](SettingsDialogRig& rig) {
                       rig.dialogs.answers = {true};
                       rig.OpenGroups([&] {
                         rig.PickGroup(0);
                         rig.groups.OnDeleteRecords();
                       });
                     }});
  actions.push_back({"删除错误", [](SettingsDialogRig& rig) {
                       // Creates C:\a.exe, so group A holds one program that exists and one that
                       // does not.
                       rig.fs.Put("C:\\a.exe", "MZ");
                       rig.dialogs.answers = {true};
                       rig.OpenGroups([&] {
                         rig.PickGroup(0);
                         rig.groups.OnDeleteBroken();
                       });
                     }});
  actions.push_back({"热键 删除", [](SettingsDialogRig& rig) {
                       rig.dialogs.answers = {true};
                       rig.OpenHotkeys([&] {
                         rig.hotkeyPage.OnManage();
                         rig.hotkeyPage.OnSelect(0);
                         rig.hotkeyPage.OnDelete();
                       });
                     }});
  actions.push_back({"热键 确定", [](SettingsDialogRig& rig) {
                       // The program picker returns C:\k.exe, which exists. The three keys pressed
                       // in the key box make the new hotkey that 确定 saves.
                       rig.fs.Put("C:\\k.exe", "MZ");
                       rig.dialogs.chosenFile = "C:\\k.exe";
                       rig.OpenHotkeys([&] {
                         rig.hotkeyPage.OnProgram();
                         rig.PressInKeyBox({17, 18, 'K'});
                         rig.hotkeyPage.OnSave();
                       });
                     }});

  // A fresh rig per action, so no action sees another's writes or counts.
  for (const auto& action : actions) {
    SettingsDialogRig rig(kFile);
    if (action.setup) action.setup(rig);
    // Snapshot taken after setup. A missing file compares as empty.
    const std::string before = rig.fs.Get(kIniPath).value_or("");
    const int replaced = rig.fs.replaceCount;
    int notices = 0;
    // Subscribing after setup means only the action's own notices are counted.
    auto heard = rig.settings.Subscribe({}, [&](const SettingsChange&) { ++notices; });
    action.open(rig);
    // Three checks per action: the bytes changed, exactly one replacement was made, and the owners
    // heard of it exactly once.
    EXPECT_NE(rig.fs.Get(kIniPath).value_or(""), before) << action.name << ": nothing changed";
    EXPECT_EQ(rig.fs.replaceCount - replaced, 1) << action.name;
    EXPECT_EQ(notices, 1) << action.name;
  }
}

}  // namespace
}  // namespace pelvane
