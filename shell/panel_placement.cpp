#include "shell/panel_placement.h"

#include "core/numbers.h"
#include "core/settings_keys.h"
#include "core/web_browser.h"
#include "shell/run_state.h"

namespace pelvane {

ZOrder ZOrderOf(std::string_view topMostSetting, std::string_view runState) {
  if (RunState(std::string(runState)).KeepsTopMost()) return ZOrder::TopMost;
  // Only the two values the window manager gives a meaning count; any other
  // number is no window to put the panel behind.
  const auto wi = ParseWholeNumber(topMostSetting);
  if (wi == -1) return ZOrder::TopMost;
  if (wi == -2) return ZOrder::NotTopMost;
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
  if (!RunState::Read(s_.settings).Docking()) return;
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
  if (s_.settings.ReadIniValue(keys::kGeneral, keys::kMaximizeWebWindows) == "1") SetWebWindowMaximizer(true);
}

void Placement::DropTopMost() { s_.view.SetZOrder(ZOrder::NotTopMost); }

void Placement::RefreshZOrder() {
  s_.view.SetZOrder(ZOrderOf(s_.settings.ReadIniValue(keys::kGeneral, keys::kTopMost),
                             s_.settings.ReadIniValue(keys::kGeneral, keys::kRunState)));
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
  if (RunState::Read(s_.settings).Docking()) {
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
