// What a settings file holds, counted by each subsystem's own records: the
// groups, their icons, the hotkeys and the tasks. Shown for every copy in
// the list of backups and in the question about a damaged file.
#pragma once

#include "core/settings_backups.h"

namespace pelvane {

class RecordCounter final : public SettingsCounter {
 public:
  SettingsContents Count(Settings& file) override;
};

}  // namespace pelvane
