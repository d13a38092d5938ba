// Mandarin readings of Han characters, for matching names by pinyin. The
// table is generated at build time from the Unicode Han database and holds
// every character of code page 936 that has a reading there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pelvane::pinyin {

// A syllable without its tone, "ü" written "v": "zhong", "lv".
std::string_view Syllable(std::uint16_t id);

// Every reading of the character as syllable ids, each once; empty when the
// table has none (not a Han character, or one without a reading).
std::span<const std::uint16_t> ReadingIds(char32_t c);

// The same readings as syllables.
std::vector<std::string_view> ReadingsOf(char32_t c);

// How many characters have readings.
std::size_t CharactersWithReadings();

}  // namespace pelvane::pinyin
