// The owners of the panel's placement, tray and appearance, over fakes of
// the panel window and the platform, and the picture-size check.
#include <gtest/gtest.h>

#include <cstring>

#include "core/home_page.h"
#include "core/ini_store.h"
#include "core/run_flags.h"
#include "core/settings.h"
#include "core/version.h"
#include "shell/panel_appearance.h"
#include "shell/panel_placement.h"
#include "shell/panel_resize.h"
#include "shell/panel_tray.h"
#include "shell/picture_header.h"
#include "shell/tray_icon_events.h"
#include "tests/fakes/fake_panel_view.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/monitor_layouts.h"
#include "tests/fakes/owner_fakes.h"
#include "tests/fakes/shell_view_fakes.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

constexpr char kIni[] = "C:\\Pelvane\\TOLV.INI";
constexpr int kW = 9165, kH = 5850;

// The shell's owners over one settings file, fake views and fake owners.
struct ShellRig {
  explicit ShellRig(const std::string& tolv = "") { fs.Put(kIni, "[TOLV]\r\n" + tolv); }
  std::string Value(std::string_view key) { return settings.ReadIniValue("TOLV", key); }

  EventLog log;
  FakeFileSystem fs;
  FakeTimers timers;
  FakeProcess process;
  FakeDesktop desktop;
  FakeWindowManager windows;
  FakeShell shell{&log};
  FakeRegistry registry;
  FakeClock clock;
  FakeDialogs dialogs{&log};
  IniStore store{fs};
  Settings settings{store, kIni};
  HomePage homePage{settings, shell, registry, clock};
  RunFlags flags;
  FakePlacementView placementView{&log};
  FakeTrayView trayView{&log};
  FakeAppearanceView appearanceView{&log};
  FakeTaskEditor taskEditor{&log};
  FakeProgramExit exit{&log};
  FakeDropReceiver drops;
  Placement placement{{settings, timers, process, desktop, windows, placementView}};
  PanelTray tray{{settings, flags, process, dialogs, homePage, trayView}, placement};
  TrayIconEvents trayEvents{{tray, taskEditor, exit, flags, trayView, process}};
  PanelAppearance appearance{{settings, clock, timers, process, dialogs, appearanceView}, placement, drops};
  PanelResize resize{{settings, flags, process, tray, placement, taskEditor, appearance}};
};

TEST(ZOrder, TopMostSettingAndRunState) {
  struct Case {
    const char *wi, *runState;
    ZOrder expected;
  } cases[] = {
      {"-1", "2", ZOrder::TopMost},
      {"-2", "2", ZOrder::NotTopMost},
      {"0", "2", ZOrder::Top},
      {"", "2", ZOrder::Top},
      {"abc", "2", ZOrder::Top},
      // No other number is a window to put the panel behind.
      {"12345", "2", ZOrder::Top},
      {"99999999999", "2", ZOrder::Top},
      {"-1.2", "2", ZOrder::TopMost},
      // Docking keeps the panel on top whatever `wi` says; a missing or
      // damaged run state counts as docking here.
      {"-2", "4", ZOrder::TopMost},
      {"0", "4", ZOrder::TopMost},
      {"-2", "", ZOrder::TopMost},
      {"0", "x", ZOrder::TopMost},
      {"-2", "3", ZOrder::NotTopMost},
  };
  pelvane_test::FakeFileSystem fs;
  IniStore store{fs};
  Settings settings{store, kIni};
  for (const auto& c : cases) {
    fs.Put(kIni, std::string("[TOLV]\r\nwi=") + c.wi + "\r\nwindows=" + c.runState + "\r\n");
    PanelSettings stored(settings);
    EXPECT_EQ(ZOrderOf(stored.TopMost(), stored.RunStateOf()), c.expected) << c.wi << "/" << c.runState;
  }

  ShellRig rig("wi=-1\r\nwindows=2\r\n");
  rig.placement.DropTopMost();
  rig.placement.RefreshZOrder();
  EXPECT_EQ(rig.log, (EventLog{"not top-most", "top-most"}));
}

TEST(Docking, RetractsAfterStartUpSlidesOutUnderThePointerAndTucksAfterALaunch) {
  ShellRig rig("windows=4\r\n");
  rig.placementView.place = {3000, 45, kW, kH};
  rig.placement.ApplyDockingAtStartup();
  rig.timers.Advance(1299);
  EXPECT_TRUE(rig.log.empty());
  rig.timers.Advance(1);
  EXPECT_EQ(rig.log, EventLog{"move 3000," + std::to_string(25 - kH)});
  EXPECT_TRUE(rig.placement.EdgeWatcherRunning());

  // The pointer enters the strip left at the top: out to 10 twips beyond the edge.
  rig.log.clear();
  rig.placementView.pointer = {300, 1};
  rig.timers.Advance(150);
  EXPECT_EQ(rig.log, EventLog{"move 3000,-10"});
  rig.timers.Advance(150);  // still inside: nothing more
  EXPECT_EQ(rig.log.size(), 1u);

  // A launch tucks it away with the wider strip, top-most and shown.
  rig.log.clear();
  rig.placement.ReHideAfterLaunch();
  EXPECT_EQ(rig.log, (EventLog{"move 3000," + std::to_string(40 - kH), "shown top-most"}));
  // The pointer away: the watcher's next look leaves the usual strip.
  rig.log.clear();
  rig.placementView.pointer = {900, 700};
  rig.timers.Advance(150);
  EXPECT_EQ(rig.log, EventLog{"move 3000," + std::to_string(25 - kH)});

  // A minimised panel is left alone.
  rig.log.clear();
  rig.placementView.minimized = true;
  rig.placementView.pointer = {300, 1};
  rig.timers.Advance(600);
  EXPECT_TRUE(rig.log.empty());
}

TEST(Docking, OnTheSecondMonitorItHidesAndComesBackThereAndStaysThere) {
  ShellRig rig("windows=4\r\n");
  rig.placementView.monitors = kSideBySide;
  rig.placementView.place = {17000, 45, kW, kH};  // near the second monitor's top
  rig.placement.ApplyDockingAtStartup();
  rig.timers.Advance(kDelayedAutoHideMs);
  EXPECT_EQ(rig.placementView.place, (PanelPlace{17000, 25 - kH, kW, kH}));
  // Looked at again and again, it stays tucked on the second monitor.
  rig.placementView.pointer = {500, 500};
  rig.timers.Advance(kEdgeWatcherPeriodMs * 20);
  EXPECT_EQ(rig.placementView.place, (PanelPlace{17000, 25 - kH, kW, kH}));
  // Under the pointer there it slides out, and back when the pointer leaves.
  rig.placementView.pointer = {1200, 1};
  rig.timers.Advance(kEdgeWatcherPeriodMs);
  EXPECT_EQ(rig.placementView.place, (PanelPlace{17000, -10, kW, kH}));
  rig.placementView.pointer = {500, 500};
  rig.timers.Advance(kEdgeWatcherPeriodMs);
  EXPECT_EQ(rig.placementView.place, (PanelPlace{17000, 25 - kH, kW, kH}));

  // At the edge the two monitors share it never hides: it would only show
  // on the primary, and next look hide again at its right edge.
  rig.placementView.place = {15390, 3000, kW, kH};
  rig.timers.Advance(kEdgeWatcherPeriodMs * 20);
  EXPECT_EQ(rig.placementView.place, (PanelPlace{15390, 3000, kW, kH}));
}

TEST(Docking, AMonitorRemovedBringsThePanelBackOntoOneThatIsLeft) {
  ShellRig rig("windows=2\r\n");
  rig.placementView.monitors = kSideBySide;
  rig.placementView.place = {18000, 3000, kW, kH};  // on the second monitor
  rig.placement.KeepOnScreen();
  EXPECT_TRUE(rig.log.empty());  // still there: nothing moves
  rig.placementView.monitors.pop_back();
  rig.placement.KeepOnScreen();
  // Fully on the primary, at its right edge: 1024 - 611 pixels.
  EXPECT_EQ(rig.placementView.place, (PanelPlace{413 * 15, 3000, kW, kH}));

  // A docked panel keeps its strip on its monitor, so it stays tucked
  // while that monitor is there, and comes back when it is gone.
  ShellRig docked("windows=4\r\n");
  docked.placementView.monitors = kSideBySide;
  docked.placementView.place = {18000, 25 - kH, kW, kH};
  docked.placement.UpdateEdgeWatcher();
  docked.placement.KeepOnScreen();
  EXPECT_EQ(docked.placementView.place, (PanelPlace{18000, 25 - kH, kW, kH}));
  docked.placementView.monitors.pop_back();
  docked.placement.KeepOnScreen();
  EXPECT_EQ(docked.placementView.place, (PanelPlace{413 * 15, 0, kW, kH}));
  // The watcher then docks it at the top of the primary.
  docked.placementView.pointer = {100, 700};
  docked.timers.Advance(kEdgeWatcherPeriodMs);
  EXPECT_EQ(docked.placementView.place, (PanelPlace{413 * 15, 25 - kH, kW, kH}));
}

TEST(Docking, TimersRunOnlyInTheDockingRunState) {
  for (const char* state : {"2", "3", "", "04"}) {
    ShellRig rig(std::string("windows=") + state + "\r\n");
    rig.placement.ApplyDockingAtStartup();
    rig.placement.UpdateEdgeWatcher();
    EXPECT_EQ(rig.timers.RunningCount(), 0u) << state;
  }
  ShellRig rig("windows=4\r\n");
  rig.placement.UpdateEdgeWatcher();
  rig.placement.UpdateEdgeWatcher();
  EXPECT_EQ(rig.timers.RunningCount(), 1u);
  rig.settings.WriteIniValue("TOLV", "windows", "2");
  rig.placement.UpdateEdgeWatcher();
  EXPECT_FALSE(rig.placement.EdgeWatcherRunning());
  EXPECT_EQ(rig.timers.RunningCount(), 0u);
}

TEST(WebWindowMaximizer, MaximizesEachBrowserWindowThatComesToTheFrontOnce) {
  // Only with both its option and 用IE打开网址 on: the default browser's
  // windows are not its to maximize.
  for (const char* tolv : {"3D=0\r\nie=1\r\n", "3D=1\r\n", "3D=1\r\nie=0\r\n"}) {
    ShellRig off(tolv);
    off.placement.ApplyMaximizerAtStartup();
    EXPECT_FALSE(off.placement.MaximizerRunning()) << tolv;
    EXPECT_EQ(off.timers.RunningCount(), 0u) << tolv;
  }
  ShellRig defaultBrowser("3D=1\r\n");
  defaultBrowser.placement.SetWebWindowMaximizer(true);  // 网页自动最大化 ticked
  EXPECT_FALSE(defaultBrowser.placement.MaximizerRunning());

  ShellRig rig("3D=1\r\nie=1\r\n");
  rig.windows.windows[11] = {"一", "IEFrame"};
  rig.windows.windows[12] = {"二", "IEFrame"};
  rig.windows.windows[13] = {"记事本", "Notepad"};
  rig.placement.ApplyMaximizerAtStartup();
  EXPECT_TRUE(rig.placement.MaximizerRunning());
  auto maximized = [&](platform::WindowId w) {
    return std::count(rig.windows.windows[w].shows.begin(), rig.windows.windows[w].shows.end(),
                      platform::Show::Maximized);
  };
  rig.desktop.foreground = 11;
  rig.timers.Advance(kMaximizerPeriodMs * 3);
  EXPECT_EQ(maximized(11), 1);  // restored by the user, it stays restored
  rig.desktop.foreground = 13;
  rig.timers.Advance(kMaximizerPeriodMs);
  EXPECT_EQ(maximized(13), 0);
  rig.desktop.foreground = 12;
  rig.timers.Advance(kMaximizerPeriodMs);
  rig.desktop.foreground = 11;
  rig.timers.Advance(kMaximizerPeriodMs);
  EXPECT_EQ(maximized(12), 1);
  EXPECT_EQ(maximized(11), 2);
  rig.placement.SetWebWindowMaximizer(false);
  EXPECT_EQ(rig.timers.RunningCount(), 0u);
}

TEST(Tray, StartUpByRunStateAndStartInTray) {
  struct Case {
    const char* tolv;
    bool icon, hidden;
  } cases[] = {
      {"windows=3\r\nS=1\r\n", true, true},
      {"windows=3\r\nS=0\r\n", true, false},
      {"windows=2\r\nS=0\r\n", false, false},
      // A missing S enters the tray state, which adds the icon, in any run state.
      {"windows=2\r\n", true, true},
  };
  for (const auto& c : cases) {
    ShellRig rig(c.tolv);
    rig.tray.ApplyAtStartup();
    EXPECT_EQ(rig.trayView.iconThere, c.icon) << c.tolv;
    EXPECT_EQ(rig.tray.IconShown(), c.icon) << c.tolv;
    EXPECT_EQ(rig.flags.hidden, c.hidden) << c.tolv;
    EXPECT_EQ(rig.flags.showToggle, c.hidden) << c.tolv;
  }
}

TEST(Tray, EventsMenuAndAboutMessage) {
  ShellRig rig("windows=3\r\nwi=-1\r\n");
  rig.trayEvents.OnTrayEvent(TrayEvent::LeftRelease);
  EXPECT_EQ(rig.log, EventLog{"restore editor"});
  // The menu opens only while the panel is in the tray.
  rig.log.clear();
  rig.trayEvents.OnTrayEvent(TrayEvent::RightRelease);
  rig.trayEvents.OnTrayEvent(TrayEvent::Move);
  EXPECT_TRUE(rig.log.empty());
  rig.tray.EnterTrayState();
  rig.log.clear();
  rig.trayView.menuChoice = TrayCommand::About;
  rig.trayEvents.OnTrayEvent(TrayEvent::RightRelease);
  EXPECT_EQ(rig.log,
            (EventLog{"tray menu", "not top-most",
                      "message Pelvane|免费小软件:\r\n\r\n即时通讯: 20240601\r\n\r\n电子邮件: author@pelvane.com"
                      "\r\n\r\n版本 " +
                          std::string(kVersion),
                      "open http://www.pelvane.com/", "top-most"}));
  EXPECT_EQ(rig.shell.requests.back().show, platform::Show::Minimized);
  rig.log.clear();
  rig.trayView.menuChoice = TrayCommand::Close;
  rig.trayEvents.OnTrayEvent(TrayEvent::RightRelease);
  EXPECT_EQ(rig.log, (EventLog{"tray menu", "exit"}));
  // Clicks trim the working set; moves over the icon do not.
  const int trims = rig.process.trims;
  rig.trayEvents.OnTrayEvent(TrayEvent::Move);
  rig.trayEvents.OnTrayEvent(TrayEvent::OtherButton);
  EXPECT_EQ(rig.process.trims, trims + 1);
}

TEST(Tray, TheIconComesBackWhenTheTaskbarIsCreatedAgainOnlyWhenItWasThere) {
  ShellRig rig;
  rig.trayEvents.OnTaskbarCreated();
  EXPECT_TRUE(rig.log.empty());
  rig.tray.AddIcon();
  rig.trayView.iconThere = false;  // the shell restarted and lost it
  rig.trayEvents.OnTaskbarCreated();
  EXPECT_TRUE(rig.trayView.iconThere);
  rig.tray.RemoveIcon();
  rig.log.clear();
  rig.trayEvents.OnTaskbarCreated();
  EXPECT_TRUE(rig.log.empty());
}

TEST(Resize, TrayStateZOrderAndStretchedPicture) {
  ShellRig rig("windows=3\r\nS=0\r\nwi=-2\r\nBAK=1\r\n");
  rig.flags.hidden = true;
  rig.resize.OnResize(false);
  EXPECT_FALSE(rig.flags.hidden);
  EXPECT_EQ(rig.log, (EventLog{"not top-most", "rescale editor", "stretch picture"}));
  rig.log.clear();
  rig.resize.OnResize(true);
  EXPECT_TRUE(rig.flags.hidden);
  EXPECT_EQ(rig.log, (EventLog{"add icon", "not top-most", "rescale editor", "stretch picture"}));
  // Minimised in another run state, without stretching: only the z-order.
  ShellRig other("windows=1\r\nwi=-1\r\nBAK=0\r\n");
  other.resize.OnResize(true);
  EXPECT_EQ(other.log, EventLog{"top-most"});
}

TEST(Colours, AppliedByTheRulesAtOnceOrSoonAndKeptWhenTheRulesGiveNone) {
  ShellRig rig("color1=2\r\nR=200\r\nG=30\r\nB=30\r\n");
  rig.appearance.ApplyColours();
  EXPECT_EQ(rig.appearanceView.colour, (Rgb{200, 30, 30}));
  // A custom colour that is not three numbers 0-255 leaves the colour.
  rig.settings.WriteIniValue("TOLV", "G", "3O");
  rig.appearance.ApplyColours();
  EXPECT_EQ(rig.appearanceView.colour, (Rgb{200, 30, 30}));
  rig.appearance.SetPanelColour(300, -5, 7);
  EXPECT_EQ(rig.appearanceView.colour, (Rgb{255, 0, 7}));

  // After a change of the settings the colours follow 50 ms later, once.
  rig.settings.WriteIniValue("TOLV", "color1", "1");
  rig.settings.WriteIniValue("TOLV", "color", "4");
  rig.log.clear();
  rig.appearance.ApplyColoursSoon();
  rig.timers.Advance(30);
  rig.appearance.ApplyColoursSoon();
  rig.timers.Advance(49);
  EXPECT_TRUE(rig.log.empty());
  rig.timers.Advance(1);
  EXPECT_EQ(rig.log, EventLog{"colour 136,205,235"});
  rig.timers.Advance(500);
  EXPECT_EQ(rig.log.size(), 1u);
}

TEST(Background, StoredPictureAndOpacityAtStartUp) {
  struct Case {
    const char* tolv;
    EventLog expected;
    int dropStarts;
  } cases[] = {
      {"BJ=1\r\nIM=D:\\p.jpg\r\nBAK=1\r\nts=1\r\ntm=128\r\n", {"stretched picture D:\\p.jpg", "opacity 128"}, 1},
      {"BJ=1\r\nIM=D:\\p.jpg\r\nts=0\r\ntm=128\r\n", {"picture D:\\p.jpg"}, 0},
      {"BJ=0\r\nIM=D:\\p.jpg\r\ntm=7\r\n", {"opacity 7"}, 1},  // a missing ts passes
      {"ts=1\r\ntm=300\r\n", {}, 0},
      {"ts=1\r\ntm=abc\r\n", {}, 0},
      {"ts=1\r\n", {}, 0},
  };
  for (const auto& c : cases) {
    ShellRig rig(c.tolv);
    rig.appearance.ApplyStoredBackground();
    rig.appearance.ApplyStoredOpacity();
    EXPECT_EQ(rig.log, c.expected) << c.tolv;
    EXPECT_EQ(rig.drops.starts, c.dropStarts) << c.tolv;
  }
  ShellRig rig("IM=D:\\p.jpg\r\n");
  rig.appearance.ShowBackground(true);
  rig.appearance.ShowBackground(false);
  EXPECT_EQ(rig.log, (EventLog{"picture D:\\p.jpg", "no picture"}));
}

TEST(Background, NewPictureIsShownAskedAboutAndKeptOrUndone) {
  struct Case {
    const char* name;
    const char* tolv;
    std::string chosen;
    bool yes;
    EventLog expected;
    const char *storedFile, *storedOn;
  } cases[] = {
      {"cancelled",
       "BJ=1\r\nIM=D:\\old.jpg\r\n",
       "",
       false,
       {"open file 背景图片|图片文件  (*.jpg;*.bmp;*.gif)", "raised"},
       "D:\\old.jpg",
       "1"},
      {"kept",
       "BAK=1\r\n",
       "D:\\new.gif",
       true,
       {"open file 背景图片|图片文件  (*.jpg;*.bmp;*.gif)", "stretched picture D:\\new.gif", "not top-most",
        "ask 背景图片|是否应用背景图 ", "raised"},
       "D:\\new.gif",
       "1"},
      {"refused, the stored one back",
       "BJ=1\r\nIM=D:\\old.jpg\r\n",
       "D:\\new.gif",
       false,
       {"open file 背景图片|图片文件  (*.jpg;*.bmp;*.gif)", "picture D:\\new.gif", "not top-most",
        "ask 背景图片|是否应用背景图 ", "picture D:\\old.jpg", "raised"},
       "D:\\old.jpg",
       "1"},
      {"refused without a picture",
       "BJ=0\r\nIM=D:\\old.jpg\r\n",
       "D:\\new.gif",
       false,
       {"open file 背景图片|图片文件  (*.jpg;*.bmp;*.gif)", "picture D:\\new.gif", "not top-most",
        "ask 背景图片|是否应用背景图 ", "no picture", "raised"},
       "D:\\old.jpg",
       "0"},
      {"refused, the stored one gone",
       "BJ=1\r\nIM=D:\\old.bad\r\n",
       "D:\\new.gif",
       false,
       {"open file 背景图片|图片文件  (*.jpg;*.bmp;*.gif)", "picture D:\\new.gif", "not top-most",
        "ask 背景图片|是否应用背景图 ", "picture D:\\old.bad", "no picture", "raised"},
       "D:\\old.bad",
       "1"},
      {"no picture is not offered",
       "BJ=1\r\nIM=D:\\old.jpg\r\n",
       "D:\\notes.bad",
       true,
       {"open file 背景图片|图片文件  (*.jpg;*.bmp;*.gif)", "picture D:\\notes.bad", "raised"},
       "D:\\old.jpg",
       "1"},
  };
  for (const auto& c : cases) {
    ShellRig rig(std::string(c.tolv) + "windows=2\r\n");
    rig.dialogs.chosenFile = c.chosen;
    rig.dialogs.answers = {c.yes};
    rig.appearance.ChooseNewBackground();
    EXPECT_EQ(rig.log, c.expected) << c.name;
    EXPECT_EQ(rig.Value("IM"), c.storedFile) << c.name;
    EXPECT_EQ(rig.Value("BJ"), c.storedOn) << c.name;
    EXPECT_EQ(rig.dialogs.lastOpenFile.initialFolder, "IMAG") << c.name;
    EXPECT_EQ(rig.dialogs.lastOpenFile.pattern, "*.jpg;*.bmp;*.gif") << c.name;
  }
}

// A picture file in memory.
struct Bytes {
  std::string data;
  ReadAt Reader() const {
    return [this](std::uint64_t offset, void* into, std::size_t count) -> std::size_t {
      if (offset >= data.size()) return 0;
      const std::size_t n = std::min<std::size_t>(count, data.size() - offset);
      std::memcpy(into, data.data() + offset, n);
      return n;
    };
  }
};

std::string Le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
std::string Be(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

TEST(PictureHeader, SizeOfEachFormatFromItsHeaders) {
  const std::string bmp = "BM" + Le(0, 4) + Le(0, 4) + Le(54, 4) + Le(40, 4) + Le(640, 4) + Le(-480, 4) + Le(1, 2);
  const std::string bmpCore = "BM" + std::string(12, '\0') + Le(12, 4) + Le(32, 2) + Le(16, 2);
  const std::string png = "\x89PNG\r\n\x1a\n" + Be(13, 4) + "IHDR" + Be(20000, 4) + Be(20000, 4);
  // A GIF whose second frame reaches beyond its logical screen.
  std::string gif = "GIF89a" + Le(100, 2) + Le(50, 2) + "\x80" + Le(0, 2) + std::string(6, '\0');
  gif += "\x21\xF9\x04" + std::string(4, '\0') + std::string(1, '\0');
  gif += "\x2C" + Le(0, 2) + Le(0, 2) + Le(100, 2) + Le(50, 2) + std::string(1, '\0') + "\x02\x02\x4C\x01" +
         std::string(1, '\0');
  gif += "\x2C" + Le(10, 2) + Le(20, 2) + Le(300, 2) + Le(60, 2) + std::string(1, '\0') + "\x02\x01\x01" +
         std::string(1, '\0') + "\x3B";
  // A JPEG with a long application segment before its progressive frame header.
  const std::string jpeg = "\xFF\xD8\xFF\xE1" + Be(6002, 2) + std::string(6000, 'x') + "\xFF\xFF\xC2" + Be(17, 2) +
                           "\x08" + Be(4000, 2) + Be(6000, 2) + std::string(12, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<PictureSize> expected;
  } cases[] = {
      {"bmp, stored top row first", bmp, PictureSize{640, 480}},
      {"bmp with the old header", bmpCore, PictureSize{32, 16}},
      {"png", png, PictureSize{20000, 20000}},
      {"gif", gif, PictureSize{310, 80}},
      {"jpeg", jpeg, PictureSize{6000, 4000}},
      {"jpeg cut short", jpeg.substr(0, 3000), std::nullopt},
      {"jpeg of no frame", std::string("\xFF\xD8\xFF\xDA") + Be(2, 2), std::nullopt},
      {"bmp of no width", "BM" + std::string(12, '\0') + Le(40, 4) + Le(0, 4) + Le(10, 4), std::nullopt},
      {"text", "hello, world", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) {
    const Bytes file{c.bytes};
    EXPECT_EQ(PictureSizeOf(file.Reader()), c.expected) << c.name;
  }
  EXPECT_FALSE(DecodableSize({20000, 20000}));
  EXPECT_FALSE(DecodableSize({1, kMaxPicturePixels + 1}));
  EXPECT_TRUE(DecodableSize({6000, 4000}));
}

}  // namespace
}  // namespace pelvane
