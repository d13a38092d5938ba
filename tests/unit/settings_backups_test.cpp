// The copies of TOLV.INI: which copies stay, what counts as a damaged file,
// what a copy holds, that a copy cut short is never taken for the newest,
// the automatic copies, the copies before removals, and restore, export and
// import through the settings dialog's frame.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/settings_backups.h"
#include "launcher/group_list.h"
#include "platform/codepage.h"
#include "shell/settings_contents.h"
#include "tests/rigs/settings_dialog_rig.h"
#include "tests/rigs/task_editor_rig.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

// Every copy is written to this one folder, so the listing helpers and the read-only cases all
// work on it; CopyPath only joins it with a bare file name.
const std::string kFolder = "C:\\Pelvane\\TOLV备份";
std::string CopyPath(std::string_view name) { return kFolder + "\\" + std::string(name); }

// A user's file: two groups with three icons, two hotkeys, two tasks.
const char kFull[] =
    "[TOLV]\r\nPelvane=1\r\nyj=1\r\n"
    "[统计]\r\nb=2\r\n[组名]\r\n1=常用\r\n2=办公\r\n"
    "[常用]\r\n1=C:\\a.exe\r\n1m=甲\r\n2=C:\\b.exe\r\n5m=只有名字\r\ncount=2\r\n"
    "[办公]\r\n3=C:\\c.exe\r\ncount=1\r\n"
    "[HOT]\r\nALL=2\r\n1n=Ctrl + A\r\n1c=65\r\n1p=C:\\a.exe\r\n2n=Ctrl + B\r\n2c=66\r\n2p=C:\\b.exe\r\n"
    "[JH]\r\nALL=3\r\n1p=C:\\a.exe\r\n1m=早\r\n1t=08:00\r\n3p=C:\\b.exe\r\n3m=晚\r\n3t=20:00\r\n";
// The settings file on disk is in code page 936, not UTF-8, so each test that compares file bytes
// or cuts the file inside a two-byte character uses this converted form rather than kFull itself.
const std::string kFullBytes = platform::Utf8ToCp936(kFull);

// Gives an empty optional for any name that is not a copy's name, which lets the name tests below
// check for rejection in a single expression.
std::optional<BackupTime> Time(std::string_view name) { return ParseBackupName(name); }

// The last field of BackupTime is the copy's number within its minute: a name with no suffix reads
// as 1 and "-12" reads as 12. BackupFileName leaves the suffix off for 1, so a spelled-out "-1" or
// a zero-padded "-02" is refused, keeping one name for each time. The other refusals cover
// temporaries, damaged files set aside, month 13, a time of 2460, a three-digit time, the plain
// file name and a different prefix. Lower case is accepted.
TEST(BackupNames, OnlyTheProgramsOwnNamesAreCopies) {
  EXPECT_EQ(Time("TOLV-2026-12-13-0830.INI"), (BackupTime{2026, 12, 13, 8, 30, 1}));
  EXPECT_EQ(Time("tolv-2026-12-13-0830-12.ini"), (BackupTime{2026, 12, 13, 8, 30, 12}));
  EXPECT_EQ(BackupFileName(BackupTime{2026, 1, 2, 3, 4, 1}), "TOLV-2026-01-02-0304.INI");
  EXPECT_EQ(BackupFileName(BackupTime{2026, 1, 2, 3, 4, 2}), "TOLV-2026-01-02-0304-2.INI");
  for (const char* other : {"TOLV-2026-12-13-0830.INI.~123.tmp", "TOLV-2026-13-13-0830.INI", "TOLV-2026-12-13-2460.INI",
                            "TOLV-2026-12-13-0830-1.INI", "TOLV-2026-12-13-0830-02.INI", "TOLV-2026-12-13-083.INI",
                            "TOLV.INI", "TOLV-2026-12-13-0830.INI.damaged-2026-12-13-0830", "x-2026-12-13-0830.INI"}) {
    EXPECT_FALSE(Time(other)) << other;
  }
}

// BackupsKept takes the copies newest first and returns one flag for each input, in the same
// order.
TEST(BackupRetention, NewestTenAndOneADayForSevenDaysWithinTheBound) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::uint64_t>> newestFirst;  // name, size
    std::vector<const char*> kept;
  };
  // Builds the newest `count` copies of a single day, one minute apart and counting down from
  // 09:12, each 1000 bytes.
  auto sameDay = [](int count) {
    std::vector<std::pair<const char*, std::uint64_t>> copies;
    static const char* const kNames[] = {
        "TOLV-2026-12-17-0912.INI", "TOLV-2026-12-17-0911.INI", "TOLV-2026-12-17-0910.INI", "TOLV-2026-12-17-0909.INI",
        "TOLV-2026-12-17-0908.INI", "TOLV-2026-12-17-0907.INI", "TOLV-2026-12-17-0906.INI", "TOLV-2026-12-17-0905.INI",
        "TOLV-2026-12-17-0904.INI", "TOLV-2026-12-17-0903.INI", "TOLV-2026-12-17-0902.INI", "TOLV-2026-12-17-0901.INI"};
    for (int i = 0; i < count; ++i) copies.push_back({kNames[i], 1000});
    return copies;
  };
  std::vector<Case> cases = {
      {"twelve copies of one day: the newest ten",
       sameDay(12),
       {"TOLV-2026-12-17-0912.INI", "TOLV-2026-12-17-0911.INI", "TOLV-2026-12-17-0910.INI", "TOLV-2026-12-17-0909.INI",
        "TOLV-2026-12-17-0908.INI", "TOLV-2026-12-17-0907.INI", "TOLV-2026-12-17-0906.INI", "TOLV-2026-12-17-0905.INI",
        "TOLV-2026-12-17-0904.INI", "TOLV-2026-12-17-0903.INI"}},
      {"ten today, then one a day: the newest of six more days (seven with today)",
       [&] {
         auto copies = sameDay(10);
         // The extra days are 16, 14, 13 and 1 December and 30 and 20 November, then 1 October.
         // Only the 23:00 copy of the 16th is kept, being that day's newest. Those six days with
         // today make seven, so the October copy goes. The gaps between the days do not matter.
         for (const char* day : {"TOLV-2026-12-16-2300.INI", "TOLV-2026-12-16-0800.INI", "TOLV-2026-12-14-1000.INI",
                                 "TOLV-2026-12-13-1000.INI", "TOLV-2026-12-01-1000.INI", "TOLV-2026-11-30-1000.INI",
                                 "TOLV-2026-11-20-1000.INI", "TOLV-2026-10-01-1000.INI"}) {
           copies.push_back({day, 1000});
         }
         return copies;
       }(),
       {"TOLV-2026-12-17-0912.INI", "TOLV-2026-12-17-0911.INI", "TOLV-2026-12-17-0910.INI", "TOLV-2026-12-17-0909.INI",
        "TOLV-2026-12-17-0908.INI", "TOLV-2026-12-17-0907.INI", "TOLV-2026-12-17-0906.INI", "TOLV-2026-12-17-0905.INI",
        "TOLV-2026-12-17-0904.INI", "TOLV-2026-12-17-0903.INI", "TOLV-2026-12-16-2300.INI", "TOLV-2026-12-14-1000.INI",
        "TOLV-2026-12-13-1000.INI", "TOLV-2026-12-01-1000.INI", "TOLV-2026-11-30-1000.INI",
        "TOLV-2026-11-20-1000.INI"}},
      {"copies far apart: the days that had one, not the calendar's last week",
       {{"TOLV-2026-12-17-0900.INI", 10}, {"TOLV-2025-06-01-0900-2.INI", 10}, {"TOLV-2025-06-01-0900.INI", 10}},
       {"TOLV-2026-12-17-0900.INI", "TOLV-2025-06-01-0900-2.INI", "TOLV-2025-06-01-0900.INI"}},
      {"beyond the size bound the older copies go",
       {{"TOLV-2026-12-17-0903.INI", 6u << 20},
        {"TOLV-2026-12-17-0902.INI", 6u << 20},
        {"TOLV-2026-12-17-0901.INI", 6u << 20},
        {"TOLV-2026-12-16-0900.INI", 1}},
       {"TOLV-2026-12-17-0903.INI", "TOLV-2026-12-17-0902.INI"}},
      {"the newest stays even alone over the bound",
       {{"TOLV-2026-12-17-0902.INI", 40u << 20}, {"TOLV-2026-12-17-0901.INI", 1}},
       {"TOLV-2026-12-17-0902.INI"}},
      {"none", {}, {}},
  };
  // Each name goes through Time and is dereferenced, so every name in the table has to be one
  // ParseBackupName accepts. Sizes stay paired with their names in their given order.
  for (const Case& c : cases) {
    std::vector<BackupFile> files;
    for (const auto& [name, size] : c.newestFirst) files.push_back({*Time(name), size});
    const std::vector<bool> keep = BackupsKept(files);
    std::vector<const char*> kept;
    // Turns the flags back into names by index, which works only because keep has the same length
    // and order as newestFirst.
    for (std::size_t i = 0; i < keep.size(); ++i) {
      if (keep[i]) kept.push_back(c.newestFirst[i].first);
    }
    EXPECT_EQ(std::vector<std::string>(kept.begin(), kept.end()),
              std::vector<std::string>(c.kept.begin(), c.kept.end()))
        << c.name;
  }
}

// The copies over an in-memory file, at the fake clock's 2026-12-17 09:30.
struct BackupsRig {
  BackupsRig() { store.Watch(kIniPath); }
  void Copy(std::string_view name, const std::string& bytes) { fs.Put(CopyPath(name), bytes); }
  // Lists only names ParseBackupName accepts, so temporaries and other files in the folder are
  // left out. The names share one fixed format, so sorting them puts the oldest copy first.
  std::vector<std::string> Copies() {
    std::vector<std::string> names;
    for (const auto& name : fs.ListFiles(kFolder)) {
      if (ParseBackupName(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Members are constructed in declaration order, and each of the last four takes references to
  // members declared above it, so this order has to stay.
  EventLog log;
  FakeFileSystem fs;
  FakeClock clock;
  FakeTimers timers;
  FakeDialogs dialogs{&log};
  IniStore store{fs};
  Settings settings{store, kIniPath};
  RecordCounter counter;
  SettingsBackups backups{BackupServices{settings, fs, clock, timers, dialogs, counter}};
};

// SettingsContents holds groups, icons, hotkeys and tasks, the same four counts the restore
// question reads out. For kFull that is 2 group names, 3 paths (1, 2 and 3, while 5m alone is no
// icon), 2 hotkeys, and tasks 1 and 3 under ALL=3. List returns the newest copy first.
TEST(BackupContents, CountsGroupsIconsHotkeysAndTasksAsTheSubsystemsDo) {
  BackupsRig rig;
  rig.Copy("TOLV-2026-12-16-0800.INI", kFullBytes);
  rig.Copy("TOLV-2026-12-15-0800.INI", platform::Utf8ToCp936("[TOLV]\r\nyj=1\r\n[统计]\r\nb=5\r\n[组名]\r\n1=空\r\n"));
  const std::vector<BackupEntry> list = rig.backups.List();
  ASSERT_EQ(list.size(), 2u);
  // A caption without a path is no icon; task 2 is a gap; the count of 5
  // groups with one name is one group.
  EXPECT_EQ(list[0].contents, (SettingsContents{2, 3, 2, 2}));
  EXPECT_EQ(list[1].contents, (SettingsContents{1, 0, 0, 0}));
  // A copy named with no suffix lists with sequence 1.
  EXPECT_EQ(list[0].time, (BackupTime{2026, 12, 16, 8, 0, 1}));
}

// What the next start does with TOLV.INI, given the newest copy.
TEST(DamagedFile, WhatCountsAsDamagedAtStart) {
  // Produced by the program's own group deletion, so this case holds exactly the bytes that
  // deletion leaves behind.
  std::string withoutGroups;
  {
    // The user removes both groups through the program: no group is left,
    // hotkeys and tasks neither in this file, and it is still not damaged.
    FakeFileSystem fs;
    IniStore store(fs);
    Settings settings(store, kIniPath);
    fs.Put(kIniPath, platform::Utf8ToCp936("[TOLV]\r\nyj=1\r\n[统计]\r\nb=2\r\n[组名]\r\n1=常用\r\n2=办公\r\n"
                                           "[常用]\r\n1=C:\\a.exe\r\ncount=1\r\n"));
    launcher::DeleteGroup(settings, 2);
    launcher::DeleteGroup(settings, 1);
    withoutGroups = *fs.Get(kIniPath);
    ASSERT_EQ(launcher::GroupCount(settings), 0);
  }
  // `asked` is whether RecoverDamagedFile should put a restore question to the user, counted as
  // one "ask " entry in the log.
  struct Case {
    const char* name;
    std::optional<std::string> file;  // none: no file
    bool asked;
  };
  // Missing, empty, blank, binary, odd-length or cut UTF-16 files, a file cut after the first byte
  // of a two-byte character, and files without groups all count as damaged. A file that merely
  // lost its hotkeys and tasks through a cut after the groups does not.
  const std::string full = kFullBytes;
  const std::vector<Case> cases = {
      {"a missing file", std::nullopt, true},
      {"an empty file", "", true},
      {"blanks only", "\r\n \t\r\n", true},
      {"binary garbage",
       std::string("\x7F"
                   "ELF\x02\x01\x00\x00\x9F\x03",
                   10),
       true},
      {"a UTF-16 file cut in half a character", std::string("\xFF\xFE[\0T\0O\0L\0V\0]", 13), true},
      {"a UTF-16 file cut after a high surrogate", std::string("\xFF\xFE[\0a\0]\0\x3D\xD8", 10), true},
      {"truncated in a two-byte character", full.substr(0, full.find("\xB3\xA3") + 1), true},
      {"every section gone", platform::Utf8ToCp936("这里不是设置\r\n"), true},
      {"only the general section left", platform::Utf8ToCp936("[TOLV]\r\nPelvane=1\r\n"), true},
      {"the groups removed through the program", withoutGroups, false},
      {"a whole file", full, false},
      {"a file truncated after its groups", full.substr(0, full.find("[HOT]")), false},
  };
  // Each case gets a fresh rig holding one whole copy, so there is always something to offer and
  // only the state of the file decides whether the question is asked.
  for (const Case& c : cases) {
    BackupsRig rig;
    rig.Copy("TOLV-2026-12-16-0800.INI", kFullBytes);
    if (c.file) rig.fs.Put(kIniPath, *c.file);
    rig.backups.RecoverDamagedFile();
    EXPECT_EQ(CountPrefix(rig.log, "ask "), c.asked ? 1u : 0u) << c.name;
  }
}

// With no copy, or only copies that hold no records, the question would have nothing to offer, so
// none is asked. A first start also creates no file.
TEST(DamagedFile, NothingToRestoreFromAsksNothing) {
  // A first start: no file and no copies.
  BackupsRig first;
  first.backups.RecoverDamagedFile();
  // An emptied file whose copies hold no records either.
  BackupsRig plain;
  plain.fs.Put(kIniPath, platform::Utf8ToCp936("[TOLV]\r\n"));
  plain.Copy("TOLV-2026-12-16-0800.INI", platform::Utf8ToCp936("[TOLV]\r\nPelvane=1\r\n"));
  plain.backups.RecoverDamagedFile();
  EXPECT_TRUE(first.log.empty());
  EXPECT_TRUE(plain.log.empty());
  EXPECT_FALSE(first.fs.FileExists(kIniPath));
}

// Yes moves the damaged bytes aside under a name that carries the clock's time and writes the copy
// in place of the file. The settings object sees the restored value right away. No leaves the file
// as it is and sets nothing aside.
TEST(DamagedFile, YesKeepsTheDamagedFileAsideAndRestoresNoUsesItAsItIs) {
  for (const bool yes : {true, false}) {
    BackupsRig rig;
    rig.Copy("TOLV-2026-12-16-0800.INI", kFullBytes);
    rig.fs.Put(kIniPath, "");
    rig.dialogs.answers = {yes};
    rig.backups.RecoverDamagedFile();
    ASSERT_EQ(rig.log.size(), 1u);
    // The counts in the question come from the copy, as in BackupContents: 2, 3, 2 and 2 for
    // kFull.
    EXPECT_EQ(rig.log[0],
              "ask 提示 |设置文件可能已损坏。\r\n2026-12-16 08:00 的备份中有 2 个组、3 个图标、2 个热键、2 个任务。\r\n"
              "是否从 2026-12-16 08:00 的备份恢复？");
    const auto aside = rig.fs.Get("C:\\Pelvane\\TOLV.INI.damaged-2026-12-17-0930");
    if (yes) {
      EXPECT_EQ(rig.fs.Get(kIniPath), kFullBytes);
      EXPECT_EQ(aside, "");
      EXPECT_EQ(rig.settings.ReadIniValue("组名", "2"), "办公");
    } else {
      EXPECT_EQ(rig.fs.Get(kIniPath), "");
      EXPECT_FALSE(aside);
    }
  }
}

// Both newer copies have valid names but damaged bodies, and the temporary has no copy name at
// all, so the 12-16 copy is the one offered. List drops the damaged copies as well.
TEST(DamagedFile, ACopyCutShortIsNeverTakenForTheNewest) {
  BackupsRig rig;
  rig.Copy("TOLV-2026-12-16-0800.INI", kFullBytes);
  // A newer copy cut in a two-byte character, one cut at its very start,
  // and the temporary of a copy whose writing stopped midway.
  rig.Copy("TOLV-2026-12-17-0900.INI", kFullBytes.substr(0, kFullBytes.find("\xB3\xA3") + 1));
  rig.Copy("TOLV-2026-12-17-0910.INI", "");
  rig.Copy("TOLV-2026-12-17-0920.INI.~4242.tmp", kFullBytes.substr(0, 40));
  rig.fs.Put(kIniPath, "");
  rig.dialogs.answers = {true};
  rig.backups.RecoverDamagedFile();
  ASSERT_EQ(rig.log.size(), 1u);
  EXPECT_NE(rig.log[0].find("是否从 2026-12-16 08:00 的备份恢复"), std::string::npos) << rig.log[0];
  EXPECT_EQ(rig.fs.Get(kIniPath), kFullBytes);
  ASSERT_EQ(rig.backups.List().size(), 1u);
  EXPECT_EQ(rig.backups.List()[0].time, (BackupTime{2026, 12, 16, 8, 0, 1}));
}

// Starting writes a copy at once, named by the clock's minute, and later checks run every
// kBackupCheckPeriodMs.
TEST(AutomaticBackups, AtStartAndOnceADayWhenTheFileChanged) {
  BackupsRig rig;
  rig.fs.Put(kIniPath, kFullBytes);
  rig.backups.StartAutomaticBackups();
  EXPECT_EQ(rig.Copies(), std::vector<std::string>{"TOLV-2026-12-17-0930.INI"});
  EXPECT_EQ(rig.fs.Get(CopyPath("TOLV-2026-12-17-0930.INI")), kFullBytes);

  // A change the same day waits for the next day.
  rig.settings.WriteIniValue("TOLV", "yj", "0");
  // Still 17 December: the changed file waits, because at most one automatic copy is made each
  // day.
  rig.clock.now.hour = 23;
  rig.timers.Advance(kBackupCheckPeriodMs);
  EXPECT_EQ(rig.Copies().size(), 1u);
  rig.clock.now.day = 18;
  rig.clock.now.hour = 0;
  rig.clock.now.minute = 5;
  rig.timers.Advance(kBackupCheckPeriodMs);
  EXPECT_EQ(rig.Copies(), (std::vector<std::string>{"TOLV-2026-12-17-0930.INI", "TOLV-2026-12-18-0005.INI"}));
  // Unchanged the next day: no copy.
  rig.clock.now.day = 19;
  rig.timers.Advance(kBackupCheckPeriodMs);
  EXPECT_EQ(rig.Copies().size(), 2u);

  // A clock set back: the copy still comes after the newest.
  rig.settings.WriteIniValue("TOLV", "yj", "1");
  // This sets the date to 1 December, before the newest copy. The new copy is named after the
  // newest, 12-18 00:05, with sequence 2, so by name it still sorts last.
  rig.clock.now.day = 1;
  EXPECT_EQ(rig.backups.BackUpNow(), BackupOutcome::Written);
  EXPECT_EQ(rig.backups.List().front().time, (BackupTime{2026, 12, 18, 0, 5, 2}));
}

// A file holding only the general section counts as damaged, so it is never copied, whether at
// start or through BackUpNow.
TEST(AutomaticBackups, ADamagedFileIsNeverCopiedAndAReadOnlyFolderIsToldQuietly) {
  BackupsRig rig;
  rig.Copy("TOLV-2026-12-16-0800.INI", kFullBytes);
  rig.fs.Put(kIniPath, platform::Utf8ToCp936("[TOLV]\r\nPelvane=1\r\n"));
  rig.backups.StartAutomaticBackups();
  EXPECT_EQ(rig.Copies().size(), 1u);
  EXPECT_EQ(rig.backups.BackUpNow(), BackupOutcome::Damaged);

  // With a read-only folder the failed copies only set AutomaticFailed, with nothing logged, and
  // settings writes still succeed.
  BackupsRig readOnly;
  readOnly.fs.Put(kIniPath, kFullBytes);
  readOnly.fs.MakeReadOnly(kFolder);
  readOnly.backups.StartAutomaticBackups();
  readOnly.backups.BeforeRemoving();
  EXPECT_TRUE(readOnly.backups.AutomaticFailed());
  EXPECT_TRUE(readOnly.log.empty());  // no box in the user's way
  EXPECT_TRUE(readOnly.Copies().empty());
  EXPECT_TRUE(readOnly.settings.WriteIniValue("TOLV", "yj", "0"));
}

// Each pass changes the file and moves the clock one minute on, giving twelve copies from 09:00 to
// 09:11. Retention keeps the newest ten, so 09:00 and 09:01 go, while the note that is no copy
// stays.
TEST(AutomaticBackups, OldCopiesGoAsNewOnesComeAndOtherFilesStay) {
  BackupsRig rig;
  rig.fs.Put(kIniPath, kFullBytes);
  rig.fs.Put(CopyPath("我的笔记.txt"), "x");
  for (int minute = 0; minute < 12; ++minute) {
    rig.clock.now.minute = minute;
    rig.settings.WriteIniValue("TOLV", "n", DecimalText(minute));
    ASSERT_EQ(rig.backups.BackUpNow(), BackupOutcome::Written);
  }
  const std::vector<std::string> copies = rig.Copies();
  ASSERT_EQ(copies.size(), 10u);
  EXPECT_EQ(copies.front(), "TOLV-2026-12-17-0902.INI");
  EXPECT_TRUE(rig.fs.FileExists(CopyPath("我的笔记.txt")));
}

// Every action that removes much copies the file first: when the copy is
// asked for, the file still holds what the action removes.
TEST(BeforeRemoving, EachRemovalCopiesTheFileFirst) {
  // `act` drives the settings dialog through one removal. section and key name a value the removal
  // clears, read when the copy is taken and again afterwards.
  struct Action {
    const char* name;
    std::function<void(SettingsDialogRig&)> act;
    std::string section, key;  // what the action removes
  };
  const std::vector<Action> actions = {
      {"删除组",
       [](SettingsDialogRig& rig) {
         rig.OpenGroups([&] {
           rig.PickGroup(0);
           rig.groups.OnDelete();
         });
       },
       "常用", "1"},
      {"删除组记录",
       [](SettingsDialogRig& rig) {
         rig.OpenGroups([&] {
           rig.PickGroup(0);
           rig.groups.OnDeleteRecords();
         });
       },
       "常用", "1"},
      {"删除错误",
       [](SettingsDialogRig& rig) {
         rig.OpenGroups([&] {
           rig.PickGroup(0);
           rig.groups.OnDeleteBroken();
         });
       },
       "常用", "1"},
      {"a hotkey",
       [](SettingsDialogRig& rig) {
         rig.OpenHotkeys([&] {
           rig.hotkeyPage.OnManage();
           rig.hotkeyPage.OnSelect(1);
           rig.hotkeyPage.OnDelete();
         });
       },
       "HOT", "2n"},
  };
  // Yes answers the confirmation. The `taken` hook runs at the moment the copy is asked for, so a
  // non-empty value there proves the copy came before the removal.
  for (const Action& a : actions) {
    SettingsDialogRig rig(kFull);
    rig.dialogs.answers = {true};
    std::optional<std::string> atCopy;
    rig.beforeRemoving.taken = [&] { atCopy = rig.Value(a.section, a.key); };
    a.act(rig);
    EXPECT_EQ(CountPrefix(rig.log, "backup"), 1u) << a.name;
    EXPECT_NE(atCopy.value_or(""), "") << a.name << ": copied after the removal";
    EXPECT_EQ(rig.Value(a.section, a.key), "") << a.name << ": nothing removed";
  }
  // Answered No: no copy.
  SettingsDialogRig no(kFull);
  no.OpenGroups([&] {
    no.PickGroup(0);
    no.groups.OnDelete();
  });
  EXPECT_EQ(CountPrefix(no.log, "backup"), 0u);
}

// The copy hook reads task 3's name, so this proves the editor asks for the copy before it deletes
// the task.
TEST(BeforeRemoving, DeletingATaskCopiesTheFileFirst) {
  TaskEditorRig rig;
  rig.fs.Put(kIni, kFullBytes);
  rig.view.selectedRow = 3;
  rig.dialogs.answers = {true};
  std::string atCopy;
  rig.backups.taken = [&] { atCopy = rig.settings.ReadIniValue("JH", "3m"); };
  rig.editor.OnClicked(EditorControl::DeleteButton);
  EXPECT_EQ(atCopy, "晚");
  EXPECT_EQ(rig.settings.ReadIniValue("JH", "3m"), "");
}

// 删除组, then 恢复 from the list: the group and its icons come back and the
// panel shows them at once; the settings before the restore are a copy now.
TEST(BackupsFrame, RestoreBringsADeletedGroupBackWithoutARestart) {
  SettingsDialogRig rig(kFull);
  rig.store.Watch(kIniPath);
  rig.panel.RefillGroupList();
  // This routes the rig's hook to the real backups, so the deletion writes the 09:30 copy that is
  // the only row offered below.
  rig.beforeRemoving.taken = [&] { rig.backups.BeforeRemoving(); };
  rig.dialogs.answers = {true};
  rig.OpenGroups([&] {
    rig.PickGroup(0);
    rig.groups.OnDelete();
  });
  ASSERT_EQ(rig.Value("常用", "1"), "");
  ASSERT_EQ(rig.view.buttons[0].caption, "办公");

  // The restore copies the present settings first. Moving the clock to 09:31 gives that copy its
  // own minute instead of sequence 2 of 09:30.
  rig.clock.now.minute = 31;
  rig.dialogs.answers = {true};
  // The rig counts replacements. The restore makes two: writing the copy of the present settings,
  // and putting the chosen copy in place of TOLV.INI.
  const int replaced = rig.fs.replaceCount;
  rig.OpenBackups([&] {
    EXPECT_EQ(rig.backupsView.caption, "备份与恢复");
    // Columns are time, groups, icons, hotkeys and tasks. These counts are kFull's, since the copy
    // was taken before the deletion.
    ASSERT_EQ(rig.backupsView.rows, (std::vector<BackupRow>{{"2026-12-17 09:30", "2", "3", "2", "2"}}));
    EXPECT_EQ(rig.backupsView.selected, 0);
    EXPECT_TRUE(rig.backupsView.restoreEnabled);
    rig.backupsFrame.OnRestore();
  });
  EXPECT_TRUE(Logged(rig.log, "ask 提示 |是否从 2026-12-17 09:30 的备份恢复设置？\r\n现在的设置会先备份。"));
  EXPECT_EQ(rig.Value("常用", "1"), "C:\\a.exe");
  EXPECT_EQ(rig.fs.Get(kIniPath), kFullBytes);
  // The panel followed, as after any change made outside.
  EXPECT_EQ(rig.view.buttons[0].caption, "常用");
  EXPECT_EQ(rig.view.buttons[1].caption, "办公");
  // One copy of the settings before, one replacement of TOLV.INI.
  EXPECT_EQ(rig.fs.replaceCount - replaced, 2);
  ASSERT_EQ(rig.backupsView.rows.size(), 2u);
  // The new top row is the settings after the deletion: one group (办公) with its one icon, and the
  // hotkeys and tasks untouched.
  EXPECT_EQ(rig.backupsView.rows[0], (BackupRow{"2026-12-17 09:31", "1", "1", "2", "2"}));
}

// The button switches the already open dialog to the backups frame, so one modal run and one close
// happen.
TEST(BackupsFrame, ThePropertiesFrameTurnsTheOpenDialogToIt) {
  SettingsDialogRig rig(kFull);
  rig.fs.Put(CopyPath("TOLV-2026-12-16-0800.INI"), kFullBytes);
  rig.OpenProperties([&] {
    rig.properties.OnBackupsClicked();
    EXPECT_EQ(rig.window.frame, SettingsFrame::Backups);
    EXPECT_EQ(rig.backupsView.rows.size(), 1u);
  });
  // One modal run, closed once.
  EXPECT_EQ(rig.window.runs, 1);
  EXPECT_EQ(CountPrefix(rig.log, "dialog closes"), 1u);
}

// No answer is queued here, and the restore leaves the file as it was.
TEST(BackupsFrame, RestoreAnsweredNoOrNotBackedUpChangesNothing) {
  SettingsDialogRig rig(kFull);
  rig.fs.Put(CopyPath("TOLV-2026-12-16-0800.INI"), platform::Utf8ToCp936("[TOLV]\r\nyj=0\r\n"));
  rig.OpenBackups([&] { rig.backupsFrame.OnRestore(); });
  EXPECT_EQ(rig.fs.Get(kIniPath), kFullBytes);
  // The present settings cannot be copied first: nothing changes. An
  // automatic copy that failed before is told in the frame.
  rig.fs.MakeReadOnly(kFolder);
  // BeforeRemoving fails against the read-only folder, and that failure is what the frame's status
  // line reports.
  rig.backups.BeforeRemoving();
  rig.dialogs.answers = {true};
  rig.OpenBackups([&] {
    EXPECT_EQ(rig.backupsView.status, "最近一次自动备份未能写入 TOLV备份 文件夹。");
    rig.backupsFrame.OnRestore();
  });
  // With Yes given, the restore still stops, because it cannot first copy the present settings.
  EXPECT_TRUE(Logged(rig.log, "message Pelvane|无法先备份现在的设置，没有作任何改动。"));
  EXPECT_EQ(rig.fs.Get(kIniPath), kFullBytes);
}

// The save dialog suggests TOLV-<date>.INI, and the export writes the file's bytes unchanged to
// the chosen path.
TEST(BackupsFrame, ExportWritesTheSettingsAndImportRefusesWhatIsNoSettingsFile) {
  SettingsDialogRig rig(kFull);
  rig.store.Watch(kIniPath);
  rig.dialogs.savedFile = "D:\\存档\\我的设置.INI";
  rig.OpenBackups([&] { rig.backupsFrame.OnExport(); });
  EXPECT_TRUE(Logged(rig.log, "save file 导出设置|TOLV-2026-12-17.INI"));
  EXPECT_EQ(rig.fs.Get("D:\\存档\\我的设置.INI"), kFullBytes);

  struct Refused {
    const char* name;
    std::string bytes;
  };
  // Each refused file fails before any question or copy: binary bytes, text with no section, a
  // section of another name, an empty file.
  for (const Refused& r : std::vector<Refused>{{"a picture", std::string("\x89PNG\r\n\x1A\n\0\0", 10)},
                                               {"a text without sections", "hello\r\n"},
                                               {"another program's settings", "[Options]\r\nx=1\r\n"},
                                               {"an empty file", ""}}) {
    rig.fs.Put("D:\\other.ini", r.bytes);
    rig.dialogs.chosenFile = "D:\\other.ini";
    rig.log.clear();
    rig.OpenBackups([&] { rig.backupsFrame.OnImport(); });
    EXPECT_TRUE(Logged(rig.log, "message Pelvane|所选的文件不是 Pelvane 的设置文件，没有作任何改动。")) << r.name;
    EXPECT_EQ(CountPrefix(rig.log, "ask "), 0u) << r.name;
    EXPECT_EQ(rig.fs.Get(kIniPath), kFullBytes) << r.name;
  }
  // Neither the export nor the refused imports wrote into the copies folder.
  EXPECT_TRUE(rig.fs.ListFiles(kFolder).empty());

  // A settings file: asked, the present settings copied, then replaced.
  const std::string other = platform::Utf8ToCp936("[TOLV]\r\nyj=0\r\n[统计]\r\nb=1\r\n[组名]\r\n1=游戏\r\n");
  rig.fs.Put("D:\\other.ini", other);
  rig.dialogs.answers = {true};
  rig.OpenBackups([&] { rig.backupsFrame.OnImport(); });
  EXPECT_EQ(rig.fs.Get(kIniPath), other);
  EXPECT_EQ(rig.Value("组名", "1"), "游戏");
  // The import copied the present settings first, under the clock's 09:30 name, and then replaced
  // the file.
  EXPECT_EQ(rig.fs.Get(CopyPath("TOLV-2026-12-17-0930.INI")), kFullBytes);
}

}  // namespace
}  // namespace pelvane
