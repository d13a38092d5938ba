// The owner of the panel's appearance: its colour by the colour settings,
// the background picture with the menu's 新背景图, and the opacity.
#pragma once

#include "core/owners.h"
#include "core/settings.h"
#include "launcher/drop_receiver.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/process.h"
#include "platform/timers.h"
#include "shell/panel_settings.h"
#include "shell/panel_views.h"

namespace pelvane {

// The colours are applied this long after a change of the colour settings.
inline constexpr int kApplyColoursDelayMs = 50;

// The file dialog and the question of 新背景图.
inline constexpr char kPictureDialogTitle[] = "背景图片";
inline constexpr char kPictureFilterName[] = "图片文件  (*.jpg;*.bmp;*.gif)";
inline constexpr char kPicturePattern[] = "*.jpg;*.bmp;*.gif";
inline constexpr char kPictureFolder[] = "IMAG";
inline constexpr char kKeepPictureQuestion[] = "是否应用背景图 ";

struct AppearanceServices {
  Settings& settings;
  platform::Clock& clock;  // the weekday's colour
  platform::Timers& timers;
  platform::Process& process;
  platform::Dialogs& dialogs;
  AppearanceView& view;
};

class PanelAppearance final : public Appearance {
 public:
  // The panel's drops are received again after its style changed for the
  // opacity; the z-order is refreshed around the picture question.
  PanelAppearance(const AppearanceServices& services, PanelPlacement& placement, launcher::DropReceiver& drops)
      : s_(services), placement_(placement), drops_(drops) {}
  ~PanelAppearance() override;
  PanelAppearance(const PanelAppearance&) = delete;
  PanelAppearance& operator=(const PanelAppearance&) = delete;

  void ApplyColours() override;
  void ApplyColoursSoon() override;
  void SetPanelColour(int red, int green, int blue) override;
  void ApplyStoredBackground() override;
  void ApplyStoredOpacity() override;
  void ShowBackground(bool on) override;
  void SetPanelOpacity(int level) override;
  void ChooseNewBackground() override;
  void PaintStretchedBackground() override { s_.view.StretchPicture(); }

  const Rgb& Colour() const { return colour_; }

 private:
  bool Stretched();
  bool ShowStoredPicture();

  AppearanceServices s_;
  PanelPlacement& placement_;
  launcher::DropReceiver& drops_;
  Rgb colour_ = kDesignColour;
  platform::Timers::Id pendingColours_ = 0;
};

}  // namespace pelvane
