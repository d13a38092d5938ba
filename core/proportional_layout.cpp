#include "core/proportional_layout.h"

#include <algorithm>

namespace pelvane {
namespace {

// Whole percent of the recorded length; a window recorded with no inner
// size keeps its controls as recorded.
int Percent(int now, int recorded) {
  if (recorded == 0) return 100;
  return static_cast<int>(static_cast<long long>(now) * 100 / recorded);
}

// A recorded length scaled by a percentage, whole-number division.
int Scaled(int recorded, int percent) {
  const long long v = static_cast<long long>(recorded) * percent / 100;
  return static_cast<int>(std::clamp<long long>(v, -2147483647LL, 2147483647LL));
}

int Unparked(int recorded) { return recorded < 0 ? recorded + kParkedLeftOffset : recorded; }

}  // namespace

const ProportionalLayout::WindowRecord& ProportionalLayout::Find(const LayoutWindow& window,
                                                                 const std::vector<LayoutControl>& controls) {
  for (const auto& w : windows_) {
    if (w.name == window.name) return w;
  }
  Record(window, controls);
  return windows_.back();
}

void ProportionalLayout::Record(const LayoutWindow& window, const std::vector<LayoutControl>& controls) {
  windows_.push_back(
      {window.name, window.top, window.left, window.height, window.width, window.innerHeight, window.innerWidth});
  for (const auto& c : controls) {
    if (FindControl(window.name, c)) continue;
    // A line's right end is parked along with its left one.
    const int fourth = c.isLine ? Unparked(c.width) : c.width;
    controls_.push_back({c.name, c.index, window.name, c.top, Unparked(c.left), c.height, fourth});
    firstControl_.emplace(std::make_tuple(window.name, c.name, c.index), controls_.size() - 1);
  }
}

const ProportionalLayout::ControlRecord* ProportionalLayout::FindControl(const std::string& window,
                                                                         const LayoutControl& control) const {
  const auto it = firstControl_.find(std::make_tuple(window, control.name, control.index));
  return it == firstControl_.end() ? nullptr : &controls_[it->second];
}

int ProportionalLayout::WidthPercent(const LayoutWindow& window, const std::vector<LayoutControl>& controls) {
  return Percent(window.innerWidth, Find(window, controls).innerWidth);
}

int ProportionalLayout::HeightPercent(const LayoutWindow& window, const std::vector<LayoutControl>& controls) {
  return Percent(window.innerHeight, Find(window, controls).innerHeight);
}

void ProportionalLayout::Rescale(const LayoutWindow& window, std::vector<LayoutControl>& controls) {
  const int wp = WidthPercent(window, controls);
  const int hp = HeightPercent(window, controls);
  for (auto& c : controls) {
    const ControlRecord* r = FindControl(window.name, c);
    if (!r) continue;
    // A control parked out of sight stays parked.
    const auto horizontal = [&](int recorded, int now) {
      return Scaled(recorded, wp) - (now < 0 ? kParkedLeftOffset : 0);
    };
    if (c.isLine) {
      c.top = Scaled(r->top, hp);
      c.left = horizontal(r->left, c.left);
      c.height = Scaled(r->height, hp);
      c.width = horizontal(r->width, c.width);
      continue;
    }
    c.left = horizontal(r->left, c.left);
    c.top = Scaled(r->top, hp);
    if (!c.refusesWidth) c.width = Scaled(r->width, wp);
    // A control that refuses its height is moved without it; one that
    // refuses its width is only moved.
    if (!c.refusesHeight && !c.refusesWidth) c.height = Scaled(r->height, hp);
  }
}

}  // namespace pelvane
