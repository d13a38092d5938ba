// The panel's appearance as stored: colour mode, theme, custom colour,
// background picture and opacity, read into one value, and the rule that
// turns it into the panel's colour.
#pragma once

#include <optional>
#include <string>

#include "core/rgb.h"
#include "core/settings.h"

namespace pelvane {

// The panel's colour before any rule applies.
inline constexpr Rgb kDesignColour{0, 192, 0};
// The six themes by their stored number 1-6: 青 红 绿 蓝 橙 黄.
inline constexpr Rgb kThemeColours[6] = {{60, 179, 113},  {236, 169, 184}, {102, 205, 170},
                                         {136, 205, 235}, {226, 170, 56},  {238, 230, 133}};
// By weekday, Sunday first.
inline constexpr Rgb kWeekdayColours[7] = {{238, 230, 133}, {60, 179, 113}, {236, 169, 184}, {102, 205, 170},
                                           {136, 205, 235}, {226, 170, 56}, {102, 205, 170}};
// The opacity levels the transparency bar offers.
inline constexpr int kLowestOpacity = 7;
inline constexpr int kFullOpacity = 255;

struct AppearanceSettings {
  std::string colourMode;           // "0" weekday, "1" theme, "2" custom
  std::string theme;                // "1" to "6"
  std::optional<Rgb> customColour;  // only when red, green and blue are all 0-255
  bool backgroundOn = false;        // a picture lies over the colour
  std::string pictureFile;
  bool stretchPicture = false;  // scaled to the whole panel
  bool transparencyOn = false;  // the stored opacity applies
  std::optional<int> opacity;   // only a whole number the bar offers

  static AppearanceSettings Read(Settings& settings);
};

// The panel's colour by the rules in turn: a theme in theme mode, the
// custom colour in custom mode, the weekday's colour in weekday mode. A
// mode that is missing or not a number passes every test, so the weekday
// wins; nothing means the colour stays as it is. `weekday` 0 is Sunday.
std::optional<Rgb> PanelColour(const AppearanceSettings& settings, int weekday);

}  // namespace pelvane
