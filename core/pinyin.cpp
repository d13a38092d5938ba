/*
 * Reads the generated readings table. A character's code range gives a packed 12-bit set id, the
 * size class of that set locates its syllable ids, and Syllable slices each id's text out of the
 * shared buffer.
 */
#include "core/pinyin.h"

#include "core/pinyin_table.h"

namespace pelvane::pinyin {

namespace table = pinyin_table;

std::string_view Syllable(std::uint16_t id) {
  if (id >= table::kSyllableCount) return {};
  // The id's text ends at kSyllableEnd[id] and begins where the previous syllable ended, or at 0
  // for the first.
  const std::size_t begin = id == 0 ? 0 : table::kSyllableEnd[id - 1];
  return std::string_view(table::kSyllableText + begin, table::kSyllableEnd[id] - begin);
}

std::span<const std::uint16_t> ReadingIds(char32_t c) {
  for (std::size_t r = 0; r < table::kRangeCount; ++r) {
    const table::CodeRange& range = table::kRanges[r];
    if (c < range.first || c - range.first >= range.count) continue;
    const std::size_t k = range.firstId + (c - range.first);
    const std::uint8_t* three = table::kPackedSetIds + k / 2 * 3;
    // Even positions take byte 0 plus the low half of byte 1; odd positions take the high half of
    // byte 1 plus byte 2. Position 5 reads bytes 6 to 8 and takes the second id.
    const unsigned set = k % 2 == 0 ? three[0] | (three[1] & 0x0Fu) << 8 : three[1] >> 4 | three[2] << 4;
    if (set >= table::kSetCount) return {};  // kNoReadings
    std::size_t c = 0;
    while (set >= table::kSetClasses[c + 1].firstSet) ++c;
    const table::SetClass& sets = table::kSetClasses[c];
    return {table::kSetSyllables + sets.firstSyllable + (set - sets.firstSet) * sets.size, sets.size};
  }
  return {};
}

std::vector<std::string_view> ReadingsOf(char32_t c) {
  std::vector<std::string_view> out;
  for (const std::uint16_t id : ReadingIds(c)) out.push_back(Syllable(id));
  return out;
}

std::size_t CharactersWithReadings() { return table::kCharacterCount; }

}  // namespace pelvane::pinyin
