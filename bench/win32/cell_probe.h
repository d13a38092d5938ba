// Where the panel shows cells 1 and 32 of a page, in client pixels at the
// screen's resolution. The start-up benchmark looks there for painted icons,
// and the yardstick windows paint a stock icon in every cell so that they
// are judged the same way.
#pragma once

#include <windows.h>

#include "core/twips.h"
#include "launcher/panel_layout.h"

namespace pelvane::bench {

inline RECT CellPixels(int cell, int dpiX, int dpiY) {
  const launcher::TwipRect r = launcher::CellRect(cell);
  return RECT{TwipsToPixels(r.left, dpiX), TwipsToPixels(r.top, dpiY), TwipsToPixels(r.left + r.width, dpiX),
              TwipsToPixels(r.top + r.height, dpiY)};
}

}  // namespace pelvane::bench
