// One keystroke of finding icons by typing, whole, under Wine: the typed
// character through the panel's real launcher view, the search over a heavy
// user's 720 icons, the grid shown again and painted, against one repaint
// of the page in the same run. The goal, the median keystroke answered
// within one frame (16 ms), is judged only on clean figures: the fixture
// read as 720 icons, and repaint rounds that agree with each other (upper
// quartile within 1.5 x the lower). Otherwise the figures are printed and
// the goal is left unjudged.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/search_settings.h"
#include "bench/win32/figures.h"
#include "launcher/icon_search.h"
#include "launcher/win/cell_pictures.h"
#include "launcher/win/launcher_view.h"
#include "platform/win32/wide.h"
#include "platform/win32/window.h"
#include "tests/rigs/launcher_rig.h"

namespace {

using pelvane::bench::Median;
using pelvane::bench::NowSeconds;

constexpr int kRounds = 15;
constexpr int kRepaintsPerRound = 5;

// A bare top-level window the launcher view draws on, as on the panel.
class Host : public pelvane::win32::Window {
 public:
  bool Create() {
    return CreateWindowOf({L"PelvaneSearchBench"}, "查找", WS_OVERLAPPEDWINDOW, 0, 0, 0, 700, 560, nullptr);
  }
};

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

}  // namespace

int main() {
  pelvane_test::LauncherRigWith<pelvane::win32::LauncherView> rig(pelvane::bench::SearchSettingsText());
  auto& view = rig.view;
  auto& panel = rig.panel;
  auto& settings = rig.settings;

  Host host;
  if (!host.Create()) {
    std::fprintf(stderr, "cannot create the window\n");
    return 1;
  }
  HWND hwnd = host.Handle();
  view.Attach(hwnd, &panel);
  host.AddFilter(&view);
  ShowWindow(hwnd, SW_SHOW);
  SetForegroundWindow(hwnd);
  panel.RefreshGroupButtons();
  panel.RefillGroupList();
  UpdateWindow(hwnd);
  const auto list = pelvane::launcher::ReadSearchIcons(settings);
  const std::size_t icons = list.size(), hitsForWx = pelvane::launcher::SearchIcons(list, "wx").size();

  std::vector<double> paintMs;  // the part of the keystrokes spent painting
  auto answered = [&](auto send, bool keystroke) {
    const double t = NowSeconds();
    send();
    const double sent = NowSeconds();
    UpdateWindow(hwnd);
    GdiFlush();
    const double done = NowSeconds();
    if (keystroke) paintMs.push_back((done - sent) * 1e3);
    return (done - t) * 1e3;
  };
  auto typeCharacter = [&](const std::string& utf8) {
    for (wchar_t unit : pelvane::win32::Widen(utf8)) SendMessageW(hwnd, WM_CHAR, unit, 0);
  };
  // Between keystrokes, what the panel posted itself is handled, untimed.
  auto pump = [] {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  };
  auto escape = [&] {
    SendMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
    UpdateWindow(hwnd);
    pump();
  };

  std::vector<double> repaintMs, keystrokeMs;
  for (int round = 0; round <= kRounds; ++round) {  // round 0 warms up
    std::vector<double> repaints, keystrokes;
    for (int i = 0; i < kRepaintsPerRound; ++i) {
      repaints.push_back(answered([&] { InvalidateRect(hwnd, nullptr, FALSE); }, false));
    }
    std::string typed;
    for (const char* query : pelvane::bench::kSearchKeystrokes) {
      const std::string q = query;
      if (typed.empty() || q.compare(0, typed.size(), typed) != 0) {
        escape();
        typed.clear();
      }
      const std::string next = q.substr(typed.size());
      keystrokes.push_back(answered([&] { typeCharacter(next); }, true));
      pump();
      typed = q;
    }
    escape();
    if (round == 0) continue;
    repaintMs.insert(repaintMs.end(), repaints.begin(), repaints.end());
    keystrokeMs.insert(keystrokeMs.end(), keystrokes.begin(), keystrokes.end());
  }

  // What the shell's pictures of a grid of paths not shown before cost.
  std::vector<double> picturesMs;
  for (int round = 0; round < kRounds; ++round) {
    pelvane::win32::CellPictures pictures;
    std::vector<pelvane::win32::CellPictures::Picture> held;
    const double t = NowSeconds();
    for (int c = 0; c < pelvane::launcher::kCellCount; ++c) {
      held.push_back(pictures.For(list[static_cast<std::size_t>(round * 32 + c) % list.size()].path, 32));
    }
    picturesMs.push_back((NowSeconds() - t) * 1e3);
  }

  const double keystroke = Median(keystrokeMs), repaint = Median(repaintMs);
  const double low = Quantile(repaintMs, 0.25), high = Quantile(repaintMs, 0.75);
  std::printf(
      "one whole keystroke of the search (character, search over %zu icons, grid shown and painted) against"
      " one repaint of the page (median of %d rounds)\n",
      icons, kRounds);
  std::printf(
      "  keystroke %.2f ms (slowest quarter from %.2f ms); repaint %.2f ms (quartiles %.2f, %.2f); ratio %.1f x\n",
      keystroke, Quantile(keystrokeMs, 0.75), repaint, low, high, repaint > 0 ? keystroke / repaint : 0);
  std::printf("  of a keystroke, the painting: median %.2f ms; the shell's pictures of 32 new paths: %.2f ms\n",
              Median(paintMs), Median(picturesMs));
  std::string unclean;
  if (icons != 720 || hitsForWx == 0) {
    unclean = "the fixture did not read as 720 icons";
  } else if (low <= 0 || high > 1.5 * low) {
    unclean = "the repaint rounds disagree";
  }
  if (!unclean.empty()) {
    std::printf("  goal median keystroke <= 16 ms: not judged (%s)\n", unclean.c_str());
  } else {
    std::printf("  goal median keystroke <= 16 ms: %s\n", keystroke <= 16 ? "met" : "not met");
  }
  DestroyWindow(hwnd);
  return 0;
}
