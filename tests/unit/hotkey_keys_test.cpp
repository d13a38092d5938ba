// Key names, modifier forms and the capture of a combination.
#include <gtest/gtest.h>

#include "hotkeys/key_capture.h"
#include "hotkeys/key_names.h"

namespace pelvane {
namespace {

TEST(KeyName, NamesByTable) {
  const std::vector<std::pair<int, std::string>> cases = {
      {9, "Tab"},
      {13, "回车"},
      {19, "Pause Break"},
      {32, "空格"},
      {33, "PgUp"},
      {34, "PgDn"},
      {35, "End"},
      {36, "Home"},
      {37, "左"},
      {38, "上"},
      {39, "右"},
      {40, "下"},
      {45, "Insert"},
      {46, "Delete"},
      {48, "0"},
      {57, "9"},
      {65, "A"},
      {90, "Z"},
      {96, "小 0"},
      {101, "小 5"},
      {105, "小 9"},
      {106, "小 *"},
      {107, "小 +"},
      {109, "小 -"},
      {111, "小 /"},
      {112, "F1"},
      {123, "F12"},
      {145, "Scroll Lock"},
      {186, ";"},
      {187, "="},
      {188, ","},
      {189, "-"},
      {190, "."},
      {191, "/"},
      {192, "~"},
      {219, "["},
      {220, "\\"},
      {221, "]"},
      {222, "'"},
      // Without a name: modifiers, Caps Lock, Windows keys, keypad point, Num Lock, F13, odd codes.
      {16, ""},
      {17, ""},
      {18, ""},
      {20, ""},
      {91, ""},
      {92, ""},
      {108, ""},
      {110, ""},
      {124, ""},
      {144, ""},
      {0, ""},
      {-5, ""},
      {97 + 'a', ""},
      {100000, ""},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(KeyName(code), name) << code;
}

// The accepted strings are fixed spellings, not a free order: "Shift+Alt" gives 5 while
// "Alt+Shift" gives 0, and "Ctrl+Alt+Shift" gives 7 while "Shift+Ctrl+Alt" gives 0. Flags add up
// as Alt 1, Ctrl 2, Shift 4 and Win 8, so "Ctrl+Alt+Win" is 2+1+8 = 11.
TEST(ModifierFlags, StoredFormsOnlyInTheirOwnOrder) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0},
      {"Shift", 4},
      {"Ctrl", 2},
      {"Alt", 1},
      {"Ctrl+Shift", 6},
      {"Shift+Alt", 5},
      {"Ctrl+Alt", 3},
      {"Ctrl+Alt+Shift", 7},
      {"Win", 8},
      {"Shift+Win", 12},
      {"Ctrl+Win", 10},
      {"Alt+Win", 9},
      {"Ctrl+Shift+Win", 14},
      {"Shift+Alt+Win", 13},
      {"Ctrl+Alt+Win", 11},
      {"Ctrl+Alt+Shift+Win", 15},
      // Wrong order, wrong case, display forms, padding: none of them count.
      {"Shift+Ctrl", 0},
      {"Alt+Shift", 0},
      {"Alt+Ctrl", 0},
      {"Shift+Ctrl+Alt", 0},
      {"Win+Ctrl", 0},
      {"ctrl", 0},
      {"CTRL", 0},
      {"Ctrl + ", 0},
      {" Ctrl", 0},
      {"Ctrl+", 0},
      {"Ctrl,65", 0},
  };
  for (const auto& [stored, flags] : cases) EXPECT_EQ(ModifierFlags(stored), flags) << stored;
}

// A key sequence as (down/up, code, mask) steps.
struct Step {
  // True for a key press, false for a release.
  bool down;
  // code is the key code; mask is the modifier mask sent with it, where these sequences use Shift
  // 1, Ctrl 2 and Alt 4, so Shift then Ctrl gives 3. Win never adds to the mask and is known only
  // from its own key code.
  int code, mask;
};
// Key codes of the modifiers and Caps Lock, the same codes that have no name in the KeyName table.
constexpr int kShift = 16, kCtrl = 17, kAlt = 18, kWin = 91, kCaps = 20;

// One scripted key sequence and the three results the capture must report after it has run.
struct CaptureCase {
  std::string what;
  std::vector<Step> steps;
  // text is the display string, modifiers is the stored form read by ModifierFlags, and code is
  // the decimal key code as a string.
  std::string text, modifiers, code;
};

// The display text keeps the order of the presses ("Shift + Ctrl + F5"), while the stored
// modifiers use the fixed spelling ("Ctrl+Shift"). A modifier or unnamed key held alone shows as
// "Ctrl + ", with a trailing space. When it is released the text becomes "", but its code and
// modifiers stay.
TEST(KeyCapture, Sequences) {
  const std::vector<CaptureCase> cases = {
      {"Ctrl then A, released",
       {{true, kCtrl, 2}, {true, 65, 2}, {false, 65, 2}, {false, kCtrl, 0}},
       "Ctrl + A",
       "Ctrl",
       "65"},
      {"Shift and Ctrl then F5",
       {{true, kShift, 1}, {true, kCtrl, 3}, {true, 116, 3}, {false, 116, 3}, {false, kCtrl, 1}, {false, kShift, 0}},
       "Shift + Ctrl + F5",
       "Ctrl+Shift",
       "116"},
      {"F9 alone", {{true, 120, 0}, {false, 120, 0}}, "F9", "", "120"},
      {"Win then E", {{true, kWin, 0}, {true, 69, 0}, {false, 69, 0}, {false, kWin, 0}}, "Win + E", "Win", "69"},
      {"Win, Ctrl, E",
       {{true, kWin, 0}, {true, kCtrl, 2}, {true, 69, 2}, {false, 69, 2}, {false, kCtrl, 0}, {false, kWin, 0}},
       "Win + Ctrl + E",
       "Ctrl+Win",
       "69"},
      {"Alt with keypad 5",
       {{true, kAlt, 4}, {true, 101, 4}, {false, 101, 4}, {false, kAlt, 0}},
       "Alt + 小 5",
       "Alt",
       "101"},
      {"Alt, Shift, Ctrl with Delete",
       {{true, kAlt, 4}, {true, kShift, 5}, {true, kCtrl, 7}, {true, 46, 7}},
       "Alt + Shift + Ctrl + Delete",
       "Ctrl+Alt+Shift",
       "46"},
      {"Ctrl alone, released", {{true, kCtrl, 2}, {false, kCtrl, 0}}, "", "Ctrl", "17"},
      {"Ctrl alone, held", {{true, kCtrl, 2}}, "Ctrl + ", "Ctrl", "17"},
      {"Win alone, held", {{true, kWin, 0}}, "Win + ", "Win", "91"},
      {"Win alone, released", {{true, kWin, 0}, {false, kWin, 0}}, "", "Win", "91"},
      {"Ctrl with Caps Lock, held", {{true, kCtrl, 2}, {true, kCaps, 2}}, "Ctrl + ", "Ctrl", "20"},
      {"Ctrl with Caps Lock, released",
       {{true, kCtrl, 2}, {true, kCaps, 2}, {false, kCaps, 2}, {false, kCtrl, 0}},
       "",
       "Ctrl",
       "20"},
      {"A combination stays after a later unnamed key is let go only with the modifiers",
       {{true, kCtrl, 2}, {true, 65, 2}, {false, 65, 2}, {true, kCaps, 2}, {false, kCaps, 2}, {false, kCtrl, 0}},
       "",
       "Ctrl",
       "20"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case, so no held-key state carries from one sequence into the next.
    KeyCapture capture;
    for (const Step& s : c.steps) s.down ? capture.KeyDown(s.code, s.mask) : capture.KeyUp(s.code, s.mask);
    EXPECT_EQ(capture.CombinationText(), c.text) << c.what;
    EXPECT_EQ(capture.StoredModifiers(), c.modifiers) << c.what;
    EXPECT_EQ(capture.KeyCode(), c.code) << c.what;
  }
}

// Once Win has been released, the next key starts a new combination without it, so F9 pressed
// afterwards shows alone with no stored modifiers. Reset then empties both the text and the code.
TEST(KeyCapture, WinReleasedBeforeTheNextCombination) {
  KeyCapture capture;
  for (Step s : std::vector<Step>{{true, kWin, 0}, {true, 69, 0}, {false, 69, 0}, {false, kWin, 0}, {true, 120, 0}}) {
    s.down ? capture.KeyDown(s.code, s.mask) : capture.KeyUp(s.code, s.mask);
  }
  EXPECT_EQ(capture.CombinationText(), "F9");
  EXPECT_EQ(capture.StoredModifiers(), "");
  capture.Reset();
  EXPECT_EQ(capture.CombinationText(), "");
  EXPECT_EQ(capture.KeyCode(), "");
}

}  // namespace
}  // namespace pelvane
