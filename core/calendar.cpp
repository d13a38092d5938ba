/*
 * Converts between calendar dates and whole minutes counted from 1970-01-01 00:00, and between
 * moments and "yyyy-mm-dd hh:mm" text. The conversions treat the year as starting on 1 March and
 * group years into 400-year eras, so the leap day falls at the end of a year. ParseMinuteStamp
 * checks the text's shape, its digits, the hour and minute, and the date. It then passes the date
 * through DaysSinceEpoch and WallTime, so the result also carries its weekday.
 */
#include "core/calendar.h"

#include <cstdio>

namespace pelvane {
namespace {

// C++ division rounds toward zero, so this subtracts one when the division has a remainder and the
// signs differ, which rounds toward minus infinity. Example: -1 / 400 is 0, but FloorDiv(-1, 400)
// is -1, so dates before year 0 fall in era -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of the digits text[from, from + count), or -1.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
  // The caller must ensure that from + count fits in text; ParseMinuteStamp and MinuteOfDay check
  // the length first. Any non-digit gives -1, which every caller rejects.
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (!IsDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian leap rule: 2000 is a leap year, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::int64_t DaysSinceEpoch(int year, int month, int day) {
  // Counted in eras of 400 years from 1 March, so leap days fall at the end.
  const std::int64_t y = year - (month <= 2);
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;
  // Days since 1 March of the same year. March gives (0 + 2) / 5 = 0, and January gives (153 * 10
  // + 2) / 5 = 306.
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era has 146097 days (400 * 365 + 97 leap days). For 1970-01-01, y is 1969, era is 4,
  // yearOfEra is 369 and dayOfEra is 135080. So 584388 + 135080 = 719468, and the subtraction
  // makes that date day 0.
  return era * 146097 + dayOfEra - 719468;
}

std::int64_t WallMinute(const platform::LocalTime& time) {
  return DaysSinceEpoch(time.year, time.month, time.day) * kMinutesPerDay + time.hour * 60 + time.minute;
}

platform::LocalTime WallTime(std::int64_t minute) {
  const std::int64_t days = FloorDiv(minute, kMinutesPerDay);
  const std::int64_t ofDay = minute - days * kMinutesPerDay;
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t dayOfEra = z - era * 146097;
  // Inverts the day count of DaysSinceEpoch, removing the leap days of every 4th, 100th and 400th
  // year to get the year within the era.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  platform::LocalTime t;
  t.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2));
  t.hour = static_cast<int>(ofDay / 60);
  t.minute = static_cast<int>(ofDay % 60);
  t.second = t.millisecond = 0;
  // 1970-01-01 was a Thursday.
  t.weekday = static_cast<int>(days - FloorDiv(days + 4, 7) * 7 + 4);
  return t;
}

std::string MinuteStamp(const platform::LocalTime& time) {
  char text[32];
  // The remainders keep each field within its width, so the text is always 16 characters; year
  // 12345 prints as 2345.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", time.year % 10000, time.month % 100, time.day % 100,
                time.hour % 100, time.minute % 100);
  return text;
}

std::optional<platform::LocalTime> ParseMinuteStamp(std::string_view text) {
  if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return std::nullopt;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto minute = MinuteOfDay(text.substr(11));
  // Year 0, a -1 from Digits, and any month outside 1..12 are all rejected here, before
  // DaysInMonth indexes its table with month - 1.
  if (year < 1 || month < 1 || month > 12 || day < 1 || !minute) return std::nullopt;
  if (day > DaysInMonth(year, month)) return std::nullopt;
  return WallTime(DaysSinceEpoch(year, month, day) * kMinutesPerDay + *minute);
}

std::optional<int> MinuteOfDay(std::string_view text) {
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  const int hour = Digits(text, 0, 2), minute = Digits(text, 3, 2);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
  return hour * 60 + minute;
}

}  // namespace pelvane
