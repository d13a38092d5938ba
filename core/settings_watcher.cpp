/*
 * Polls the settings file on a repeating timer. Once the store reports a change on disk, it waits
 * until the file's stamp stays the same across the settle delay, and only then has the store take
 * the outside change in.
 */
#include "core/settings_watcher.h"

namespace pelvane {

void SettingsWatcher::Start() {
  store_.Watch(file_);
  if (!period_) period_ = timers_.StartRepeating(kSettingsWatchPeriodMs, [this] { Check(); });
}

void SettingsWatcher::Stop() {
  timers_.Stop(period_);
  timers_.Stop(settle_);
  period_ = settle_ = 0;
}

void SettingsWatcher::Check() {
  if (settle_ || !store_.ChangedOnDisk(file_)) return;
  const auto stamp = fs_.Stamp(file_);
  const platform::FileStamp seen = stamp.value_or(platform::FileStamp{});
  // A stamp the store last found unsettled is skipped until the file changes again, so that
  // version is not read again every period.
  if (unsettled_ == seen) return;
  settle_ = timers_.StartOnce(kSettingsSettleMs, [this, seen] {
    settle_ = 0;
    Settled(seen);
  });
}

void SettingsWatcher::Settled(platform::FileStamp seen) {
  const auto now = fs_.Stamp(file_).value_or(platform::FileStamp{});
  if (now != seen) {
    // Still being written: wait until it stays the same.
    Check();
    return;
  }
  if (store_.TakeOutsideChange(file_) == OutsideChange::Unsettled) {
    unsettled_ = now;
  } else {
    unsettled_.reset();
  }
}

}  // namespace pelvane
