// Fakes of the platform services for unit tests: they behave like the
// system where the logic relies on it and record what was asked of them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/text.h"
#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/file_operations.h"
#include "platform/file_system.h"
#include "platform/media_player.h"
#include "platform/power.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/timers.h"
#include "platform/window_manager.h"

namespace pelvane::fakes {

// Files in memory; paths compare without regard to ASCII case, as on Windows.
class FakeFileSystem : public platform::FileSystem {
 public:
  std::optional<std::string> ReadFile(const std::string& path) override;
  std::optional<platform::FileStamp> Stamp(const std::string& path) override;
  platform::WriteResult ReplaceContents(const std::string& path, std::string_view bytes) override;
  bool OverwriteInPlace(const std::string& path, std::string_view bytes) override;
  bool FileExists(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;

  // Test side.
  void Put(const std::string& path, std::string bytes);  // as another writer would
  std::optional<std::string> Get(const std::string& path) const;
  void Remove(const std::string& path);
  void AddDirectory(const std::string& path);
  bool failWrites = false;  // every replace fails, as on a read-only file
  bool heldWrites = false;  // every replace finds the file held by another program
  bool failReads = false;   // files exist but cannot be read, as when opened without sharing
  int replaceCount = 0;
  int inPlaceCount = 0;
  int readCount = 0;

 private:
  struct File {
    std::string bytes;
    std::uint64_t writeTime = 0;
  };
  std::map<std::string, File> files_;  // key: ASCII-lowered path
  std::set<std::string> directories_;
  std::uint64_t clock_ = 1;
};

class FakeEnvironment : public platform::Environment {
 public:
  std::string ExeFolder() override { return exeFolder; }
  std::string Variable(std::string_view name) override;
  std::string WorkingDirectory() override { return workingDirectory; }

  std::string exeFolder = "C:\\Pelvane";
  std::string workingDirectory = "C:\\Pelvane";
  std::map<std::string, std::string> variables;  // names ASCII-lowered
};

class FakeClock : public platform::Clock {
 public:
  platform::LocalTime Now() override { return now; }
  platform::LocalTime now{2026, 12, 17, 9, 30, 0, 0, 4};
};

class FakeShell : public platform::Shell {
 public:
  bool Execute(const platform::ShellRequest& request) override {
    requests.push_back(request);
    return accept;
  }
  std::vector<platform::ShellRequest> requests;
  bool accept = true;
};

class FakeWindowManager : public platform::WindowManager {
 public:
  struct Window {
    std::string title, className;
    int x = 0, y = 0;
    std::vector<platform::Show> shows;
  };
  bool Exists(platform::WindowId w) override { return windows.count(w) > 0; }
  std::string Title(platform::WindowId w) override { return Exists(w) ? windows[w].title : ""; }
  std::string ClassName(platform::WindowId w) override { return Exists(w) ? windows[w].className : ""; }
  void Show(platform::WindowId w, platform::Show how) override {
    if (Exists(w)) windows[w].shows.push_back(how);
  }
  void MoveTo(platform::WindowId w, int x, int y) override {
    if (Exists(w)) windows[w].x = x, windows[w].y = y;
  }
  std::map<platform::WindowId, Window> windows;
};

class FakeRegistry : public platform::Registry {
 public:
  std::optional<std::string> ReadClassesRootDefault(std::string_view subKey) override;
  bool WriteUserClassesDefault(std::string_view subKey, std::string_view value) override;
  std::map<std::string, std::string> values;  // key path (ASCII-lowered) -> default value
  bool failWrites = false;
};

class FakeProcess : public platform::Process {
 public:
  void ExitNow() override { ++exits; }
  void Sleep(int milliseconds) override { slept += milliseconds; }
  void PumpMessages() override { ++pumps; }
  void TrimWorkingSet() override { ++trims; }
  std::unique_ptr<platform::HeldFile> HoldOpen(const std::string& path) override;

  int exits = 0, slept = 0, pumps = 0, trims = 0;
  std::vector<std::string> held;  // paths held open now
  FakeFileSystem* fs = nullptr;   // when set, only existing files can be held
};

// Timers on a virtual clock: Advance(ms) fires what falls due, in time order.
class FakeTimers : public platform::Timers {
 public:
  Id StartOnce(int milliseconds, std::function<void()> callback) override;
  Id StartRepeating(int milliseconds, std::function<void()> callback) override;
  void Stop(Id timer) override { entries_.erase(timer); }

  void Advance(long long milliseconds);
  bool IsRunning(Id timer) const { return entries_.count(timer) > 0; }
  std::size_t RunningCount() const { return entries_.size(); }
  long long now = 0;  // virtual milliseconds since start

 private:
  struct Entry {
    long long due = 0;
    int period = 0;  // 0: once
    std::function<void()> callback;
  };
  Id Start(int milliseconds, std::function<void()> callback, bool once);
  std::map<Id, Entry> entries_;
  Id nextId_ = 1;
};

// A clock that follows the fake timers' virtual time from `start`; moving
// `offsetMs` sets the clock forward or back as a user would.
class FakeTimedClock : public platform::Clock {
 public:
  FakeTimedClock(const FakeTimers& timers, platform::LocalTime start) : timers_(timers), start_(start) {}
  platform::LocalTime Now() override;
  long long offsetMs = 0;

 private:
  const FakeTimers& timers_;
  platform::LocalTime start_;
};

class FakePower : public platform::Power {
 public:
  void EnableShutdownPrivilege() override { ++privilegeRequests; }
  void ExitSession(unsigned flags) override { exits.push_back(flags); }
  int privilegeRequests = 0;
  std::vector<unsigned> exits;
};

class FakeFileOperations : public platform::FileOperations {
 public:
  bool Run(const platform::FileOperationRequest& request) override {
    requests.push_back(request);
    return true;
  }
  std::string ExistingFileName(const std::string& path) override {
    auto it = fileNames.find(path);
    return it == fileNames.end() ? std::string() : it->second;
  }
  std::vector<platform::FileOperationRequest> requests;
  std::map<std::string, std::string> fileNames;  // path -> name of the file it denotes
};

class FakeMediaPlayer : public platform::MediaPlayer {
 public:
  struct PlayRequest {
    std::string file;
    std::optional<int> volume, playCount;
    bool operator==(const PlayRequest&) const = default;
  };
  void Play(const std::string& file, std::optional<int> volume, std::optional<int> playCount) override {
    plays.push_back({file, volume, playCount});
  }
  void Stop() override { ++stops; }
  std::vector<PlayRequest> plays;
  int stops = 0;
};

}  // namespace pelvane::fakes
