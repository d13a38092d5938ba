// The monitors of the desktop as the window manager reports them (pixels),
// and what keeps a window where the user can reach it.
#pragma once

#include <optional>
#include <vector>

#include "platform/types.h"

namespace pelvane {

using platform::Monitor;
using platform::PixelPoint;
using platform::PixelRect;
using Monitors = std::vector<Monitor>;

// The area the two rectangles share, 0 when they do not meet.
long long SharedArea(const PixelRect& a, const PixelRect& b);

// The monitor a window is on, as the window manager judges it: the one it
// overlaps most (the first of equals); off every monitor, the nearest.
// None without monitors.
std::optional<Monitor> MonitorOf(const Monitors& monitors, const PixelRect& window);

// Less than half of the window lies on the monitors' work areas.
bool MostlyOffScreen(const Monitors& monitors, const PixelRect& window);

// A window mostly off screen (a monitor that was removed, a place stored
// on another desktop) moved fully onto the work area of its monitor, and
// made no larger than that area; any other window, or with no monitors,
// stays as it is.
PixelRect KeptOnScreen(const Monitors& monitors, const PixelRect& window);

}  // namespace pelvane
