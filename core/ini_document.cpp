/*
 * Holds one settings file as working text plus a line table, converting bytes in and out by
 * byte-order mark and mapping UTF-8 names and values to the working form. FromBytes decodes, then
 * Parse classifies lines and records sections; lookups trim and fold names, find the first section
 * through a map and the first key through a lazily built hash index. Every edit goes through
 * Splice, which rewrites a byte range and re-parses, so any line, section pointer or index taken
 * earlier is stale afterwards.
 */
#include "core/ini_document.h"

#include <algorithm>

#include "core/text.h"
#include "platform/codepage.h"

namespace pelvane {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The trail range overlaps ASCII letters and '[' and ']', which is why the scans below step over a
// recognized pair as a whole.
bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

std::string StripLineBreaks(std::string_view value) {
  // A value never spans lines: a line break inside it would end the entry
  // and turn the rest into lines of their own.
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\r' || c == '\n') {
      // A CR LF pair becomes a single space, so "a\r\nb" turns into "a b", as does "a\nb".
      if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// A UTF-16 file is worked on as generalized UTF-8: an unpaired surrogate is
// kept as the three bytes UTF-8 would give its code, so the file writes back
// with the same code units, malformed or not.
char16_t CodeUnit(std::string_view bytes, std::size_t i, bool bigEndian) {
  const auto a = static_cast<unsigned char>(bytes[i]);
  const auto b = static_cast<unsigned char>(bytes[i + 1]);
  return static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
}

std::string Utf16BytesToWtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t cp = CodeUnit(bytes, i, bigEndian);
    // A high surrogate joins only a following low one: D83D then DE00 gives 0x10000 + (0x3D << 10)
    // + 0x200 = 0x1F600. Any other surrogate goes out as its own code.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
      const char16_t next = CodeUnit(bytes, i + 2, bigEndian);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (next - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, cp);
  }
  return out;
}

// The code at `i` of generalized UTF-8, surrogates included; a byte that
// starts no sequence stands for U+FFFD.
char32_t NextWtf8(std::string_view s, std::size_t& i) {
  // Requires i < s.size(). On a malformed or cut sequence it consumes one byte and yields U+FFFD,
  // so the caller always advances.
  const auto c = static_cast<unsigned char>(s[i]);
  const auto cont = [&](std::size_t k) {
    return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
  };
  const auto bits = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
  char32_t cp = 0xFFFD;
  std::size_t length = 1;
  if (c < 0x80) {
    cp = c;
  } else if (c >= 0xC2 && c < 0xE0 && cont(1)) {
    cp = (static_cast<char32_t>(c & 0x1F) << 6) | bits(1);
    length = 2;
  } else if (c >= 0xE0 && c < 0xF0 && cont(1) && cont(2)) {
    cp = (static_cast<char32_t>(c & 0x0F) << 12) | (bits(1) << 6) | bits(2);
    // Overlong forms below 0x800 are rejected, but ED A0..ED BF are accepted, so surrogate codes
    // written by Utf16BytesToWtf8 decode back to themselves.
    length = cp >= 0x800 ? 3 : 1;
    if (length == 1) cp = 0xFFFD;
  } else if (c >= 0xF0 && c < 0xF5 && cont(1) && cont(2) && cont(3)) {
    cp = (static_cast<char32_t>(c & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
    length = cp >= 0x10000 && cp <= 0x10FFFF ? 4 : 1;
    if (length == 1) cp = 0xFFFD;
  }
  i += length;
  return cp;
}

std::string Wtf8ToUtf16Bytes(std::string_view text, bool bigEndian) {
  std::string out;
  out.reserve(text.size() * 2);
  const auto put = [&](char32_t unit) {
    const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = NextWtf8(text, i);
    // Codes above the BMP split back into a pair, 0x1F600 into D83D DE00; a lone surrogate code is
    // emitted as the single unit it came from.
    if (cp >= 0x10000) {
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      put(cp);
    }
  }
  return out;
}

// Values leave the document as proper UTF-8: an unpaired surrogate reads as U+FFFD.
std::string WithoutSurrogates(std::string_view text) {
  // In generalized UTF-8 every surrogate code starts with byte 0xED, so text without that byte
  // needs no scan.
  if (text.find('\xED') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t from = i;
    const char32_t cp = NextWtf8(text, i);
    if (cp >= 0xD800 && cp <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      out.append(text.substr(from, i - from));
    }
  }
  return out;
}

}  // namespace

IniDocument IniDocument::FromBytes(std::string bytes) {
  IniDocument doc;
  const std::string_view b(bytes);
  // The UTF-8 mark is tested first; FF FE selects little-endian, FE FF big-endian, and anything
  // else is kept unchanged as code page 936 bytes.
  if (b.starts_with(kUtf8Bom)) {
    doc.encoding_ = IniEncoding::Utf8Bom;
    doc.text_ = std::string(b.substr(3));
  } else if (b.starts_with("\xFF\xFE") || b.starts_with("\xFE\xFF")) {
    const bool bigEndian = b[0] == '\xFE';
    doc.encoding_ = bigEndian ? IniEncoding::Utf16Be : IniEncoding::Utf16Le;
    doc.text_ = Utf16BytesToWtf8(b.substr(2), bigEndian);
    // A last odd byte is no code unit; it stays at the end of the file.
    if (b.size() % 2 != 0) doc.oddTail_ = std::string(b.substr(b.size() - 1));
  } else {
    doc.encoding_ = IniEncoding::Ansi;
    doc.text_ = std::move(bytes);
  }
  doc.Parse();
  return doc;
}

bool IniDocument::DecodesWhole(std::string_view b) {
  if (b.starts_with(kUtf8Bom)) {
    // The lead byte's shape sets the length (0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4); a
    // stray continuation byte, a sequence running past the end or a non-continuation byte inside
    // fails.
    for (std::size_t i = 3; i < b.size();) {
      const auto c = static_cast<unsigned char>(b[i]);
      const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
      if (n == 0 || i + n > b.size()) return false;
      for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) return false;
      }
      i += n;
    }
    return true;
  }
  if (b.starts_with("\xFF\xFE") || b.starts_with("\xFE\xFF")) {
    if (b.size() % 2 != 0) return false;
    if (b.size() < 4) return true;
    const char16_t last = CodeUnit(b, b.size() - 2, b[0] == '\xFE');
    // A final high surrogate means its low half is yet to be written.
    return last < 0xD800 || last > 0xDBFF;
  }
  for (std::size_t i = 0; i < b.size(); ++i) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c == 0) return false;
    if (!IsLeadByte(c)) continue;
    // A lead byte at the end, or before a byte outside the trail range, is a cut or broken
    // character.
    if (i + 1 >= b.size() || !IsTrailByte(static_cast<unsigned char>(b[i + 1]))) return false;
    ++i;
  }
  return true;
}

std::string IniDocument::ToBytes() const {
  switch (encoding_) {
    case IniEncoding::Ansi:
      return text_;
    case IniEncoding::Utf8Bom:
      return std::string(kUtf8Bom) + text_;
    case IniEncoding::Utf16Le:
      // The odd tail goes back after the re-encoded text, so a file read with an odd byte count
      // keeps that byte.
      return "\xFF\xFE" + Wtf8ToUtf16Bytes(text_, false) + oddTail_;
    case IniEncoding::Utf16Be:
      return "\xFE\xFF" + Wtf8ToUtf16Bytes(text_, true) + oddTail_;
  }
  return text_;
}

namespace {
bool IsAscii(std::string_view s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}
}  // namespace

// ASCII is the same in both forms; most names and many values are ASCII.
std::string IniDocument::Encode(std::string_view utf8) const {
  // UTF-8 and UTF-16 documents already work in UTF-8, so only Ansi ones convert.
  return encoding_ == IniEncoding::Ansi && !IsAscii(utf8) ? platform::Utf8ToCp936(utf8) : std::string(utf8);
}

std::string IniDocument::Decode(std::string_view text) const {
  if (IsAscii(text)) return std::string(text);
  switch (encoding_) {
    case IniEncoding::Ansi:
      return platform::Cp936ToUtf8(text);
    case IniEncoding::Utf16Le:
    case IniEncoding::Utf16Be:
      return WithoutSurrogates(text);
    case IniEncoding::Utf8Bom:
      break;
  }
  return std::string(text);
}

// Only ASCII A..Z are lowered; in UTF-8 and generalized UTF-8 the bytes of non-ASCII characters
// are all 0x80 or above, so they never change.
std::string IniDocument::Fold(std::string_view text) const {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    // The second byte of a two-byte character may look like an ASCII letter;
    // it is part of the character and must not be folded.
    if (encoding_ == IniEncoding::Ansi && IsLeadByte(c) && i + 1 < out.size() &&
        IsTrailByte(static_cast<unsigned char>(out[i + 1]))) {
      ++i;
    } else if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

// Returns the last ']' in [from, to), or npos, stepping over double-byte pairs in Ansi text;
// "[a]b]" names section "a]b", and "[a] x" names "a".
std::size_t IniDocument::FindLastBracket(std::size_t from, std::size_t to) const {
  std::size_t found = std::string::npos;
  for (std::size_t i = from; i < to; ++i) {
    const auto c = static_cast<unsigned char>(text_[i]);
    if (encoding_ == IniEncoding::Ansi && IsLeadByte(c) && i + 1 < to &&
        IsTrailByte(static_cast<unsigned char>(text_[i + 1]))) {
      ++i;
    } else if (c == ']') {
      found = i;
    }
  }
  return found;
}

namespace {

// The lines Parse finds: a CR LF pair ends one, a CR or LF alone one each.
std::size_t CountLines(std::string_view t) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\n' || (t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n'))) ++lines;
  }
  if (!t.empty() && t.back() != '\n' && t.back() != '\r') ++lines;
  return lines;
}

std::uint32_t HashOf(std::string_view folded) {
  // 32-bit FNV-1a over the folded bytes; FindKey settles collisions by comparing names.
  std::uint32_t h = 2166136261u;
  for (const char c : folded) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

void IniDocument::Parse() {
  lines_.clear();
  sections_.clear();
  sectionIndex_.clear();
  lines_.reserve(CountLines(text_));
  std::size_t pos = 0;
  const std::size_t n = text_.size();
  while (pos < n) {
    Line line;
    line.begin = static_cast<std::uint32_t>(pos);
    std::size_t e = pos;
    while (e < n && text_[e] != '\r' && text_[e] != '\n') ++e;
    line.end = static_cast<std::uint32_t>(e);
    if (e < n) {
      // At the end of the text next equals n, so next > end holds exactly for lines that have a
      // terminator, which Set relies on.
      line.next = static_cast<std::uint32_t>((text_[e] == '\r' && e + 1 < n && text_[e + 1] == '\n') ? e + 2 : e + 1);
    } else {
      line.next = static_cast<std::uint32_t>(n);
    }
    std::size_t b = line.begin, t = line.end;
    while (b < t && IsProfileSpace(text_[b])) ++b;
    while (t > b && IsProfileSpace(text_[t - 1])) --t;
    if (b == t) {
      line.kind = LineKind::Blank;
    } else if (text_[b] == ';') {
      line.kind = LineKind::Comment;
    } else {
      std::size_t close = std::string::npos;
      if (text_[b] == '[') close = FindLastBracket(b + 1, t);
      if (close != std::string::npos) {
        line.kind = LineKind::Section;
        std::size_t nb = b + 1, ne = close;
        while (nb < ne && IsProfileSpace(text_[nb])) ++nb;
        while (ne > nb && IsProfileSpace(text_[ne - 1])) --ne;
        line.nameBegin = static_cast<std::uint32_t>(nb);
        line.nameEnd = static_cast<std::uint32_t>(ne);
      } else {
        // find searches past the line, so eq < t is what keeps the '=' on this line; the first '='
        // splits, so "a=b=c" has value "b=c" and "=x" is a key with an empty name.
        const std::size_t eq = text_.find('=', b);
        if (eq != std::string::npos && eq < t) {
          line.kind = LineKind::Key;
          std::size_t ne = eq;
          while (ne > b && IsProfileSpace(text_[ne - 1])) --ne;
          line.nameBegin = static_cast<std::uint32_t>(b);
          line.nameEnd = static_cast<std::uint32_t>(ne);
          std::size_t vb = eq + 1;
          while (vb < t && IsProfileSpace(text_[vb])) ++vb;
          line.valueBegin = static_cast<std::uint32_t>(vb);
          line.valueEnd = static_cast<std::uint32_t>(t);
        } else {
          line.kind = LineKind::Other;
        }
      }
    }
    if (line.kind == LineKind::Section) {
      // Each header closes the previous section; lines before the first header belong to no
      // section, and no lookup reaches them.
      if (!sections_.empty()) sections_.back().end = lines_.size();
      Section s;
      s.header = lines_.size();
      sections_.push_back(std::move(s));
      // try_emplace keeps the first section of each folded name, the one every read and edit
      // reaches.
      sectionIndex_.try_emplace(FoldedName(line), sections_.size() - 1);
    }
    lines_.push_back(line);
    pos = line.next;
  }
  if (!sections_.empty()) sections_.back().end = lines_.size();
}

const IniDocument::Section* IniDocument::FindSection(std::string_view encodedName) const {
  // The name is trimmed and folded the same way Parse folded the header names, so the lookup
  // ignores ASCII case and surrounding space.
  const auto it = sectionIndex_.find(Fold(TrimProfileSpace(encodedName)));
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

std::string IniDocument::FoldedName(const Line& line) const {
  return Fold(std::string_view(text_).substr(line.nameBegin, line.nameEnd - line.nameBegin));
}

std::optional<std::size_t> IniDocument::FindKey(const Section& s, std::string_view encodedName) const {
  // The index is built on first use for each section and lives in mutable fields; Parse replaces
  // sections_, so the index never outlives the text it describes.
  if (!s.indexed) {
    std::size_t count = 0;
    for (std::size_t i = s.header + 1; i < s.end; ++i) count += lines_[i].kind == LineKind::Key;
    s.keys.reserve(count);
    for (std::size_t i = s.header + 1; i < s.end; ++i) {
      if (lines_[i].kind == LineKind::Key) s.keys.emplace_back(HashOf(FoldedName(lines_[i])), i);
    }
    std::sort(s.keys.begin(), s.keys.end());
    s.indexed = true;
  }
  const std::string folded = Fold(TrimProfileSpace(encodedName));
  const std::uint32_t hash = HashOf(folded);
  for (auto it = std::lower_bound(s.keys.begin(), s.keys.end(), std::make_pair(hash, std::uint32_t{0}));
       it != s.keys.end() && it->first == hash; ++it) {
    if (FoldedName(lines_[it->second]) == folded) return it->second;
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  const Section* s = FindSection(Encode(section));
  if (!s) return std::nullopt;
  const auto li = FindKey(*s, Encode(key));
  if (!li) return std::nullopt;
  return ValueAt(*li);
}

std::string IniDocument::ValueAt(std::size_t lineIndex) const {
  const Line& l = lines_[lineIndex];
  std::size_t vb = l.valueBegin, ve = l.valueEnd;
  // Only matching quotes around a value of two or more bytes are removed: "x" gives x and "" gives
  // empty, while 'x" and a lone " stay.
  if (ve - vb >= 2 && (text_[vb] == '"' || text_[vb] == '\'') && text_[ve - 1] == text_[vb]) {
    ++vb;
    --ve;
  }
  return Decode(std::string_view(text_).substr(vb, ve - vb));
}

void IniDocument::Splice(std::size_t at, std::size_t length, std::string_view with) {
  // Re-parsing the whole text after every edit keeps offsets consistent but invalidates any Line
  // reference or Section pointer the caller holds.
  text_.replace(at, length, with);
  Parse();
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string encSection = Encode(TrimProfileSpace(section));
  const std::string encKey = Encode(TrimProfileSpace(key));
  const std::string encValue = Encode(StripLineBreaks(value));
  const Section* s = FindSection(encSection);
  if (!s) {
    std::string add;
    // A missing section is appended at the end, after a CR LF if the last line has no terminator,
    // so the header starts a line of its own.
    if (!text_.empty() && text_.back() != '\r' && text_.back() != '\n') add += "\r\n";
    add += "[" + encSection + "]\r\n" + encKey + "=" + encValue + "\r\n";
    Splice(text_.size(), 0, add);
    return true;
  }
  if (const auto li = FindKey(*s, encKey)) {
    const Line& l = lines_[*li];
    // The comparison is with the stored bytes, quotes included, so a quoted value set to its
    // unquoted text is rewritten without quotes.
    if (std::string_view(text_).substr(l.valueBegin, l.valueEnd - l.valueBegin) == encValue) return false;
    const std::string name = text_.substr(l.nameBegin, l.nameEnd - l.nameBegin);
    // Only the line's content is replaced: the name keeps its case as written, indentation and
    // spacing around '=' are dropped, and the terminator stays.
    Splice(l.begin, l.end - l.begin, name + "=" + encValue);
    return true;
  }
  // A new key goes right after the last non-blank line of its section.
  std::size_t last = s->header;
  // With no non-blank line, the header itself is the anchor; trailing blank lines stay below the
  // new key, so "[s]\r\na=1\r\n\r\n" gets the key right after a=1.
  for (std::size_t i = s->header + 1; i < s->end; ++i) {
    if (lines_[i].kind != LineKind::Blank) last = i;
  }
  const Line& l = lines_[last];
  const std::string entry = encKey + "=" + encValue + "\r\n";
  // A line with a terminator takes the entry after it; the unterminated last line of the file gets
  // a CR LF first.
  if (l.next > l.end) {
    Splice(l.next, 0, entry);
  } else {
    Splice(l.end, 0, "\r\n" + entry);
  }
  return true;
}

bool IniDocument::RemoveKey(std::string_view section, std::string_view key) {
  const Section* s = FindSection(Encode(section));
  if (!s) return false;
  const auto li = FindKey(*s, Encode(key));
  if (!li) return false;
  const Line& l = lines_[*li];
  // The line goes with its terminator; a later duplicate of the same name, if there is one,
  // becomes the one that is read.
  Splice(l.begin, l.next - l.begin, "");
  return true;
}

bool IniDocument::RemoveSection(std::string_view section) {
  const Section* s = FindSection(Encode(section));
  if (!s) return false;
  const std::size_t from = lines_[s->header].begin;
  // The range runs from the header to the start of the next section's header, or to the end of the
  // text, taking the comments and blank lines in between.
  const std::size_t to = s->end < lines_.size() ? lines_[s->end].begin : text_.size();
  Splice(from, to - from, "");
  return true;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> out;
  const Section* s = FindSection(Encode(section));
  if (!s) return out;
  for (std::size_t i = s->header + 1; i < s->end; ++i) {
    const Line& l = lines_[i];
    if (l.kind != LineKind::Key) continue;
    const std::string_view name = std::string_view(text_).substr(l.nameBegin, l.nameEnd - l.nameBegin);
    // FindKey trims and folds this raw name itself, so the check passes only on the line a lookup
    // would return.
    if (FindKey(*s, name) != i) continue;  // a later duplicate is never read
    out.emplace_back(Decode(name), ValueAt(i));
  }
  return out;
}

std::vector<std::string> IniDocument::SectionNames() const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    const Line& header = lines_[sections_[i].header];
    const auto it = sectionIndex_.find(FoldedName(header));
    if (it == sectionIndex_.end() || it->second != i) continue;  // a later section of the same name
    out.push_back(Decode(std::string_view(text_).substr(header.nameBegin, header.nameEnd - header.nameBegin)));
  }
  return out;
}

namespace {

std::string FoldCp936(std::string_view utf8) {
  // Converts to code page 936 whatever the document's encoding, then folds as Fold does for Ansi
  // text, stepping over double-byte pairs so their trail bytes keep their case.
  std::string out(TrimProfileSpace(platform::Utf8ToCp936(utf8)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (IsLeadByte(c) && i + 1 < out.size() && IsTrailByte(static_cast<unsigned char>(out[i + 1]))) {
      ++i;
    } else if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

}  // namespace

bool SameSectionName(std::string_view a, std::string_view b) { return FoldCp936(a) == FoldCp936(b); }

}  // namespace pelvane
