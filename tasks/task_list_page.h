// The task editor's list page: every stored task in a row with its check
// box, refreshed, switched on and off and deleted here; and the way back to
// the editor page.
#pragma once

#include "core/owners.h"
#include "platform/dialogs.h"
#include "tasks/scheduler.h"
#include "tasks/task_editor_view.h"
#include "tasks/task_record.h"

namespace pelvane {

struct TaskListServices {
  TaskRecords& records;
  Scheduler& scheduler;        // takes every change without a restart
  platform::Dialogs& dialogs;  // the delete question
  Backups& backups;            // a copy of the file before a task is deleted
};

class TaskListPage {
 public:
  TaskListPage(const TaskListServices& services, TaskEditorView& view) : s_(services), view_(view) {}

  // 任务列表 and 刷新: the list page shows the stored tasks.
  void Show();
  // After a save: the list with the saved task's row selected.
  void ShowSaved(int number);
  // 添加 on the list page: back to the editor page.
  void ShowEditorPage();
  void DeleteSelected();
  void OnRowChecked(int number, bool checked);

 private:
  TaskListServices s_;
  TaskEditorView& view_;
};

}  // namespace pelvane
