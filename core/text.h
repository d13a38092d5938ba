// Text helpers. Inside the program text is UTF-8; rules that count
// characters count Unicode code points, never bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelvane {

// Number of code points in UTF-8 text (a stray byte counts as one).
std::size_t CharCount(std::string_view utf8);

// The first `count` code points of the text.
std::string FirstChars(std::string_view utf8, std::size_t count);

// The last `count` code points of the text.
std::string LastChars(std::string_view utf8, std::size_t count);

// The code point that starts at byte `i`, moving `i` past it. A byte that
// does not start a valid sequence gives U+FFFD and moves one byte.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i);

// Appends the UTF-8 bytes of a code point. A surrogate code gets the three
// bytes the same rule gives it (generalized UTF-8), which no reader takes for text.
void AppendUtf8(std::string& out, char32_t cp);

// UTF-8 <-> UTF-16 without any platform help. Invalid input becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// ASCII-only case fold, for names the program compares without regard to case.
std::string AsciiLower(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The whitespace the profile format trims: 0x09-0x0D, 0x1A and 0x20.
bool IsProfileSpace(char c);
std::string_view TrimProfileSpace(std::string_view text);

// Replaces every occurrence of `from` by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace pelvane
