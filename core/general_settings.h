// The settings model of start-up and exit: the keys of section TOLV that
// belong to no subsystem. One accessor per key, with its one reading rule
// and its one written form; nothing else parses these keys.
#pragma once

#include <cstdint>
#include <optional>

#include "core/settings.h"
#include "platform/clock.h"

namespace pelvane {

class GeneralSettings {
 public:
  explicit GeneralSettings(Settings& settings) : s_(settings) {}

  // 只运行一个 (`run`): exactly "1".
  bool SingleInstance();
  void SetSingleInstance(bool on);

  // The home-page visit of day 1, 2 or 3 of the month is armed (`Pelvane`,
  // `Pelvane1`, `Pelvane2`): exactly "1".
  bool VisitArmed(int day);
  void SetVisitArmed(int day, bool armed);

  // `ie`, 用IE打开网址: web addresses go to the named browser instead of
  // the default one; exactly "1".
  bool NamedBrowser();
  void SetNamedBrowser(bool on);

  // `TIME`: the settings file's size, stamped once at the first exit.
  bool Stamped();
  void SetStamp(std::uint64_t size);

  // `LT`: the local time of the last exit, "yyyy-mm-dd hh:mm". Missing or
  // damaged gives nothing.
  std::optional<platform::LocalTime> LastExit();
  void SetLastExit(const platform::LocalTime& time);

 private:
  Settings& s_;
};

}  // namespace pelvane
