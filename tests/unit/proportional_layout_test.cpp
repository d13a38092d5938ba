// The proportional layout: every rescale starts from the first records, in
// whole percent of the window's recorded inner size.
#include <gtest/gtest.h>

#include "core/proportional_layout.h"

namespace pelvane {
namespace {

LayoutWindow Window(int innerWidth, int innerHeight, const std::string& name = "editor") {
  return {name, 600, 900, innerHeight + 400, innerWidth + 120, innerHeight, innerWidth};
}

// A text box, a combo box whose height the system fixes, a control that
// refuses its width, one parked at left -74000, and a line.
std::vector<LayoutControl> DesignControls() {
  return {
      {"box", 0, false, 300, 1000, 285, 3000},
      {"combo", 0, false, 600, 2000, 315, 1500, true, false},
      {"picture", 0, false, 900, 500, 480, 480, false, true},
      {"parked", 0, false, 1200, -74000, 300, 900},
      {"line", 0, true, 100, 200, 100, 8000},
  };
}

TEST(ProportionalLayout, RescalesFromTheFirstRecordsInWholePercent) {
  struct Case {
    const char* what;
    int innerWidth, innerHeight;
    std::vector<LayoutControl> expected;
  } cases[] = {
      {"recorded size: unchanged", 9000, 6000, DesignControls()},
      {"twice the width: lefts and widths doubled, tops and heights kept",
       18000,
       6000,
       {{"box", 0, false, 300, 2000, 285, 6000},
        {"combo", 0, false, 600, 4000, 315, 3000, true, false},
        {"picture", 0, false, 900, 1000, 480, 480, false, true},
        {"parked", 0, false, 1200, 1000 * 2 - 75000, 300, 1800},
        {"line", 0, true, 100, 400, 100, 16000}}},
      {"half the height; the combo keeps its height, the picture its size",
       9000,
       3000,
       {{"box", 0, false, 150, 1000, 142, 3000},
        {"combo", 0, false, 300, 2000, 315, 1500, true, false},
        {"picture", 0, false, 450, 500, 480, 480, false, true},
        {"parked", 0, false, 600, -74000, 150, 900},
        {"line", 0, true, 50, 200, 50, 8000}}},
      // 9100 / 9000 is 101.1 percent: truncated to 101.
      {"percentages truncate",
       9100,
       6000,
       {{"box", 0, false, 300, 1010, 285, 3030},
        {"combo", 0, false, 600, 2020, 315, 1515, true, false},
        {"picture", 0, false, 900, 505, 480, 480, false, true},
        {"parked", 0, false, 1200, 1010 - 75000, 300, 909},
        {"line", 0, true, 100, 202, 100, 8080}}},
  };
  for (const auto& c : cases) {
    ProportionalLayout layout;
    auto design = DesignControls();
    layout.Rescale(Window(9000, 6000), design);  // the first rescale records
    EXPECT_EQ(design, DesignControls()) << c.what;
    auto controls = DesignControls();
    layout.Rescale(Window(c.innerWidth, c.innerHeight), controls);
    EXPECT_EQ(controls, c.expected) << c.what;
  }
}

TEST(ProportionalLayout, RepeatedResizingReturnsToTheDesign) {
  ProportionalLayout layout;
  auto controls = DesignControls();
  layout.Rescale(Window(9000, 6000), controls);
  for (int w : {9137, 4500, 20000, 9001}) layout.Rescale(Window(w, 6000 * w / 9000), controls);
  layout.Rescale(Window(9000, 6000), controls);
  EXPECT_EQ(controls, DesignControls());
  EXPECT_EQ(layout.WindowRecords(), 1u);
  EXPECT_EQ(layout.ControlRecords(), DesignControls().size());
}

TEST(ProportionalLayout, ControlsWithoutARecordStayAndOddSizesDoNotFail) {
  ProportionalLayout layout;
  auto controls = DesignControls();
  layout.Rescale(Window(9000, 6000), controls);
  // A control created after the first records is left where it is; so are
  // like-named controls told apart by their index.
  controls.push_back({"late", 0, false, 10, 20, 30, 40});
  controls.push_back({"box", 2, false, 10, 20, 30, 40});
  layout.Rescale(Window(18000, 12000), controls);
  EXPECT_EQ(controls[5], (LayoutControl{"late", 0, false, 10, 20, 30, 40}));
  EXPECT_EQ(controls[6], (LayoutControl{"box", 2, false, 10, 20, 30, 40}));
  EXPECT_EQ(controls[0], (LayoutControl{"box", 0, false, 600, 2000, 570, 6000}));

  // A window first recorded with no inner size (as when minimised) keeps
  // its controls instead of dividing by zero; a zero size now shrinks them.
  ProportionalLayout empty;
  auto same = DesignControls();
  empty.Rescale(Window(0, 0), same);
  empty.Rescale(Window(5000, 100), same);
  EXPECT_EQ(same, DesignControls());
  auto shrunk = DesignControls();
  layout.Rescale(Window(0, 0), shrunk);
  EXPECT_EQ(shrunk[0], (LayoutControl{"box", 0, false, 0, 0, 0, 0}));
  // Enormous sizes do not overflow: 3000 x 22222222 percent.
  auto huge = DesignControls();
  layout.Rescale(Window(2000000000, 6000), huge);
  EXPECT_EQ(huge[0].width, 666666660);
}

TEST(ProportionalLayout, EachWindowHasItsOwnRecords) {
  ProportionalLayout layout;
  auto a = DesignControls(), b = DesignControls();
  layout.Rescale(Window(9000, 6000, "a"), a);
  layout.Rescale(Window(4500, 3000, "b"), b);  // b is first recorded at this size
  layout.Rescale(Window(9000, 6000, "b"), b);
  EXPECT_EQ(b[0], (LayoutControl{"box", 0, false, 600, 2000, 570, 6000}));
  EXPECT_EQ(layout.WidthPercent(Window(9000, 6000, "a"), a), 100);
  EXPECT_EQ(layout.HeightPercent(Window(9000, 3000, "a"), a), 50);
}

}  // namespace
}  // namespace pelvane
