// The key-sequence notation of typed text: ordinary characters are typed as
// they are; "+", "^" and "%" hold Shift, Ctrl and Alt for the next key or a
// parenthesised group; "~" is Enter; braces name keys ({ENTER}, {F5},
// {LEFT 3}) or quote the special characters ({+}, {{}, {}}).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace pelvane {

// Virtual-key codes the notation uses.
inline constexpr std::uint32_t kVkShift = 0x10;
inline constexpr std::uint32_t kVkControl = 0x11;
inline constexpr std::uint32_t kVkMenu = 0x12;
inline constexpr std::uint32_t kVkReturn = 0x0D;
inline constexpr std::uint32_t kVkTab = 0x09;

// A repeat such as {LEFT 99999} is cut here, so a stored text cannot make
// the program type for minutes.
inline constexpr int kMaxKeyRepeat = 1000;
// And a whole text types at most this many key events (half a million keys).
inline constexpr std::size_t kMaxTypedEvents = 1'000'000;

// Key events for the text. Never fails: a brace without its end is typed
// as text, an unknown key name is skipped, an unclosed group ends with the
// text, and a modifier with nothing after it does nothing.
std::vector<platform::KeyEvent> ParseKeySequence(std::string_view utf8);

}  // namespace pelvane
