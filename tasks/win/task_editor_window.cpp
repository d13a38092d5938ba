/*
 * Builds and runs the task editor: one window whose controls all come from EditorLayout, placed in
 * twips and converted to pixels for this DPI. The presenter drives the controls through the
 * setters here: visibility, text, list items, colours and task rows. User actions flow the other
 * way, through WM_COMMAND, WM_NOTIFY, WM_HSCROLL and a subclass procedure on edits and spinners.
 * ControlOf maps each of these back to an EditorControl before the presenter or its editor and
 * list pages are called. The window is also an OLE drop target for files dropped on three path
 * boxes. Create must run before the other calls, and quiet_ keeps the code's own writes to
 * controls from being reported as user changes.
 */
#include "tasks/win/task_editor_window.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "core/monitors.h"
#include "platform/win32/com.h"
#include "platform/win32/drop_data.h"
#include "platform/win32/shell_icon.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {

using C = EditorControl;
using K = ControlKind;

namespace {

constexpr COLORREF kBackground = RGB(236, 233, 216);
// Background of the path box, handed out through pathBrush_ when that box asks for its colours.
constexpr COLORREF kPathBackground = RGB(224, 224, 224);
// Digit colour of the time box, set in the colour messages handled by HandleMessage.
constexpr COLORREF kTimeDigits = RGB(255, 0, 0);
constexpr COLORREF kLinkText = RGB(0, 0, 255);
// How far a drop-down list opens below its box, at 96 dpi.
constexpr int kDropDownPixels = 220;
// The state image of a checked row of the task list.
constexpr UINT kCheckedImage = 2;

COLORREF ColourOf(Rgb c) { return RGB(c.red, c.green, c.blue); }

// The edit kinds: each is subclassed, reports EN_CHANGE as a text change, and keeps its caret at
// the end when SetText writes to it while it has focus.
bool IsEdit(K kind) {
  return kind == K::Edit || kind == K::TimeEdit || kind == K::MultiLineEdit || kind == K::ReadOnlyEdit;
}

// The spinner halves are buttons, but they step on press and release in ControlProc rather than on
// BN_CLICKED.
bool IsSpinner(C c) { return c == C::SpinUp || c == C::SpinDown; }

}  // namespace

// Undoes the RegisterDragDrop from Create, so the drop target is no longer registered once this
// object is gone.
TaskEditorWindow::~TaskEditorWindow() {
  if (hwnd_) RevokeDragDrop(hwnd_);
}

bool TaskEditorWindow::Create() {
  // A repeated call keeps the existing window and controls.
  if (hwnd_) return true;
  // Registers the list view, trackbar and tab classes before any control of those classes is made.
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  // The window around the designed inner size.
  RECT outer{0, 0, kEditorInnerWidth / 15, kEditorInnerHeight / 15};
  // A first size only: the inner size in twips divided by 15 gives pixels at 96 dpi, plus the
  // frame for that style; the lines after creation replace it with the size for the window's real
  // DPI.
  AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
  if (!DialogWindow::Create(kTaskEditorClass, "", WS_OVERLAPPEDWINDOW, outer.right - outer.left,
                            outer.bottom - outer.top, kBackground, owner_)) {
    return false;
  }
  // Exactly the designed inner size at this window's DPI.
  RECT window, client;
  GetWindowRect(hwnd_, &window);
  GetClientRect(hwnd_, &client);
  // The frame is whatever the window rectangle has beyond the client area. For example, window 816
  // wide with a client 800 wide, and an inner width of 12000 twips at 96 dpi (800 pixels), gives
  // 816 − 800 + 800 = 816.
  const int width = window.right - window.left + TwipsToPixels(kEditorInnerWidth) - client.right;
  const int height = window.bottom - window.top + TwipsToPixels(kEditorInnerHeight) - client.bottom;
  // Centred on the primary screen, using its full width and height.
  SetWindowPos(hwnd_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  // Controls are made before the drop target is registered, and ready_ is set last, so WM_SIZE
  // sent by the SetWindowPos above never reaches the presenter before the controls exist.
  dialogs_.SetOwner(hwnd_);
  MakeControls();
  StartOle();
  RegisterDragDrop(hwnd_, static_cast<IDropTarget*>(this));
  ready_ = true;
  return true;
}

void TaskEditorWindow::MakeControls() {
  font_ = MakeFont(L"宋体", 90, false);
  timeFont_ = MakeFont(L"Arial", 120, true);
  // The link font is a copy of the body font's LOGFONT with underline turned on, so both share
  // face and size.
  LOGFONTW underlined{};
  GetObjectW(font_.get(), sizeof underlined, &underlined);
  underlined.lfUnderline = TRUE;
  linkFont_.reset(CreateFontIndirectW(&underlined));
  pathBrush_.reset(CreateSolidBrush(kPathBackground));
  // own_ keeps each control's own visibility from the layout; groups get no window, so their
  // controls_ slot stays null and only their visibility takes part in ApplyVisibility.
  for (const ControlEntry& entry : EditorLayout()) {
    own_[Index(entry.id)] = entry.visible;
    if (entry.kind != K::Group) controls_[Index(entry.id)] = MakeControl(entry);
  }
  // The path box shows its own text as its tooltip.
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0,
                             0, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
  // TTF_IDISHWND makes uId the path box's handle, and TTF_SUBCLASS lets the tooltip watch that
  // box's mouse messages itself. LPSTR_TEXTCALLBACKW makes it ask through TTN_GETDISPINFOW each
  // time it shows, and OnNotify answers with the box's current text.
  TTTOOLINFOW tip{};
  tip.cbSize = sizeof tip;
  tip.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tip.hwnd = hwnd_;
  tip.uId = reinterpret_cast<UINT_PTR>(ControlHandle(C::PathBox));
  tip.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tip));
  // Brings each control's window visibility in line with own_ and its parents for the first time.
  ApplyVisibility();
}

// Converts the entry's twips place to pixels and makes the window with child id
// EditorControlId(entry.id); the result is null for groups and whenever creation fails.
HWND TaskEditorWindow::MakeControl(const ControlEntry& entry) {
  const int x = TwipsToPixels(entry.place.left), y = TwipsToPixels(entry.place.top);
  const int w = TwipsToPixels(entry.place.width), h = TwipsToPixels(entry.place.height);
  const int id = EditorControlId(entry.id);
  const DWORD tab = WS_TABSTOP;
  HWND control = nullptr;
  switch (entry.kind) {
    case K::Group:
      return nullptr;
    case K::Frame:
      control = AddControl(L"BUTTON", entry.caption, BS_GROUPBOX, x, y, w, h, id);
      break;
    case K::Label:
      control = AddControl(L"STATIC", entry.caption, SS_LEFT | SS_NOPREFIX, x, y, w, h, id);
      break;
    case K::Edit:
      control = AddControl(L"EDIT", entry.caption, ES_AUTOHSCROLL | tab, x, y, w, h, id, WS_EX_CLIENTEDGE);
      break;
    case K::TimeEdit:
      control = AddControl(L"EDIT", entry.caption, ES_CENTER | ES_AUTOHSCROLL | tab, x, y, w, h, id, WS_EX_CLIENTEDGE);
      break;
    case K::MultiLineEdit:
      control = AddControl(L"EDIT", entry.caption, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | tab, x,
                           y, w, h, id, WS_EX_CLIENTEDGE);
      break;
    case K::ReadOnlyEdit:
      control =
          AddControl(L"EDIT", entry.caption, ES_AUTOHSCROLL | ES_READONLY | tab, x, y, w, h, id, WS_EX_CLIENTEDGE);
      break;
    case K::Button:
      // Owner-drawn, so that DrawButton can paint each button in the colour kept in colours_.
      control = AddControl(L"BUTTON", entry.caption, BS_OWNERDRAW | tab, x, y, w, h, id);
      break;
    case K::CheckBox:
      control = AddControl(L"BUTTON", entry.caption, BS_CHECKBOX | tab, x, y, w, h, id);
      break;
    case K::Option:
      control = AddControl(L"BUTTON", entry.caption, BS_RADIOBUTTON | tab, x, y, w, h, id);
      break;
    case K::DropList: {
      // A box of its own text (添加系统操作) over a list that cannot be typed into.
      const int dropped = h + Scale(kDropDownPixels);
      control = AddControl(L"COMBOBOX", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | tab, x, y, w, dropped, id);
      droppedHeights_[entry.id] = dropped;
      COMBOBOXINFO info{};
      info.cbSize = sizeof info;
      // The edit part is made read-only, so the box shows a text of its own while only the list
      // entries can be chosen.
      if (GetComboBoxInfo(control, &info)) SendMessageW(info.hwndItem, EM_SETREADONLY, TRUE, 0);
      // The caption is written after creation, as box text with no entry selected.
      SetWindowTextW(control, Widen(entry.caption).c_str());
      break;
    }
    case K::List:
      control = AddControl(L"LISTBOX", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | tab, x, y, w, h, id,
                           WS_EX_CLIENTEDGE);
      break;
    case K::Slider:
      control = AddControl(TRACKBAR_CLASSW, "", TBS_HORZ | TBS_NOTICKS | tab, x, y, w, h, id);
      // Range and line step come from the volume constants, the page step is 100, and the thumb
      // starts at the highest volume.
      SendMessageW(control, TBM_SETRANGEMIN, FALSE, kVolumeLowest);
      SendMessageW(control, TBM_SETRANGEMAX, FALSE, kVolumeHighest);
      SendMessageW(control, TBM_SETLINESIZE, 0, kVolumeStep);
      SendMessageW(control, TBM_SETPAGESIZE, 0, 100);
      SendMessageW(control, TBM_SETPOS, TRUE, kVolumeHighest);
      break;
    case K::Picture:
      control = AddControl(L"STATIC", "", SS_ICON | SS_CENTERIMAGE, x, y, w, h, id);
      break;
    case K::Link:
      control = AddControl(L"STATIC", entry.caption, SS_NOTIFY | SS_NOPREFIX, x, y, w, h, id);
      break;
    case K::TaskTable: {
      control = AddControl(WC_LISTVIEWW, "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | tab, x, y, w, h, id,
                           WS_EX_CLIENTEDGE);
      SendMessageW(control, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                   LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
      // One column for each kListColumns entry, with its width converted from the twips in
      // kListColumnWidths at the same index.
      for (std::size_t i = 0; i < std::size(kListColumns); ++i) {
        const std::wstring caption = Widen(kListColumns[i]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<wchar_t*>(caption.c_str());
        column.cx = TwipsToPixels(kListColumnWidths[i]);
        column.iSubItem = static_cast<int>(i);
        SendMessageW(control, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
      }
      break;
    }
  }
  if (!control) return nullptr;
  // Time boxes use timeFont_, links the underlined copy of the body font, and every other control
  // the body font.
  HFONT font = entry.kind == K::TimeEdit ? timeFont_.get() : entry.kind == K::Link ? linkFont_.get() : font_.get();
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // Subclassed with this object as reference data, so ControlProc can filter keys and catch
  // presses and releases; id 1 is the same id ControlProc removes at WM_NCDESTROY.
  if (IsEdit(entry.kind) || IsSpinner(entry.id)) {
    SetWindowSubclass(control, &TaskEditorWindow::ControlProc, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  return control;
}

// A control shows when it and every frame, group and page around it do.
void TaskEditorWindow::ApplyVisibility() {
  // Relies on each parent coming before its children in EditorLayout, because a child reads its
  // parent's shown_ as already computed in this same pass.
  for (const ControlEntry& entry : EditorLayout()) {
    const std::size_t i = Index(entry.id);
    shown_[i] = own_[i] && (entry.parent == C::None || shown_[Index(entry.parent)]);
    HWND control = controls_[i];
    if (!control) continue;
    // Only windows whose state differs are touched, and SW_SHOWNA shows without activating, so
    // focus does not move.
    const bool visibleNow = (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
    if (visibleNow != shown_[i]) ShowWindow(control, shown_[i] ? SW_SHOWNA : SW_HIDE);
  }
}

C TaskEditorWindow::ControlOf(HWND hwnd) const {
  // Relies on child ids being EditorControlId(C::Frame) plus the control's index. The range check
  // and the handle comparison return None for any window that is not one of this editor's own
  // controls.
  const int id = GetDlgCtrlID(hwnd) - EditorControlId(C::Frame);
  if (id < 0 || id >= static_cast<int>(kCount) || controls_[static_cast<std::size_t>(id)] != hwnd) return C::None;
  return static_cast<C>(id);
}

// --- The window -----------------------------------------------------------

void TaskEditorWindow::ShowModal() {
  // An editor that is already open is only restored and raised; only a closed one goes through the
  // modal loop.
  if (IsOpen()) return ShowRestored();
  KeepOnScreen();
  RunModal();
}

void TaskEditorWindow::ShowRestored() {
  if (!hwnd_) return;
  ShowWindow(hwnd_, IsIconic(hwnd_) ? SW_RESTORE : SW_SHOW);
  KeepOnScreen();
  SetForegroundWindow(hwnd_);
}

void TaskEditorWindow::KeepOnScreen() {
  // A minimised window's rectangle is not its normal place, so it is left alone.
  if (!hwnd_ || IsIconic(hwnd_)) return;
  RECT r;
  GetWindowRect(hwnd_, &r);
  const platform::PixelRect now{r.left, r.top, r.right, r.bottom};
  // KeptOnScreen compares the rectangle with every display monitor; an unchanged result means no
  // move is needed.
  const platform::PixelRect kept = KeptOnScreen(DisplayMonitors(), now);
  if (kept == now) return;
  SetWindowPos(hwnd_, nullptr, kept.left, kept.top, kept.Width(), kept.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TaskEditorWindow::HideWindow() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

WindowPlace TaskEditorWindow::Place() {
  RECT r{};
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  // A minimised window keeps the place it comes back to.
  if (IsIconic(hwnd_) && GetWindowPlacement(hwnd_, &placement)) {
    r = placement.rcNormalPosition;
  } else {
    GetWindowRect(hwnd_, &r);
  }
  // Returned in the order height, width, left, top, all in twips; if GetWindowPlacement fails for
  // a minimised window, the current rectangle is used instead.
  return {PixelsToTwips(r.bottom - r.top), PixelsToTwips(r.right - r.left), PixelsToTwips(r.left),
          PixelsToTwips(r.top)};
}

void TaskEditorWindow::SetPlace(const WindowPlace& place) {
  // Each field is optional: unset fields keep the current value, and with all four unset nothing
  // changes. The new place is then pulled back onto a screen.
  if (!hwnd_ || (!place.height && !place.width && !place.left && !place.top)) return;
  RECT r;
  GetWindowRect(hwnd_, &r);
  const int height = place.height ? TwipsToPixels(*place.height) : r.bottom - r.top;
  const int width = place.width ? TwipsToPixels(*place.width) : r.right - r.left;
  const int left = place.left ? TwipsToPixels(*place.left) : r.left;
  const int top = place.top ? TwipsToPixels(*place.top) : r.top;
  SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  KeepOnScreen();
}

void TaskEditorWindow::Rescale() {
  if (!hwnd_ || IsIconic(hwnd_)) return;
  RECT window, client;
  GetWindowRect(hwnd_, &window);
  GetClientRect(hwnd_, &client);
  // Measures the window and every control in twips, in client coordinates, and lets layout_
  // rewrite the control places for the current size. It then moves every control in one deferred
  // batch.
  const LayoutWindow now{"editor",
                         PixelsToTwips(window.top),
                         PixelsToTwips(window.left),
                         PixelsToTwips(window.bottom - window.top),
                         PixelsToTwips(window.right - window.left),
                         PixelsToTwips(client.bottom),
                         PixelsToTwips(client.right)};
  std::vector<LayoutControl> controls;
  std::vector<HWND> handles;
  for (const ControlEntry& entry : EditorLayout()) {
    HWND control = controls_[Index(entry.id)];
    if (!control) continue;
    RECT r;
    GetWindowRect(control, &r);
    // Turns screen coordinates into client coordinates; the RECT is passed as its two corner
    // POINTs.
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
    // Each control is keyed by its child id as text. handles is filled in the same order, so
    // controls[i] and handles[i] stay paired after layout_ rewrites the places.
    controls.push_back({std::to_string(EditorControlId(entry.id)), 0, false, PixelsToTwips(r.top),
                        PixelsToTwips(r.left), PixelsToTwips(r.bottom - r.top), PixelsToTwips(r.right - r.left),
                        entry.kind == K::DropList, false});
    handles.push_back(control);
  }
  layout_.Rescale(now, controls);
  HDWP moves = BeginDeferWindowPos(static_cast<int>(handles.size()));
  // When a DeferWindowPos fails it returns null, and the loop stops and skips EndDeferWindowPos.
  for (std::size_t i = 0; i < handles.size() && moves; ++i) {
    const LayoutControl& c = controls[i];
    const C which = ControlOf(handles[i]);
    // A drop-down list keeps the height it opens to.
    const auto dropped = droppedHeights_.find(which);
    const int height = dropped != droppedHeights_.end() ? dropped->second : TwipsToPixels(c.height);
    moves = DeferWindowPos(moves, handles[i], nullptr, TwipsToPixels(c.left), TwipsToPixels(c.top),
                           TwipsToPixels(c.width), height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (moves) EndDeferWindowPos(moves);
  // The whole client area is repainted, because the background between the moved controls has
  // changed too.
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void TaskEditorWindow::DropTopMost() {
  if (hwnd_) SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// --- The controls ---------------------------------------------------------

void TaskEditorWindow::SetText(C control, std::string_view text) {
  HWND h = ControlHandle(control);
  if (!h) return;
  // quiet_ stops the EN_CHANGE that SetWindowTextW sends from reaching the presenter as a user
  // edit.
  quiet_ = true;
  // A drop-down list showing a text of its own has no entry chosen, so the
  // next choice of any entry is reported.
  if (EntryOf(control).kind == K::DropList) SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  SetWindowTextW(h, Widen(text).c_str());
  quiet_ = false;
  // A box being typed in keeps the caret at its end.
  if (GetFocus() == h && IsEdit(EntryOf(control).kind)) SendMessageW(h, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
  // An owner-drawn button reads its text in DrawButton, so it has to be repainted to show the new
  // text.
  if (EntryOf(control).kind == K::Button) InvalidateRect(h, nullptr, TRUE);
}

void TaskEditorWindow::SetChecked(C control, bool checked) {
  if (HWND h = ControlHandle(control)) SendMessageW(h, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TaskEditorWindow::SetVisible(C control, bool visible) {
  // Stored even before Create; ApplyVisibility only runs once the window exists.
  own_[Index(control)] = visible;
  if (hwnd_) ApplyVisibility();
}

void TaskEditorWindow::SetEnabled(C control, bool enabled) {
  if (HWND h = ControlHandle(control)) EnableWindow(h, enabled);
}

void TaskEditorWindow::SetItems(C list, std::span<const std::string_view> items) {
  HWND h = ControlHandle(list);
  if (!h) return;
  const bool combo = EntryOf(list).kind == K::DropList;
  // CB_RESETCONTENT also clears the edit part of a combo box, so its shown text is saved here and
  // written back after the refill.
  const std::wstring text = combo ? ControlText(h) : L"";
  SendMessageW(h, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
  for (std::string_view item : items) {
    SendMessageW(h, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
  }
  if (combo) SetWindowTextW(h, text.c_str());
}

void TaskEditorWindow::Select(C list, int index) {
  HWND h = ControlHandle(list);
  // An index of -1 clears the selection in both kinds of list.
  if (h) SendMessageW(h, EntryOf(list).kind == K::DropList ? CB_SETCURSEL : LB_SETCURSEL, index, 0);
}

void TaskEditorWindow::SetValue(C slider, int value) {
  if (HWND h = ControlHandle(slider)) SendMessageW(h, TBM_SETPOS, TRUE, value);
}

void TaskEditorWindow::SetColour(C button, Rgb colour) {
  // Kept even without a window, so DrawButton finds the colour on its next paint.
  colours_[button] = ColourOf(colour);
  if (HWND h = ControlHandle(button)) InvalidateRect(h, nullptr, TRUE);
}

void TaskEditorWindow::SelectAllText(C box) {
  if (HWND h = ControlHandle(box)) SendMessageW(h, EM_SETSEL, 0, -1);
}

void TaskEditorWindow::Focus(C control) {
  if (HWND h = ControlHandle(control)) SetFocus(h);
}

void TaskEditorWindow::ShowPathIcon(std::string_view path) {
  HWND h = ControlHandle(C::PathIcon);
  if (!h) return;
  // An empty path clears the icon. The old icon is released only after the control holds the new
  // one, so the control never shows a destroyed icon.
  UniqueIcon icon = path.empty() ? UniqueIcon() : LoadShellIcon(path);
  SendMessageW(h, STM_SETICON, reinterpret_cast<WPARAM>(icon.get()), 0);
  pathIcon_ = std::move(icon);
}

void TaskEditorWindow::ShowRows(const std::vector<TaskRow>& rows) {
  HWND list = ControlHandle(C::TaskList);
  if (!list) return;
  // rows_ is what list indexes map to: item i is rows_[i], because items are inserted in order
  // into a report view without sorting.
  rows_ = rows;
  // quiet_ keeps the state changes made while inserting items from being reported as user checks
  // in OnNotify.
  quiet_ = true;
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const TaskRow& row = rows_[i];
    const std::wstring cells[] = {std::to_wstring(row.number), Widen(row.kind), Widen(row.name), Widen(row.time),
                                  Widen(row.command)};
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = static_cast<int>(i);
    item.pszText = const_cast<wchar_t*>(cells[0].c_str());
    item.lParam = row.number;
    const auto at = static_cast<WPARAM>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    for (int column = 1; column < 5; ++column) {
      LVITEMW sub{};
      sub.iSubItem = column;
      sub.pszText = const_cast<wchar_t*>(cells[column].c_str());
      SendMessageW(list, LVM_SETITEMTEXTW, at, reinterpret_cast<LPARAM>(&sub));
    }
    LVITEMW state{};
    state.stateMask = LVIS_STATEIMAGEMASK;
    // In a list view with check boxes, state image 1 is unchecked and kCheckedImage (2) is
    // checked.
    state.state = INDEXTOSTATEIMAGEMASK(row.enabled ? kCheckedImage : 1);
    SendMessageW(list, LVM_SETITEMSTATE, at, reinterpret_cast<LPARAM>(&state));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  quiet_ = false;
}

void TaskEditorWindow::SelectRow(int number) {
  HWND list = ControlHandle(C::TaskList);
  // Row numbers are found through rows_; an unknown number, or no list, leaves the selection as it
  // was.
  for (std::size_t i = 0; list && i < rows_.size(); ++i) {
    if (rows_[i].number != number) continue;
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&state));
    SendMessageW(list, LVM_ENSUREVISIBLE, i, FALSE);
    return;
  }
}

std::optional<int> TaskEditorWindow::SelectedRow() {
  HWND list = ControlHandle(C::TaskList);
  if (!list) return std::nullopt;
  // -1 as the start searches from the first item; the result is an index into rows_, checked
  // against its size before use.
  const LRESULT i = SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
  if (i < 0 || static_cast<std::size_t>(i) >= rows_.size()) return std::nullopt;
  return rows_[static_cast<std::size_t>(i)].number;
}

// --- What the user does -----------------------------------------------------

void TaskEditorWindow::OnCommand(C control, int code) {
  if (!presenter_) return;
  const K kind = EntryOf(control).kind;
  if (IsEdit(kind)) {
    // Text changes are reported only when the user makes them; writes made through SetText run
    // with quiet_ set.
    if (code == EN_CHANGE && !quiet_)
      presenter_->EditorPage().OnTextChanged(control, Narrow(ControlText(ControlHandle(control))));
  } else if (kind == K::DropList) {
    if (code == CBN_SELCHANGE) {
      presenter_->EditorPage().OnChosen(control,
                                        static_cast<int>(SendMessageW(ControlHandle(control), CB_GETCURSEL, 0, 0)));
    }
  } else if (kind == K::List) {
    if (code == LBN_SELCHANGE) {
      presenter_->EditorPage().OnChosen(control,
                                        static_cast<int>(SendMessageW(ControlHandle(control), LB_GETCURSEL, 0, 0)));
    }
  } else if (kind == K::Link) {
    if (code == STN_CLICKED) presenter_->OnClicked(control);
  } else if (kind == K::Button || kind == K::CheckBox || kind == K::Option) {
    // The spinner steps while its buttons are held, not on their clicks.
    if (code == BN_CLICKED && !IsSpinner(control)) presenter_->OnClicked(control);
  }
}

LRESULT TaskEditorWindow::OnNotify(NMHDR* header) {
  // The text is copied into the member tip_, so the pointer given to the tooltip stays valid after
  // this returns.
  if (header->hwndFrom == tooltip_ && header->code == TTN_GETDISPINFOW) {
    tip_ = ControlText(ControlHandle(C::PathBox));
    reinterpret_cast<NMTTDISPINFOW*>(header)->lpszText = tip_.data();
    return 0;
  }
  if (header->hwndFrom != ControlHandle(C::TaskList)) return 0;
  if (header->code == LVN_ITEMCHANGED) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // Selection and focus changes also arrive as LVN_ITEMCHANGED; only a change of the state
    // image, which is the check box, counts here.
    const bool checkChanged =
        (change->uChanged & LVIF_STATE) && ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK);
    if (checkChanged && !quiet_ && presenter_ && change->iItem >= 0 &&
        static_cast<std::size_t>(change->iItem) < rows_.size()) {
      // The state image index sits in bits 12 to 15 of the state, so shifting by 12 yields it, for
      // example 0x2000 >> 12 = 2, which means checked.
      const bool checked = ((change->uNewState & LVIS_STATEIMAGEMASK) >> 12) == kCheckedImage;
      // rows_ is updated first, so it keeps matching the check boxes that the user sees.
      rows_[static_cast<std::size_t>(change->iItem)].enabled = checked;
      presenter_->ListPage().OnRowChecked(rows_[static_cast<std::size_t>(change->iItem)].number, checked);
    }
    return 0;
  }
  if (header->code == NM_CUSTOMDRAW) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    switch (draw->nmcd.dwDrawStage) {
      // Asking first for item and then for subitem notifications lets each cell choose its own
      // text colour.
      case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
      case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
      case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
        // The kind cell shows the after-run rule in its colour.
        const std::size_t row = draw->nmcd.dwItemSpec;
        // Column 1 is the kind cell, and dwItemSpec is the row index, checked against rows_ before
        // it is used; rows without a kind colour use the normal window text colour.
        const bool coloured = draw->iSubItem == 1 && row < rows_.size() && rows_[row].kindColour;
        draw->clrText = coloured ? ColourOf(*rows_[row].kindColour) : GetSysColor(COLOR_WINDOWTEXT);
        // CDRF_NEWFONT makes the list view use the changed text colour for this cell.
        return CDRF_NEWFONT;
      }
      default:
        return CDRF_DODEFAULT;
    }
  }
  return 0;
}

// The face is filled with the button's colour from colours_, or kIntervalButtonColour when it has
// none. Then comes a raised or sunken edge, centred single-line text shifted one pixel when
// pressed, and a focus rectangle inset by 3 pixels.
void TaskEditorWindow::DrawButton(const DRAWITEMSTRUCT* item) {
  const C control = ControlOf(item->hwndItem);
  const auto colour = colours_.find(control);
  UniqueGdi<HBRUSH> face(CreateSolidBrush(colour != colours_.end() ? colour->second : ColourOf(kIntervalButtonColour)));
  RECT r = item->rcItem;
  FillRect(item->hDC, &r, face.get());
  const bool pressed = (item->itemState & ODS_SELECTED) != 0;
  DrawEdge(item->hDC, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, GetSysColor((item->itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  // The previous font is selected back after drawing, so the DC is handed back as it came.
  HGDIOBJ old = SelectObject(item->hDC, font_.get());
  std::wstring text = ControlText(item->hwndItem);
  if (pressed) OffsetRect(&r, 1, 1);
  DrawTextW(item->hDC, text.c_str(), static_cast<int>(text.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(item->hDC, old);
  if (item->itemState & ODS_FOCUS) {
    RECT focus = item->rcItem;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(item->hDC, &focus);
  }
}

LRESULT CALLBACK TaskEditorWindow::ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
  // ref is the TaskEditorWindow that MakeControl passed to SetWindowSubclass.
  auto* self = reinterpret_cast<TaskEditorWindow*>(ref);
  // What the user does in a box or on a spinner is the editor page's.
  TaskEditorPage* page = self->presenter_ ? &self->presenter_->EditorPage() : nullptr;
  const C control = self->ControlOf(hwnd);
  switch (msg) {
    case WM_CHAR:
      // Keys a box does not take are dropped before it sees them.
      if (page && !page->AcceptsKey(control, static_cast<char32_t>(wp), Narrow(ControlText(hwnd)))) {
        return 0;
      }
      break;
    case WM_LBUTTONDOWN:
      if (page && IsSpinner(control)) page->OnSpinPressed(control);
      break;
    case WM_LBUTTONUP: {
      // The default handling runs first, so the edit has placed its caret from the click before
      // the selection start is read.
      const LRESULT result = DefSubclassProc(hwnd, msg, wp, lp);
      if (!page) return result;
      if (IsSpinner(control)) {
        page->OnSpinReleased();
      } else if (control == C::TimeBox) {
        DWORD start = 0;
        // EM_GETSEL writes the selection start into the DWORD whose address is passed in wParam.
        SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        page->OnTimeBoxClick(static_cast<int>(start));
      } else {
        page->OnBoxClick(control);
      }
      return result;
    }
    case WM_CAPTURECHANGED:
      // Losing the mouse capture also ends a spin, so a press is ended even when the button-up
      // goes to another window.
      if (page && IsSpinner(control)) page->OnSpinReleased();
      break;
    case WM_NCDESTROY:
      // The subclass is removed while the window still exists, because the same procedure and id 1
      // are needed to remove it.
      RemoveWindowSubclass(hwnd, &TaskEditorWindow::ControlProc, 1);
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

LRESULT TaskEditorWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND: {
      // lp is null for menu and accelerator commands; only notifications from controls of this
      // editor are passed on.
      if (lp) {
        const C control = ControlOf(reinterpret_cast<HWND>(lp));
        if (control != C::None) OnCommand(control, HIWORD(wp));
      }
      // Esc and Enter do not close the editor.
      return 0;
    }
    case WM_NOTIFY:
      return OnNotify(reinterpret_cast<NMHDR*>(lp));
    case WM_HSCROLL:
      if (presenter_ && reinterpret_cast<HWND>(lp) == ControlHandle(C::VolumeSlider)) {
        presenter_->EditorPage().OnVolumeChanged(
            static_cast<int>(SendMessageW(ControlHandle(C::VolumeSlider), TBM_GETPOS, 0, 0)));
      }
      return 0;
    case WM_SIZE:
      // The presenter is told whether this resize is a minimise; before ready_ is set, resizes are
      // ignored.
      if (ready_ && presenter_) presenter_->OnResized(wp == SIZE_MINIMIZED);
      return 0;
    case WM_DISPLAYCHANGE:
      KeepOnScreen();
      return DialogWindow::HandleMessage(msg, wp, lp);
    case WM_GETMINMAXINFO: {
      // The controls keep their proportions at any size, larger than the
      // screen too (a place restored from a larger screen).
      auto* limits = reinterpret_cast<MINMAXINFO*>(lp);
      // The largest drag size becomes at least four times the designed inner size, for example 4 ×
      // 800 = 3200 pixels, never less than what the system allows.
      limits->ptMaxTrackSize.x = std::max<LONG>(limits->ptMaxTrackSize.x, 4 * TwipsToPixels(kEditorInnerWidth));
      limits->ptMaxTrackSize.y = std::max<LONG>(limits->ptMaxTrackSize.y, 4 * TwipsToPixels(kEditorInnerHeight));
      return 0;
    }
    case WM_CLOSE:
      // Closing the editor ends the program.
      if (presenter_) {
        presenter_->OnClose();
      } else {
        HideWindow();
      }
      return 0;
    case WM_DRAWITEM:
      DrawButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
      return TRUE;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wp) == ControlHandle(C::HomeLink)) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      const auto control = reinterpret_cast<HWND>(lp);
      const auto dc = reinterpret_cast<HDC>(wp);
      if (control == ControlHandle(C::PathBox)) {
        // The path box gets its grey background through pathBrush_, a member, so the returned
        // brush outlives this message.
        SetBkColor(dc, kPathBackground);
        return reinterpret_cast<LRESULT>(pathBrush_.get());
      }
      // The time box gets red digits on the normal window background, using the system brush,
      // which must not be freed.
      if (control == ControlHandle(C::TimeBox)) {
        SetTextColor(dc, kTimeDigits);
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      if (control == ControlHandle(C::HomeLink)) SetTextColor(dc, kLinkText);
      // Both paths end in the base handler, which receives the DC with the link's text colour
      // already set.
      if (msg == WM_CTLCOLOREDIT) break;
      return DialogWindow::HandleMessage(msg, wp, lp);
    }
    default:
      break;
  }
  return DialogWindow::HandleMessage(msg, wp, lp);
}

// --- Drops ------------------------------------------------------------------

C TaskEditorWindow::DropBoxAt(POINTL pt) const {
  // Only boxes being shown count; pt and GetWindowRect are both in screen coordinates.
  for (C box : {C::PathBox, C::SourceBox, C::DestinationBox}) {
    RECT r;
    if (shown_[Index(box)] && GetWindowRect(ControlHandle(box), &r) && PtInRect(&r, POINT{pt.x, pt.y})) return box;
  }
  return C::None;
}

HRESULT TaskEditorWindow::DragEnter(IDataObject* data, DWORD, POINTL pt, DWORD* effect) {
  // Whether the data offers files is decided once per drag, and DragOver reuses the answer.
  acceptable_ = Offers(data, CF_HDROP);
  if (effect) *effect = acceptable_ && DropBoxAt(pt) != C::None ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  return S_OK;
}

HRESULT TaskEditorWindow::DragOver(DWORD, POINTL pt, DWORD* effect) {
  if (effect) *effect = acceptable_ && DropBoxAt(pt) != C::None ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  return S_OK;
}

HRESULT TaskEditorWindow::Drop(IDataObject* data, DWORD, POINTL pt, DWORD* effect) {
  const C box = DropBoxAt(pt);
  const std::vector<std::string> files = DroppedFiles(data);
  // The effect is copy only when a box was hit and files were read, but the presenter hears of any
  // drop on a box, even one with an empty file list.
  if (effect) *effect = box != C::None && !files.empty() ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  if (presenter_ && box != C::None) presenter_->EditorPage().OnDrop(box, files);
  return S_OK;
}

}  // namespace pelvane::win32
