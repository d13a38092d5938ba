/*
 * Tests number parsing and text helpers that count characters. ParseNumber takes only decimal
 * text, with optional spaces, sign, fraction and exponent. It rejects empty, hex, comma,
 * trailing-junk, overflowing and non-finite input. ParseWholeNumber also rounds halves to even and
 * keeps to the 32-bit int range. Lenient tests pass missing or non-numeric values, while text
 * tests compare exact strings.
 */
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/text.h"

namespace pelvane {
namespace {

TEST(Numbers, ParseOnlyWholeDecimalNumbers) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"1", 1},
               {"01", 1},
               {" 7 ", 7},
               {"-2", -2},
               {"+3", 3},
               {"1.5", 1.5},
               {".5", 0.5},
               {"1e3", 1000},
               {"", std::nullopt},
               {"-", std::nullopt},
               {"1,5", std::nullopt},
               {"0x10", std::nullopt},
               {"abc", std::nullopt},
               {"12abc", std::nullopt},
               {"1e", std::nullopt},
               {"1e999", std::nullopt},
               {"inf", std::nullopt},
               {"nan", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
}

TEST(Numbers, WholeNumbersAreCheckedAgainstOverflow) {
  EXPECT_EQ(ParseWholeNumber("2147483647"), 2147483647);
  // The literal 2147483648 does not fit in int, so writing -2147483648 would not give an int
  // value.
  EXPECT_EQ(ParseWholeNumber("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ParseWholeNumber("99999999999"), std::nullopt);
  EXPECT_EQ(ParseWholeNumber("1e9"), 1000000000);
  EXPECT_EQ(ParseWholeNumber("1e10"), std::nullopt);
  EXPECT_EQ(ParseWholeNumber("2.5"), 2);  // halves to even
  EXPECT_EQ(ParseWholeNumber("3.5"), 4);
  // Both bounds are inclusive: with a range of 1 to 352, 352 passes and 353 fails.
  EXPECT_EQ(ParseWholeNumberIn("353", 1, 352), std::nullopt);
  EXPECT_EQ(ParseWholeNumberIn("352", 1, 352), 352);
}

TEST(Numbers, TextAndLenientTests) {
  // A key holding "01" fails a text test against "1" but passes a numeric test for 1.
  EXPECT_FALSE(TextEquals("01", "1"));
  EXPECT_TRUE(LenientEquals("01", 1));
  // A missing or non-numeric value passes the lenient test whatever it asks.
  EXPECT_TRUE(LenientEquals("", 1));
  EXPECT_TRUE(LenientEquals("yes", 0));
  EXPECT_TRUE(LenientDiffers("", 0));
  EXPECT_FALSE(LenientEquals("0", 1));
  EXPECT_FALSE(TextEquals("", "1"));
  EXPECT_EQ(ParseWholeNumber("-2"), -2);  // wi = "-2" is a number, not a flag
}

TEST(Text, CountsCharactersNotBytes) {
  EXPECT_EQ(CharCount("08:30"), 5u);
  // Each of these characters takes three bytes in UTF-8, so the count is 4, not 12.
  EXPECT_EQ(CharCount("文字提醒"), 4u);
  EXPECT_EQ(FirstChars("常用软件工具", 4), "常用软件");
  EXPECT_EQ(LastChars("notepad.exe", 4), ".exe");
  EXPECT_EQ(LastChars("快捷方式.lnk", 4), ".lnk");
  EXPECT_EQ(LastChars("图", 4), "图");
  // The emoji needs a surrogate pair in UTF-16, so the round trip also covers four-byte UTF-8.
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("a组😀")), "a组😀");
}

}  // namespace
}  // namespace pelvane
