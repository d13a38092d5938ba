/*
 * Computes fixed twip rectangles for the panel's controls from their 1-based numbers, and the foot
 * of the panel from the client size.
 */
#include "launcher/panel_layout.h"

#include <algorithm>

#include "launcher/launcher_keys.h"

namespace pelvane::launcher {

// Buttons step 840 twips from 360, so button 10 starts at 7920. Each is 855 wide, so neighbours
// overlap by 15.
TwipRect GroupButtonRect(int k) { return {360 + 840 * (k - 1), 120, 855, 375}; }

TwipRect PageTabRect(int k) { return {600 + 840 * (k - 1), 555, 375, 255}; }

TwipRect CellRect(int c) {
  // Cells fill rows of kCellColumns, 1080 twips apart. Cell kCellColumns + 1 starts row 1 at left
  // 600, top 2040.
  const int row = (c - 1) / kCellColumns, column = (c - 1) % kCellColumns;
  return {600 + 1080 * column, 960 + 1080 * row, 495, 495};
}

TwipRect CaptionRect(int c) {
  const TwipRect cell = CellRect(c);
  // The caption is centred under its cell: 240 twips wider each side (495 + 480 = 975) and
  // starting 60 twips below the cell's bottom.
  return {cell.left - 240, cell.top + 555, 975, 180};
}

namespace {
constexpr int kListWidth = 1095, kListHeight = 300, kMargin = 75;
}  // namespace

TwipRect PathLineRect(int clientWidth, int clientHeight, bool groupListShown) {
  const int right = groupListShown ? GroupListRect(clientWidth, clientHeight).left - kMargin : clientWidth - kMargin;
  // The width is clamped at 0 when the client is too narrow for both margins.
  return {kMargin, clientHeight - 200, std::max(0, right - kMargin), 255};
}

// Placed in the bottom strip rather than 700 twips up, where it would cover
// the last row of captions.
TwipRect GroupListRect(int clientWidth, int clientHeight) {
  return {std::max(0, clientWidth - kListWidth - kMargin), clientHeight - 345, kListWidth, kListHeight};
}

std::array<TwipLine, 4> FrameLines(const TwipRect& r) {
  // Each line sits 10 twips outside the control. The top line runs 15 and the bottom 20 twips past
  // the right side, and both sides run 15 past the bottom.
  const int xl = r.left - 10, xr = r.left + r.width + 10, yt = r.top - 10, yb = r.top + r.height + 10;
  return {TwipLine{xl, yt, xr + 15, yt}, TwipLine{xl, yb, xr + 20, yb}, TwipLine{xl, yt, xl, yb + 15},
          TwipLine{xr, yt, xr, yb + 15}};
}

}  // namespace pelvane::launcher
