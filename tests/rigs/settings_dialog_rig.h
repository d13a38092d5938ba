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

#include "hotkeys/hotkey_dispatcher.h"
#include "launcher/group_manager.h"
#include "launcher/group_menu.h"
#include "launcher/icon_properties.h"
#include "shell/null_owners.h"
#include "shell/properties_frame.h"
#include "shell/settings_dialog.h"
#include "tests/rigs/launcher_rig.h"

namespace pelvane_test {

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
  void SetList(const std::vector<std::string>& names) override {
    lines = names;
    selected = -1;
  }
  void SelectLine(int index) override { selected = index; }
  void EnableGroupButtons(bool enabled) override { buttonsEnabled = enabled; }
  void SetCaption(const std::string& c) override { caption = c; }
  std::vector<std::string> lines;
  int selected = -1;
  bool buttonsEnabled = false;
  std::string caption;
};

class FakeIconFrameView : public pelvane::launcher::IconFrameView {
 public:
  void SetCaption(const std::string& c) override { caption = c; }
  void SetTexts(const std::string& p, const std::string& c) override {
    path = p;
    captionBox = c;
  }
  void SetIconBox(const std::string& source) override { iconBox = source; }
  void SetWebMarkBox(bool shown, bool ticked) override { webMark = {shown, ticked}; }
  void SetIconFileBox(bool shown, bool ticked) override { iconFile = {shown, ticked}; }
  struct Box {
    bool shown = false, ticked = false;
    bool operator==(const Box&) const = default;
  };
  std::string caption, path, captionBox, iconBox;
  Box webMark, iconFile;
};

// Runs `script` while "modal", as the user acting on the open dialog; a
// dialog the script left open is closed as Esc would.
class FakeSettingsWindow : public pelvane::SettingsWindowView, private LogWriter {
 public:
  explicit FakeSettingsWindow(EventLog* log) : LogWriter(log) {}
  void ShowFrame(pelvane::SettingsFrame f) override { frame = f; }
  void RunModal() override {
    open = true;
    Log("dialog opens");
    ++runs;
    if (script) script();
    if (open && owner) owner->Close();
  }
  void EndModal() override {
    open = false;
    Log("dialog closes");
  }
  bool IsOpen() const override { return open; }
  pelvane::SettingsDialog* owner = nullptr;
  std::optional<pelvane::SettingsFrame> frame;
  bool open = false;
  int runs = 0;
  std::function<void()> script;
};

struct SettingsDialogRig : LauncherRig {
  explicit SettingsDialogRig(const std::string& iniUtf8 = "") : LauncherRig(iniUtf8) { window.owner = &dialog; }

  // Opens the frame and runs `script` while it is open.
  void OpenProperties(std::function<void()> script = {}) {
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

  // The user clicks line `line` of the group list.
  void PickGroup(int line) {
    groupView.selected = line;
    groups.OnSelect(line);
  }

  FakeTimers timers;
  FakeGlobalHotkeys hotkeys;
  FakeInput input;
  FakeWindowManager windows;
  FakeProcesses processes;
  pelvane::RunFlags flags;
  pelvane::HotkeyDispatcher dispatcher{
      pelvane::HotkeyServices{settings, timers, hotkeys, input, desktop, windows, shell, fs, processes, flags},
      pelvane::HotkeyOwners{panelFrame, settingsDialog, taskEditor, exit}};

  FakePropertiesView propertiesView;
  FakeGroupFrameView groupView;
  FakeIconFrameView iconView;
  FakeSettingsWindow window{&log};
  pelvane::NullHotkeyFrame hotkeyFrame;
  pelvane::PropertiesFrame properties{
      pelvane::PropertiesServices{settings, timers, dialogs, process}, propertiesView,
      pelvane::PropertiesTargets{appearance, tray, placement, taskEditor, dispatcher, panel}};
  pelvane::launcher::GroupManager groups{
      pelvane::launcher::GroupManagerServices{settings, fs, dialogs, timers, process}, groupView, panel};
  pelvane::launcher::IconProperties icons{pelvane::launcher::IconPropertiesServices{settings, fs, dialogs, process},
                                          iconView, panel, placement};
  pelvane::SettingsDialogOwner dialog{
      pelvane::SettingsDialogParts{window, properties, groups, icons, hotkeyFrame, panel, placement, timers, process}};
};

}  // namespace pelvane_test
