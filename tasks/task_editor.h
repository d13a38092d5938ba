// The task editor: the window in which a task is composed field by field
// and the stored tasks are listed, switched on and off and deleted. The
// presenter holds the draft and every rule of the window; the view shows
// what it is told and reports what the user does.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
#include "tasks/task_draft.h"
#include "tasks/task_editor_layout.h"
#include "tasks/task_editor_place.h"
#include "tasks/task_list.h"
#include "tasks/task_record.h"

namespace pelvane {

// The face of 设置间隔时间, and its face while a repeat is set.
inline constexpr Rgb kIntervalButtonColour{160, 158, 186};
inline constexpr Rgb kIntervalSetColour{255, 128, 128};

class TaskEditorView {
 public:
  virtual ~TaskEditorView() = default;

  // The window: created hidden at its designed size with every control of
  // the layout; shown modally (until it is hidden), or restored.
  virtual bool Create() = 0;
  virtual platform::WindowId Id() const = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  virtual void ShowModal() = 0;
  virtual void ShowRestored() = 0;
  virtual void HideWindow() = 0;
  // Where the window is in twips (its restored place while minimised).
  virtual WindowPlace Place() = 0;
  virtual void SetPlace(const WindowPlace& place) = 0;
  // Keeps the controls in proportion to the window's size.
  virtual void Rescale() = 0;
  // Gives up the window's own always-on-top state.
  virtual void DropTopMost() = 0;

  // The controls.
  virtual void SetText(EditorControl control, std::string_view text) = 0;
  virtual void SetChecked(EditorControl control, bool checked) = 0;
  virtual void SetVisible(EditorControl control, bool visible) = 0;
  virtual void SetEnabled(EditorControl control, bool enabled) = 0;
  virtual void SetItems(EditorControl list, std::span<const std::string_view> items) = 0;
  virtual void Select(EditorControl list, int index) = 0;
  virtual void SetValue(EditorControl slider, int value) = 0;
  virtual void SetColour(EditorControl button, Rgb colour) = 0;
  virtual void SelectAllText(EditorControl box) = 0;
  virtual void Focus(EditorControl control) = 0;
  // The shell's icon of the path in the icon preview; nothing for "".
  virtual void ShowPathIcon(std::string_view path) = 0;

  // The task list.
  virtual void ShowRows(const std::vector<TaskRow>& rows) = 0;
  virtual void SelectRow(int number) = 0;
  // The task number of the selected row, if a row is selected.
  virtual std::optional<int> SelectedRow() = 0;
};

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
  // A resize of the editor puts the panel in its tray state.
  Tray& tray;
  // Closing the editor ends the program.
  ProgramExit& exit;
  // Copies the file before a task is deleted.
  Backups& backups;
};

class TaskEditorPresenter final : public TaskEditor {
 public:
  TaskEditorPresenter(const TaskEditorServices& services, const TaskEditorOwners& owners, TaskEditorView& view)
      : s_(services), o_(owners), view_(view) {}
  ~TaskEditorPresenter() override;
  TaskEditorPresenter(const TaskEditorPresenter&) = delete;
  TaskEditorPresenter& operator=(const TaskEditorPresenter&) = delete;

  // TaskEditor.
  void Create() override;
  void RestorePlace() override;
  void Open(const std::optional<IconPrefill>& pointedIcon) override;
  void Restore() override { view_.ShowRestored(); }
  void Hide() override { view_.HideWindow(); }
  void Rescale() override { view_.Rescale(); }

  // From the view: what the user did.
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
  void OnRowChecked(int number, bool checked);
  void OnResized(bool minimized);
  void OnClose();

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
  void OpenHomePage();

  void Save();
  void List();
  void ShowEditorPage();
  void DeleteSelected();
  void Message(std::string_view text);

  void SpinStep();
  void ShowClock();
  std::string MinuteText();

  TaskEditorServices s_;
  TaskEditorOwners o_;
  TaskEditorView& view_;
  TaskDraft draft_;
  WindowPlace startPlace_;
  bool created_ = false;

  int monthIndex_ = -1, monthDayIndex_ = -1, dayIndex_ = -1;
  bool paused_ = false;
  SpinPart spinPart_ = SpinPart::Minutes;
  int spinValue_ = 0;
  int spinStep_ = 0;  // +1 up, -1 down
  platform::Timers::Id spinTimer_ = 0, clockTimer_ = 0, trayTimer_ = 0;
};

}  // namespace pelvane
