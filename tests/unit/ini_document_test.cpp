// The settings file's meaning, fact by fact as the Windows profile API has it.
#include <gtest/gtest.h>

#include "core/ini_document.h"
#include "platform/codepage.h"

namespace pelvane {
namespace {

// Fixtures must hold the bytes found on disk, so UTF-8 literals are converted to code page 936.
std::string Gbk(std::string_view utf8) { return platform::Utf8ToCp936(utf8); }

// An expected value of nullopt means Get reports the key as absent, which is distinct from an
// empty value.
struct ReadCase {
  const char* name;
  std::string file;  // bytes on disk
  std::string section, key;
  std::optional<std::string> expected;  // nothing: not found
};

class ReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTest, ReadsWhatTheProfileApiReads) {
  const ReadCase& c = GetParam();
  const IniDocument doc = IniDocument::FromBytes(c.file);
  EXPECT_EQ(doc.Get(c.section, c.key), c.expected) << c.name;
}

// The cases pin these rules: the first section and the first key win, and matching ignores ASCII
// case only. Blanks and 0x1A are trimmed, but an ideographic space is not. One matching pair of
// quotes is stripped. The value starts at the first "=". Only ";" starts a comment. Lines end with
// CR, LF or both. Code page 936 trail bytes are never read as brackets or letters. UTF-8 with a
// BOM and UTF-16LE files are decoded. The name generator uses the index because gtest parameter
// names may not contain the spaces these case names have.
INSTANTIATE_TEST_SUITE_P(
    ProfileFacts, ReadTest,
    testing::Values(ReadCase{"plain", "[a]\r\nk=v\r\n", "a", "k", "v"},
                    ReadCase{"section and key ignore case", "[Sec]\r\nKey=v\r\n", "sEC", "kEY", "v"},
                    ReadCase{"first section wins", "[a]\r\nk=1\r\n[A]\r\nk=2\r\nj=3\r\n", "a", "k", "1"},
                    ReadCase{"a key only in the second copy of a section is not seen", "[a]\r\nk=1\r\n[A]\r\nj=3\r\n",
                             "a", "j", std::nullopt},
                    ReadCase{"first key wins", "[a]\r\nk=1\r\nK=2\r\n", "a", "k", "1"},
                    ReadCase{"blanks around names and values", "  [ a ]  \r\n\t k \t=\t v w \t\r\n", "a", "k", "v w"},
                    ReadCase{"ideographic space is not trimmed", "[a]\r\nk=" + Gbk("\u3000v"), "a", "k", "\u3000v"},
                    ReadCase{"0x1A is trimmed", "[a]\r\nk=v\x1A\r\n", "a", "k", "v"},
                    ReadCase{"double quotes stripped", "[a]\r\nk=\"v w\"\r\n", "a", "k", "v w"},
                    ReadCase{"single quotes stripped", "[a]\r\nk='v'\r\n", "a", "k", "v"},
                    ReadCase{"only one pair of quotes", "[a]\r\nk=\"\"v\"\"\r\n", "a", "k", "\"v\""},
                    ReadCase{"mismatched quotes stay", "[a]\r\nk=\"v'\r\n", "a", "k", "\"v'"},
                    ReadCase{"a lone quote stays", "[a]\r\nk=\"\r\n", "a", "k", "\""},
                    ReadCase{"value split at the first equals sign", "[a]\r\nk=x=y\r\n", "a", "k", "x=y"},
                    ReadCase{"empty value is found", "[a]\r\nk=\r\n", "a", "k", ""},
                    ReadCase{"line without equals is not a key", "[a]\r\nk\r\n", "a", "k", std::nullopt},
                    ReadCase{"comment line", "[a]\r\n;k=v\r\n", "a", ";k", std::nullopt},
                    ReadCase{"hash is not a comment", "[a]\r\n#k=v\r\n", "a", "#k", "v"},
                    ReadCase{"keys before any section are unreadable", "k=v\r\n[a]\r\n", "", "k", std::nullopt},
                    ReadCase{"empty section name", "[]\r\nk=v\r\n", "", "k", "v"},
                    ReadCase{"text after the bracket ignored", "[a] trailing\r\nk=v\r\n", "a", "k", "v"},
                    ReadCase{"name runs to the last bracket", "[a]b]\r\nk=v\r\n", "a]b", "k", "v"},
                    ReadCase{"bracket line without close is a key line", "[a]\r\n[x=1\r\n", "a", "[x", "1"},
                    ReadCase{"LF only", "[a]\nk=v\nj=w", "a", "j", "w"},
                    ReadCase{"CR only", "[a]\rk=v\rj=w\r", "a", "j", "w"},
                    ReadCase{"mixed line ends and blank lines", "\r\n\r\n[a]\n\r\n\rk=v\r\n", "a", "k", "v"},
                    ReadCase{"missing section", "[a]\r\nk=v\r\n", "b", "k", std::nullopt},
                    ReadCase{"no file", "", "a", "k", std::nullopt},
                    ReadCase{"Chinese names and values", Gbk("[统计]\r\nb=12\r\n[组名]\r\n1=常用软件\r\n"), "组名", "1",
                             "常用软件"},
                    // In code page 936 the second byte of a character can be "[", "]",
                    // "\" or an ASCII letter; it belongs to the character.
                    ReadCase{"second byte ] in a section name", Gbk("[癩]\r\nk=v\r\n"), "癩", "k", "v"},
                    ReadCase{"second byte [ and \\ in a value", Gbk("[a]\r\nk=癧癨\r\n"), "a", "k", "癧癨"},
                    ReadCase{"second byte A is not folded to a", Gbk("[a]\r\n癆=1\r\n"), "a", "癮", std::nullopt},
                    ReadCase{"second byte letter still matches itself", Gbk("[a]\r\n癆=1\r\n"), "a", "癆", "1"},
                    ReadCase{"UTF-8 file with BOM", "\xEF\xBB\xBF[组名]\r\n1=常用\r\n", "组名", "1", "常用"},
                    ReadCase{"UTF-16LE file", std::string("\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0v\0", 18), "a", "k", "v"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return "case" + std::to_string(info.index); });

// The edit returns whether it changed the document, and after holds the exact bytes expected.
struct EditCase {
  const char* name;
  std::string before;
  std::function<bool(IniDocument&)> edit;
  std::string after;
};

class EditTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditTest, KeepsEveryOtherByte) {
  const EditCase& c = GetParam();
  IniDocument doc = IniDocument::FromBytes(c.before);
  const bool changed = c.edit(doc);
  EXPECT_EQ(doc.ToBytes(), c.after) << c.name;
  // The flag must be true exactly when the bytes differ, so a Set that leaves the value as it was
  // has to report false.
  EXPECT_EQ(changed, c.before != c.after) << c.name;
}

// Only the edited line is rewritten, as "key=value" without padding and keeping the key's case as
// stored. A new key goes after the section's last entry, ahead of blank lines. A missing final
// line break is added as CRLF before appended text. Line breaks inside a value become spaces. The
// file keeps its encoding and its BOM.
INSTANTIATE_TEST_SUITE_P(
    ProfileFacts, EditTest,
    testing::Values(
        EditCase{"replace keeps comments, padding and line ends", "; top\n[a]  x\n  k = old  \n\n;c\n",
                 [](IniDocument& d) { return d.Set("A", "K", "new"); }, "; top\n[a]  x\nk=new\n\n;c\n"},
        EditCase{"same value changes nothing", "[a]\r\nk = v\r\n", [](IniDocument& d) { return d.Set("a", "k", "v"); },
                 "[a]\r\nk = v\r\n"},
        EditCase{"new key after the last entry of its section", "[a]\r\nk=1\r\n\r\n[b]\r\nj=2\r\n",
                 [](IniDocument& d) { return d.Set("a", "n", "3"); }, "[a]\r\nk=1\r\nn=3\r\n\r\n[b]\r\nj=2\r\n"},
        EditCase{"new key in an empty section", "[a]\r\n[b]\r\n", [](IniDocument& d) { return d.Set("a", "n", "3"); },
                 "[a]\r\nn=3\r\n[b]\r\n"},
        EditCase{"new key when the file lacks a final line break", "[a]\r\nk=1",
                 [](IniDocument& d) { return d.Set("a", "n", "3"); }, "[a]\r\nk=1\r\nn=3\r\n"},
        EditCase{"new section at the end", "[a]\r\nk=1\r\n", [](IniDocument& d) { return d.Set("b", "j", "2"); },
                 "[a]\r\nk=1\r\n[b]\r\nj=2\r\n"},
        EditCase{"new section after a last line without break", "[a]\nk=1",
                 [](IniDocument& d) { return d.Set("b", "j", "2"); }, "[a]\nk=1\r\n[b]\r\nj=2\r\n"},
        EditCase{"new file", "", [](IniDocument& d) { return d.Set("TOLV", "run", "1"); }, "[TOLV]\r\nrun=1\r\n"},
        EditCase{"write goes to the first of duplicate sections and keys", "[a]\r\nk=1\r\nk=2\r\n[a]\r\nk=3\r\n",
                 [](IniDocument& d) { return d.Set("a", "k", "9"); }, "[a]\r\nk=9\r\nk=2\r\n[a]\r\nk=3\r\n"},
        EditCase{"key keeps the letter case it has in the file", "[a]\r\nKey=1\r\n",
                 [](IniDocument& d) { return d.Set("a", "KEY", "2"); }, "[a]\r\nKey=2\r\n"},
        EditCase{"delete a key, header stays", "[a]\r\nk=1\r\n[b]\r\n",
                 [](IniDocument& d) { return d.RemoveKey("a", "K"); }, "[a]\r\n[b]\r\n"},
        EditCase{"delete a missing key changes nothing", "[a]\r\nk=1\r\n",
                 [](IniDocument& d) { return d.RemoveKey("a", "j"); }, "[a]\r\nk=1\r\n"},
        EditCase{"delete a whole section", "[a]\r\nk=1\r\n;c\r\n\r\n[b]\r\nj=2\r\n",
                 [](IniDocument& d) { return d.RemoveSection("A"); }, "[b]\r\nj=2\r\n"},
        EditCase{"a line break in a value does not split the entry", "[a]\r\n",
                 [](IniDocument& d) { return d.Set("a", "k", "x\r\ny\nz"); }, "[a]\r\nk=x y z\r\n"},
        EditCase{"Chinese written in code page 936", "", [](IniDocument& d) { return d.Set("组名", "1", "癩子"); },
                 Gbk("[组名]\r\n1=癩子\r\n")},
        EditCase{"UTF-8 file stays UTF-8 with its mark", "\xEF\xBB\xBF[a]\r\n",
                 [](IniDocument& d) { return d.Set("a", "k", "组"); }, "\xEF\xBB\xBF[a]\r\nk=组\r\n"}),
    [](const testing::TestParamInfo<EditCase>& info) { return "case" + std::to_string(info.index); });

TEST(IniDocument, EntriesListsFirstOccurrencesInFileOrder) {
  // The later "2=x" is a duplicate, and ";c=d" is a comment. The section is asked for as "G" to
  // show that its name matches in any letter case.
  const IniDocument doc = IniDocument::FromBytes("[g]\r\n2=b\r\n1=a\r\n2=x\r\n;c=d\r\ncount=2\r\n");
  const std::vector<std::pair<std::string, std::string>> expected{{"2", "b"}, {"1", "a"}, {"count", "2"}};
  EXPECT_EQ(doc.Entries("G"), expected);
}

// UTF-16 bytes of the code units, low byte first unless `bigEndian`.
std::string Utf16Bytes(std::u16string_view units, bool bigEndian = false) {
  std::string out;
  for (const char16_t u : units) {
    // For example, U+FEFF gives the bytes FF FE in little-endian order and FE FF in big-endian.
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

// Both byte orders are tried, with and without an odd trailing byte. Unpaired surrogates read as
// U+FFFD, but the bytes around them are written back unchanged. Editing "k" and adding a section
// rewrites just that line and appends the rest, so the malformed lines and the odd tail byte
// survive.
TEST(IniDocument, UntouchedBytesOfAMalformedUtf16FileStayAsTheyWere) {
  // Unpaired surrogates on other lines, a proper pair, and an odd last byte.
  const std::u16string before = u"\xFEFF[a]\r\nk=v\r\nj=x\xD800y\r\nz=\xDC00\r\np=\U0001F600\r\n";
  const std::u16string after = u"\xFEFF[a]\r\nk=new\r\nj=x\xD800y\r\nz=\xDC00\r\np=\U0001F600\r\n[b]\r\nq=1\r\n";
  for (const bool bigEndian : {false, true}) {
    for (const std::string tail : {"", "\x41"}) {
      IniDocument doc = IniDocument::FromBytes(Utf16Bytes(before, bigEndian) + tail);
      EXPECT_EQ(doc.ToBytes(), Utf16Bytes(before, bigEndian) + tail);
      EXPECT_EQ(doc.Get("a", "j"), "x\uFFFDy");
      EXPECT_EQ(doc.Get("a", "z"), "\uFFFD");
      EXPECT_EQ(doc.Get("a", "p"), "\U0001F600");
      ASSERT_TRUE(doc.Set("a", "k", "new"));
      ASSERT_TRUE(doc.Set("b", "q", "1"));
      EXPECT_EQ(doc.ToBytes(), Utf16Bytes(after, bigEndian) + tail) << bigEndian << tail.size();
    }
  }
}

// A value of more than 400 bytes must survive a write followed by a fresh parse without being cut
// short.
TEST(IniDocument, LongValuesComeBackWhole) {
  const std::string path = "C:\\" + std::string(400, 'x') + "\\app.exe";
  IniDocument doc;
  doc.Set("g", "1", path);
  EXPECT_EQ(IniDocument::FromBytes(doc.ToBytes()).Get("g", "1"), path);
}

}  // namespace
}  // namespace pelvane
