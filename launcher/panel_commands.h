// The panel menu: opened from the grid, its items enabled by the last
// press, and each command it offers routed to the icon commands here, to
// the copy / cut / swap protocol, or to the owner of the concern it opens.
#pragma once

#include "core/owners.h"
#include "core/settings.h"
#include "launcher/icon_adder.h"
#include "launcher/panel_menu.h"
#include "launcher/panel_navigation.h"
#include "launcher/panel_state.h"
#include "launcher/panel_view.h"
#include "launcher/pending_edits.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/media_player.h"
#include "platform/shell.h"
#include "platform/shell_links.h"

namespace pelvane::launcher {

struct PanelCommandServices {
  Settings& settings;
  platform::Shell& shell;
  platform::ShellLinks& links;
  platform::Dialogs& dialogs;
  platform::FileSystem& fs;
  platform::Desktop& desktop;    // the file manager's command line
  platform::MediaPlayer& music;  // the reminder music, stopped from the menu
};

// The owners of the concerns the menu's commands open.
struct PanelCommandOwners {
  PanelPlacement& placement;  // z-order around the icon commands' questions
  SettingsDialog& settingsDialog;
  TaskEditor& taskEditor;
  Appearance& appearance;
  Tray& tray;  // the about message
};

// The parts of the launcher the commands work through.
struct PanelCommandParts {
  PanelNavigation& navigation;
  PendingEdits& edits;
  IconAdder& adder;
};

class PanelCommands {
 public:
  PanelCommands(const PanelCommandServices& services, PanelView& view, PanelState& state,
                const PanelCommandOwners& owners, const PanelCommandParts& parts)
      : s_(services), view_(view), state_(state), o_(owners), p_(parts) {}

  // Opens the panel menu and runs the command chosen.
  void OpenPanelMenu();
  void OnMenuCommand(MenuCommand command);

 private:
  // Icon commands, on the pressed icon.
  void LocateIcon();
  void DeleteIcon();
  void SendToDesktop();
  void SetWebMark();
  // 添加图标: a file picked in the open-file dialog goes to the hovered cell.
  void AddIconFromDialog();
  IconPrefill PrefillOf(int slot);

  PanelCommandServices s_;
  PanelView& view_;
  PanelState& state_;
  PanelCommandOwners o_;
  PanelCommandParts p_;
};

}  // namespace pelvane::launcher
