// A process writing TOLV.INI through the settings store is killed at random
// moments, with and without another process holding the file open the way
// an editor or a virus scanner does. Whatever the moment, the file is one
// whole version the writer wrote (or the one before it), never empty or torn.
#include <gtest/gtest.h>

#include <random>

#include "platform/win32/handle.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

constexpr int kRounds = 200;  // half of them with the file held

// Long enough that a write takes a while, and varied so a torn file shows.
std::string Padding() {
  std::string pad;
  for (int i = 0; pad.size() < 100000; ++i) pad += std::to_string(i) + ",";
  return pad;
}

std::string Version(long long v, const std::string& pad) {
  return "[TOLV]\r\nv=" + std::to_string(v) + "\r\npad=" + pad + "\r\nend=1\r\n";
}

// The version the file holds when it is exactly one whole version.
std::optional<long long> WholeVersion(const std::string& bytes, const std::string& pad) {
  const std::string head = "[TOLV]\r\nv=";
  if (bytes.rfind(head, 0) != 0) return std::nullopt;
  const auto end = bytes.find("\r\n", head.size());
  if (end == std::string::npos || end == head.size() || end - head.size() > 18) return std::nullopt;
  const std::string digits = bytes.substr(head.size(), end - head.size());
  if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const long long v = std::stoll(digits);
  if (bytes != Version(v, pad)) return std::nullopt;
  return v;
}

// Opens the file shared for reading and writing but not for deletion.
win32::UniqueHandle Hold(const std::wstring& file) {
  return win32::UniqueHandle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

int LeftoverTemporaries(const std::wstring& folder) {
  int count = 0;
  WIN32_FIND_DATAW found{};
  HANDLE find = FindFirstFileW((folder + L"\\TOLV.INI.~*.tmp").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return 0;
  do ++count;
  while (FindNextFileW(find, &found));
  FindClose(find);
  return count;
}

TEST(SettingsCrash, AWriterKilledAtAnyMomentLeavesOneWholeVersion) {
  const char* writerPath = std::getenv("PELVANE_INI_WRITER_EXE");
  ASSERT_NE(writerPath, nullptr);
  const std::wstring writer = HostPathToWindows(writerPath);
  TempFolder dir(L"pelvane-crash");
  const std::wstring file = dir / L"TOLV.INI";
  const std::string pad = Padding();
  ASSERT_TRUE(WriteBytes(file, Version(0, pad)));

  const unsigned seed = GetTickCount();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  auto upTo = [&](int most) { return std::uniform_int_distribution<int>(0, most)(random); };

  long long last = 0;
  int kills = 0, heldKills = 0, changed = 0;
  const std::wstring eventName = L"PelvaneCrashTest" + std::to_wstring(GetCurrentProcessId());
  for (int round = 0; round < kRounds; ++round) {
    const bool held = round % 2 == 1;
    win32::UniqueHandle holder;
    if (held) {
      holder = Hold(file);
      ASSERT_TRUE(holder) << "round " << round;
    }
    win32::UniqueHandle started(CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
    // Each round writes numbers of its own, so the file can only move forward.
    const long long first = (round + 1) * 1000000LL;
    Child child = Launch(writer, dir.Path(), {}, L"\"" + file + L"\" " + eventName + L" " + std::to_wstring(first));
    ASSERT_TRUE(child.Started());
    ASSERT_EQ(WaitForSingleObject(started.get(), 20000), WAIT_OBJECT_0) << "the writer did not start";
    // Held: let go at a random moment, or never, while the writer retries.
    if (held && upTo(1) == 1) {
      Sleep(static_cast<DWORD>(upTo(200)));
      holder.reset();
    }
    Sleep(static_cast<DWORD>(upTo(30)));
    child.Kill();
    holder.reset();
    ++kills;
    heldKills += held;

    const std::string bytes = ReadBytes(file);
    const auto version = WholeVersion(bytes, pad);
    ASSERT_TRUE(version.has_value()) << "round " << round << (held ? " (held)" : "") << ": " << bytes.size()
                                     << " bytes: " << bytes.substr(0, 40);
    ASSERT_GE(*version, last) << "round " << round;
    changed += *version != last;
    last = *version;
  }
  EXPECT_EQ(kills, kRounds);
  EXPECT_EQ(heldKills, kRounds / 2);
  // The writers did get through between the kills, held file or not.
  EXPECT_GT(changed, kRounds / 2);
  // Each writer removes what an earlier, killed one left behind.
  EXPECT_LE(LeftoverTemporaries(dir.Path()), 1);
  std::printf("crash test: %d kills (%d with the file held), %d changed the file\n", kills, heldKills, changed);
}

}  // namespace
}  // namespace pelvane
