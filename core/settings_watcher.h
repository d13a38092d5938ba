// Notices when TOLV.INI was changed by someone else (edited by hand,
// restored from a copy, synced from another computer) and has the store
// take the new version in, so the panel, the hotkeys and the task table
// follow it without a restart. The program's own writes leave the file as
// the store knows it and are not taken for outside changes.
#pragma once

#include <optional>
#include <string>

#include "core/ini_store.h"
#include "platform/file_system.h"
#include "platform/timers.h"

namespace pelvane {

// How often the file's stamp (size and write time) is looked at, and how
// long a new stamp must stay the same before the file is read: a writer
// that writes in pieces is done by then.
inline constexpr int kSettingsWatchPeriodMs = 1000;
inline constexpr int kSettingsSettleMs = 400;

class SettingsWatcher {
 public:
  SettingsWatcher(IniStore& store, platform::FileSystem& fs, platform::Timers& timers, std::string file)
      : store_(store), fs_(fs), timers_(timers), file_(std::move(file)) {}
  ~SettingsWatcher() { Stop(); }
  SettingsWatcher(const SettingsWatcher&) = delete;
  SettingsWatcher& operator=(const SettingsWatcher&) = delete;

  // From now on the store serves the file as last taken in.
  void Start();
  void Stop();
  // Looks at once (after sleep, or when the program is told the file changed).
  void Check();

 private:
  void Settled(platform::FileStamp seen);

  IniStore& store_;
  platform::FileSystem& fs_;
  platform::Timers& timers_;
  std::string file_;
  platform::Timers::Id period_ = 0, settle_ = 0;
  // A version that was not whole: not read again until the file changes again.
  std::optional<platform::FileStamp> unsettled_;
};

}  // namespace pelvane
