// The settings dialog over the launcher rig: its three frames' presenters
// on fake views, the hotkey dispatcher on fake hotkeys, and a window that
// runs the user's script while "modal". What the frames show is kept by
// the fake views; what the owners were asked goes to the shared log.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/process_picker.h"
#include "hotkeys/hotkey_dispatcher.h"
#include "hotkeys/hotkey_page.h"
#include "hotkeys/key_names.h"
#include "launcher/group_manager.h"
#include "launcher/group_menu.h"
#include "launcher/icon_properties.h"
#include "shell/backups_frame.h"
#include "shell/option_notices.h"
#include "shell/properties_frame.h"
#include "shell/settings_contents.h"
#include "shell/settings_dialog.h"
#include "tests/rigs/launcher_rig.h"

namespace pelvane_test {

// Keeps the last value each presenter call set, so a test reads what the properties frame shows.
// `boxes` is indexed by the OptionBox value cast to a size, one slot per box up to
// kOptionBoxCount.
class FakePropertiesView : public pelvane::PropertiesView {
 public:
  void SetCaption(const std::string& c) override { caption = c; }
  void SetBox(pelvane::OptionBox box, bool ticked) override { boxes[static_cast<std::size_t>(box)] = ticked; }
  void ShowStartInTray(bool shown) override { startInTrayShown = shown; }
  void SelectRunState(std::optional<int> state) override { runState = state; }
  void SelectTheme(std::optional<int> t) override { theme = t; }
  void SetModeCaption(const std::string& c) override { modeCaption = c; }
  void EnableThemes(bool enabled) override { themesEnabled = enabled; }
  void ShowCustomColour(bool shown) override { customColourShown = shown; }
  // `at` throws std::out_of_range for a part outside 0 to 2, so a presenter writing a fourth
  // colour part fails the test loudly instead of writing past the array.
  void SetColourText(int part, const std::string& text) override { colour.at(static_cast<std::size_t>(part)) = text; }
  void SetPreview(pelvane::Rgb c) override { preview = c; }
  void ShowOpacityControls(bool shown) override { opacityShown = shown; }
  void SetOpacityBar(int level) override { opacityBar = level; }
  void SetOpacityApplyCaption(const std::string& c) override { opacityApplyCaption = c; }

  bool Ticked(pelvane::OptionBox box) const { return boxes[static_cast<std::size_t>(box)]; }
  std::string caption, modeCaption, opacityApplyCaption;
  std::array<bool, pelvane::kOptionBoxCount> boxes{};
  bool startInTrayShown = false, themesEnabled = false, customColourShown = false, opacityShown = false;
  std::optional<int> runState, theme;
  std::array<std::string, 3> colour;
  pelvane::Rgb preview;
  int opacityBar = 0;
};

class FakeGroupFrameView : public pelvane::launcher::GroupFrameView {
 public:
  // A new list drops the selection to -1, so a test must call SelectLine, or PickGroup on the rig,
  // after any refill.
  void SetList(const std::vector<std::string>& names) override {
    lines = names;
    selected = -1;
  }
  void SelectLine(int index) override { selected = index; }
  void EnableGroupButtons(bool enabled) override { buttonsEnabled = enabled; }
  void SetCaption(const std::string& c) override { caption = c; }
  void SetSummary(const std::string& s) override { summary = s; }
  std::vector<std::string> lines;
  int selected = -1;
  bool buttonsEnabled = false;
  std::string caption, summary;
};

class FakeIconFrameView : public pelvane::launcher::IconFrameView {
 public:
  void SetCaption(const std::string& c) override { caption = c; }
  void SetTexts(const std::string& p, const std::string& c) override {
    path = p;
    captionBox = c;
  }
  void SetIconBox(const std::string& source) override { iconBox = source; }
  // Each box keeps whether it is shown and whether it is ticked, so a hidden box that is still
  // ticked can be told apart from one that was never ticked.
  void SetWebMarkBox(bool shown, bool ticked) override { webMark = {shown, ticked}; }
  void SetIconFileBox(bool shown, bool ticked) override { iconFile = {shown, ticked}; }
  struct Box {
    bool shown = false, ticked = false;
    // The defaulted comparison lets a test check a box against a `{shown, ticked}` pair with
    // EXPECT_EQ.
    bool operator==(const Box&) const = default;
  };
  std::string caption, path, captionBox, iconBox;
  Box webMark, iconFile;
};

class FakeHotkeyPageView : public pelvane::HotkeyPageView, private LogWriter {
 public:
  explicit FakeHotkeyPageView(EventLog* log) : LogWriter(log) {}
  void SetCaption(const std::string& c) override { caption = c; }
  void SetKeyText(const std::string& t) override { keyText = t; }
  void SetPath(const std::string& t) override { path = t; }
  void SetName(const std::string& t) override { name = t; }
  void EnablePath(bool e) override { pathEnabled = e; }
  void EnableSave(bool e) override { saveEnabled = e; }
  void SelectFunction(int p) override { function = p; }
  void ShowManager(bool s) override { managerShown = s; }
  void SetList(const std::vector<std::string>& l) override {
    lines = l;
    selected = -1;
  }
  void SelectLine(int i) override { selected = i; }
  void EnableDelete(bool e) override { deleteEnabled = e; }
  // kNames follows the HotkeyField order. Focus is both kept and logged, so a test can see where
  // focus moved among the owners' other logged events.
  void Focus(pelvane::HotkeyField f) override {
    static const char* const kNames[] = {"key box", "path box", "name box", "list"};
    focus = f;
    Log(std::string("focus ") + kNames[static_cast<int>(f)]);
  }
  std::string caption, keyText, path, name;
  bool pathEnabled = false, saveEnabled = false, managerShown = false, deleteEnabled = false;
  int function = -1, selected = -1;
  std::vector<std::string> lines;
  std::optional<pelvane::HotkeyField> focus;
};

class FakeBackupsView : public pelvane::BackupsView {
 public:
  void SetCaption(const std::string& c) override { caption = c; }
  void SetRows(const std::vector<pelvane::BackupRow>& r) override {
    rows = r;
    selected = -1;
  }
  void SelectRow(int index) override { selected = index; }
  void EnableRestore(bool e) override { restoreEnabled = e; }
  void SetStatus(const std::string& text) override { status = text; }
  std::string caption, status;
  std::vector<pelvane::BackupRow> rows;
  int selected = -1;
  bool restoreEnabled = false;
};

// The process picker's window: the line the user double-clicks, or none.
class FakePickerView : public pelvane::ProcessPickerView {
 public:
  // Keeps the names offered. If a line is set and the picker is wired, it double-clicks that line
  // through the picker, so the picker itself handles the pick. `line` is not cleared, so each
  // later opening picks it again.
  void RunModal(const std::vector<std::string>& names) override {
    shown = names;
    if (line && picker) picker->OnDoubleClick(*line);
  }
  void Close() override {}
  pelvane::ProcessPicker* picker = nullptr;
  std::optional<int> line;
  std::vector<std::string> shown;
};

// Runs `script` while "modal", as the user acting on the open dialog; a
// dialog the script left open is closed as Esc would.
class FakeSettingsWindow : public pelvane::SettingsWindowView, private LogWriter {
 public:
  explicit FakeSettingsWindow(EventLog* log) : LogWriter(log) {}
  void ShowFrame(pelvane::SettingsFrame f) override { frame = f; }
  // Runs the script synchronously, so the dialog's open call returns only after the script has
  // acted. A dialog the script left open is closed through its owner, as Esc would. `runs` counts
  // every opening, including ones the script ended early.
  void RunModal() override {
    open = true;
    Log("dialog opens");
    ++runs;
    if (script) script();
    if (open && owner) owner->Close();
  }
  // After this, IsOpen reports false, which is what RunModal checks before closing the dialog
  // itself.
  void EndModal() override {
    open = false;
    Log("dialog closes");
  }
  bool IsOpen() const override { return open; }
  void Prepare() override { ++prepared; }
  pelvane::SettingsDialog* owner = nullptr;
  std::optional<pelvane::SettingsFrame> frame;
  bool open = false;
  int runs = 0;
  int prepared = 0;  // before each loading
  std::function<void()> script;
};

struct SettingsDialogRig : LauncherRig {
  // The picker and dialog are members built later than this point, but taking their addresses here
  // is fine. The pointers are only used once RunModal runs, after the rig is fully built.
  explicit SettingsDialogRig(const std::string& iniUtf8 = "") : LauncherRig(iniUtf8) {
    window.owner = &dialog;
    pickerView.picker = &picker;
  }

  // Opens the frame and runs `script` while it is open.
  void OpenProperties(std::function<void()> script = {}) {
    // Each Open replaces the window's script. An empty script means the dialog opens and is closed
    // at once as by Esc, which runs the frame's loading with no user action.
    window.script = std::move(script);
    dialog.OpenProperties();
  }
  void OpenGroups(std::function<void()> script = {}) {
    window.script = std::move(script);
    dialog.OpenGroupManagement();
  }
  void OpenIcon(std::function<void()> script = {}) {
    window.script = std::move(script);
    dialog.OpenIconProperties();
  }
  void OpenHotkeys(std::function<void()> script = {}, const pelvane::IconPrefill& icon = {}) {
    window.script = std::move(script);
    dialog.OpenHotkeys(icon);
  }
  void OpenBackups(std::function<void()> script = {}) {
    window.script = std::move(script);
    dialog.OpenBackups();
  }
  // The user presses the keys down in order and lets them go in reverse,
  // in the key box; `mask` follows the modifiers held.
  void PressInKeyBox(const std::vector<int>& codes) {
    // `mask` tracks the modifiers still held. For example, with codes {17, 65}, key 17 goes down
    // with Ctrl, key 65 goes down with Ctrl, key 65 comes up with Ctrl, and key 17 comes up with
    // the mask back at 0. Only codes 16, 17 and 18 change the mask.
    int mask = 0;
    auto bit = [](int code) {
      return code == 16 ? pelvane::kMaskShift : code == 17 ? pelvane::kMaskCtrl : code == 18 ? pelvane::kMaskAlt : 0;
    };
    for (int code : codes) {
      mask |= bit(code);
      hotkeyPage.OnKeyDown(code, mask);
    }
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
      mask &= ~bit(*it);
      hotkeyPage.OnKeyUp(*it, mask);
    }
  }

  // The user clicks line `line` of the group list.
  void PickGroup(int line) {
    // The view's selection is set before OnSelect, as a real list click selects the line first, so
    // the presenter reads a consistent view.
    groupView.selected = line;
    groups.OnSelect(line);
  }

  // These are built after the LauncherRig base, so the settings, desktop, shell, fs, placement and
  // owner fakes the parts below take from it already exist.
  FakeTimers timers;
  FakeClock clock;
  FakeGlobalHotkeys hotkeys;
  FakeInput input;
  FakeWindowManager windows;
  FakeProcesses processes;
  pelvane::RunFlags flags;
  // The hotkey dispatcher as in the hotkey rig, but with its settings-dialog owner being the
  // launcher rig's fake, not `dialog` below.
  pelvane::HotkeyDispatcher dispatcher{
      pelvane::HotkeyServices{settings, timers, hotkeys, input, desktop, windows, shell, fs, processes, flags},
      pelvane::HotkeyOwners{panelFrame, settingsDialog, taskEditor, exit}};

  FakePropertiesView propertiesView;
  FakeGroupFrameView groupView;
  FakeIconFrameView iconView;
  FakeSettingsWindow window{&log};
  FakeHotkeyPageView hotkeyView{&log};
  FakePickerView pickerView;
  FakeBackupsView backupsView;
  // The copies the frame 备份与恢复 lists and restores; the removals of the
  // other frames ask the fake, which a test may point at the real copies.
  pelvane::RecordCounter counter;
  // Real backups over the shared settings and fake file system, so the backups frame lists and
  // restores actual copies. They are counted by `counter` and timed by the fake clock.
  pelvane::SettingsBackups backups{pelvane::BackupServices{settings, fs, clock, timers, dialogs, counter}};
  // The other frames remove through this logging fake, so their removals show in `log` without
  // making copies.
  FakeBackups beforeRemoving{&log};
  pelvane::ProcessPicker picker{processes, pickerView};
  // The hotkey page reaches the dispatcher above, the picker and its scripted view, and the
  // launcher rig's placement.
  pelvane::HotkeyPage hotkeyPage{pelvane::HotkeyPageServices{settings, fs, dialogs, timers}, hotkeyView,
                                 pelvane::HotkeyPageTargets{dispatcher, picker, placement, beforeRemoving}};
  pelvane::PropertiesFrame properties{pelvane::PropertiesServices{settings, timers, dialogs, process}, propertiesView,
                                      appearance};
  // The owners the options reach through their change notices.
  pelvane::OptionNotices optionNotices{settings, pelvane::OptionOwners{appearance, placement, tray, taskEditor, flags}};
  pelvane::launcher::GroupManager groups{
      pelvane::launcher::GroupManagerServices{settings, fs, dialogs, timers, process}, groupView, panel,
      beforeRemoving};
  pelvane::launcher::IconProperties icons{pelvane::launcher::IconPropertiesServices{settings, fs, dialogs, process},
                                          iconView, panel, placement};
  pelvane::BackupsFrame backupsFrame{pelvane::BackupsFrameServices{backups, dialogs, clock}, backupsView};
  // Declared last, so every part it takes by reference is already built. `window.owner` only
  // points at it once the constructor body runs.
  pelvane::SettingsDialogOwner dialog{pelvane::SettingsDialogParts{window, properties, groups, icons, hotkeyPage,
                                                                   backupsFrame, panel, placement, timers, process}};
};

}  // namespace pelvane_test
