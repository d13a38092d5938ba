#include "shell/placement.h"

namespace pelvane {

PanelPlace DelayedAutoHide(PanelPlace place) {
  place.top = kDockStripTwips - place.height;
  return place;
}

std::optional<PanelPlace> EdgeWatcherStep(const PanelPlace& place, const PixelRect& window, PixelPoint pointer,
                                          int screenWidth) {
  PanelPlace next = place;
  const bool pointerInside =
      window.left < pointer.x && pointer.x < window.right && window.top < pointer.y && pointer.y < window.bottom;
  if (pointerInside) {
    if (place.top < 0) {
      next.top = -kSlideOutTwips;
    } else if (place.left < 0) {
      next.left = -kSlideOutTwips;
    } else if (place.left + place.width >= screenWidth) {
      next.left = screenWidth - place.width + kSlideOutTwips;
    }
  } else if (window.top <= kEdgeReachPixels) {
    next.top = kDockStripTwips - place.height;
  } else if (window.left <= kEdgeReachPixels) {
    next.left = kDockStripTwips - place.width;
  } else if (place.left + place.width >= screenWidth - kRightEdgeReachTwips) {
    next.left = screenWidth - kDockStripTwips;
  }
  if (next == place) return std::nullopt;
  return next;
}

PanelPlace ReHideAfterLaunch(PanelPlace place, int screenWidth) {
  const int slidOutRight = screenWidth - place.width + kSlideOutTwips;
  if (place.top != -kSlideOutTwips && place.left != -kSlideOutTwips && place.left != slidOutRight) {
    place.top = -kSlideOutTwips;
  }
  if (place.top == -kSlideOutTwips) place.top = kLaunchStripTwips - place.height;
  if (place.left == -kSlideOutTwips) place.left = kLaunchStripTwips - place.width;
  if (place.left == slidOutRight) place.left = screenWidth - kLaunchStripTwips;
  return place;
}

}  // namespace pelvane
