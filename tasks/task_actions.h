// The task actions: what a due task does, each a thin layer over one
// platform service, and the after-run rule.
#pragma once

#include <string>
#include <vector>

#include "core/owners.h"
#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/file_operations.h"
#include "platform/file_system.h"
#include "platform/media_player.h"
#include "platform/power.h"
#include "platform/processes.h"
#include "platform/shell.h"
#include "tasks/power_modes.h"
#include "tasks/task_record.h"
#include "tasks/task_windows.h"

namespace pelvane {

// The fields of a task the scheduler keeps in memory.
struct TaskEntry {
  std::string time, path, enabled, show, startDelay, whenAbsent, whenPresent, source, fileMode, destination,
      keepExisting, noProgress, interval, newWindow;
};

struct TaskActionServices {
  TaskRecords& records;
  platform::Shell& shell;
  platform::Processes& processes;
  platform::FileOperations& files;
  platform::Power& power;
  platform::MediaPlayer& player;
  platform::FileSystem& fs;
  platform::Environment& env;
  platform::Clock& clock;
  TaskWindows& windows;
  // A reminder or a countdown closes the settings dialog first.
  SettingsDialog& settingsDialog;
  // The cleanup batch is written beside the instance marker, which is let
  // go of meanwhile.
  InstanceMarker& marker;
};

class TaskActions {
 public:
  explicit TaskActions(const TaskActionServices& services) : s_(services) {}

  void SetPanel(platform::WindowId panel) { panel_ = panel; }
  // The minute clock's text, which stamps the reminder history.
  void SetMinuteText(std::string text) { minuteText_ = std::move(text); }
  const std::string& MinuteText() const { return minuteText_; }

  void OpenTaskPath(const TaskEntry& task, const std::string& workingDirectory);
  void OpenInNewBrowserWindow(const TaskEntry& task);
  void EndProcess(const std::string& name);
  void SnapshotProcessNames();
  const std::vector<std::string>& ProcessNames() const { return processNames_; }
  void CheckProcess(int n, const TaskEntry& task);
  void PlayReminderMusic(int n);
  void ShowTextReminder(int n);
  void PowerAction(int n, int mode);
  // The file operation of the current task number.
  void FileOperation(const TaskEntry& task);
  // The junk cleanup: the batch file lj.bat in the temporary folder.
  void Cleanup();
  // The after-run rule of the current task number.
  void AfterRun();

  // The folder of a path: the path without the name of the file it denotes.
  std::string FolderOf(const std::string& path);

  int countdownMode = kPowerShutDown;
  int countdownTask = 0;

 private:
  platform::Show ShowOf(const TaskEntry& task) const;
  void StartProgram(const std::string& path, const TaskEntry& task);

  TaskActionServices s_;
  platform::WindowId panel_ = 0;
  std::string minuteText_;
  std::vector<std::string> processNames_;
};

// True for the path codes of the file operations (delete, copy, empty, move).
bool IsFileOperationCode(std::string_view path);

}  // namespace pelvane
