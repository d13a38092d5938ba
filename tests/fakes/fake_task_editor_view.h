// The task editor's view as a record of what the presenter told it: each
// control's text, check, visibility, enabled state, list entries and
// selection, and the list page's rows. A modal showing runs a script, as
// the user would act while the real window runs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tasks/task_editor.h"
#include "tests/fakes/event_log.h"

namespace pelvane_test {

class FakeTaskEditorView : public pelvane::TaskEditorView, private LogWriter {
 public:
  using C = pelvane::EditorControl;
  // Seeds visibility and texts from the editor layout, so Shows and Text report the layout's
  // defaults before the presenter sets anything.
  explicit FakeTaskEditorView(EventLog* log = nullptr) : LogWriter(log) {
    for (const auto& entry : pelvane::EditorLayout()) {
      visible[entry.id] = entry.visible;
      texts[entry.id] = std::string(entry.caption);
    }
  }

  bool Create() override {
    Log("create editor window");
    // Always succeeds and records that the window was created.
    return created = true;
  }
  pelvane::platform::WindowId Id() const override { return kId; }
  void SetCaption(std::string_view text) override { caption = text; }
  // The script runs while the window counts as shown, acting as the user would. Its log lines
  // follow "editor modal".
  void ShowModal() override {
    Log("editor modal");
    shown = true;
    if (script) script();
  }
  void ShowRestored() override {
    Log("editor restored");
    shown = true;
  }
  void HideWindow() override {
    Log("hide editor window");
    shown = false;
  }
  // Returns the `place` field a test set; places passed to SetPlace only collect in `placed`.
  pelvane::WindowPlace Place() override { return place; }
  void SetPlace(const pelvane::WindowPlace& p) override {
    Log("place editor");
    placed.push_back(p);
  }
  void Rescale() override {
    Log("rescale");
    ++rescales;
  }
  void DropTopMost() override { Log("editor not top-most"); }

  void SetText(C c, std::string_view text) override { texts[c] = text; }
  void SetChecked(C c, bool on) override { checked[c] = on; }
  void SetVisible(C c, bool on) override { visible[c] = on; }
  // Stored inverted, so a control never touched reads as enabled.
  void SetEnabled(C c, bool on) override { disabled[c] = !on; }
  void SetItems(C c, std::span<const std::string_view> entries) override {
    // Keeps views, not copies, so the entries' text must outlive this fake.
    items[c].assign(entries.begin(), entries.end());
  }
  void Select(C c, int index) override { selected[c] = index; }
  void SetValue(C c, int value) override { values[c] = value; }
  void SetColour(C c, pelvane::Rgb colour) override { colours[c] = colour; }
  void SelectAllText(C c) override { Log("select all " + std::to_string(static_cast<int>(c))); }
  void Focus(C c) override { focus = c; }
  void ShowPathIcon(std::string_view path) override { pathIcon = path; }
  void ShowRows(const std::vector<pelvane::TaskRow>& shownRows) override { rows = shownRows; }
  void SelectRow(int number) override { selectedRow = number; }
  std::optional<int> SelectedRow() override { return selectedRow; }

  // Whether a control shows: it and every frame and page around it.
  bool Shows(C c) const {
    // Walks from the control up through its parents to None; one hidden level hides it. at()
    // throws for a control in the chain that has no visibility entry.
    for (; c != C::None; c = pelvane::EntryOf(c).parent) {
      if (!visible.at(c)) return false;
    }
    return true;
  }
  // A control never set reads as unchecked; a text never set reads as "".
  bool Checked(C c) const { return checked.count(c) && checked.at(c); }
  bool Enabled(C c) const { return !disabled.count(c) || !disabled.at(c); }
  std::string Text(C c) const { return texts.count(c) ? texts.at(c) : ""; }

  // A fixed id, so tests can compare what the presenter passes on.
  static constexpr pelvane::platform::WindowId kId = 0x5150;
  bool created = false, shown = false;
  int rescales = 0;
  std::string caption, pathIcon;
  pelvane::WindowPlace place;
  std::vector<pelvane::WindowPlace> placed;
  std::map<C, std::string> texts;
  std::map<C, bool> checked, visible, disabled;
  std::map<C, std::vector<std::string_view>> items;
  std::map<C, int> selected, values;
  std::map<C, pelvane::Rgb> colours;
  C focus = C::None;
  std::vector<pelvane::TaskRow> rows;
  std::optional<int> selectedRow;
  std::function<void()> script;
};

}  // namespace pelvane_test
