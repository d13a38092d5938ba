// The pinyin readings table, generated at build time by tools/pinyin_table.py
// from the Unicode Han database (Debian's unicode-data). Read it through
// core/pinyin.h; the layout is the generator's to choose.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pelvane::pinyin_table {

// Code points first .. first + count - 1 have their 12-bit set ids from
// position `firstId` of kPackedSetIds on.
struct CodeRange {
  char32_t first;
  std::uint32_t count;
  std::uint32_t firstId;
};

inline constexpr std::uint16_t kNoReadings = 0xFFF;

// Syllable k is kSyllableText[end of k - 1, kSyllableEnd[k]).
extern const char kSyllableText[];
extern const std::uint16_t kSyllableEnd[];
extern const std::size_t kSyllableCount;
// The sets of one size: set firstSet + i is kSetSyllables[firstSyllable +
// i * size, + size). A last class of size 0 closes the list.
struct SetClass {
  std::uint16_t firstSet;
  std::uint16_t firstSyllable;
  std::uint16_t size;
};
extern const SetClass kSetClasses[];
extern const std::uint16_t kSetSyllables[];
extern const std::size_t kSetCount;
extern const CodeRange kRanges[];
extern const std::size_t kRangeCount;
// Two ids in three bytes: the first in byte 0 and the low half of byte 1,
// the second in the high half of byte 1 and byte 2.
extern const std::uint8_t kPackedSetIds[];
// Characters with readings, for the coverage test.
extern const std::size_t kCharacterCount;

}  // namespace pelvane::pinyin_table
