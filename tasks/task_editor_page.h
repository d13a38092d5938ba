// The task editor's editor page: the draft of the task being composed,
// field by field, every rule between its controls, and the save, after
// which the list page shows the saved task.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/owners.h"
#include "core/process_picker.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/media_player.h"
#include "platform/shell_links.h"
#include "platform/timers.h"
#include "tasks/scheduler.h"
#include "tasks/task_draft.h"
#include "tasks/task_editor_view.h"
#include "tasks/task_list_page.h"
#include "tasks/task_record.h"

namespace pelvane {

struct TaskEditorPageServices {
  TaskRecords& records;
  Scheduler& scheduler;  // takes a saved task without a restart
  ProcessPicker& picker;
  platform::Clock& clock;
  platform::Timers& timers;  // the time box's spinner
  platform::Dialogs& dialogs;
  platform::MediaPlayer& player;
  platform::FileSystem& fs;
  platform::ShellLinks& links;
  platform::Environment& env;  // where the file dialogs start
};

class TaskEditorPage {
 public:
  // `placement`: the panel gives up its top-most place after the file
  // dialogs; `list`: shows the task just saved.
  TaskEditorPage(const TaskEditorPageServices& services, TaskEditorView& view, PanelPlacement& placement,
                 TaskListPage& list)
      : s_(services), view_(view), placement_(placement), list_(list) {}
  ~TaskEditorPage();
  TaskEditorPage(const TaskEditorPage&) = delete;
  TaskEditorPage& operator=(const TaskEditorPage&) = delete;

  // When the window is created: the entries of its lists, then an empty
  // draft at the current minute.
  void FillLists();
  void StartDraft();
  // The panel's icon as the task's program.
  void Prefill(const IconPrefill& icon);

  // From the view: what the user did on this page.
  void OnClicked(EditorControl control);
  void OnChosen(EditorControl list, int index);
  void OnTextChanged(EditorControl box, std::string_view text);
  // Whether a typed character goes into the box that holds `text`.
  bool AcceptsKey(EditorControl box, char32_t key, std::string_view text) const;
  // A click in the time box left the caret at `caret`.
  void OnTimeBoxClick(int caret);
  // A click in a text box.
  void OnBoxClick(EditorControl box);
  void OnSpinPressed(EditorControl button);
  void OnSpinReleased();
  void OnVolumeChanged(int value);
  void OnDrop(EditorControl box, const std::vector<std::string>& files);

  const TaskDraft& Draft() const { return draft_; }

 private:
  enum class SpinPart { Hours, Minutes };

  std::string* TextOf(EditorControl box);
  bool* FlagOf(EditorControl box);
  void SetBox(EditorControl box, std::string text);
  void SetFlag(EditorControl box, bool on);
  void ShowDraft();
  void ShowKind();
  void ShowDeleteMode();

  void ResetDetails();
  void ChooseKind(TriggerKind kind);
  void ChooseSystemOperation(int index);
  void ChooseUnit(int index);
  void ToggleBox(EditorControl box);
  void ShowReminderParts();
  void ChooseMonthDay();

  void AddProgram();
  void AddWebAddress();
  void SetTimeNow();
  void SetReminder();
  void SetInterval();
  void AddMusic();
  void TestMusic();
  void PauseMusic();
  void PickProcess(EditorControl box);
  void ChooseFile(EditorControl box, bool panelDropsTopMost);
  void ChooseFolder(EditorControl box);

  void Save();
  void Message(std::string_view text);

  void SpinStep();
  std::string MinuteText();

  TaskEditorPageServices s_;
  TaskEditorView& view_;
  PanelPlacement& placement_;
  TaskListPage& list_;
  TaskDraft draft_;

  int monthIndex_ = -1, monthDayIndex_ = -1, dayIndex_ = -1;
  bool paused_ = false;
  SpinPart spinPart_ = SpinPart::Minutes;
  int spinValue_ = 0;
  int spinStep_ = 0;  // +1 up, -1 down
  platform::Timers::Id spinTimer_ = 0;
};

}  // namespace pelvane
