// The panel's placement arithmetic: docking at an edge of the monitor it is
// on, the strip it leaves when tucked away, sliding out under the pointer
// and tucking away again after a launch. Places and sizes are in twips, as
// the settings and the rules use them; window rectangles, monitors and the
// pointer come from the window manager in pixels.
#pragma once

#include <optional>

#include "core/monitors.h"
#include "core/twips.h"

namespace pelvane {

// The panel's left, top, width and height in twips.
using PanelPlace = TwipRect;

// A tucked-away panel leaves this much of itself on screen.
inline constexpr int kDockStripTwips = 25;
// After a launch the strip is wider, until the edge watcher next tucks.
inline constexpr int kLaunchStripTwips = 40;
// A panel that slides out reaches this far past the edge.
inline constexpr int kSlideOutTwips = 10;
// A window this close to the top or left edge counts as docked there.
inline constexpr int kEdgeReachPixels = 4;
// The same for the right edge, measured on the panel's place.
inline constexpr int kRightEdgeReachTwips = 4;
// The edge watcher's period and the delay of the auto-hide after start-up.
inline constexpr int kEdgeWatcherPeriodMs = 150;
inline constexpr int kDelayedAutoHideMs = 1300;

// Where the panel docks: the work area of the monitor it is on, in pixels
// and in twips at the panel's DPI, and the edges it may tuck away behind.
// An edge with another monitor beyond it, beside the panel, is no edge to
// hide at: the panel would only show on that monitor.
struct DockArea {
  PixelRect work;
  int left = 0, top = 0, right = 0;  // twips
  bool topEdge = true, leftEdge = true, rightEdge = true;
  bool operator==(const DockArea&) const = default;
};

// The dock area of a panel whose window rectangle is `window`; none
// without monitors.
std::optional<DockArea> DockAreaOf(const Monitors& monitors, const PixelRect& window, int dpi);

// The auto-hide after start-up: the panel goes up, leaving its strip at the
// top edge (at the left or right one when the top has a monitor beyond it).
PanelPlace DelayedAutoHide(PanelPlace place, const DockArea& area);

// One look of the edge watcher at a panel that is not minimised. `window`
// is its window rectangle, `pointer` the pointer. The pointer strictly
// inside the window slides a docked panel out; outside, a panel at the top,
// left or right edge tucks away. Nothing when the panel stays where it is
// (it is not at an edge, or already where the rule puts it). The bottom
// edge is never used.
std::optional<PanelPlace> EdgeWatcherStep(const PanelPlace& place, const PixelRect& window, PixelPoint pointer,
                                          const DockArea& area);

// After an icon was launched from a docked panel: it tucks away at the edge
// it was slid out from (the top when it was at none), leaving the wider
// launch strip.
PanelPlace ReHideAfterLaunch(PanelPlace place, const DockArea& area);

}  // namespace pelvane
