// A scheduler with its actions over fake services, on a clock that follows
// the fake timers, so whole days run in milliseconds. Everything the
// actions do is logged to `log`.
#pragma once

#include <string>
#include <vector>

#include "core/ini_store.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "platform/codepage.h"
#include "tasks/scheduler.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/owner_fakes.h"

namespace pelvane_test {

inline const std::string kIni = "C:\\Pelvane\\TOLV.INI";

struct TaskWorld {
  explicit TaskWorld(platform::LocalTime start = {2026, 3, 15, 8, 29, 30, 0, 0}) : clock(timers, start) {
    env.variables["tmp"] = "C:\\Temp";
    fs.AddDirectory("C:\\Temp");
  }

  // Writes section JH from "key=value" lines (UTF-8).
  void Tasks(const std::vector<std::string>& lines) {
    std::string text = "[JH]\r\n";
    for (const auto& l : lines) text += l + "\r\n";
    fs.Put(kIni, platform::Utf8ToCp936(text));
  }
  std::string Jh(const std::string& key) { return store.Read(kIni, pelvane::keys::kTasks, key); }
  bool HasJh(const std::string& key) { return store.Has(kIni, pelvane::keys::kTasks, key); }

  // Start-up as the program runs it: the counter, the table, the minute clock.
  void Start() {
    actions.SetPanel(0x1234);
    scheduler.StartStartDelayCounter();
    scheduler.LoadTaskTable();
    scheduler.StartMinuteClock();
  }
  void RunFor(long long seconds) { timers.Advance(seconds * 1000); }

  EventLog log;
  FakeFileSystem fs;
  FakeEnvironment env;
  FakeTimers timers;
  FakeTimedClock clock;
  FakeShell shell{&log};
  FakeProcesses processes;
  FakeFileOperations files;
  FakePower power;
  FakeMediaPlayer player;
  FakeTaskWindows windows{&log};
  FakeSettingsDialog settingsDialog{&log};
  FakeInstanceMarker marker{&log};
  pelvane::IniStore store{fs};
  pelvane::Settings settings{store, kIni};
  pelvane::TaskRecords records{settings};
  pelvane::TaskActions actions{pelvane::TaskActionServices{records, shell, processes, files, power, player, fs, env,
                                                           clock, windows, settingsDialog, marker}};
  FakeMissedTasksView missedView{&log};
  pelvane::MissedTasks missed{settings, records, actions, missedView};
  pelvane::Scheduler scheduler{records, actions, missed, clock, timers};
};

}  // namespace pelvane_test
