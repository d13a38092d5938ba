/*
 * Tests the launcher's per-group icon records and the panel's layout in twips. A record lives in
 * its group's section under keys that start with the slot number: the bare number holds the path,
 * and the suffixes "m", "g" and "e" hold the caption, the icon and the mark. LauncherRig provides
 * the settings and the fake file system, and its Value and store calls let the tests inspect the
 * raw keys. Slot counting, free-slot search and group lookup consider only non-empty values, and
 * they stop at the 352-slot limit.
 */
#include <gtest/gtest.h>

#include "launcher/icon_records.h"
#include "launcher/panel_layout.h"
#include "tests/rigs/launcher_rig.h"

namespace pelvane::launcher {
namespace {

using namespace pelvane_test;

// SlotOf(a, b) traces as a*32 + b. For example, 9*32 + 1 = 289, and 10*32 + 32 = 352, the highest
// slot the full-group test fills.
TEST(IconRecords, SlotArithmetic) {
  EXPECT_EQ(SlotOf(0, 1), 1);
  EXPECT_EQ(SlotOf(10, 32), 352);
  EXPECT_EQ(SlotOf(9, 1), 289);
  EXPECT_EQ(SlotOf(1, 1), 33);
}

// Each field of IconRecord goes to the slot number followed by its suffix. The record reads back
// in the order path, caption, icon, mark.
TEST(IconRecords, ReadWriteAndRemoveUseNumberFirstKeys) {
  LauncherRig rig;
  WriteIconRecord(
      rig.settings, "工具", 5,
      {FieldEdit::Set("C:\\a.exe"), FieldEdit::Set("甲"), FieldEdit::Set("ico\\1.ico"), FieldEdit::Set("1")});
  EXPECT_EQ(rig.Value("工具", "5"), "C:\\a.exe");
  EXPECT_EQ(rig.Value("工具", "5m"), "甲");
  EXPECT_EQ(rig.Value("工具", "5g"), "ico\\1.ico");
  EXPECT_EQ(rig.Value("工具", "5e"), "1");
  EXPECT_EQ(ReadIconRecord(rig.settings, "工具", 5), (IconRecord{"C:\\a.exe", "甲", "ico\\1.ico", "1"}));

  // Keep leaves a field, Remove deletes its key.
  WriteIconRecord(rig.settings, "工具", 5, {FieldEdit::Set("D:\\b"), {}, FieldEdit::Remove(), FieldEdit::Remove()});
  // The default-constructed edit in the caption position keeps "5m". A removed key reads back as
  // an empty string.
  EXPECT_EQ(ReadIconRecord(rig.settings, "工具", 5), (IconRecord{"D:\\b", "甲", "", ""}));
  EXPECT_TRUE(rig.store.Has(kIniPath, "工具", "5m"));
  EXPECT_FALSE(rig.store.Has(kIniPath, "工具", "5g"));

  // RemoveIconRecord deletes every key of the slot, which leaves the section with no entries.
  RemoveIconRecord(rig.settings, "工具", 5);
  EXPECT_TRUE(rig.store.Entries(kIniPath, "工具").empty());
}

TEST(IconRecords, RecountAndFirstFreeSlotLookOnlyAtThePath) {
  // Slot 3 holds a caption only: free, and not counted; an empty value is absent.
  LauncherRig rig("[g]\r\n1=a\r\n2=b\r\n3m=only caption\r\n4=\r\n40=c\r\ncount=99\r\n");
  // Slots 1, 2 and 40 have paths, so the count is 3. "4=" is empty and slot 3 has only a caption.
  // The stale count=99 is overwritten with 3.
  EXPECT_EQ(RecountGroup(rig.settings, "g"), 3);
  EXPECT_EQ(rig.Value("g", "count"), "3");
  EXPECT_EQ(FirstFreeSlot(rig.settings, "g"), 3);
}

// With slots 1 to 352 filled there is no free slot. Key 353 is neither counted nor offered.
TEST(IconRecords, FullGroupHasNoFreeSlot) {
  std::string ini = "[g]\r\n";
  for (int n = 1; n <= 352; ++n) ini += std::to_string(n) + "=p\r\n";
  ini += "353=beyond\r\n";
  LauncherRig rig(ini);
  EXPECT_EQ(FirstFreeSlot(rig.settings, "g"), std::nullopt);
  EXPECT_EQ(RecountGroup(rig.settings, "g"), 352);
}

// An icon path that exists, whether as a file or as a directory, is used. A missing or empty icon
// path falls back to the program path.
TEST(IconRecords, IconSourcePrefersAnExistingIconFile) {
  LauncherRig rig;
  rig.fs.Put("C:\\icons\\a.ico", "x");
  rig.fs.AddDirectory("C:\\icons");
  EXPECT_EQ(IconSourceOf({"C:\\p.exe", "", "C:\\icons\\a.ico", ""}, rig.fs), "C:\\icons\\a.ico");
  EXPECT_EQ(IconSourceOf({"C:\\p.exe", "", "C:\\icons", ""}, rig.fs), "C:\\icons");
  EXPECT_EQ(IconSourceOf({"C:\\p.exe", "", "C:\\icons\\gone.ico", ""}, rig.fs), "C:\\p.exe");
  EXPECT_EQ(IconSourceOf({"C:\\p.exe", "", "", ""}, rig.fs), "C:\\p.exe");
}

// The group count comes from key "b" in [统计]. Text or a number too large to parse gives 0, and
// padding blanks are trimmed. A group number with no name gives "". The loop bound is the smaller
// of the count and the highest numbered name, and the key "x" is ignored.
TEST(IconRecords, GroupCountAndNames) {
  struct Case {
    const char* stored;
    int count;
  } cases[] = {{"", 0}, {"abc", 0}, {"3", 3}, {"99999999999", 0}, {" 2 ", 2}};
  for (const auto& c : cases) {
    LauncherRig rig(std::string("[统计]\r\nb=") + c.stored + "\r\n[组名]\r\n1=甲\r\n");
    EXPECT_EQ(GroupCount(rig.settings), c.count) << c.stored;
  }
  LauncherRig rig("[组名]\r\n1=甲\r\n2=乙\r\n7=庚\r\nx=y\r\n");
  EXPECT_EQ(GroupName(rig.settings, 2), "乙");
  EXPECT_EQ(GroupName(rig.settings, 3), "");
  // A huge count is bounded by the highest named group.
  EXPECT_EQ(GroupLoopBound(rig.settings, 2000000000), 7);
  EXPECT_EQ(GroupLoopBound(rig.settings, 2), 2);
}

TEST(PanelLayout, CellsRowsAndTheFrame) {
  // Cells form a grid 8 wide with a pitch of 1080. Cell 9 starts the second row (960 + 1080 =
  // 2040), and cell 32 is column 7 of row 3.
  EXPECT_EQ(CellRect(1), (TwipRect{600, 960, 495, 495}));
  EXPECT_EQ(CellRect(9), (TwipRect{600, 2040, 495, 495}));
  EXPECT_EQ(CellRect(32), (TwipRect{600 + 7 * 1080, 960 + 3 * 1080, 495, 495}));
  EXPECT_EQ(CaptionRect(2), (TwipRect{1440, 1515, 975, 180}));
  // Traced for the rectangle {100, 200, 50, 40}, the lines sit 10 outside it. Top and left are at
  // 190 and 90, bottom is at 200 + 40 + 10 = 250, and right is at 100 + 50 + 10 = 160.
  const auto lines = FrameLines({100, 200, 50, 40});
  EXPECT_EQ(lines[0], (TwipLine{90, 190, 175, 190}));
  EXPECT_EQ(lines[1], (TwipLine{90, 250, 180, 250}));
  EXPECT_EQ(lines[2], (TwipLine{90, 190, 90, 265}));
  EXPECT_EQ(lines[3], (TwipLine{160, 190, 160, 265}));
  // The group list stays clear of the last row of captions and of the path line.
  const TwipRect list = GroupListRect(9045, 5385);
  const TwipRect path = PathLineRect(9045, 5385, true);
  EXPECT_GT(list.top, CaptionRect(32).top + CaptionRect(32).height);
  EXPECT_LT(path.left + path.width, list.left);
}

}  // namespace
}  // namespace pelvane::launcher
