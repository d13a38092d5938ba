// The settings model of the launcher's options (section TOLV). One accessor
// per key with its one reading rule and its one written form; nothing else
// parses these keys. The icon and group records have theirs in
// icon_records.h and group_list.h.
#pragma once

#include "core/settings.h"

namespace pelvane::launcher {

// `w1`, 窗口定位, judged as a number: how 定位图标 shows the icon's folder.
enum class LocateWindow {
  Unset,  // missing or not a number: with the folder tree
  Off,    // 0: with the folder tree, but a web-marked icon's plainly
  On,     // any other number: a plain folder window
};

class LauncherSettings {
 public:
  explicit LauncherSettings(Settings& settings) : s_(settings) {}

  // Judged leniently (missing or not a number counts as on): `PATH` the
  // path line, `SZ` pictures at their own size, `so` the click sound, `P`
  // switching groups by pointing at their buttons.
  bool PathLine();
  void SetPathLine(bool on);
  bool OwnSizePictures();
  void SetOwnSizePictures(bool on);
  bool ClickSound();
  void SetClickSound(bool on);
  bool PointToSwitch();
  void SetPointToSwitch(bool on);
  LocateWindow Locate();
  void SetLocatePlain(bool on);

 private:
  Settings& s_;
};

}  // namespace pelvane::launcher
