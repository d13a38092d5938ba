/*
 * Drives the backups dialog: it lists the backups with their counts, keeps track of the chosen
 * row, and runs restore, back up now, export and import. It works through the backup store, the
 * dialogs and the clock. entries_ holds the listed backups in row order, and selected_ indexes it
 * or is -1. Restore, import and back up now end in Refresh, which refills the list and selects the
 * first row when there is one.
 */
#include "shell/backups_frame.h"

#include "core/numbers.h"

namespace pelvane {
namespace {

constexpr char kSettingsFilter[] = "设置文件 (*.INI)";
constexpr char kSettingsPattern[] = "*.INI";
constexpr char kCopiedFirst[] = "\r\n现在的设置会先备份。";

}  // namespace

void BackupsFrame::Open() {
  view_.SetCaption(std::string(kBackupsCaption));
  Refresh();
}

void BackupsFrame::Refresh() {
  Fill();
  // Fill leaves nothing selected, so Select sets both the view's row and selected_ again.
  Select(entries_.empty() ? -1 : 0);
}

void BackupsFrame::Fill() {
  entries_ = s_.backups.List();
  std::vector<BackupRow> rows;
  rows.reserve(entries_.size());
  for (const BackupEntry& e : entries_) {
    rows.push_back({BackupTimeText(e.time), DecimalText(e.contents.groups), DecimalText(e.contents.icons),
                    DecimalText(e.contents.hotkeys), DecimalText(e.contents.tasks)});
  }
  view_.SetRows(rows);
  selected_ = -1;
  view_.EnableRestore(false);
  // A failed automatic backup is reported ahead of the empty or counted list.
  view_.SetStatus(s_.backups.AutomaticFailed() ? "最近一次自动备份未能写入 TOLV备份 文件夹。"
                  : entries_.empty()           ? "还没有备份。"
                                               : "共 " + DecimalText(static_cast<long long>(entries_.size())) +
                                           " 个备份，存放在程序所在文件夹的 TOLV备份 中。");
}

void BackupsFrame::Select(int index) {
  view_.SelectRow(index);
  OnSelect(index);
}

void BackupsFrame::OnSelect(int index) {
  // An index outside entries_, -1 included, becomes no selection and disables restore.
  selected_ = index >= 0 && static_cast<std::size_t>(index) < entries_.size() ? index : -1;
  view_.EnableRestore(selected_ >= 0);
}

void BackupsFrame::Tell(const std::string& text, platform::MessageIcon icon) {
  s_.dialogs.ShowMessage(text, platform::kDefaultTitle, icon);
}

void BackupsFrame::Replaced(ReplaceOutcome outcome) {
  switch (outcome) {
    case ReplaceOutcome::Replaced:
      break;
    case ReplaceOutcome::NotBackedUp:
      Tell("无法先备份现在的设置，没有作任何改动。", platform::MessageIcon::Exclamation);
      break;
    case ReplaceOutcome::Failed:
      Tell("设置文件无法写入，没有作任何改动。", platform::MessageIcon::Exclamation);
      break;
  }
  // The copy of the settings as they were is new in the list.
  Refresh();
}

void BackupsFrame::OnRestore() {
  if (selected_ < 0) return;
  // The entry is copied because Replaced refills entries_ after the restore.
  const BackupEntry entry = entries_[static_cast<std::size_t>(selected_)];
  if (!s_.dialogs.AskYesNo("是否从 " + BackupTimeText(entry.time) + " 的备份恢复设置？" + kCopiedFirst,
                           platform::kQuestionTitle)) {
    return;
  }
  Replaced(s_.backups.Restore(entry));
}

void BackupsFrame::OnBackUpNow() {
  switch (s_.backups.BackUpNow()) {
    case BackupOutcome::Written:
      break;
    case BackupOutcome::Unchanged:
      Tell("现在的设置与最新的备份相同，不用再备份。", platform::MessageIcon::Information);
      break;
    case BackupOutcome::Damaged:
      Tell("设置文件可能已损坏，不作备份。", platform::MessageIcon::Exclamation);
      break;
    case BackupOutcome::Failed:
      Tell("备份未能写入 TOLV备份 文件夹。", platform::MessageIcon::Exclamation);
      break;
  }
  Refresh();
}

void BackupsFrame::OnExport() {
  const platform::LocalTime now = s_.clock.Now();
  platform::SaveFileRequest request{"导出设置",
                                    kSettingsFilter,
                                    kSettingsPattern,
                                    "TOLV-" + BackupTimeText(BackupTimeOf(now)).substr(0, 10) + ".INI",
                                    "INI",
                                    ""};
  const std::string path = s_.dialogs.SaveFile(request);
  // An empty path means the dialog was cancelled.
  if (path.empty()) return;
  if (!s_.backups.Export(path)) Tell("导出失败：所选的文件无法写入。", platform::MessageIcon::Exclamation);
}

void BackupsFrame::OnImport() {
  platform::OpenFileRequest request;
  request.title = "导入设置";
  request.filterName = kSettingsFilter;
  request.pattern = kSettingsPattern;
  const std::string path = s_.dialogs.OpenFile(request);
  if (path.empty()) return;
  const auto bytes = s_.backups.ReadSettingsFile(path);
  // The file is checked before the question, so one that is not a settings file is turned down
  // without asking.
  if (!bytes) {
    Tell("所选的文件不是 Pelvane 的设置文件，没有作任何改动。", platform::MessageIcon::Exclamation);
    return;
  }
  if (!s_.dialogs.AskYesNo(std::string("是否用所选文件中的设置替换现在的设置？") + kCopiedFirst,
                           platform::kQuestionTitle)) {
    return;
  }
  Replaced(s_.backups.Replace(*bytes));
}

}  // namespace pelvane
