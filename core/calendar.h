// Local dates and times as whole minutes. The scheduler counts the minutes
// of the clock's face from 1970-01-01 00:00 (no zone, no daylight saving),
// so a gap between two looks at the clock, a day's due minute and the
// stamp of the last exit are plain numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace pelvane {

inline constexpr std::int64_t kMinutesPerDay = 1440;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t DaysSinceEpoch(int year, int month, int day);

// The minute of the clock's face a local time shows (seconds dropped).
std::int64_t WallMinute(const platform::LocalTime& time);
// The local date and time of such a minute, its weekday included.
platform::LocalTime WallTime(std::int64_t minute);

// "yyyy-mm-dd hh:mm", the form a moment is stored in.
std::string MinuteStamp(const platform::LocalTime& time);
// The moment of a stored stamp; nothing for any other text or a date that
// does not exist.
std::optional<platform::LocalTime> ParseMinuteStamp(std::string_view text);

// "hh:mm" as a minute of the day 0..1439: exactly two digits, a colon and two
// digits, as the minute clock writes it; nothing otherwise.
std::optional<int> MinuteOfDay(std::string_view text);

}  // namespace pelvane
