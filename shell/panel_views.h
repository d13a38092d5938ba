// What the panel's placement, tray and appearance rules ask of the panel
// window. The Win32 side implements these; tests use fakes.
#pragma once

#include <optional>
#include <string>

#include "shell/panel_settings.h"
#include "shell/placement.h"

namespace pelvane {

// Where the panel stands among the other windows.
enum class ZOrder {
  Top,         // raised among the normal windows
  TopMost,     // above every window that is not top-most
  NotTopMost,  // back among the normal windows
};

class PlacementView {
 public:
  virtual ~PlacementView() = default;
  // The panel's place and size in twips at its own DPI.
  virtual PanelPlace Place() = 0;
  // Moves the panel's top left to the place's left and top; the size stays.
  virtual void MoveTo(const PanelPlace& place) = 0;
  // The panel's window rectangle and the pointer, in pixels.
  virtual PixelRect WindowRect() = 0;
  virtual PixelPoint Pointer() = 0;
  // The monitors of the desktop, in pixels, the primary one first.
  virtual Monitors DisplayMonitors() = 0;
  // The DPI the panel's twips are counted at.
  virtual int PixelsPerInch() = 0;
  virtual bool Minimized() = 0;
  virtual void SetZOrder(ZOrder order) = 0;
  // Top-most and shown, place and size kept.
  virtual void ShowTopMost() = 0;
};

enum class TrayCommand { Close, About };

class TrayView {
 public:
  virtual ~TrayView() = default;
  // The icon with the program's picture and the tip "Pelvane". Adding an
  // icon that is there, or removing one that is not, changes nothing.
  virtual void AddIcon() = 0;
  virtual void RemoveIcon() = 0;
  // The tray menu at the pointer; the panel comes to the foreground after
  // it. The command chosen, or none.
  virtual std::optional<TrayCommand> ShowMenu() = 0;
};

class AppearanceView {
 public:
  virtual ~AppearanceView() = default;
  // The panel's background, the icon captions, the group buttons and the
  // path line take this colour.
  virtual void SetPanelColour(const Rgb& colour) = 0;
  // Shows the picture file over the colour, at its own size from the top
  // left or stretched over the client area. False when the file is no
  // picture the panel can show; the picture shown before then stays.
  virtual bool ShowPicture(const std::string& file, bool stretched) = 0;
  // Stretches the picture shown over the client area as it is now.
  virtual void StretchPicture() = 0;
  virtual void RemovePicture() = 0;
  // The whole panel at this opacity, 0 (clear) to 255 (opaque).
  virtual void SetOpacity(int level) = 0;
};

}  // namespace pelvane
