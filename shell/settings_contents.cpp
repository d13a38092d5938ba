/*
 * Counts what one settings file holds by asking each subsystem's own reader in turn, inside a
 * single batch on the file, so the figures follow the same rules those subsystems use.
 */
#include "shell/settings_contents.h"

#include "hotkeys/hotkey_store.h"
#include "launcher/group_list.h"
#include "tasks/task_record.h"

namespace pelvane {

SettingsContents RecordCounter::Count(Settings& file) {
  SettingsContents c;
  // One look at the file for every read below.
  SettingsBatch batch(file);
  const launcher::GroupTable groups = launcher::GroupTable::Read(file);
  c.groups = static_cast<int>(groups.groups.size());
  for (const auto& group : groups.groups) c.icons += launcher::OccupiedSlots(file, group.name);
  c.hotkeys = HotkeyStore(file).Count();
  TaskRecords tasks(file);
  // Task numbers run from 1 up to the scan bound inclusive; only slots in use are counted, so gaps
  // are skipped.
  for (int n = 1, bound = tasks.ScanBound(); n <= bound; ++n) {
    if (tasks.InUse(n)) ++c.tasks;
  }
  return c;
}

}  // namespace pelvane
