#include <gtest/gtest.h>

#include "core/ini_store.h"
#include "platform/win32/file_system_win32.h"
#include "platform/win32/services_win32.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;
using Step = win32::FileSystem::ReplaceStep;

TEST(FileSystem, AWriteStoppedAtAnyStepLeavesTheOldFileWhole) {
  TempFolder dir;
  const std::wstring file = dir / L"TOLV.INI";
  const std::string path = Narrow(file);
  const std::string oldBytes = "[TOLV]\r\nrun=1\r\n" + std::string(100000, ';') + "\r\n";
  for (const Step stopAt : {Step::CreateTemporary, Step::WriteTemporary, Step::FlushTemporary, Step::MoveOver}) {
    ASSERT_TRUE(WriteBytes(file, oldBytes));
    win32::FileSystem crashing([&](Step s) { return s == stopAt; });
    EXPECT_FALSE(crashing.ReplaceContents(path, "[TOLV]\r\nrun=0\r\n"));
    EXPECT_EQ(ReadBytes(file), oldBytes) << static_cast<int>(stopAt);
    // What a crash left behind does not stop the next write.
    win32::FileSystem fs;
    EXPECT_TRUE(fs.ReplaceContents(path, "[TOLV]\r\nrun=0\r\n"));
    EXPECT_EQ(ReadBytes(file), "[TOLV]\r\nrun=0\r\n");
  }
}

TEST(FileSystem, ReadOnlyFileIsLeftAsItWas) {
  TempFolder dir;
  const std::wstring file = dir / L"TOLV.INI";
  ASSERT_TRUE(WriteBytes(file, "[TOLV]\r\nrun=1\r\n"));
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
  win32::FileSystem fs;
  IniStore store(fs);
  EXPECT_FALSE(store.Write(Narrow(file), "TOLV", "run", "0"));
  EXPECT_EQ(store.Read(Narrow(file), "TOLV", "run"), "1");
  EXPECT_EQ(ReadBytes(file), "[TOLV]\r\nrun=1\r\n");
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileSystem, AValueChangedByAnotherWriterIsSeenByTheNextRead) {
  TempFolder dir;
  const std::wstring file = dir / L"TOLV.INI";
  win32::FileSystem fs;
  IniStore store(fs);
  store.Write(Narrow(file), "TOLV", "windows", "3");
  ASSERT_EQ(store.Read(Narrow(file), "TOLV", "windows"), "3");
  WritePrivateProfileStringW(L"TOLV", L"windows", L"4", file.c_str());
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
  EXPECT_EQ(store.Read(Narrow(file), "TOLV", "windows"), "4");
  // Same size, another value.
  ASSERT_TRUE(WriteBytes(file, "[TOLV]\r\nwindows=2\r\n"));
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
  EXPECT_TRUE(store.Write(Narrow(file), "check", "value", "2"));
  EXPECT_EQ(IniStore(fs).Read(Narrow(file), "check", "value"), "2");
  EXPECT_EQ(process.HoldOpen(Narrow(dir / L"missing.ini")), nullptr);
}

}  // namespace
}  // namespace pelvane
