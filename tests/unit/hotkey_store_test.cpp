// The hotkey records in section HOT: count, add, update, delete with their
// exact keys, and which action a record stands for.
#include <gtest/gtest.h>

#include <set>

#include "hotkeys/hotkey_store.h"
#include "platform/codepage.h"
#include "tests/fakes/fakes.h"

namespace pelvane {
namespace {

const std::string kIni = "C:\\Pelvane\\TOLV.INI";

// Fixture for the hotkey tests. Members initialise in declaration order, so fs, store, settings
// and hotkeys must stay in this order: each one is built from the one declared before it, and
// reordering them would hand over an object that is not yet constructed.
class HotkeyStoreTest : public testing::Test {
 protected:
  HotkeyStoreTest() : store(fs), settings(store, kIni), hotkeys(settings) {}
  // Decodes the stored bytes from code page 936 into UTF-8 so the expectations can be written with
  // Chinese literals. A file that does not exist reads as empty.
  std::string File() const { return platform::Cp936ToUtf8(fs.Get(kIni).value_or("")); }

  pelvane_test::FakeFileSystem fs;
  IniStore store;
  Settings settings;
  HotkeyStore hotkeys;
};

// Arguments follow the key letters seen in the file: n is the combination, m the modifiers, c the
// key code, p the target, v the name and e the web mark. The web mark defaults to empty, so Add
// and Update write "e=" with no value.
HotkeyRecord Rec(std::string n, std::string m, std::string c, std::string p, std::string v, std::string e = "") {
  HotkeyRecord r;
  r.combination = std::move(n);
  r.modifiers = std::move(m);
  r.keyCode = std::move(c);
  r.target = std::move(p);
  r.name = std::move(v);
  r.webMark = std::move(e);
  return r;
}

// Each case is traced through Count. A missing section gives 0, and the ALL key matches in any
// letter case. An empty value, text, a negative number, or a number too large to parse all give 0.
// A number that parses but exceeds kMaxHotkeyRecords is clamped to that limit.
TEST_F(HotkeyStoreTest, CountReadsOnlyAWholeNonNegativeNumber) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0},
      {"[HOT]\r\nALL=3\r\n", 3},
      {"[HOT]\r\nall=2\r\n", 2},
      {"[HOT]\r\nALL=\r\n", 0},
      {"[HOT]\r\nALL=x\r\n", 0},
      {"[HOT]\r\nALL=-4\r\n", 0},
      {"[HOT]\r\nALL=99999999999\r\n", 0},
      {"[HOT]\r\nALL=2000000\r\n", kMaxHotkeyRecords},
  };
  // Each case replaces the whole file first, so no case sees state left by the one before.
  for (const auto& [file, count] : cases) {
    fs.Put(kIni, file);
    EXPECT_EQ(hotkeys.Count(), count) << file;
  }
}

// On an empty file, Add(…, 0) returns the new record number 1. The count key comes before the
// record's keys, because it is created before they are. The record's keys are written in the order
// m, c, p, v, e, n, and n is always last.
TEST_F(HotkeyStoreTest, AddToASectionWithoutCountWritesZeroFirstThenTheRecordAndAll) {
  EXPECT_EQ(hotkeys.Add(Rec("Ctrl + A", "Ctrl", "65", "C:\\a.exe", "a"), 0), 1);
  EXPECT_EQ(File(), "[HOT]\r\nALL=1\r\n1m=Ctrl\r\n1c=65\r\n1p=C:\\a.exe\r\n1v=a\r\n1e=\r\n1n=Ctrl + A\r\n");
}

// The list position adds a mark. An end-process record gets "b=1" and a typing record gets "a=1".
// A suspend record gets no per-record mark; instead the section key HO is set to its record number
// and is written before that record's "n". Each Add returns the count after adding.
TEST_F(HotkeyStoreTest, AddMarksFollowTheListPosition) {
  fs.Put(kIni, "[HOT]\r\nALL=0\r\n");
  EXPECT_EQ(hotkeys.Add(Rec("F2", "", "113", "notepad", "结束进程"), kEndProcessPosition), 1);
  EXPECT_EQ(hotkeys.Add(Rec("F3", "", "114", "你好~", "粘贴文字"), kTypeTextPosition), 2);
  EXPECT_EQ(hotkeys.Add(Rec("F4", "", "115", "?", "禁用/启用热键"), kSuspendPosition), 3);
  EXPECT_EQ(File(),
            "[HOT]\r\nALL=3\r\n"
            "1m=\r\n1c=113\r\n1p=notepad\r\n1v=结束进程\r\n1e=\r\n1b=1\r\n1n=F2\r\n"
            "2m=\r\n2c=114\r\n2p=你好~\r\n2v=粘贴文字\r\n2e=\r\n2a=1\r\n2n=F3\r\n"
            "3m=\r\n3c=115\r\n3p=?\r\n3v=禁用/启用热键\r\n3e=\r\nHO=3\r\n3n=F4\r\n");
  EXPECT_EQ(fs.replaceCount, 3);  // one replacement of the file per record added
  // Read maps key "b" to endMark and key "a" to typingMark.
  EXPECT_EQ(hotkeys.Read(1).endMark, "1");
  EXPECT_EQ(hotkeys.Read(2).typingMark, "1");
}

// Update rewrites m, c, p, v, e and n in place. "e" becomes empty here because Rec defaults it,
// "a=1" is left as it was, ALL is unchanged, and the file is replaced once.
TEST_F(HotkeyStoreTest, UpdateRewritesSixFieldsAndKeepsMarksAndCount) {
  fs.Put(kIni, "[HOT]\r\nALL=1\r\n1m=Ctrl\r\n1c=65\r\n1p=x\r\n1v=x\r\n1e=1\r\n1a=1\r\n1n=Ctrl + A\r\n");
  hotkeys.Update(1, Rec("Alt + B", "Alt", "66", "y", "名"));
  EXPECT_EQ(File(), "[HOT]\r\nALL=1\r\n1m=Alt\r\n1c=66\r\n1p=y\r\n1v=名\r\n1e=\r\n1a=1\r\n1n=Alt + B\r\n");
  EXPECT_EQ(fs.replaceCount, 1);
}

// Record 3 has no "m", "e" or "a" but does have "b". This shows that deleting copies only the keys
// a record actually has.
const std::string kThree =
    "[HOT]\r\nALL=3\r\n"
    "1m=Ctrl\r\n1c=65\r\n1p=one\r\n1v=1\r\n1e=\r\n1n=Ctrl + A\r\n"
    "2m=Alt\r\n2c=66\r\n2p=two\r\n2v=2\r\n2e=1\r\n2a=1\r\n2n=Alt + B\r\n"
    "3c=67\r\n3p=three\r\n3v=3\r\n3b=1\r\n3n=C\r\n";

// Deleting record 2 of 3 moves record 3 into number 2. The old 2m, 2e and 2a go, 3's keys are
// renamed to 2, and 2b, being a new key, lands after the section's last entry. ALL drops to 2, all
// in one file replacement.
TEST_F(HotkeyStoreTest, DeleteOfTheMiddleMovesTheLastIntoItsNumber) {
  fs.Put(kIni, kThree);
  hotkeys.Delete(2);
  // Record 3 had no "e", "m" or "a": record 2 is left without them.
  EXPECT_EQ(File(),
            "[HOT]\r\nALL=2\r\n"
            "1m=Ctrl\r\n1c=65\r\n1p=one\r\n1v=1\r\n1e=\r\n1n=Ctrl + A\r\n"
            "2c=67\r\n2p=three\r\n2v=3\r\n2n=C\r\n2b=1\r\n");
  EXPECT_EQ(fs.replaceCount, 1);
}

// Deleting the last record just removes its keys, and nothing moves. For the only record, the
// count key keeps its spelling "All" and is set to 0, because writes go to the existing key.
TEST_F(HotkeyStoreTest, DeleteOfTheLastAndOfTheOnly) {
  fs.Put(kIni, kThree);
  hotkeys.Delete(3);
  EXPECT_EQ(File(),
            "[HOT]\r\nALL=2\r\n"
            "1m=Ctrl\r\n1c=65\r\n1p=one\r\n1v=1\r\n1e=\r\n1n=Ctrl + A\r\n"
            "2m=Alt\r\n2c=66\r\n2p=two\r\n2v=2\r\n2e=1\r\n2a=1\r\n2n=Alt + B\r\n");
  fs.Put(kIni, "[HOT]\r\nAll=1\r\n1m=\r\n1c=112\r\n1p=x\r\n1v=x\r\n1e=\r\n1n=F1\r\n");
  hotkeys.Delete(1);
  EXPECT_EQ(File(), "[HOT]\r\nAll=0\r\n");
}

// Out-of-range numbers are tried in turn: zero, a negative, one past the count and one far beyond
// it. The file stays identical byte for byte.
TEST_F(HotkeyStoreTest, DeleteOutsideTheRecordsChangesNothing) {
  fs.Put(kIni, kThree);
  for (int n : {0, -1, 4, 1000}) hotkeys.Delete(n);
  EXPECT_EQ(File(), kThree);
}

// The order of the checks, as the cases trace it. A web mark of "1" wins over everything. Next,
// codes such as "jy" and "[" stay System even with a typing or end mark. Then the typing mark
// gives TypeText, but an end mark of "1" beats it. Remaining codes map to System, and anything
// else is a Path. Codes are case-sensitive ("JY" is a path), and "((" is a different code from
// "(".
TEST(ClassifyHotkey, OrderOfTheTests) {
  using enum SystemFunction;
  auto rec = [](std::string p, std::string e = "", std::string a = "", std::string b = "") {
    HotkeyRecord r;
    r.target = std::move(p);
    r.webMark = std::move(e);
    r.typingMark = std::move(a);
    r.endMark = std::move(b);
    return r;
  };
  struct Case {
    HotkeyRecord record;
    HotkeyKind kind;
    SystemFunction function;
  };
  const std::vector<Case> cases = {
      {rec(">", "1"), HotkeyKind::WebAddress, VolumeUp},  // the web mark wins over every code
      {rec("C:\\a.exe", "1", "1", "1"), HotkeyKind::WebAddress, VolumeUp},
      {rec(">"), HotkeyKind::System, VolumeUp},
      {rec("<"), HotkeyKind::System, VolumeDown},
      {rec("jy"), HotkeyKind::System, Mute},
      {rec(")"), HotkeyKind::System, ClipboardAsWebAddress},
      {rec("["), HotkeyKind::System, LeftClick},
      {rec("]"), HotkeyKind::System, RightClick},
      {rec("\\"), HotkeyKind::System, MouseUp},
      {rec("/"), HotkeyKind::System, MouseDown},
      {rec(","), HotkeyKind::System, MouseLeft},
      {rec("."), HotkeyKind::System, MouseRight},
      {rec("jy", "", "1"), HotkeyKind::System, Mute},          // typing a step-2 code performs it
      {rec("[", "", "", "1"), HotkeyKind::System, LeftClick},  // so does ending a process so named
      {rec("#", "", "1"), HotkeyKind::TypeText, TypeText},     // a late code is typed
      {rec("@", "", "", "1"), HotkeyKind::EndProcess, EndProcess},
      {rec("x", "", "1", "1"), HotkeyKind::EndProcess, EndProcess},
      {rec("x", "", "", "2"), HotkeyKind::Path, VolumeUp},  // only "1" marks an end-process record
      {rec("#"), HotkeyKind::System, CloseWindow},
      {rec("%"), HotkeyKind::System, MaximiseWindow},
      {rec("("), HotkeyKind::System, TopMostWindow},
      {rec("?"), HotkeyKind::System, SuspendHotkeys},
      {rec("!"), HotkeyKind::System, MyComputer},
      {rec("~"), HotkeyKind::System, MyDocuments},
      {rec("$"), HotkeyKind::System, Explorer},
      {rec("^"), HotkeyKind::System, ControlPanel},
      {rec("*"), HotkeyKind::System, HideShow},
      {rec("@"), HotkeyKind::System, Quit},
      {rec("(("), HotkeyKind::System, CdDoor},
      {rec("&"), HotkeyKind::System, MonitorOff},
      {rec(""), HotkeyKind::Path, VolumeUp},
      {rec("JY"), HotkeyKind::Path, VolumeUp},
      {rec("C:\\tools\\x.exe"), HotkeyKind::Path, VolumeUp},
  };
  for (const auto& c : cases) {
    const HotkeyAction a = ClassifyHotkey(c.record);
    EXPECT_EQ(a.kind, c.kind) << c.record.target;
    // The function is only meaningful for System, so other kinds are not checked.
    if (c.kind == HotkeyKind::System) {
      EXPECT_EQ(a.function, c.function) << c.record.target;
    }
    // Every kind passes the target through unchanged as its argument.
    EXPECT_EQ(a.argument, c.record.target);
  }
}

// kSystemFunctions is indexed by the enum's value. Non-empty codes must be unique, and there are
// 22 of them. Each caption equals its name except at indices 2 and 15, whose names are checked
// below.
TEST(SystemFunctions, CodesAreDistinctAndNamesDifferFromCaptionsWhereTheyShould) {
  std::set<std::string_view> codes;
  for (std::size_t i = 0; i < kSystemFunctions.size(); ++i) {
    const auto& f = kSystemFunctions[i];
    EXPECT_EQ(static_cast<std::size_t>(f.function), i);
    if (!f.code.empty()) {
      EXPECT_TRUE(codes.insert(f.code).second) << f.code;
    }
    if (i != 2 && i != 15) {
      EXPECT_EQ(f.caption, f.name) << i;
    }
  }
  EXPECT_EQ(codes.size(), 22u);
  EXPECT_EQ(kSystemFunctions[2].name, "静音");
  EXPECT_EQ(kSystemFunctions[15].name, "禁/启 当前窗口最顶");
}

}  // namespace
}  // namespace pelvane
