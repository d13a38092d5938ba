/*
 * Reads and writes the task editor's last place in the general section of the settings. Height,
 * width and left are read as raw text, while top is read as a whole number with 0 as the default.
 * PlaceToRestore turns these into twips and stops at the first missing or non-numeric field,
 * leaving the later fields unset. Writing stores all four as single-precision text.
 */
#include "tasks/task_editor_place.h"

#include <algorithm>
#include <cstdio>

#include "core/numbers.h"
#include "core/settings_keys.h"

namespace pelvane {
namespace {

// Far beyond any screen, but safe to turn into pixels.
constexpr double kFarthest = 1e7;

std::optional<int> Twips(std::string_view text) {
  const auto v = ParseNumber(text);
  if (!v) return std::nullopt;
  // The clamp comes before the cast because converting an out-of-range double to int is undefined;
  // "1e20" becomes 10000000.
  return static_cast<int>(std::clamp(*v, -kFarthest, kFarthest));
}

// A number as single precision writes it: up to 7 significant digits, no
// fraction for a whole number.
std::string SingleText(int value) {
  char text[32];
  // Passing the value through float and %.7g turns 6555 into "6555", and 123456789 into
  // "1.234568e+08".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(static_cast<float>(value)));
  return text;
}

}  // namespace

TaskEditorPlace ReadTaskEditorPlace(Settings& settings) {
  using namespace keys;
  TaskEditorPlace place;
  place.height = settings.ReadIniValue(kGeneral, kEditorHeight);
  place.width = settings.ReadIniValue(kGeneral, kEditorWidth);
  place.left = settings.ReadIniValue(kGeneral, kEditorLeft);
  place.top = ParseWholeNumber(settings.ReadIniValue(kGeneral, kEditorTop)).value_or(0);
  return place;
}

WindowPlace PlaceToRestore(const TaskEditorPlace& stored) {
  WindowPlace place;
  place.height = Twips(stored.height);
  if (!place.height) return place;
  place.width = Twips(stored.width);
  if (!place.width) return place;
  place.left = Twips(stored.left);
  if (!place.left) return place;
  place.top = static_cast<int>(std::clamp<double>(stored.top, -kFarthest, kFarthest));
  return place;
}

void WriteTaskEditorPlace(Settings& settings, int height, int width, int left, int top) {
  using namespace keys;
  settings.WriteIniValue(kGeneral, kEditorHeight, SingleText(height));
  settings.WriteIniValue(kGeneral, kEditorWidth, SingleText(width));
  settings.WriteIniValue(kGeneral, kEditorLeft, SingleText(left));
  settings.WriteIniValue(kGeneral, kEditorTop, SingleText(top));
}

}  // namespace pelvane
