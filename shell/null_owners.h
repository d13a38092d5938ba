// The owners of concerns whose windows are not built yet. Each stands in
// for its concern in one place, the program object, and does nothing until
// the real owner replaces it there.
#pragma once

#include "core/owners.h"

namespace pelvane {

class NullTray final : public Tray {
 public:
  void ApplyAtStartup() override {}
  void AddIcon() override {}
  void EnterTrayState() override {}
  void RemoveIcon() override {}
  void ShowAbout() override {}
};

class NullPlacement final : public PanelPlacement {
 public:
  void ApplyDockingAtStartup() override {}
  void ApplyMaximizerAtStartup() override {}
  void DropTopMost() override {}
  void RefreshZOrder() override {}
  void ReHideAfterLaunch() override {}
  void UpdateEdgeWatcher() override {}
  void SetWebWindowMaximizer(bool) override {}
};

class NullAppearance final : public Appearance {
 public:
  void ApplyColours() override {}
  void ApplyColoursSoon() override {}
  void SetPanelColour(int, int, int) override {}
  void ApplyStoredBackground() override {}
  void ApplyStoredOpacity() override {}
  void ShowBackground(bool) override {}
  void SetPanelOpacity(int) override {}
  void ChooseNewBackground() override {}
};

}  // namespace pelvane
