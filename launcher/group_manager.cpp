/*
 * Runs the settings dialog's group frame and the rename path it shares with the panel: a proposed
 * name is trimmed, checked for reserved forms and for a section already used by another group, and
 * only then written. GroupManager keeps lines_, the counted named groups as last read, and
 * selected_, a copy of one of them. FillList rereads the file and clears the selection, so each
 * handler that changes the list calls FillList and then SelectNumber to restore it. The panel is
 * told of changes through one-shot timers, and restarting a timer replaces a pending one.
 */
#include "launcher/group_manager.h"

#include "core/numbers.h"
#include "core/settings_keys.h"
#include "launcher/launcher_keys.h"

namespace pelvane::launcher {

// An empty current name means no group is stored at that number, so no box is shown.
RenameOutcome AskAndRenameGroup(Settings& settings, platform::Dialogs& dialogs, int number) {
  const std::string current = GroupName(settings, number);
  if (current.empty()) return RenameOutcome::Cancelled;
  const std::string answer = dialogs.InputText("", std::string(kRenameTitle), current).value_or("");
  // An empty answer covers both a cancelled box, through value_or(""), and a box cleared by the
  // user.
  if (answer.empty() || answer == current) return RenameOutcome::Cancelled;
  const auto name = AcceptableGroupName(settings, dialogs, answer, number);
  if (!name) return RenameOutcome::Refused;
  // Trimming can turn the answer back into the current name, e.g. " Tools " for group "Tools";
  // that counts as no change, not as a refusal.
  if (*name == current) return RenameOutcome::Cancelled;
  RenameGroup(settings, number, current, *name);
  return RenameOutcome::Renamed;
}

std::optional<std::string> AcceptableGroupName(Settings& settings, platform::Dialogs& dialogs,
                                               const std::string& answer, int except) {
  const std::string name = TrimmedName(answer);
  if (const NameProblem problem = CheckGroupName(name); problem != NameProblem::None) {
    dialogs.ShowMessage(NameProblemMessage(problem, name), platform::kDefaultTitle, platform::MessageIcon::Exclamation);
    return std::nullopt;
  }
  // `except` keeps a renamed group from matching its own section; OnAdd passes 0, which matches no
  // group because numbers start at 1.
  if (GroupTable::Read(settings).SameSectionAs(name, except)) {
    dialogs.ShowMessage(DuplicateMessage(name), platform::kDefaultTitle, platform::MessageIcon::Error);
    return std::nullopt;
  }
  return name;
}

// Both timer callbacks capture this, so both timers are stopped along with the frame.
GroupManager::~GroupManager() {
  s_.timers.Stop(buttonsTimer_);
  s_.timers.Stop(refillTimer_);
}

void GroupManager::Open() {
  view_.SetCaption(std::string(kGroupsCaption));
  s_.process.PumpMessages();
  FillList();
  if (!lines_.empty()) SelectNumber(lines_.front().number);
}

// The list is rebuilt from the file rather than from lines_, and selected_ and the summary are
// reset, so callers must reselect afterwards.
void GroupManager::FillList() {
  lines_ = GroupTable::Read(s_.settings).groups;
  std::vector<std::string> names;
  names.reserve(lines_.size());
  for (const auto& line : lines_) names.push_back(line.name);
  view_.SetList(names);
  selected_.reset();
  view_.SetSummary("");
  s_.process.TrimWorkingSet();
}

bool GroupManager::SelectNumber(int number) {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].number == number) {
      // SelectLine raises no selection notice, so OnSelect is called directly to update the
      // buttons and the summary.
      view_.SelectLine(static_cast<int>(i));
      OnSelect(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

void GroupManager::OnSelect(int index) {
  // An index outside the list, such as -1 for no line, leaves the previous selection in place.
  if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return;
  selected_ = lines_[static_cast<std::size_t>(index)];
  UpdateButtons();
  ShowSummary();
}

void GroupManager::ShowSummary() {
  if (!selected_) return;
  // Shows the count as stored, which may differ from the number of lines shown, and the number of
  // slots holding a path.
  const std::string count = ReadGroupCount(s_.settings).text;
  view_.SetSummary("共有组 " + count + "个  " + selected_->name + " 组共有" + " " +
                   DecimalText(OccupiedSlots(s_.settings, selected_->name)) + " " + "个记录");
}

void GroupManager::UpdateButtons() {
  // A count that is not a number passes as 0 here, as a missing one does.
  const bool none = ReadGroupCount(s_.settings).noGroups;
  view_.EnableGroupButtons(!none);
  // With no groups the selection is dropped, and every group-button handler returns when nothing
  // is selected.
  if (none) selected_.reset();
  s_.process.PumpMessages();
  RequestButtonRefresh();
}

void GroupManager::RequestButtonRefresh() {
  // Restarting replaces a pending refresh, so a burst of changes refreshes the panel once, 50 ms
  // after the last change.
  s_.timers.Stop(buttonsTimer_);
  buttonsTimer_ = s_.timers.StartOnce(kGroupButtonsRefreshMs, [this] {
    buttonsTimer_ = 0;
    panel_.RefreshGroupButtons();
  });
}

void GroupManager::RequestListRefill() {
  s_.timers.Stop(refillTimer_);
  refillTimer_ = s_.timers.StartOnce(kGroupListRefillMs, [this] {
    refillTimer_ = 0;
    panel_.RefillGroupList();
  });
}

void GroupManager::OnAdd() {
  const std::string answer =
      s_.dialogs.InputText(std::string(kAddGroupPrompt), std::string(kAddGroupTitle), "").value_or("");
  if (answer.empty()) return;
  const auto name = AcceptableGroupName(s_.settings, s_.dialogs, answer, 0);
  if (!name) return;
  const auto number = AppendGroup(s_.settings, *name);
  // AppendGroup gives no number when the list is full.
  if (!number) {
    s_.dialogs.ShowMessage("组的数目已到上限", platform::kDefaultTitle, platform::MessageIcon::Exclamation);
    return;
  }
  RequestButtonRefresh();
  RequestListRefill();
  FillList();
  SelectNumber(*number);
}

void GroupManager::OnRename() {
  if (!selected_) return;
  const int number = selected_->number;
  if (AskAndRenameGroup(s_.settings, s_.dialogs, number) != RenameOutcome::Renamed) return;
  RequestButtonRefresh();
  // The panel leaves the old name behind and shows group 1, as after the
  // other changes of the list.
  RequestListRefill();
  FillList();
  SelectNumber(number);
}

void GroupManager::OnMoveUp() {
  if (!selected_) return;
  const int number = selected_->number;
  // Group 1 has nothing above it.
  if (number <= 1) return;
  SwapGroups(s_.settings, number - 1, number);
  FillList();
  // After the swap the group holds number - 1, so the selection follows it.
  SelectNumber(number - 1);
  RequestButtonRefresh();
}

void GroupManager::OnMoveDown() {
  if (!selected_) return;
  const int number = selected_->number;
  // Never past the last group the list shows: a count larger than the names
  // present would move the group out of sight.
  if (lines_.empty() || number >= lines_.back().number) return;
  SwapGroups(s_.settings, number, number + 1);
  FillList();
  SelectNumber(number + 1);
  RequestButtonRefresh();
}

void GroupManager::OnDelete() {
  if (!selected_) return;
  // The group is copied because FillList resets selected_.
  const GroupEntry group = *selected_;
  if (!s_.dialogs.AskYesNo("是否删除 " + group.name, std::string(kDeleteGroupTitle))) return;
  // The file is backed up before the removal.
  backups_.BeforeRemoving();
  DeleteGroup(s_.settings, group.number);
  panel_.RefreshGroupButtons();
  FillList();
  // The group before the deleted one, or the first.
  if (!lines_.empty() && !SelectNumber(group.number - 1)) SelectNumber(lines_.front().number);
  RequestListRefill();
  // UpdateButtons runs last: once the count reads as zero, it disables the group buttons and drops
  // the selection restored just above.
  UpdateButtons();
}

void GroupManager::OnDeleteRecords() {
  if (!selected_) return;
  if (s_.dialogs.AskYesNo("是否删除 " + selected_->name + " 组所有记录图标", std::string(kQuestionTitle))) {
    backups_.BeforeRemoving();
    RemoveGroupRecords(s_.settings, selected_->name);
    // The summary is refreshed so the selected group's record count reflects the removal.
    ShowSummary();
  }
  // Runs whether or not the user agreed.
  s_.process.TrimWorkingSet();
}

void GroupManager::OnDeleteBroken() {
  if (!selected_) return;
  if (!s_.dialogs.AskYesNo("是否删除 " + selected_->name + " 组错误记录图标", std::string(kQuestionTitle))) return;
  backups_.BeforeRemoving();
  RemoveBrokenRecords(s_.settings, s_.fs, selected_->name);
  // The summary is refreshed so the record count drops by the slots removed.
  ShowSummary();
}

}  // namespace pelvane::launcher
