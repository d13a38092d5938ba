#include "shell/option_notices.h"

#include "core/settings_keys.h"
#include "shell/panel_settings.h"

namespace pelvane {
namespace {

using namespace keys;

bool TouchesAny(const SettingsChange& change, std::initializer_list<std::string_view> options) {
  for (std::string_view key : options) {
    if (change.Touches(kGeneral, key)) return true;
  }
  return false;
}

}  // namespace

OptionNotices::OptionNotices(Settings& settings, const OptionOwners& owners)
    : settings_(settings),
      o_(owners),
      subscription_(settings.Subscribe(
          kGeneral,
          {std::string(kColourMode), std::string(kColour), std::string(kRed), std::string(kGreen), std::string(kBlue),
           std::string(kBackground), std::string(kBackgroundFile), std::string(kStretchBackground),
           std::string(kTransparency), std::string(kOpacity), std::string(kTopMost), std::string(kRunState),
           std::string(kMaximizeWebWindows), std::string(kNamedBrowser)},
          [this](const SettingsChange& change) { Apply(change); })) {}

void OptionNotices::Apply(const SettingsChange& change) {
  PanelSettings options(settings_);
  if (TouchesAny(change, {kColourMode, kColour, kRed, kGreen, kBlue})) o_.appearance.ApplyColours();
  if (change.Touches(kGeneral, kBackground)) {
    o_.appearance.ShowBackground(options.BackgroundOn());
  } else if (TouchesAny(change, {kBackgroundFile, kStretchBackground}) && options.BackgroundOn()) {
    o_.appearance.ShowBackground(true);  // another picture, or the same at another size
  }
  if (change.Touches(kGeneral, kStretchBackground) && options.StretchBackground()) o_.taskEditor.Rescale();
  if (TouchesAny(change, {kTransparency, kOpacity})) {
    if (!options.TransparencyOn()) {
      o_.appearance.SetPanelOpacity(kFullOpacity);
    } else if (const auto level = options.Opacity()) {
      o_.appearance.SetPanelOpacity(*level);
    }
  }
  if (change.Touches(kGeneral, kRunState)) {
    // The tray icon follows the run state; a panel hidden in the tray keeps
    // it whatever the state, or the user could not bring the panel back.
    if (options.RunStateOf().Tray()) {
      o_.tray.AddIcon();
    } else if (!o_.flags.hidden) {
      o_.tray.RemoveIcon();
    }
    o_.placement.UpdateEdgeWatcher();
  }
  if (TouchesAny(change, {kTopMost, kRunState})) o_.placement.RefreshZOrder();
  // The maximizer acts only on the named browser's windows.
  if (TouchesAny(change, {kMaximizeWebWindows, kNamedBrowser})) {
    o_.placement.SetWebWindowMaximizer(options.MaximizeWebWindows());
  }
}

}  // namespace pelvane
