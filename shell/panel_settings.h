// The settings model of the panel as a window: its run state and tray, its
// place among the windows, its colours, background picture and opacity
// (section TOLV). One accessor per key with its one reading rule and its one
// written form; nothing else parses these keys. The rule that turns the
// colour settings into the panel's colour is here too.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/rgb.h"
#include "core/settings.h"
#include "shell/run_state.h"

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

// `color1`, judged as a number: 0 weekday, 1 theme, 2 custom. A missing or
// non-numeric mode passes every test in turn, so the weekday colour wins;
// any other number leaves the colour as it is.
enum class ColourMode { Weekday, Theme, Custom, None };

// `wi`: -1 top-most, -2 not top-most; anything else raises the panel among
// the normal windows (a number there is never taken for a window handle).
enum class StoredZOrder { TopMost, NotTopMost, Top };

// The appearance keys read at once, for the rule below.
struct AppearanceSettings {
  ColourMode colourMode = ColourMode::Weekday;
  std::optional<int> theme;         // 1-6
  std::optional<Rgb> customColour;  // only when red, green and blue are all 0-255
  bool backgroundOn = false;        // a picture lies over the colour
  std::string pictureFile;
  bool stretchPicture = false;  // scaled to the whole panel
  bool transparencyOn = false;  // the stored opacity applies
  std::optional<int> opacity;   // only a whole number the bar offers
};

// The panel's colour by its mode: the theme, the custom colour or the
// weekday's colour (`weekday` 0 is Sunday); nothing means the colour stays
// as it is.
std::optional<Rgb> PanelColour(const AppearanceSettings& settings, int weekday);

class PanelSettings {
 public:
  explicit PanelSettings(Settings& settings) : s_(settings) {}

  // `windows`: the run state, "0" to "4".
  RunState RunStateOf();
  void SetRunState(int state);
  // `S`, 启动时不显示, judged as a number: true for 1, false for another
  // number, nothing when missing or not a number (start-up then enters the
  // tray state whatever the run state).
  std::optional<bool> StartInTray();
  void SetStartInTray(bool on);

  // `wi`, 总在最前.
  StoredZOrder TopMost();
  void SetTopMost(bool on);  // "-1" / "-2"
  // `3D`, 网页自动最大化: exactly "1".
  bool MaximizeWebWindows();
  void SetMaximizeWebWindows(bool on);

  // `BJ`, the background picture: exactly "1"; `IM` its file; `BAK`,
  // 比例缩小, stretched over the panel: exactly "1".
  bool BackgroundOn();
  void SetBackgroundOn(bool on);
  std::string BackgroundFile();
  void SetBackgroundFile(const std::string& file);
  bool StretchBackground();
  void SetStretchBackground(bool on);

  // `ts`, 透明设置: judged leniently (missing counts as on); `tm` the
  // opacity, only a whole number from 7 to 255.
  bool TransparencyOn();
  void SetTransparencyOn(bool on);
  std::optional<int> Opacity();
  void SetOpacity(int level);

  // `color1`, `color` (a missing or non-numeric theme passes every test,
  // so the last, 黄, results), and the custom colour `R`, `G`, `B`: stored
  // as the user typed them, a colour only when all three are 0-255.
  ColourMode ColourModeOf();
  void SetColourMode(ColourMode mode);  // not None
  std::optional<int> Theme();
  void SetTheme(int theme);
  std::optional<Rgb> CustomColour();
  std::array<std::string, 3> CustomColourText();
  void SetCustomColourText(const std::array<std::string, 3>& parts);

  AppearanceSettings Appearance();

 private:
  std::string Read(std::string_view key);
  void Write(std::string_view key, std::string_view value);

  Settings& s_;
};

}  // namespace pelvane
