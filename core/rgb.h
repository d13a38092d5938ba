// A colour as its red, green and blue parts, 0 to 255 each.
#pragma once

namespace pelvane {

struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

}  // namespace pelvane
