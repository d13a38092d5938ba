// The panel window as the placement, tray and appearance rules see it, as
// fakes: a panel on one 96-dpi monitor 19200 twips wide, a tray icon and the
// panel's looks, each logging what it was asked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/twips.h"
#include "shell/panel_views.h"
#include "tests/fakes/event_log.h"

namespace pelvane_test {

class FakePlacementView : public pelvane::PlacementView, private LogWriter {
 public:
  explicit FakePlacementView(EventLog* log = nullptr) : LogWriter(log) {}

  pelvane::PanelPlace Place() override { return place; }
  void MoveTo(const pelvane::PanelPlace& to) override {
    place.left = to.left;
    place.top = to.top;
    Log("move " + std::to_string(to.left) + "," + std::to_string(to.top));
  }
  // The window rectangle follows the place, at 15 twips a pixel.
  pelvane::PixelRect WindowRect() override {
    using pelvane::TwipsToPixels;
    return {TwipsToPixels(place.left, 96), TwipsToPixels(place.top, 96), TwipsToPixels(place.left + place.width, 96),
            TwipsToPixels(place.top + place.height, 96)};
  }
  pelvane::PixelPoint Pointer() override { return pointer; }
  pelvane::Monitors DisplayMonitors() override { return monitors; }
  int PixelsPerInch() override { return 96; }
  bool Minimized() override { return minimized; }
  void SetZOrder(pelvane::ZOrder order) override {
    zOrder = order;
    Log(order == pelvane::ZOrder::TopMost      ? "top-most"
        : order == pelvane::ZOrder::NotTopMost ? "not top-most"
                                               : "raised");
  }
  void ShowTopMost() override {
    zOrder = pelvane::ZOrder::TopMost;
    Log("shown top-most");
  }

  pelvane::PanelPlace place{3000, 3000, 9165, 5850};
  pelvane::PixelPoint pointer{900, 700};
  // One monitor 1280 x 1024 (19200 twips wide at 96 dpi), its work area
  // above a taskbar.
  pelvane::Monitors monitors{{{0, 0, 1280, 1024}, {0, 0, 1280, 994}}};
  bool minimized = false;
  std::optional<pelvane::ZOrder> zOrder;
};

class FakeTrayView : public pelvane::TrayView, private LogWriter {
 public:
  explicit FakeTrayView(EventLog* log = nullptr) : LogWriter(log) {}
  void AddIcon() override {
    Log("add icon");
    iconThere = true;
  }
  void RemoveIcon() override {
    Log("remove icon");
    iconThere = false;
  }
  std::optional<pelvane::TrayCommand> ShowMenu() override {
    Log("tray menu");
    auto chosen = menuChoice;
    menuChoice.reset();
    return chosen;
  }
  bool iconThere = false;
  std::optional<pelvane::TrayCommand> menuChoice;
};

class FakeAppearanceView : public pelvane::AppearanceView, private LogWriter {
 public:
  explicit FakeAppearanceView(EventLog* log = nullptr) : LogWriter(log) {}
  void SetPanelColour(const pelvane::Rgb& c) override {
    colour = c;
    Log("colour " + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue));
  }
  // Files named "*.bad" are no picture.
  bool ShowPicture(const std::string& file, bool stretched) override {
    Log(std::string(stretched ? "stretched picture " : "picture ") + file);
    if (file.empty() || file.ends_with(".bad")) return false;
    picture = file;
    return true;
  }
  void StretchPicture() override { Log("stretch picture"); }
  void RemovePicture() override {
    Log("no picture");
    picture.clear();
  }
  void SetOpacity(int level) override {
    opacity = level;
    Log("opacity " + std::to_string(level));
  }
  std::optional<pelvane::Rgb> colour;
  std::string picture;
  std::optional<int> opacity;
};

}  // namespace pelvane_test
