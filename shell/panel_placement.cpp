#include "shell/panel_placement.h"

#include "core/web_browser.h"
#include "shell/panel_settings.h"

namespace pelvane {

ZOrder ZOrderOf(StoredZOrder topMost, const RunState& runState) {
  if (runState.KeepsTopMost()) return ZOrder::TopMost;
  switch (topMost) {
    case StoredZOrder::TopMost:
      return ZOrder::TopMost;
    case StoredZOrder::NotTopMost:
      return ZOrder::NotTopMost;
    case StoredZOrder::Top:
      break;
  }
  return ZOrder::Top;
}

Placement::~Placement() {
  Stop(autoHide_);
  Stop(edgeWatcher_);
  Stop(maximizer_);
}

void Placement::Stop(platform::Timers::Id& timer) {
  if (timer) s_.timers.Stop(timer);
  timer = 0;
}

void Placement::ApplyDockingAtStartup() {
  if (!PanelSettings(s_.settings).RunStateOf().Docking()) return;
  Stop(autoHide_);
  autoHide_ = s_.timers.StartOnce(kDelayedAutoHideMs, [this] {
    autoHide_ = 0;
    DelayedAutoHide();
  });
}

std::optional<DockArea> Placement::Area() {
  return DockAreaOf(s_.view.DisplayMonitors(), s_.view.WindowRect(), s_.view.PixelsPerInch());
}

void Placement::DelayedAutoHide() {
  if (const auto area = Area()) s_.view.MoveTo(pelvane::DelayedAutoHide(s_.view.Place(), *area));
  StartEdgeWatcher();
}

void Placement::ApplyMaximizerAtStartup() {
  if (PanelSettings(s_.settings).MaximizeWebWindows()) SetWebWindowMaximizer(true);
}

void Placement::DropTopMost() { s_.view.SetZOrder(ZOrder::NotTopMost); }

void Placement::RefreshZOrder() {
  PanelSettings settings(s_.settings);
  s_.view.SetZOrder(ZOrderOf(settings.TopMost(), settings.RunStateOf()));
}

void Placement::ReHideAfterLaunch() {
  if (const auto area = Area()) s_.view.MoveTo(pelvane::ReHideAfterLaunch(s_.view.Place(), *area));
  s_.view.ShowTopMost();
}

void Placement::KeepOnScreen() {
  const Monitors monitors = s_.view.DisplayMonitors();
  const PixelRect window = s_.view.WindowRect();
  if (edgeWatcher_) {
    // A docked panel lies mostly beyond its edge by design; it comes back
    // only when nothing of it is left on any monitor.
    for (const Monitor& m : monitors) {
      if (SharedArea(m.work, window) > 0) return;
    }
  }
  const PixelRect kept = KeptOnScreen(monitors, window);
  if (kept == window) return;
  PanelPlace place = s_.view.Place();
  place.left = PixelsToTwips(kept.left, s_.view.PixelsPerInch());
  place.top = PixelsToTwips(kept.top, s_.view.PixelsPerInch());
  s_.view.MoveTo(place);
}

void Placement::UpdateEdgeWatcher() {
  if (PanelSettings(s_.settings).RunStateOf().Docking()) {
    StartEdgeWatcher();
  } else {
    StopEdgeWatcher();
  }
}

void Placement::StartEdgeWatcher() {
  if (!edgeWatcher_) edgeWatcher_ = s_.timers.StartRepeating(kEdgeWatcherPeriodMs, [this] { WatchEdge(); });
}

void Placement::StopEdgeWatcher() { Stop(edgeWatcher_); }

void Placement::WatchEdge() {
  if (s_.view.Minimized()) return;
  const auto area = Area();
  if (!area) return;
  const auto next = EdgeWatcherStep(s_.view.Place(), s_.view.WindowRect(), s_.view.Pointer(), *area);
  if (next) s_.view.MoveTo(*next);
}

void Placement::SetWebWindowMaximizer(bool on) {
  // The windows it looks for are the named browser's: with web addresses
  // going to the default browser it has nothing to do.
  if (!on || !OpensInNamedBrowser(s_.settings)) {
    Stop(maximizer_);
  } else if (!maximizer_) {
    maximizer_ = s_.timers.StartRepeating(kMaximizerPeriodMs, [this] { CheckWebWindow(); });
  }
}

void Placement::CheckWebWindow() {
  const platform::WindowId front = s_.desktop.Foreground();
  if (!front || front == lastMaximized_ || s_.windows.ClassName(front) != kWebWindowClass) return;
  s_.windows.Show(front, platform::Show::Maximized);
  lastMaximized_ = s_.desktop.Foreground();
  // Trimmed when a window was maximized rather than at every look, which
  // would only fault the same pages back in twice a second.
  s_.process.TrimWorkingSet();
}

}  // namespace pelvane
