// The frame 备份与恢复 of the settings dialog: the list of the copies of the
// settings file with what each holds, and the buttons that restore one,
// take one now, export the settings to a file and import them from one.
// A restore or an import asks first and copies the present settings
// before; the panel, the hotkeys and the tasks follow it at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings_backups.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace pelvane {

inline constexpr std::string_view kBackupsCaption = "备份与恢复";

// One line of the list: when, and the counts of groups, icons, hotkeys and tasks.
struct BackupRow {
  std::string when, groups, icons, hotkeys, tasks;
  bool operator==(const BackupRow&) const = default;
};

class BackupsView {
 public:
  virtual ~BackupsView() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  // The rows in list order; nothing selected.
  virtual void SetRows(const std::vector<BackupRow>& rows) = 0;
  // Marks the row selected without a selection notice; -1 for none.
  virtual void SelectRow(int index) = 0;
  virtual void EnableRestore(bool enabled) = 0;
  // The line under the list.
  virtual void SetStatus(const std::string& text) = 0;
};

struct BackupsFrameServices {
  SettingsBackups& backups;
  platform::Dialogs& dialogs;
  platform::Clock& clock;
};

class BackupsFrame {
 public:
  BackupsFrame(const BackupsFrameServices& services, BackupsView& view) : s_(services), view_(view) {}

  // The frame opens: the list filled, the newest copy selected.
  void Open();

  // From the view.
  void OnSelect(int index);
  void OnRestore();
  void OnBackUpNow();
  void OnExport();
  void OnImport();

 private:
  // The list anew, its newest copy selected.
  void Refresh();
  void Fill();
  void Select(int index);
  void Tell(const std::string& text, platform::MessageIcon icon);
  // The outcome of a restore or an import, told when it changed nothing.
  void Replaced(ReplaceOutcome outcome);

  BackupsFrameServices s_;
  BackupsView& view_;
  std::vector<BackupEntry> entries_;
  int selected_ = -1;
};

}  // namespace pelvane
