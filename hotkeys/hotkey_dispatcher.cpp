#include "hotkeys/hotkey_dispatcher.h"

#include "core/end_process.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/settings_keys.h"
#include "core/web_browser.h"
#include "hotkeys/hotkey_settings.h"
#include "hotkeys/key_names.h"
#include "hotkeys/key_sequence.h"

namespace pelvane {
namespace {

using enum SystemFunction;

// Application commands of the volume functions, as the panel sends them.
constexpr std::uintptr_t kVolumeWParam = 0x30292;
constexpr std::uintptr_t kMuteWParam = 2100912;
constexpr std::intptr_t kVolumeUp = 0xA0000;
constexpr std::intptr_t kVolumeDown = 0x90000;
constexpr std::intptr_t kVolumeMute = 0x80000;
constexpr int kMonitorLowPower = 1;

constexpr std::string_view kCdDoorOpen = "set  CDAudio  door  open";
constexpr std::string_view kCdDoorClosed = "set  CDAudio  door  closed";
constexpr std::string_view kMyComputer = "explorer /n,::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
constexpr std::string_view kMyDocuments = "explorer /n,::{450D8FBA-AD25-11D0-98A8-0800361B1103}";
constexpr std::string_view kExplorer = "explorer /n,/e,::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
constexpr std::string_view kControlPanel = "rundll32.exe shell32.dll,Control_RunDLL";

}  // namespace

HotkeyDispatcher::HotkeyDispatcher(const HotkeyServices& services, const HotkeyOwners& owners)
    : s_(services), o_(owners), store_(services.settings) {
  subscription_ = s_.settings.Subscribe(
      {{std::string(keys::kGeneral), {std::string(keys::kHotkeysEnabled)}}, {std::string(hotkey_keys::kSection), {}}},
      [this](const SettingsChange& change) { OnSettingsChanged(change); });
}

void HotkeyDispatcher::OnSettingsChanged(const SettingsChange& change) {
  if (change.Touches(keys::kGeneral, keys::kHotkeysEnabled)) {
    if (HotkeySettings(s_.settings).Enabled()) {
      StartRegistration();
    } else {
      SetHotkey(1, "", kSetHotkeyDel);  // off means off: the combinations are free for others
    }
    return;
  }
  // The hotkey page registers its own changes again itself; records that
  // someone else changed are registered anew as they now say.
  if (change.FromOutside()) StartRegistration();
}

HotkeyDispatcher::~HotkeyDispatcher() {
  s_.timers.Stop(registrationTimer_);
  s_.timers.Stop(monitorTimer_);
  s_.timers.Stop(retryTimer_);
}

void HotkeyDispatcher::StartRegistration() {
  s_.timers.Stop(registrationTimer_);
  registrationTimer_ = s_.timers.StartRepeating(kRegistrationPeriodMs, [this] { RegisterAllHotkeys(); });
}

void HotkeyDispatcher::RegisterAllHotkeys() {
  // A missing switch counts as on: the settings dialog shows the box
  // 禁用热键 unticked then, and a fresh install must answer its hotkeys.
  SettingsBatch batch(s_.settings);  // one look at the file for the whole pass
  if (!HotkeySettings(s_.settings).Enabled()) {
    // Switched off: no timer waits for the switch, since every way of
    // turning it on starts the pass again.
    s_.timers.Stop(registrationTimer_);
    registrationTimer_ = 0;
    return;
  }
  capturing_ = false;
  const int count = store_.Count();
  // Ids past the last record (deleted since) must not hold the combination
  // the renumbered record now needs.
  for (auto it = registered_.upper_bound(count); it != registered_.end();) {
    s_.hotkeys.Unregister(*it);
    it = registered_.erase(it);
  }
  refused_.erase(refused_.upper_bound(count), refused_.end());
  for (int i = 1; i <= count; ++i) RegisterRecord(i);
  s_.timers.Stop(registrationTimer_);
  registrationTimer_ = 0;
  UpdateRetry();
}

void HotkeyDispatcher::RegisterRecord(int id) {
  SetHotkey(id, store_.Modifiers(id) + "," + store_.KeyCode(id), kSetHotkeyAdd);
}

void HotkeyDispatcher::RegisterAgain() {
  // While the key box has them, closing the page registers them again.
  if (capturing_ || !installed_) return;
  SettingsBatch batch(s_.settings);
  std::set<int> ids = registered_;
  ids.insert(refused_.begin(), refused_.end());
  const int count = store_.Count();
  for (int id : ids) {
    if (id <= count) RegisterRecord(id);
  }
  UpdateRetry();
}

void HotkeyDispatcher::RetryRefused() {
  if (capturing_ || !installed_) return;
  SettingsBatch batch(s_.settings);
  const int count = store_.Count();
  for (int id : std::set<int>(refused_)) {
    if (id <= count) {
      RegisterRecord(id);
    } else {
      refused_.erase(id);
    }
  }
  UpdateRetry();
}

void HotkeyDispatcher::UpdateRetry() {
  const bool wanted = !refused_.empty() && !capturing_;
  if (wanted && !retryTimer_) retryTimer_ = s_.timers.StartRepeating(kRefusedRetryMs, [this] { RetryRefused(); });
  if (!wanted && retryTimer_) {
    s_.timers.Stop(retryTimer_);
    retryTimer_ = 0;
  }
}

bool HotkeyDispatcher::SetHotkey(int id, std::string_view text, std::string_view command) {
  std::string_view modifiers;
  std::optional<std::int32_t> code;
  if (const auto comma = text.find(','); comma != std::string_view::npos) {
    modifiers = text.substr(0, comma);
    code = ParseWholeNumber(text.substr(comma + 1));
  } else {
    code = text.empty() ? std::optional<std::int32_t>(0) : ParseWholeNumber(text);
  }
  if (!code) return false;
  installed_ = true;
  if (command == kSetHotkeyAdd) {
    // Release what this id held before, so an updated record's old
    // combination stops answering.
    s_.hotkeys.Unregister(id);
    if (*code >= 0 && s_.hotkeys.Register(id, ModifierFlags(modifiers), *code)) {
      registered_.insert(id);
      refused_.erase(id);
    } else {
      registered_.erase(id);
      refused_.insert(id);
    }
    UpdateRetry();
  } else if (command == kSetHotkeyDel) {
    installed_ = false;
    // Off means off: other programs may use the combinations now.
    ReleaseAll();
  }
  return true;
}

void HotkeyDispatcher::ReleaseAll() {
  for (int id : registered_) s_.hotkeys.Unregister(id);
  registered_.clear();
  refused_.clear();
  UpdateRetry();
}

bool HotkeyDispatcher::ReleaseForCapture() {
  const bool held = !registered_.empty() || !refused_.empty();
  for (int id : registered_) s_.hotkeys.Unregister(id);
  registered_.clear();
  capturing_ = true;
  UpdateRetry();
  return held;
}

void HotkeyDispatcher::Release(int id) {
  s_.hotkeys.Unregister(id);
  registered_.erase(id);
  refused_.erase(id);
  UpdateRetry();
}

void HotkeyDispatcher::OnHotkey(int id) {
  if (!installed_) return;
  // Only the pressed record is read: every record's target was read in
  // the past, to the same effect.
  if (id < 1 || id > store_.Count()) return;
  Perform(id, store_.Read(id));
}

void HotkeyDispatcher::Perform(int id, const HotkeyRecord& record) {
  const HotkeyAction action = ClassifyHotkey(record);
  switch (action.kind) {
    case HotkeyKind::WebAddress:
      OpenWebAddress(action.argument);
      break;
    case HotkeyKind::Path:
      OpenPath(action.argument);
      break;
    case HotkeyKind::TypeText:
      // A press while a text is still being typed does not start another.
      if (!typing_.Running()) typing_.Start(ParseKeySequence(action.argument));
      break;
    case HotkeyKind::EndProcess:
      for (int i = 0; i < kEndProcessRepeats; ++i) EndProcessByName(s_.processes, action.argument);
      break;
    case HotkeyKind::System:
      PerformSystem(id, record, action.function);
      break;
  }
}

void HotkeyDispatcher::PerformSystem(int id, const HotkeyRecord& record, SystemFunction f) {
  switch (f) {
    case VolumeUp:
      s_.desktop.SendAppCommand(panel_, kVolumeWParam, kVolumeUp);
      break;
    case VolumeDown:
      s_.desktop.SendAppCommand(panel_, kVolumeWParam, kVolumeDown);
      break;
    case Mute:
      s_.desktop.SendAppCommand(panel_, kMuteWParam, kVolumeMute);
      break;
    case MonitorOff:
      // The wait lets the keys of the hotkey come up first, so their
      // release does not wake the monitor; a timer keeps the panel alive.
      s_.timers.Stop(monitorTimer_);
      monitorTimer_ = s_.timers.StartOnce(kMonitorOffDelayMs, [this] {
        monitorTimer_ = 0;
        s_.desktop.SendMonitorPower(panel_, kMonitorLowPower);
      });
      break;
    case MyComputer:
      s_.desktop.RunCommandLine(std::string(kMyComputer));
      break;
    case MyDocuments:
      s_.desktop.RunCommandLine(std::string(kMyDocuments));
      break;
    case Explorer:
      s_.desktop.RunCommandLine(std::string(kExplorer));
      break;
    case ControlPanel:
      s_.desktop.RunCommandLine(std::string(kControlPanel));
      break;
    case HideShow:
      HideOrShow();
      break;
    case Quit:
      o_.exit.Exit();
      break;
    case CdDoor:
      cdDoorOpen_ = !cdDoorOpen_;
      s_.desktop.SendMediaCommand(std::string(cdDoorOpen_ ? kCdDoorOpen : kCdDoorClosed));
      break;
    case CloseWindow: {
      const platform::WindowId fg = s_.desktop.Foreground();
      if (fg != 0 && fg != panel_) s_.desktop.PostClose(fg);
      break;
    }
    case MaximiseWindow:
      ToggleMaximised();
      break;
    case TopMostWindow:
      ToggleTopMost();
      break;
    case LeftClick:
      s_.input.Click(platform::MouseButton::Left);
      break;
    case RightClick:
      s_.input.Click(platform::MouseButton::Right);
      break;
    case MouseUp:
      MoveCursor(0, -pointerStep_);
      break;
    case MouseDown:
      MoveCursor(0, pointerStep_);
      break;
    case MouseLeft:
      MoveCursor(-pointerStep_, 0);
      break;
    case MouseRight:
      MoveCursor(pointerStep_, 0);
      break;
    case ClipboardAsWebAddress:
      if (const std::string text = s_.desktop.ClipboardText(); !text.empty()) OpenWebAddress(text);
      break;
    case SuspendHotkeys:
      Suspend(id, record);
      break;
    case EndProcess:
    case TypeText:
      break;  // records, not codes: ClassifyHotkey never gives these here
  }
}

void HotkeyDispatcher::OpenWebAddress(const std::string& address) {
  s_.shell.Execute(WebAddressRequest(s_.settings, s_.fs, address));
}

void HotkeyDispatcher::OpenPath(const std::string& target) {
  platform::ShellRequest r;
  r.owner = panel_;
  r.file = target;
  r.directory = WorkingDirectoryOf(target, s_.fs);
  s_.shell.Execute(r);
}

void HotkeyDispatcher::HideOrShow() {
  RunFlags& flags = s_.flags;
  if (flags.showToggle) {
    o_.panel.Show();
    flags.hidden = false;
    flags.showToggle = false;
  } else {
    flags.showToggle = true;
    o_.settingsDialog.Close();
    o_.taskEditor.Hide();
    o_.panel.Hide();
    flags.hidden = true;
  }
}

void HotkeyDispatcher::ToggleMaximised() {
  const platform::WindowId fg = s_.desktop.Foreground();
  if (fg == 0) return;
  if (fg == lastMaximised_) {
    s_.windows.Show(fg, maximised_ ? platform::Show::Normal : platform::Show::Maximized);
    maximised_ = !maximised_;
  } else {
    s_.windows.Show(fg, platform::Show::Maximized);
    lastMaximised_ = s_.desktop.Foreground();
    maximised_ = true;
  }
}

void HotkeyDispatcher::ToggleTopMost() {
  const platform::WindowId fg = s_.desktop.Foreground();
  if (fg == 0) return;
  if (fg == lastTopMost_) {
    topMost_ = !topMost_;
    s_.desktop.SetTopMost(fg, topMost_);
  } else {
    s_.desktop.SetTopMost(fg, true);
    lastTopMost_ = s_.desktop.Foreground();
    topMost_ = true;
  }
}

void HotkeyDispatcher::MoveCursor(int dx, int dy) {
  platform::Point p = s_.input.CursorPos();
  p.x += dx;
  p.y += dy;
  s_.input.SetCursorPos(p);
}

void HotkeyDispatcher::Suspend(int id, const HotkeyRecord& record) {
  if (suspended_) {
    suspended_ = false;
    StartRegistration();
    return;
  }
  suspended_ = true;
  ReleaseAll();
  SetHotkey(id, record.modifiers + "," + record.keyCode, kSetHotkeyAdd);
}

}  // namespace pelvane
