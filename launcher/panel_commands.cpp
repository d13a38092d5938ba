/*
 * Carries out the panel menu: BuildPanelMenu turns the state into items, the view shows them, and
 * the chosen command goes to an icon command here, to the pending copy / cut / swap edit, or to
 * the owner that opens its dialog. The icon commands read the record of state_.pressedSlot in the
 * group shown. The ones that ask a question hold a ZOrderGuard on the placement for as long as the
 * question and its follow-up run.
 */
#include "launcher/panel_commands.h"

#include "core/numbers.h"
#include "core/paths.h"
#include "core/settings_keys.h"
#include "core/web_browser.h"
#include "core/z_order_guard.h"
#include "launcher/icon_records.h"
#include "launcher/launcher_keys.h"
#include "launcher/launcher_settings.h"

namespace pelvane::launcher {
namespace {

// The file manager is handed the path quoted, so a comma or spaces in it
// cannot make it select a different item.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Characters a file name cannot hold become "_", so a caption like "a\..\b"
// cannot put the shortcut anywhere but on the desktop.
std::string LinkFileName(const std::string& caption) {
  std::string name = caption;
  for (char& ch : name) {
    // Each of the nine characters is replaced one for one, so "a\..\b" becomes "a_.._b". An empty
    // caption stays empty, leaving just ".lnk" as the file name.
    if (std::string_view("\\/:*?\"<>|").find(ch) != std::string_view::npos) ch = '_';
  }
  return name;
}

}  // namespace

void PanelCommands::OpenPanelMenu() {
  // Nothing runs when ShowPanelMenu returns an empty result; a chosen command takes the same path
  // as any other call to OnMenuCommand.
  if (const auto command = view_.ShowPanelMenu(BuildPanelMenu(state_))) OnMenuCommand(*command);
}

void PanelCommands::OnMenuCommand(MenuCommand command) {
  switch (command) {
    case MenuCommand::Locate:
      LocateIcon();
      break;
    case MenuCommand::SendToDesktop:
      SendToDesktop();
      break;
    case MenuCommand::DeleteIcon:
      DeleteIcon();
      break;
    case MenuCommand::Copy:
      // The menu checks this item and shows its second caption while an edit of the same kind is
      // pending.
      p_.edits.StartOrComplete(PendingEdit::Kind::Copy);
      break;
    case MenuCommand::Cut:
      p_.edits.StartOrComplete(PendingEdit::Kind::Cut);
      break;
    case MenuCommand::Swap:
      p_.edits.StartOrComplete(PendingEdit::Kind::Swap);
      break;
    case MenuCommand::WebMark:
      SetWebMark();
      break;
    case MenuCommand::AddIcon:
      AddIconFromDialog();
      break;
    case MenuCommand::ModifyIcon:
      o_.settingsDialog.OpenIconProperties();
      break;
    case MenuCommand::HotkeySettings:
      o_.settingsDialog.OpenHotkeys(PrefillOf(state_.pressedSlot));
      break;
    case MenuCommand::ScheduledTasks:
      // Only while icons are being placed does the editor take the icon
      // under the pointer.
      o_.taskEditor.Open(state_.addMode == AddMode::Place ? std::optional(PrefillOf(state_.contextSlot))
                                                          : std::nullopt);
      break;
    case MenuCommand::NewBackground:
      o_.appearance.ChooseNewBackground();
      break;
    case MenuCommand::StopMusic:
      s_.music.Stop();
      break;
    case MenuCommand::GroupManagement:
      o_.settingsDialog.OpenGroupManagement();
      break;
    case MenuCommand::Settings:
      o_.settingsDialog.OpenProperties();
      break;
    case MenuCommand::About:
      o_.tray.ShowAbout();
      break;
    case MenuCommand::RenameGroup:
      // Only the group menu offers it, and handles it itself.
      break;
  }
}

IconPrefill PanelCommands::PrefillOf(int slot) {
  // Only the path, caption and web mark of the record are passed on, read from the group currently
  // shown.
  const IconRecord record = ReadIconRecord(s_.settings, state_.currentGroupName, slot);
  return {record.path, record.caption, record.webMark};
}

void PanelCommands::AddIconFromDialog() {
  const std::string path = s_.dialogs.OpenFile({"添加图标", "所有文件"});
  ZOrderGuard zOrder(o_.placement);
  if (!path.empty()) p_.adder.AddPath(path);
}

void PanelCommands::LocateIcon() {
  const IconRecord record = ReadIconRecord(s_.settings, state_.currentGroupName, state_.pressedSlot);
  // A web-marked icon never reaches the file manager: its path goes to the shell as a web address
  // request.
  if (record.webMark == kWebMarkSet) {
    s_.shell.Execute(WebAddressRequest(s_.settings, s_.fs, record.path));
    return;
  }
  const LocateWindow locate = LauncherSettings(s_.settings).Locate();
  // The tree form is chosen for Unset whatever the mark. Off chooses it only when the mark is
  // empty, so an icon with another unset mark gets a plain window. On always gives the plain
  // window.
  const bool withTree = locate == LocateWindow::Unset || (locate == LocateWindow::Off && record.webMark.empty());
  s_.desktop.RunCommandLine(std::string(withTree ? "explorer /n,/e,/select," : "explorer /n,/select,") +
                            Quoted(record.path));
}

void PanelCommands::SendToDesktop() {
  const int cell = state_.pressedCell;
  // Only cells 1 to kCellCount create a link; this bound also guards the cellCaptions index below.
  if (cell < 1 || cell > kCellCount) return;
  const std::string& path = state_.hoveredPath;
  const IconRecord record = ReadIconRecord(s_.settings, state_.currentGroupName, state_.pressedSlot);
  platform::Shortcut shortcut;
  // The link is named after the caption shown in the cell, with characters a file name cannot hold
  // replaced.
  shortcut.linkPath = s_.links.DesktopFolder() + "\\" + LinkFileName(state_.cellCaptions[cell - 1]) + ".lnk";
  shortcut.target = path;
  // The target is the path last hovered, not the pressed record's path.
  shortcut.workingDirectory = WorkingDirectoryOf(path, s_.fs);
  // The system folder as the system reports it, wherever it is installed.
  shortcut.iconLocation = record.webMark == kWebMarkSet ? s_.links.SystemFolder() + "\\url.dll" : path;
  s_.links.Save(shortcut);
}

void PanelCommands::DeleteIcon() {
  const int cell = state_.pressedCell;
  if (cell < 1 || cell > kCellCount) return;
  ZOrderGuard zOrder(o_.placement);
  if (s_.dialogs.AskYesNo("是否删除 " + state_.cellCaptions[cell - 1] + " 图标", std::string(kQuestionTitle))) {
    p_.navigation.EmptyCell(cell);
    p_.navigation.HideBorder();
    // The batch stays open until the closing brace, so the removal and the recount both run within
    // it.
    SettingsBatch batch(s_.settings);
    RemoveIconRecord(s_.settings, state_.currentGroupName, state_.pressedSlot);
    // Clearing the hovered path keeps SendToDesktop from reusing the deleted icon's path until the
    // pointer enters a cell again.
    state_.hoveredPath.clear();
    view_.SetPathLine("");
    // The stored count is recounted after the record is gone, and the help line then checks
    // whether any icon is left.
    RecountGroup(s_.settings, state_.currentGroupName);
    p_.navigation.UpdateHelpLine();
  }
}

void PanelCommands::SetWebMark() {
  const int cell = state_.hoveredCell;
  // Outside 1 to kCellCount the caption is empty, and the question is still asked.
  const std::string caption = cell >= 1 && cell <= kCellCount ? state_.cellCaptions[cell - 1] : "";
  ZOrderGuard zOrder(o_.placement);
  if (s_.dialogs.AskYesNo("是否设 " + caption + " 网址标记", std::string(kQuestionTitle))) {
    // A yes writes kWebMarkSet under the pressed slot's key. Nothing on screen changes.
    s_.settings.WriteIniValue(state_.currentGroupName, WebMarkKey(state_.pressedSlot), kWebMarkSet);
  }
}

}  // namespace pelvane::launcher
