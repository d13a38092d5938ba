/*
 * Reads the show-missed-tasks flag leniently from the general section, and writes it back through
 * FlagText.
 */
#include "tasks/task_settings.h"

#include "core/setting_flags.h"
#include "core/settings_keys.h"

namespace pelvane {

bool TaskSettings::MissedTasksShown() { return LenientFlag(s_.ReadIniValue(keys::kGeneral, keys::kShowMissedTasks)); }

void TaskSettings::SetMissedTasksShown(bool on) {
  s_.WriteIniValue(keys::kGeneral, keys::kShowMissedTasks, FlagText(on));
}

}  // namespace pelvane
