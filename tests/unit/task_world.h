// A scheduler with its actions over fake services, on a clock that follows
// the fake timers, so whole days run in milliseconds.
#pragma once

#include <string>
#include <vector>

#include "core/ini_store.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "platform/codepage.h"
#include "tasks/scheduler.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/hotkey_fakes.h"

namespace pelvane::testing_tasks {

inline const std::string kIni = "C:\\Pelvane\\TOLV.INI";

// Everything the actions do, in order, as short lines.
struct EventLog {
  std::vector<std::string> lines;
  // rfind from position 0 can match only at the start, so "open" counts "open C:\a.exe" but not a
  // line merely containing it.
  std::size_t Count(const std::string& prefix) const {
    std::size_t c = 0;
    for (const auto& l : lines) c += l.rfind(prefix, 0) == 0;
    return c;
  }
};

class LoggingShell : public platform::Shell {
 public:
  explicit LoggingShell(EventLog& log) : log_(log) {}
  // Every request succeeds. It is kept whole in requests and logged as open, the file, and the
  // parameters when there are any.
  bool Execute(const platform::ShellRequest& r) override {
    requests.push_back(r);
    log_.lines.push_back("open " + r.file + (r.parameters.empty() ? "" : " " + r.parameters));
    return true;
  }
  std::vector<platform::ShellRequest> requests;

 private:
  EventLog& log_;
};

class LoggingWindows : public TaskWindows {
 public:
  explicit LoggingWindows(EventLog& log) : log_(log) {}
  void ShowReminder(const std::string& text, const std::string& minute) override {
    log_.lines.push_back("reminder " + text + " " + minute);
  }
  void CloseReminder() override { log_.lines.push_back("close reminder"); }
  void ShowCountdown(int mode, int seconds) override {
    log_.lines.push_back("countdown " + std::to_string(mode) + " " + std::to_string(seconds));
  }
  void CloseCountdown() override { log_.lines.push_back("close countdown"); }
  void ClosePicker() override { log_.lines.push_back("close picker"); }
  void CloseSettingsDialog() override { log_.lines.push_back("close settings"); }

 private:
  EventLog& log_;
};

struct TaskWorld {
  // The clock is driven by the fake timers from the given start, so advancing the timers moves the
  // time the scheduler reads. tmp points at C:\Temp, which exists in the fake file system.
  explicit TaskWorld(platform::LocalTime start = {2026, 3, 15, 8, 29, 30, 0, 0}) : clock(timers, start) {
    env.variables["tmp"] = "C:\\Temp";
    fs.AddDirectory("C:\\Temp");
  }

  // Writes section JH from "key=value" lines (UTF-8).
  void Tasks(const std::vector<std::string>& lines) {
    // The test literals are UTF-8, but the file's bytes are stored converted to CP936.
    std::string text = "[JH]\r\n";
    for (const auto& l : lines) text += l + "\r\n";
    fs.Put(kIni, platform::Utf8ToCp936(text));
  }
  std::string Jh(const std::string& key) { return store.Read(kIni, keys::kTasks, key); }
  bool HasJh(const std::string& key) { return store.Has(kIni, keys::kTasks, key); }

  // Start-up as the program runs it: the counter, the table, the minute clock.
  void Start() {
    actions.SetPanel(0x1234);
    // The start delay counter runs only when the scan bound is above zero, and it starts before
    // the table is loaded and the minute clock started.
    if (records.ScanBound() > 0) scheduler.StartStartDelayCounter();
    scheduler.LoadTaskTable();
    scheduler.StartMinuteClock();
  }
  // Seconds are turned into the milliseconds the fake timers count.
  void RunFor(long long seconds) { timers.Advance(seconds * 1000); }

  // Members are built in declaration order. Each one taking references, namely shell, windows,
  // store, settings, records, actions and scheduler, must stay below what it takes.
  EventLog log;
  fakes::FakeFileSystem fs;
  fakes::FakeEnvironment env;
  fakes::FakeTimers timers;
  fakes::FakeTimedClock clock;
  LoggingShell shell{log};
  fakes::FakeProcesses processes;
  fakes::FakeFileOperations files;
  fakes::FakePower power;
  fakes::FakeMediaPlayer player;
  LoggingWindows windows{log};
  IniStore store{fs};
  Settings settings{store, kIni};
  TaskRecords records{settings};
  // Starts with one true entry. Each hold the actions report is appended, so the last entry is the
  // current state.
  std::vector<bool> markerHeld{true};
  TaskActions actions{TaskActionServices{records, shell, processes, files, power, player, fs, env, clock, windows,
                                         [this](bool hold) { markerHeld.push_back(hold); }}};
  Scheduler scheduler{records, actions, clock, timers};
};

}  // namespace pelvane::testing_tasks
