// What the task editor's presenter asks of its window: the window itself,
// its controls by their entry in the layout, and the list page's rows.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/rgb.h"
#include "platform/types.h"
#include "tasks/task_editor_layout.h"
#include "tasks/task_editor_place.h"
#include "tasks/task_list.h"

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

}  // namespace pelvane
