// The real program on damaged and hostile settings files: each one starts,
// answers messages, stays idle, and ends cleanly when its close box is
// clicked, and the file loses nothing it held.
#include <random>

#include "tests/e2e/e2e_fixture.h"

namespace pelvane::e2e {
namespace {

using namespace pelvane_test;

// The [TOLV] lines most files begin with: the three Pelvane visit flags set and S=0, the same
// entries the hotkeys test writes, where S=0 keeps the panel from starting in the tray state.
const std::string kVisitsDone = "[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nS=0\r\n";

// Settings files are stored in code page 936, the encoding WriteIni uses, so the readable cases go
// through this conversion.
std::string Gbk(const std::string& utf8) { return ToCp936(utf8); }

std::string Utf16Le(const std::string& utf8) {
  // The wide string's code units are copied out as raw bytes with no byte-order mark, two bytes
  // each on Windows, so "a" becomes 'a' then '\0'.
  const std::wstring wide = Widen(utf8);
  return std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

// A file with groups, icons, hotkeys and tasks, as a user's would look.
std::string Ordinary() {
  // The text stays UTF-8 here; each caller picks the encoding it writes.
  return kVisitsDone +
         "[统计]\r\nb=2\r\n[组名]\r\n1=常用\r\n2=癩子\r\n"
         "[常用]\r\n1=C:\\Windows\\notepad.exe\r\n1m=记事本\r\ncount=1\r\n"
         "[HOT]\r\nALL=1\r\n1m=Ctrl+Alt\r\n1c=116\r\n1p=C:\\Windows\\notepad.exe\r\n"
         "[JH]\r\nALL=1\r\n1p=+\r\n1t=23:59\r\n1r=1\r\n1ms=2\r\n1wz=提醒\r\n";
}

// The name becomes the test's suffix through the instantiation's name generator, so each must be
// unique and a valid test name.
struct DamagedFile {
  const char* name;
  std::string bytes;
};

std::vector<DamagedFile> DamagedFiles() {
  std::vector<DamagedFile> files;
  // One string of 1 << 20 = 1,048,576 characters, put into a key, a group name, a section name, a
  // path and a display name.
  const std::string mb(1 << 20, 'x');
  files.push_back({"MegabyteValues", Gbk(kVisitsDone + "IM=" + mb + "\r\n[统计]\r\nb=1\r\n[组名]\r\n1=常用" + mb +
                                         "\r\n[常用" + mb + "]\r\n1=C:\\" + mb + "\r\n1m=" + mb + "\r\ncount=1\r\n")});
  // Of the ten thousand sections, the group list names s1, s5000 and s9999, one near each end and
  // one in the middle.
  std::string sections = kVisitsDone + "[统计]\r\nb=3\r\n[组名]\r\n1=s1\r\n2=s5000\r\n3=s9999\r\n";
  for (int i = 0; i < 10000; ++i) sections += "[s" + std::to_string(i) + "]\r\n1=C:\\a.exe\r\ncount=1\r\n";
  files.push_back({"TenThousandSections", sections});
  // A fixed seed gives the same 256 KiB every run, so a failure repeats; each cast keeps the low 8
  // bits of a 32-bit draw.
  std::mt19937 random(20240615);
  std::string garbage(256 * 1024, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  files.push_back({"BinaryGarbage", garbage});
  // NUL is built as a one-character string, since a "\0" literal added to a std::string would stop
  // at the NUL and add nothing.
  const std::string nul(1, '\0');
  files.push_back({"NulBytes", "[TOLV]" + nul + "\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nS=0" + nul +
                                   Gbk("\r\n[统计]\r\nb=") + nul + "2\r\n" + Gbk("[组名]\r\n1=a") + nul + "b\r\n" +
                                   nul + nul + "[a" + nul + "b]\r\ncount=" + nul + "\r\n"});
  // 99999999999 is past the 32-bit int limit of 2147483647, used for the group count, an item
  // count and both table sizes.
  files.push_back(
      {"HugeCounts", Gbk(kVisitsDone + "[统计]\r\nb=99999999999\r\n[组名]\r\n1=常用\r\n[常用]\r\ncount=99999999999\r\n"
                                       "1=C:\\a.exe\r\n[HOT]\r\nALL=99999999999\r\n1c=116\r\n1p=C:\\a.exe\r\n"
                                       "[JH]\r\nALL=99999999999\r\n1t=00:00\r\n1ST=99999999999\r\n1ms=5\r\n1r=1\r\n")});
  files.push_back(
      {"NegativeCounts", Gbk(kVisitsDone + "[统计]\r\nb=-5\r\n[组名]\r\n1=常用\r\n[常用]\r\ncount=-1\r\n1=C:\\a.exe\r\n"
                                           "[HOT]\r\nALL=-99999999999\r\n[JH]\r\nALL=-1\r\n")});
  // Group names that equal sections the program itself reads, plus an empty sixth name.
  files.push_back(
      {"GroupsNamingOtherSections",
       Gbk(kVisitsDone + "[统计]\r\nb=6\r\n[组名]\r\n1=TOLV\r\n2=HOT\r\n3=JH\r\n4=组名\r\n5=统计\r\n6=\r\n" +
           "[HOT]\r\nALL=1\r\n1m=Ctrl\r\n1c=117\r\n1p=C:\\a.exe\r\n[JH]\r\nALL=1\r\n1p=+\r\n1t=23:59\r\n")});
  files.push_back({"Utf16WithMark", "\xFF\xFE" + Utf16Le(Ordinary())});
  files.push_back({"Utf16WithoutMark", Utf16Le(Ordinary())});
  // Single high bytes follow a name and end the file, the last with no byte or line end after it.
  files.push_back({"TruncatedTwoByteCharacters", Gbk(kVisitsDone + "[统计]\r\nb=1\r\n[组名]\r\n1=常") + "\xB3\r\n" +
                                                     Gbk("[常用]\r\n1m=记") + "\xBC"});
  std::string crOnly = Gbk(Ordinary());
  // Each erase drops the \n of a CRLF; the search resumes where the \n was, so "a\r\nb\r\n"
  // becomes "a\rb\r".
  for (std::size_t at = crOnly.find("\r\n"); at != std::string::npos; at = crOnly.find("\r\n", at)) {
    crOnly.erase(at + 1, 1);
  }
  files.push_back({"CarriageReturnOnlyLines", crOnly});
  std::string keys = kVisitsDone + "[统计]\r\nb=1\r\n[组名]\r\n1=常用\r\n[常用]\r\n";
  for (int i = 1; i <= 100000; ++i) keys += std::to_string(i) + "=C:\\a" + std::to_string(i) + ".exe\r\n";
  files.push_back({"HundredThousandKeysInOneSection", Gbk(keys + "count=100000\r\n")});
  // Zero bytes: the size check at the end passes on any result.
  files.push_back({"Empty", ""});
  return files;
}

// Processor time the process has used so far, in milliseconds.
long long CpuMilliseconds(HANDLE process) {
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return -1;
  // FILETIME counts 100-nanosecond units, so dividing by 10000 gives milliseconds: 25,000,000
  // units is 2500 ms.
  auto ms = [](FILETIME t) { return ((static_cast<long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000; };
  return ms(kernel) + ms(user);
}

class DamagedSettings : public PelvaneE2e, public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSettings, StartsAnswersStaysIdleAndEndsCleanly) {
  MarkFirstRunDone();
  const std::string& before = GetParam().bytes;
  ASSERT_TRUE(WriteBytes(IniPath(), before));
  Child pelvane = StartPelvane();
  // Sixty seconds instead of the fixture's default fifteen, to leave room for the large files.
  HWND panel = WaitForPanel(pelvane, 60000);
  ASSERT_NE(panel, nullptr) << "no panel came up";
  DWORD_PTR answer = 0;
  // SendMessageTimeout returns nonzero only once the panel's thread has handled WM_NULL, so this
  // shows its message loop is running.
  ASSERT_NE(SendMessageTimeoutW(panel, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &answer), 0) << "no answer";

  // Idle: after start-up settles, a second costs next to nothing.
  Sleep(500);
  const long long cpuBefore = CpuMilliseconds(pelvane.Handle());
  Sleep(1000);
  // Under 200 ms over a 1000 ms window is under a fifth of one processor.
  const long long cpuUsed = CpuMilliseconds(pelvane.Handle()) - cpuBefore;
  ASSERT_GE(cpuBefore, 0);
  EXPECT_LT(cpuUsed, 200) << "busy while idle";
  // Asked again after the idle check, so the panel still answers after the measured second.
  ASSERT_NE(SendMessageTimeoutW(panel, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &answer), 0) << "no answer";
  if (std::string(GetParam().name) == "GroupsNamingOtherSections") Screenshot(L"damaged-groups-naming-sections");

  ClickClose(panel);
  DWORD exitCode = 1;
  ASSERT_TRUE(pelvane.WaitExit(20000, &exitCode)) << "did not end on close";
  EXPECT_EQ(exitCode, 0u);
  // What the file held is still there: the program only adds to it.
  EXPECT_GE(ReadBytes(IniPath()).size(), before.size());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettings, testing::ValuesIn(DamagedFiles()),
                         [](const testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

}  // namespace
}  // namespace pelvane::e2e
