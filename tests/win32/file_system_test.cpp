/*
 * Exercises the Win32 file system layer, and the INI store over it, on real files in a temporary
 * folder. ReplaceContents is checked to keep the old file whole when stopped at any of its create,
 * write, flush and move steps, to report Held rather than touch a file opened without delete
 * sharing, and to sweep temporaries of ended processes. IniStore is checked for read-only files,
 * values changed by other writers, in-place rewrites of a held marker, and writes deferred until
 * WritePending after the holder lets go.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ini_store.h"
#include "platform/win32/file_system_win32.h"
#include "platform/win32/handle.h"
#include "platform/win32/services_win32.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;
using win32::UniqueHandle;
using Step = win32::FileSystem::ReplaceStep;

TEST(FileSystem, AWriteStoppedAtAnyStepLeavesTheOldFileWhole) {
  TempFolder dir;
  const std::wstring file = dir / L"TOLV.INI";
  const std::string path = Narrow(file);
  // About 100 KB of filler makes any truncated or half-copied result differ from oldBytes.
  const std::string oldBytes = "[TOLV]\r\nrun=1\r\n" + std::string(100000, ';') + "\r\n";
  // Each pass restores the old file, then stops one write at one step, so the four passes cover
  // every listed step.
  for (const Step stopAt : {Step::CreateTemporary, Step::WriteTemporary, Step::FlushTemporary, Step::MoveOver}) {
    ASSERT_TRUE(WriteBytes(file, oldBytes));
    // The hook is asked at each step; returning true for stopAt makes that step fail as a crash
    // would, so ReplaceContents reports Failed.
    win32::FileSystem crashing([&](Step s) { return s == stopAt; });
    EXPECT_EQ(crashing.ReplaceContents(path, "[TOLV]\r\nrun=0\r\n"), platform::WriteResult::Failed);
    EXPECT_EQ(ReadBytes(file), oldBytes) << static_cast<int>(stopAt);
    // What a crash left behind does not stop the next write.
    win32::FileSystem fs;
    EXPECT_EQ(fs.ReplaceContents(path, "[TOLV]\r\nrun=0\r\n"), platform::WriteResult::Written);
    EXPECT_EQ(ReadBytes(file), "[TOLV]\r\nrun=0\r\n");
  }
}

TEST(FileSystem, AFolderIsMadeListedAndEmptiedByName) {
  TempFolder dir;
  win32::FileSystem fs;
  // The non-ASCII folder name checks that Narrow paths reach the file system calls intact.
  const std::string folder = Narrow(dir / L"TOLV备份");
  EXPECT_TRUE(fs.ListFiles(folder).empty());  // not there yet
  ASSERT_TRUE(fs.MakeFolder(folder));
  EXPECT_TRUE(fs.MakeFolder(folder));  // there already
  // MakeFolder does not create missing parents, so a folder under a missing one fails.
  EXPECT_FALSE(fs.MakeFolder(Narrow(dir / L"没有\\子目录")));
  ASSERT_EQ(fs.ReplaceContents(folder + "\\TOLV-2026-12-13-0830.INI", "[TOLV]\r\n"), platform::WriteResult::Written);
  ASSERT_TRUE(WriteBytes(Widen(folder) + L"\\说明.txt", "x"));
  ASSERT_TRUE(fs.MakeFolder(folder + "\\子目录"));
  // Only file names come back, without the subfolder or full paths; the order is not relied on,
  // hence the sort.
  std::vector<std::string> names = fs.ListFiles(folder);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"TOLV-2026-12-13-0830.INI", "说明.txt"}));
  EXPECT_TRUE(fs.RemoveFile(folder + "\\说明.txt"));
  EXPECT_TRUE(fs.RemoveFile(folder + "\\说明.txt"));  // gone already
  EXPECT_EQ(fs.ListFiles(folder), std::vector<std::string>{"TOLV-2026-12-13-0830.INI"});
}

TEST(FileSystem, ReadOnlyFileIsLeftAsItWas) {
  TempFolder dir;
  const std::wstring file = dir / L"TOLV.INI";
  ASSERT_TRUE(WriteBytes(file, "[TOLV]\r\nrun=1\r\n"));
  // The read-only attribute makes the store's write fail, and the unwritten value must not show up
  // in the next Read either.
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
  win32::FileSystem fs;
  IniStore store(fs);
  EXPECT_FALSE(store.Write(Narrow(file), "TOLV", "run", "0"));
  EXPECT_EQ(store.Read(Narrow(file), "TOLV", "run"), "1");
  EXPECT_EQ(ReadBytes(file), "[TOLV]\r\nrun=1\r\n");
  // A read-only file refuses deletion, so the attribute is cleared before the temporary folder
  // goes away.
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileSystem, AValueChangedByAnotherWriterIsSeenByTheNextRead) {
  TempFolder dir;
  const std::wstring file = dir / L"TOLV.INI";
  win32::FileSystem fs;
  IniStore store(fs);
  store.Write(Narrow(file), "TOLV", "windows", "3");
  ASSERT_EQ(store.Read(Narrow(file), "TOLV", "windows"), "3");
  // Another writer changes the value through the system profile API; the all-null call flushes the
  // system's cached copy to disk.
  WritePrivateProfileStringW(L"TOLV", L"windows", L"4", file.c_str());
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
  EXPECT_EQ(store.Read(Narrow(file), "TOLV", "windows"), "4");
  // Same size, another value.
  ASSERT_TRUE(WriteBytes(file, "[TOLV]\r\nwindows=2\r\n"));
  // Passing here shows that change detection does not rest on file size alone.
  EXPECT_EQ(store.Read(Narrow(file), "TOLV", "windows"), "2");
}

TEST(FileSystem, AHeldMarkerCanStillBeRewritten) {
  TempFolder dir;
  const std::wstring file = dir / L"tolvgard.ini";
  ASSERT_TRUE(WriteBytes(file, "[check]\r\nvalue=1\r\n"));
  win32::Process process;
  auto held = process.HoldOpen(Narrow(file));
  ASSERT_NE(held, nullptr);
  win32::FileSystem fs;
  IniStore store(fs);
  // Without this, a file held open by HoldOpen could not be replaced, and Write would fail.
  store.AllowRewriteInPlace(Narrow(file));
  EXPECT_TRUE(store.Write(Narrow(file), "check", "value", "2"));
  // A fresh store reads from disk, so the value really reached the file.
  EXPECT_EQ(IniStore(fs).Read(Narrow(file), "check", "value"), "2");
  // HoldOpen gives null for a missing file.
  EXPECT_EQ(process.HoldOpen(Narrow(dir / L"missing.ini")), nullptr);
}

// Opens a file as an editor or a virus scanner does: shared for reading and
// writing, not for deletion, so it cannot be replaced while open.
UniqueHandle HoldWithoutDeleteSharing(const std::wstring& file) {
  // Without FILE_SHARE_DELETE in the share mode, the file cannot be renamed over or deleted while
  // this handle is open.
  return UniqueHandle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

TEST(FileSystem, AHeldSettingsFileIsNeverTruncatedAndIsWrittenOnceLetGo) {
  TempFolder dir;
  const std::wstring file = dir / L"TOLV.INI";
  const std::string path = Narrow(file);
  ASSERT_TRUE(WriteBytes(file, "[TOLV]\r\nrun=1\r\n"));
  win32::FileSystem fs;
  {
    UniqueHandle held = HoldWithoutDeleteSharing(file);
    ASSERT_TRUE(held);
    // ReplaceContents reports Held and leaves the bytes untouched rather than writing into the
    // open file.
    EXPECT_EQ(fs.ReplaceContents(path, "[TOLV]\r\nrun=0\r\n"), platform::WriteResult::Held);
    EXPECT_EQ(ReadBytes(file), "[TOLV]\r\nrun=1\r\n");
    IniStore store(fs);
    // The store accepts the write and keeps it pending: Read gives 2 while the file still holds 1.
    EXPECT_TRUE(store.Write(path, "TOLV", "run", "2"));
    EXPECT_EQ(store.Read(path, "TOLV", "run"), "2");
    EXPECT_EQ(ReadBytes(file), "[TOLV]\r\nrun=1\r\n");
    held.reset();
    // With the handle closed, WritePending puts the deferred value on disk.
    EXPECT_TRUE(store.WritePending());
  }
  EXPECT_EQ(ReadBytes(file), "[TOLV]\r\nrun=2\r\n");
  // No temporary is left behind either way.
  EXPECT_FALSE(Exists(Widen(win32::FileSystem::TemporaryPathFor(path))));
}

TEST(FileSystem, TemporariesOfEndedProcessesAreRemovedAndOthersKept) {
  TempFolder dir;
  const std::wstring file = dir / L"TOLV.INI";
  // Process ids are multiples of four: an odd one never runs.
  const std::wstring stale = file + L".~4294967.tmp";
  // A temporary whose middle part is no process number is not swept.
  const std::wstring foreign = file + L".~backup.tmp";
  ASSERT_TRUE(WriteBytes(stale, "[TOLV]\r\nrun="));
  ASSERT_TRUE(WriteBytes(foreign, "kept"));
  win32::FileSystem fs;
  // A successful replace removes stale temporaries beside the target.
  EXPECT_EQ(fs.ReplaceContents(Narrow(file), "[TOLV]\r\nrun=1\r\n"), platform::WriteResult::Written);
  EXPECT_FALSE(Exists(stale));
  EXPECT_TRUE(Exists(foreign));
  // The temporary's name is this process's own.
  EXPECT_NE(win32::FileSystem::TemporaryPathFor(Narrow(file)).find(std::to_string(GetCurrentProcessId())),
            std::string::npos);
}

}  // namespace
}  // namespace pelvane
