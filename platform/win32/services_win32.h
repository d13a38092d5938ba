// The Win32 implementations of the small platform services.
#pragma once

#include <map>

#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/timers.h"
#include "platform/win32/wide.h"
#include "platform/window_manager.h"

namespace pelvane::win32 {

// Supplies the executable's folder, environment variables and the current folder, each as a
// narrowed string that is empty on failure.
class Environment final : public platform::Environment {
 public:
  std::string ExeFolder() override;
  std::string Variable(std::string_view name) override;
  std::string WorkingDirectory() override;
};

// Gives local time from the system clock and converts minute numbers, counted from 1970 in UTC, to
// local time.
class Clock final : public platform::Clock {
 public:
  platform::LocalTime Now() override;
  std::int64_t UtcMinute() override;
  platform::LocalTime LocalTimeAt(std::int64_t utcMinute) override;
  std::string WeekdayName(int weekday) override;
};

class Shell final : public platform::Shell {
 public:
  bool Execute(const platform::ShellRequest& request) override;
};

class WindowManager final : public platform::WindowManager {
 public:
  bool Exists(platform::WindowId window) override;
  std::string Title(platform::WindowId window) override;
  std::string ClassName(platform::WindowId window) override;
  void Show(platform::WindowId window, platform::Show how) override;
  void MoveTo(platform::WindowId window, int x, int y) override;
};

// Reads default values under HKEY_CLASSES_ROOT with a fallback to the user's classes, and writes
// only under the user's classes key.
class Registry final : public platform::Registry {
 public:
  std::optional<std::string> ReadClassesRootDefault(std::string_view subKey) override;
  bool WriteUserClassesDefault(std::string_view subKey, std::string_view value) override;
};

class Process final : public platform::Process {
 public:
  void ExitNow() override;
  void Sleep(int milliseconds) override;
  void PumpMessages() override;
  void TrimWorkingSet() override;
  std::unique_ptr<platform::HeldFile> HoldOpen(const std::string& path) override;
};

// Timers on a message-only window of the user-interface thread.
class Timers final : public platform::Timers {
 public:
  Timers();
  ~Timers() override;
  Id StartOnce(int milliseconds, std::function<void()> callback) override;
  Id StartRepeating(int milliseconds, std::function<void()> callback) override;
  void Stop(Id timer) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  // Runs the callback for one WM_TIMER, removing a one-shot entry first.
  void Fire(Id timer);
  // Shared by StartOnce and StartRepeating: takes the next id, records the entry, then sets the
  // Win32 timer.
  Id Start(int milliseconds, std::function<void()> callback, bool once);

  struct Entry {
    std::function<void()> callback;
    // True for StartOnce timers, which are stopped just before their only callback runs.
    bool once = false;
  };
  // Message-only window that receives WM_TIMER for every timer; it is destroyed with the object.
  HWND window_ = nullptr;
  // Next id to hand out; it is kept positive.
  Id nextId_ = 1;
  // Live timers by id. A timer counts as running only while it has an entry here.
  std::map<Id, Entry> entries_;
};

}  // namespace pelvane::win32
