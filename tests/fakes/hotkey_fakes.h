// Fakes of the services behind the hotkey functions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/global_hotkeys.h"
#include "platform/input.h"
#include "platform/processes.h"

namespace pelvane::fakes {

// Like the system: one combination per id, and a combination held by one
// id (or by another program) is refused to every other.
class FakeGlobalHotkeys : public platform::GlobalHotkeys {
 public:
  // One key code with its modifier flags; equal fields mean the same hotkey.
  struct Combination {
    int flags = 0, keyCode = 0;
    bool operator==(const Combination&) const = default;
    // Ordering lets combinations sort or key ordered containers.
    auto operator<=>(const Combination&) const = default;
  };
  // Refuses an id already in use, a key code outside 1 to 254, and any combination held elsewhere
  // or by another id.
  bool Register(int id, int flags, int keyCode) override;
  // Frees the combination for other ids; an unknown id is left as is.
  void Unregister(int id) override { registered.erase(id); }

  // The id a press of the combination reaches, or 0.
  int IdFor(int flags, int keyCode) const;
  // Id to its combination; tests may also fill it directly to pose as earlier registrations.
  std::map<int, Combination> registered;
  // Combinations another program holds, refused to every id.
  std::vector<Combination> takenElsewhere;
  // Grows on each Register call, whether or not it succeeds.
  int registerCalls = 0;
};

// Records input instead of sending it; the cursor only moves when set.
class FakeInput : public platform::Input {
 public:
  void SendKeys(const std::vector<platform::KeyEvent>& events) override { sent.push_back(events); }
  // Goes into the same list as SendKeys, so `continued` is the only way to tell such batches
  // apart.
  void ContinueKeys(const std::vector<platform::KeyEvent>& events) override {
    sent.push_back(events);
    ++continued;
  }
  void Click(platform::MouseButton button) override { clicks.push_back(button); }
  platform::Point CursorPos() override { return cursor; }
  void SetCursorPos(platform::Point where) override { cursor = where; }

  // One entry per call, in call order.
  std::vector<std::vector<platform::KeyEvent>> sent;  // batches, continued ones too
  int continued = 0;
  std::vector<platform::MouseButton> clicks;
  // Where CursorPos answers from until SetCursorPos moves it.
  platform::Point cursor{100, 200};
};

// Records each request to the desktop; the foreground window and clipboard come from the fields
// tests set.
class FakeDesktop : public platform::Desktop {
 public:
  platform::WindowId Foreground() override { return foreground; }
  void PostClose(platform::WindowId window) override { closed.push_back(window); }
  void SetTopMost(platform::WindowId window, bool topMost) override { topMostCalls.push_back({window, topMost}); }
  std::string ClipboardText() override { return clipboard; }
  void SendAppCommand(platform::WindowId window, std::uintptr_t wParam, std::intptr_t lParam) override {
    appCommands.push_back({window, wParam, lParam});
  }
  void SendMonitorPower(platform::WindowId window, int state) override { monitorPower.push_back({window, state}); }
  void SendMediaCommand(const std::string& command) override { mediaCommands.push_back(command); }
  // Always reports success, so callers never take their failure path here.
  bool RunCommandLine(const std::string& commandLine) override {
    commandLines.push_back(commandLine);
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
  // Returns the list as it stands, so a later Terminate does not change a snapshot already taken.
  std::vector<platform::ProcessEntry> Snapshot() override { return running; }
  bool Terminate(std::uint32_t id) override;
  // Ids killed through Terminate, in order.
  std::vector<platform::ProcessEntry> running;
  std::vector<std::uint32_t> terminated;
};

}  // namespace pelvane::fakes
