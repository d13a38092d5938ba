// The task editor's presenter over a recording view, wired to the task
// world's scheduler, so a task saved in the editor runs on the world's clock.
#pragma once

#include <functional>

#include "core/home_page.h"
#include "core/process_picker.h"
#include "tasks/task_editor.h"
#include "tests/fakes/fake_task_editor_view.h"
#include "tests/rigs/task_world.h"

namespace pelvane_test {

// The process picker's window: while "modal" it runs `script`, which may
// double-click a line through the picker.
struct ScriptedPickerView : pelvane::ProcessPickerView {
  void RunModal(const std::vector<std::string>& names) override {
    shown = names;
    ++opened;
    if (script) script();
  }
  void Close() override {}
  std::vector<std::string> shown;
  int opened = 0;
  std::function<void()> script;
};

struct TaskEditorRig : TaskWorld {
  explicit TaskEditorRig(platform::LocalTime start = {2026, 3, 15, 8, 29, 30, 0, 0}) : TaskWorld(start) {}

  // The user double-clicks `name` in the picker when it opens.
  void PickOnOpen(const std::string& name) {
    processes.running = {{0, "[System Process]"}, {8, name}};
    pickerView.script = [this] { picker.OnDoubleClick(1); };
  }

  FakeDialogs dialogs{&log};
  FakeShellLinks links;
  FakeRegistry registry;
  pelvane::HomePage homePage{settings, shell, registry, clock};
  ScriptedPickerView pickerView;
  pelvane::ProcessPicker picker{processes, pickerView};
  FakePlacement placement{&log};
  FakeProgramExit exit{&log};
  FakeBackups backups{&log};
  FakeTaskEditorView view{&log};
  pelvane::TaskEditorPresenter editor{pelvane::TaskEditorServices{settings, records, scheduler, picker, homePage, clock,
                                                                  timers, dialogs, player, fs, links, shell, env},
                                      pelvane::TaskEditorOwners{placement, exit, backups}, view};
  // The editor's pages, as its window reaches them.
  pelvane::TaskEditorPage& page = editor.EditorPage();
  pelvane::TaskListPage& list = editor.ListPage();
};

}  // namespace pelvane_test
