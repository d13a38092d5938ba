// The panel window as a window: a resizable frame with a title bar, no
// maximize box and no taskbar button. The launcher draws on it and the
// hotkeys reach it through its filters; its place, z-order and opacity
// are set here in twips at its own DPI.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string_view>

#include "core/owners.h"
#include "platform/win32/window.h"
#include "shell/panel_views.h"

namespace pelvane::win32 {

class PanelWindow final : public Window, public PanelFrame, public PlacementView {
 public:
  // Closing the panel (title-bar close, Alt+F4, the system ending the
  // session) ends the program.
  explicit PanelWindow(ProgramExit& exit) : exit_(exit) {}
  ~PanelWindow() override;

  // Creates the window hidden, at the design size for its DPI.
  bool Create();
  // Every change of the panel's size from now on, the first showing
  // included; the argument says whether the panel is minimised now.
  void OnResize(std::function<void(bool minimized)> handler) { onResize_ = std::move(handler); }
  // The monitors changed: one was added or removed, or a resolution.
  void OnDisplayChange(std::function<void()> handler) { onDisplayChange_ = std::move(handler); }

  // The panel's alpha: layered from the first call on.
  void SetOpacity(int level);

  void Show() override;
  void Hide() override;
  void Minimize() override;

  // PlacementView.
  PanelPlace Place() override;
  void MoveTo(const PanelPlace& place) override;
  PixelRect WindowRect() override;
  PixelPoint Pointer() override;
  Monitors DisplayMonitors() override;
  int PixelsPerInch() override { return Dpi(); }
  bool Minimized() override;
  void SetZOrder(ZOrder order) override;
  void ShowTopMost() override;

 private:
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  PanelPlace PlaceOf(const RECT& r) const;
  void PlaceInZOrder(HWND after, UINT flags);

  ProgramExit& exit_;
  HWND owner_ = nullptr;  // hidden owner: keeps the panel off the taskbar
  std::function<void(bool)> onResize_;
  std::function<void()> onDisplayChange_;
  int sizeEvents_ = 0;
  bool shownOnce_ = false;
  // The place last set in twips and the window rectangle it gave: a twip
  // place does not survive the round trip through whole pixels, so while
  // the window stays there its place is the one set.
  std::optional<PanelPlace> placeSet_;
  RECT rectOfPlaceSet_{};
};

}  // namespace pelvane::win32
