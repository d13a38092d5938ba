/*
 * Runs search by typing. OnCharacter starts or extends the query, Run fetches the icons once per
 * change and gets the hits, and ShowResults fills the grid from first_. highlight_ and first_ are
 * positions in hits_, and cell c shows hit first_ + c - 1. The searching flag lives in PanelState,
 * so PanelNavigation::LoadPage ends a search, and Leave relies on that.
 */
#include "launcher/panel_search.h"

#include "core/numbers.h"
#include "launcher/icon_records.h"
#include "launcher/launcher_keys.h"

namespace pelvane::launcher {
namespace {

constexpr std::size_t kColumns = kCellColumns;
constexpr std::size_t kCells = kCellCount;

// A letter or digit starts a search, and so does anything an input method
// types but its wide space; inside one, any printable character counts.
bool Takes(std::string_view ch, bool searching) {
  // An empty character is never taken.
  if (ch.empty()) return false;
  const auto first = static_cast<unsigned char>(ch[0]);
  if (first < 0x80) {
    // Inside a search, ASCII space through tilde count; control characters and DEL do not.
    if (searching) return first >= 0x20 && first < 0x7F;
    // OR-ing 0x20 folds uppercase onto lowercase, so 'A' (0x41) tests as 'a' (0x61).
    return (first >= '0' && first <= '9') || ((first | 0x20) >= 'a' && (first | 0x20) <= 'z');
  }
  // Bytes below 0xC2 beyond ASCII are refused, being continuation bytes or 0xC0/0xC1. The one
  // sequence compared can extend a search but not start it.
  return first >= 0xC2 && (searching || ch != "\xE3\x80\x80");
}

// Removes the last character of UTF-8 text.
void DropLastCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // Continuation bytes go first, then the lead byte, so a multi-byte character is removed whole.
  if (!text.empty()) text.pop_back();
}

}  // namespace

bool PanelSearch::OnCharacter(std::string_view character) {
  if (!Takes(character, Active())) return false;
  if (!Active()) {
    query_.clear();
    // The frame shown before is kept so Leave can restore it.
    frameBefore_ = state_.frame;
    state_.searching = true;
    navigation_.HideBorder();
  }
  // A character that would pass kMaxQueryLength is taken but dropped, and the search is not rerun.
  if (query_.size() + character.size() > kMaxQueryLength) return true;
  query_ += character;
  Run();
  return true;
}

bool PanelSearch::OnKey(SearchKey key) {
  if (!Active()) return false;
  const std::size_t n = hits_.size();
  switch (key) {
    case SearchKey::Up:
      if (highlight_ >= kColumns) MoveHighlight(static_cast<int>(highlight_ - kColumns));
      break;
    case SearchKey::Down:
      // To the row below, or to the last icon when that row is shorter.
      if (highlight_ + kColumns < n) {
        MoveHighlight(static_cast<int>(highlight_ + kColumns));
      } else if (n > 0 && highlight_ / kColumns < (n - 1) / kColumns) {
        MoveHighlight(static_cast<int>(n - 1));
      }
      break;
    case SearchKey::Left:
      if (highlight_ > 0) MoveHighlight(static_cast<int>(highlight_ - 1));
      break;
    case SearchKey::Right:
      if (highlight_ + 1 < n) MoveHighlight(static_cast<int>(highlight_ + 1));
      break;
    case SearchKey::Backspace:
      DropLastCharacter(query_);
      // Deleting the last character leaves the search rather than searching for nothing.
      if (query_.empty()) {
        Leave();
      } else {
        Run();
      }
      break;
    case SearchKey::Escape:
      Leave();
      break;
  }
  return true;
}

void PanelSearch::Leave() {
  if (!Active()) return;
  query_.clear();
  // Showing the page ends the search: the search line and the highlight go.
  navigation_.LoadPage(state_.currentPage);
  // The frame returns only if one was shown when the search began.
  if (frameBefore_) navigation_.ShowBorder(*frameBefore_);
}

// Dropping the cached icons makes the next Run read them again.
void PanelSearch::RecordsChanged() { icons_.reset(); }

void PanelSearch::Resume(bool wasSearching) {
  // Nothing resumes once Leave has cleared the query.
  if (!wasSearching || query_.empty()) return;
  state_.searching = true;
  navigation_.HideBorder();
  Run();
}

void PanelSearch::Run() {
  // Each Run resets the highlight and the scroll to the first hit.
  if (!icons_) icons_ = ReadSearchIcons(s_.settings);
  hits_ = SearchIcons(*icons_, query_);
  highlight_ = 0;
  first_ = 0;
  ShowResults();
}

void PanelSearch::ShowResults() {
  {
    SettingsBatch batch(s_.settings);  // one look at the file for the cells
    for (int c = 1; c <= kCellCount; ++c) {
      const std::size_t i = first_ + static_cast<std::size_t>(c - 1);
      // Cells past the last hit are emptied rather than left with old pictures.
      if (i >= hits_.size()) {
        navigation_.EmptyCell(c);
        continue;
      }
      const SearchIcon& icon = (*icons_)[hits_[i].icon];
      // Each hit's record comes from its own group and slot, all inside one batch.
      const IconRecord record = ReadIconRecord(s_.settings, icon.groupName, icon.slot);
      navigation_.ShowCell(c, IconSourceOf(record, s_.fs), record.caption);
    }
  }
  view_.SetHelpLine(hits_.empty() ? kNoSearchResult : "");
  // The highlight counts cells from 1; 0 turns it off when nothing was found.
  view_.SetCellHighlight(hits_.empty() ? 0 : static_cast<int>(highlight_ - first_) + 1);
  ShowSearchLine();
}

void PanelSearch::ShowSearchLine() {
  std::string line = std::string(kSearchLineStart) + query_;
  // The count and its two marks appear only when there are hits.
  if (!hits_.empty()) {
    line += std::string(kSearchCountStart) + DecimalText(static_cast<long long>(hits_.size())) +
            std::string(kSearchCountEnd);
  }
  view_.SetSearchLine(line);
}

// More icons than cells: the grid scrolls a row at a time to keep the
// highlight in view.
void PanelSearch::MoveHighlight(int to) {
  if (to < 0 || static_cast<std::size_t>(to) >= hits_.size()) return;
  highlight_ = static_cast<std::size_t>(to);
  // row is the first hit of the highlight's row. Scrolling up puts it at the top and scrolling
  // down at the bottom. With 8 columns and 32 cells, hit 35 from first_ 0 gives first_ 32 + 8 - 32
  // = 8, so it shows in cell 28.
  const std::size_t row = highlight_ / kColumns * kColumns;
  if (highlight_ < first_) {
    first_ = row;
    ShowResults();
  } else if (highlight_ >= first_ + kCells) {
    first_ = row + kColumns - kCells;
    ShowResults();
  } else {
    // Inside the visible window only the highlight moves, and the cells are not refilled.
    view_.SetCellHighlight(static_cast<int>(highlight_ - first_) + 1);
  }
}

std::optional<std::size_t> PanelSearch::HitOfCell(int c) const {
  // No cell maps to a hit outside a search or before any icons were read.
  if (!Active() || !icons_ || c < 1 || c > kCellCount) return std::nullopt;
  const std::size_t i = first_ + static_cast<std::size_t>(c - 1);
  if (i >= hits_.size()) return std::nullopt;
  return i;
}

std::optional<SearchIcon> PanelSearch::Highlighted() const {
  if (!Active() || !icons_ || hits_.empty()) return std::nullopt;
  // highlight_ stays inside hits_, since Run resets it to 0 and MoveHighlight checks the bound.
  return (*icons_)[hits_[highlight_].icon];
}

std::optional<SearchIcon> PanelSearch::InCell(int c) const {
  const auto i = HitOfCell(c);
  if (!i) return std::nullopt;
  return (*icons_)[hits_[*i].icon];
}

void PanelSearch::HighlightCell(int c) {
  if (const auto i = HitOfCell(c)) MoveHighlight(static_cast<int>(*i));
}

}  // namespace pelvane::launcher
