// The task editor: the window in which a task is composed field by field
// and the stored tasks are listed, switched on and off and deleted. The
// presenter is the TaskEditor owner and the window's one presenter: it keeps
// the window's own events (creation, place, clock, minimising, closing) and
// hands each page its own: the draft and its rules to the editor page, the
// stored tasks to the list page.
#pragma once

#include <optional>

#include "core/home_page.h"
#include "core/owners.h"
#include "core/process_picker.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/media_player.h"
#include "platform/shell.h"
#include "platform/shell_links.h"
#include "platform/timers.h"
#include "tasks/scheduler.h"
#include "tasks/task_editor_page.h"
#include "tasks/task_editor_place.h"
#include "tasks/task_editor_view.h"
#include "tasks/task_list_page.h"
#include "tasks/task_record.h"

namespace pelvane {

struct TaskEditorServices {
  Settings& settings;
  TaskRecords& records;
  Scheduler& scheduler;
  ProcessPicker& picker;
  HomePage& homePage;
  platform::Clock& clock;
  platform::Timers& timers;
  platform::Dialogs& dialogs;
  platform::MediaPlayer& player;
  platform::FileSystem& fs;
  platform::ShellLinks& links;
  platform::Shell& shell;
  platform::Environment& env;
};

struct TaskEditorOwners {
  // The panel gives up its always-on-top state around the editor's dialogs.
  PanelPlacement& placement;
  // Closing the editor ends the program.
  ProgramExit& exit;
  // Copies the file before a task is deleted.
  Backups& backups;
};

class TaskEditorPresenter final : public TaskEditor {
 public:
  TaskEditorPresenter(const TaskEditorServices& services, const TaskEditorOwners& owners, TaskEditorView& view);
  ~TaskEditorPresenter() override;
  TaskEditorPresenter(const TaskEditorPresenter&) = delete;
  TaskEditorPresenter& operator=(const TaskEditorPresenter&) = delete;

  // TaskEditor.
  void Load() override;
  void Open(const std::optional<IconPrefill>& pointedIcon) override;
  void Restore() override;
  void Hide() override;
  void Rescale() override;

  // Makes the window hidden, where it was left, the first time it is needed.
  bool Create();

  // The pages, for the view's reports of what the user did on them.
  TaskEditorPage& EditorPage() { return page_; }
  TaskListPage& ListPage() { return list_; }

  // From the view: a click, handed to the page its control is on; the
  // window resized or closed.
  void OnClicked(EditorControl control);
  void OnResized(bool minimized);
  void OnClose();

 private:
  void OpenHomePage();
  void ShowClock();

  TaskEditorServices s_;
  TaskEditorOwners o_;
  TaskEditorView& view_;
  TaskListPage list_;
  TaskEditorPage page_;
  bool created_ = false;
  platform::Timers::Id clockTimer_ = 0;
};

}  // namespace pelvane
