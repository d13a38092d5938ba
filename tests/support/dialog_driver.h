// Drives a dialog's real controls as a user would: finds a control by its
// id or its text, clicks it and types into it with real input through the
// system's input queue, and reads back what the controls hold. Works on
// windows of another process (end-to-end tests) and, from a second thread,
// on a modal dialog this test's own thread is running (see DriveWhile).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace pelvane_test {

class DialogDriver {
 public:
  explicit DialogDriver(HWND dialog) : dialog_(dialog) {}
  HWND Dialog() const { return dialog_; }

  // A control by its id, or by its text and optionally its class ("Button",
  // "Edit", "ListBox"...), among all the dialog's controls, those of its
  // frames too; a visible one before a hidden one; null when there is none.
  HWND Control(int id) const;
  HWND ControlByText(const std::wstring& text, const std::wstring& className = L"") const;
  // Every control of a class, in the window manager's order.
  std::vector<HWND> Controls(const std::wstring& className) const;

  // A real left click in the middle of the control.
  void Click(HWND control) const;
  // Clicks the control and types the text as keyboard input.
  void Type(HWND control, const std::wstring& text) const;
  // Clicks a text box, selects all it holds and types the text over it.
  void Replace(HWND edit, const std::wstring& text) const;
  // A key pressed and released with the dialog in front (VK_ESCAPE, VK_RETURN...).
  void Press(WORD virtualKey) const;
  // A real click, or double click, on line `index` of a list box.
  void ClickItem(HWND list, int index) const;
  void DoubleClickItem(HWND list, int index) const;
  // Picks entry `index` of a drop-down list as a user does with the
  // keyboard: opened with a click, Home, the arrows, Enter.
  void ChooseEntry(HWND combo, int index) const;
  // Chooses line `index` of a list box, or of a combo box's drop-down list,
  // with real clicks.
  void ChooseItem(HWND listOrCombo, int index) const;
  // Presses the left button on the control and holds it for `ms`.
  void Hold(HWND control, int ms) const;
  // A real click in the middle of row `row` of a report list.
  void ClickRow(HWND listView, int row) const;

  // What a control holds: its text; for a list box the selected line.
  std::wstring Text(HWND control) const;
  std::vector<std::wstring> Items(HWND listOrCombo) const;
  bool Checked(HWND button) const;
  // A report list's cells, row by row, and whether a row's check box is set.
  std::vector<std::vector<std::wstring>> Rows(HWND listView, int columns) const;
  bool RowChecked(HWND listView, int row) const;
  bool Visible(HWND control) const { return IsWindowVisible(control) != FALSE; }
  bool Enabled(HWND control) const { return IsWindowEnabled(control) != FALSE; }

 private:
  // The dialog in front, as a user's click on it makes it.
  void BringForward() const;
  HWND dialog_;
};

// A visible top-level window of this process with the class (or any class
// when empty) and, when given, the caption; waits for it up to the time.
HWND WaitForDialog(const std::wstring& className, const std::wstring& caption = L"", int timeoutMs = 10000);
// The same for a window of the process `pid` (the program under test).
HWND WaitForWindowOf(DWORD pid, const std::wstring& className, const std::wstring& caption = L"",
                     int timeoutMs = 10000);
// The text of a message box's message, read before it is answered.
std::wstring MessageText(HWND box);

// Runs `script` on a second thread while `modal` runs a modal loop on this
// one (a dialog of the test's own process); returns when both are done.
// The script's failures are reported by its own expectations.
void DriveWhile(const std::function<void()>& modal, const std::function<void()>& script);

}  // namespace pelvane_test
