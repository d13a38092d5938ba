// Keeps the controls of a resizable window in proportion to the window's
// inner size. The first rescale of a window records its size and every
// control's place and size; every later rescale computes each control from
// those first records and the window's inner size in whole percent, so
// repeated resizing never accumulates rounding errors.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace pelvane {

// A window as it is now: place, size and inner size (twips).
struct LayoutWindow {
  std::string name;
  int top = 0, left = 0, height = 0, width = 0, innerHeight = 0, innerWidth = 0;
};

// A control as it is now. An ordinary control has a top, left, height and
// width; a line has its two ends (y1, x1, y2, x2) in the same four places.
struct LayoutControl {
  std::string name;
  int index = 0;  // within a set of like-named controls; 0 for none
  bool isLine = false;
  int top = 0, left = 0, height = 0, width = 0;  // a line: y1, x1, y2, x2
  // Controls whose height (a combo box) or width the system fixes keep it.
  bool refusesHeight = false, refusesWidth = false;
  bool operator==(const LayoutControl&) const = default;
};

// A control parked out of sight has a negative left; its record keeps it
// plus this much, and a rescale takes it off again.
inline constexpr int kParkedLeftOffset = 75000;

class ProportionalLayout {
 public:
  // The window's inner width and height in whole percent of the recorded
  // ones. The first call for a window records it and its controls.
  int WidthPercent(const LayoutWindow& window, const std::vector<LayoutControl>& controls);
  int HeightPercent(const LayoutWindow& window, const std::vector<LayoutControl>& controls);

  // Moves every control of the window to its recorded place and size in
  // proportion; a control with no record is left where it is.
  void Rescale(const LayoutWindow& window, std::vector<LayoutControl>& controls);

  std::size_t WindowRecords() const { return windows_.size(); }
  std::size_t ControlRecords() const { return controls_.size(); }

 private:
  struct WindowRecord {
    std::string name;
    int top, left, height, width, innerHeight, innerWidth;
  };
  struct ControlRecord {
    std::string name;
    int index;
    std::string window;
    int top, left, height, width;  // a line: y1, x1 + offset when parked, y2, x2 + offset when parked
  };
  const WindowRecord& Find(const LayoutWindow& window, const std::vector<LayoutControl>& controls);
  void Record(const LayoutWindow& window, const std::vector<LayoutControl>& controls);
  const ControlRecord* FindControl(const std::string& window, const LayoutControl& control) const;

  std::vector<WindowRecord> windows_;
  std::vector<ControlRecord> controls_;
  // The first record of each window, control name and index.
  std::map<std::tuple<std::string, std::string, int>, std::size_t> firstControl_;
};

}  // namespace pelvane
