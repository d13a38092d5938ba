/*
 * Stores each general setting as one key of section keys::kGeneral, through the ReadIniValue and
 * WriteIniValue calls of Settings. Flags are written as FlagText and read as on only when
 * ExactFlag accepts the text. The stamp is written as decimal text, and the last exit as
 * MinuteStamp text.
 */
#include "core/general_settings.h"

#include <string_view>

#include "core/calendar.h"
#include "core/numbers.h"
#include "core/setting_flags.h"
#include "core/settings_keys.h"

namespace pelvane {
namespace {

std::string_view VisitKey(int day) {
  // Any day other than 1 or 2, including 0 or 4, maps to the third day's key.
  return day == 1 ? keys::kVisitDay1 : day == 2 ? keys::kVisitDay2 : keys::kVisitDay3;
}

}  // namespace

bool GeneralSettings::SingleInstance() { return ExactFlag(s_.ReadIniValue(keys::kGeneral, keys::kRun)); }

void GeneralSettings::SetSingleInstance(bool on) { s_.WriteIniValue(keys::kGeneral, keys::kRun, FlagText(on)); }

bool GeneralSettings::VisitArmed(int day) { return ExactFlag(s_.ReadIniValue(keys::kGeneral, VisitKey(day))); }

void GeneralSettings::SetVisitArmed(int day, bool armed) {
  s_.WriteIniValue(keys::kGeneral, VisitKey(day), FlagText(armed));
}

bool GeneralSettings::NamedBrowser() { return ExactFlag(s_.ReadIniValue(keys::kGeneral, keys::kNamedBrowser)); }

void GeneralSettings::SetNamedBrowser(bool on) { s_.WriteIniValue(keys::kGeneral, keys::kNamedBrowser, FlagText(on)); }

// Only checks that the key is not empty; the stored size is never parsed.
bool GeneralSettings::Stamped() { return !s_.ReadIniValue(keys::kGeneral, keys::kStamp).empty(); }

void GeneralSettings::SetStamp(std::uint64_t size) {
  s_.WriteIniValue(keys::kGeneral, keys::kStamp, DecimalText(static_cast<long long>(size)));
}

std::optional<platform::LocalTime> GeneralSettings::LastExit() {
  // A missing key reads as empty text, which fails ParseMinuteStamp's length check, so nothing is
  // returned.
  return ParseMinuteStamp(s_.ReadIniValue(keys::kGeneral, keys::kLastExit));
}

void GeneralSettings::SetLastExit(const platform::LocalTime& time) {
  s_.WriteIniValue(keys::kGeneral, keys::kLastExit, MinuteStamp(time));
}

}  // namespace pelvane
