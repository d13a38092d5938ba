// The task editor's window: the controls of the layout made as real
// controls, laid out in proportion to the window's size, turning what the
// user does into calls on the presenter.
#pragma once

#include <windows.h>
// After windows.h, which they need.
#include <oleidl.h>

#include <array>
#include <map>

#include "core/proportional_layout.h"
#include "platform/win32/dialog_window.h"
#include "platform/win32/dialogs_win32.h"
#include "platform/win32/drop_data.h"
#include "tasks/task_editor.h"

namespace pelvane::win32 {

inline constexpr wchar_t kTaskEditorClass[] = L"PelvaneTaskEditor";

// The id of a control of the editor, for tests that drive it.
constexpr int EditorControlId(EditorControl control) { return 1000 + static_cast<int>(control); }

// Files dropped on its path, source and destination boxes come through its
// drop target.
class TaskEditorWindow final : public DialogWindow, public TaskEditorView, public StaticDropTarget {
 public:
  // `dialogs` is the editor's own: its boxes and file dialogs are owned
  // by the editor window once it exists.
  TaskEditorWindow(HWND owner, Dialogs& dialogs) : owner_(owner), dialogs_(dialogs) {}
  ~TaskEditorWindow() override;
  void SetOwner(HWND owner) { owner_ = owner; }
  void Attach(TaskEditorPresenter* presenter) { presenter_ = presenter; }

  // TaskEditorView.
  bool Create() override;
  platform::WindowId Id() const override { return reinterpret_cast<platform::WindowId>(hwnd_); }
  void SetCaption(std::string_view caption) override { Window::SetCaption(caption); }
  void ShowModal() override;
  void ShowRestored() override;
  void HideWindow() override;
  WindowPlace Place() override;
  void SetPlace(const WindowPlace& place) override;
  void Rescale() override;
  void DropTopMost() override;
  void SetText(EditorControl control, std::string_view text) override;
  void SetChecked(EditorControl control, bool checked) override;
  void SetVisible(EditorControl control, bool visible) override;
  void SetEnabled(EditorControl control, bool enabled) override;
  void SetItems(EditorControl list, std::span<const std::string_view> items) override;
  void Select(EditorControl list, int index) override;
  void SetValue(EditorControl slider, int value) override;
  void SetColour(EditorControl button, Rgb colour) override;
  void SelectAllText(EditorControl box) override;
  void Focus(EditorControl control) override;
  void ShowPathIcon(std::string_view path) override;
  void ShowRows(const std::vector<TaskRow>& rows) override;
  void SelectRow(int number) override;
  std::optional<int> SelectedRow() override;

  HWND ControlHandle(EditorControl control) const { return controls_[Index(control)]; }

  // IDropTarget.
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL pt, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override;

 private:
  static constexpr std::size_t kCount = static_cast<std::size_t>(EditorControl::Count);
  static std::size_t Index(EditorControl c) { return static_cast<std::size_t>(c); }

  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  // A window mostly off the monitors (a place stored on another desktop, a
  // monitor removed) comes fully onto the nearest one's work area.
  void KeepOnScreen();
  void MakeControls();
  HWND MakeControl(const ControlEntry& entry);
  void ApplyVisibility();
  EditorControl ControlOf(HWND hwnd) const;
  void OnCommand(EditorControl control, int code);
  LRESULT OnNotify(NMHDR* header);
  void DrawButton(const DRAWITEMSTRUCT* item);
  // Controls' own handling comes here first: typed keys, clicks, the spinner.
  static LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR self);
  // The drop box under a screen point, or None.
  EditorControl DropBoxAt(POINTL pt) const;

  HWND owner_;
  Dialogs& dialogs_;
  TaskEditorPresenter* presenter_ = nullptr;
  std::array<HWND, kCount> controls_{};
  std::array<bool, kCount> own_{};    // each control's own visibility
  std::array<bool, kCount> shown_{};  // whether it shows now
  std::map<EditorControl, COLORREF> colours_;
  std::map<EditorControl, int> droppedHeights_;  // the drop-down lists' full heights
  ProportionalLayout layout_;
  UniqueGdi<HFONT> font_, timeFont_, linkFont_;
  UniqueGdi<HBRUSH> pathBrush_;
  UniqueIcon pathIcon_;
  HWND tooltip_ = nullptr;
  std::wstring tip_;  // the path box's tooltip: its own text
  std::vector<TaskRow> rows_;
  bool ready_ = false;       // created: size changes reach the presenter
  bool quiet_ = false;       // the view itself changes a control: no report
  bool acceptable_ = false;  // the drag carries files
};

}  // namespace pelvane::win32
