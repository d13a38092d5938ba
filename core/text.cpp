/*
 * UTF-8 helpers: decoding and encoding code points, counting and cutting text by code point, UTF-8
 * and UTF-16 conversion, ASCII case folding, profile whitespace trimming and replacement. Counting
 * and cutting step over continuation bytes without checking sequences, while the converters check
 * each sequence and put U+FFFD in place of a bad one.
 */
#include "core/text.h"

namespace pelvane {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one code point at `i`, advancing it. Returns U+FFFD for bad input.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  int len = 0;
  char32_t cp = 0;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    len = 2;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4;
    cp = c & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the text gives U+FFFD and moves only one byte, so the bytes
  // after it are read again as starts.
  if (i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < len; ++k) {
    const unsigned char cc = static_cast<unsigned char>(s[i + k]);
    // Only the lead byte is consumed here; the byte that broke the sequence is read next as a
    // start of its own.
    if (!IsContinuation(cc)) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  // These checks come after all bytes were consumed, so a rejected sequence is skipped whole; e.g.
  // C0 80 builds 0 with len 2, under 0x80, giving one U+FFFD for two bytes.
  if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF)) {
    return 0xFFFD;
  }
  return cp;
}

// Byte offset of the start of each code point is found by skipping
// continuation bytes, so a stray byte still counts as one character.
std::size_t NextCharStart(std::string_view s, std::size_t i) {
  // Any continuation bytes after a byte are absorbed into it, so the stray bytes 80 80 count as
  // one character.
  ++i;
  while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

}  // namespace

char32_t NextCodePoint(std::string_view utf8, std::size_t& i) { return DecodeUtf8(utf8, i); }

// The value's range picks the length; e.g. U+00E9 gives 0xC0|0x03 = C3 and 0x80|0x29 = A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size(); i = NextCharStart(utf8, i)) ++n;
  return n;
}

std::string FirstChars(std::string_view utf8, std::size_t count) {
  std::size_t i = 0;
  // When the text has fewer than `count` characters the loop stops at its end and the whole text
  // comes back.
  for (std::size_t n = 0; n < count && i < utf8.size(); ++n) i = NextCharStart(utf8, i);
  return std::string(utf8.substr(0, i));
}

std::string LastChars(std::string_view utf8, std::size_t count) {
  const std::size_t total = CharCount(utf8);
  // Counts first so it can skip total - count characters from the front; e.g. 5 characters with
  // count 2 skips 3.
  if (total <= count) return std::string(utf8);
  std::size_t i = 0;
  for (std::size_t n = 0; n < total - count; ++n) i = NextCharStart(utf8, i);
  return std::string(utf8.substr(i));
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Each code point takes at least as many UTF-8 bytes as UTF-16 units, so this reserve is enough.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char32_t cp = DecodeUtf8(utf8, i);
    // Code points above U+FFFF become a surrogate pair; e.g. U+1F600 gives v = 0xF600, high
    // D800+3D = D83D, low DC00+200 = DE00.
    if (cp >= 0x10000) {
      const char32_t v = cp - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  // Three bytes per unit covers the worst case, since a pair's four bytes come from two units.
  out.reserve(utf16.size() * 3);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    // Only a high surrogate followed by a low one combines; a lone surrogate of either kind
    // becomes U+FFFD.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

// Only A-Z change, so the bytes of multi-byte characters are untouched and the length stays the
// same.
std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool IsProfileSpace(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= 0x09 && u <= 0x0D) || u == 0x1A || u == 0x20;
}

std::string_view TrimProfileSpace(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsProfileSpace(text[b])) ++b;
  while (e > b && IsProfileSpace(text[e - 1])) --e;
  // Returns a view into the caller's text, so it must not outlive that text; all-space input gives
  // an empty view.
  return text.substr(b, e - b);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern would match at every position, so the text comes back unchanged.
  if (from.empty()) return std::string(text);
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    // The search goes on after the match, so text put in by `to` is never searched again; e.g. "a"
    // to "aa" in "aa" gives "aaaa".
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

}  // namespace pelvane
