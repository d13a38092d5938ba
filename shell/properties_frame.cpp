/*
 * Connects the controls of the properties frame to the stored settings. PropertiesDraft mirrors
 * what the view shows, and each Show helper updates both without writing anything. User handlers
 * change the draft and then write through the settings models, some inside a SettingsBatch so that
 * one action becomes one write. Load begins with Reset, which returns draft and view to defaults
 * before the stored values are shown. A repeating timer drives the colour step buttons and is
 * stopped on release, on close, on reset and on destruction.
 */
#include "shell/properties_frame.h"

#include <algorithm>

#include "core/general_settings.h"
#include "core/numbers.h"
#include "hotkeys/hotkey_settings.h"
#include "launcher/launcher_settings.h"
#include "tasks/task_settings.h"

namespace pelvane {
namespace {

constexpr std::string_view kHotkeysOnMessage = "热键已启用";
constexpr std::string_view kOpacityStoredMessage = "应用成功";

// Each part must be a whole number from 0 to 255. Otherwise there is no colour, and the preview
// keeps its last value.
std::optional<Rgb> ColourOf(const std::array<std::string, kColourParts>& parts) {
  const auto r = ParseWholeNumberIn(parts[0], 0, 255), g = ParseWholeNumberIn(parts[1], 0, 255),
             b = ParseWholeNumberIn(parts[2], 0, 255);
  if (!r || !g || !b) return std::nullopt;
  return Rgb{*r, *g, *b};
}

}  // namespace

// The step timer's callback holds this, so it has to stop before the frame goes away.
PropertiesFrame::~PropertiesFrame() { s_.timers.Stop(stepTimer_); }

void PropertiesFrame::Reset() {
  // The draft returns to its defaults, and the same defaults go to every control, so controls that
  // Load leaves alone still agree with the draft.
  s_.timers.Stop(stepTimer_);
  stepTimer_ = 0;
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
  PanelSettings panel(s_.settings);
  launcher::LauncherSettings launcher(s_.settings);
  ShowBox(OptionBox::TopMost, panel.TopMost() == StoredZOrder::TopMost);
  ShowBox(OptionBox::MaximizeWeb, panel.MaximizeWebWindows());
  ShowBox(OptionBox::NamedBrowser, GeneralSettings(s_.settings).NamedBrowser());
  ShowBox(OptionBox::PathLine, launcher.PathLine());
  ShowBox(OptionBox::LocatePlain, launcher.Locate() == launcher::LocateWindow::On);
  ShowBox(OptionBox::StretchPicture, panel.StretchBackground());
  ShowBox(OptionBox::Background, panel.BackgroundOn());
  ShowBox(OptionBox::OwnSizeIcons, launcher.OwnSizePictures());
  ShowBox(OptionBox::DisableHotkeys, !HotkeySettings(s_.settings).Enabled());
  ShowBox(OptionBox::ClickSound, launcher.ClickSound());
  ShowBox(OptionBox::PointToSwitch, launcher.PointToSwitch());
  ShowBox(OptionBox::SingleInstance, GeneralSettings(s_.settings).SingleInstance());
  ShowBox(OptionBox::MissedTasks, TaskSettings(s_.settings).MissedTasksShown());

  const RunState runState = panel.RunStateOf();
  for (int state = 0; state < kRunStateCount; ++state) {
    // The stored run state is text, compared with each of 0 to 4 as decimal text. Any other value
    // leaves no button selected.
    if (runState.Stored() == DecimalText(state)) ShowRunState(state);
  }
  if (runState.Tray()) {
    // Not set counts as set: start-up enters the tray state then.
    ShowStartInTray(true);
    ShowBox(OptionBox::StartInTray, panel.StartInTray().value_or(true));
  }

  ShowStoredMode();
  if (panel.ColourModeOf() == ColourMode::Custom) {
    ShowBox(OptionBox::CustomColour, true);
    ShowCustomColour(true);
    const auto stored = panel.CustomColourText();
    for (int p = 0; p < kColourParts; ++p) SetColour(p, stored[static_cast<std::size_t>(p)]);
  }
  if (panel.TransparencyOn()) {
    ShowBox(OptionBox::Transparency, true);
    ShowOpacity(true);
  }
}

void PropertiesFrame::Open() {
  // A transparency setting that is missing or not a number counts as on;
  // opening the frame stores it as on.
  PanelSettings panel(s_.settings);
  if (panel.TransparencyOn()) panel.SetTransparencyOn(true);
  view_.SetCaption(std::string(kPropertiesCaption));
}

void PropertiesFrame::OnDialogClose() {
  s_.timers.Stop(stepTimer_);
  stepTimer_ = 0;
}

void PropertiesFrame::ShowBox(OptionBox box, bool ticked) {
  draft_.boxes[static_cast<std::size_t>(box)] = ticked;
  view_.SetBox(box, ticked);
}

void PropertiesFrame::OnBoxClicked(OptionBox box) {
  // The new state comes from the draft, not from the view, so the draft must match the control.
  const bool ticked = !draft_.Ticked(box);
  ShowBox(box, ticked);
  {
    SettingsBatch batch(s_.settings);
    WriteBox(box, ticked);
  }
  // The hotkeys are on (through the notice) before the message says so.
  if (box == OptionBox::DisableHotkeys && !ticked) {
    s_.dialogs.ShowMessage(std::string(kHotkeysOnMessage), platform::kDefaultTitle, platform::MessageIcon::Information);
  }
}

void PropertiesFrame::WriteBox(OptionBox box, bool ticked) {
  PanelSettings panel(s_.settings);
  launcher::LauncherSettings launcher(s_.settings);
  switch (box) {
    case OptionBox::TopMost:
      return panel.SetTopMost(ticked);
    case OptionBox::MaximizeWeb:
      return panel.SetMaximizeWebWindows(ticked);
    case OptionBox::CustomColour:
      return WriteCustomColour(ticked);
    case OptionBox::PathLine:
      return launcher.SetPathLine(ticked);
    case OptionBox::LocatePlain:
      return launcher.SetLocatePlain(ticked);
    case OptionBox::StretchPicture:
      return panel.SetStretchBackground(ticked);
    case OptionBox::Background:
      return panel.SetBackgroundOn(ticked);
    case OptionBox::OwnSizeIcons:
      return launcher.SetOwnSizePictures(ticked);
    case OptionBox::Transparency:
      return WriteTransparency(ticked);
    case OptionBox::DisableHotkeys:
      // A ticked box means the hotkeys are off, so the stored value is the inverse.
      return HotkeySettings(s_.settings).SetEnabled(!ticked);
    case OptionBox::ClickSound:
      return launcher.SetClickSound(ticked);
    case OptionBox::PointToSwitch:
      return launcher.SetPointToSwitch(ticked);
    case OptionBox::StartInTray:
      return panel.SetStartInTray(ticked);
    case OptionBox::SingleInstance:
      return GeneralSettings(s_.settings).SetSingleInstance(ticked);
    case OptionBox::NamedBrowser:
      return GeneralSettings(s_.settings).SetNamedBrowser(ticked);
    case OptionBox::MissedTasks:
      return TaskSettings(s_.settings).SetMissedTasksShown(ticked);
  }
}

void PropertiesFrame::WriteCustomColour(bool ticked) {
  PanelSettings panel(s_.settings);
  if (ticked) {
    // The stored colour comes into the boxes (wrapped into 0-255 where it
    // was a number outside) and is stored as the boxes hold it.
    ShowCustomColour(true);
    panel.SetColourMode(ColourMode::Custom);
    const auto stored = panel.CustomColourText();
    for (int p = 0; p < kColourParts; ++p) SetColour(p, stored[static_cast<std::size_t>(p)]);
    panel.SetCustomColourText(draft_.colour);
    // The step buttons start on the red box.
    draft_.selectedPart = 0;
    return;
  }
  // Unticking puts the preview back to kDesignColour and returns to theme mode, whose caption and
  // theme buttons ShowStoredMode then restores.
  draft_.preview = kDesignColour;
  view_.SetPreview(draft_.preview);
  panel.SetColourMode(ColourMode::Theme);
  ShowCustomColour(false);
  ShowStoredMode();
}

void PropertiesFrame::WriteTransparency(bool ticked) {
  PanelSettings panel(s_.settings);
  ShowOpacity(ticked);
  panel.SetTransparencyOn(ticked);
}

void PropertiesFrame::ShowOpacity(bool shown) {
  draft_.opacityShown = shown;
  view_.ShowOpacityControls(shown);
  // Hidden controls keep their last bar value and caption.
  if (!shown) return;
  // A level the bar does not offer leaves it where it is.
  if (const auto level = PanelSettings(s_.settings).Opacity()) {
    draft_.opacityBar = *level;
    view_.SetOpacityBar(*level);
    draft_.opacityApplyCaption = std::string(kApplyCaption) + DecimalText(*level);
    view_.SetOpacityApplyCaption(draft_.opacityApplyCaption);
  }
}

void PropertiesFrame::ShowCustomColour(bool shown) {
  draft_.customColourShown = shown;
  view_.ShowCustomColour(shown);
}

void PropertiesFrame::OnRunStateClicked(int state) {
  if (state < 0 || state >= kRunStateCount) return;
  ShowRunState(state);
  PanelSettings panel(s_.settings);
  // The start-in-tray box is hidden for any state. It shows again only for the tray state, and
  // only once a value was stored.
  ShowStartInTray(false);
  panel.SetRunState(state);
  if (state != kRunStateTray) return;
  // 启动时不显示 shows once it was ever set.
  if (const auto startInTray = panel.StartInTray()) {
    ShowStartInTray(true);
    ShowBox(OptionBox::StartInTray, *startInTray);
  }
}

void PropertiesFrame::ShowRunState(std::optional<int> state) {
  draft_.runState = state;
  view_.SelectRunState(state);
}

void PropertiesFrame::ShowStartInTray(bool shown) {
  draft_.startInTrayShown = shown;
  view_.ShowStartInTray(shown);
}

void PropertiesFrame::OnThemeClicked(int theme) {
  // There are six themes, numbered 1 to 6; other numbers are ignored.
  if (theme < 1 || theme > 6) return;
  ShowTheme(theme);
  PanelSettings(s_.settings).SetTheme(theme);
}

void PropertiesFrame::ShowTheme(std::optional<int> theme) {
  draft_.theme = theme;
  view_.SelectTheme(theme);
}

void PropertiesFrame::ShowStoredMode() {
  PanelSettings panel(s_.settings);
  switch (panel.ColourModeOf()) {
    case ColourMode::Theme:
      draft_.modeCaption = kToWeekdayCaption;
      draft_.themesEnabled = true;
      ShowTheme(panel.Theme());
      break;
    case ColourMode::Weekday:
      draft_.modeCaption = kToThemesCaption;
      draft_.themesEnabled = false;
      break;
    // In custom mode or with no mode, the caption and the theme buttons stay as they were.
    case ColourMode::Custom:
    case ColourMode::None:
      return;
  }
  view_.SetModeCaption(draft_.modeCaption);
  view_.EnableThemes(draft_.themesEnabled);
}

void PropertiesFrame::OnModeClicked() {
  // The button names the mode it switches to.
  const bool toWeekday = draft_.modeCaption != kToThemesCaption;
  // One batch covers both the clearing of the custom colour and the new mode, so the file is
  // written once.
  SettingsBatch batch(s_.settings);
  PanelSettings panel(s_.settings);
  // The custom colour is cleared first either way: its clearing goes back
  // to the themes.
  if (draft_.Ticked(OptionBox::CustomColour)) {
    ShowBox(OptionBox::CustomColour, false);
    WriteCustomColour(false);
  }
  panel.SetColourMode(toWeekday ? ColourMode::Weekday : ColourMode::Theme);
  ShowStoredMode();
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
  // The preview changes only when all three boxes hold numbers from 0 to 255.
  if (const auto colour = ColourOf(draft_.colour)) {
    draft_.preview = *colour;
    view_.SetPreview(*colour);
  }
}

void PropertiesFrame::OnStepPressed(int delta) {
  // Any earlier repeat is stopped first, so only one timer runs. Without a selected box, no timer
  // starts.
  s_.timers.Stop(stepTimer_);
  stepTimer_ = 0;
  if (!draft_.selectedPart) return;
  // Each tick steps by delta, every kColourStepRepeatMs, until OnStepReleased or OnDialogClose
  // stops it.
  stepTimer_ = s_.timers.StartRepeating(kColourStepRepeatMs, [this, delta] { Step(delta); });
}

void PropertiesFrame::OnStepReleased() {
  s_.timers.Stop(stepTimer_);
  stepTimer_ = 0;
}

void PropertiesFrame::Step(int delta) {
  if (!draft_.selectedPart) return;
  for (int p = 0; p < kColourParts; ++p) {
    // Empty boxes become "0" first, so the preview can be built from all three.
    if (draft_.colour[static_cast<std::size_t>(p)].empty()) SetColour(p, "0");
  }
  const int part = *draft_.selectedPart;
  // Stepping wraps through SetColour: "255" plus 1 is "256", shown as "0", and "0" minus 1 is
  // "-1", shown as "255". Text that is not a whole number steps from 0.
  const long long value = ParseWholeNumber(draft_.colour[static_cast<std::size_t>(part)]).value_or(0);
  SetColour(part, DecimalText(value + delta));
}

void PropertiesFrame::OnColourApply() {
  PanelSettings panel(s_.settings);
  // Only custom mode stores the boxes; in any other mode the click does nothing.
  if (panel.ColourModeOf() != ColourMode::Custom) return;
  // Stored as the boxes hold them, numbers or not; red, green and blue as one change.
  SettingsBatch batch(s_.settings);
  panel.SetCustomColourText(draft_.colour);
}

void PropertiesFrame::OnOpacityBarMoved(int level) {
  // The level is clamped to the bar's range and put on the panel at once. Only OnOpacityApply
  // stores it.
  level = std::clamp(level, kLowestOpacity, kFullOpacity);
  draft_.opacityBar = level;
  draft_.opacityShown = true;
  view_.ShowOpacityControls(true);
  draft_.opacityApplyCaption = std::string(kApplyCaption) + DecimalText(level);
  view_.SetOpacityApplyCaption(draft_.opacityApplyCaption);
  appearance_.SetPanelOpacity(level);
}

void PropertiesFrame::OnOpacityApply() {
  // Stores the bar's level as the draft holds it, whether or not the bar moved since the frame was
  // loaded.
  PanelSettings(s_.settings).SetOpacity(draft_.opacityBar);
  s_.dialogs.ShowMessage(std::string(kOpacityStoredMessage), platform::kDefaultTitle,
                         platform::MessageIcon::Information);
}

}  // namespace pelvane
