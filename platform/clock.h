#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelvane::platform {

struct LocalTime {
  int year = 2000, month = 1, day = 1;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int weekday = 6;  // 0 Sunday .. 6 Saturday
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
  // Minutes since 1970-01-01 00:00 UTC: what sleep and setting the clock
  // move on, and daylight saving does not.
  virtual std::int64_t UtcMinute() = 0;
  // The local date and time at such a minute, by the time zone's rules for
  // that date.
  virtual LocalTime LocalTimeAt(std::int64_t utcMinute) = 0;
  // The full name of a weekday (0 Sunday .. 6 Saturday) in the system's
  // language; the Chinese name where the system gives none.
  virtual std::string WeekdayName(int weekday) {
    static constexpr std::string_view kNames[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    return std::string(kNames[(weekday % 7 + 7) % 7]);
  }
};

}  // namespace pelvane::platform
