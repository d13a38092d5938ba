// What the task editor's controls hold: the draft of a new task, which the
// save writes as a task record.
#pragma once

#include <string>

namespace pelvane {

// The trigger kinds the editor offers; TimeRepeat is the hidden option that
// no control selects, but the save still knows it.
enum class TriggerKind { Daily, Weekday, MonthDay, DayOfMonth, Startup, TimeRepeat };

// The units of a repeat interval, in the order of their list.
enum class RepeatUnit { None = -1, Seconds = 0, Minutes = 1, Hours = 2, Days = 3 };

struct TaskDraft {
  // Row 1 to 3.
  std::string path, name, time;
  std::string windowStyle = "1";  // "1" normal, "2" minimised, "3" maximised, "0" hidden
  bool newWindow = false;         // the box 新窗口打开
  std::string newWindowMark;      // "1" while that box is set, or from a web-marked icon
  bool countdown = false;
  std::string countdownSeconds = "15";

  TriggerKind kind = TriggerKind::Daily;
  std::string weekdayCode = "2";  // "1" Sunday .. "7" Saturday
  std::string monthDay;           // month "-" day
  std::string dayOfMonth = "1";
  std::string days = "0", hours = "0", minutes = "0", seconds = "60";

  // The repeat.
  std::string repeatValue = "30";
  RepeatUnit repeatUnit = RepeatUnit::None;
  std::string repeatCount = "2";
  bool endless = false;

  // Reminder and music.
  bool reminder = false;
  std::string reminderText;
  bool music = false;
  std::string musicFile, playCount = "1";
  int volume = -1;

  // Process check and process to end.
  bool whenAbsent = false;
  std::string checkName, whenAbsentPath;
  bool whenPresent = false;
  std::string whenPresentPath;
  std::string endName;

  // File operations.
  std::string source, destination;
  std::string deleteMode = "0";  // "0" directly, "1" to the recycle bin
  bool keepExisting = false, noProgress = false;

  // After a run.
  bool deleteAfterRun = false, clearAfterRun = false;

  // Editor state besides the controls.
  bool intervalSet = false;
  bool webAddressEntered = false;
};

}  // namespace pelvane
