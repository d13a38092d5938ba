/*
 * Switches the task editor's view between its editor page and its list page, and fills the list
 * from the stored task records. Row actions change the records and then ask the scheduler to
 * reload its table. A delete first asks a yes/no question, then takes a backup, and only then
 * removes the task.
 */
#include "tasks/task_list_page.h"

#include <string>

#include "core/numbers.h"
#include "core/slots.h"
#include "tasks/task_list.h"

namespace pelvane {

using C = EditorControl;

void TaskListPage::Show() {
  view_.SetVisible(C::EditorPage, false);
  view_.SetVisible(C::ListPage, true);
  view_.ShowRows(ListTaskRows(s_.records));
}

void TaskListPage::ShowSaved(int number) {
  Show();
  view_.Focus(C::TaskList);
  view_.SelectRow(number);
}

void TaskListPage::ShowEditorPage() {
  view_.SetVisible(C::ListPage, false);
  view_.SetVisible(C::EditorPage, true);
}

void TaskListPage::DeleteSelected() {
  const auto number = view_.SelectedRow();
  // No selection, or a row outside 1..kSlotCount, does nothing, so Delete never runs on a number
  // that has no slot.
  if (!number || *number < 1 || *number > kSlotCount) return;
  if (!s_.dialogs.AskYesNo("是否删除 序号" + DecimalText(*number), std::string(platform::kQuestionTitle))) return;
  s_.backups.BeforeRemoving();
  // Delete removes the keys of records.current, so the row's number must be set first.
  s_.records.current = *number;
  s_.records.Delete();
  Show();
  s_.scheduler.RequestTableReload();
}

void TaskListPage::OnRowChecked(int number, bool checked) {
  if (number < 1 || number > kSlotCount) return;
  s_.records.SetEnabled(number, checked);
  s_.scheduler.RequestTableReload();
}

}  // namespace pelvane
