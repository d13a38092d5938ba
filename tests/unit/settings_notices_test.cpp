// Change notices and the live reload of the settings file: what a change
// touched, how the program's held changes merge with someone else's, which
// outside versions are taken in, and the watcher that waits for a writer to
// finish before the file is read.
#include <gtest/gtest.h>

#include "core/ini_diff.h"
#include "core/settings.h"
#include "core/settings_watcher.h"
#include "platform/codepage.h"
#include "tests/fakes/fakes.h"

namespace pelvane {
namespace {

const std::string kFile = "C:\\Pelvane\\TOLV.INI";

// Files are code page 936; the texts here are UTF-8.
std::string Ansi(std::string_view utf8) { return platform::Utf8ToCp936(utf8); }
IniDocument Doc(std::string_view text) { return IniDocument::FromBytes(Ansi(text)); }
// Bytes with NULs in them.
template <std::size_t N>
std::string Bytes(const char (&b)[N]) {
  return std::string(b, N - 1);
}

std::string Keys(const SettingsChange& change) {
  std::string out;
  for (const auto& [section, keys] : change.Keys()) {
    for (const auto& key : keys) out += section + "/" + key + " ";
  }
  return out;
}

TEST(SettingsChanges, ChangedKeysAsAReaderSeesThem) {
  struct Case {
    const char *before, *after, *changed;
  } cases[] = {
      {"[TOLV]\r\nwi=-1\r\n", "[TOLV]\r\nwi=-1\r\n", ""},
      {"[TOLV]\r\nwi=-1\r\n", "[TOLV]\r\nWI=-2\r\n", "tolv/wi "},
      // Layout alone (spaces, quotes, comments, letter case) changes nothing a reader gets.
      {"[TOLV]\r\nwi=-1\r\n", "; note\r\n[tolv]\r\n wi = \"-1\"\r\n\r\n", ""},
      {"[TOLV]\r\na=1\r\n", "[TOLV]\r\na=1\r\nb=2\r\n[G]\r\n1=x\r\n", "g/1 tolv/b "},
      {"[TOLV]\r\na=1\r\n[G]\r\n1=x\r\n", "[TOLV]\r\n", "g/1 tolv/a "},
      // A later duplicate is never read, so changing it changes nothing.
      {"[T]\r\na=1\r\na=2\r\n", "[T]\r\na=1\r\na=3\r\n", ""},
      {"[统计]\r\nb=1\r\n", "[统计]\r\nb=2\r\n", "统计/b "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Keys(ChangedKeys(Doc(c.before), Doc(c.after), ChangeOrigin::Program)), c.changed) << c.after;
  }
}

TEST(SettingsChanges, HeldChangesMergeKeyByKeyWithSomeoneElses) {
  struct Case {
    const char *base, *ours, *theirs, *merged;
  } cases[] = {
      // Different keys: both kept.
      {"[T]\r\na=1\r\nb=1\r\n", "[T]\r\na=2\r\nb=1\r\n", "[T]\r\na=1\r\nb=3\r\n", "[T]\r\na=2\r\nb=3\r\n"},
      // The same key: the program's value, which the user saw take effect.
      {"[T]\r\na=1\r\n", "[T]\r\na=2\r\n", "[T]\r\na=3\r\n", "[T]\r\na=2\r\n"},
      // A key the program removed goes; one the outside added stays.
      {"[T]\r\na=1\r\nb=1\r\n", "[T]\r\nb=1\r\n", "[T]\r\na=1\r\nb=1\r\nc=1\r\n", "[T]\r\nb=1\r\nc=1\r\n"},
      // A section the program removed goes with what the outside put in it.
      {"[T]\r\na=1\r\n[G]\r\n1=x\r\n", "[T]\r\na=1\r\n", "[T]\r\na=1\r\n[G]\r\n1=y\r\n", "[T]\r\na=1\r\n"},
      // A new section of the program's is added after the outside's.
      {"[T]\r\na=1\r\n", "[T]\r\na=1\r\n[N]\r\nk=v\r\n", "[T]\r\na=1\r\n[O]\r\nk=w\r\n",
       "[T]\r\na=1\r\n[O]\r\nk=w\r\n[N]\r\nk=v\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MergeKeys(Doc(c.base), Doc(c.ours), Doc(c.theirs)).ToBytes(), c.merged) << c.ours << " / " << c.theirs;
  }
}

TEST(SettingsChanges, WhatDecodesWhole) {
  struct Case {
    std::string bytes;
    bool whole;
  } cases[] = {
      {"", true},
      {"[TOLV]\r\nrun=1\r\n", true},
      {"[\xD7\xE9\xC3\xFB]\r\n1=\xB3\xA3\xD3\xC3\r\n", true},  // 组名 / 常用 in code page 936
      {"[TOLV]\r\nIM=C:\\\xD7", false},                        // cut in a two-byte character
      {Bytes("[TOLV]\r\n\0\0\0"), false},                      // binary garbage
      {Bytes("\xFF\xFE[\0T\0]\0"), true},
      {Bytes("\xFF\xFE[\0T\0]"), false},            // a code unit cut in half
      {Bytes("\xFF\xFE[\0\x3D\xD8"), false},        // a pair cut off after its first half
      {"\xEF\xBB\xBF[T]\r\na=\xE5\xB8\xB8", true},  // UTF-8 常
      {"\xEF\xBB\xBF[T]\r\na=\xE5\xB8", false},     // cut inside a character
  };
  for (const auto& c : cases) EXPECT_EQ(IniDocument::DecodesWhole(c.bytes), c.whole) << c.bytes;
}

struct Watched : ::testing::Test {
  Watched() {
    fs.Put(kFile, Ansi("[TOLV]\r\nwi=-1\r\n[统计]\r\nb=1\r\n"));
    store.Watch(kFile);
    heard = settings.Subscribe("TOLV", {}, [this](const SettingsChange& c) { notices.push_back(c); });
  }
  pelvane_test::FakeFileSystem fs;
  pelvane_test::FakeTimers timers;
  IniStore store{fs, &timers};
  Settings settings{store, kFile};
  std::vector<SettingsChange> notices;
  SettingsSubscription heard;
};

TEST_F(Watched, OneNoticePerUserActionAfterItsBatchOnlyToTheKeysSubscribers) {
  int colourNotices = 0;
  auto colours = settings.Subscribe("TOLV", {"R", "G", "B"}, [&](const SettingsChange&) { ++colourNotices; });
  {
    SettingsBatch batch(settings);
    settings.WriteIniValue("TOLV", "R", "1");
    settings.WriteIniValue("TOLV", "G", "2");
    settings.WriteIniValue("TOLV", "B", "3");
    EXPECT_TRUE(notices.empty());
  }
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(Keys(notices[0]), "tolv/b tolv/g tolv/r ");
  EXPECT_FALSE(notices[0].FromOutside());
  EXPECT_EQ(colourNotices, 1);
  settings.WriteIniValue("TOLV", "wi", "-2");
  EXPECT_EQ(colourNotices, 1);
  EXPECT_EQ(notices.size(), 2u);
  // Writing the value a key already has is no change.
  settings.WriteIniValue("TOLV", "wi", "-2");
  EXPECT_EQ(notices.size(), 2u);
  // Nor is a change of another section.
  settings.WriteIniValue("统计", "b", "2");
  EXPECT_EQ(notices.size(), 2u);
  colours.Reset();
  settings.WriteIniValue("TOLV", "R", "9");
  EXPECT_EQ(colourNotices, 1);
}

TEST_F(Watched, SomeoneElsesChangeIsServedOnlyOnceTakenIn) {
  ASSERT_EQ(settings.ReadIniValue("TOLV", "wi"), "-1");
  fs.Put(kFile, Ansi("[TOLV]\r\nwi=-2\r\n[统计]\r\nb=1\r\n"));
  EXPECT_EQ(settings.ReadIniValue("TOLV", "wi"), "-1");  // no look at the disk per read
  EXPECT_TRUE(store.ChangedOnDisk(kFile));
  EXPECT_EQ(store.TakeOutsideChange(kFile), OutsideChange::Taken);
  EXPECT_EQ(settings.ReadIniValue("TOLV", "wi"), "-2");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].FromOutside());
  EXPECT_EQ(Keys(notices[0]), "tolv/wi ");
  EXPECT_FALSE(store.ChangedOnDisk(kFile));
  EXPECT_EQ(store.TakeOutsideChange(kFile), OutsideChange::None);
  // The program's own write is not taken for someone else's.
  settings.WriteIniValue("TOLV", "so", "1");
  EXPECT_FALSE(store.ChangedOnDisk(kFile));
}

TEST_F(Watched, AWriteTakesSomeoneElsesChangeInFirstAndKeepsIt) {
  ASSERT_EQ(settings.ReadIniValue("TOLV", "wi"), "-1");
  fs.Put(kFile, Ansi("[TOLV]\r\nwi=-1\r\ncolor=4\r\n[统计]\r\nb=1\r\n"));
  settings.WriteIniValue("TOLV", "so", "1");
  EXPECT_EQ(fs.Get(kFile), Ansi("[TOLV]\r\nwi=-1\r\ncolor=4\r\nso=1\r\n[统计]\r\nb=1\r\n"));
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_TRUE(notices[0].FromOutside());
  EXPECT_EQ(Keys(notices[0]), "tolv/color ");
  EXPECT_EQ(Keys(notices[1]), "tolv/so ");
}

TEST_F(Watched, ChangesKeptForAHeldFileMergeWithAnOutsideChangeAndAreWrittenLater) {
  ASSERT_EQ(settings.ReadIniValue("TOLV", "wi"), "-1");
  fs.heldWrites = true;
  settings.WriteIniValue("TOLV", "wi", "-2");
  fs.Put(kFile, Ansi("[TOLV]\r\nwi=-1\r\ncolor=4\r\n[统计]\r\nb=1\r\n"));
  ASSERT_EQ(store.TakeOutsideChange(kFile), OutsideChange::Taken);
  EXPECT_EQ(settings.ReadIniValue("TOLV", "wi"), "-2");
  EXPECT_EQ(settings.ReadIniValue("TOLV", "color"), "4");
  // Nothing was written by taking the change in; the retry writes the merge.
  EXPECT_EQ(fs.Get(kFile), Ansi("[TOLV]\r\nwi=-1\r\ncolor=4\r\n[统计]\r\nb=1\r\n"));
  fs.heldWrites = false;
  timers.Advance(kHeldRetryLongestMs);
  EXPECT_EQ(fs.Get(kFile), Ansi("[TOLV]\r\nwi=-2\r\ncolor=4\r\n[统计]\r\nb=1\r\n"));
}

TEST_F(Watched, AnEmptiedGoneOrBrokenFileIsNotTakenAndTheNextWritePutsTheSettingsBack) {
  ASSERT_EQ(settings.ReadIniValue("统计", "b"), "1");
  for (const std::string& broken : {std::string(), std::string("[TOLV]\r\nIM=\xD7"), std::string("gone")}) {
    if (broken == "gone") {
      fs.Remove(kFile);
    } else {
      fs.Put(kFile, broken);
    }
    EXPECT_EQ(store.TakeOutsideChange(kFile), OutsideChange::Unsettled) << broken;
    EXPECT_EQ(settings.ReadIniValue("统计", "b"), "1");
  }
  EXPECT_TRUE(notices.empty());
  settings.WriteIniValue("TOLV", "so", "1");
  EXPECT_EQ(fs.Get(kFile), Ansi("[TOLV]\r\nwi=-1\r\nso=1\r\n[统计]\r\nb=1\r\n"));
}

TEST_F(Watched, TheWatcherReadsAFileWrittenInTwoPiecesOnceWhole) {
  SettingsWatcher watcher(store, fs, timers, kFile);
  ASSERT_EQ(settings.ReadIniValue("TOLV", "wi"), "-1");
  watcher.Start();
  timers.Advance(5 * kSettingsWatchPeriodMs);
  EXPECT_TRUE(notices.empty());  // nothing changed: nothing read
  const int reads = fs.readCount;

  const std::string whole = Ansi("[TOLV]\r\nwi=-2\r\ncolor=3\r\n[统计]\r\nb=1\r\n");
  fs.Put(kFile, whole.substr(0, 14));
  timers.Advance(kSettingsWatchPeriodMs);  // seen changed; waiting for it to settle
  timers.Advance(kSettingsSettleMs / 2);
  fs.Put(kFile, whole);
  timers.Advance(3 * kSettingsWatchPeriodMs);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(Keys(notices[0]), "tolv/color tolv/wi ");
  EXPECT_EQ(settings.ReadIniValue("TOLV", "color"), "3");
  EXPECT_EQ(fs.readCount, reads + 1);

  // A broken version is not read again until it changes again.
  fs.Put(kFile, "[TOLV]\r\nIM=\xD7");
  timers.Advance(5 * kSettingsWatchPeriodMs);
  EXPECT_EQ(fs.readCount, reads + 2);
  fs.Put(kFile, "[TOLV]\r\nwi=-1\r\n");
  timers.Advance(2 * kSettingsWatchPeriodMs);
  EXPECT_EQ(settings.ReadIniValue("TOLV", "wi"), "-1");
  EXPECT_EQ(notices.size(), 2u);
}

}  // namespace
}  // namespace pelvane
