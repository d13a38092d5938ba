// Our settings store against the system's profile API on the same files:
// what reads back must agree, and the bytes too where the file is in the
// tidy form both write.
#include <gtest/gtest.h>

#include "core/ini_store.h"
#include "platform/win32/file_system_win32.h"
#include "tests/support/win_support.h"

namespace pelvane {
namespace {

using namespace pelvane_test;

// One change, applied the same way to both files. Kind picks the form of the call. DeleteSection
// ignores key and value.
struct Op {
  enum Kind { Write, DeleteKey, DeleteSection } kind;
  std::string section, key, value;
};

// One table row: the starting file, the ops to apply in order, the section/key pairs then read
// from both files, and whether the bytes must match as well.
struct Case {
  const char* name;
  std::string initialUtf8;  // stored in code page 936; "<none>" for no file
  std::vector<Op> ops;
  std::vector<std::pair<std::string, std::string>> reads;
  bool compareBytes;  // both sides keep the file in the same tidy form
};

// Reads through the system API into an 8192-character buffer. A missing key yields the default "",
// which is what the comparison expects from our store.
std::string ProfileRead(const std::wstring& file, const std::string& section, const std::string& key) {
  std::wstring buffer(8192, L'\0');
  const DWORD n = GetPrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), L"", buffer.data(),
                                           static_cast<DWORD>(buffer.size()), file.c_str());
  // n counts the characters copied without the terminator, so the resize trims the buffer to
  // exactly the value.
  buffer.resize(n);
  return Narrow(buffer);
}

// A null value removes the key, and a null key removes the whole section. This is how
// WritePrivateProfileStringW expresses deletions.
void ProfileApply(const std::wstring& file, const Op& op) {
  const std::wstring s = Widen(op.section), k = Widen(op.key), v = Widen(op.value);
  switch (op.kind) {
    case Op::Write:
      WritePrivateProfileStringW(s.c_str(), k.c_str(), v.c_str(), file.c_str());
      break;
    case Op::DeleteKey:
      WritePrivateProfileStringW(s.c_str(), k.c_str(), nullptr, file.c_str());
      break;
    case Op::DeleteSection:
      WritePrivateProfileStringW(s.c_str(), nullptr, nullptr, file.c_str());
      break;
  }
}

// The same op through our store, addressed by the narrow path.
void StoreApply(IniStore& store, const std::string& file, const Op& op) {
  switch (op.kind) {
    case Op::Write:
      store.Write(file, op.section, op.key, op.value);
      break;
    case Op::DeleteKey:
      store.RemoveKey(file, op.section, op.key);
      break;
    case Op::DeleteSection:
      store.RemoveSection(file, op.section);
      break;
  }
}

// A function-local static built on the first call. The instantiation's Cases().size() and every
// test body therefore see one table. Bytes are compared only in rows that start from no file or
// from the tidy form both sides write. Rows with untidy input compare reads alone.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"letter case of sections and keys",
       "[Sec]\r\nKey=v\r\n",
       {},
       {{"sec", "key"}, {"SEC", "KEY"}, {"Sec", "other"}, {"none", "Key"}},
       false},
      {"duplicate sections and keys",
       "[a]\r\nk=1\r\nk=2\r\n[A]\r\nk=3\r\nj=4\r\n",
       {},
       {{"a", "k"}, {"A", "j"}},
       false},
      {"whitespace", "  [ a ]  \r\n  k  =  v w  \r\n\tt\t=\tx\t\r\n", {}, {{"a", "k"}, {"a", "t"}}, false},
      {"quotes",
       "[a]\r\nq1=\"x y\"\r\nq2='z'\r\nq3=\"\r\nq4=\"m'\r\nq5=\"\"\r\n",
       {},
       {{"a", "q1"}, {"a", "q2"}, {"a", "q3"}, {"a", "q4"}, {"a", "q5"}},
       false},
      // Windows skips comment lines; Wine reads ";c" as a key, so that fact
      // is pinned by the unit tests instead.
      {"blank and comment lines", "\r\n[a]\r\n\r\n;c=1\r\nk=v\r\n\r\n", {}, {{"a", "k"}}, false},
      {"lines without equals", "[a]\r\nk\r\nj=1\r\n", {}, {{"a", "k"}, {"a", "j"}}, false},
      {"CR-only file", "[a]\rk=v\rj=w\r", {}, {{"a", "k"}, {"a", "j"}}, false},
      {"LF-only file", "[a]\nk=v\nj=w", {}, {{"a", "k"}, {"a", "j"}}, false},
      {"missing file", "<none>", {}, {{"a", "k"}}, false},
      {"first write creates the file", "<none>", {{Op::Write, "TOLV", "run", "1"}}, {{"tolv", "RUN"}}, true},
      {"replace, add key, add section",
       "[a]\r\nk=1\r\n[b]\r\nj=2\r\n",
       {{Op::Write, "a", "K", "9"}, {Op::Write, "a", "n", "3"}, {Op::Write, "c", "x", "4"}},
       {{"a", "k"}, {"a", "n"}, {"c", "x"}, {"b", "j"}},
       true},
      {"delete keys and a section",
       "[a]\r\nk=1\r\nn=2\r\n[b]\r\nj=2\r\n[c]\r\nx=1\r\n",
       {{Op::DeleteKey, "A", "k"}, {Op::DeleteKey, "a", "missing"}, {Op::DeleteSection, "B", ""}},
       {{"a", "k"}, {"a", "n"}, {"b", "j"}, {"c", "x"}},
       true},
      {"deleting the last key keeps the header",
       "[a]\r\nk=1\r\n[b]\r\nj=2\r\n",
       {{Op::DeleteKey, "a", "k"}},
       {{"a", "k"}, {"b", "j"}},
       true},
      {"Chinese names and values",
       "[统计]\r\nb=2\r\n[组名]\r\n1=常用软件\r\n2=网址\r\n",
       {{Op::Write, "组名", "3", "游戏"}, {Op::Write, "常用软件", "1m", "记事本"}},
       {{"统计", "b"}, {"组名", "1"}, {"组名", "3"}, {"常用软件", "1m"}},
       true},
      {"second bytes that look like brackets, backslash and letters",
       "[癩]\r\n癆=癧癨\r\n[a癩b]\r\nk=1\r\n",
       {{Op::Write, "癩", "癮", "2"}, {Op::Write, "癨", "癩", "]["}},
       {{"癩", "癆"}, {"癩", "癮"}, {"a癩b", "k"}, {"癨", "癩"}},
       true},
  };
  return cases;
}

class ProfileApiTest : public ::testing::TestWithParam<std::size_t> {};

// Both files start from the same bytes in code page 936 and take the same ops. Every listed read
// must then agree, and the files must match byte for byte where compareBytes is set.
TEST_P(ProfileApiTest, ReadsBackAlike) {
  const Case& c = Cases()[GetParam()];
  TempFolder dir;
  const std::wstring ours = dir / L"ours.ini", theirs = dir / L"theirs.ini";
  if (c.initialUtf8 != "<none>") {
    ASSERT_TRUE(WriteBytes(ours, ToCp936(c.initialUtf8)));
    ASSERT_TRUE(WriteBytes(theirs, ToCp936(c.initialUtf8)));
  }
  win32::FileSystem fs;
  IniStore store(fs);
  const std::string oursPath = Narrow(ours);
  for (const Op& op : c.ops) {
    StoreApply(store, oursPath, op);
    ProfileApply(theirs, op);
  }
  // The all-null call flushes the system's cached profile, so the byte comparison sees what the
  // system API actually wrote to disk.
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, theirs.c_str());  // flush the profile cache
  for (const auto& [section, key] : c.reads) {
    EXPECT_EQ(store.Read(oursPath, section, key), ProfileRead(theirs, section, key))
        << c.name << ": [" << section << "] " << key;
  }
  if (c.compareBytes) {
    // Both sides are decoded from code page 936 before comparing, so a mismatch prints as readable
    // text.
    EXPECT_EQ(FromCp936(ReadBytes(ours)), FromCp936(ReadBytes(theirs))) << c.name;
  }
  // A fresh store reads the same from disk as the one that wrote.
  IniStore fresh(fs);
  for (const auto& [section, key] : c.reads) {
    EXPECT_EQ(fresh.Read(oursPath, section, key), store.Read(oursPath, section, key)) << c.name;
  }
}

// One test per table index. Names are built from the index because gtest names accept only
// letters, digits and underscores, and the case names contain spaces and Chinese text.
INSTANTIATE_TEST_SUITE_P(Table, ProfileApiTest, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return "case" + std::to_string(info.param);
                         });

TEST(ProfileApi, LongValuesReadBackWholeFromOurStore) {
  TempFolder dir;
  const std::string file = Narrow(dir / L"TOLV.INI");
  // Over 300 characters, with Chinese in the path.
  const std::string path = "D:\\" + std::string(300, 'p') + "\\很长的路径\\app.exe";
  win32::FileSystem fs;
  IniStore store(fs);
  store.Write(file, "常用", "1", path);
  EXPECT_EQ(IniStore(fs).Read(file, "常用", "1"), path);
  // The system API reading the same whole value shows the file itself holds it, not just our
  // store's memory.
  EXPECT_EQ(ProfileRead(Widen(file), "常用", "1"), path);  // the file itself holds it whole
}

}  // namespace
}  // namespace pelvane
