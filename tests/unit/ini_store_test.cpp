/*
 * Checks IniStore against a fake file system that counts reads, replaces and in-place rewrites,
 * and that can fail reads, fail writes or hold the file. Reads come from one parse until another
 * writer changes the file, and a write that changes nothing leaves the file alone. A failed write
 * leaves both the file and the value read back as they were. Changes to a held file stay in memory
 * and are read back at once, until a later write, WritePending or a retry timer gets them through.
 * Batches opened with BeginBatch collect edits for one file and write them once, when the
 * outermost EndBatch runs.
 */
#include <gtest/gtest.h>

#include "core/ini_store.h"
#include "core/settings.h"
#include "tests/fakes/fakes.h"

namespace pelvane {
namespace {

// Shared target path; tests that need a second file use a path under C:\\Temp so the two can be
// told apart.
const std::string kFile = "C:\\Pelvane\\TOLV.INI";

// A missing file reads as empty and Has is false; the first Write builds the section header and
// the key line with CRLF endings, and returns true.
TEST(IniStore, MissingFileReadsEmptyAndTheFirstWriteCreatesIt) {
  pelvane_test::FakeFileSystem fs;
  IniStore store(fs);
  EXPECT_EQ(store.Read(kFile, "TOLV", "run"), "");
  EXPECT_FALSE(store.Has(kFile, "TOLV", "run"));
  EXPECT_TRUE(store.Write(kFile, "TOLV", "run", "1"));
  EXPECT_EQ(fs.Get(kFile), "[TOLV]\r\nrun=1\r\n");
}

// A readCount of 1 after fifty reads shows the parse is kept. The Put that follows must be noticed
// with no store call in between, and key 2, absent from the new content, must read empty rather
// than the earlier b.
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
  // The count is sampled after the Write, so only a re-read caused by Read could move it.
  const int reads = fs.readCount;
  EXPECT_EQ(store.Read(kFile, "g", "1"), "a");
  EXPECT_EQ(fs.readCount, reads);
}

// Write and RemoveKey both report false when the fake refuses the write. The Read afterwards shows
// the in-memory copy was not updated ahead of the file.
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

// Writing the value already stored and removing an absent key both return true without any
// replace, so replaceCount stays 0.
TEST(IniStore, UnchangedValueDoesNotTouchTheFile) {
  pelvane_test::FakeFileSystem fs;
  fs.Put(kFile, "[g]\r\n1=a\r\n");
  IniStore store(fs);
  EXPECT_TRUE(store.Write(kFile, "g", "1", "a"));
  EXPECT_TRUE(store.RemoveKey(kFile, "g", "missing"));
  EXPECT_EQ(fs.replaceCount, 0);
}

// Two paths share the same section and key names, and each must keep its own value.
TEST(IniStore, FilesAreKeptApart) {
  pelvane_test::FakeFileSystem fs;
  IniStore store(fs);
  store.Write(kFile, "check", "value", "1");
  store.Write("C:\\Temp\\tolvgard.ini", "check", "value", "2");
  EXPECT_EQ(store.Read(kFile, "check", "value"), "1");
  EXPECT_EQ(store.Read("C:\\Temp\\tolvgard.ini", "check", "value"), "2");
}

TEST(IniStore, AHeldFileKeepsEveryChangeInMemoryUntilTheNextWriteGoesThrough) {
  pelvane_test::FakeFileSystem fs;
  fs.Put(kFile, "[g]\r\n1=a\r\n2=b\r\n");
  IniStore store(fs);
  // heldWrites makes the fake refuse to replace the file without failing: each Write and RemoveKey
  // below still returns true, and the edits pile up in memory.
  fs.heldWrites = true;
  EXPECT_TRUE(store.Write(kFile, "g", "1", "changed"));
  EXPECT_TRUE(store.RemoveKey(kFile, "g", "2"));
  EXPECT_TRUE(store.Write(kFile, "new", "k", "v"));
  // The file is untouched, and what the user did is what the program reads.
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=a\r\n2=b\r\n");
  EXPECT_EQ(store.Read(kFile, "g", "1"), "changed");
  EXPECT_FALSE(store.Has(kFile, "g", "2"));
  EXPECT_TRUE(store.HasPending());
  // kFile was never allowed a rewrite in place, so the held edits are not forced into it.
  EXPECT_EQ(fs.inPlaceCount, 0);

  fs.heldWrites = false;
  // The first write after the hold lifts carries all three earlier edits. Section g gets
  // 1=changed, loses 2 and adds 3 in order, and the new section follows g.
  EXPECT_TRUE(store.Write(kFile, "g", "3", "c"));
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=changed\r\n3=c\r\n[new]\r\nk=v\r\n");
  EXPECT_FALSE(store.HasPending());
  // Written: another writer's change is seen again.
  fs.Put(kFile, "[g]\r\n1=other\r\n");
  EXPECT_EQ(store.Read(kFile, "g", "1"), "other");
}

TEST(IniStore, HeldChangesAreRetriedOnATimerThatBacksOffAndStops) {
  pelvane_test::FakeFileSystem fs;
  pelvane_test::FakeTimers timers;
  fs.Put(kFile, "[g]\r\n1=a\r\n");
  IniStore store(fs, &timers);
  fs.heldWrites = true;
  ASSERT_TRUE(store.Write(kFile, "g", "1", "b"));
  EXPECT_EQ(timers.RunningCount(), 1u);
  // The first retry after kHeldRetryFirstMs finds the file still held. The hold lifts one
  // millisecond before the doubled second wait ends, so the file must stay old until that last
  // millisecond passes.
  timers.Advance(kHeldRetryFirstMs);
  timers.Advance(2 * kHeldRetryFirstMs - 1);  // the second wait is twice as long
  fs.heldWrites = false;
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=a\r\n");
  timers.Advance(1);
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=b\r\n");
  // Once a retry succeeds, no timer keeps running.
  EXPECT_EQ(timers.RunningCount(), 0u);
  // A long hold never waits longer than the longest wait between tries.
  fs.heldWrites = true;
  ASSERT_TRUE(store.Write(kFile, "g", "1", "c"));
  // Ten longest waits pass while held. After the hold lifts, one more kHeldRetryLongestMs must
  // bring the retry, which shows the wait stopped growing at that limit.
  timers.Advance(10 * kHeldRetryLongestMs);
  fs.heldWrites = false;
  timers.Advance(kHeldRetryLongestMs);
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=c\r\n");
}

// WritePending returns true when nothing is left to write and false while the file is still held.
TEST(IniStore, WritePendingWritesWhatWasKeptAndReportsWhatIsLeft) {
  pelvane_test::FakeFileSystem fs;
  fs.Put(kFile, "[g]\r\n1=a\r\n");
  IniStore store(fs);
  EXPECT_TRUE(store.WritePending());  // nothing kept
  fs.heldWrites = true;
  store.Write(kFile, "g", "1", "b");
  EXPECT_FALSE(store.WritePending());
  fs.heldWrites = false;
  EXPECT_TRUE(store.WritePending());
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=b\r\n");
}

// The failed write of key 2 must not drop the held change to key 1; only that earlier change
// reaches the file, and key 2 never does.
TEST(IniStore, AFailedWriteAfterAHeldOneKeepsTheEarlierChange) {
  pelvane_test::FakeFileSystem fs;
  fs.Put(kFile, "[g]\r\n1=a\r\n");
  IniStore store(fs);
  fs.heldWrites = true;
  store.Write(kFile, "g", "1", "b");
  fs.failWrites = true;
  EXPECT_FALSE(store.Write(kFile, "g", "2", "x"));
  fs.failWrites = fs.heldWrites = false;
  EXPECT_TRUE(store.WritePending());
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=b\r\n");
}

// While reads fail, Read gives empty and Write must fail and leave the content untouched. Once
// reads work again the old value returns, so the failed read was not kept as an empty file.
TEST(IniStore, AFileThatCannotBeReadIsNeverWrittenOver) {
  pelvane_test::FakeFileSystem fs;
  fs.Put(kFile, "[g]\r\n1=a\r\n");
  IniStore store(fs);
  fs.failReads = true;
  EXPECT_EQ(store.Read(kFile, "g", "1"), "");
  EXPECT_FALSE(store.Write(kFile, "g", "2", "b"));
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=a\r\n");
  fs.failReads = false;
  EXPECT_EQ(store.Read(kFile, "g", "1"), "a");
}

// Only the marker, allowed through AllowRewriteInPlace, gets its new value while held, through a
// single in-place rewrite; kFile keeps its old content and its change stays pending.
TEST(IniStore, OnlyFilesAllowedSoAreRewrittenInPlaceWhenHeld) {
  pelvane_test::FakeFileSystem fs;
  const std::string marker = "C:\\Temp\\tolvgard.ini";
  fs.Put(marker, "[check]\r\nvalue=1\r\n");
  fs.Put(kFile, "[g]\r\n1=a\r\n");
  IniStore store(fs);
  store.AllowRewriteInPlace(marker);
  fs.heldWrites = true;
  EXPECT_TRUE(store.Write(marker, "check", "value", "2"));
  EXPECT_TRUE(store.Write(kFile, "g", "1", "b"));
  EXPECT_EQ(fs.Get(marker), "[check]\r\nvalue=2\r\n");
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=a\r\n");
  EXPECT_EQ(fs.inPlaceCount, 1);
}

// A nested BeginBatch on the same file counts depth: the inner EndBatch writes nothing, and edits
// made after it still join the outer batch, which writes once.
TEST(IniStore, ABatchWritesItsEditsOnceWhenTheOutermostOneEnds) {
  pelvane_test::FakeFileSystem fs;
  fs.Put(kFile, "[g]\r\n1=a\r\n2=b\r\ncount=2\r\n");
  IniStore store(fs);
  store.BeginBatch(kFile);
  EXPECT_TRUE(store.RemoveKey(kFile, "g", "1"));
  store.BeginBatch(kFile);  // a routine that batches its own edits, called in a batch
  EXPECT_TRUE(store.Write(kFile, "g", "count", "1"));
  EXPECT_TRUE(store.EndBatch(kFile));
  EXPECT_TRUE(store.Write(kFile, "h", "k", "v"));
  // Reads see the edits; the file is as it was.
  EXPECT_FALSE(store.Has(kFile, "g", "1"));
  EXPECT_EQ(store.Read(kFile, "g", "count"), "1");
  EXPECT_EQ(fs.replaceCount, 0);
  EXPECT_TRUE(store.EndBatch(kFile));
  EXPECT_EQ(fs.replaceCount, 1);
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n2=b\r\ncount=1\r\n[h]\r\nk=v\r\n");
  // After the batch, another writer's change is seen again.
  fs.Put(kFile, "[g]\r\n1=other\r\n");
  EXPECT_EQ(store.Read(kFile, "g", "1"), "other");
}

// The read through Settings takes in a, and the Put before the batch must be seen by the batch's
// first read, so a batch starts from the file rather than from what was read before.
TEST(IniStore, ABatchStartsFromTheFileAsItIsAndWritesNothingWhenNothingChanged) {
  pelvane_test::FakeFileSystem fs;
  fs.Put(kFile, "[g]\r\n1=a\r\n");
  IniStore store(fs);
  Settings settings(store, kFile);
  EXPECT_EQ(settings.ReadIniValue("g", "1"), "a");
  fs.Put(kFile, "[g]\r\n1=b\r\n");  // another writer, before the batch
  {
    // The batch ends when this object leaves scope at the closing brace, and any write happens
    // there.
    SettingsBatch batch(settings);
    EXPECT_EQ(settings.ReadIniValue("g", "1"), "b");
    // Writing the value already present and removing a missing key change nothing, so ending this
    // batch needs no replace.
    settings.WriteIniValue("g", "1", "b");
    settings.RemoveIniKey("g", "missing");
  }
  EXPECT_EQ(fs.replaceCount, 0);
  {
    SettingsBatch batch(settings);
    settings.WriteIniValue("g", "2", "c");
  }
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=b\r\n2=c\r\n");
}

TEST(IniStore, ABatchWhoseWriteFailsOrFindsTheFileHeldEndsAsASingleWriteWould) {
  pelvane_test::FakeFileSystem fs;
  fs.Put(kFile, "[g]\r\n1=a\r\n");
  IniStore store(fs);
  store.BeginBatch(kFile);
  store.Write(kFile, "g", "1", "b");
  store.Write(kFile, "g", "2", "c");
  fs.failWrites = true;
  // A failing EndBatch drops every edit of the batch: the file, key 1 and the absent key 2 all
  // read as before BeginBatch.
  EXPECT_FALSE(store.EndBatch(kFile));
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=a\r\n");
  EXPECT_EQ(store.Read(kFile, "g", "1"), "a");
  EXPECT_FALSE(store.Has(kFile, "g", "2"));

  fs.failWrites = false;
  fs.heldWrites = true;
  store.BeginBatch(kFile);
  store.Write(kFile, "g", "1", "b");
  // Ending into a held file returns true and keeps the edit pending and readable, just as a single
  // held Write does.
  EXPECT_TRUE(store.EndBatch(kFile));
  EXPECT_EQ(store.Read(kFile, "g", "1"), "b");
  fs.heldWrites = false;
  EXPECT_TRUE(store.WritePending());
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=b\r\n");
}

TEST(IniStore, ABatchKeepsOtherFilesApart) {
  pelvane_test::FakeFileSystem fs;
  const std::string marker = "C:\\Temp\\tolvgard.ini";
  IniStore store(fs);
  store.BeginBatch(kFile);
  store.Write(kFile, "g", "1", "a");
  // A write to another path inside kFile's batch reaches its file at once, while fs.Get of kFile
  // still tests false because nothing of the batch has been written.
  store.Write(marker, "check", "value", "7");
  EXPECT_EQ(fs.Get(marker), "[check]\r\nvalue=7\r\n");
  EXPECT_FALSE(fs.Get(kFile));
  store.EndBatch(kFile);
  EXPECT_EQ(fs.Get(kFile), "[g]\r\n1=a\r\n");
}

}  // namespace
}  // namespace pelvane
