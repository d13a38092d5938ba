// The launcher on the panel, one object to the panel's view, start-up and
// the settings dialog: it owns the launcher's state and the parts that work
// on it (moving through the grid, the pending copy / cut / swap and drag,
// adding icons, the panel menu's commands) and handles the presses on the
// grid and the launch of a clicked icon itself.
#pragma once

#include <string>

#include "core/owners.h"
#include "core/settings.h"
#include "core/startup.h"
#include "launcher/drop_receiver.h"
#include "launcher/group_menu_owner.h"
#include "launcher/icon_adder.h"
#include "launcher/panel_commands.h"
#include "launcher/panel_navigation.h"
#include "launcher/panel_search.h"
#include "launcher/panel_state.h"
#include "launcher/panel_view.h"
#include "launcher/pending_edits.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/media_player.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "platform/shell_links.h"
#include "platform/sound.h"

namespace pelvane::launcher {

enum class MouseButton { Left, Right, Middle };

struct LauncherServices {
  Settings& settings;
  platform::FileSystem& fs;
  platform::Process& process;
  platform::Shell& shell;
  platform::Sound& sound;
  platform::ShellLinks& links;
  platform::Dialogs& dialogs;
  platform::Desktop& desktop;    // the file manager's command line
  platform::MediaPlayer& music;  // the reminder music, stopped from the panel menu
};

// The owners of the concerns the panel's commands reach.
struct LauncherOwners {
  PanelPlacement& placement;  // z-order around questions over the panel
  LaunchRunState& runState;
  GroupMenu& groupMenu;
  SettingsDialog& settingsDialog;
  TaskEditor& taskEditor;
  Appearance& appearance;
  Tray& tray;  // the about message
};

// The icon last pressed on the panel, as the icon properties edit it.
struct PressedIcon {
  std::string group;
  int slot = 0, cell = 0;  // 0: none pressed yet
  int hoveredCell = 0;     // the cell the pointer was over
};

class LauncherPanel final : public LauncherStartup {
 public:
  LauncherPanel(const LauncherServices& services, PanelView& view, const LauncherOwners& owners,
                DropReceiver& dropReceiver);
  LauncherPanel(const LauncherPanel&) = delete;
  LauncherPanel& operator=(const LauncherPanel&) = delete;

  // The panel window, owner of the shell calls that open files.
  void SetOwner(platform::WindowId owner) { owner_ = owner; }
  const PanelState& State() const { return state_; }

  // Start-up.
  void StartDropReceiver() override { dropReceiver_.Start(); }
  void ApplyPanelSettings() override { navigation_.ApplyPanelSettings(); }
  void RefillGroupList() override { navigation_.RefillGroupList(); }
  void RefreshGroupButtons() override { navigation_.RefreshGroupButtons(); }
  bool FirstPageLoading() const override { return view_.PicturesWaiting(); }

  // The parts, for the panel's view and its drop target.
  PanelNavigation& Navigation() { return navigation_; }
  PendingEdits& Edits() { return edits_; }
  IconAdder& Adding() { return adder_; }
  PanelCommands& Commands() { return commands_; }
  PanelSearch& Search() { return search_; }

  // Keys while the panel is the active window, for finding icons by
  // typing: one typed character (UTF-8), and the keys that move, edit,
  // leave or launch. False when the panel has no use for it.
  bool OnCharacter(std::string_view character) { return search_.OnCharacter(character); }
  bool OnSearchKey(SearchKey key);
  // Enter: the highlighted icon is launched as a click would launch it.
  bool OnEnter();

  // Presses on the grid.
  void OnPressCell(int c, MouseButton button, bool ctrlOnly);
  // The button went up; `overPressedCell`: over the cell it went down on.
  void OnReleaseCell(MouseButton button, bool overPressedCell);
  void OnPressCaption(int c, MouseButton button);
  void OnRightPressGroupButton(int k) { o_.groupMenu.Open(k); }
  // The panel's background: a left press moves the panel; a release sets
  // which icon commands the menu offers by the path line, and the right
  // button opens the menu.
  void OnPressBackground(MouseButton button);
  void OnReleaseBackground(MouseButton button);

  // What the settings dialog, its frames and the group menu ask of the
  // panel: the pressed icon, the cells of an edited icon, the path line,
  // the group buttons and list, a command of the panel menu.
  PressedIcon Pressed() const;
  void ShowCell(int c, const std::string& picture, const std::string& caption) {
    navigation_.ShowCell(c, picture, caption);
  }
  void ClearCellPicture(int c) { navigation_.ClearCellPicture(c); }
  void ForgetPointedGroup() { navigation_.ForgetPointedGroup(); }
  // The path line at the foot of the panel, shown or hidden at once.
  void ShowPathLine(bool shown) { view_.ShowPathLine(shown); }
  void OnMenuCommand(MenuCommand command) { commands_.OnMenuCommand(command); }

 private:
  void LaunchIcon();
  // A found icon: the search ends, then it opens as from its own cell.
  void LaunchFound(const SearchIcon& icon);
  void Launch(const std::string& group, int slot);
  // The panel menu for a found icon, as in its own group and page.
  void OpenMenuOnFound(const SearchIcon& icon);
  void OnSettingsChanged(const SettingsChange& change);

  LauncherServices s_;
  PanelView& view_;
  LauncherOwners o_;
  DropReceiver& dropReceiver_;
  PanelState state_;
  PanelNavigation navigation_;
  PendingEdits edits_;
  IconAdder adder_;
  PanelCommands commands_;
  PanelSearch search_;
  platform::WindowId owner_ = 0;
  SettingsSubscription subscription_;
};

}  // namespace pelvane::launcher
