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

}  // namespace pelvane::platform
