// Each stored key read through its one accessor: the strings a user or an
// old file may hold, and the meaning every reader of the program gets.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/general_settings.h"
#include "hotkeys/hotkey_settings.h"
#include "hotkeys/hotkey_store.h"
#include "launcher/icon_records.h"
#include "launcher/launcher_settings.h"
#include "platform/codepage.h"
#include "shell/panel_settings.h"
#include "tasks/task_editor_place.h"
#include "tasks/task_record.h"
#include "tasks/task_settings.h"
#include "tests/fakes/fakes.h"

namespace pelvane {
namespace {

const std::string kIni = "C:\\Pelvane\\TOLV.INI";
// Null stands for a key that is absent from the file: With then writes no line for it, unlike "",
// which writes the key with an empty value.
constexpr const char* kMissing = nullptr;
// The stored forms every key is read in: missing, empty, "1", " 1" (the
// file's blanks are trimmed), "01", "0", "-1", "abc" and a huge number.
const std::vector<const char*> kForms = {kMissing, "", "1", " 1", "01", "0", "-1", "abc", "99999999999"};

// Each check builds its own Stored, so no form's file leaks into the next. Member order matters:
// fs is built before the store that takes it, and the store before the settings that read through
// it.
struct Stored {
  pelvane_test::FakeFileSystem fs;
  IniStore store{fs};
  Settings settings{store, kIni};
  // One key of one section holding `value` (nothing at all for kMissing).
  Settings& With(std::string_view section, std::string_view key, const char* value) {
    // The extra line keeps the section present even for kMissing, so a missing key is read inside
    // an existing section rather than from an absent one.
    std::string text = "[" + std::string(section) + "]\r\nother=1\r\n";
    if (value) text += std::string(key) + "=" + value + "\r\n";
    // The text is stored in code page 936, so section names such as 统计 and JH reach the store in
    // the file's own encoding.
    fs.Put(kIni, platform::Utf8ToCp936(text));
    return settings;
  }
};

// Failure messages tell "missing" apart from a quoted value, so the empty form shows as "" rather
// than as nothing.
std::string Form(const char* value) { return value ? "\"" + std::string(value) + "\"" : "missing"; }

// A flag's meaning for each of kForms.
void ExpectFlag(std::string_view key, const std::function<bool(Settings&)>& read, std::vector<bool> expected,
                std::string_view section = "TOLV") {
  // A table of the wrong length stops this helper at once, before expected[i] could be read out of
  // range.
  ASSERT_EQ(expected.size(), kForms.size());
  for (std::size_t i = 0; i < kForms.size(); ++i) {
    Stored s;
    EXPECT_EQ(read(s.With(section, key, kForms[i])), expected[i]) << key << " " << Form(kForms[i]);
  }
}

// T and F keep the tables below one column per form. kExact holds only for "1", with or without
// its leading blank. kLenient fails only for "0", "-1" and the huge number, so a missing, empty or
// non-numeric key still reads as on.
constexpr bool T = true, F = false;
//                                   missing ""  "1" " 1" "01" "0" "-1" "abc" huge
const std::vector<bool> kExact = {F, F, T, T, F, F, F, F, F};
const std::vector<bool> kLenient = {T, T, T, T, T, F, F, T, F};

// VisitArmed(1), (2) and (3) read the three differently spelt keys in turn. Stamped is on for any
// non-empty value, even "0" or "abc". None of kForms is a date, so LastExit gives nothing for each
// of them.
TEST(SettingsModels, GeneralKeys) {
  ExpectFlag(
      "run", [](Settings& s) { return GeneralSettings(s).SingleInstance(); }, kExact);
  ExpectFlag(
      "Pelvane", [](Settings& s) { return GeneralSettings(s).VisitArmed(1); }, kExact);
  ExpectFlag(
      "pelvane1", [](Settings& s) { return GeneralSettings(s).VisitArmed(2); }, kExact);
  ExpectFlag(
      "Pelvane2", [](Settings& s) { return GeneralSettings(s).VisitArmed(3); }, kExact);
  ExpectFlag("TIME", [](Settings& s) { return GeneralSettings(s).Stamped(); }, {F, F, T, T, T, T, T, T, T});
  for (const char* form : kForms) {
    Stored s;
    EXPECT_EQ(GeneralSettings(s.With("TOLV", "LT", form)).LastExit(), std::nullopt) << Form(form);
  }
}

TEST(SettingsModels, LastExitIsAMinuteOfAnExistingDayOrNothing) {
  struct Case {
    const char* stored;
    std::optional<std::string> read;  // as written back
  } cases[] = {
      {"2026-03-15 08:30", "2026-03-15 08:30"},
      {" 2024-02-29 23:59 ", "2024-02-29 23:59"},  // the file's blanks are trimmed
      {"2026-02-29 08:30", std::nullopt},          // no such day
      {"2026-13-01 08:30", std::nullopt},
      {"2026-03-15 24:00", std::nullopt},
      {"2026-03-15 08:60", std::nullopt},
      {"2026-3-15 08:30", std::nullopt},
      {"2026-03-15 8:30", std::nullopt},
      {"2026-03-15 08:30:00", std::nullopt},
      {"2026-03-15T08:30", std::nullopt},
      {"0000-01-01 00:00", std::nullopt},
  };
  // Each stored time that reads as a date is written back through SetLastExit. The text compared
  // is what the store then holds: " 2024-02-29 23:59 " returns trimmed, and 2024-02-29 is a real
  // leap day, unlike 2026-02-29.
  for (const auto& c : cases) {
    Stored s;
    GeneralSettings general(s.With("TOLV", "lt", c.stored));
    const auto read = general.LastExit();
    EXPECT_EQ(read.has_value(), c.read.has_value()) << c.stored;
    if (!read || !c.read) continue;
    general.SetLastExit(*read);
    EXPECT_EQ(s.store.Read(kIni, "TOLV", "LT"), *c.read);
  }
  // Written from the clock: seconds dropped.
  Stored s;
  // The 59 seconds do not round 03:04 up to 03:05.
  GeneralSettings(s.With("TOLV", "LT", kMissing)).SetLastExit({2026, 1, 2, 3, 4, 59, 999, 5});
  EXPECT_EQ(s.store.Read(kIni, "TOLV", "LT"), "2026-01-02 03:04");
}

TEST(SettingsModels, PanelFlags) {
  ExpectFlag(
      "3D", [](Settings& s) { return PanelSettings(s).MaximizeWebWindows(); }, kExact);
  ExpectFlag(
      "BJ", [](Settings& s) { return PanelSettings(s).BackgroundOn(); }, kExact);
  ExpectFlag(
      "bak", [](Settings& s) { return PanelSettings(s).StretchBackground(); }, kExact);
  // Of the panel flags, TS alone is lenient, so a missing TS reads as transparency on.
  ExpectFlag(
      "TS", [](Settings& s) { return PanelSettings(s).TransparencyOn(); }, kLenient);
}

TEST(SettingsModels, PanelValues) {
  struct Case {
    const char* key;
    std::vector<std::string> meaning;  // for each of kForms
    std::function<std::string(PanelSettings&)> read;
  };
  // An absent optional is shown as "none", so one string table covers both the values and their
  // absence.
  auto text = [](std::optional<int> v) { return v ? std::to_string(*v) : std::string("none"); };
  const std::vector<Case> cases = {
      {"wi",
       {"top", "top", "top", "top", "top", "top", "top-most", "top", "top"},
       [](PanelSettings& p) {
         // "-1" is the only form that gives top-most. Every other form, missing included, reads as
         // plain top, and only a stored "-2" (checked below) reads as not top-most.
         const StoredZOrder z = p.TopMost();
         return std::string(z == StoredZOrder::TopMost ? "top-most" : z == StoredZOrder::NotTopMost ? "not" : "top");
       }},
      {"S",
       {"none", "none", "on", "on", "on", "off", "off", "none", "off"},
       [](PanelSettings& p) {
         const auto v = p.StartInTray();
         return std::string(!v ? "none" : *v ? "on" : "off");
       }},
      {"tm",
       {"none", "none", "none", "none", "none", "none", "none", "none", "none"},
       [&](PanelSettings& p) { return text(p.Opacity()); }},
      {"color1",
       {"weekday", "weekday", "theme", "theme", "theme", "weekday", "none", "weekday", "none"},
       [](PanelSettings& p) {
         // "1", " 1" and "01" select the themes. Missing, empty, "0" and "abc" fall to the weekday
         // colours, while "-1" and the huge number select no mode at all. "2" is custom, as
         // checked at the end of the test.
         const ColourMode m = p.ColourModeOf();
         return std::string(m == ColourMode::Weekday  ? "weekday"
                            : m == ColourMode::Theme  ? "theme"
                            : m == ColourMode::Custom ? "custom"
                                                      : "none");
       }},
      // A missing or non-numeric theme passes every test: 黄, the last.
      {"color",
       {"6", "6", "1", "1", "1", "none", "none", "6", "none"},
       [&](PanelSettings& p) { return text(p.Theme()); }},
      {"windows",
       {"", "", "1", "1", "01", "0", "-1", "abc", "99999999999"},
       [](PanelSettings& p) { return p.RunStateOf().Stored(); }},
  };
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < kForms.size(); ++i) {
      Stored s;
      PanelSettings p(s.With("TOLV", c.key, kForms[i]));
      EXPECT_EQ(c.read(p), c.meaning[i]) << c.key << " " << Form(kForms[i]);
    }
  }
  // The values the bar and the buttons offer, and their neighbours.
  for (const auto& [stored, level] : std::vector<std::pair<const char*, std::optional<int>>>{
           {"7", 7}, {"255", 255}, {"128", 128}, {"6", std::nullopt}, {"256", std::nullopt}, {"127.5", 128}}) {
    Stored s;
    EXPECT_EQ(PanelSettings(s.With("TOLV", "TM", stored)).Opacity(), level) << stored;
  }
  // "-1.2" becomes -1 and so reads as top-most, and "12345" is plain top.
  for (const auto& [stored, z] : std::vector<std::pair<const char*, StoredZOrder>>{
           {"-2", StoredZOrder::NotTopMost}, {"-1.2", StoredZOrder::TopMost}, {"12345", StoredZOrder::Top}}) {
    Stored s;
    EXPECT_EQ(PanelSettings(s.With("TOLV", "wi", stored)).TopMost(), z) << stored;
  }
  Stored s;
  EXPECT_EQ(PanelSettings(s.With("TOLV", "color1", "2")).ColourModeOf(), ColourMode::Custom);
}

TEST(SettingsModels, CustomColourIsAColourOnlyWhenAllThreePartsAre) {
  struct Case {
    const char *r, *g, *b;
    std::optional<Rgb> colour;
  } cases[] = {
      {"200", "30", "30", Rgb{200, 30, 30}}, {" 1", "01", "0", Rgb{1, 1, 0}}, {"255", "0", "-1", std::nullopt},
      {"abc", "1", "1", std::nullopt},       {"", "1", "1", std::nullopt},    {"99999999999", "1", "1", std::nullopt},
      {"256", "0", "0", std::nullopt},
  };
  // The colour is given only when all three parts parse within 0..255. "255,0,-1" fails on B
  // alone.
  for (const auto& c : cases) {
    Stored s;
    s.fs.Put(kIni, std::string("[TOLV]\r\nR=") + c.r + "\r\nG=" + c.g + "\r\nB=" + c.b + "\r\n");
    PanelSettings p(s.settings);
    EXPECT_EQ(p.CustomColour(), c.colour) << c.r << "," << c.g << "," << c.b;
    // What the boxes show is what is stored, trimmed as the file is read.
    EXPECT_EQ(p.CustomColourText()[1], std::string(c.g) == " 1" ? "1" : c.g);
  }
}

TEST(SettingsModels, LauncherHotkeyAndTaskOptions) {
  using launcher::LauncherSettings;
  ExpectFlag(
      "PATH", [](Settings& s) { return LauncherSettings(s).PathLine(); }, kLenient);
  ExpectFlag(
      "sz", [](Settings& s) { return LauncherSettings(s).OwnSizePictures(); }, kLenient);
  ExpectFlag(
      "so", [](Settings& s) { return LauncherSettings(s).ClickSound(); }, kLenient);
  ExpectFlag(
      "p", [](Settings& s) { return LauncherSettings(s).PointToSwitch(); }, kLenient);
  // 窗口定位: a plain window only for a number other than 0.
  ExpectFlag("w1", [](Settings& s) { return LauncherSettings(s).Locate() == launcher::LocateWindow::On; },
             {F, F, T, T, T, F, T, F, T});
  ExpectFlag("w1", [](Settings& s) { return LauncherSettings(s).Locate() == launcher::LocateWindow::Unset; },
             {T, T, F, F, F, F, F, T, F});
  // The switch: a fresh install answers its hotkeys; 禁用热键 writes "0".
  ExpectFlag("YJ", [](Settings& s) { return HotkeySettings(s).Enabled(); }, {T, T, T, T, F, F, F, F, F});
  ExpectFlag(
      "MT", [](Settings& s) { return TaskSettings(s).MissedTasksShown(); }, kLenient);
}

TEST(SettingsModels, RecordCounts) {
  //                        missing ""  "1" " 1" "01" "0" "-1" "abc" huge
  const std::vector<int> groups = {0, 0, 1, 1, 1, 0, -1, 0, 0};
  const std::vector<int> hotkeys = {0, 0, 1, 1, 1, 0, 0, 0, 0};
  const std::vector<int> tasks = {0, 0, 1, 1, 1, 0, 0, 0, 0};
  for (std::size_t i = 0; i < kForms.size(); ++i) {
    Stored s;
    EXPECT_EQ(launcher::GroupCount(s.With("统计", "b", kForms[i])), groups[i]) << Form(kForms[i]);
    HotkeyStore hot(s.With("HOT", "ALL", kForms[i]));
    EXPECT_EQ(hot.Count(), hotkeys[i]) << Form(kForms[i]);
    TaskRecords jh(s.With("JH", "ALL", kForms[i]));
    EXPECT_EQ(jh.ScanBound(), tasks[i]) << Form(kForms[i]);
  }
}

// 统计/b as each of its readers takes it: the loops over the groups, the
// summary's text, a pick in the group list, the group frame's buttons.
TEST(SettingsModels, GroupCountForEachReader) {
  //                                          missing ""  "1" " 1" "01" "0" "-1" "abc" huge
  const std::vector<std::optional<int>> whole = {{}, {}, 1, 1, 1, 0, -1, {}, {}};
  const std::vector<bool> storedZero = {F, F, F, F, F, T, F, F, F};
  const std::vector<bool> noGroups = {T, T, F, F, F, T, F, T, F};
  for (std::size_t i = 0; i < kForms.size(); ++i) {
    Stored s;
    const launcher::StoredGroupCount count = launcher::ReadGroupCount(s.With("统计", "b", kForms[i]));
    EXPECT_EQ(count.whole, whole[i]) << Form(kForms[i]);
    // The expected text drops one leading blank: the condition is 1 only for " 1", and for "" the
    // first character is the terminator, so nothing is cut.
    EXPECT_EQ(count.text, kForms[i] ? std::string_view(kForms[i]).substr(kForms[i][0] == ' ') : "") << Form(kForms[i]);
    // storedZero is true only for a literal "0". noGroups also covers missing, empty and
    // non-numeric text, but not "-1" or the huge number.
    EXPECT_EQ(count.storedZero, storedZero[i]) << Form(kForms[i]);
    EXPECT_EQ(count.noGroups, noGroups[i]) << Form(kForms[i]);
    // The icon count of section A follows the same whole-number table as the group count.
    EXPECT_EQ(launcher::StoredIconCount(s.With("A", "count", kForms[i]), "A"), whole[i]) << Form(kForms[i]);
  }
}

TEST(SettingsModels, TaskEditorPlace) {
  struct Case {
    const char *h, *w, *l, *t;
    WindowPlace restored;
  } cases[] = {
      {"6555", "9000", "1200", "300", {6555, 9000, 1200, 300}},
      {" 6555", "9000.4", "01", "-1", {6555, 9000, 1, -1}},
      // The restore stops at the first part missing or not a number; the top is 0 then.
      {"6555", "abc", "1200", "300", {6555, std::nullopt, std::nullopt, std::nullopt}},
      {"", "9000", "1200", "300", {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
      {"6555", "9000", "1200", "abc", {6555, 9000, 1200, 0}},
  };
  for (const auto& c : cases) {
    Stored s;
    s.fs.Put(kIni, std::string("[TOLV]\r\nh=") + c.h + "\r\nw=" + c.w + "\r\nl=" + c.l + "\r\nt=" + c.t + "\r\n");
    // Parts are read in the order h, w, l, t. " 6555", "9000.4" and "01" give 6555, 9000 and 1,
    // while a bad h or w cuts off every later part. A bad t alone leaves the top at 0.
    EXPECT_EQ(PlaceToRestore(ReadTaskEditorPlace(s.settings)), c.restored) << c.h << "," << c.w << "," << c.l;
  }
}

}  // namespace
}  // namespace pelvane
