/*
 * Works out where the panel goes against the work area of its monitor. DockAreaOf builds the
 * DockArea that the other functions read. Tucked does the one move they share, hiding all but a
 * strip behind an edge, and FirstEdge fixes the preference of top, then left, then right. Places
 * are moved in twips, while pixel rectangles are only compared with the pixel work area.
 */
#include "shell/placement.h"

namespace pelvane {
namespace {

enum class Edge { Top, Left, Right };

// The panel tucked away behind an edge, leaving `strip` twips of itself.
PanelPlace Tucked(PanelPlace place, const DockArea& area, Edge edge, int strip) {
  switch (edge) {
    case Edge::Top:
      place.top = area.top + strip - place.height;
      break;
    case Edge::Left:
      place.left = area.left + strip - place.width;
      break;
    case Edge::Right:
      place.left = area.right - strip;
      break;
  }
  return place;
}

// The first edge the panel may hide at, top before left before right.
std::optional<Edge> FirstEdge(const DockArea& area) {
  if (area.topEdge) return Edge::Top;
  if (area.leftEdge) return Edge::Left;
  if (area.rightEdge) return Edge::Right;
  return std::nullopt;
}

// Any other monitor that overlaps the band by even one pixel rules out that edge.
bool MonitorBeyond(const Monitors& monitors, const Monitor& own, const PixelRect& beyond) {
  for (const Monitor& m : monitors) {
    if (!(m == own) && SharedArea(m.bounds, beyond) > 0) return true;
  }
  return false;
}

}  // namespace

std::optional<DockArea> DockAreaOf(const Monitors& monitors, const PixelRect& window, int dpi) {
  const auto monitor = MonitorOf(monitors, window);
  if (!monitor) return std::nullopt;
  DockArea area;
  area.work = monitor->work;
  area.left = PixelsToTwips(area.work.left, dpi);
  area.top = PixelsToTwips(area.work.top, dpi);
  area.right = PixelsToTwips(area.work.right, dpi);
  // Where the tucked panel would lie: beyond the edge, beside the panel.
  const PixelRect& w = area.work;
  const int width = window.Width(), height = window.Height();
  // Each band is the panel's own height above the work area, or its width beside it, in line with
  // the window. A monitor elsewhere along that edge therefore does not block it.
  area.topEdge = !MonitorBeyond(monitors, *monitor, {window.left, w.top - height, window.right, w.top});
  area.leftEdge = !MonitorBeyond(monitors, *monitor, {w.left - width, window.top, w.left, window.bottom});
  area.rightEdge = !MonitorBeyond(monitors, *monitor, {w.right, window.top, w.right + width, window.bottom});
  return area;
}

PanelPlace DelayedAutoHide(PanelPlace place, const DockArea& area) {
  const auto edge = FirstEdge(area);
  return edge ? Tucked(place, area, *edge, kDockStripTwips) : place;
}

std::optional<PanelPlace> EdgeWatcherStep(const PanelPlace& place, const PixelRect& window, PixelPoint pointer,
                                          const DockArea& area) {
  PanelPlace next = place;
  const bool pointerInside =
      window.left < pointer.x && pointer.x < window.right && window.top < pointer.y && pointer.y < window.bottom;
  // The panel slides out only from a tucked place: above the top, left of the left edge, or
  // reaching past the right. The first of these, in that order, wins.
  if (pointerInside) {
    if (area.topEdge && place.top < area.top) {
      next.top = area.top - kSlideOutTwips;
    } else if (area.leftEdge && place.left < area.left) {
      next.left = area.left - kSlideOutTwips;
    } else if (area.rightEdge && place.left + place.width >= area.right) {
      next.left = area.right - place.width + kSlideOutTwips;
    }
  } else if (area.topEdge && window.top <= area.work.top + kEdgeReachPixels) {
    next = Tucked(place, area, Edge::Top, kDockStripTwips);
  } else if (area.leftEdge && window.left <= area.work.left + kEdgeReachPixels) {
    next = Tucked(place, area, Edge::Left, kDockStripTwips);
  } else if (area.rightEdge && place.left + place.width >= area.right - kRightEdgeReachTwips) {
    next = Tucked(place, area, Edge::Right, kDockStripTwips);
  }
  // A panel that is already tucked gives the same place again, so no move is reported.
  if (next == place) return std::nullopt;
  return next;
}

PanelPlace ReHideAfterLaunch(PanelPlace place, const DockArea& area) {
  const int slidOutTop = area.top - kSlideOutTwips, slidOutLeft = area.left - kSlideOutTwips;
  const int slidOutRight = area.right - place.width + kSlideOutTwips;
  // Only the exact slid-out places that EdgeWatcherStep produces count as being at an edge.
  const bool atTop = area.topEdge && place.top == slidOutTop;
  const bool atLeft = area.leftEdge && place.left == slidOutLeft;
  const bool atRight = area.rightEdge && place.left == slidOutRight;
  if (!atTop && !atLeft && !atRight) {
    // At none of them: it counts as docked at the first edge it may use.
    const auto edge = FirstEdge(area);
    return edge ? Tucked(place, area, *edge, kLaunchStripTwips) : place;
  }
  if (atTop) place = Tucked(place, area, Edge::Top, kLaunchStripTwips);
  if (atLeft) place = Tucked(place, area, Edge::Left, kLaunchStripTwips);
  if (area.rightEdge && place.left == slidOutRight) place = Tucked(place, area, Edge::Right, kLaunchStripTwips);
  return place;
}

}  // namespace pelvane
