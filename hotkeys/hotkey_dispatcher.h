// Makes the hotkey records live: the registration pass on its 100 ms timer,
// SetHotkey, and the dispatch of a press to the record's action.
#pragma once

#include <set>
#include <string_view>

#include "core/owners.h"
#include "core/run_flags.h"
#include "core/settings.h"
#include "core/startup.h"
#include "hotkeys/chunked_typing.h"
#include "hotkeys/hotkey_store.h"
#include "platform/desktop.h"
#include "platform/file_system.h"
#include "platform/global_hotkeys.h"
#include "platform/input.h"
#include "platform/processes.h"
#include "platform/shell.h"
#include "platform/timers.h"
#include "platform/window_manager.h"

namespace pelvane {

struct HotkeyServices {
  Settings& settings;
  platform::Timers& timers;
  platform::GlobalHotkeys& hotkeys;
  platform::Input& input;
  platform::Desktop& desktop;
  platform::WindowManager& windows;
  platform::Shell& shell;
  platform::FileSystem& fs;
  platform::Processes& processes;
  RunFlags& flags;
};

// The owners of the windows the hide, show and quit functions reach.
struct HotkeyOwners {
  PanelFrame& panel;
  SettingsDialog& settingsDialog;
  TaskEditor& taskEditor;
  ProgramExit& exit;
};

inline constexpr int kRegistrationPeriodMs = 100;
// A combination the system refused is tried again this often, quietly,
// until it is had.
inline constexpr int kRefusedRetryMs = 30'000;
inline constexpr int kMonitorOffDelayMs = 500;
inline constexpr int kEndProcessRepeats = 10;
inline constexpr std::string_view kSetHotkeyAdd = "Add";
inline constexpr std::string_view kSetHotkeyDel = "Del";

class HotkeyDispatcher final : public HotkeyStartup {
 public:
  // Follows the switch 禁用热键 and the records as someone else changes them.
  HotkeyDispatcher(const HotkeyServices& services, const HotkeyOwners& owners);
  ~HotkeyDispatcher();
  HotkeyDispatcher(const HotkeyDispatcher&) = delete;
  HotkeyDispatcher& operator=(const HotkeyDispatcher&) = delete;

  void SetPanel(platform::WindowId panel) { panel_ = panel; }
  void SetPointerMoveStep(int pixels) override { pointerStep_ = pixels; }

  // Starts the repeating registration pass (a second start restarts it).
  void StartRegistration() override;
  bool RegistrationRunning() const { return registrationTimer_ != 0; }
  // One tick of the pass.
  void RegisterAllHotkeys();

  // `text`: stored modifiers, ",", key code. `command`: "Add" or "Del".
  // False when the key code is not a number.
  bool SetHotkey(int id, std::string_view text, std::string_view command);

  // Whether the system refused id's combination the last time it was
  // registered (another program holds it, or the key is invalid).
  bool Refused(int id) const { return refused_.count(id) > 0; }
  // Whether the refused ones are being tried again: while something is
  // refused, except while the combinations are released for the key box.
  bool RetryRunning() const { return retryTimer_ != 0; }
  // The computer woke or the session was unlocked: what the program holds
  // or was refused is registered again as its record says, and nothing
  // else; a combination one record holds is never released for another.
  void RegisterAgain();
  // Releases what id holds, for a record that is deleted or renumbered.
  void Release(int id);
  // Releases every combination for a while, so that pressing one reaches
  // the window in front (the hotkey page's key box) instead of its action;
  // what was refused stays known, and is not tried again meanwhile. False
  // when nothing was held or waiting to be had. The next registration pass
  // takes them again.
  bool ReleaseForCapture();

  // Whether presses are dispatched (between the first registration and the
  // disable step).
  bool Installed() const { return installed_; }
  bool Suspended() const { return suspended_; }

  // The hotkey message with this id arrived at the panel.
  void OnHotkey(int id);

 private:
  void Perform(int id, const HotkeyRecord& record);
  void PerformSystem(int id, const HotkeyRecord& record, SystemFunction f);
  void OpenPath(const std::string& target);
  void OpenWebAddress(const std::string& address);
  void HideOrShow();
  void ToggleMaximised();
  void ToggleTopMost();
  void MoveCursor(int dx, int dy);
  void Suspend(int id, const HotkeyRecord& record);
  void ReleaseAll();
  void OnSettingsChanged(const SettingsChange& change);
  // Registers id's combination as its record stores it now.
  void RegisterRecord(int id);
  // Each tick of the retry: the refused ids that are still records.
  void RetryRefused();
  // Starts or stops the retry as what is refused asks.
  void UpdateRetry();

  HotkeyServices s_;
  HotkeyOwners o_;
  HotkeyStore store_;
  ChunkedTyping typing_{s_.input, s_.timers};
  platform::WindowId panel_ = 0;
  int pointerStep_ = 10;
  platform::Timers::Id registrationTimer_ = 0;
  platform::Timers::Id monitorTimer_ = 0;
  platform::Timers::Id retryTimer_ = 0;
  bool installed_ = false;
  // The combinations are released for the hotkey page's key box.
  bool capturing_ = false;
  bool suspended_ = false;
  bool cdDoorOpen_ = false;
  platform::WindowId lastMaximised_ = 0;
  bool maximised_ = false;
  platform::WindowId lastTopMost_ = 0;
  bool topMost_ = false;
  std::set<int> registered_;  // ids holding a combination now
  std::set<int> refused_;     // ids whose last registration the system refused
  SettingsSubscription subscription_;
};

}  // namespace pelvane
