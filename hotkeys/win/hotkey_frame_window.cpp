/*
 * Builds and runs the hotkey dialog's controls. Build lays them out in twips and subclasses the
 * key box so its key events go to the presenter instead of becoming edit text. OnCommand turns
 * control notifications into presenter calls, and every such call is skipped while no presenter is
 * attached. settingText_ marks text the code writes itself, so only user edits reach the
 * presenter. The function list is owner-drawn so it can show a prompt when nothing is chosen.
 */
#include "hotkeys/win/hotkey_frame_window.h"

#include "hotkeys/key_names.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

// Window property on the key box that leads KeyBoxProc back to its frame object.
constexpr wchar_t kFrameProperty[] = L"PelvaneHotkeyFrame";
constexpr DWORD kButtonStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kBoxStyle = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// Height of the function list's entries and of its closed selection field.
constexpr int kItemHeightTwips = 300;

std::string TextOf(HWND control) {
  // One extra character for the terminator; resizing to the copied count drops it.
  const int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
  return Narrow(text);
}

// Shift, Ctrl and Alt held now, as the key box's capture counts them.
int HeldModifiers() {
  int mask = 0;
  // GetKeyState is negative while the key is down, as of the message being handled.
  if (GetKeyState(VK_SHIFT) < 0) mask |= kMaskShift;
  if (GetKeyState(VK_CONTROL) < 0) mask |= kMaskCtrl;
  if (GetKeyState(VK_MENU) < 0) mask |= kMaskAlt;
  return mask;
}

}  // namespace

void HotkeyFrameWindow::Build() {
  boxFont_ = MakeFont(L"宋体", 105, false);
  Add(L"STATIC", "热键-", WS_VISIBLE | SS_RIGHT, 180, 345, 660, 270);
  keyBox_ = Add(L"EDIT", "", kBoxStyle, 900, 270, 3360, 380, kHotkeyKeyBoxId, boxFont_.get());
  Add(L"BUTTON", "网址", kButtonStyle, 4380, 270, 1440, 380, kHotkeyWebId);
  Add(L"STATIC", "路径", WS_VISIBLE | SS_RIGHT, 180, 825, 660, 270);
  path_ = Add(L"EDIT", "", kBoxStyle, 900, 750, 3360, 380, kHotkeyPathId, boxFont_.get());
  Add(L"BUTTON", "路径", kButtonStyle, 4380, 750, 1440, 380, kHotkeyTypePathId);
  Add(L"STATIC", "名称", WS_VISIBLE | SS_RIGHT, 180, 1305, 660, 270);
  name_ = Add(L"EDIT", "", kBoxStyle, 900, 1230, 1440, 380, kHotkeyNameId, boxFont_.get());
  Add(L"BUTTON", "热键管理", kButtonStyle, 2400, 1230, 1020, 380, kHotkeyManageId);
  functions_ = Add(L"COMBOBOX", "",
                   WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 3480,
                   1230, 1500, 3000, kHotkeyFunctionsId);
  // Captions go in kSystemFunctions order, so a combo position is also an index into that table
  // and matches the mark positions.
  for (const SystemFunctionEntry& f : kSystemFunctions) {
    SendMessageW(functions_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(f.caption).c_str()));
  }
  // -1 sets the height of the closed selection field and 0 that of the list entries, so both
  // match.
  SendMessageW(functions_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), TwipsToPixels(kItemHeightTwips));
  SendMessageW(functions_, CB_SETITEMHEIGHT, 0, TwipsToPixels(kItemHeightTwips));
  Add(L"BUTTON", "程序", kButtonStyle, 5040, 1230, 780, 380, kHotkeyProgramId);
  // The manager frame, list and delete button have no WS_VISIBLE and start hidden; ShowManager
  // shows them.
  managerFrame_ = Add(L"BUTTON", "热键管理", BS_GROUPBOX, 180, 1740, 4500, 1920, kHotkeyManagerFrameId);
  list_ = Add(L"LISTBOX", "", WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 300, 2010, 3060,
              1500, kHotkeyListId);
  delete_ = Add(L"BUTTON", "删除", WS_TABSTOP | BS_PUSHBUTTON, 3480, 2010, 1080, 380, kHotkeyDeleteId);
  save_ = Add(L"BUTTON", "确定", kButtonStyle, 4860, 2760, 960, 380, kHotkeySaveId);
  Add(L"BUTTON", "取消", kButtonStyle, 4860, 3240, 960, 380, kHotkeyCancelId);
  // A hand-typed path or a text to type may be long.
  SendMessageW(path_, EM_LIMITTEXT, 0, 0);
  // The property must be set before the subclass takes over, since KeyBoxProc looks it up on every
  // message.
  SetPropW(keyBox_, kFrameProperty, this);
  editProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(keyBox_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HotkeyFrameWindow::KeyBoxProc)));
}

LRESULT CALLBACK HotkeyFrameWindow::KeyBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = static_cast<HotkeyFrameWindow*>(GetPropW(hwnd, kFrameProperty));
  // Without the property, either before it is set or after WM_NCDESTROY removed it, messages go to
  // the default procedure.
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  switch (msg) {
    case WM_GETDLGCODE: {
      // Every key but Esc (which has no name) is the user's combination.
      const LRESULT own = CallWindowProcW(self->editProc_, hwnd, msg, wp, lp);
      const auto* key = reinterpret_cast<const MSG*>(lp);
      // Esc keeps the edit's own answer, so the dialog still receives it.
      if (key && key->message == WM_KEYDOWN && key->wParam == VK_ESCAPE) return own;
      return own | DLGC_WANTALLKEYS;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Key presses and their Alt (system) forms go to the presenter and are eaten, so the edit
      // never inserts typed text itself.
      if (self->presenter_) self->presenter_->OnKeyDown(static_cast<int>(wp), HeldModifiers());
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (self->presenter_) self->presenter_->OnKeyUp(static_cast<int>(wp), HeldModifiers());
      return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case WM_CONTEXTMENU:
      // Typed characters, clipboard edits, undo and the context menu are swallowed, so the box
      // cannot be edited by hand.
      return 0;
    case WM_NCDESTROY:
      // The property is removed as the window goes away; the message still goes on to the original
      // procedure.
      RemovePropW(hwnd, kFrameProperty);
      break;
    default:
      break;
  }
  return CallWindowProcW(self->editProc_, hwnd, msg, wp, lp);
}

void HotkeyFrameWindow::SetBoxText(HWND box, const std::string& text) {
  // While the flag is set, OnCommand ignores the EN_CHANGE that SetWindowTextW sends.
  settingText_ = true;
  SetWindowTextW(box, Widen(text).c_str());
  settingText_ = false;
}

void HotkeyFrameWindow::SelectFunction(int position) {
  SendMessageW(functions_, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
  // Repaints the owner-drawn box so the new choice shows at once.
  InvalidateRect(functions_, nullptr, TRUE);
}

void HotkeyFrameWindow::ShowManager(bool shown) {
  for (HWND control : {managerFrame_, list_, delete_}) ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
}

void HotkeyFrameWindow::SetList(const std::vector<std::string>& lines) {
  // Redraw is off while the list is refilled, so it is painted once at the end.
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list_, LB_RESETCONTENT, 0, 0);
  for (const auto& line : lines) SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(line).c_str()));
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, TRUE);
}

void HotkeyFrameWindow::SelectLine(int index) { SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

void HotkeyFrameWindow::Focus(HotkeyField field) {
  switch (field) {
    case HotkeyField::KeyBox:
      SetFocus(keyBox_);
      break;
    case HotkeyField::Path:
      SetFocus(path_);
      break;
    case HotkeyField::Name:
      SetFocus(name_);
      break;
    case HotkeyField::List:
      SetFocus(list_);
      break;
  }
}

void HotkeyFrameWindow::OnDefaultAction() {
  if (presenter_ && IsWindowEnabled(save_)) presenter_->OnSave();
}

bool HotkeyFrameWindow::OnCommand(int id, int code, HWND control) {
  if (!presenter_) return false;
  switch (id) {
    case kHotkeyKeyBoxId:
      // Key box notifications are consumed; its input arrives through KeyBoxProc.
      return true;
    case kHotkeyPathId:
    case kHotkeyNameId:
      if (code == EN_CHANGE && !settingText_) {
        id == kHotkeyPathId ? presenter_->OnPathEdited(TextOf(control)) : presenter_->OnNameEdited(TextOf(control));
      }
      return true;
    case kHotkeyFunctionsId: {
      // A choice: an entry taken from the open list, or one reached with
      // the arrow keys while it is closed.
      const bool dropped = SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0) != 0;
      // CBN_SELCHANGE also fires while moving through the open list; those moves wait for
      // CBN_SELENDOK, so only a committed choice reaches the presenter.
      if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped)) {
        const int position = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
        // CB_ERR (-1) means nothing is selected.
        if (position >= 0) presenter_->OnFunctionChosen(position);
      }
      return true;
    }
    case kHotkeyListId:
      // The index may be LB_ERR (-1) when nothing is selected; it is passed on as it is.
      if (code == LBN_SELCHANGE) presenter_->OnSelect(static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0)));
      return true;
    default:
      break;
  }
  // The remaining ids are buttons, and only a click counts.
  if (code != BN_CLICKED) return false;
  switch (id) {
    case kHotkeyWebId:
      presenter_->OnWebAddress();
      return true;
    case kHotkeyTypePathId:
      presenter_->OnTypePath();
      return true;
    case kHotkeyProgramId:
      presenter_->OnProgram();
      return true;
    case kHotkeyManageId:
      presenter_->OnManage();
      return true;
    case kHotkeyDeleteId:
      presenter_->OnDelete();
      return true;
    case kHotkeySaveId:
      presenter_->OnSave();
      return true;
    case kHotkeyCancelId:
      presenter_->OnCancel();
      return true;
    default:
      return false;
  }
}

void HotkeyFrameWindow::DrawFunctionItem(const DRAWITEMSTRUCT& item) {
  std::wstring text;
  // itemID -1 is the closed box with nothing selected, drawn as the prompt text.
  if (item.itemID == static_cast<UINT>(-1)) {
    text = Widen(kFunctionListPrompt);
  } else {
    const auto length = SendMessageW(item.hwndItem, CB_GETLBTEXTLEN, item.itemID, 0);
    // A negative length (CB_ERR) is taken as empty text.
    text.assign(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    SendMessageW(item.hwndItem, CB_GETLBTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
  }
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  HDC dc = item.hDC;
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT r = item.rcItem;
  r.left += Scale(2);
  HGDIOBJ old = SelectObject(dc, font_.get());
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, old);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
}

HBRUSH HotkeyFrameWindow::ControlBrush(HWND control, HDC dc) {
  // The path box, disabled until 路径, stays readable as a grey box.
  if (control == path_) {
    // The text gets the same grey background as the brush that fills the rest of the box.
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
  }
  return DialogFrame::ControlBrush(control, dc);
}

LRESULT HotkeyFrameWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_MEASUREITEM) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
    if (measure->CtlID == kHotkeyFunctionsId) {
      // Answers the measure request for the owner-drawn list with the same height Build set.
      measure->itemHeight = static_cast<UINT>(TwipsToPixels(kItemHeightTwips));
      return TRUE;
    }
  }
  if (msg == WM_DRAWITEM) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
    if (item->CtlID == kHotkeyFunctionsId) {
      DrawFunctionItem(*item);
      return TRUE;
    }
  }
  // Everything that is not for the function list goes to the common frame handling.
  return DialogFrame::HandleMessage(msg, wp, lp);
}

}  // namespace pelvane::win32
