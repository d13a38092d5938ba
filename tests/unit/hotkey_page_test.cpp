// The 热键设置 frame over the settings dialog rig: opening from a pressed
// icon, the key box, the targets, the checks of a save, adding, editing and
// deleting through the hotkey list, and what the system's registrations
// hold afterwards, refused combinations included.
#include <gtest/gtest.h>

#include "hotkeys/key_sequence.h"
#include "tests/rigs/settings_dialog_rig.h"

namespace pelvane {
namespace {

using namespace pelvane_test;
using Combination = FakeGlobalHotkeys::Combination;

// Key codes the rig presses into the key box.
constexpr int kCtrl = 17, kAlt = 18, kShift = 16, kWin = 91;
// These flags differ from the capture mask: there, Ctrl with Alt is 2+4 = 6, while the system uses
// Ctrl 2 plus Alt 1 = 3.
constexpr int kCtrlAlt = 3;  // the system's flags for Ctrl+Alt
// Pressed in this order and released, this sequence displays as "Alt + Ctrl + K" and stores as
// "Ctrl+Alt" with code 75.
const std::vector<int> kCtrlAltK = {kCtrl, kAlt, 'K'};

// One hotkey record as written under section HOT. marks is appended raw, so it must carry its own
// numbered keys and CRLF endings, for example "2a=1\r\n".
struct Rec {
  std::string name, modifiers, code, target, marks = "";
};

// Section HOT with the records, and hotkeys switched on.
std::string HotIni(const std::vector<Rec>& records) {
  // ALL carries the record count, so record numbers run from 1 to ALL.
  std::string ini = "[TOLV]\r\nts=0\r\nyj=1\r\n[HOT]\r\nALL=" + std::to_string(records.size()) + "\r\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    const Rec& r = records[i];
    // Record n gets the keys nv (name), nm (stored modifiers), nc (key code), np (target) and nn
    // (display text). nn is filled here as the name plus " keys", so the first record named 甲
    // yields 1n=甲 keys.
    ini += n + "v=" + r.name + "\r\n" + n + "m=" + r.modifiers + "\r\n" + n + "c=" + r.code + "\r\n" + n +
           "p=" + r.target + "\r\n" + n + "n=" + r.name + " keys\r\n" + r.marks;
  }
  return ini;
}

// Reads one key of section HOT through the rig.
std::string Hot(SettingsDialogRig& rig, std::string_view key) { return rig.Value("HOT", key); }

// Every combination the system holds for the panel, by id.
std::map<int, Combination> Registered(SettingsDialogRig& rig) { return rig.hotkeys.registered; }

// The last argument to OpenHotkeys presets the target, the name and the web mark, as when the page
// is opened from a pressed icon. The key box stays empty and saving stays disabled. Focus reaches
// the key box only after kKeyBoxFocusDelayMs has passed on the rig's timers.
TEST(HotkeyPage, OpensPrefilledFromTheIconAndFocusesTheKeyBoxLater) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\n");
  rig.OpenHotkeys(
      [&] {
        EXPECT_EQ(rig.window.frame, SettingsFrame::Hotkeys);
        EXPECT_EQ(rig.hotkeyView.caption, "热键设置");
        EXPECT_EQ(rig.hotkeyView.path, "http://example.test");
        EXPECT_EQ(rig.hotkeyView.name, "示例");
        EXPECT_EQ(rig.hotkeyPage.Draft().webMark, "1");
        EXPECT_EQ(rig.hotkeyView.keyText, "");
        EXPECT_FALSE(rig.hotkeyView.saveEnabled);
        EXPECT_FALSE(rig.hotkeyView.pathEnabled);
        EXPECT_FALSE(rig.hotkeyView.managerShown);
        EXPECT_EQ(rig.hotkeyView.function, -1);
        EXPECT_FALSE(rig.hotkeyView.focus.has_value());
        rig.timers.Advance(kKeyBoxFocusDelayMs);
        EXPECT_EQ(rig.hotkeyView.focus, HotkeyField::KeyBox);
      },
      {"http://example.test", "示例", "1"});
  // The first action logged for the opened page is making the window not top-most.
  EXPECT_EQ(rig.log.front(), "not top-most");
}

// Pressing Ctrl alone changes the key box text twice, to "Ctrl + " and then back to "". That is
// enough to enable saving, even though the box ends up empty.
TEST(HotkeyPage, TheKeyBoxShowsTheCapturedCombinationAndEnablesSaving) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\n");
  rig.OpenHotkeys([&] {
    rig.PressInKeyBox({kCtrl});  // a modifier alone is wiped on release
    EXPECT_EQ(rig.hotkeyView.keyText, "");
    EXPECT_TRUE(rig.hotkeyView.saveEnabled);  // the text changed meanwhile
    // The box follows the order of the presses, while the draft's capture keeps the fixed spelling
    // and the code.
    rig.PressInKeyBox({kShift, kCtrl, 116});
    EXPECT_EQ(rig.hotkeyView.keyText, "Shift + Ctrl + F5");
    EXPECT_EQ(rig.hotkeyPage.Draft().capture.StoredModifiers(), "Ctrl+Shift");
    EXPECT_EQ(rig.hotkeyPage.Draft().capture.KeyCode(), "116");
  });
}

// Every refused save leaves the dialog open and logs a message that names the missing part. It
// then focuses the box to fill in, except when the path is empty. A held Win alone counts as no
// key at all.
TEST(HotkeyPage, ASaveIsRefusedWithoutKeyPathOrName) {
  struct Case {
    std::vector<int> keys;  // pressed and released, unless held
    // Set when only Win is pressed and kept down; PressInKeyBox would release it as well.
    bool winHeld;
    std::string path, name, message, focus;
  } cases[] = {
      {{}, false, "C:\\a.exe", "a", "没有指定热键", "focus key box"},
      {{kWin}, true, "C:\\a.exe", "a", "没有指定热键", "focus key box"},
      {kCtrlAltK, false, "", "a", "路径不能为空", ""},
      {kCtrlAltK, false, "C:\\a.exe", "", "名称不能为空", "focus name box"},
  };
  for (const auto& c : cases) {
    SettingsDialogRig rig("[TOLV]\r\nts=0\r\n");
    rig.OpenHotkeys(
        [&] {
          if (c.winHeld) {
            rig.hotkeyPage.OnKeyDown(kWin, 0);
            EXPECT_EQ(rig.hotkeyView.keyText, "Win + ");
          } else {
            rig.PressInKeyBox(c.keys);
          }
          // Clearing the log first makes the message its first entry and the focus action its
          // last.
          rig.log.clear();
          rig.hotkeyPage.OnSave();
          EXPECT_TRUE(rig.window.open) << c.message;
          ASSERT_FALSE(rig.log.empty());
          EXPECT_EQ(rig.log.front(), "message Pelvane|" + c.message);
          // When there is no focus action, the message is both the first and the last entry.
          EXPECT_EQ(rig.log.back(), c.focus.empty() ? rig.log.front() : c.focus) << c.message;
        },
        {c.path, c.name, ""});
    // A refused save writes no HOT section at all.
    EXPECT_EQ(rig.fs.Get(kIniPath).value_or("").find("[HOT]"), std::string::npos) << c.message;
  }
}

// Choosing a program fills the path and takes the name from the file name without its extension.
// The save writes the record, closes the dialog after a single run and registers the combination
// at once.
TEST(HotkeyPage, AProgramIsAddedRegisteredAtOnceAndAnswersItsCombination) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\nyj=1\r\n");
  rig.fs.Put("C:\\Tools\\记事本.exe", "MZ");
  rig.dialogs.chosenFile = "C:\\Tools\\记事本.exe";
  rig.OpenHotkeys([&] {
    rig.PressInKeyBox(kCtrlAltK);
    // Opens the file dialog, whose title, filter and start folder are checked below.
    rig.hotkeyPage.OnProgram();
    // A new target empties the key box: the combination is pressed after it.
    EXPECT_EQ(rig.hotkeyView.keyText, "");
    EXPECT_EQ(rig.dialogs.lastOpenFile.title, "添加程序");
    EXPECT_EQ(rig.dialogs.lastOpenFile.filterName, "所有文件");
    EXPECT_EQ(rig.dialogs.lastOpenFile.initialFolder, "C:\\Pelvane\\");
    EXPECT_EQ(rig.hotkeyView.path, "C:\\Tools\\记事本.exe");
    EXPECT_EQ(rig.hotkeyView.name, "记事本");
    rig.PressInKeyBox(kCtrlAltK);
    // The first record starts the list too: still one replacement.
    const int replaced = rig.fs.replaceCount;
    rig.hotkeyPage.OnSave();
    // The record and the count are written together in exactly one file replacement.
    EXPECT_EQ(rig.fs.replaceCount, replaced + 1);
  });
  EXPECT_EQ(rig.window.runs, 1);
  EXPECT_FALSE(rig.window.open);
  // 1n is the display text in press order and 1m the fixed spelling. 1e is empty because the
  // target is not a web address.
  for (auto [key, value] : std::vector<std::pair<std::string, std::string>>{{"1n", "Alt + Ctrl + K"},
                                                                            {"1m", "Ctrl+Alt"},
                                                                            {"1c", "75"},
                                                                            {"1v", "记事本"},
                                                                            {"1p", "C:\\Tools\\记事本.exe"},
                                                                            {"1e", ""},
                                                                            {"ALL", "1"}}) {
    EXPECT_EQ(Hot(rig, key), value) << key;
  }
  // Registered without waiting for the pass's timer.
  EXPECT_EQ(rig.hotkeys.IdFor(kCtrlAlt, 'K'), 1);
  // IdFor gives the registration id, which equals the record number.
  EXPECT_FALSE(rig.dispatcher.RegistrationRunning());
  // Firing id 1 runs the program, with its own folder (trailing backslash included) as the working
  // directory.
  rig.dispatcher.OnHotkey(1);
  ASSERT_EQ(rig.shell.requests.size(), 1u);
  EXPECT_EQ(rig.shell.requests[0].file, "C:\\Tools\\记事本.exe");
  EXPECT_EQ(rig.shell.requests[0].directory, "C:\\Tools\\");
}

TEST(HotkeyPage, WebAddressAnswersThatChangeNothing) {
  for (std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>("http://"),
                                            std::optional<std::string>("   "), std::optional<std::string>("")}) {
    SettingsDialogRig rig("[TOLV]\r\nts=0\r\n");
    rig.dialogs.typed = {answer};
    rig.OpenHotkeys(
        [&] {
          rig.PressInKeyBox(kCtrlAltK);
          rig.hotkeyPage.OnWebAddress();
          EXPECT_TRUE(Logged(rig.log, "input 添加网页|请输入网址|http://"));
          EXPECT_EQ(rig.hotkeyView.keyText, "Alt + Ctrl + K");
          EXPECT_EQ(rig.hotkeyView.path, "C:\\a.exe");
          EXPECT_EQ(rig.hotkeyPage.Draft().webMark, "");
        },
        {"C:\\a.exe", "a", ""});
  }
}

// Each function position sets a fixed target code and name. Typing text asks for the text and
// marks a; ending a process takes the picker's line and marks b. The hotkey toggle sets HO in
// section HOT instead of a record field. The opening web mark "1" never reaches 1e.
TEST(HotkeyPage, SystemFunctionsFillTargetNameAndMarks) {
  struct Case {
    int position;
    std::optional<std::string> typed;  // the 粘贴文字 box's answer
    std::optional<int> pickedLine;     // the picker's double-clicked line
    std::string path, name, marks;     // marks: "a", "b", "e" of record 1 and HO
  } cases[] = {
      {0, {}, {}, ">", "音量+", "|||"},
      {2, {}, {}, "jy", "静音", "|||"},
      {15, {}, {}, "(", "禁/启 当前窗口最顶", "|||"},
      {12, "你好，{ENTER}世界", {}, "你好，{ENTER}世界", "粘贴文字", "1|||"},
      {10, {}, 1, "Note.exe", "结束进程", "|1||"},
      {23, {}, {}, "?", "禁用/启用热键", "|||1"},
  };
  for (const auto& c : cases) {
    SettingsDialogRig rig("[TOLV]\r\nts=0\r\nyj=1\r\n");
    rig.processes.running = {{1, "a.exe"}, {2, "Note.exe"}};
    rig.pickerView.line = c.pickedLine;
    rig.dialogs.typed = {c.typed};
    rig.OpenHotkeys(
        [&] {
          // Typing a path by hand enables the path box; choosing a function disables it again and
          // sends focus to the key box.
          rig.hotkeyPage.OnTypePath();
          EXPECT_TRUE(rig.hotkeyView.pathEnabled);
          rig.hotkeyPage.OnFunctionChosen(c.position);
          EXPECT_EQ(rig.hotkeyView.path, c.path) << c.position;
          EXPECT_EQ(rig.hotkeyView.name, c.name) << c.position;
          EXPECT_FALSE(rig.hotkeyView.pathEnabled);
          EXPECT_EQ(rig.hotkeyView.focus, HotkeyField::KeyBox);
          rig.PressInKeyBox({kCtrl, 'Q'});
          rig.hotkeyPage.OnSave();
        },
        {"http://x.test", "x", "1"});
    EXPECT_EQ(Hot(rig, "1p"), c.path) << c.position;
    EXPECT_EQ(Hot(rig, "1a") + "|" + Hot(rig, "1b") + "|" + Hot(rig, "1e") + "|" + Hot(rig, "HO"), c.marks)
        << c.position;
  }
}

// With no picker line or typed text scripted, the function leaves the path empty, so the save
// stops at the empty-path check.
TEST(HotkeyPage, CancelledPickerOrTextBoxLeaveThePathEmptyAndTheSaveRefused) {
  for (int position : {kEndProcessPosition, kTypeTextPosition}) {
    SettingsDialogRig rig("[TOLV]\r\nts=0\r\n");
    rig.OpenHotkeys([&] {
      rig.hotkeyPage.OnFunctionChosen(position);
      EXPECT_EQ(rig.hotkeyView.path, "") << position;
      rig.PressInKeyBox({kCtrl, 'Q'});
      rig.hotkeyPage.OnSave();
      EXPECT_TRUE(Logged(rig.log, "message Pelvane|路径不能为空")) << position;
      EXPECT_TRUE(rig.window.open);
    });
  }
}

// Choosing a web address after a function drops both the function choice and the name. The saved
// record gets the web mark e and none of the function's a mark, and firing it opens the address.
TEST(HotkeyPage, AProgramOrAddressChosenAfterASystemFunctionTakesNoMark) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\nyj=1\r\n");
  rig.dialogs.typed = {std::optional<std::string>("文字"), std::optional<std::string>("http://example.test")};
  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnFunctionChosen(kTypeTextPosition);
    rig.hotkeyPage.OnWebAddress();
    EXPECT_EQ(rig.hotkeyView.function, -1);
    EXPECT_EQ(rig.hotkeyView.name, "");
    // The name was cleared, so it has to be given again for the save to pass.
    rig.hotkeyPage.OnNameEdited("网页");
    rig.PressInKeyBox({kCtrl, 'W'});
    rig.hotkeyPage.OnSave();
  });
  EXPECT_EQ(Hot(rig, "1p"), "http://example.test");
  EXPECT_EQ(Hot(rig, "1e"), "1");
  EXPECT_EQ(Hot(rig, "1a"), "");
  rig.dispatcher.OnHotkey(1);
  EXPECT_EQ(rig.log.back(), "open http://example.test");
}

// With no records, the first OnManage keeps the list hidden and reports nothing; only a second
// call reports 没有热键.
TEST(HotkeyPage, TheHotkeyListWithoutRecords) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\n[HOT]\r\nALL=0\r\n");
  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnManage();
    EXPECT_FALSE(rig.hotkeyView.managerShown);
    EXPECT_TRUE(rig.hotkeyView.lines.empty());
    EXPECT_EQ(rig.hotkeyPage.Draft().editing, 0);
    EXPECT_FALSE(Logged(rig.log, "message Pelvane|没有热键"));
    rig.hotkeyPage.OnManage();
    EXPECT_TRUE(Logged(rig.log, "message Pelvane|没有热键"));
  });
  // The file started with ALL=0, yet no ALL key is left in it afterwards.
  EXPECT_EQ(rig.fs.Get(kIniPath).value_or("").find("ALL"), std::string::npos);
}

TEST(HotkeyPage, EditingAChosenRecordKeepsItsNumberAndMarks) {
  SettingsDialogRig rig(HotIni({{"甲", "Ctrl", "65", "C:\\a.exe"},
                                {"乙", "Ctrl", "66", "文字", "2a=1\r\n2b=\r\n"},
                                {"丙", "Ctrl", "67", "C:\\c.exe"}}));
  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnManage();
    EXPECT_TRUE(rig.hotkeyView.managerShown);
    EXPECT_EQ(rig.hotkeyView.lines, (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_EQ(rig.hotkeyView.selected, 0);
    EXPECT_EQ(rig.hotkeyView.keyText, "甲 keys");
    EXPECT_TRUE(rig.hotkeyView.deleteEnabled);
    rig.hotkeyPage.OnSelect(1);
    EXPECT_EQ(rig.hotkeyView.path, "文字");
    EXPECT_EQ(rig.hotkeyView.name, "乙");
    rig.PressInKeyBox({kAlt, 116});
    rig.hotkeyPage.OnSave();
  });
  EXPECT_EQ(Hot(rig, "ALL"), "3");
  EXPECT_EQ(Hot(rig, "2n"), "Alt + F5");
  EXPECT_EQ(Hot(rig, "2m"), "Alt");
  EXPECT_EQ(Hot(rig, "2c"), "116");
  EXPECT_EQ(Hot(rig, "2a"), "1");
  EXPECT_EQ(rig.hotkeys.IdFor(1, 116), 2);
  EXPECT_EQ(rig.hotkeys.IdFor(2, 66), 0);  // the old combination was released

  // Chosen, then a new program: the save adds, the chosen record stays.
  rig.fs.Put("C:\\d.exe", "MZ");
  rig.dialogs.chosenFile = "C:\\d.exe";
  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnManage();
    rig.hotkeyPage.OnSelect(2);
    // Choosing a program after selecting a line ends editing (editing becomes 0), so the save
    // appends record 4 instead of overwriting record 3.
    rig.hotkeyPage.OnProgram();
    EXPECT_EQ(rig.hotkeyPage.Draft().editing, 0);
    rig.PressInKeyBox({kCtrl, 'D'});
    rig.hotkeyPage.OnSave();
  });
  EXPECT_EQ(Hot(rig, "ALL"), "4");
  EXPECT_EQ(Hot(rig, "3p"), "C:\\c.exe");
  EXPECT_EQ(Hot(rig, "4p"), "C:\\d.exe");
  // The name comes from the file name without its extension.
  EXPECT_EQ(Hot(rig, "4v"), "d");
}

// Deleting line i moves every later record down one number and registers its combination again
// under the new id. The former last number's fields are removed. Deleting the only record removes
// ALL as well.
TEST(HotkeyPage, DeletingKeepsCountNumbersAndRegistrationsTogether) {
  const std::vector<Rec> three = {{"甲", "Ctrl", "65", "C:\\a.exe"},
                                  {"乙", "Ctrl", "66", "C:\\b.exe", "2e=1\r\n"},
                                  {"丙", "Alt", "67", "C:\\c.exe", "3a=1\r\n"}};
  struct Case {
    std::vector<Rec> records;
    int line;                         // the line deleted
    std::vector<std::string> names;   // the list afterwards
    std::map<int, Combination> held;  // the registrations afterwards
    std::string all;                  // ALL afterwards ("-" removed)
  } cases[] = {
      {three, 1, {"甲", "丙"}, {{1, {2, 65}}, {2, {1, 67}}}, "2"},
      {three, 2, {"甲", "乙"}, {{1, {2, 65}}, {2, {2, 66}}}, "2"},
      {{three[0]}, 0, {}, {}, "-"},
  };
  for (const auto& c : cases) {
    SettingsDialogRig rig(HotIni(c.records));
    // One registration pass runs before the dialog opens, so there are live registrations for the
    // delete to move.
    rig.dispatcher.StartRegistration();
    rig.timers.Advance(kRegistrationPeriodMs);
    ASSERT_EQ(rig.hotkeys.registered.size(), c.records.size());
    // Answers Yes to the delete question.
    rig.dialogs.answers = {true};
    rig.OpenHotkeys([&] {
      rig.hotkeyPage.OnManage();
      rig.hotkeyPage.OnSelect(c.line);
      rig.hotkeyPage.OnDelete();
      const std::string& n = c.records[static_cast<std::size_t>(c.line)].name;
      // The question names the record and its stored display text.
      EXPECT_TRUE(Logged(rig.log, "ask 提示 |是否删除 “" + n + "“ 快捷键 “" + n + " keys“")) << c.line;
      EXPECT_EQ(rig.hotkeyView.lines, c.names) << c.line;
      EXPECT_EQ(rig.hotkeyView.managerShown, !c.names.empty()) << c.line;
    });
    EXPECT_EQ(Registered(rig), c.held) << c.line;
    // A missing ALL key is reported as "-".
    const std::string all = rig.fs.Get(kIniPath).value_or("").find("ALL=") == std::string::npos ? "-" : Hot(rig, "ALL");
    EXPECT_EQ(all, c.all) << c.line;
    for (int n = 1; n <= static_cast<int>(c.names.size()); ++n) {
      EXPECT_EQ(Hot(rig, std::to_string(n) + "v"), c.names[static_cast<std::size_t>(n - 1)]);
    }
    // Nothing is left of the former last number.
    const std::string last = std::to_string(c.records.size());
    // Every stored field of the former last number is checked, marks included.
    for (const char* field : {"v", "m", "c", "p", "n", "e", "a"}) {
      EXPECT_EQ(rig.fs.Get(kIniPath).value_or("").find("\n" + last + field + "="), std::string::npos)
          << c.line << field;
    }
    // Each remaining combination reaches the record now under its number.
    for (const auto& [id, combination] : c.held) {
      EXPECT_EQ(Hot(rig, std::to_string(id) + "c"), std::to_string(combination.keyCode));
    }
  }
}

// The delete question is answered No, so the list keeps both lines and the file stays the same
// byte for byte.
TEST(HotkeyPage, ADeleteAnsweredNoChangesNothing) {
  SettingsDialogRig rig(HotIni({{"甲", "Ctrl", "65", "C:\\a.exe"}, {"乙", "Ctrl", "66", "C:\\b.exe"}}));
  const auto before = rig.fs.Get(kIniPath);
  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnManage();
    rig.hotkeyPage.OnDelete();
    EXPECT_EQ(rig.hotkeyView.lines.size(), 2u);
  });
  EXPECT_EQ(rig.fs.Get(kIniPath), before);
}

// Choosing any new target while a line is selected clears the selection and disables delete.
// OnDelete then does nothing until a line is chosen again.
TEST(HotkeyPage, ANewTargetChosenFromTheListLeavesNothingToDelete) {
  enum Choice { WebAddress, Program, Function };
  for (Choice choice : {WebAddress, Program, Function}) {
    SettingsDialogRig rig(HotIni({{"甲", "Ctrl", "65", "C:\\a.exe"}, {"乙", "Ctrl", "66", "C:\\b.exe"}}));
    rig.fs.Put("C:\\d.exe", "MZ");
    rig.dialogs.chosenFile = "C:\\d.exe";
    rig.dialogs.typed = {std::optional<std::string>("http://example.test")};
    rig.dialogs.answers = {true};
    rig.OpenHotkeys([&] {
      rig.hotkeyPage.OnManage();
      ASSERT_TRUE(rig.hotkeyView.deleteEnabled);
      if (choice == WebAddress) rig.hotkeyPage.OnWebAddress();
      if (choice == Program) rig.hotkeyPage.OnProgram();
      if (choice == Function) rig.hotkeyPage.OnFunctionChosen(0);
      EXPECT_FALSE(rig.hotkeyView.deleteEnabled) << choice;
      EXPECT_EQ(rig.hotkeyView.selected, -1) << choice;
      rig.hotkeyPage.OnDelete();
      EXPECT_EQ(rig.hotkeyView.lines.size(), 2u) << choice;
      // Chosen again, the line is the record 删除 acts on.
      rig.hotkeyPage.OnSelect(1);
      EXPECT_TRUE(rig.hotkeyView.deleteEnabled) << choice;
      rig.hotkeyPage.OnDelete();
      EXPECT_EQ(rig.hotkeyView.lines, std::vector<std::string>{"甲"}) << choice;
    });
    EXPECT_EQ(Hot(rig, "ALL"), "1") << choice;
  }
}

// A combination the system refuses is still saved. The refusal is reported only after the dialog
// closes, and the record is flagged as refused. The list marks its line with " (已被占用)" until a
// later pass registers it.
TEST(HotkeyPage, ACombinationTakenElsewhereIsToldWhenSavedAndMarkedInTheList) {
  SettingsDialogRig rig(HotIni({{"甲", "Ctrl", "65", "C:\\a.exe"}}));
  rig.hotkeys.takenElsewhere = {{kCtrlAlt, 'K'}};
  rig.fs.Put("C:\\k.exe", "MZ");
  rig.dialogs.chosenFile = "C:\\k.exe";
  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnProgram();
    rig.PressInKeyBox(kCtrlAltK);
    rig.hotkeyPage.OnSave();
  });
  // Told once the dialog closed; the record is kept as it was saved.
  ASSERT_GE(rig.log.size(), 2u);
  EXPECT_EQ(rig.log.back(), "message Pelvane|热键 “Alt + Ctrl + K” 已被其他程序占用，按下它不会有反应");
  EXPECT_EQ(rig.log[rig.log.size() - 2], "dialog closes");
  EXPECT_EQ(Hot(rig, "ALL"), "2");
  EXPECT_EQ(Hot(rig, "2p"), "C:\\k.exe");
  EXPECT_TRUE(rig.dispatcher.Refused(2));

  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnManage();
    EXPECT_EQ(rig.hotkeyView.lines, (std::vector<std::string>{"甲", "k (已被占用)"}));
    // The question names the record, not the marked line.
    rig.hotkeyPage.OnSelect(1);
    rig.hotkeyPage.OnDelete();
    EXPECT_TRUE(Logged(rig.log, "ask 提示 |是否删除 “k“ 快捷键 “Alt + Ctrl + K“"));
  });

  // Free again, the next pass registers it and the mark goes.
  rig.hotkeys.takenElsewhere.clear();
  // Once the combination is free, a new registration pass takes it and the mark goes.
  rig.dispatcher.StartRegistration();
  rig.timers.Advance(kRegistrationPeriodMs);
  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnManage();
    EXPECT_EQ(rig.hotkeyView.lines, (std::vector<std::string>{"甲", "k"}));
  });
}

// A refused combination is retried every kRefusedRetryMs, but not while the page is open, because
// the key box has to receive the keys. After the page closes, the retry registers the combination
// once it is free and then stops.
TEST(HotkeyPage, TheQuietRetryTakesARefusedCombinationOnceFreeAndItsMarkGoes) {
  SettingsDialogRig rig(HotIni({{"甲", "Ctrl+Alt", "75", "C:\\a.exe"}}));
  rig.hotkeys.takenElsewhere = {{kCtrlAlt, 'K'}};
  rig.dispatcher.StartRegistration();
  rig.timers.Advance(kRegistrationPeriodMs);
  ASSERT_TRUE(rig.dispatcher.Refused(1));
  // While the page is open the key box has the keys: nothing takes them.
  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnManage();
    EXPECT_EQ(rig.hotkeyView.lines, (std::vector<std::string>{"甲 (已被占用)"}));
    rig.hotkeys.takenElsewhere.clear();
    // Two retry periods pass with the combination free, yet nothing is registered while the page
    // is open.
    rig.timers.Advance(2 * kRefusedRetryMs);
    EXPECT_TRUE(rig.hotkeys.registered.empty());
    // Taken again before the page closes, so the retry cannot succeed straight away.
    rig.hotkeys.takenElsewhere = {{kCtrlAlt, 'K'}};
  });
  EXPECT_TRUE(rig.dispatcher.RetryRunning());
  rig.hotkeys.takenElsewhere.clear();
  rig.timers.Advance(kRefusedRetryMs);
  EXPECT_EQ(rig.hotkeys.IdFor(kCtrlAlt, 'K'), 1);
  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnManage();
    EXPECT_EQ(rig.hotkeyView.lines, (std::vector<std::string>{"甲"}));
  });
  EXPECT_FALSE(rig.dispatcher.RetryRunning());
}

// Saving a new record onto another record's combination asks whether to replace it. No keeps the
// dialog open and the file unchanged. Yes writes the new target into that record's number, which
// drops its a mark and sets the web mark. Editing one record onto another's combination only
// reports the clash.
TEST(HotkeyPage, ACombinationOfAnotherRecordIsPointedOutBeforeSaving) {
  const std::string ini =
      HotIni({{"甲", "Ctrl+Alt", "75", "C:\\a.exe", "1a=1\r\n"}, {"乙", "Ctrl", "66", "C:\\b.exe"}});
  // A new record: No keeps everything; Yes puts the new target in its place.
  for (bool replace : {false, true}) {
    SettingsDialogRig rig(ini);
    rig.dialogs.answers = {replace};
    rig.dialogs.typed = {std::optional<std::string>("http://example.test")};
    rig.OpenHotkeys([&] {
      rig.hotkeyPage.OnWebAddress();
      rig.hotkeyPage.OnNameEdited("网页");
      rig.PressInKeyBox(kCtrlAltK);
      rig.hotkeyPage.OnSave();
      EXPECT_TRUE(Logged(rig.log, "ask 提示 |热键 “Alt + Ctrl + K” 已用于 “甲”，是否用新的目标替换它？"));
      EXPECT_EQ(rig.window.open, !replace);
    });
    EXPECT_EQ(Hot(rig, "ALL"), "2");
    EXPECT_EQ(Hot(rig, "1p"), replace ? "http://example.test" : "C:\\a.exe");
    EXPECT_EQ(Hot(rig, "1e"), replace ? "1" : "");
    EXPECT_EQ(Hot(rig, "1a"), replace ? "" : "1");
  }
  // Editing record 2 onto record 1's combination: told, nothing saved.
  SettingsDialogRig rig(ini);
  const auto before = rig.fs.Get(kIniPath);
  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnManage();
    rig.hotkeyPage.OnSelect(1);
    rig.PressInKeyBox(kCtrlAltK);
    rig.hotkeyPage.OnSave();
    EXPECT_TRUE(Logged(rig.log, "message Pelvane|热键 “Alt + Ctrl + K” 已用于 “甲”"));
    EXPECT_TRUE(rig.window.open);
  });
  EXPECT_EQ(rig.fs.Get(kIniPath), before);
}

// 400 copies of two characters, 800 characters in all, are stored whole. They are typed as 1600
// key events, the same sequence ParseKeySequence gives for the text.
TEST(HotkeyPage, ALongTextToTypeIsStoredAndTypedWhole) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "汉字";
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\nyj=1\r\n");
  rig.dialogs.typed = {std::optional<std::string>(text)};
  rig.OpenHotkeys([&] {
    rig.hotkeyPage.OnFunctionChosen(kTypeTextPosition);
    rig.PressInKeyBox({kCtrl, 'T'});
    rig.hotkeyPage.OnSave();
  });
  EXPECT_EQ(Hot(rig, "1p"), text);
  // A foreground window is set before the hotkey fires, and a minute of timer time lets every
  // timed batch of input go out.
  rig.desktop.foreground = 0x500;
  rig.dispatcher.OnHotkey(1);
  rig.timers.Advance(60000);
  std::vector<platform::KeyEvent> typed;
  // Input goes out in batches, which are joined before the comparison.
  for (const auto& batch : rig.input.sent) typed.insert(typed.end(), batch.begin(), batch.end());
  EXPECT_EQ(typed, ParseKeySequence(text));
  EXPECT_EQ(typed.size(), 1600u);
}

// Opening the page releases every registration. Cancel closes without writing, ends editing and
// registers the combinations again. Opening another frame of the dialog leaves the registrations
// in place.
TEST(HotkeyPage, CancelWritesNothingLeavesEditingAndTakesTheCombinationsBack) {
  SettingsDialogRig rig(HotIni({{"甲", "Ctrl", "65", "C:\\a.exe"}}));
  rig.dispatcher.StartRegistration();
  rig.timers.Advance(kRegistrationPeriodMs);
  const auto before = rig.fs.Get(kIniPath);
  rig.OpenHotkeys([&] {
    // Released while the page is open: the key box can take Ctrl+A.
    EXPECT_TRUE(rig.hotkeys.registered.empty());
    rig.hotkeyPage.OnManage();
    rig.hotkeyPage.OnNameEdited("改");
    EXPECT_EQ(rig.hotkeyPage.Draft().editing, 1);
    rig.hotkeyPage.OnCancel();
    EXPECT_FALSE(rig.window.open);
  });
  EXPECT_EQ(rig.hotkeyPage.Draft().editing, 0);
  EXPECT_EQ(rig.fs.Get(kIniPath), before);
  // Ctrl is flag 2 and 'A' is 65, registered again under id 1.
  EXPECT_EQ(rig.hotkeys.IdFor(2, 65), 1);

  // Another frame of the dialog leaves them alone.
  rig.OpenProperties([&] { EXPECT_EQ(rig.hotkeys.IdFor(2, 65), 1); });
  EXPECT_EQ(rig.hotkeys.IdFor(2, 65), 1);
}

}  // namespace
}  // namespace pelvane
