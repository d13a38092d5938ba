#include <gtest/gtest.h>

#include "core/ini_store.h"
#include "tests/fakes/fakes.h"

namespace pelvane {
namespace {

const std::string kFile = "C:\\Pelvane\\TOLV.INI";

TEST(IniStore, MissingFileReadsEmptyAndTheFirstWriteCreatesIt) {
  pelvane_test::FakeFileSystem fs;
  IniStore store(fs);
  EXPECT_EQ(store.Read(kFile, "TOLV", "run"), "");
  EXPECT_FALSE(store.Has(kFile, "TOLV", "run"));
  EXPECT_TRUE(store.Write(kFile, "TOLV", "run", "1"));
  EXPECT_EQ(fs.Get(kFile), "[TOLV]\r\nrun=1\r\n");
}

TEST(IniStore, ParsesOnceForManyReadsAndSeesAnotherWritersChange) {
  pelvane_test::FakeFileSystem fs;
  fs.Put(kFile, "[g]\r\n1=a\r\n2=b\r\n");
  IniStore store(fs);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(store.Read(kFile, "g", "1"), "a");
  EXPECT_EQ(fs.readCount, 1);
  fs.Put(kFile, "[g]\r\n1=changed\r\n");
  EXPECT_EQ(store.Read(kFile, "g", "1"), "changed");
  EXPECT_EQ(store.Read(kFile, "g", "2"), "");
}

TEST(IniStore, OwnWritesAreReadBackWithoutRereading) {
  pelvane_test::FakeFileSystem fs;
  IniStore store(fs);
  store.Write(kFile, "g", "1", "a");
  const int reads = fs.readCount;
  EXPECT_EQ(store.Read(kFile, "g", "1"), "a");
  EXPECT_EQ(fs.readCount, reads);
}

TEST(IniStore, FailedWriteKeepsTheOldFileAndTheOldValue) {
  pelvane_test::FakeFileSystem fs;
  fs.Put(kFile, "[g]\r\n1=a\r\n");
  IniStore store(fs);
  fs.failWrites = true;
  EXPECT_FALSE(store.Write(kFile, "g", "1", "b"));
  EXPECT_FALSE(store.RemoveKey(kFile, "g", "1"));
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=a\r\n");
  EXPECT_EQ(store.Read(kFile, "g", "1"), "a");
}

TEST(IniStore, UnchangedValueDoesNotTouchTheFile) {
  pelvane_test::FakeFileSystem fs;
  fs.Put(kFile, "[g]\r\n1=a\r\n");
  IniStore store(fs);
  EXPECT_TRUE(store.Write(kFile, "g", "1", "a"));
  EXPECT_TRUE(store.RemoveKey(kFile, "g", "missing"));
  EXPECT_EQ(fs.replaceCount, 0);
}

TEST(IniStore, FilesAreKeptApart) {
  pelvane_test::FakeFileSystem fs;
  IniStore store(fs);
  store.Write(kFile, "check", "value", "1");
  store.Write("C:\\Temp\\tolvgard.ini", "check", "value", "2");
  EXPECT_EQ(store.Read(kFile, "check", "value"), "1");
  EXPECT_EQ(store.Read("C:\\Temp\\tolvgard.ini", "check", "value"), "2");
}

}  // namespace
}  // namespace pelvane
