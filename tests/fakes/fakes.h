// Fakes of the platform services: they behave like the system where the
// logic relies on it and record what was asked of them; some also write to
// a shared event log.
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
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/environment.h"
#include "platform/file_operations.h"
#include "platform/file_system.h"
#include "platform/global_hotkeys.h"
#include "platform/input.h"
#include "platform/media_player.h"
#include "platform/power.h"
#include "platform/process.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/shell_links.h"
#include "platform/sound.h"
#include "platform/timers.h"
#include "platform/window_manager.h"
#include "tests/fakes/event_log.h"

namespace pelvane_test {

namespace platform = pelvane::platform;

// Files in memory; paths compare without regard to ASCII case, as on Windows.
class FakeFileSystem : public platform::FileSystem {
 public:
  std::optional<std::string> ReadFile(const std::string& path) override;
  std::optional<platform::FileStamp> Stamp(const std::string& path) override;
  platform::WriteResult ReplaceContents(const std::string& path, std::string_view bytes) override;
  bool OverwriteInPlace(const std::string& path, std::string_view bytes) override;
  bool FileExists(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  std::vector<std::string> ListFiles(const std::string& folder) override;
  bool MakeFolder(const std::string& path) override;
  bool RemoveFile(const std::string& path) override;

  // Test side.
  void Put(const std::string& path, std::string bytes);  // as another writer would
  std::optional<std::string> Get(const std::string& path) const;
  void Remove(const std::string& path);
  void AddDirectory(const std::string& path);
  bool failWrites = false;  // every replace fails, as on a read-only file
  bool heldWrites = false;  // every replace finds the file held by another program
  bool failReads = false;   // files exist but cannot be read, as when opened without sharing
  // Nothing can be made or written in this folder, as when it is read-only
  // or its disk is full.
  void MakeReadOnly(const std::string& folder);
  int replaceCount = 0;
  int inPlaceCount = 0;
  int readCount = 0;

 private:
  struct File {
    std::string path;  // as first written
    std::string bytes;
    std::uint64_t writeTime = 0;
  };
  bool Writable(const std::string& path) const;
  std::map<std::string, File> files_;  // key: ASCII-lowered path
  std::set<std::string> directories_, readOnly_;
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

// A clock standing still at `now`, in a zone without daylight saving at UTC.
class FakeClock : public platform::Clock {
 public:
  platform::LocalTime Now() override { return now; }
  std::int64_t UtcMinute() override;
  platform::LocalTime LocalTimeAt(std::int64_t utcMinute) override;
  platform::LocalTime now{2026, 12, 17, 9, 30, 0, 0, 4};
};

// Logs "open <file>", followed by the parameters when there are any.
class FakeShell : public platform::Shell, private LogWriter {
 public:
  explicit FakeShell(EventLog* log = nullptr) : LogWriter(log) {}
  bool Execute(const platform::ShellRequest& request) override {
    requests.push_back(request);
    Log("open " + request.file + (request.parameters.empty() ? "" : " " + request.parameters));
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

// A clock that follows the fake timers' virtual time from the local time
// `start`; moving `offsetMs` sets the clock forward or back as a user would.
// Its zone is UTC plus `zoneOffset` minutes, changed at `zoneChanges` (UTC
// minutes, in order) as daylight saving changes it.
class FakeTimedClock : public platform::Clock {
 public:
  struct ZoneChange {
    std::int64_t atUtcMinute;
    int offsetMinutes;
  };
  FakeTimedClock(const FakeTimers& timers, platform::LocalTime start) : timers_(timers), start_(start) {}
  platform::LocalTime Now() override;
  std::int64_t UtcMinute() override;
  platform::LocalTime LocalTimeAt(std::int64_t utcMinute) override;
  long long offsetMs = 0;
  int zoneOffset = 0;
  std::vector<ZoneChange> zoneChanges;

 private:
  int OffsetAt(std::int64_t utcMinute) const;
  long long UtcMs() const;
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
  void Pause() override { ++pauses; }
  void Resume() override { ++resumes; }
  void SetVolume(int volume) override { volumes.push_back(volume); }
  std::vector<PlayRequest> plays;
  int stops = 0, pauses = 0, resumes = 0;
  std::vector<int> volumes;
};

// Like the system: one combination per id, and a combination held by one
// id (or by another program) is refused to every other.
class FakeGlobalHotkeys : public platform::GlobalHotkeys {
 public:
  struct Combination {
    int flags = 0, keyCode = 0;
    bool operator==(const Combination&) const = default;
    auto operator<=>(const Combination&) const = default;
  };
  bool Register(int id, int flags, int keyCode) override;
  void Unregister(int id) override { registered.erase(id); }

  // The id a press of the combination reaches, or 0.
  int IdFor(int flags, int keyCode) const;
  std::map<int, Combination> registered;
  std::vector<Combination> takenElsewhere;
  int registerCalls = 0;
};

class FakeInput : public platform::Input {
 public:
  void SendKeys(const std::vector<platform::KeyEvent>& events) override { sent.push_back(events); }
  void ContinueKeys(const std::vector<platform::KeyEvent>& events) override {
    sent.push_back(events);
    ++continued;
  }
  bool ModifiersHeld() override { return modifiersHeld; }
  void Click(platform::MouseButton button) override { clicks.push_back(button); }
  platform::Point CursorPos() override { return cursor; }
  void SetCursorPos(platform::Point where) override { cursor = where; }

  std::vector<std::vector<platform::KeyEvent>> sent;  // batches, continued ones too
  int continued = 0;
  bool modifiersHeld = false;  // the user's hand still on the hotkey
  std::vector<platform::MouseButton> clicks;
  platform::Point cursor{100, 200};
};

// Logs "run <command line>".
class FakeDesktop : public platform::Desktop, private LogWriter {
 public:
  explicit FakeDesktop(EventLog* log = nullptr) : LogWriter(log) {}
  platform::WindowId Foreground() override { return foreground; }
  void PostClose(platform::WindowId window) override { closed.push_back(window); }
  void SetTopMost(platform::WindowId window, bool topMost) override { topMostCalls.push_back({window, topMost}); }
  std::string ClipboardText() override { return clipboard; }
  void SendAppCommand(platform::WindowId window, std::uintptr_t wParam, std::intptr_t lParam) override {
    appCommands.push_back({window, wParam, lParam});
  }
  void SendMonitorPower(platform::WindowId window, int state) override { monitorPower.push_back({window, state}); }
  void SendMediaCommand(const std::string& command) override { mediaCommands.push_back(command); }
  bool RunCommandLine(const std::string& commandLine) override {
    commandLines.push_back(commandLine);
    Log("run " + commandLine);
    return true;
  }

  struct AppCommand {
    platform::WindowId window;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    bool operator==(const AppCommand&) const = default;
  };
  platform::WindowId foreground = 0;
  std::string clipboard;
  std::vector<platform::WindowId> closed;
  std::vector<std::pair<platform::WindowId, bool>> topMostCalls;
  std::vector<AppCommand> appCommands;
  std::vector<std::pair<platform::WindowId, int>> monitorPower;
  std::vector<std::string> mediaCommands;
  std::vector<std::string> commandLines;
};

class FakeProcesses : public platform::Processes {
 public:
  std::vector<platform::ProcessEntry> Snapshot() override { return running; }
  bool Terminate(std::uint32_t id) override;
  std::vector<platform::ProcessEntry> running;
  std::vector<std::uint32_t> terminated;
};

class FakeSound : public platform::Sound, private LogWriter {
 public:
  explicit FakeSound(EventLog* log = nullptr) : LogWriter(log) {}
  void PlayAsync(const std::string& file) override { Log("sound " + file); }
};

class FakeShellLinks : public platform::ShellLinks {
 public:
  bool Save(const platform::Shortcut& shortcut) override {
    saved.push_back(shortcut);
    return true;
  }
  std::string DesktopFolder() override { return "C:\\Users\\me\\Desktop"; }
  std::string SystemFolder() override { return "D:\\Win\\System32"; }
  std::vector<platform::Shortcut> saved;
  std::string Target(const std::string& path) override {
    const auto it = targets.find(path);
    return it == targets.end() ? "" : it->second;
  }
  std::map<std::string, std::string> targets;  // shortcut path -> target
};

// Answers questions from a queue (No when it runs out), input boxes from
// another (Cancel when it runs out), and logs them.
class FakeDialogs : public platform::Dialogs, private LogWriter {
 public:
  explicit FakeDialogs(EventLog* log = nullptr) : LogWriter(log) {}
  bool AskYesNo(const std::string& text, const std::string& title) override {
    Log("ask " + title + "|" + text);
    if (whileAsking) whileAsking();
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.erase(answers.begin());
    return yes;
  }
  void ShowMessage(const std::string& text, const std::string& title, platform::MessageIcon) override {
    Log("message " + title + "|" + text);
  }
  std::string OpenFile(const platform::OpenFileRequest& request) override {
    Log("open file " + request.title + "|" + request.filterName);
    lastOpenFile = request;
    return chosenFile;
  }
  std::string SaveFile(const platform::SaveFileRequest& request) override {
    Log("save file " + request.title + "|" + request.suggestedName);
    return savedFile;
  }
  std::optional<std::string> InputText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override {
    Log("input " + title + "|" + prompt + "|" + defaultText);
    if (typed.empty()) return std::nullopt;
    auto text = typed.front();
    typed.erase(typed.begin());
    return text;
  }
  std::string ChooseFolder() override {
    Log("choose folder");
    return chosenFolder;
  }
  platform::OpenFileRequest lastOpenFile;
  std::vector<bool> answers;
  // What the user does elsewhere while a question waits for its answer.
  std::function<void()> whileAsking;
  // What the user types into the input boxes, in turn; nothing: Cancel.
  std::vector<std::optional<std::string>> typed;
  std::string chosenFile, chosenFolder, savedFile;  // "": cancelled
};

}  // namespace pelvane_test
