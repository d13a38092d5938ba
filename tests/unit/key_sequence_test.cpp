// The key-sequence notation of typed text, as the events it sends.
#include <gtest/gtest.h>

#include "core/text.h"
#include "hotkeys/key_sequence.h"

namespace pelvane {
namespace {

using platform::KeyEvent;

// A compact picture of the events: "c" a typed character, "K" a character
// sent as its key, "<vk>" a key; "v" down and "^" up.
std::string Picture(const std::vector<KeyEvent>& events) {
  std::string out;
  for (const auto& e : events) {
    if (!out.empty()) out += ' ';
    if (e.kind == KeyEvent::Kind::Key) {
      out += "<" + std::to_string(e.code) + ">";
    } else {
      std::u16string one;
      if (e.code < 0x10000) {
        one.push_back(static_cast<char16_t>(e.code));
      } else {
        one.push_back(static_cast<char16_t>(0xD800 + ((e.code - 0x10000) >> 10)));
        one.push_back(static_cast<char16_t>(0xDC00 + ((e.code - 0x10000) & 0x3FF)));
      }
      out += (e.asKey ? "K" : "c") + Utf16ToUtf8(one);
    }
    out += e.up ? "^" : "v";
  }
  return out;
}

TEST(KeySequence, Table) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"ab", "cav ca^ cbv cb^"},
      {"中文", "c中v c中^ c文v c文^"},
      {"😀", "c😀v c😀^"},
      {"~", "<13>v <13>^"},
      {"+a", "<16>v Kav Ka^ <16>^"},
      {"^a", "<17>v Kav Ka^ <17>^"},
      {"%f", "<18>v Kfv Kf^ <18>^"},
      {"^+a", "<17>v <16>v Kav Ka^ <16>^ <17>^"},
      {"+ab", "<16>v Kav Ka^ <16>^ cbv cb^"},  // the modifier holds for one key only
      {"+(ab)c", "<16>v Kav Ka^ Kbv Kb^ <16>^ ccv cc^"},
      {"+(a+b)", "<16>v Kav Ka^ Kbv Kb^ <16>^"},  // held already: not pressed twice
      {"(ab)", "cav ca^ cbv cb^"},
      {"+{LEFT}", "<16>v <37>v <37>^ <16>^"},
      {"{ENTER}{tab}{F5}{DEL}{Delete}{BS}", "<13>v <13>^ <9>v <9>^ <116>v <116>^ <46>v <46>^ <46>v <46>^ <8>v <8>^"},
      {"{F16}{HOME}{END}{PGUP}{PGDN}{UP}{DOWN}{RIGHT}{ESC}{INS}",
       "<127>v <127>^ <36>v <36>^ <35>v <35>^ <33>v <33>^ <34>v <34>^ <38>v <38>^ <40>v <40>^ <39>v <39>^ "
       "<27>v <27>^ <45>v <45>^"},
      {"{LEFT 3}", "<37>v <37>^ <37>v <37>^ <37>v <37>^"},
      {"{a 2}", "cav ca^ cav ca^"},
      {"{+}{^}{%}{~}{(}{)}", "c+v c+^ c^v c^^ c%v c%^ c~v c~^ c(v c(^ c)v c)^"},
      {"{{}{}}", "c{v c{^ c}v c}^"},
      {"a)b", "cav ca^ c)v c)^ cbv cb^"},
      {"[x]", "c[v c[^ cxv cx^ c]v c]^"},
      {"a\r\nb\tc", "cav ca^ <13>v <13>^ cbv cb^ <9>v <9>^ ccv cc^"},
      // Malformed: an unended brace is text, an unknown name is skipped, an
      // unclosed group ends with the text, a trailing modifier does nothing.
      {"{", "c{v c{^"},
      {"a{LEFT", "cav ca^ c{v c{^ cLv cL^ cEv cE^ cFv cF^ cTv cT^"},
      {"{}", "c{v c{^ c}v c}^"},
      // Braces after braces: each finds its own end, or none.
      {"{a}{{}{}}{", "cav ca^ c{v c{^ c}v c}^ c{v c{^"},
      {"{{a}", ""},  // "{a" names no key
      {"{NOSUCHKEY}x", "cxv cx^"},
      {"{F0}{F17}{Fx}", ""},
      {"+(ab", "<16>v Kav Ka^ Kbv Kb^ <16>^"},
      {"a+", "cav ca^"},
      {"^%+", ""},
      {"+()", "<16>v <16>^"},
      {"{LEFT 0}", ""},
      {"{LEFT -1}", ""},
  };
  for (const auto& [text, picture] : cases) EXPECT_EQ(Picture(ParseKeySequence(text)), picture) << text;
}

TEST(KeySequence, RepeatsAreBounded) {
  EXPECT_EQ(ParseKeySequence("{LEFT 99999999999999}").size(), 2u * kMaxKeyRepeat);
  EXPECT_EQ(ParseKeySequence("{x 5000}").size(), 2u * kMaxKeyRepeat);
}

TEST(KeySequence, ManyBracesWithoutAnEndAreAllText) {
  const std::vector<KeyEvent> events = ParseKeySequence(std::string(200000, '{') + "x");
  ASSERT_EQ(events.size(), 2u * 200001);
  EXPECT_EQ(events[399998], (KeyEvent{KeyEvent::Kind::Char, '{', false, false}));
  EXPECT_EQ(events[400000], (KeyEvent{KeyEvent::Kind::Char, 'x', false, false}));
}

TEST(KeySequence, AWholeTextIsBoundedAndStillLetsGoOfItsModifiers) {
  std::string repeats;
  for (int i = 0; i < 2000; ++i) repeats += "{x 1000}";
  EXPECT_EQ(ParseKeySequence(repeats).size(), kMaxTypedEvents);
  const std::vector<KeyEvent> held = ParseKeySequence("+(" + repeats + ")");
  EXPECT_EQ(held.back(), (KeyEvent{KeyEvent::Kind::Key, kVkShift, true, false}));
  EXPECT_LE(held.size(), kMaxTypedEvents + 2);
}

TEST(KeySequence, HostileTextNeverBreaksAndAlwaysBalancesModifiers) {
  // Deep groups, stray bytes and every special character mixed: each
  // modifier that goes down comes up again.
  const std::vector<std::string> texts = {std::string(100000, '('), std::string(5000, '+') + "a",
                                          "+(^(%(a{b}c)d)e",        "\xff\xfe{\x80}+\xc3",
                                          std::string(3000, '{'),   "+(" + std::string(2000, ')') + "^{LEFT 3"};
  for (const auto& text : texts) {
    int held[3] = {0, 0, 0};
    for (const auto& e : ParseKeySequence(text)) {
      if (e.kind == KeyEvent::Kind::Key && e.code >= kVkShift && e.code <= kVkMenu)
        held[e.code - kVkShift] += e.up ? -1 : 1;
      for (int h : held) ASSERT_GE(h, 0);
    }
    for (int h : held) EXPECT_EQ(h, 0) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace pelvane
