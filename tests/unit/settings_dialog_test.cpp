// The settings dialog: loading the properties frame from the file (each
// tick handled as a click), the keys the controls write and their effects on
// the panel, the colour and transparency controls, the icon-properties
// frame, and what opening and closing do whichever frame is shown.
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "tests/rigs/settings_dialog_rig.h"

namespace pelvane {
namespace {

using namespace pelvane_test;
using B = OptionBox;

std::string General(LauncherRig& rig, std::string_view key) { return rig.Value("TOLV", key); }

TEST(PropertiesFrame, EachBoxShowsWhatTheProgramReadsAndOpeningChangesNothing) {
  struct Case {
    const char* line;  // one key of section TOLV
    OptionBox box;
    bool ticked;
  } cases[] = {
      {"wi=-1", B::TopMost, true},
      {"wi=-2", B::TopMost, false},
      {"3D=1", B::MaximizeWeb, true},
      {"color1=2", B::CustomColour, true},
      {"PATH=1", B::PathLine, true},
      // The box shows what the panel does: "01" is 1 to it.
      {"path=01", B::PathLine, true},
      {"PATH=0", B::PathLine, false},
      {"w1=1", B::LocatePlain, true},
      {"BAK=1", B::StretchPicture, true},
      {"BJ=1", B::Background, true},
      {"sz=1", B::OwnSizeIcons, true},
      {"yj=0", B::DisableHotkeys, true},
      {"yj=1", B::DisableHotkeys, false},
      {"so=1", B::ClickSound, true},
      {"P=1", B::PointToSwitch, true},
      {"run=1", B::SingleInstance, true},
      {"run=x", B::SingleInstance, false},
      {"ie=1", B::NamedBrowser, true},
      {"ie=0", B::NamedBrowser, false},
      {"mt=0", B::MissedTasks, false},
      {"mt=abc", B::MissedTasks, true},
  };
  for (const auto& c : cases) {
    // ts=0: transparency stays off, so only the box under test differs.
    SettingsDialogRig rig(std::string("[TOLV]\r\nts=0\r\n") + c.line + "\r\n");
    const std::string before = platform::Cp936ToUtf8(rig.fs.Get(kIniPath).value_or(""));
    rig.OpenProperties([&] {
      EXPECT_EQ(rig.propertiesView.Ticked(c.box), c.ticked) << c.line;
      EXPECT_EQ(rig.properties.Draft().Ticked(c.box), c.ticked) << c.line;
    });
    EXPECT_EQ(platform::Cp936ToUtf8(rig.fs.Get(kIniPath).value_or("")), before) << c.line;
    // Nothing on the panel changed but its place among the windows around the dialog.
    for (const auto& line : rig.log) {
      EXPECT_TRUE(line == "not top-most" || line == "dialog opens" || line == "dialog closes" || line == "edge watcher")
          << c.line << ": " << line;
    }
  }
}

TEST(PropertiesFrame, AFreshFileShowsWhatTheProgramDoesWithItAndTurnsTransparencyOn) {
  SettingsDialogRig rig;
  rig.OpenProperties([&] {
    EXPECT_EQ(rig.propertiesView.caption, "后台设置");
    // A fresh file shows the path line, pictures at their own size, the
    // click sound, switching by pointing and missed tasks: so do the boxes.
    for (OptionBox box :
         {B::PathLine, B::OwnSizeIcons, B::Transparency, B::ClickSound, B::PointToSwitch, B::MissedTasks}) {
      EXPECT_TRUE(rig.propertiesView.Ticked(box)) << static_cast<int>(box);
    }
    for (OptionBox box : {B::TopMost, B::MaximizeWeb, B::CustomColour, B::LocatePlain, B::StretchPicture, B::Background,
                          B::DisableHotkeys, B::StartInTray, B::SingleInstance}) {
      EXPECT_FALSE(rig.propertiesView.Ticked(box)) << static_cast<int>(box);
    }
    EXPECT_FALSE(rig.propertiesView.startInTrayShown);
    EXPECT_EQ(rig.propertiesView.runState, std::nullopt);
    EXPECT_EQ(rig.propertiesView.modeCaption, "自选背景");
    EXPECT_FALSE(rig.propertiesView.themesEnabled);
    EXPECT_TRUE(rig.propertiesView.opacityShown);
    EXPECT_EQ(rig.propertiesView.opacityBar, 7);
  });
  EXPECT_EQ(General(rig, "TS"), "1");
  EXPECT_EQ(rig.window.frame, SettingsFrame::Properties);
}

TEST(PropertiesFrame, EveryBoxWritesItsKeyAtOnce) {
  struct Case {
    OptionBox box;
    const char* key;
    const char *ticked, *cleared;
  } cases[] = {
      {B::TopMost, "wi", "-1", "-2"},       {B::MaximizeWeb, "3D", "1", "0"},      {B::PathLine, "PATH", "1", "0"},
      {B::LocatePlain, "w1", "1", "0"},     {B::StretchPicture, "BAK", "1", "0"},  {B::Background, "BJ", "1", "0"},
      {B::OwnSizeIcons, "SZ", "1", "0"},    {B::Transparency, "TS", "1", "0"},     {B::DisableHotkeys, "YJ", "0", "1"},
      {B::ClickSound, "so", "1", "0"},      {B::PointToSwitch, "P", "1", "0"},     {B::StartInTray, "S", "1", "0"},
      {B::SingleInstance, "run", "1", "0"}, {B::CustomColour, "color1", "2", "1"}, {B::NamedBrowser, "ie", "1", "0"},
      {B::MissedTasks, "mt", "1", "0"},
  };
  for (const auto& c : cases) {
    // Each box starts cleared, its key holding the cleared value.
    SettingsDialogRig rig(std::string("[TOLV]\r\nts=0\r\n") + c.key + "=" + c.cleared + "\r\n");
    rig.OpenProperties([&] {
      ASSERT_FALSE(rig.propertiesView.Ticked(c.box)) << c.key;
      const int replaced = rig.fs.replaceCount;
      rig.properties.OnBoxClicked(c.box);
      EXPECT_EQ(General(rig, c.key), c.ticked) << c.key;
      rig.properties.OnBoxClicked(c.box);
      EXPECT_EQ(General(rig, c.key), c.cleared) << c.key;
      EXPECT_FALSE(rig.propertiesView.Ticked(c.box));
      EXPECT_EQ(rig.fs.replaceCount, replaced + 2) << c.key;
    });
  }
}

TEST(PropertiesFrame, BoxesActOnThePanelAtOnceThroughTheirNotice) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\nPATH=0\r\nwi=-2\r\n");
  rig.OpenProperties([&] {
    rig.properties.OnBoxClicked(B::PathLine);
    EXPECT_TRUE(rig.view.pathLineVisible);
    rig.properties.OnBoxClicked(B::PathLine);
    EXPECT_FALSE(rig.view.pathLineVisible);
    for (OptionBox box : {B::MaximizeWeb, B::Background, B::StretchPicture}) {
      rig.properties.OnBoxClicked(box);
      rig.properties.OnBoxClicked(box);
    }
    // 总在最前 takes effect at once, not when the dialog closes.
    rig.log.clear();
    rig.properties.OnBoxClicked(B::TopMost);
    EXPECT_EQ(rig.log, EventLog{"z-order"});
  });
}

TEST(PropertiesFrame, EachOwnerActsOnceForItsBox) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\n");
  rig.OpenProperties([&] {
    for (OptionBox box : {B::MaximizeWeb, B::Background, B::StretchPicture}) {
      rig.properties.OnBoxClicked(box);
      rig.properties.OnBoxClicked(box);
    }
  });
  for (const char* line : {"maximizer on", "maximizer off", "background on", "background off"}) {
    EXPECT_EQ(CountPrefix(rig.log, line), 1u) << line;
  }
  // Only ticking rescales the task editor.
  EXPECT_EQ(CountPrefix(rig.log, "rescale editor"), 1u);
}

TEST(PropertiesFrame, TheHotkeySwitch) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\nyj=1\r\n[HOT]\r\nALL=1\r\n1p=C:\\x.exe\r\n1c=65\r\n1m=Ctrl\r\n");
  rig.dispatcher.StartRegistration();
  rig.timers.Advance(100);
  ASSERT_TRUE(rig.dispatcher.Installed());
  rig.OpenProperties([&] {
    rig.properties.OnBoxClicked(B::DisableHotkeys);
    EXPECT_FALSE(rig.dispatcher.Installed());
    EXPECT_EQ(CountPrefix(rig.log, "message"), 0u);
    rig.properties.OnBoxClicked(B::DisableHotkeys);
    EXPECT_TRUE(rig.dispatcher.RegistrationRunning());
    EXPECT_TRUE(Logged(rig.log, "message Pelvane|热键已启用"));
  });
  rig.timers.Advance(100);
  EXPECT_TRUE(rig.dispatcher.Installed());

  // Opening with the switch off switches the hotkeys off again.
  rig.settings.WriteIniValue("TOLV", "yj", "0");
  rig.OpenProperties();
  EXPECT_FALSE(rig.dispatcher.Installed());
}

TEST(PropertiesFrame, RunStateButtons) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\nwindows=3\r\nS=1\r\n");
  rig.OpenProperties([&] {
    // Opening in the tray state shows it and leaves the tray icon alone.
    EXPECT_EQ(rig.propertiesView.runState, 3);
    EXPECT_TRUE(rig.propertiesView.startInTrayShown);
    EXPECT_TRUE(rig.propertiesView.Ticked(B::StartInTray));
    EXPECT_FALSE(Logged(rig.log, "remove tray icon"));
    EXPECT_FALSE(Logged(rig.log, "tray icon"));

    // A colour theme leaves the tray icon and 启动时不显示 as the run state has them.
    const std::size_t removals = CountPrefix(rig.log, "remove tray icon");
    rig.properties.OnThemeClicked(2);
    EXPECT_EQ(CountPrefix(rig.log, "remove tray icon"), removals);
    EXPECT_TRUE(rig.propertiesView.startInTrayShown);

    // The tray icon, the edge watcher and the z-order follow the run state at once.
    rig.properties.OnRunStateClicked(4);
    EXPECT_EQ(General(rig, "windows"), "4");
    EXPECT_FALSE(rig.propertiesView.startInTrayShown);
    EXPECT_EQ(rig.log.back(), "z-order");
    EXPECT_TRUE(Logged(rig.log, "remove tray icon"));
    EXPECT_TRUE(Logged(rig.log, "edge watcher"));
    rig.log.clear();
    rig.properties.OnRunStateClicked(3);
    EXPECT_EQ(rig.log, (EventLog{"tray icon", "edge watcher", "z-order"}));
    EXPECT_TRUE(rig.propertiesView.startInTrayShown);
    rig.properties.OnRunStateClicked(0);
    EXPECT_EQ(General(rig, "windows"), "0");
  });

  // A panel hidden in the tray keeps its icon whatever the state, or it
  // could not be brought back.
  SettingsDialogRig hidden("[TOLV]\r\nts=0\r\nwindows=3\r\n");
  hidden.flags.hidden = true;
  hidden.settings.WriteIniValue("TOLV", "windows", "2");
  EXPECT_FALSE(Logged(hidden.log, "remove tray icon"));

  // 托盘 with 启动时不显示 never written leaves the box hidden.
  SettingsDialogRig fresh("[TOLV]\r\nts=0\r\n");
  fresh.OpenProperties([&] {
    fresh.properties.OnRunStateClicked(3);
    EXPECT_EQ(General(fresh, "windows"), "3");
    EXPECT_FALSE(fresh.propertiesView.startInTrayShown);
  });
}

TEST(PropertiesFrame, ThemesAndTheModeButton) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\ncolor1=1\r\ncolor=4\r\n");
  rig.OpenProperties([&] {
    EXPECT_EQ(rig.propertiesView.modeCaption, "自动背景");
    EXPECT_TRUE(rig.propertiesView.themesEnabled);
    EXPECT_EQ(rig.propertiesView.theme, 4);
    rig.log.clear();
    rig.properties.OnThemeClicked(2);
    EXPECT_EQ(General(rig, "color"), "2");
    // The colours follow the stored theme; the tray icon is not touched.
    EXPECT_EQ(rig.log, (EventLog{"colours"}));

    // To the weekday colours, and back to the themes.
    rig.properties.OnModeClicked();
    EXPECT_EQ(General(rig, "color1"), "0");
    EXPECT_EQ(rig.propertiesView.modeCaption, "自选背景");
    EXPECT_FALSE(rig.propertiesView.themesEnabled);
    rig.properties.OnModeClicked();
    EXPECT_EQ(General(rig, "color1"), "1");
    EXPECT_EQ(rig.propertiesView.modeCaption, "自动背景");
    EXPECT_TRUE(rig.propertiesView.themesEnabled);
    EXPECT_EQ(rig.propertiesView.theme, 2);

    // With the custom colour on, the mode button still ends in the weekday
    // colours, as one change of the file.
    rig.properties.OnBoxClicked(B::CustomColour);
    EXPECT_EQ(General(rig, "color1"), "2");
    const int replaced = rig.fs.replaceCount;
    rig.properties.OnModeClicked();
    EXPECT_EQ(rig.fs.replaceCount, replaced + 1);
    EXPECT_EQ(General(rig, "color1"), "0");
    EXPECT_FALSE(rig.propertiesView.Ticked(B::CustomColour));
    EXPECT_FALSE(rig.propertiesView.customColourShown);
    EXPECT_EQ(rig.propertiesView.modeCaption, "自选背景");
  });
}

TEST(PropertiesFrame, CustomColourStoredAsTypedAndReadBackWithoutHarm) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\nR=300\r\nG=20\r\nB=-4\r\n");
  rig.OpenProperties([&] {
    rig.properties.OnBoxClicked(B::CustomColour);
    EXPECT_TRUE(rig.propertiesView.customColourShown);
    // Values wrap around, and the boxes are applied as they stand.
    EXPECT_EQ(rig.propertiesView.colour, (std::array<std::string, 3>{"0", "20", "255"}));
    EXPECT_EQ(General(rig, "R"), "0");
    EXPECT_EQ(General(rig, "B"), "255");
    EXPECT_EQ(CountPrefix(rig.log, "colours"), 1u);
    EXPECT_EQ(rig.propertiesView.preview, (Rgb{0, 20, 255}));

    rig.log.clear();
    rig.properties.OnColourEdited(1, "abc");
    EXPECT_EQ(rig.propertiesView.preview, (Rgb{0, 20, 255}));
    rig.properties.OnColourApply();
    EXPECT_EQ(General(rig, "G"), "abc");
    EXPECT_EQ(rig.log, EventLog{"colours"});
  });
  rig.OpenProperties([&] {
    EXPECT_TRUE(rig.propertiesView.Ticked(B::CustomColour));
    EXPECT_EQ(rig.propertiesView.colour[1], "abc");
  });
  EXPECT_EQ(General(rig, "G"), "abc");
}

TEST(PropertiesFrame, StepButtonsRepeatWhileHeldAndWrapAround) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\ncolor1=2\r\nR=254\r\nG=\r\nB=0\r\n");
  rig.OpenProperties([&] {
    // The step buttons act on the box last clicked.
    rig.properties.OnColourBoxClicked(0);
    rig.properties.OnStepPressed(1);
    rig.timers.Advance(120);
    EXPECT_EQ(rig.propertiesView.colour, (std::array<std::string, 3>{"1", "0", "0"}));
    rig.properties.OnStepReleased();
    rig.timers.Advance(200);
    EXPECT_EQ(rig.propertiesView.colour[0], "1");

    rig.properties.OnColourBoxClicked(2);
    rig.properties.OnStepPressed(-1);
    rig.timers.Advance(40);
    EXPECT_EQ(rig.propertiesView.colour[2], "255");
    rig.properties.OnStepReleased();
    // Nothing is stored until 应用.
    EXPECT_EQ(General(rig, "B"), "0");
  });
  // The step repeat ends with the dialog.
  EXPECT_EQ(rig.timers.RunningCount(), 1u);  // the z-order refresh
}

TEST(PropertiesFrame, Transparency) {
  SettingsDialogRig rig("[TOLV]\r\nts=1\r\ntm=120\r\n");
  rig.OpenProperties([&] {
    EXPECT_TRUE(rig.propertiesView.opacityShown);
    EXPECT_EQ(rig.propertiesView.opacityBar, 120);
    EXPECT_EQ(rig.propertiesView.opacityApplyCaption, "应用120");
    // The panel already is at the stored level.
    EXPECT_EQ(CountPrefix(rig.log, "opacity"), 0u);
    rig.properties.OnOpacityBarMoved(200);
    EXPECT_TRUE(Logged(rig.log, "opacity 200"));
    EXPECT_EQ(General(rig, "TM"), "120");
    rig.properties.OnOpacityApply();
    EXPECT_EQ(General(rig, "TM"), "200");
    EXPECT_TRUE(Logged(rig.log, "message Pelvane|应用成功"));
    rig.properties.OnBoxClicked(B::Transparency);
    EXPECT_EQ(General(rig, "TS"), "0");
    EXPECT_FALSE(rig.propertiesView.opacityShown);
    EXPECT_EQ(rig.log.back(), "opacity 255");
    // Ticked again, the stored level comes back.
    rig.properties.OnBoxClicked(B::Transparency);
    EXPECT_EQ(rig.log.back(), "opacity 200");
  });

  // A level the bar does not offer leaves it at its first place.
  SettingsDialogRig odd("[TOLV]\r\nts=1\r\ntm=3\r\n");
  odd.OpenProperties([&] { EXPECT_EQ(odd.propertiesView.opacityBar, 7); });
  EXPECT_EQ(CountPrefix(odd.log, "opacity"), 0u);
}

TEST(SettingsDialog, ClosingStepsWhicheverFrameIsShown) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\n[统计]\r\nb=1\r\n[组名]\r\n1=A\r\n");
  rig.panel.RefreshGroupButtons();
  rig.navigation.OnPointerOverGroupButton(1);
  ASSERT_EQ(rig.panel.State().lastPointedGroupName, "A");
  rig.log.clear();
  rig.OpenProperties([&] {
    rig.properties.OnBoxClicked(B::TopMost);
    rig.dialog.OpenGroupManagement();  // ignored while open
  });
  EXPECT_EQ(rig.window.runs, 1);
  EXPECT_EQ(rig.window.prepared, 1);  // the window is made on the way in
  EXPECT_EQ(rig.log.front(), "not top-most");
  EXPECT_EQ(General(rig, "wi"), "-1");
  EXPECT_EQ(rig.panel.State().lastPointedGroupName, "");
  EXPECT_TRUE(Logged(rig.log, "edge watcher"));
  // The tick's own refresh; the closing one comes 100 ms later.
  EXPECT_EQ(CountPrefix(rig.log, "z-order"), 1u);
  rig.timers.Advance(100);
  EXPECT_EQ(rig.log.back(), "z-order");
  EXPECT_EQ(CountPrefix(rig.log, "z-order"), 2u);

  // Closing a dialog that is not open does nothing.
  rig.log.clear();
  rig.dialog.Close();
  EXPECT_TRUE(rig.log.empty());

  // 热键设置 opens its own frame the same way.
  rig.OpenHotkeys();
  EXPECT_EQ(rig.window.runs, 2);
  EXPECT_EQ(rig.window.frame, SettingsFrame::Hotkeys);
}

// An empty group's cell 3 pressed on page 0.
SettingsDialogRig& PressCell(SettingsDialogRig& rig, int c) {
  rig.panel.RefillGroupList();
  rig.navigation.OnPointerOverCell(c);
  rig.panel.OnPressCell(c, launcher::MouseButton::Right, false);
  return rig;
}

TEST(IconProperties, APathTypedIntoAnEmptyCellAddsAnIcon) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\n[统计]\r\nb=1\r\n[组名]\r\n1=G\r\n[G]\r\n1=C:\\a.exe\r\ncount=1\r\n");
  PressCell(rig, 3);
  rig.OpenIcon([&] {
    EXPECT_EQ(rig.iconView.caption, "修改值");
    EXPECT_EQ(rig.iconView.path, "");
    EXPECT_EQ(rig.iconView.webMark, (FakeIconFrameView::Box{false, false}));
    rig.icons.OnPathEdited("http://example.com/");
    rig.icons.OnCaptionEdited("示例");
    rig.icons.OnSave();
  });
  EXPECT_EQ(rig.window.frame, SettingsFrame::IconProperties);
  EXPECT_EQ(launcher::ReadIconRecord(rig.settings, "G", 3),
            (launcher::IconRecord{"http://example.com/", "示例", "", ""}));
  EXPECT_EQ(rig.Value("G", "count"), "2");
  EXPECT_EQ(rig.view.cells[2].caption, "示例");
  EXPECT_EQ(rig.view.cells[2].picture, "http://example.com/");
  EXPECT_FALSE(rig.window.open);
  rig.timers.Advance(100);
  EXPECT_EQ(rig.log.back(), "z-order");
}

TEST(IconProperties, ClearingBothBoxesLeavesEmptyValuesAndAnEmptyCell) {
  SettingsDialogRig rig(
      "[TOLV]\r\nts=0\r\n[统计]\r\nb=1\r\n[组名]\r\n1=G\r\n[G]\r\n5=C:\\a.exe\r\n5m=甲\r\n5g=C:\\i.ico\r\ncount=1\r\n");
  PressCell(rig, 5);
  rig.OpenIcon([&] {
    EXPECT_EQ(rig.iconView.captionBox, "甲");
    EXPECT_EQ(rig.iconView.iconFile, (FakeIconFrameView::Box{true, true}));
    rig.icons.OnPathEdited("");
    rig.icons.OnCaptionEdited("");
    rig.icons.OnSave();
  });
  EXPECT_EQ(rig.store.Entries(kIniPath, "G"), (std::vector<std::pair<std::string, std::string>>{
                                                  {"5", ""}, {"5m", ""}, {"5g", "C:\\i.ico"}, {"count", "0"}}));
  EXPECT_EQ(rig.view.cells[4].picture, "");
  EXPECT_EQ(rig.view.cells[4].caption, "");
}

TEST(IconProperties, MarkAndExternalIconBoxesWriteAtOnceAndEscKeepsThem) {
  SettingsDialogRig rig(
      "[TOLV]\r\nts=0\r\n[统计]\r\nb=1\r\n[组名]\r\n1=G\r\n[G]\r\n"
      "2=http://a.b/\r\n2m=网\r\n2g=ico\\1.ico\r\n2e=1\r\ncount=1\r\n");
  PressCell(rig, 2);
  rig.dialogs.answers = {false, true};
  rig.OpenIcon([&] {
    EXPECT_EQ(rig.iconView.webMark, (FakeIconFrameView::Box{true, true}));
    rig.icons.OnWebMarkClicked();
    EXPECT_EQ(rig.Value("G", "2e"), "");
    EXPECT_EQ(rig.iconView.webMark, (FakeIconFrameView::Box{true, false}));
    rig.icons.OnWebMarkClicked();
    EXPECT_EQ(rig.Value("G", "2e"), "1");

    rig.icons.OnIconFileClicked();  // No
    EXPECT_EQ(rig.Value("G", "2g"), "ico\\1.ico");
    EXPECT_EQ(rig.iconView.iconFile, (FakeIconFrameView::Box{true, true}));
    rig.icons.OnCaptionEdited("新");
    rig.icons.OnIconFileClicked();  // Yes
    EXPECT_EQ(rig.Value("G", "2g"), "");
    EXPECT_EQ(rig.iconView.iconFile, (FakeIconFrameView::Box{true, false}));
    // Closed without saving.
  });
  EXPECT_TRUE(Logged(rig.log, "ask 提示 |是否删除 新 外挂图标"));
  EXPECT_EQ(rig.Value("G", "2m"), "网");
}

TEST(IconProperties, ChoosingAnIconFile) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\n[统计]\r\nb=1\r\n[组名]\r\n1=G\r\n[G]\r\n4=C:\\a.exe\r\n4m=甲\r\n");
  PressCell(rig, 4);
  rig.fs.Put("D:\\icons\\b.ico", "x");
  rig.dialogs.chosenFile = "D:\\icons\\b.ico";
  rig.OpenIcon([&] {
    rig.icons.OnPathEdited("");
    rig.icons.OnChooseIconFile();  // not without a path
    EXPECT_FALSE(Logged(rig.log, "open file 更换图标|所有文件"));
    rig.icons.OnPathEdited("C:\\a.exe");
    rig.icons.OnChooseIconFile();
    EXPECT_EQ(rig.dialogs.lastOpenFile, (platform::OpenFileRequest{"更换图标", "所有文件", "*.*", "Ico", 0}));
    EXPECT_EQ(rig.iconView.iconBox, "D:\\icons\\b.ico");
    rig.icons.OnSave();
  });
  EXPECT_EQ(rig.Value("G", "4g"), "D:\\icons\\b.ico");
  EXPECT_EQ(rig.view.cells[3].picture, "D:\\icons\\b.ico");
}

TEST(IconProperties, NothingOpensBeforeACellWasPressed) {
  SettingsDialogRig rig("[TOLV]\r\nts=0\r\n");
  rig.OpenIcon();
  EXPECT_EQ(rig.window.runs, 0);
  EXPECT_TRUE(rig.fs.Get(kIniPath) == std::optional<std::string>("[TOLV]\r\nts=0\r\n"));
}

}  // namespace
}  // namespace pelvane
