#include "shell/panel_appearance.h"

#include <algorithm>

#include "core/z_order_guard.h"
#include "shell/panel_settings.h"

namespace pelvane {

PanelAppearance::~PanelAppearance() {
  if (pendingColours_) s_.timers.Stop(pendingColours_);
}

void PanelAppearance::ApplyColours() {
  s_.process.PumpMessages();
  // No colour by the rules leaves the panel's colour as it is; the captions,
  // buttons and path line take it all the same.
  if (const auto colour = PanelColour(PanelSettings(s_.settings).Appearance(), s_.clock.Now().weekday)) {
    colour_ = *colour;
  }
  s_.view.SetPanelColour(colour_);
}

void PanelAppearance::ApplyColoursSoon() {
  if (pendingColours_) s_.timers.Stop(pendingColours_);
  pendingColours_ = s_.timers.StartOnce(kApplyColoursDelayMs, [this] {
    pendingColours_ = 0;
    ApplyColours();
  });
}

void PanelAppearance::SetPanelColour(int red, int green, int blue) {
  auto channel = [](int v) { return std::clamp(v, 0, 255); };
  colour_ = {channel(red), channel(green), channel(blue)};
  s_.view.SetPanelColour(colour_);
}

bool PanelAppearance::Stretched() { return PanelSettings(s_.settings).StretchBackground(); }

bool PanelAppearance::ShowStoredPicture() {
  return s_.view.ShowPicture(PanelSettings(s_.settings).BackgroundFile(), Stretched());
}

void PanelAppearance::ApplyStoredBackground() {
  if (PanelSettings(s_.settings).BackgroundOn()) ShowStoredPicture();
}

void PanelAppearance::ApplyStoredOpacity() {
  const AppearanceSettings a = PanelSettings(s_.settings).Appearance();
  // A level the transparency bar does not offer keeps the panel as it is.
  if (a.transparencyOn && a.opacity) SetPanelOpacity(*a.opacity);
}

void PanelAppearance::ShowBackground(bool on) {
  if (on) {
    ShowStoredPicture();
  } else {
    s_.view.RemovePicture();
  }
}

void PanelAppearance::SetPanelOpacity(int level) {
  s_.view.SetOpacity(std::clamp(level, 0, 255));
  // The style change may have ended the panel's acceptance of drops.
  drops_.Start();
}

void PanelAppearance::ChooseNewBackground() {
  platform::OpenFileRequest request;
  request.title = kPictureDialogTitle;
  request.filterName = kPictureFilterName;
  request.pattern = kPicturePattern;
  request.initialFolder = kPictureFolder;
  const std::string file = s_.dialogs.OpenFile(request);
  // Whatever comes of the file dialog, the z-order is refreshed.
  ZOrderGuard zOrder(placement_, ZOrderGuard::DropLater{});
  if (file.empty()) return;
  // A file that is no picture is not offered for keeping: the question
  // would store it in place of the picture the user has.
  if (!s_.view.ShowPicture(file, Stretched())) return;
  zOrder.DropTopMost();
  PanelSettings settings(s_.settings);
  if (s_.dialogs.AskYesNo(kKeepPictureQuestion, kPictureDialogTitle)) {
    SettingsBatch batch(s_.settings);
    settings.SetBackgroundFile(file);
    settings.SetBackgroundOn(true);
  } else if (!settings.BackgroundOn() || !ShowStoredPicture()) {
    // The picture tried is not kept on show, even when the stored one is gone.
    s_.view.RemovePicture();
  }
}

}  // namespace pelvane
