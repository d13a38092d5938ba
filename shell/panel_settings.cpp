/*
 * Reads and writes each panel option as text in the general section through Read and Write,
 * turning each value into the model's type by its own rule: an exact or lenient flag, a number
 * within a range, or an enumeration. Appearance gathers the colour, picture and opacity keys in
 * one pass, and PanelColour turns that snapshot and a weekday into the panel's colour or nothing.
 */
#include "shell/panel_settings.h"

#include "core/numbers.h"
#include "core/setting_flags.h"
#include "core/settings_keys.h"

namespace pelvane {
namespace {

// Red, green and blue in this order; CustomColourText and SetCustomColourText index parts 0 to 2
// by it.
constexpr std::array<std::string_view, 3> kColourKeys = {keys::kRed, keys::kGreen, keys::kBlue};

// A part outside 0-255, such as "256", gives nothing.
std::optional<int> ColourPart(const std::string& text) { return ParseWholeNumberIn(text, 0, 255); }

}  // namespace

std::string PanelSettings::Read(std::string_view key) { return s_.ReadIniValue(keys::kGeneral, key); }

void PanelSettings::Write(std::string_view key, std::string_view value) {
  s_.WriteIniValue(keys::kGeneral, key, value);
}

RunState PanelSettings::RunStateOf() { return RunState(Read(keys::kRunState)); }

void PanelSettings::SetRunState(int state) { Write(keys::kRunState, DecimalText(state)); }

// Only a number counts: "1" gives true, "0" or "2" give false, and empty or non-numeric text gives
// nothing.
std::optional<bool> PanelSettings::StartInTray() {
  const auto n = ParseNumber(Read(keys::kStartInTray));
  if (!n) return std::nullopt;
  return *n == 1;
}

void PanelSettings::SetStartInTray(bool on) { Write(keys::kStartInTray, FlagText(on)); }

// Missing or unparsable text matches neither -1 nor -2, so it falls to Top, as "5" does.
StoredZOrder PanelSettings::TopMost() {
  const auto wi = ParseWholeNumber(Read(keys::kTopMost));
  if (wi == -1) return StoredZOrder::TopMost;
  if (wi == -2) return StoredZOrder::NotTopMost;
  return StoredZOrder::Top;
}

void PanelSettings::SetTopMost(bool on) { Write(keys::kTopMost, on ? "-1" : "-2"); }

bool PanelSettings::MaximizeWebWindows() { return ExactFlag(Read(keys::kMaximizeWebWindows)); }

void PanelSettings::SetMaximizeWebWindows(bool on) { Write(keys::kMaximizeWebWindows, FlagText(on)); }

bool PanelSettings::BackgroundOn() { return ExactFlag(Read(keys::kBackground)); }

void PanelSettings::SetBackgroundOn(bool on) { Write(keys::kBackground, FlagText(on)); }

std::string PanelSettings::BackgroundFile() { return Read(keys::kBackgroundFile); }

void PanelSettings::SetBackgroundFile(const std::string& file) { Write(keys::kBackgroundFile, file); }

bool PanelSettings::StretchBackground() { return ExactFlag(Read(keys::kStretchBackground)); }

void PanelSettings::SetStretchBackground(bool on) { Write(keys::kStretchBackground, FlagText(on)); }

bool PanelSettings::TransparencyOn() { return LenientFlag(Read(keys::kTransparency)); }

void PanelSettings::SetTransparencyOn(bool on) { Write(keys::kTransparency, FlagText(on)); }

// For example "128" gives 128, while "6" or "300" give nothing, which ApplyStoredOpacity and
// OptionNotices take as leaving the opacity as it is.
std::optional<int> PanelSettings::Opacity() {
  return ParseWholeNumberIn(Read(keys::kOpacity), kLowestOpacity, kFullOpacity);
}

void PanelSettings::SetOpacity(int level) { Write(keys::kOpacity, DecimalText(level)); }

// For example "3" gives None, so PanelColour yields nothing and the panel keeps its colour.
ColourMode PanelSettings::ColourModeOf() {
  const auto n = ParseNumber(Read(keys::kColourMode));
  if (!n || *n == 0) return ColourMode::Weekday;
  if (*n == 1) return ColourMode::Theme;
  if (*n == 2) return ColourMode::Custom;
  return ColourMode::None;
}

void PanelSettings::SetColourMode(ColourMode mode) {
  // Any mode other than Theme or Custom is written as "0".
  Write(keys::kColourMode, mode == ColourMode::Theme ? "1" : mode == ColourMode::Custom ? "2" : "0");
}

// Only 1 to 6 come through, so one less indexes kThemeColours; "0" or "7" give nothing, while
// non-numeric text gives 6.
std::optional<int> PanelSettings::Theme() {
  const auto n = ParseNumber(Read(keys::kColour));
  if (!n) return 6;
  for (int k = 1; k <= 6; ++k) {
    if (*n == k) return k;
  }
  return std::nullopt;
}

void PanelSettings::SetTheme(int theme) { Write(keys::kColour, DecimalText(theme)); }

std::array<std::string, 3> PanelSettings::CustomColourText() {
  return {Read(kColourKeys[0]), Read(kColourKeys[1]), Read(kColourKeys[2])};
}

// All three parts must parse: "10", "20", "300" gives no colour at all rather than a clamped one.
std::optional<Rgb> PanelSettings::CustomColour() {
  const auto text = CustomColourText();
  const auto r = ColourPart(text[0]), g = ColourPart(text[1]), b = ColourPart(text[2]);
  if (!r || !g || !b) return std::nullopt;
  return Rgb{*r, *g, *b};
}

void PanelSettings::SetCustomColourText(const std::array<std::string, 3>& parts) {
  for (std::size_t p = 0; p < parts.size(); ++p) Write(kColourKeys[p], parts[p]);
}

AppearanceSettings PanelSettings::Appearance() {
  AppearanceSettings a;
  a.colourMode = ColourModeOf();
  a.theme = Theme();
  a.customColour = CustomColour();
  a.backgroundOn = BackgroundOn();
  a.pictureFile = BackgroundFile();
  a.stretchPicture = StretchBackground();
  a.transparencyOn = TransparencyOn();
  a.opacity = Opacity();
  return a;
}

// For example theme 3 picks kThemeColours[2]; a weekday outside 0-6, a missing theme or the None
// mode give nothing.
std::optional<Rgb> PanelColour(const AppearanceSettings& a, int weekday) {
  switch (a.colourMode) {
    case ColourMode::Theme:
      if (a.theme) return kThemeColours[*a.theme - 1];
      return std::nullopt;
    case ColourMode::Custom:
      return a.customColour;
    case ColourMode::Weekday:
      if (weekday >= 0 && weekday < 7) return kWeekdayColours[weekday];
      return std::nullopt;
    case ColourMode::None:
      break;
  }
  return std::nullopt;
}

}  // namespace pelvane
