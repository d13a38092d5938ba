/*
 * Tests how dropped paths and dropped text become icon records in the launcher group 组1. The
 * extension and caption helpers are checked on their own against a fake file system. AddRig builds
 * a launcher over a settings text with one group and some files and shortcuts. The AddPath cases
 * first put the pointer over a cell, which is what lets a path land there. The OnDrop cases cover
 * several files dropped on one cell, and text going to the first free slot. Results are read back
 * from the settings and from the view's cells.
 */
#include <gtest/gtest.h>

#include "core/path_names.h"
#include "launcher/icon_records.h"
#include "tests/rigs/launcher_rig.h"

namespace pelvane::launcher {
namespace {

using namespace pelvane_test;

TEST(PathNames, FileExtension) {
  // The extension is what follows the last dot, and its case is kept. It is "" when the last dot
  // sits in a folder name, as in "C:\a.b\c". A URL yields "com/".
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\a\\b.txt", "txt"},   {"x.tar.gz", "gz"}, {"C:\\a.b\\c", ""}, {"http://www.example.com/", "com/"},
      {"D:\\readme.LNK", "LNK"}, {"C:\\Tools", ""},  {"", ""},           {"C:\\a\\.profile", "profile"}};
  for (const auto& [path, extension] : cases) EXPECT_EQ(FileExtension(path), extension) << path;
}

TEST(PathNames, DefaultCaptionOfExistingFilesAndFolders) {
  pelvane_test::FakeFileSystem fs;
  fs.Put("C:\\Windows\\Notepad.exe", "");
  fs.AddDirectory("C:\\Tools");
  fs.Put("C:\\a.b\\c", "");
  fs.Put("C:\\x\\a.txt.old.txt", "");
  // Only the last extension is cut off, so "a.txt.old.txt" gives "a.txt.old". A folder named with
  // a trailing backslash still gives its name. A path absent from the fake file system gives "".
  EXPECT_EQ(DefaultCaption("C:\\Windows\\Notepad.exe", fs), "Notepad");
  EXPECT_EQ(DefaultCaption("C:\\Tools", fs), "Tools");
  EXPECT_EQ(DefaultCaption("C:\\Tools\\", fs), "Tools");
  EXPECT_EQ(DefaultCaption("C:\\a.b\\c", fs), "c");
  EXPECT_EQ(DefaultCaption("C:\\x\\a.txt.old.txt", fs), "a.txt.old");
  EXPECT_EQ(DefaultCaption("C:\\Gone\\x.exe", fs), "");
  EXPECT_EQ(DefaultCaption("", fs), "");
}

// The [组名] section names one group, 组1. AddRig appends a [组1] section with the entries each test
// gives.
constexpr char kGroup[] = "[TOLV]\r\n[统计]\r\nb=1\r\n[组名]\r\n1=组1\r\n";

struct AddRig : LauncherRig {
  explicit AddRig(const std::string& groupSection = "")
      : LauncherRig(std::string(kGroup) + "[组1]\r\n" + groupSection) {
    fs.Put("C:\\Program Files\\Ed\\ed.exe", "");
    fs.Put("D:\\Apps\\Editor.lnk", "");
    fs.Put("D:\\Web\\Report.url", "");
    fs.Put("D:\\Apps\\ToReport.lnk", "");
    fs.Put("D:\\readme.LNK", "");
    // Shortcut targets seen by the rig. ToReport.lnk resolves through Report.url to a URL. a.lnk
    // and b.lnk point at each other.
    links.targets = {{"D:\\Apps\\Editor.lnk", "C:\\Program Files\\Ed\\ed.exe"},
                     {"D:\\Web\\Report.url", "http://example.com/report"},
                     {"D:\\Apps\\ToReport.lnk", "D:\\Web\\Report.url"},
                     {"D:\\a.lnk", "D:\\b.lnk"},
                     {"D:\\b.lnk", "D:\\a.lnk"}};
    // The group list is filled from the settings before any test drives the panel.
    panel.RefillGroupList();
  }
  // Slots count from 1 while view.cells counts from 0, so Slot(7) is drawn by cells[6].
  IconRecord Slot(int n) { return ReadIconRecord(settings, "组1", n); }
};

TEST(AddPath, FilesAndShortcutsGoToTheHoveredCell) {
  struct Case {
    const char* dropped;
    IconRecord stored;
  } cases[] = {
      {"C:\\Program Files\\Ed\\ed.exe", {"C:\\Program Files\\Ed\\ed.exe", "ed", "", ""}},
      {"D:\\Apps\\Editor.lnk", {"C:\\Program Files\\Ed\\ed.exe", "Editor", "", ""}},
      {"D:\\Web\\Report.url", {"http://example.com/report", "Report", "ico\\1.ico", "1"}},
      {"D:\\Apps\\ToReport.lnk", {"http://example.com/report", "ToReport", "ico\\1.ico", "1"}},
      {"D:\\readme.LNK", {"D:\\readme.LNK", "readme", "", ""}},  // the extension test is case-sensitive
      {"D:\\Missing\\x.exe", {"D:\\Missing\\x.exe", "", "", ""}},
  };
  for (const auto& c : cases) {
    // Slot 7 already holds the marks "7g" and "7e". The expected records show they are replaced by
    // the new record's own marks.
    AddRig rig("7g=old.ico\r\n7e=1\r\n");
    rig.navigation.OnPointerOverCell(7);
    rig.adding.AddPath(c.dropped);
    EXPECT_EQ(rig.Slot(7), c.stored) << c.dropped;
    // The record, its marks and the count are written in a single file replacement.
    EXPECT_EQ(rig.fs.replaceCount, 1) << c.dropped;  // record, marks and count as one change
    EXPECT_EQ(rig.Value("组1", "count"), "1") << c.dropped;
    EXPECT_EQ(rig.view.cells[6].caption, c.stored.caption);
    // Web entries, those with a webMark, draw ico\1.ico; every other entry draws its own path.
    EXPECT_EQ(rig.view.cells[6].picture, c.stored.webMark.empty() ? c.stored.path : "ico\\1.ico");
    EXPECT_TRUE(rig.panel.State().captionOverride.empty());
  }
}

TEST(AddPath, NothingIsAddedWithoutPlaceModeOrFromBrokenShortcuts) {
  AddRig rig;
  // No cell has been hovered yet, so nothing is placed.
  rig.adding.AddPath("C:\\Program Files\\Ed\\ed.exe");  // the pointer never crossed a cell
  rig.navigation.OnPointerOverCell(3);
  rig.navigation.OnGroupButtonClicked(1);  // choosing a group by its button ends place mode
  rig.adding.AddPath("C:\\Program Files\\Ed\\ed.exe");
  rig.navigation.OnPointerOverCell(3);
  rig.adding.AddPath("D:\\Broken.lnk");
  rig.adding.AddPath("D:\\a.lnk");  // two shortcuts pointing at each other
  rig.adding.AddPath("");
  // None of the five attempts above wrote an entry.
  EXPECT_TRUE(rig.store.Entries(kIniPath, "组1").empty());
}

TEST(AddPath, SeveralFilesOnOneCellAskBeforeEachReplacement) {
  AddRig rig;
  rig.fs.Put("C:\\one.txt", "");
  rig.fs.Put("C:\\two.txt", "");
  rig.fs.Put("C:\\three.txt", "");
  rig.navigation.OnPointerOverCell(2);
  rig.log.clear();
  // The two later files each ask whether to replace "one", and both answers refuse, so slot 2
  // keeps one.txt. Each question is preceded by a z-order change and a not-top-most step in the
  // log.
  rig.dialogs.answers = {false, false};
  rig.adding.OnDrop("", {"C:\\one.txt", "C:\\two.txt", "C:\\three.txt"});
  EXPECT_EQ(rig.Slot(2), (IconRecord{"C:\\one.txt", "one", "", ""}));
  EXPECT_EQ(rig.log, (EventLog{"z-order", "not top-most", "ask 提示 |是否替换 one 图标", "z-order", "not top-most",
                               "ask 提示 |是否替换 one 图标", "z-order"}));
  EXPECT_TRUE(rig.panel.State().dropQueue.empty());

  // With a yes answer, the same kind of drop replaces the slot and the cell's caption.
  rig.dialogs.answers = {true};
  rig.adding.OnDrop("", {"C:\\two.txt"});
  EXPECT_EQ(rig.Slot(2).path, "C:\\two.txt");
  EXPECT_EQ(rig.view.cells[1].caption, "two");
}

TEST(AddDroppedText, StoredInTheFirstFreeSlotWithTheWebIcon) {
  // Slots 1 to 4 are taken, so the text lands in slot 5 with the caption "5" and the web icon.
  AddRig rig("1=a\r\n1m=a\r\n2=b\r\n2m=b\r\n3=c\r\n3m=c\r\n4=d\r\n4m=d\r\n");
  rig.adding.OnDrop("http://example.com/", {"C:\\ignored.txt"});
  EXPECT_EQ(rig.Slot(5), (IconRecord{"http://example.com/", "5", "ico\\1.ico", "1"}));
  EXPECT_EQ(rig.view.cells[4].picture, "ico\\1.ico");
  EXPECT_EQ(rig.view.cells[4].caption, "5");
  EXPECT_EQ(rig.Value("组1", "count"), "5");
  EXPECT_EQ(rig.fs.replaceCount, 1);
  EXPECT_TRUE(rig.panel.State().dropQueue.empty());
}

TEST(AddDroppedText, AFullMainPageJumpsToPageOneAndAFullGroupStoresNothing) {
  std::string full;
  // Entries 1 to 32 fill the main page. The drop therefore goes to slot 33, the count becomes 33,
  // and the panel turns to page 1, captioned "组1/1".
  for (int n = 1; n <= 32; ++n) full += std::to_string(n) + "=C:\\p" + std::to_string(n) + ".exe\r\n";
  AddRig rig(full + "count=32\r\n");
  rig.adding.OnDrop("http://example.com/", {});
  EXPECT_EQ(rig.Slot(33).path, "http://example.com/");
  EXPECT_EQ(rig.Value("组1", "count"), "33");
  EXPECT_EQ(rig.panel.State().currentPage, 1);
  EXPECT_EQ(rig.view.caption, "组1/1");

  std::string all;
  // 352 entries fill all eleven pages of 32 cells. The settings file must come out byte for byte
  // unchanged.
  for (int n = 1; n <= 352; ++n) all += std::to_string(n) + "=p\r\n";
  AddRig fullGroup(all);
  const std::string before = *fullGroup.fs.Get(kIniPath);
  fullGroup.adding.OnDrop("http://example.com/", {});
  EXPECT_EQ(*fullGroup.fs.Get(kIniPath), before);
  EXPECT_TRUE(fullGroup.panel.State().dropQueue.empty());
}

}  // namespace
}  // namespace pelvane::launcher
