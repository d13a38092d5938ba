#include "launcher/icon_search.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>

#include "core/numbers.h"
#include "core/pinyin.h"
#include "core/slots.h"
#include "core/text.h"
#include "launcher/group_list.h"
#include "launcher/icon_records.h"

namespace pelvane::launcher {
namespace {

// Letters compare without regard to case, in the scripts code page 936
// holds; the full-width forms an input method types compare as ASCII.
char32_t Fold(char32_t c) {
  if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFF01 - 0x21;
  if (c == 0x3000) c = ' ';
  if (c >= 'A' && c <= 'Z') return c + ('a' - 'A');
  if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) return c + 0x20;  // Greek, Cyrillic
  if (c == 0x401) return 0x451;                                                                 // Ё
  return c;
}

// One character of a caption: itself, folded, and its readings.
struct Unit {
  char32_t folded;
  std::span<const std::uint16_t> readings;
};

void Decode(std::string_view text, std::vector<Unit>& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    out.push_back({Fold(c), c < 0x3000 ? std::span<const std::uint16_t>() : pinyin::ReadingIds(c)});
  }
}

// "zh", "ch" and "sh" are initials of two letters; every other syllable's
// initial is its first letter.
std::size_t InitialLength(std::string_view syllable) {
  return syllable.size() > 2 && syllable[1] == 'h' && (syllable[0] == 'z' || syllable[0] == 'c' || syllable[0] == 's')
             ? 2
             : 1;
}

// Matches one query against texts, keeping its scratch between them.
class Matcher {
 public:
  explicit Matcher(std::u32string_view query) : q_(query) {}

  std::optional<SearchRank> Best(std::span<const Unit> text) {
    Start(text);
    if (StartsWithQuery()) return SearchRank::CaptionStart;
    if (From(0, 0, kInitialsOnly)) return SearchRank::InitialsFromStart;
    if (From(0, 0, kAnyForm)) return SearchRank::PinyinFromStart;
    for (std::size_t i = 1; i < t_.size(); ++i) {
      if (From(i, 0, kAnyForm)) return SearchRank::Inside;
    }
    return std::nullopt;
  }

 private:
  static constexpr std::uint8_t kInitialsOnly = 1, kAnyForm = 2;

  void Start(std::span<const Unit> text) {
    t_ = text;
    failed_.assign((t_.size() + 1) * (q_.size() + 1), 0);
  }

  bool StartsWithQuery() const {
    if (t_.size() < q_.size()) return false;
    for (std::size_t j = 0; j < q_.size(); ++j) {
      if (t_[j].folded != q_[j]) return false;
    }
    return true;
  }

  // How many letters from query position j on follow the syllable; a "v"
  // of the syllable (ü) takes a typed "v" or "u".
  std::size_t Common(std::string_view syllable, std::size_t j) const {
    std::size_t k = 0;
    while (k < syllable.size() && j + k < q_.size()) {
      const char32_t typed = q_[j + k];
      const bool same = typed == static_cast<char32_t>(syllable[k]) || (syllable[k] == 'v' && typed == 'u');
      if (!same) break;
      ++k;
    }
    return k;
  }

  // Whether the query from position j on is matched by the text's
  // characters from i on. A state that failed once fails again, whatever
  // led to it: remembering it keeps every text to (length x query) steps.
  bool From(std::size_t i, std::size_t j, std::uint8_t mode) {
    if (j == q_.size()) return true;
    if (i == t_.size()) return false;
    std::uint8_t& failed = failed_[i * (q_.size() + 1) + j];
    if (failed & mode) return false;
    if (Step(i, j, mode)) return true;
    failed |= mode;
    return false;
  }

  bool Step(std::size_t i, std::size_t j, std::uint8_t mode) {
    const Unit& unit = t_[i];
    if (unit.folded == q_[j] && From(i + 1, j + 1, mode)) return true;
    const std::size_t rest = q_.size() - j;
    for (const std::uint16_t id : unit.readings) {
      const std::string_view syllable = pinyin::Syllable(id);
      const std::size_t common = Common(syllable, j);
      if (common == 0) continue;
      const std::size_t initial = InitialLength(syllable);
      // The query ends in this character: any start of the syllable does,
      // or only its initial when initials alone are asked for.
      if (common == rest && (mode == kAnyForm || common <= initial)) return true;
      if (From(i + 1, j + 1, mode)) return true;
      if (initial == 2 && common >= 2 && From(i + 1, j + 2, mode)) return true;
      if (mode == kAnyForm && common == syllable.size() && syllable.size() > initial && From(i + 1, j + common, mode)) {
        return true;
      }
    }
    return false;
  }

  std::u32string_view q_;
  std::span<const Unit> t_;
  std::vector<std::uint8_t> failed_;
};

}  // namespace

std::vector<SearchIcon> ReadSearchIcons(Settings& settings) {
  std::vector<SearchIcon> icons;
  struct Slot {
    std::string path, caption;
  };
  std::vector<Slot> slots(kSlotCount + 1);
  for (const GroupEntry& group : GroupTable::Read(settings).groups) {
    std::fill(slots.begin(), slots.end(), Slot{});
    // One pass over the section's keys, as each slot's two reads would see
    // them: "7" is slot 7's path, "7m" its caption, "07" no slot's key.
    for (auto& [key, value] : settings.Store().Entries(settings.SettingsPath(), group.name)) {
      std::string_view number = key;
      const bool caption = !number.empty() && (number.back() == 'm' || number.back() == 'M');
      if (caption) number.remove_suffix(1);
      const auto slot = ParseWholeNumberIn(number, 1, kSlotCount);
      if (!slot || DecimalText(*slot) != number) continue;
      (caption ? slots[*slot].caption : slots[*slot].path) = std::move(value);
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      if (slots[slot].path.empty()) continue;
      icons.push_back({group.number, group.name, slot, std::move(slots[slot].caption), std::move(slots[slot].path)});
    }
  }
  return icons;
}

std::string_view FileNameOfPath(std::string_view path) {
  while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.remove_suffix(1);
  if (const std::size_t slash = path.find_last_of("\\/"); slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
  }
  if (const std::size_t dot = path.rfind('.'); dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
  return path;
}

std::vector<SearchHit> SearchIcons(std::span<const SearchIcon> icons, std::string_view query) {
  std::u32string folded;
  for (std::size_t i = 0; i < query.size();) folded += Fold(NextCodePoint(query, i));
  std::vector<SearchHit> hits;
  if (folded.empty() || folded.size() > kMaxQueryLength) return hits;

  Matcher matcher(folded);
  std::vector<Unit> units;
  for (std::size_t k = 0; k < icons.size(); ++k) {
    Decode(icons[k].caption, units);
    if (const auto rank = matcher.Best(units)) {
      hits.push_back({k, *rank});
      continue;
    }
    Decode(FileNameOfPath(icons[k].path), units);
    if (matcher.Best(units)) hits.push_back({k, SearchRank::PathName});
  }
  // The list's own position last: no two hits are equal, so the order is one.
  std::sort(hits.begin(), hits.end(), [&](const SearchHit& a, const SearchHit& b) {
    const SearchIcon &x = icons[a.icon], &y = icons[b.icon];
    return std::tie(a.rank, x.groupIndex, x.slot, a.icon) < std::tie(b.rank, y.groupIndex, y.slot, b.icon);
  });
  return hits;
}

}  // namespace pelvane::launcher
