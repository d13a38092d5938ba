// Layouts of monitors for the placement tests, in pixels.
#pragma once

#include "core/monitors.h"

namespace pelvane_test {

// The primary 1024 x 768 and a second monitor 800 x 600 at its right, as
// the test display has them.
inline const pelvane::Monitors kSideBySide = {{{0, 0, 1024, 768}, {0, 0, 1024, 768}},
                                              {{1024, 0, 1824, 600}, {1024, 0, 1824, 600}}};
// The primary with a taskbar at its foot, one to its left in negative
// coordinates, and a smaller one above it.
inline const pelvane::Monitors kThree = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
                                         {{-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}},
                                         {{0, -900, 1600, 0}, {0, -900, 1600, 0}}};

}  // namespace pelvane_test
