/*
 * Turns stored text into numbers with a strict shape check before any conversion. The whole-number
 * parsers round and range-check ParseNumber's result, and the lenient tests treat anything it
 * rejects as a pass.
 */
#include "core/numbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace pelvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  // Only spaces and tabs are trimmed; a newline or other whitespace makes the text not a number.
  const std::string_view s = text.substr(b, e - b);
  // Validate the shape first so strtod never sees hex, "inf" or "nan".
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // Counts the digits on both sides of the dot, so "5." and ".5" pass but "." alone does not.
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    // "1e" and "1e+" are rejected because an exponent needs at least one digit.
    if (expDigits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  // strtod needs a terminated string, and a string_view need not end in one.
  const std::string copy(s);
  const double v = std::strtod(copy.c_str(), nullptr);
  // Rejects an overflow such as "1e400", which strtod turns into infinity.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
  const auto v = ParseNumber(text);
  if (!v) return std::nullopt;
  // "2.5" rounds to 2 and "3.5" to 4.
  const double r = std::nearbyint(*v);  // default rounding: halves to even
  // The range is checked on the double before the cast, because casting an out-of-range double to
  // int32 is undefined; "2147483647.4" rounds to the maximum and passes.
  if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      r > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(r);
}

std::optional<std::int32_t> ParseWholeNumberIn(std::string_view text, std::int32_t low, std::int32_t high) {
  const auto v = ParseWholeNumber(text);
  if (!v || *v < low || *v > high) return std::nullopt;
  return v;
}

bool LenientEquals(std::string_view text, double value) {
  const auto v = ParseNumber(text);
  // Empty or non-numeric text passes both tests: LenientEquals("", 5) and LenientDiffers("", 5)
  // are both true.
  return !v || *v == value;
}

bool LenientDiffers(std::string_view text, double value) {
  const auto v = ParseNumber(text);
  return !v || *v != value;
}

std::string DecimalText(long long value) { return std::to_string(value); }

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  // Negative values get no padding: -5 gives "-5", and 12 gives "12".
  return value >= 0 && value < 10 ? "0" + text : text;
}

}  // namespace pelvane
