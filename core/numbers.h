// Checked conversions of stored text to numbers, and the two tests by which
// the program judges a stored value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelvane {

// A decimal number: optional sign, digits with an optional fraction and an
// optional exponent, surrounded by optional blanks. Anything else (empty
// text, "-", "1,5", "0x10", an overflow to infinity) is not a number.
std::optional<double> ParseNumber(std::string_view text);

// A number rounded to a whole number (halves to even, the way files written
// by earlier versions were read) that fits a 32-bit signed integer;
// otherwise nothing.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// Like ParseWholeNumber, but only when the result lies in [low, high].
std::optional<std::int32_t> ParseWholeNumberIn(std::string_view text, std::int32_t low, std::int32_t high);

// The lenient numeric test: a missing or non-numeric value passes.
bool LenientEquals(std::string_view text, double value);
bool LenientDiffers(std::string_view text, double value);

// The text test: exact, case-sensitive comparison with a literal.
inline bool TextEquals(std::string_view text, std::string_view literal) { return text == literal; }

// Decimal text of a whole number, as the program writes numbers.
std::string DecimalText(long long value);
// At least two digits, with a leading zero below 10 ("08" for 8), as a
// clock shows hours, minutes and seconds.
std::string TwoDigits(int value);

}  // namespace pelvane
