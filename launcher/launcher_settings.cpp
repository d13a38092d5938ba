/*
 * Reads and writes the launcher's switches, all of them in the general section of the settings
 * file. Each switch is read through LenientFlag and written as FlagText. The plain-window locate
 * option is read as a number instead, so it can tell an unset value apart from off.
 */
#include "launcher/launcher_settings.h"

#include "core/numbers.h"
#include "core/setting_flags.h"
#include "core/settings_keys.h"

namespace pelvane::launcher {
namespace {

bool Lenient(Settings& s, std::string_view key) { return LenientFlag(s.ReadIniValue(keys::kGeneral, key)); }
void Put(Settings& s, std::string_view key, bool on) { s.WriteIniValue(keys::kGeneral, key, FlagText(on)); }

}  // namespace

bool LauncherSettings::PathLine() { return Lenient(s_, keys::kPathLine); }
void LauncherSettings::SetPathLine(bool on) { Put(s_, keys::kPathLine, on); }
bool LauncherSettings::OwnSizePictures() { return Lenient(s_, keys::kOwnSizePictures); }
void LauncherSettings::SetOwnSizePictures(bool on) { Put(s_, keys::kOwnSizePictures, on); }
bool LauncherSettings::ClickSound() { return Lenient(s_, keys::kClickSound); }
void LauncherSettings::SetClickSound(bool on) { Put(s_, keys::kClickSound, on); }
bool LauncherSettings::PointToSwitch() { return Lenient(s_, keys::kPointToSwitch); }
void LauncherSettings::SetPointToSwitch(bool on) { Put(s_, keys::kPointToSwitch, on); }

// Text that ParseNumber rejects gives Unset. A value of 0 gives Off, and any other number gives
// On, so 2 and -1 both give On.
LocateWindow LauncherSettings::Locate() {
  const auto n = ParseNumber(s_.ReadIniValue(keys::kGeneral, keys::kLocateInPlainWindow));
  if (!n) return LocateWindow::Unset;
  return *n == 0 ? LocateWindow::Off : LocateWindow::On;
}

void LauncherSettings::SetLocatePlain(bool on) { Put(s_, keys::kLocateInPlainWindow, on); }

}  // namespace pelvane::launcher
