#include "shell/properties_frame.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/settings_keys.h"

namespace pelvane {
namespace {

// The key of each box and what ticking and clearing write. A box shows
// ticked on loading when its key holds exactly the ticked value.
struct BoxKey {
  std::string_view key, ticked, cleared;
};
constexpr std::array<BoxKey, kOptionBoxCount> kBoxKeys = {{
    {keys::kTopMost, "-1", "-2"},
    {keys::kMaximizeWebWindows, "1", "0"},
    {keys::kColourMode, "2", "1"},
    {keys::kPathLine, "1", "0"},
    {keys::kLocateInPlainWindow, "1", "0"},
    {keys::kStretchBackground, "1", "0"},
    {keys::kBackground, "1", "0"},
    {keys::kOwnSizePictures, "1", "0"},
    {keys::kTransparency, "1", "0"},
    {keys::kHotkeysEnabled, "0", "1"},
    {keys::kClickSound, "1", "0"},
    {keys::kPointToSwitch, "1", "0"},
    {keys::kStartInTray, "1", "0"},
    {keys::kRun, "1", "0"},
    {keys::kNamedBrowser, "1", "0"},
}};

const BoxKey& KeyOf(OptionBox box) { return kBoxKeys[static_cast<std::size_t>(box)]; }

constexpr std::array<std::string_view, kColourParts> kColourKeys = {keys::kRed, keys::kGreen, keys::kBlue};
constexpr std::string_view kHotkeysOnMessage = "热键已启用";
constexpr std::string_view kOpacityStoredMessage = "应用成功";
constexpr std::string_view kColourModeWeekday = "0";
constexpr std::string_view kColourModeTheme = "1";
constexpr std::string_view kColourModeCustom = "2";

std::optional<Rgb> ColourOf(const std::array<std::string, kColourParts>& parts) {
  const auto r = ParseWholeNumberIn(parts[0], 0, 255), g = ParseWholeNumberIn(parts[1], 0, 255),
             b = ParseWholeNumberIn(parts[2], 0, 255);
  if (!r || !g || !b) return std::nullopt;
  return Rgb{*r, *g, *b};
}

}  // namespace

PropertiesFrame::~PropertiesFrame() {
  s_.timers.Stop(stepTimer_);
  s_.timers.Stop(trayTimer_);
}

std::string PropertiesFrame::Read(std::string_view key) { return s_.settings.ReadIniValue(keys::kGeneral, key); }

void PropertiesFrame::Reset() {
  s_.timers.Stop(stepTimer_);
  draft_ = PropertiesDraft{};
  for (int b = 0; b < kOptionBoxCount; ++b) view_.SetBox(static_cast<OptionBox>(b), false);
  view_.ShowStartInTray(false);
  view_.SelectRunState(std::nullopt);
  view_.SelectTheme(std::nullopt);
  view_.SetModeCaption(draft_.modeCaption);
  view_.EnableThemes(false);
  view_.ShowCustomColour(false);
  for (int p = 0; p < kColourParts; ++p) view_.SetColourText(p, draft_.colour[static_cast<std::size_t>(p)]);
  view_.SetPreview(draft_.preview);
  view_.ShowOpacityControls(false);
  view_.SetOpacityBar(draft_.opacityBar);
  view_.SetOpacityApplyCaption(draft_.opacityApplyCaption);
}

void PropertiesFrame::Load() {
  Reset();
  auto tickAsStored = [&](OptionBox box) { SetBox(box, Read(KeyOf(box).key) == KeyOf(box).ticked); };
  tickAsStored(OptionBox::TopMost);
  tickAsStored(OptionBox::MaximizeWeb);
  tickAsStored(OptionBox::NamedBrowser);
  tickAsStored(OptionBox::OwnSizeIcons);
  // The tray state is selected last, below, with its box 启动时不显示.
  const std::string runState = Read(keys::kRunState);
  for (std::string_view state :
       {keys::kRunStateClose, keys::kRunStateMinimize, keys::kRunStateIgnore, keys::kRunStateHide}) {
    if (runState == state) SelectRunState(state[0] - '0');
  }
  for (OptionBox box :
       {OptionBox::Background, OptionBox::StretchPicture, OptionBox::OwnSizeIcons, OptionBox::DisableHotkeys,
        OptionBox::ClickSound, OptionBox::PointToSwitch, OptionBox::SingleInstance}) {
    tickAsStored(box);
  }
  SetModeFromStored();
  s_.process.PumpMessages();
  if (Read(keys::kColourMode) == kColourModeTheme) SelectStoredTheme();
  for (OptionBox box : {OptionBox::CustomColour, OptionBox::PathLine, OptionBox::LocatePlain}) tickAsStored(box);
  if (Read(keys::kColourMode) == kColourModeCustom) {
    for (int p = 0; p < kColourParts; ++p) SetColour(p, Read(kColourKeys[static_cast<std::size_t>(p)]));
  }
  if (runState == keys::kRunStateTray) {
    SelectRunState(kRunStateTray);
    ShowStartInTray(true);
  }
}

void PropertiesFrame::FirstLayout() {
  if (Read(keys::kTransparency) == "1") SetBox(OptionBox::Transparency, true);
}

void PropertiesFrame::Open() {
  if (LenientEquals(Read(keys::kTransparency), 1)) SetBox(OptionBox::Transparency, true);
  view_.SetCaption(std::string(kPropertiesCaption));
}

void PropertiesFrame::OnDialogClose() {
  s_.timers.Stop(stepTimer_);
  stepTimer_ = 0;
}

void PropertiesFrame::OnBoxClicked(OptionBox box) { SetBox(box, !draft_.Ticked(box)); }

void PropertiesFrame::SetBox(OptionBox box, bool ticked) {
  if (draft_.Ticked(box) == ticked) return;
  draft_.boxes[static_cast<std::size_t>(box)] = ticked;
  view_.SetBox(box, ticked);
  HandleBox(box, ticked);
}

void PropertiesFrame::HandleBox(OptionBox box, bool ticked) {
  switch (box) {
    case OptionBox::CustomColour:
      HandleCustomColour(ticked);
      return;
    case OptionBox::Transparency:
      HandleTransparency(ticked);
      return;
    default:
      break;
  }
  const BoxKey& key = KeyOf(box);
  s_.settings.WriteIniValue(keys::kGeneral, key.key, ticked ? key.ticked : key.cleared);
  switch (box) {
    case OptionBox::MaximizeWeb:
      t_.placement.SetWebWindowMaximizer(ticked);
      break;
    case OptionBox::NamedBrowser:
      // The maximizer works only for the named browser.
      t_.placement.SetWebWindowMaximizer(Read(keys::kMaximizeWebWindows) == "1");
      break;
    case OptionBox::PathLine:
      t_.launcher.ShowPathLine(ticked);
      break;
    case OptionBox::StretchPicture:
      if (ticked) t_.taskEditor.Rescale();
      break;
    case OptionBox::Background:
      t_.appearance.ShowBackground(ticked);
      break;
    case OptionBox::DisableHotkeys:
      if (ticked) {
        t_.hotkeys.SetHotkey(1, "", kSetHotkeyDel);
      } else {
        t_.hotkeys.StartRegistration();
        s_.dialogs.ShowMessage(std::string(kHotkeysOnMessage), platform::kDefaultTitle,
                               platform::MessageIcon::Information);
      }
      break;
    default:
      break;
  }
}

void PropertiesFrame::HandleCustomColour(bool ticked) {
  if (ticked) {
    draft_.customColourShown = true;
    view_.ShowCustomColour(true);
    s_.settings.WriteIniValue(keys::kGeneral, keys::kColourMode, kColourModeCustom);
    for (int p = 0; p < kColourParts; ++p) SetColour(p, Read(kColourKeys[static_cast<std::size_t>(p)]));
    OnColourApply();
    draft_.selectedPart = 0;
    return;
  }
  draft_.preview = kDesignColour;
  view_.SetPreview(draft_.preview);
  s_.settings.WriteIniValue(keys::kGeneral, keys::kColourMode, kColourModeTheme);
  t_.appearance.ApplyColoursSoon();
  draft_.customColourShown = false;
  view_.ShowCustomColour(false);
  SetModeFromStored();
  SelectStoredTheme();
}

void PropertiesFrame::HandleTransparency(bool ticked) {
  if (ticked) {
    draft_.opacityShown = true;
    view_.ShowOpacityControls(true);
    // A level the bar does not offer leaves it where it is.
    if (const auto level = ParseWholeNumberIn(Read(keys::kOpacity), kLowestOpacity, kFullOpacity)) {
      MoveOpacityBar(*level);
    }
    s_.settings.WriteIniValue(keys::kGeneral, keys::kTransparency, "1");
    return;
  }
  s_.settings.WriteIniValue(keys::kGeneral, keys::kTransparency, "0");
  draft_.opacityShown = false;
  view_.ShowOpacityControls(false);
  t_.appearance.SetPanelOpacity(kFullOpacity);
}

void PropertiesFrame::OnRunStateClicked(int state) {
  if (state < 0 || state >= kRunStateCount) return;
  draft_.runState = state;
  view_.SelectRunState(state);
  HandleRunState(state);
}

void PropertiesFrame::SelectRunState(int state) {
  if (draft_.runState == state) return;
  OnRunStateClicked(state);
}

void PropertiesFrame::HandleRunState(int state) {
  t_.tray.RemoveIcon();
  ShowStartInTray(false);
  s_.settings.WriteIniValue(keys::kGeneral, keys::kRunState, DecimalText(state));
  if (state != kRunStateTray) return;
  s_.timers.Stop(trayTimer_);
  trayTimer_ = s_.timers.StartOnce(kTrayIconDelayMs, [this] {
    trayTimer_ = 0;
    t_.tray.AddIcon();
  });
  const std::string startInTray = Read(keys::kStartInTray);
  if (!startInTray.empty()) {
    ShowStartInTray(true);
    SetBox(OptionBox::StartInTray, startInTray == "1");
  }
}

void PropertiesFrame::ShowStartInTray(bool shown) {
  draft_.startInTrayShown = shown;
  view_.ShowStartInTray(shown);
}

void PropertiesFrame::OnThemeClicked(int theme) {
  if (theme < 1 || theme > 6) return;
  draft_.theme = theme;
  view_.SelectTheme(theme);
  HandleTheme(theme);
}

void PropertiesFrame::SelectTheme(int theme) {
  if (draft_.theme == theme) return;
  OnThemeClicked(theme);
}

void PropertiesFrame::HandleTheme(int theme) {
  // A colour leaves the tray icon and its box alone: they follow the run
  // state only.
  s_.settings.WriteIniValue(keys::kGeneral, keys::kColour, DecimalText(theme));
  const Rgb& c = kThemeColours[theme - 1];
  t_.appearance.SetPanelColour(c.red, c.green, c.blue);
  t_.appearance.ApplyColoursSoon();
}

void PropertiesFrame::SelectStoredTheme() {
  if (const auto theme = ParseWholeNumberIn(Read(keys::kColour), 1, 6)) SelectTheme(*theme);
}

void PropertiesFrame::SetModeFromStored() {
  const std::string mode = Read(keys::kColourMode);
  if (mode == kColourModeTheme) {
    draft_.modeCaption = kToWeekdayCaption;
    draft_.themesEnabled = true;
  } else if (mode == kColourModeWeekday) {
    draft_.modeCaption = kToThemesCaption;
    draft_.themesEnabled = false;
  } else {
    return;
  }
  view_.SetModeCaption(draft_.modeCaption);
  view_.EnableThemes(draft_.themesEnabled);
}

void PropertiesFrame::OnModeClicked() {
  if (draft_.modeCaption != kToThemesCaption) {
    // To the weekday colours. The custom colour is cleared first: its
    // clearing goes back to the themes, which this click leaves.
    SetBox(OptionBox::CustomColour, false);
    s_.settings.WriteIniValue(keys::kGeneral, keys::kColourMode, kColourModeWeekday);
    draft_.modeCaption = kToThemesCaption;
    view_.SetModeCaption(draft_.modeCaption);
    t_.appearance.ApplyColoursSoon();
    draft_.themesEnabled = false;
    view_.EnableThemes(false);
    return;
  }
  draft_.themesEnabled = true;
  view_.EnableThemes(true);
  s_.settings.WriteIniValue(keys::kGeneral, keys::kColourMode, kColourModeTheme);
  t_.appearance.ApplyColoursSoon();
  SetBox(OptionBox::CustomColour, false);
  SelectStoredTheme();
  draft_.modeCaption = kToWeekdayCaption;
  view_.SetModeCaption(draft_.modeCaption);
}

void PropertiesFrame::OnColourEdited(int part, const std::string& text) {
  if (part < 0 || part >= kColourParts) return;
  SetColour(part, text);
}

void PropertiesFrame::SetColour(int part, std::string text) {
  // Values wrap around: above 255 is 0, below 0 is 255. Text that is not a
  // number stays as typed.
  if (const auto v = ParseNumber(text); v && *v > 255) text = "0";
  if (const auto v = ParseNumber(text); v && *v < 0) text = "255";
  std::string& stored = draft_.colour[static_cast<std::size_t>(part)];
  stored = std::move(text);
  view_.SetColourText(part, stored);
  if (const auto colour = ColourOf(draft_.colour)) {
    draft_.preview = *colour;
    view_.SetPreview(*colour);
  }
}

void PropertiesFrame::OnStepPressed(int delta) {
  s_.timers.Stop(stepTimer_);
  stepTimer_ = 0;
  if (!draft_.selectedPart) return;
  stepTimer_ = s_.timers.StartRepeating(kColourStepRepeatMs, [this, delta] { Step(delta); });
}

void PropertiesFrame::OnStepReleased() {
  s_.timers.Stop(stepTimer_);
  stepTimer_ = 0;
}

void PropertiesFrame::Step(int delta) {
  if (!draft_.selectedPart) return;
  for (int p = 0; p < kColourParts; ++p) {
    if (draft_.colour[static_cast<std::size_t>(p)].empty()) SetColour(p, "0");
  }
  const int part = *draft_.selectedPart;
  const long long value = ParseWholeNumber(draft_.colour[static_cast<std::size_t>(part)]).value_or(0);
  SetColour(part, DecimalText(value + delta));
}

void PropertiesFrame::OnColourApply() {
  if (Read(keys::kColourMode) != kColourModeCustom) return;
  // Stored as the boxes hold them, numbers or not.
  for (int p = 0; p < kColourParts; ++p) {
    s_.settings.WriteIniValue(keys::kGeneral, kColourKeys[static_cast<std::size_t>(p)],
                              draft_.colour[static_cast<std::size_t>(p)]);
  }
  if (const auto colour = ColourOf(draft_.colour))
    t_.appearance.SetPanelColour(colour->red, colour->green, colour->blue);
  t_.appearance.ApplyColoursSoon();
}

void PropertiesFrame::MoveOpacityBar(int level) {
  if (draft_.opacityBar == level) return;
  view_.SetOpacityBar(level);
  OnOpacityBarMoved(level);
}

void PropertiesFrame::OnOpacityBarMoved(int level) {
  level = std::clamp(level, kLowestOpacity, kFullOpacity);
  draft_.opacityBar = level;
  draft_.opacityShown = true;
  view_.ShowOpacityControls(true);
  draft_.opacityApplyCaption = std::string(kApplyCaption) + DecimalText(level);
  view_.SetOpacityApplyCaption(draft_.opacityApplyCaption);
  t_.appearance.SetPanelOpacity(level);
}

void PropertiesFrame::OnOpacityApply() {
  s_.settings.WriteIniValue(keys::kGeneral, keys::kOpacity, DecimalText(draft_.opacityBar));
  s_.dialogs.ShowMessage(std::string(kOpacityStoredMessage), platform::kDefaultTitle,
                         platform::MessageIcon::Information);
}

}  // namespace pelvane
