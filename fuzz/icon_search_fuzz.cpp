// The icon search over fuzzed captions, paths and a query: the hits are
// icons of the list, each once, best rank first and in group and slot order
// within a rank; each icon ranks alone as it ranks among the others; a
// caption that holds an ASCII query letter for letter is found (at the
// start when it starts with it); the list is left as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "core/text.h"
#include "fuzz/fuzz_check.h"
#include "launcher/icon_search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelvane;
  using namespace pelvane::launcher;
  FuzzedDataProvider in(data, size);
  const std::string query = in.ConsumeRandomLengthString(2 * kMaxQueryLength);
  std::vector<SearchIcon> icons;
  while (in.remaining_bytes() > 0 && icons.size() < 24) {
    SearchIcon icon;
    icon.caption = in.ConsumeRandomLengthString(300);
    icon.path = in.ConsumeRandomLengthString(300);
    icon.groupIndex = in.ConsumeIntegralInRange(1, 4);
    icon.slot = in.ConsumeIntegralInRange(1, 352);
    icons.push_back(std::move(icon));
  }
  const std::vector<SearchIcon> before = icons;
  const std::vector<SearchHit> hits = SearchIcons(icons, query);
  FUZZ_CHECK(icons == before);

  std::vector<int> rankOf(icons.size(), -1);
  for (std::size_t k = 0; k < hits.size(); ++k) {
    const SearchHit& hit = hits[k];
    FUZZ_CHECK(hit.icon < icons.size() && rankOf[hit.icon] == -1);
    rankOf[hit.icon] = static_cast<int>(hit.rank);
    if (k == 0) continue;
    const SearchHit& last = hits[k - 1];
    const SearchIcon &a = icons[last.icon], &b = icons[hit.icon];
    FUZZ_CHECK(last.rank < hit.rank || (last.rank == hit.rank && (a.groupIndex < b.groupIndex ||
                                                                  (a.groupIndex == b.groupIndex && a.slot <= b.slot))));
  }
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const std::vector<SearchIcon> alone = {icons[i]};
    const std::vector<SearchHit> own = SearchIcons(alone, query);
    FUZZ_CHECK(own.size() == (rankOf[i] >= 0 ? 1u : 0u));
    if (!own.empty()) FUZZ_CHECK(static_cast<int>(own[0].rank) == rankOf[i]);
  }

  // An ASCII query decodes to itself, and so do the same bytes in a caption.
  bool ascii = !query.empty() && CharCount(query) <= kMaxQueryLength;
  for (const char c : query) ascii = ascii && c > 0 && c < 0x7F;
  if (!ascii) return 0;
  const std::string folded = AsciiLower(query);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const std::size_t at = AsciiLower(icons[i].caption).find(folded);
    if (at == std::string::npos) continue;
    FUZZ_CHECK(rankOf[i] >= 0 && rankOf[i] <= static_cast<int>(SearchRank::Inside));
    if (at == 0) FUZZ_CHECK(rankOf[i] == static_cast<int>(SearchRank::CaptionStart));
  }
  return 0;
}
