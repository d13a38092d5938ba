// Which monitor a window is on, and bringing a window that is mostly off the
// monitors (a stored place from another desktop, a monitor removed) fully
// onto the nearest work area.
#include <gtest/gtest.h>

#include "core/monitors.h"
#include "tests/fakes/monitor_layouts.h"

namespace pelvane {
namespace {

using pelvane_test::kThree;

TEST(Monitors, AWindowIsOnTheMonitorItOverlapsMostOrTheNearest) {
  struct Case {
    const char* name;
    PixelRect window;
    std::size_t expected;  // index in kThree
  } cases[] = {
      {"inside the primary", {100, 100, 500, 400}, 0},
      {"mostly on the left one", {-500, 100, 100, 400}, 1},
      {"mostly on the one above", {100, -300, 500, 100}, 2},
      {"equally on two: the first", {-200, 100, 200, 400}, 0},
      {"far to the left of every one", {-9000, 200, -8000, 600}, 1},
      {"far above", {200, -5000, 600, -4000}, 2},
      {"far below the primary", {500, 5000, 900, 5400}, 0},
  };
  for (const auto& c : cases) {
    const auto monitor = MonitorOf(kThree, c.window);
    ASSERT_TRUE(monitor.has_value()) << c.name;
    EXPECT_EQ(*monitor, kThree[c.expected]) << c.name;
  }
  EXPECT_FALSE(MonitorOf({}, {0, 0, 10, 10}).has_value());
}

TEST(Monitors, AWindowMostlyOffTheMonitorsComesFullyOntoTheNearestWorkArea) {
  struct Case {
    const char* name;
    Monitors monitors;
    PixelRect window, expected;
  } cases[] = {
      {"on screen, it stays", kThree, {100, 100, 700, 500}, {100, 100, 700, 500}},
      {"half of it still on screen, it stays", kThree, {1620, 100, 2220, 500}, {1620, 100, 2220, 500}},
      {"a stored place far off every monitor", kThree, {30000, 20000, 30600, 20400}, {1320, 640, 1920, 1040}},
      {"far off at the left, into negative coordinates", kThree, {-9000, 200, -8400, 600}, {-1280, 200, -680, 600}},
      {"mostly under the taskbar", kThree, {100, 1030, 700, 1430}, {100, 640, 700, 1040}},
      {"larger than the work area: made to fit", kThree, {-5000, 3000, 3000, 9000}, {0, 0, 1920, 1040}},
      {"no monitors: left alone", {}, {30000, 20000, 30600, 20400}, {30000, 20000, 30600, 20400}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeptOnScreen(c.monitors, c.window), c.expected) << c.name;

  // The monitor at the left removed: a window that was on it comes onto
  // the primary, at its left edge.
  const Monitors withoutLeft = {kThree[0], kThree[2]};
  EXPECT_TRUE(MostlyOffScreen(withoutLeft, {-900, 300, -300, 700}));
  EXPECT_EQ(KeptOnScreen(withoutLeft, {-900, 300, -300, 700}), (PixelRect{0, 300, 600, 700}));
}

}  // namespace
}  // namespace pelvane
