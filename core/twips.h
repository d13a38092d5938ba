// Places and sizes of windows and controls are kept in twips (1/1440 inch);
// the window manager works in pixels.
#pragma once

namespace pelvane {

inline constexpr int kTwipsPerInch = 1440;

// A place and size in twips.
struct TwipRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipRect&) const = default;
};

inline int TwipsToPixels(int twips, int dpi) {
  const long long v = static_cast<long long>(twips) * dpi;
  return static_cast<int>(v >= 0 ? (v + kTwipsPerInch / 2) / kTwipsPerInch
                                 : -((-v + kTwipsPerInch / 2) / kTwipsPerInch));
}

inline int PixelsToTwips(int pixels, int dpi) {
  return dpi > 0 ? static_cast<int>(static_cast<long long>(pixels) * kTwipsPerInch / dpi) : pixels * 15;
}

}  // namespace pelvane
