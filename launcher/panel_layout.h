// Where the launcher's controls sit on the panel, in twips from the top left
// of the client area.
#pragma once

#include <array>

#include "core/twips.h"

namespace pelvane::launcher {

using pelvane::TwipRect;

struct TwipLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const TwipLine&) const = default;
};

TwipRect GroupButtonRect(int k);  // 1-10
TwipRect PageTabRect(int k);      // 1-10
TwipRect CellRect(int c);         // 1-32
TwipRect CaptionRect(int c);      // 1-32
// The foot of the panel follows the client area's size: the path line sits
// 200 twips above the bottom, and the group list, when shown, at the right
// end of that strip, with the path line ending before it.
TwipRect PathLineRect(int clientWidth, int clientHeight, bool groupListShown);
TwipRect GroupListRect(int clientWidth, int clientHeight);

// The highlight frame around a control: top, bottom, left and right lines.
std::array<TwipLine, 4> FrameLines(const TwipRect& control);

}  // namespace pelvane::launcher
