/*
 * Picks the monitor a window belongs to and pulls a mostly hidden window back onto a work area.
 * MonitorOf scores each monitor by shared area and, only while nothing overlaps, by squared gap;
 * MostlyOffScreen sums the window's overlap with each work area; KeptOnScreen uses both, clamping
 * the size first and then the position. The arithmetic runs in long long so products of pixel
 * distances do not overflow int.
 */
#include "core/monitors.h"

#include <algorithm>

namespace pelvane {
namespace {

// How far apart two rectangles are, squared; 0 when they meet.
long long GapSquared(const PixelRect& a, const PixelRect& b) {
  // When the rectangles lie apart side by side, one of the two differences is positive; otherwise
  // both are at most 0 and the max gives 0. Example: a spans 0..100 and b spans 150..200, so dx is
  // 50.
  const long long dx =
      std::max({0LL, static_cast<long long>(b.left) - a.right, static_cast<long long>(a.left) - b.right});
  const long long dy =
      std::max({0LL, static_cast<long long>(b.top) - a.bottom, static_cast<long long>(a.top) - b.bottom});
  // Kept squared because it is only compared, so no square root is needed.
  return dx * dx + dy * dy;
}

long long Area(const PixelRect& r) {
  // A negative width or height counts as 0, which is what makes SharedArea 0 for rectangles that
  // do not meet.
  return std::max(0LL, static_cast<long long>(r.right) - r.left) *
         std::max(0LL, static_cast<long long>(r.bottom) - r.top);
}

// `from` within `low`..`high`, or `low` when the range is empty.
int Within(int from, int low, int high) { return std::max(low, std::min(from, high)); }

}  // namespace

long long SharedArea(const PixelRect& a, const PixelRect& b) {
  // The intersection is built from the inner edges; when the rectangles miss, right falls below
  // left (or bottom below top) and Area gives 0.
  return Area(
      {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)});
}

std::optional<Monitor> MonitorOf(const Monitors& monitors, const PixelRect& window) {
  if (monitors.empty()) return std::nullopt;
  const Monitor* best = &monitors.front();
  // bestShared starts at -1, so the first monitor always wins the first round and sets bestGap;
  // the strict comparisons keep the earlier monitor on a tie.
  long long bestShared = -1, bestGap = 0;
  for (const Monitor& m : monitors) {
    const long long shared = SharedArea(m.bounds, window);
    const long long gap = GapSquared(m.bounds, window);
    // The gap decides only between monitors with no overlap; any positive overlap beats every gap.
    if (shared > bestShared || (shared == 0 && bestShared == 0 && gap < bestGap)) {
      best = &m;
      bestShared = shared;
      bestGap = gap;
    }
  }
  return *best;
}

bool MostlyOffScreen(const Monitors& monitors, const PixelRect& window) {
  long long shown = 0;
  for (const Monitor& m : monitors) shown += SharedArea(m.work, window);
  // Doubling the shown part avoids halving an odd area: a window of area 100 with 50 shown is not
  // mostly off screen.
  return shown * 2 < Area(window);
}

PixelRect KeptOnScreen(const Monitors& monitors, const PixelRect& window) {
  const auto monitor = MonitorOf(monitors, window);
  if (!monitor || !MostlyOffScreen(monitors, window)) return window;
  const PixelRect& work = monitor->work;
  // The size is clamped first so the range given to Within below is never empty: a window 2500
  // wide on a work area spanning 0..1920 becomes 1920 wide and is placed at 0.
  const int width = std::min(std::max(window.Width(), 0), work.Width());
  const int height = std::min(std::max(window.Height(), 0), work.Height());
  // Keeps the whole width inside the work area: left 3000 with width 800 on 0..1920 gives 1120.
  const int left = Within(window.left, work.left, work.right - width);
  const int top = Within(window.top, work.top, work.bottom - height);
  return {left, top, left + width, top + height};
}

}  // namespace pelvane
