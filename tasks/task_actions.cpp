/*
 * Carries out what a due task does, each action turning task fields into one request to a platform
 * service in s_. Fields come either from the in-memory TaskEntry or from the task records by task
 * number n. FileOperation and AfterRun both work on records.current, and FileOperation ends by
 * applying AfterRun. PowerAction leaves countdownMode and countdownTask set for the countdown
 * window it opens.
 */
#include "tasks/task_actions.h"

#include <cstdio>
#include <limits>

#include "core/end_process.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/web_browser.h"
#include "platform/codepage.h"
#include "tasks/cleanup_batch.h"
#include "tasks/task_keys.h"

namespace pelvane {

namespace k = task_keys;

bool IsFileOperationCode(std::string_view path) {
  return path == k::kDelete || path == k::kCopy || path == k::kEmpty || path == k::kMove;
}

// Text that does not parse into the range 0 to 11 falls back to show command 1; for example "3"
// gives 3, while "x" or "12" give 1.
platform::Show TaskActions::ShowOf(const TaskEntry& task) const {
  // A damaged show command opens a normal window rather than none at all.
  const auto show = ParseWholeNumberIn(task.show, 0, 11);
  return static_cast<platform::Show>(show ? *show : 1);
}

// FolderOfPath is told whether the path names an existing file.
std::string TaskActions::FolderOf(const std::string& path) {
  return FolderOfPath(path, !s_.files.ExistingFileName(path).empty());
}

void TaskActions::OpenTaskPath(const TaskEntry& task, const std::string& workingDirectory) {
  s_.shell.Execute({panel_, "open", task.path, "", workingDirectory, ShowOf(task)});
}

void TaskActions::OpenInNewBrowserWindow(const TaskEntry& task) {
  s_.shell.Execute(WebAddressRequest(s_.records.settings(), s_.fs, task.path, ShowOf(task)));
}

void TaskActions::EndProcess(const std::string& name) { EndProcessByName(s_.processes, name); }

void TaskActions::SnapshotProcessNames() { processNames_ = pelvane::SnapshotProcessNames(s_.processes); }

void TaskActions::StartProgram(const std::string& path, const TaskEntry& task) {
  s_.shell.Execute({panel_, "open", path, "", "", ShowOf(task)});
}

// A fresh snapshot is taken on each check, and names are compared ignoring ASCII case. At most one
// branch runs: whenAbsent needs no match and its flag set to "1", whenPresent needs at least one
// match and its flag set to "1".
void TaskActions::CheckProcess(int n, const TaskEntry& task) {
  SnapshotProcessNames();
  const std::string wanted = s_.records.Read(n, k::kCheckName);
  int matches = 0;
  // Entry 0 is the system's idle process.
  for (std::size_t i = 1; i < processNames_.size(); ++i) {
    if (EqualsIgnoringAsciiCase(processNames_[i], wanted)) ++matches;
  }
  if (matches == 0 && s_.records.Read(n, k::kRunWhenAbsent) == "1") {
    StartProgram(task.whenAbsent, task);
  } else if (matches > 0 && s_.records.Read(n, k::kRunWhenPresent) == "1") {
    StartProgram(task.whenPresent, task);
  }
}

void TaskActions::PlayReminderMusic(int n) {
  const std::string file = s_.records.Read(n, k::kMusic);
  // The player's own range; anything else keeps its full volume.
  const auto volume = ParseWholeNumberIn(s_.records.Read(n, k::kVolume), -10000, 0);
  // The count must be at least 1; a missing or bad count reaches the player as no value.
  const auto count = ParseWholeNumberIn(s_.records.Read(n, k::kPlayCount), 1, std::numeric_limits<std::int32_t>::max());
  s_.player.Play(file, volume, count);
}

void TaskActions::ShowTextReminder(int n) {
  const std::string text = s_.records.Read(n, k::kReminderText);
  s_.settingsDialog.Close();
  s_.windows.CloseCountdown();
  s_.windows.ClosePicker();
  s_.windows.ShowReminder(text, minuteText_);
}

// The shutdown privilege is enabled before either path. An empty countdown ends the session at
// once, and any other text must parse to a whole number of at least 1 second.
void TaskActions::PowerAction(int n, int mode) {
  s_.power.EnableShutdownPrivilege();
  const std::string countdown = s_.records.Read(n, k::kCountdown);
  if (countdown.empty()) {
    s_.power.ExitSession(PowerFlags(mode));
    return;
  }
  // A damaged countdown never turns into a shutdown without warning.
  const auto seconds = ParseWholeNumberIn(countdown, 1, std::numeric_limits<std::int32_t>::max());
  if (!seconds) return;
  countdownMode = mode;
  countdownTask = n;
  s_.settingsDialog.Close();
  s_.windows.CloseReminder();
  s_.windows.ShowCountdown(mode, *seconds);
}

void TaskActions::FileOperation(const TaskEntry& task) {
  // The current task number is kept here and written back after the run, so that AfterRun reads
  // the task that ran.
  const int n = s_.records.current;
  platform::FileOperationRequest request;
  request.owner = panel_;
  if (task.path == k::kDelete || task.path == k::kEmpty) {
    request.operation = platform::kFileDelete;
  } else if (task.path == k::kCopy) {
    request.operation = platform::kFileCopy;
  } else if (task.path == k::kMove) {
    request.operation = platform::kFileMove;
  } else {
    return;
  }
  const auto mode = ParseWholeNumber(task.fileMode);
  if (!mode || task.source.empty()) return;

  using std::string_literals::operator""s;
  // The std::string literal keeps both embedded nulls, giving the double-null ending a shell
  // file-operation list needs.
  request.from = task.source + "\0\0"s;
  // With keepExisting, the target becomes destination joined with month-day(hour.minute.second)
  // plus the source name's last four characters. For example, a.txt on 3 May at 10:07:05 gives
  // 05-03(10.07.05).txt; % 100 keeps each field at two digits.
  if (task.keepExisting == "1") {
    const auto now = s_.clock.Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d-%02d(%02d.%02d.%02d)", now.month % 100, now.day % 100, now.hour % 100,
                  now.minute % 100, now.second % 100);
    const std::string name = s_.files.ExistingFileName(task.source);
    request.to = JoinPath(task.destination, stamp) + LastChars(name, 4) + "\0\0"s;
  } else {
    request.to = task.destination + "\0\0"s;
  }
  // Mode 1 adds undo; mode 4 skips only the folder-creation prompt; modes other than 0, 1, 3 and 4
  // keep the request's default flags.
  switch (*mode) {
    case 0:
      request.flags = platform::kFofNoConfirmation | platform::kFofNoErrorUi;
      break;
    case 1:
      request.flags = platform::kFofNoConfirmation | platform::kFofAllowUndo | platform::kFofNoErrorUi;
      break;
    case 3:
      request.flags = platform::kFofNoConfirmation | platform::kFofNoErrorUi;
      break;
    case 4:
      request.flags = platform::kFofNoConfirmMkdir | platform::kFofNoErrorUi;
      break;
    default:
      break;
  }
  // noProgress overrides whatever flags the mode chose.
  if (!task.noProgress.empty()) {
    request.flags = platform::kFofNoConfirmation | platform::kFofSilent | platform::kFofNoErrorUi;
  }
  s_.files.Run(request);
  s_.records.current = n;
  AfterRun();
}

// The instance marker is let go of while the batch is written and started, and is held again even
// if the write fails. Lines end in CRLF and the text is stored as CP936.
void TaskActions::Cleanup() {
  // Without a real temporary folder the batch would delete in the wrong place.
  const std::string tmp = s_.env.Variable("TMP");
  if (tmp.empty() || !s_.fs.DirectoryExists(tmp)) return;
  s_.marker.Release();
  std::string text;
  for (const auto& line : CleanupBatchLines(tmp)) text += line + "\r\n";
  const std::string batch = JoinPath(tmp, kCleanupBatchName);
  if (s_.fs.ReplaceContents(batch, platform::Utf8ToCp936(text)) == platform::WriteResult::Written) {
    s_.shell.Execute({0, "open", batch, "", "", platform::Show::Minimized});
  }
  s_.marker.Hold();
}

// An after-run value of "1" deletes the task, "0" clears its enabled key, and any other value
// leaves the task as it is.
void TaskActions::AfterRun() {
  const int n = s_.records.current;
  if (s_.records.Read(n, k::kAfterRun) == "1") s_.records.Delete();
  if (s_.records.Read(n, k::kAfterRun) == "0") s_.records.Remove(n, k::kEnabled);
}

}  // namespace pelvane
