// The owner of the panel's place among the windows and on the screen: the
// z-order refresh, docking at an edge of its monitor with the edge watcher
// and the delayed auto-hide, the tuck after a launch, keeping it on the
// monitors when they change, and the web-window maximizer.
// Its timers run only while their option is on.
#pragma once

#include <optional>
#include <string_view>

#include "core/owners.h"
#include "core/settings.h"
#include "platform/desktop.h"
#include "platform/process.h"
#include "platform/timers.h"
#include "platform/window_manager.h"
#include "shell/panel_settings.h"
#include "shell/panel_views.h"

namespace pelvane {

// The web-window maximizer looks at the foreground window this often.
inline constexpr int kMaximizerPeriodMs = 500;
// The class of the browser's frame windows that the maximizer maximizes.
inline constexpr std::string_view kWebWindowClass = "IEFrame";

// The z-order the refresh gives the panel: as `wi` says, but a docking run
// state keeps it top-most whatever `wi` says.
ZOrder ZOrderOf(StoredZOrder topMost, const RunState& runState);

struct PlacementServices {
  Settings& settings;
  platform::Timers& timers;
  platform::Process& process;
  platform::Desktop& desktop;        // the foreground window
  platform::WindowManager& windows;  // its class, maximizing it
  PlacementView& view;
};

class Placement final : public PanelPlacement {
 public:
  explicit Placement(const PlacementServices& services) : s_(services) {}
  ~Placement() override;
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;

  void ApplyDockingAtStartup() override;
  void ApplyMaximizerAtStartup() override;
  void DropTopMost() override;
  void RefreshZOrder() override;
  void ReHideAfterLaunch() override;
  void UpdateEdgeWatcher() override;
  void SetWebWindowMaximizer(bool on) override;

  // The monitors changed (one was removed, a resolution changed): a panel
  // left off them comes back onto the work area of the nearest one.
  void KeepOnScreen();

  bool EdgeWatcherRunning() const { return edgeWatcher_ != 0; }
  bool MaximizerRunning() const { return maximizer_ != 0; }

 private:
  // Where the panel docks now; none without monitors.
  std::optional<DockArea> Area();
  void DelayedAutoHide();
  void StartEdgeWatcher();
  void StopEdgeWatcher();
  void WatchEdge();
  void CheckWebWindow();
  void Stop(platform::Timers::Id& timer);

  PlacementServices s_;
  platform::Timers::Id autoHide_ = 0, edgeWatcher_ = 0, maximizer_ = 0;
  // The browser window maximized last, so a window the user restores is
  // left alone until another one was maximized.
  platform::WindowId lastMaximized_ = 0;
};

}  // namespace pelvane
