// One settings file in memory, with the meaning the Windows profile API
// gives it: names match without regard to letter case, the first matching
// section and key win, values are trimmed and lose one pair of quotes, and
// an edit changes only the lines it must, keeping every other byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pelvane {

enum class IniEncoding { Ansi, Utf8Bom, Utf16Le, Utf16Be };

class IniDocument {
 public:
  IniDocument() = default;  // a file that does not exist yet

  // Takes the file's bytes. A byte-order mark selects UTF-8 or UTF-16;
  // anything else is code page 936.
  static IniDocument FromBytes(std::string bytes);
  std::string ToBytes() const;
  IniEncoding Encoding() const { return encoding_; }
  bool Empty() const { return text_.empty() && oddTail_.empty(); }
  bool SameBytes(const IniDocument& other) const {
    return encoding_ == other.encoding_ && text_ == other.text_ && oddTail_ == other.oddTail_;
  }

  // Whether the bytes decode as a whole settings file in the encoding they
  // announce: no NUL in a code page 936 file, no two-byte character cut or
  // broken, no UTF-16 code unit cut in half or pair cut off at the end. A
  // file caught while someone writes it, or garbage, fails.
  static bool DecodesWhole(std::string_view bytes);

  // All names and values are UTF-8.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;

  // Each returns true when the file's bytes changed.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  bool RemoveKey(std::string_view section, std::string_view key);
  bool RemoveSection(std::string_view section);

  // The keys of the first section of that name with their values, in file
  // order, first occurrence of each name only.
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

  // The name of each section a read can reach (the first of each name), in
  // file order.
  std::vector<std::string> SectionNames() const;

 private:
  enum class LineKind : std::uint8_t { Blank, Comment, Section, Key, Other };
  // Offsets into the text, which is read from a file of at most 2 GB.
  struct Line {
    std::uint32_t begin = 0, end = 0, next = 0;  // content [begin, end), terminator to next
    std::uint32_t nameBegin = 0, nameEnd = 0;    // section or key name
    std::uint32_t valueBegin = 0, valueEnd = 0;  // key value (trimmed)
    LineKind kind = LineKind::Blank;
  };
  struct Section {
    std::size_t header = 0;  // line index of "[name]"
    std::size_t end = 0;     // line index after its last line
    mutable bool indexed = false;
    // The section's keys as (hash of the folded name, line), in that order:
    // a name's entry is the first line of its hash whose name matches.
    mutable std::vector<std::pair<std::uint32_t, std::uint32_t>> keys;
  };

  void Parse();
  std::string Encode(std::string_view utf8) const;  // to the working text's form
  std::string Decode(std::string_view text) const;  // from the working text's form
  std::string Fold(std::string_view text) const;    // case fold, aware of two-byte characters
  std::string FoldedName(const Line& line) const;
  const Section* FindSection(std::string_view encodedName) const;
  std::optional<std::size_t> FindKey(const Section& s, std::string_view encodedName) const;
  std::string ValueAt(std::size_t lineIndex) const;  // trimmed, one pair of quotes off
  std::size_t FindLastBracket(std::size_t from, std::size_t to) const;
  void Splice(std::size_t at, std::size_t length, std::string_view with);

  IniEncoding encoding_ = IniEncoding::Ansi;
  // Code page 936 bytes for Ansi files, the file's own bytes after the mark
  // for UTF-8 ones, generalized UTF-8 (unpaired surrogates kept) for UTF-16.
  std::string text_;
  std::string oddTail_;  // a UTF-16 file's last byte when their count is odd
  std::vector<Line> lines_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> first section
};

// Whether two names address the same section of a settings file in code
// page 936: trimmed, ASCII letters without regard to case, two-byte
// characters byte for byte. A character the code page lacks counts as the
// "?" it is stored as.
bool SameSectionName(std::string_view a, std::string_view b);

}  // namespace pelvane
