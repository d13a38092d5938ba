#pragma once

#include <cstdint>

namespace pelvane::platform {

// A window of the window manager, as its numeric handle (0: none).
using WindowId = std::uintptr_t;

// Show commands, with the window manager's numbers.
enum class Show : int {
  Hide = 0,
  Normal = 1,
  Minimized = 2,
  Maximized = 3,
  NoActivate = 4,
  Shown = 5,
  Minimize = 6,
  MinimizedNoActive = 7,
  Restore = 9,
};

// A rectangle and a point of the screen, in pixels.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
  int x = 0, y = 0;
};

// One monitor of the desktop: all of it, and its work area (without the
// taskbar and the other bars docked on it).
struct Monitor {
  PixelRect bounds, work;
  bool operator==(const Monitor&) const = default;
};

}  // namespace pelvane::platform
