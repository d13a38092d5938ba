// The launcher on the panel: builds the grid from the records, switches
// groups and pages, follows the pointer, dispatches presses and launches.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/owners.h"
#include "core/settings.h"
#include "core/startup.h"
#include "launcher/drop_receiver.h"
#include "launcher/group_menu_owner.h"
#include "launcher/panel_state.h"
#include "launcher/panel_view.h"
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

class LauncherPanel final : public LauncherStartup {
 public:
  LauncherPanel(const LauncherServices& services, PanelView& view, const LauncherOwners& owners,
                DropReceiver& dropReceiver)
      : s_(services), view_(view), o_(owners), dropReceiver_(dropReceiver) {}

  PanelState& State() { return state_; }
  const PanelState& State() const { return state_; }
  // The panel window, owner of the shell calls that open files.
  void SetOwner(platform::WindowId owner) { owner_ = owner; }

  // Start-up.
  void StartDropReceiver() override { dropReceiver_.Start(); }
  void ApplyPanelSettings() override;
  void RefillGroupList() override;
  void RefreshGroupButtons() override;

  void LoadPage(int page);
  void ShowPage(int k);
  void ShowPageTabs();
  void JumpToNewPage();
  void ShowBorder(const FrameTarget& target);
  void HideBorder();
  void LaunchIcon();
  // The path line at the foot of the panel, shown or hidden at once.
  void ShowPathLine(bool shown) { view_.ShowPathLine(shown); }
  // Cell c (1-32) shows the shell's icon of `picture` and the caption.
  void ShowCell(int c, const std::string& picture, const std::string& caption);
  void ClearCellPicture(int c);

  // Switching routes: a click on group button k, a name picked in the group
  // list, the pointer moving over group button k.
  void OnGroupButtonClicked(int k);
  void OnGroupListPicked(std::string_view name);
  void OnPointerOverGroupButton(int k);
  void OnRightPressGroupButton(int k);

  void OnPointerOverTab(int k);
  void OnTabClicked(int k);

  void OnPointerOverCell(int c);
  void OnPressCell(int c, MouseButton button, bool ctrlOnly);
  // The button went up; `overPressedCell`: over the cell it went down on.
  void OnReleaseCell(MouseButton button, bool overPressedCell);
  void OnPressCaption(int c, MouseButton button);
  // The panel's background: a left press moves the panel; a release sets
  // which icon commands the menu offers by the path line, and the right
  // button opens the menu.
  void OnPressBackground(MouseButton button);
  void OnReleaseBackground(MouseButton button);

  // Adding icons: a drop on the panel (text wins over files), one path (a
  // file, folder or shortcut), dropped text taken as a web address.
  void OnDrop(const std::string& text, const std::vector<std::string>& files);
  void AddPath(const std::string& path);
  void AddDroppedText(const std::string& text);
  // Stores an icon in the hovered cell, then `then` on the same record, as
  // one change of the file; the slot written, or none when the user kept the
  // icon that was there.
  std::optional<int> PlaceInCell(const std::string& path, const std::string& caption, const IconRecordEdit& then = {});

  // Opens the panel menu and runs the command chosen.
  void OpenPanelMenu();
  void OnMenuCommand(MenuCommand command);
  // 添加图标: a file picked in the open-file dialog goes to the hovered cell.
  void AddIconFromDialog();

  // Icon commands of the panel menu, on the pressed icon.
  void LocateIcon();
  void DeleteIcon();
  void SendToDesktop();
  void SetWebMark();
  // Starts the operation on the pressed icon, or completes the pending one
  // on the hovered cell when this kind is pending.
  void StartOrCompleteCopy();
  void StartOrCompleteCut();
  void StartOrCompleteSwap();
  // Completes the pending copy, cut or swap on cell c of the page shown.
  void CompletePendingEdit(int c);
  // Ctrl-drag: start on cell c, the pointer over a cell or the background,
  // the button released over a cell or the background.
  void BeginIconDrag(int c);
  void OnDragOverCell(int c);
  void OnDragOverBackground();
  void OnDropOnCell(int c);
  void OnDropOnBackground();

 private:
  void AfterSwitch();
  void SelectInGroupList(std::string_view name);
  std::string PathIn(int slot);
  std::string GroupNameOfButton(int k);
  void AddPathResolving(const std::string& path, int depth);
  void StartOrComplete(PendingEdit::Kind kind);
  void EndPendingEdit();
  // The help line shows while the group shown has no icon at all.
  void UpdateHelpLine();

  IconPrefill PrefillOf(int slot);

  LauncherServices s_;
  PanelView& view_;
  LauncherOwners o_;
  DropReceiver& dropReceiver_;
  PanelState state_;
  platform::WindowId owner_ = 0;
};

}  // namespace pelvane::launcher
