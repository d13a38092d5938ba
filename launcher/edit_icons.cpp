// The icon commands of the panel menu: locate, delete, web mark, the
// copy / cut / swap protocol, and moving an icon by Ctrl-drag.
#include "core/numbers.h"
#include "core/paths.h"
#include "core/settings_keys.h"
#include "core/web_browser.h"
#include "core/z_order_guard.h"
#include "launcher/icon_records.h"
#include "launcher/launcher_keys.h"
#include "launcher/launcher_panel.h"

namespace pelvane::launcher {
namespace {

// The record written to a target: path and caption, and the icon file and
// web mark exactly as the source has them.
IconRecordEdit CopyOf(const IconRecord& source) {
  // An empty icon file or web mark becomes a removal rather than an empty value, so the target
  // keeps none of its own earlier icon file or mark.
  auto setOrRemove = [](const std::string& v) { return v.empty() ? FieldEdit::Remove() : FieldEdit::Set(v); };
  return {FieldEdit::Set(source.path), FieldEdit::Set(source.caption), setOrRemove(source.iconFile),
          setOrRemove(source.webMark)};
}

// The file manager is handed the path quoted, so a comma or spaces in it
// cannot make it select a different item.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

void LauncherPanel::OpenPanelMenu() {
  // A menu closed without a choice yields no command, and nothing runs.
  if (const auto command = view_.ShowPanelMenu(BuildPanelMenu(state_))) OnMenuCommand(*command);
}

void LauncherPanel::OnMenuCommand(MenuCommand command) {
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
      StartOrCompleteCopy();
      break;
    case MenuCommand::Cut:
      StartOrCompleteCut();
      break;
    case MenuCommand::Swap:
      StartOrCompleteSwap();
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
      // The hotkey dialog starts from the record of the slot the menu was opened on.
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

// Reads the record from the current group and keeps only path, caption and web mark; the icon file
// is not passed on.
IconPrefill LauncherPanel::PrefillOf(int slot) {
  const IconRecord record = ReadIconRecord(s_.settings, state_.currentGroupName, slot);
  return {record.path, record.caption, record.webMark};
}

void LauncherPanel::AddIconFromDialog() {
  const std::string path = s_.dialogs.OpenFile({"添加图标", "所有文件"});
  // The guard is made after the file dialog has returned, so it spans only AddPath.
  ZOrderGuard zOrder(o_.placement);
  if (!path.empty()) AddPath(path);
}

// Out-of-range cells are ignored. The caption is kept in state_ so that later commands (delete
// prompt, desktop link name, drag, swap) use the caption on screen rather than rereading the
// record.
void LauncherPanel::ShowCell(int c, const std::string& picture, const std::string& caption) {
  if (c < 1 || c > kCellCount) return;
  view_.SetCellPicture(c, picture);
  view_.SetCellCaption(c, caption);
  state_.cellCaptions[c - 1] = caption;
}

void LauncherPanel::ClearCellPicture(int c) {
  if (c >= 1 && c <= kCellCount) view_.ClearCellPicture(c);
}

void LauncherPanel::LocateIcon() {
  const IconRecord record = ReadIconRecord(s_.settings, state_.currentGroupName, state_.pressedSlot);
  // A web-marked icon holds an address: it is opened in the browser rather than shown in the file
  // manager.
  if (record.webMark == kWebMarkSet) {
    s_.shell.Execute({0, "open", std::string(kWebBrowser), record.path, "", platform::Show::Normal});
    return;
  }
  const auto plainWindow = ParseNumber(s_.settings.ReadIniValue(keys::kGeneral, keys::kLocateInPlainWindow));
  // The tree view is used when the setting is missing or not a number, or when it is 0 and the
  // icon has no web mark. Any other number (say 1) gives the plain window.
  const bool withTree = !plainWindow || (*plainWindow == 0 && record.webMark.empty());
  s_.desktop.RunCommandLine(std::string(withTree ? "explorer /n,/e,/select," : "explorer /n,/select,") +
                            Quoted(record.path));
}

// Characters a file name cannot hold become "_", so a caption like "a\..\b"
// cannot put the shortcut anywhere but on the desktop.
static std::string LinkFileName(const std::string& caption) {
  // For example "a/b:c" becomes "a_b_c".
  std::string name = caption;
  for (char& ch : name) {
    if (std::string_view("\\/:*?\"<>|").find(ch) != std::string_view::npos) ch = '_';
  }
  return name;
}

void LauncherPanel::SendToDesktop() {
  // The link is named after the pressed cell's caption but points at the hovered path.
  const int cell = state_.pressedCell;
  if (cell < 1 || cell > kCellCount) return;
  const std::string& path = state_.hoveredPath;
  const IconRecord record = ReadIconRecord(s_.settings, state_.currentGroupName, state_.pressedSlot);
  platform::Shortcut shortcut;
  shortcut.linkPath = s_.links.DesktopFolder() + "\\" + LinkFileName(state_.cellCaptions[cell - 1]) + ".lnk";
  shortcut.target = path;
  shortcut.workingDirectory = WorkingDirectoryOf(path, s_.fs);
  // The system folder as the system reports it, wherever it is installed.
  shortcut.iconLocation = record.webMark == kWebMarkSet ? s_.links.SystemFolder() + "\\url.dll" : path;
  s_.links.Save(shortcut);
}

void LauncherPanel::DeleteIcon() {
  const int cell = state_.pressedCell;
  if (cell < 1 || cell > kCellCount) return;
  ZOrderGuard zOrder(o_.placement);
  // The guard spans the question and the removal that follows.
  if (s_.dialogs.AskYesNo("是否删除 " + state_.cellCaptions[cell - 1] + " 图标", std::string(kQuestionTitle))) {
    view_.ClearCellPicture(cell);
    view_.SetCellCaption(cell, "");
    state_.cellCaptions[cell - 1].clear();
    HideBorder();
    // The batch lasts to the end of the block, covering the removal and the recount; the screen is
    // cleared before it starts.
    SettingsBatch batch(s_.settings);
    RemoveIconRecord(s_.settings, state_.currentGroupName, state_.pressedSlot);
    state_.hoveredPath.clear();
    view_.SetPathLine("");
    RecountGroup(s_.settings, state_.currentGroupName);
    UpdateHelpLine();
  }
}

void LauncherPanel::SetWebMark() {
  const int cell = state_.hoveredCell;
  // Outside cells 1-32 the question names no icon; the mark is still written for the pressed slot.
  const std::string caption = cell >= 1 && cell <= kCellCount ? state_.cellCaptions[cell - 1] : "";
  ZOrderGuard zOrder(o_.placement);
  if (s_.dialogs.AskYesNo("是否设 " + caption + " 网址标记", std::string(kQuestionTitle))) {
    s_.settings.WriteIniValue(state_.currentGroupName, WebMarkKey(state_.pressedSlot), kWebMarkSet);
  }
}

void LauncherPanel::StartOrCompleteCopy() { StartOrComplete(PendingEdit::Kind::Copy); }
void LauncherPanel::StartOrCompleteCut() { StartOrComplete(PendingEdit::Kind::Cut); }
void LauncherPanel::StartOrCompleteSwap() { StartOrComplete(PendingEdit::Kind::Swap); }

void LauncherPanel::StartOrComplete(PendingEdit::Kind kind) {
  // Choosing the same command a second time completes the edit at the hovered cell; choosing a
  // different kind starts over with a new source.
  if (state_.pending.kind == kind) {
    CompletePendingEdit(state_.hoveredCell);
    return;
  }
  const int cell = state_.pressedCell;
  if (cell < 1 || cell > kCellCount) return;
  PendingEdit& p = state_.pending;
  // Reset first, so fields left by an earlier edit of another kind cannot leak in.
  p = PendingEdit{};
  p.kind = kind;
  p.sourceGroup = state_.currentGroupName;
  p.sourceSlot = state_.pressedSlot;
  const IconRecord record = ReadIconRecord(s_.settings, p.sourceGroup, p.sourceSlot);
  // The picture is taken now, so it can still be shown at completion after a cut has blanked the
  // source cell.
  p.sourcePicture = IconSourceOf(record, s_.fs);
  state_.menu.editSubmenu = true;
  // A cut only blanks the source cell on screen; its record stays until the edit completes.
  if (kind == PendingEdit::Kind::Cut) {
    view_.ClearCellPicture(cell);
    view_.SetCellCaption(cell, "");
  }
  // Only a swap keeps the source cell, page and whole record: completion writes that record to the
  // target and may redraw the source cell.
  if (kind == PendingEdit::Kind::Swap) {
    p.sourceCell = cell;
    p.sourcePage = state_.currentPage;
    p.source = record;
  }
}

void LauncherPanel::CompletePendingEdit(int c) {
  if (c < 1 || c > kCellCount || state_.pending.kind == PendingEdit::Kind::None) return;
  // A copy, because EndPendingEdit below resets state_.pending while p is still read.
  const PendingEdit p = state_.pending;
  const std::string& group = state_.currentGroupName;
  const int target = SlotOf(state_.currentPage, c);
  if (p.kind == PendingEdit::Kind::Copy || p.kind == PendingEdit::Kind::Cut) {
    ZOrderGuard zOrder(o_.placement);
    {
      SettingsBatch batch(s_.settings);
      // Copy and cut reread the source now, so they carry the record as it currently stands; a
      // swap uses the record saved at the start.
      const IconRecord source = ReadIconRecord(s_.settings, p.sourceGroup, p.sourceSlot);
      ShowCell(c, p.sourcePicture, source.caption);
      WriteIconRecord(s_.settings, group, target, CopyOf(source));
      // Cutting onto its own slot would otherwise remove the record just written there.
      const bool sameSlot = p.sourceGroup == group && p.sourceSlot == target;
      if (p.kind == PendingEdit::Kind::Cut && !sameSlot) RemoveIconRecord(s_.settings, p.sourceGroup, p.sourceSlot);
      EndPendingEdit();
      RecountGroup(s_.settings, group);
    }
    // Runs after the inner block has ended the batch.
    UpdateHelpLine();
    return;
  }
  // Swap.
  SettingsBatch batch(s_.settings);
  const IconRecord other = ReadIconRecord(s_.settings, group, target);
  // The source cell is redrawn only if it is on screen: for example a source on page 1 and a
  // target on page 2 leaves nothing to redraw.
  if (p.sourceGroup == group && p.sourcePage == state_.currentPage) {
    // The target's caption is taken from the screen, before ShowCell overwrites it below.
    ShowCell(p.sourceCell, IconSourceOf(other, s_.fs), state_.cellCaptions[c - 1]);
  }
  ShowCell(c, p.sourcePicture, p.source.caption);
  // The source slot takes the target's record before the target is overwritten; other was read
  // first for this reason.
  WriteIconRecord(s_.settings, p.sourceGroup, p.sourceSlot,
                  {FieldEdit::Set(other.path), FieldEdit::Set(other.caption), FieldEdit::Set(other.iconFile),
                   FieldEdit::Set(other.webMark)});
  // Any non-empty web mark is written as kWebMarkSet.
  WriteIconRecord(s_.settings, group, target,
                  {FieldEdit::Set(p.source.path), FieldEdit::Set(p.source.caption),
                   p.source.iconFile.empty() ? FieldEdit::Remove() : FieldEdit::Set(p.source.iconFile),
                   p.source.webMark.empty() ? FieldEdit::Remove() : FieldEdit::Set(std::string(kWebMarkSet))});
  EndPendingEdit();
  RecountGroup(s_.settings, group);
}

void LauncherPanel::EndPendingEdit() { state_.pending = PendingEdit{}; }

void LauncherPanel::BeginIconDrag(int c) {
  DragState& d = state_.drag;
  // A fresh state drops any target left by an earlier drag.
  d = DragState{};
  d.active = true;
  d.sourceGroup = state_.currentGroupName;
  d.sourceSlot = SlotOf(state_.currentPage, c);
  d.sourceCell = c;
  // The picture is read once at the start and shown in the target on drop.
  d.dragPicture = IconSourceOf(ReadIconRecord(s_.settings, d.sourceGroup, d.sourceSlot), s_.fs);
}

void LauncherPanel::OnDragOverCell(int c) {
  if (!state_.drag.active || c < 1 || c > kCellCount) return;
  const FrameTarget cell{FrameTarget::Kind::Cell, c};
  // The border is redrawn only when the target cell changes, not on every move over the same cell.
  if (state_.frame != cell) ShowBorder(cell);
  state_.drag.targetCell = c;
  state_.drag.targetSlot = SlotOf(state_.currentPage, c);
}

void LauncherPanel::OnDragOverBackground() {
  // The last target cell stays recorded; only the border goes.
  if (state_.drag.active && state_.frame) HideBorder();
}

// A drop on the background cancels the drag and moves nothing.
void LauncherPanel::OnDropOnBackground() { state_.drag = DragState{}; }

void LauncherPanel::OnDropOnCell(int c) {
  const DragState d = state_.drag;
  // Cleared before any check, so every drop ends the drag, even a refused one.
  state_.drag = DragState{};
  // Dropping on the source cell moves nothing.
  if (!d.active || c < 1 || c > kCellCount || c == d.sourceCell) return;
  // The caption comes from the source cell as shown, which this method clears below.
  ShowCell(c, d.dragPicture, state_.cellCaptions[d.sourceCell - 1]);
  SettingsBatch batch(s_.settings);
  const IconRecord source = ReadIconRecord(s_.settings, d.sourceGroup, d.sourceSlot);
  HideBorder();
  // The target is in the current group and page; the source may be in another group. Writing
  // before removing means the record is never in neither place.
  WriteIconRecord(s_.settings, state_.currentGroupName, SlotOf(state_.currentPage, c), CopyOf(source));
  RemoveIconRecord(s_.settings, d.sourceGroup, d.sourceSlot);
  // Clears the source cell by its number on the page now shown.
  view_.ClearCellPicture(d.sourceCell);
  view_.SetCellCaption(d.sourceCell, "");
  state_.cellCaptions[d.sourceCell - 1].clear();
}

}  // namespace pelvane::launcher
