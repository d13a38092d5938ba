// The cells' pictures still to fetch. The panel shows its captions first
// and fetches the pictures of the cells shown after that; a picture that
// comes back for a cell that has since asked for another (the user turned
// the page or picked another group meanwhile) is dropped, so no picture is
// ever drawn in a cell that no longer shows its icon.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "launcher/launcher_keys.h"

namespace pelvane::launcher {

class CellPictureQueue {
 public:
  struct Fetch {
    int cell = 0;
    std::string source;
    unsigned ticket = 0;
  };

  // Cell `c` (1-32) shows `source` from now on; "" shows none. Whatever was
  // asked for the cell before is forgotten, fetched or not.
  void Want(int c, std::string_view source);
  // The next picture to fetch, top left first; none when nothing waits.
  std::optional<Fetch> Next();
  // Whether a fetched picture may be shown: its cell still wants it.
  bool Accept(const Fetch& fetched) const;
  bool Waiting(int c) const;
  bool AnyWaiting() const;

 private:
  struct Wanted {
    std::string source;
    unsigned ticket = 0;
    bool waiting = false;
  };
  std::array<Wanted, kCellCount> cells_{};
  unsigned lastTicket_ = 0;
};

}  // namespace pelvane::launcher
