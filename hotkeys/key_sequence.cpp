/*
 * Turns the key-sequence notation of a typed-text hotkey into a list of key events. The text is
 * decoded to code points, then Parser walks it once. Sequence handles modifier prefixes and
 * parenthesised groups by recursion, One handles a single character or brace, and Tap and Char
 * append down/up pairs. Modifier holds are counted per key so nested groups press and release each
 * modifier once, and output stops growing at kMaxTypedEvents.
 */
#include "hotkeys/key_sequence.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/numbers.h"
#include "core/text.h"

namespace pelvane {
namespace {

using platform::KeyEvent;

struct NamedKey {
  std::string_view name;
  std::uint32_t vk;
};

// Brace names, matched without regard to case, with several spellings for some keys; F-keys are
// handled apart.
constexpr std::array<NamedKey, 29> kNamedKeys = {{
    {"BACKSPACE", 0x08}, {"BS", 0x08},       {"BKSP", 0x08},       {"BREAK", 0x03},  {"CAPSLOCK", 0x14},
    {"DELETE", 0x2E},    {"DEL", 0x2E},      {"DOWN", 0x28},       {"END", 0x23},    {"ENTER", kVkReturn},
    {"ESC", 0x1B},       {"ESCAPE", 0x1B},   {"HELP", 0x2F},       {"HOME", 0x24},   {"INSERT", 0x2D},
    {"INS", 0x2D},       {"LEFT", 0x25},     {"NUMLOCK", 0x90},    {"PGDN", 0x22},   {"PGUP", 0x21},
    {"PRTSC", 0x2C},     {"RIGHT", 0x27},    {"SCROLLLOCK", 0x91}, {"TAB", kVkTab},  {"UP", 0x26},
    {"ADD", 0x6B},       {"SUBTRACT", 0x6D}, {"MULTIPLY", 0x6A},   {"DIVIDE", 0x6F},
}};

std::optional<std::uint32_t> NamedKeyCode(std::string_view name) {
  const std::string upper = [&] {
    std::string u(name);
    for (char& c : u) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return u;
  }();
  for (const NamedKey& k : kNamedKeys) {
    if (k.name == upper) return k.vk;
  }
  // F1 to F16.
  if (upper.size() >= 2 && upper[0] == 'F') {
    // Example: "F5" parses 5 and gives 0x6F+5 = 0x74; "F0", "F17" and "F5X" give no key.
    if (auto n = ParseWholeNumberIn(std::string_view(upper).substr(1), 1, 16);
        n && upper.find_first_not_of("0123456789", 1) == std::string::npos) {
      return 0x6F + static_cast<std::uint32_t>(*n);
    }
  }
  return std::nullopt;
}

std::u32string CodePoints(std::string_view utf8) {
  const std::u16string u16 = Utf8ToUtf16(utf8);
  std::u32string out;
  for (std::size_t i = 0; i < u16.size(); ++i) {
    const char16_t c = u16[i];
    // A high surrogate followed by a low one becomes one code point; a lone surrogate is kept as
    // its own value.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u16.size() && u16[i + 1] >= 0xDC00 && u16[i + 1] <= 0xDFFF) {
      out.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (u16[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string ToUtf8(std::u32string_view text) {
  std::u16string u16;
  for (char32_t c : text) {
    if (c >= 0x10000) {
      u16.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      u16.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      u16.push_back(static_cast<char16_t>(c));
    }
  }
  return Utf16ToUtf8(u16);
}

class Parser {
 public:
  explicit Parser(std::string_view utf8) : s_(CodePoints(utf8)) {
    // Most characters are a key down and up.
    out_.reserve(std::min(s_.size() * 2, kMaxTypedEvents));
  }

  std::vector<KeyEvent> Run() {
    while (i_ < s_.size()) Sequence(false);
    return std::move(out_);
  }

 private:
  // Parses until the end, or the ")" that closes the group being parsed.
  void Sequence(bool inGroup) {
    while (i_ < s_.size()) {
      if (inGroup && s_[i_] == U')') {
        ++i_;
        return;
      }
      // Modifier prefixes are collected first and pressed only once a key follows, so a trailing
      // "+" presses nothing.
      std::vector<std::uint32_t> modifiers;
      while (i_ < s_.size() && IsModifier(s_[i_])) modifiers.push_back(ModifierKey(s_[i_++]));
      if (i_ >= s_.size()) return;  // a modifier with nothing after it
      for (auto vk : modifiers) Hold(vk);
      // Past kMaxGroupDepth the "(" falls through to One and is typed as a character.
      if (s_[i_] == U'(' && depth_ < kMaxGroupDepth) {
        ++i_;
        ++depth_;
        Sequence(true);
        --depth_;
      } else if (!(inGroup && s_[i_] == U')')) {
        One();
      }
      // Released in reverse order of pressing: "+^a" gives Shift down, Ctrl down, a, Ctrl up,
      // Shift up.
      for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) Release(*it);
    }
  }

  void One() {
    const char32_t c = s_[i_++];
    switch (c) {
      case U'~':
      case U'\n':
        Tap(kVkReturn);
        return;
      case U'\r':
        // CR LF counts as one Enter, not two.
        if (i_ < s_.size() && s_[i_] == U'\n') ++i_;
        Tap(kVkReturn);
        return;
      case U'\t':
        Tap(kVkTab);
        return;
      case U'{':
        Brace();
        return;
      default:
        Char(c);
    }
  }

  // The first "}" at or after `from`. Calls come with `from` never going
  // back, so each character is looked at once: a text of many "{" without
  // an end stays linear.
  std::size_t NextClose(std::size_t from) {
    // Rescans only when asked about a position past the cached "}"; otherwise the cached one is
    // still the first at or after `from`.
    if (from > close_ || !closeKnown_) {
      close_ = from;
      while (close_ < s_.size() && s_[close_] != U'}') ++close_;
      closeKnown_ = true;
    }
    return close_;
  }

  // After "{": a named key or a quoted character, with an optional repeat.
  void Brace() {
    // The first character inside may itself be "}" ({}}).
    const std::size_t end = i_ < s_.size() ? NextClose(i_ + 1) : s_.size();
    // With no closing brace, or "{" as the last character, only the "{" is typed and the text
    // after it is parsed normally.
    if (i_ >= s_.size() || end >= s_.size()) {
      Char(U'{');  // no end: the brace is text
      return;
    }
    std::u32string_view content(s_.data() + i_, end - i_);
    i_ = end + 1;
    int count = 1;
    // A space at index 0 is not a repeat separator, so "{ }" quotes a space.
    if (const auto space = content.rfind(U' '); space != std::u32string_view::npos && space > 0) {
      const std::string number = ToUtf8(content.substr(space + 1));
      if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos) {
        // More than nine digits reads as 999999999 so the parse cannot overflow; the count is then
        // cut, e.g. {LEFT 5000} taps LEFT 1000 times.
        const auto n = ParseWholeNumber(number.size() > 9 ? std::string_view("999999999") : number);
        count = n ? std::min(*n, kMaxKeyRepeat) : kMaxKeyRepeat;
        content = content.substr(0, space);
      }
    }
    // A single character, including + ^ % ( ) ~ or a brace, is typed literally.
    if (content.size() == 1) {
      for (int k = 0; k < count; ++k) Char(content[0]);
      return;
    }
    // An unknown name is consumed and gives no events.
    if (const auto vk = NamedKeyCode(ToUtf8(content))) {
      for (int k = 0; k < count; ++k) Tap(*vk);
    }
  }

  static bool IsModifier(char32_t c) { return c == U'+' || c == U'^' || c == U'%'; }
  static std::uint32_t ModifierKey(char32_t c) { return c == U'+' ? kVkShift : c == U'^' ? kVkControl : kVkMenu; }

  int& HeldCount(std::uint32_t vk) { return vk == kVkShift ? shift_ : vk == kVkControl ? ctrl_ : alt_; }
  // A modifier already held by an outer group is not pressed again.
  void Hold(std::uint32_t vk) {
    // Only the first hold of a key emits its down event: "+(+a)" sends one Shift down and one
    // Shift up.
    if (HeldCount(vk)++ == 0) out_.push_back({KeyEvent::Kind::Key, vk, false, false});
  }
  void Release(std::uint32_t vk) {
    if (--HeldCount(vk) == 0) out_.push_back({KeyEvent::Kind::Key, vk, true, false});
  }
  bool AnyHeld() const { return shift_ + ctrl_ + alt_ > 0; }
  // Keys past the limit are dropped; modifiers still go up as they went down.
  bool Full() const { return out_.size() >= kMaxTypedEvents; }

  void Tap(std::uint32_t vk) {
    if (Full()) return;
    out_.push_back({KeyEvent::Kind::Key, vk, false, false});
    out_.push_back({KeyEvent::Kind::Key, vk, true, false});
  }
  void Char(char32_t c) {
    if (Full()) return;
    // The last field records whether any modifier is held at that moment.
    out_.push_back({KeyEvent::Kind::Char, static_cast<std::uint32_t>(c), false, AnyHeld()});
    out_.push_back({KeyEvent::Kind::Char, static_cast<std::uint32_t>(c), true, AnyHeld()});
  }

  std::u32string s_;
  std::size_t i_ = 0;
  std::size_t close_ = 0;
  bool closeKnown_ = false;
  std::vector<KeyEvent> out_;
  int shift_ = 0, ctrl_ = 0, alt_ = 0;
  // Groups nest by recursion; deeper than this a "(" is plain text.
  static constexpr int kMaxGroupDepth = 16;
  int depth_ = 0;
};

}  // namespace

std::vector<platform::KeyEvent> ParseKeySequence(std::string_view utf8) { return Parser(utf8).Run(); }

}  // namespace pelvane
