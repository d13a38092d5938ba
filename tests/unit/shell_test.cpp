// The panel's portable rules: the run state as each part reads it, the
// docking arithmetic, and the colour from the appearance settings.
#include <gtest/gtest.h>

#include "core/ini_store.h"
#include "core/settings.h"
#include "platform/codepage.h"
#include "shell/panel_settings.h"
#include "shell/placement.h"
#include "shell/run_state.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/monitor_layouts.h"

namespace pelvane {
namespace {

// The stored run-state text is read separately for each question, so the cases disagree on
// purpose. "03" is not the tray state but "01" still minimises on launch. "4.0" keeps the panel
// top-most without docking. Text that is no number ("" or "abc") also keeps it top-most, while "7"
// does neither.
TEST(RunState, EachQuestionKeepsItsOwnTest) {
  struct Case {
    const char* stored;
    bool tray, docking, topMost;
    LaunchAction launch;
  } cases[] = {
      {"0", false, false, false, LaunchAction::EndProgram}, {"00", false, false, false, LaunchAction::EndProgram},
      {"1", false, false, false, LaunchAction::Minimize},   {"01", false, false, false, LaunchAction::Minimize},
      {"2", false, false, false, LaunchAction::Nothing},    {"3", true, false, false, LaunchAction::EnterTray},
      {"03", false, false, false, LaunchAction::Nothing},   {"4", false, true, true, LaunchAction::TuckAway},
      {"4.0", false, false, true, LaunchAction::Nothing},   {"", false, false, true, LaunchAction::Nothing},
      {"abc", false, false, true, LaunchAction::Nothing},   {"7", false, false, false, LaunchAction::Nothing},
  };
  // Each answer is checked on its own, with the stored text in the failure message, so one wrong
  // question does not hide another.
  for (const auto& c : cases) {
    const RunState state{c.stored};
    EXPECT_EQ(state.Tray(), c.tray) << c.stored;
    EXPECT_EQ(state.Docking(), c.docking) << c.stored;
    EXPECT_EQ(state.KeepsTopMost(), c.topMost) << c.stored;
    EXPECT_EQ(state.OnLaunch(), c.launch) << c.stored;
  }
}

// The pair's first member is true when S is 1, or 01, in run state 3, or when S is missing or
// damaged in any run state. The second member is true only in run state 3, whatever S says.
TEST(RunState, StartupTrayByRunStateAndStartInTray) {
  struct Case {
    const char *state, *startInTray;
    StartupTray expected;
  } cases[] = {
      {"3", "0", {false, true}},
      {"3", "1", {true, true}},
      {"3", "01", {true, true}},
      {"2", "1", {false, false}},
      {"4", "1", {false, false}},
      // A missing or damaged S enters the tray state whatever the run state.
      {"2", "", {true, false}},
      {"4", "x", {true, false}},
      {"3", "", {true, true}},
  };
  // One file and store serve every case. Each case rewrites the file and builds a fresh
  // PanelSettings over it.
  pelvane_test::FakeFileSystem fs;
  IniStore store{fs};
  Settings settings{store, "C:\\P\\TOLV.INI"};
  for (const auto& c : cases) {
    // The key is written here as lower-case s, and the cases still reach StartInTray, since a
    // key's letter case makes no difference to a reader.
    fs.Put("C:\\P\\TOLV.INI", std::string("[TOLV]\r\nwindows=") + c.state + "\r\ns=" + c.startInTray + "\r\n");
    PanelSettings stored(settings);
    EXPECT_EQ(StartupTrayOf(stored.RunStateOf(), stored.StartInTray()), c.expected) << c.state << "/" << c.startInTray;
  }
}

// A 9165 x 5850 twip panel on a screen 19200 twips wide (1280 px at 96 dpi).
constexpr int kScreen = 19200, kW = 9165, kH = 5850;
// The one monitor of that screen, every edge free.
const DockArea kOne{{0, 0, 1280, 1024}, 0, 0, kScreen};

// 25 - kH puts the panel's top at -5825 twips, so its bottom 25 twips, under 2 pixels at 15 twips
// a pixel, stay on screen as the strip.
TEST(Placement, DelayedAutoHideLeavesTheStripAtTheTop) {
  EXPECT_EQ(DelayedAutoHide({3000, 2000, kW, kH}, kOne), (PanelPlace{3000, 25 - kH, kW, kH}));
}

// The place is in twips, while the window rectangle and the pointer are in pixels. A result of
// nullopt means the panel does not move. Sliding out stops 10 twips beyond the edge. For example,
// at the right edge the panel goes to 19200 - 9165 + 10 = 10045.
TEST(Placement, EdgeWatcherSlidesOutUnderThePointerAndTucksAwayWithoutIt) {
  const PixelPoint outside{900, 700};
  struct Case {
    const char* name;
    PanelPlace place;
    PixelRect window;
    PixelPoint pointer;
    std::optional<PanelPlace> expected;
  } cases[] = {
      {"tucked at the top, pointed at",
       {3000, 25 - kH, kW, kH},
       {200, -389, 811, 2},
       {300, 1},
       PanelPlace{3000, -10, kW, kH}},
      {"slid out at the top, left alone",
       {3000, -10, kW, kH},
       {200, -1, 811, 389},
       outside,
       PanelPlace{3000, 25 - kH, kW, kH}},
      {"window top at pixel 3 tucks up",
       {3000, 45, kW, kH},
       {200, 3, 811, 393},
       outside,
       PanelPlace{3000, 25 - kH, kW, kH}},
      {"tucked at the left, pointed at",
       {25 - kW, 3000, kW, kH},
       {-609, 200, 2, 590},
       {1, 300},
       PanelPlace{-10, 3000, kW, kH}},
      {"left edge tucks", {30, 3000, kW, kH}, {2, 200, 613, 590}, outside, PanelPlace{25 - kW, 3000, kW, kH}},
      {"tucked at the right, pointed at",
       {kScreen - 25, 3000, kW, kH},
       {1278, 200, 1889, 590},
       {1279, 300},
       PanelPlace{kScreen - kW + 10, 3000, kW, kH}},
      {"right edge tucks",
       {kScreen - kW + 10, 3000, kW, kH},
       {669, 200, 1280, 590},
       outside,
       PanelPlace{kScreen - 25, 3000, kW, kH}},
      {"in the middle stays", {3000, 3000, kW, kH}, {200, 200, 811, 590}, outside, std::nullopt},
      {"in the middle, pointed at, stays", {3000, 3000, kW, kH}, {200, 200, 811, 590}, {300, 300}, std::nullopt},
      {"the bottom edge is never used", {3000, 9000, kW, kH}, {200, 600, 811, 990}, outside, std::nullopt},
      // On the rectangle's edge the pointer is not inside.
      {"pointer on the border is outside",
       {3000, -10, kW, kH},
       {200, -1, 811, 389},
       {200, 100},
       PanelPlace{3000, 25 - kH, kW, kH}},
  };
  // Each case gets the same one-monitor area, so only the place, the window and the pointer decide
  // the step.
  for (const auto& c : cases) EXPECT_EQ(EdgeWatcherStep(c.place, c.window, c.pointer, kOne), c.expected) << c.name;
}

// Relative to the edge it is slid out at, the panel is tucked with a 40-twip strip, wider than the
// 25 left at start-up. A panel slid out at no edge is sent to the top.
TEST(Placement, ReHideAfterLaunchLeavesTheWiderStripAtTheEdgeItCameFrom) {
  struct Case {
    PanelPlace place, expected;
  } cases[] = {
      {{3000, -10, kW, kH}, {3000, 40 - kH, kW, kH}},
      {{-10, 3000, kW, kH}, {40 - kW, 3000, kW, kH}},
      {{kScreen - kW + 10, 3000, kW, kH}, {kScreen - 40, 3000, kW, kH}},
      // Not slid out at any edge: it counts as docked at the top.
      {{3000, 3000, kW, kH}, {3000, 40 - kH, kW, kH}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReHideAfterLaunch(c.place, kOne), c.expected);
}

using pelvane_test::kSideBySide;
using pelvane_test::kThree;

// The expected area holds the work area in pixels, then its left, top and right in twips at 1440 /
// dpi twips a pixel, then whether the top, left and right edges are free. For example, 1024 px is
// 15360 twips at 96 dpi and 10240 at 144 dpi. An edge is not free when another monitor lies beyond
// it.
TEST(Placement, TheDockAreaIsTheWorkAreaOfThePanelsMonitorWithItsOuterEdges) {
  struct Case {
    const char* name;
    Monitors monitors;
    PixelRect window;
    int dpi;
    std::optional<DockArea> expected;
  } cases[] = {
      {"on the second screen: its left edge has the primary beyond it",
       kSideBySide,
       {1100, 100, 1500, 400},
       96,
       DockArea{{1024, 0, 1824, 600}, 15360, 0, 27360, true, false, true}},
      {"tucked at the second screen's top, only its strip on it",
       kSideBySide,
       {1100, -388, 1711, 2},
       96,
       DockArea{{1024, 0, 1824, 600}, 15360, 0, 27360, true, false, true}},
      {"on the primary: the right edge is inner",
       kSideBySide,
       {300, 100, 900, 500},
       96,
       DockArea{{0, 0, 1024, 768}, 0, 0, 15360, true, true, false}},
      {"under the monitor above, the top is inner",
       kThree,
       {200, 100, 800, 500},
       96,
       DockArea{{0, 0, 1920, 1040}, 0, 0, 28800, false, false, true}},
      {"beside the monitor above, the top is free",
       kThree,
       {1650, 100, 1900, 500},
       96,
       DockArea{{0, 0, 1920, 1040}, 0, 0, 28800, true, false, true}},
      {"on the monitor at the left, in negative coordinates",
       kThree,
       {-1000, 300, -400, 700},
       96,
       DockArea{{-1280, 0, 0, 1024}, -19200, 0, 0, true, true, false}},
      {"on the monitor above the primary",
       kThree,
       {100, -800, 700, -400},
       96,
       DockArea{{0, -900, 1600, 0}, 0, -13500, 24000, true, true, true}},
      {"at 144 dpi a pixel is 10 twips",
       kSideBySide,
       {1100, 100, 1500, 400},
       144,
       DockArea{{1024, 0, 1824, 600}, 10240, 0, 18240, true, false, true}},
      {"off every monitor: the nearest, nothing beyond its edges beside the panel",
       kSideBySide,
       {2500, 900, 2900, 1200},
       96,
       DockArea{{1024, 0, 1824, 600}, 15360, 0, 27360, true, true, true}},
      {"no monitors", {}, {0, 0, 10, 10}, 96, std::nullopt},
  };
  // With no monitors there is no area at all, so the result is nullopt rather than a default.
  for (const auto& c : cases) EXPECT_EQ(DockAreaOf(c.monitors, c.window, c.dpi), c.expected) << c.name;
}

// Every case passes its own DockArea, so the same step docks at whichever edges that area marks
// free.
TEST(Placement, DockingOnAnyMonitorUsesItsOwnEdges) {
  // Its left edge is not free because the primary lies beyond it. A panel at 15390, 30 twips
  // inside that edge, therefore stays where it is.
  const DockArea second{{1024, 0, 1824, 600}, 15360, 0, 27360, true, false, true};
  // A taskbar 40 pixels high at the top of the monitor: the panel docks below it.
  const DockArea underBar{{0, 40, 1280, 1024}, 0, 600, kScreen};
  // With the top taken, the first free edge is the right one, at 28800 twips.
  const DockArea noTop{{0, 0, 1920, 1040}, 0, 0, 28800, false, false, true};
  const PixelPoint away{5, 5};
  struct Case {
    const char* name;
    DockArea area;
    PanelPlace place;
    PixelPoint pointer;
    std::optional<PanelPlace> expected;
  } cases[] = {
      {"top of the second screen tucks", second, {17000, 30, kW, kH}, away, PanelPlace{17000, 25 - kH, kW, kH}},
      {"and slides out there", second, {17000, 25 - kH, kW, kH}, {1200, 1}, PanelPlace{17000, -10, kW, kH}},
      {"its right edge tucks", second, {27360 - kW + 10, 3000, kW, kH}, away, PanelPlace{27360 - 25, 3000, kW, kH}},
      {"beside the primary there is no edge", second, {15390, 3000, kW, kH}, away, std::nullopt},
      {"below the taskbar", underBar, {3000, 630, kW, kH}, away, PanelPlace{3000, 625 - kH, kW, kH}},
      {"tucked below the taskbar, pointed at",
       underBar,
       {3000, 625 - kH, kW, kH},
       {300, 41},
       PanelPlace{3000, 590, kW, kH}},
      {"a monitor above: the top is no edge", noTop, {3000, 30, kW, kH}, away, std::nullopt},
  };
  for (const auto& c : cases) {
    // The window rectangle is derived from the place at 96 dpi, so the pixels always agree with
    // the twips being tested.
    const PixelRect window{TwipsToPixels(c.place.left, 96), TwipsToPixels(c.place.top, 96),
                           TwipsToPixels(c.place.left + c.place.width, 96),
                           TwipsToPixels(c.place.top + c.place.height, 96)};
    EXPECT_EQ(EdgeWatcherStep(c.place, window, c.pointer, c.area), c.expected) << c.name;
  }
  // Start-up and launches use the same edges: the first one free.
  EXPECT_EQ(DelayedAutoHide({3000, 2000, kW, kH}, underBar), (PanelPlace{3000, 625 - kH, kW, kH}));
  // The top is not free here, so start-up tucks at the right edge: 28800 - 25 = 28775.
  EXPECT_EQ(DelayedAutoHide({3000, 2000, kW, kH}, noTop), (PanelPlace{28800 - 25, 2000, kW, kH}));
  EXPECT_EQ(ReHideAfterLaunch({17000, -10, kW, kH}, second), (PanelPlace{17000, 40 - kH, kW, kH}));
  EXPECT_EQ(ReHideAfterLaunch({3000, 3000, kW, kH}, noTop), (PanelPlace{28800 - 40, 3000, kW, kH}));
  // This area has no free edge at all.
  const DockArea none{{0, 0, 100, 100}, 0, 0, 1500, false, false, false};
  // With nowhere to tuck, the place comes back unchanged.
  EXPECT_EQ(ReHideAfterLaunch({3000, 3000, kW, kH}, none), (PanelPlace{3000, 3000, kW, kH}));
}

// The color1 mode picks the rule. With 1 the color theme decides, and an unknown theme such as 9
// gives no colour. With 2 the custom R, G and B are used, but only when each is a number from 0 to
// 255. Any other mode, or none, falls to the weekday. Weekday 6 gives the same colour as weekday
// 3.
TEST(Appearance, ColourByModeThemeAndCustomValues) {
  struct Case {
    const char* ini;
    int weekday;
    std::optional<Rgb> expected;
  } cases[] = {
      {"color1=1\r\ncolor=3\r\n", 2, Rgb{102, 205, 170}},
      {"color1=1\r\n", 2, Rgb{238, 230, 133}},  // no theme: every test passes, 黄 wins
      {"color1=1\r\ncolor=9\r\n", 2, std::nullopt},
      {"color1=2\r\nR=200\r\nG=30\r\nB=30\r\n", 2, Rgb{200, 30, 30}},
      {"color1=2\r\nR=200\r\nG=abc\r\nB=30\r\n", 2, std::nullopt},
      {"color1=2\r\nR=300\r\nG=30\r\nB=30\r\n", 2, std::nullopt},
      {"color1=0\r\n", 6, Rgb{102, 205, 170}},  // Saturday takes Wednesday's colour
      {"color1=0\r\n", 0, Rgb{238, 230, 133}},
      {"", 1, Rgb{60, 179, 113}},  // no mode: the weekday wins
      {"color1=x\r\nR=1\r\nG=2\r\nB=3\r\n", 3, Rgb{102, 205, 170}},
  };
  // As in the run-state test, every case rewrites the one file and reads the appearance again
  // through a new PanelSettings.
  pelvane_test::FakeFileSystem fs;
  IniStore store{fs};
  Settings settings{store, "C:\\P\\TOLV.INI"};
  for (const auto& c : cases) {
    fs.Put("C:\\P\\TOLV.INI", std::string("[TOLV]\r\n") + c.ini);
    EXPECT_EQ(PanelColour(PanelSettings(settings).Appearance(), c.weekday), c.expected) << c.ini;
  }
}

// The keys bak, TS and TM are written in other letter cases and are still read. The code page 936
// file comes back as UTF-8 text, matching the literal path.
TEST(Appearance, PictureAndOpacitySettings) {
  pelvane_test::FakeFileSystem fs;
  IniStore store{fs};
  Settings settings{store, "C:\\P\\TOLV.INI"};
  fs.Put("C:\\P\\TOLV.INI",
         platform::Utf8ToCp936("[TOLV]\r\nBJ=1\r\nIM=D:\\图\\背景.jpg\r\nbak=1\r\nTS=1\r\nTM=128\r\n"));
  AppearanceSettings a = PanelSettings(settings).Appearance();
  EXPECT_TRUE(a.backgroundOn);
  EXPECT_EQ(a.pictureFile, "D:\\图\\背景.jpg");
  EXPECT_TRUE(a.stretchPicture);
  EXPECT_TRUE(a.transparencyOn);
  EXPECT_EQ(a.opacity, 128);
  // Levels the bar does not offer are not applied; a missing switch passes.
  for (const char* level : {"0", "3", "256", "abc", "", "99999999999"}) {
    fs.Put("C:\\P\\TOLV.INI", std::string("[TOLV]\r\ntm=") + level + "\r\n");
    a = PanelSettings(settings).Appearance();
    EXPECT_FALSE(a.opacity) << level;
    EXPECT_TRUE(a.transparencyOn) << level;
    EXPECT_FALSE(a.backgroundOn) << level;
  }
}

}  // namespace
}  // namespace pelvane
