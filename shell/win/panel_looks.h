// The panel's looks as the appearance owner sets them: the colour on the
// launcher's face, the background picture under the grid, and the opacity
// of the panel window.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "launcher/win/launcher_view.h"
#include "platform/win32/message_filter.h"
#include "shell/panel_views.h"
#include "shell/win/background_picture.h"
#include "shell/win/panel_window.h"

namespace pelvane::win32 {

class PanelLooks final : public AppearanceView, public PanelBackdrop, public MessageFilter {
 public:
  PanelLooks(PanelWindow& panel, LauncherView& launcher) : panel_(panel), launcher_(launcher) {}

  // AppearanceView.
  void SetPanelColour(const Rgb& colour) override;
  bool ShowPicture(const std::string& file, bool stretched) override;
  void StretchPicture() override;
  void RemovePicture() override;
  void SetOpacity(int level) override;

  // PanelBackdrop.
  void PaintBackdrop(HDC dc, const RECT& client) override;
  bool HasPicture() const override { return picture_.has_value(); }

  // A picture at its own size is decoded again when the panel grows past it.
  bool Filter(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

  // What is held of the picture, for the tests: its bitmap's size.
  std::optional<SIZE> HeldPictureSize() const;

 private:
  SIZE ClientSize() const;

  PanelWindow& panel_;
  LauncherView& launcher_;
  std::wstring file_;
  bool stretched_ = false;
  std::optional<DecodedPicture> picture_;
};

}  // namespace pelvane::win32
