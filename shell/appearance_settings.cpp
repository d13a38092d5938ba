/*
 * Reads the panel's stored appearance from the general section of the settings and picks the
 * panel's colour from it by mode.
 */
#include "shell/appearance_settings.h"

#include "core/numbers.h"
#include "core/settings_keys.h"

namespace pelvane {
namespace {

std::optional<int> ColourComponent(const std::string& text) { return ParseWholeNumberIn(text, 0, 255); }

}  // namespace

AppearanceSettings AppearanceSettings::Read(Settings& settings) {
  using namespace keys;
  auto read = [&](std::string_view key) { return settings.ReadIniValue(kGeneral, key); };
  AppearanceSettings a;
  a.colourMode = read(kColourMode);
  a.theme = read(kColour);
  const auto r = ColourComponent(read(kRed)), g = ColourComponent(read(kGreen)), b = ColourComponent(read(kBlue));
  // The custom colour exists only when all three parts are whole numbers from 0 to 255; one bad
  // part drops it.
  if (r && g && b) a.customColour = Rgb{*r, *g, *b};
  a.backgroundOn = read(kBackground) == "1";
  a.pictureFile = read(kBackgroundFile);
  a.stretchPicture = read(kStretchBackground) == "1";
  a.transparencyOn = LenientEquals(read(kTransparency), 1);
  a.opacity = ParseWholeNumberIn(read(kOpacity), kLowestOpacity, kFullOpacity);
  return a;
}

std::optional<Rgb> PanelColour(const AppearanceSettings& a, int weekday) {
  std::optional<Rgb> colour;
  if (LenientEquals(a.colourMode, 1)) {
    for (int k = 1; k <= 6; ++k) {
      // Theme "3" picks kThemeColours[2]; a theme outside 1-6 leaves the colour unset.
      if (LenientEquals(a.theme, k)) colour = kThemeColours[k - 1];
    }
  }
  if (LenientEquals(a.colourMode, 2) && a.customColour) colour = a.customColour;
  // Tested last, so the weekday colour overrides an earlier pick when several modes match; a
  // weekday outside 0-6 adds no colour.
  if (LenientEquals(a.colourMode, 0) && weekday >= 0 && weekday < 7) colour = kWeekdayColours[weekday];
  return colour;
}

}  // namespace pelvane
