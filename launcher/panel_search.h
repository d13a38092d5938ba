// Finding icons by typing on the panel: what was typed, the icons found in
// every group shown in the grid instead of the page, best first, and the
// highlight the keys move over them. Leaving shows the group and page
// shown before; showing any page leaves too. Nothing is written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "launcher/icon_search.h"
#include "launcher/panel_navigation.h"
#include "launcher/panel_state.h"
#include "launcher/panel_view.h"
#include "platform/file_system.h"

namespace pelvane::launcher {

enum class SearchKey { Up, Down, Left, Right, Backspace, Escape };

struct PanelSearchServices {
  Settings& settings;
  platform::FileSystem& fs;
};

class PanelSearch {
 public:
  PanelSearch(const PanelSearchServices& services, PanelView& view, PanelState& state, PanelNavigation& navigation)
      : s_(services), view_(view), state_(state), navigation_(navigation) {}

  bool Active() const { return state_.searching; }
  // One typed character (UTF-8): a letter, a digit or any character beyond
  // ASCII starts a search; while searching any printable one extends it.
  // False when the character was not taken.
  bool OnCharacter(std::string_view character);
  // False when not searching: the key is not the search's.
  bool OnKey(SearchKey key);
  // Back to the group and page shown before the search.
  void Leave();

  // The found icon the highlight is on, and the one shown in cell c.
  std::optional<SearchIcon> Highlighted() const;
  std::optional<SearchIcon> InCell(int c) const;
  // Moves the highlight to the found icon in cell c, if any.
  void HighlightCell(int c);

  // The records changed: the icons are read again before the next search,
  // and one under way is shown again from the new records.
  void RecordsChanged();
  // After the page was shown again from outside, the search under way, if
  // `wasSearching`, comes back with what was typed.
  void Resume(bool wasSearching);

 private:
  void Run();
  void ShowResults();
  void MoveHighlight(int to);
  void ShowSearchLine();
  // The position in the hits of the found icon in cell c, if any.
  std::optional<std::size_t> HitOfCell(int c) const;

  PanelSearchServices s_;
  PanelView& view_;
  PanelState& state_;
  PanelNavigation& navigation_;
  std::string query_;
  std::optional<std::vector<SearchIcon>> icons_;  // read on the first search after a change
  std::vector<SearchHit> hits_;
  std::size_t highlight_ = 0;
  std::size_t first_ = 0;                   // the hit shown in cell 1, a whole row at a time
  std::optional<FrameTarget> frameBefore_;  // the pointer's frame on the page left
};

}  // namespace pelvane::launcher
