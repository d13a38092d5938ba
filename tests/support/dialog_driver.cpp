/*
 * Implements DialogDriver on top of win_support's synthetic input and polling waits. Controls are
 * found by walking every descendant of the dialog, acted on with real mouse and keyboard events
 * aimed at their screen rectangles, and read back through messages. Those messages go through
 * SendMessageTimeoutW with a 5-second limit and SMTO_ABORTIFHUNG, so a hung target yields empty or
 * zero values instead of blocking the test. List-view messages that carry pointers use
 * RemoteMemory, a buffer allocated in the window's own process. The free functions at the end poll
 * for top-level windows and run a script thread beside a modal loop.
 */
#include "tests/support/dialog_driver.h"

#include <commctrl.h>

#include <algorithm>
#include <thread>

#include "tests/support/win_support.h"

namespace pelvane_test {
namespace {

std::wstring ClassOf(HWND hwnd) {
  // Names longer than 127 characters are cut off, which is enough for the class names compared
  // here.
  wchar_t name[128] = {};
  GetClassNameW(hwnd, name, 128);
  return name;
}

// Window text read through a message, so it works across processes.
std::wstring TextOf(HWND hwnd) {
  DWORD_PTR length = 0;
  // If the length query fails or times out, the result is empty rather than a partial read.
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return L"";
  // One extra character leaves room for the terminator that WM_GETTEXT writes. The string is then
  // cut back to the count actually copied, which can be shorter if the text changed in between.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                      &copied);
  text.resize(copied);
  return text;
}

POINT Centre(HWND control) {
  RECT r{};
  // GetWindowRect gives screen coordinates, so this point can go straight to the absolute mouse
  // input used by Click.
  GetWindowRect(control, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The comparison ignores case. Combo boxes and all other classes take the combo or plain-text
// paths in Text, Items and ChooseItem.
bool IsList(HWND hwnd) { return lstrcmpiW(ClassOf(hwnd).c_str(), L"ListBox") == 0; }

// Every control of the dialog, those inside its frames too.
std::vector<HWND> Descendants(HWND dialog) {
  std::vector<HWND> out;
  EnumChildWindows(
      dialog,
      [](HWND child, LPARAM all) {
        // EnumChildWindows recurses into grandchildren by itself, which is how controls inside
        // frames are reached. Returning TRUE keeps the enumeration going to the end.
        reinterpret_cast<std::vector<HWND>*>(all)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&out));
  return out;
}

// The first visible window that matches, else the first that matches: a
// dialog's hidden frames may hold controls of the same id or text.
HWND FirstMatch(HWND dialog, const std::function<bool(HWND)>& matches) {
  // Holds the first hidden match and is returned only when no visible match turns up. It stays
  // null when nothing matches.
  HWND hidden = nullptr;
  for (HWND child : Descendants(dialog)) {
    if (!matches(child)) continue;
    if (IsWindowVisible(child)) return child;
    if (!hidden) hidden = child;
  }
  return hidden;
}

LRESULT Send(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  DWORD_PTR result = 0;
  // The result stays 0 when the call fails or times out, so callers see 0 and not a stale value.
  SendMessageTimeoutW(hwnd, msg, wp, lp, SMTO_ABORTIFHUNG, 5000, &result);
  return static_cast<LRESULT>(result);
}

// Memory in the process that owns a window, for the messages of common
// controls that take pointers (the system does not carry them across).
class RemoteMemory {
 public:
  // If the process cannot be opened or the allocation fails, at_ stays null. Put and Get then
  // return false and At returns null.
  RemoteMemory(HWND window, std::size_t size) : size_(size) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (process_) at_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  }
  ~RemoteMemory() {
    // Copying is deleted below, so exactly one owner frees the allocation and closes the handle.
    if (at_) VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;
  char* At() const { return static_cast<char*>(at_); }
  bool Put(std::size_t offset, const void* data, std::size_t n) const {
    // Rejects any write that would run past the allocated size. For example, offset 8 with n 16 on
    // a 20-byte block fails.
    return at_ && offset + n <= size_ && WriteProcessMemory(process_, At() + offset, data, n, nullptr);
  }
  bool Get(std::size_t offset, void* data, std::size_t n) const {
    return at_ && offset + n <= size_ && ReadProcessMemory(process_, At() + offset, data, n, nullptr);
  }

 private:
  HANDLE process_ = nullptr;
  void* at_ = nullptr;
  std::size_t size_;
};

// A report list's row in screen coordinates.
RECT RowRect(HWND listView, int row) {
  // LVM_GETITEMRECT reads the left member as input, naming which rectangle to return, so the
  // struct is written into the target process before the call and read back after it.
  RECT r{LVIR_BOUNDS, 0, 0, 0};
  RemoteMemory memory(listView, sizeof r);
  memory.Put(0, &r, sizeof r);
  Send(listView, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(memory.At()));
  memory.Get(0, &r, sizeof r);
  // The two POINTs of the RECT are mapped from the list's client coordinates to the screen.
  MapWindowPoints(listView, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace

HWND DialogDriver::Control(int id) const {
  // Ids are compared on every descendant, not only direct children. A hidden frame's control with
  // the same id loses to a visible one.
  return FirstMatch(dialog_, [id](HWND child) { return GetDlgCtrlID(child) == id; });
}

HWND DialogDriver::ControlByText(const std::wstring& text, const std::wstring& className) const {
  return FirstMatch(dialog_, [&](HWND child) {
    // An empty className matches any class. The class comparison ignores case, but the text must
    // match exactly.
    if (!className.empty() && lstrcmpiW(ClassOf(child).c_str(), className.c_str()) != 0) return false;
    return TextOf(child) == text;
  });
}

std::vector<HWND> DialogDriver::Controls(const std::wstring& className) const {
  std::vector<HWND> out;
  for (HWND child : Descendants(dialog_)) {
    if (lstrcmpiW(ClassOf(child).c_str(), className.c_str()) == 0) out.push_back(child);
  }
  return out;
}

void DialogDriver::BringForward() const {
  // A user's click first brings the window forward; under Wine a click on a
  // window that is not in front just after a message box closed can be taken
  // for its activation alone, and a window the click opened can stay behind
  // the one it was opened from.
  if (IsWindowEnabled(dialog_) && GetForegroundWindow() != dialog_) {
    // The wait is bounded at 2 seconds. If the window never comes forward, the click is sent
    // anyway.
    SetForegroundWindow(dialog_);
    WaitFor([&] { return GetForegroundWindow() == dialog_; }, 2000);
  }
}

void DialogDriver::Click(HWND control) const {
  BringForward();
  const POINT p = Centre(control);
  pelvane_test::Click(p.x, p.y);
}

void DialogDriver::Type(HWND control, const std::wstring& text) const {
  Click(control);
  TypeText(text);
}

void DialogDriver::Replace(HWND edit, const std::wstring& text) const {
  Click(edit);
  DWORD_PTR ignored = 0;
  // Selecting from 0 to -1 selects all the text, so the typed text replaces it instead of being
  // inserted at the click point.
  SendMessageTimeoutW(edit, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, 5000, &ignored);
  TypeText(text);
}

void DialogDriver::Press(WORD virtualKey) const {
  // A key pressed before a box that has just come up takes the keyboard
  // would go to the window behind it.
  SetForegroundWindow(dialog_);
  // Unlike BringForward, this does not check whether the dialog is enabled first.
  WaitFor([&] { return GetForegroundWindow() == dialog_; }, 2000);
  PressKeys({virtualKey});
}

namespace {

// Clicks the middle of line `index` of a list box `times` times in a row.
void ClickListLine(HWND list, int index, int times) {
  RECT item{};
  // LB_GETITEMRECT gives the line's rectangle in the list's client coordinates, which
  // ClientToScreen then turns into screen coordinates.
  Send(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  POINT p{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list, &p);
  MoveMouse(p.x, p.y);
  // The pointer is moved first. These entries carry no MOVE flag and zero coordinates, so they
  // press and release at the current pointer position. Alternating down and up in one SendInput
  // keeps the clicks back to back: times 2 gives down, up, down, up, which the list sees as a
  // double click.
  std::vector<INPUT> clicks(static_cast<std::size_t>(2 * times));
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    clicks[i].type = INPUT_MOUSE;
    clicks[i].mi.dwFlags = i % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  }
  SendInput(static_cast<UINT>(clicks.size()), clicks.data(), sizeof(INPUT));
  // Gives the list time to handle the clicks before the caller reads it.
  Sleep(150);
}

}  // namespace

void DialogDriver::ClickItem(HWND list, int index) const {
  BringForward();
  ClickListLine(list, index, 1);
}

void DialogDriver::DoubleClickItem(HWND list, int index) const {
  BringForward();
  ClickListLine(list, index, 2);
}

void DialogDriver::ChooseEntry(HWND combo, int index) const {
  Click(combo);
  // If the list does not drop down within 3 seconds, the keys are sent anyway.
  WaitFor([&] { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }, 3000);
  PressKeys({VK_HOME});
  // Home moves to entry 0 whatever was selected before. For index 2 the keys are Home, Down, Down,
  // Enter.
  for (int i = 0; i < index; ++i) PressKeys({VK_DOWN});
  PressKeys({VK_RETURN});
}

void DialogDriver::ChooseItem(HWND listOrCombo, int index) const {
  if (IsList(listOrCombo)) return ClickItem(listOrCombo, index);
  // Opens the drop-down list with a click on its arrow, then clicks the line.
  RECT r{};
  GetWindowRect(listOrCombo, &r);
  // The arrow is taken as one scroll-bar width at the right edge. With a width of 17 the click
  // lands 10 pixels left of the combo's right edge, at its vertical middle.
  const int arrowSize = GetSystemMetrics(SM_CXVSCROLL);
  pelvane_test::Click(r.right - arrowSize / 2 - 2, (r.top + r.bottom) / 2);
  DWORD pid = 0;
  GetWindowThreadProcessId(listOrCombo, &pid);
  HWND dropped = nullptr;
  WaitFor(
      [&] {
        // The first visible drop-down list window of the combo's process is taken as the one this
        // click opened.
        const auto lists = WindowsOf(pid, L"ComboLBox", true);
        dropped = lists.empty() ? nullptr : lists.front();
        return dropped != nullptr;
      },
      3000);
  // If no drop-down appears within 3 seconds, nothing is chosen and no error is reported.
  if (!dropped) return;
  // Scrolls the line to the top so that its rectangle is inside the visible list before it is
  // clicked.
  Send(dropped, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
  ClickListLine(dropped, index, 1);
  Sleep(100);
}

void DialogDriver::Hold(HWND control, int ms) const {
  // Unlike Click, this does not bring the dialog forward first.
  const POINT p = Centre(control);
  MoveMouse(p.x, p.y);
  INPUT press[2] = {};
  for (int i = 0; i < 2; ++i) {
    press[i].type = INPUT_MOUSE;
    press[i].mi.dwFlags = i == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  }
  // Separate SendInput calls with a sleep between them keep the button down for the whole `ms`.
  SendInput(1, &press[0], sizeof(INPUT));
  Sleep(static_cast<DWORD>(ms));
  SendInput(1, &press[1], sizeof(INPUT));
  Sleep(100);
}

void DialogDriver::ClickRow(HWND listView, int row) const {
  const RECT r = RowRect(listView, row);
  // Unlike Click, this does not bring the dialog forward first.
  pelvane_test::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

std::vector<std::vector<std::wstring>> DialogDriver::Rows(HWND listView, int columns) const {
  std::vector<std::vector<std::wstring>> rows;
  const LRESULT count = Send(listView, LVM_GETITEMCOUNT, 0, 0);
  constexpr std::size_t kChars = 1024;
  // One remote block holds the LVITEMW at offset 0 and a 1024-character text buffer right after
  // it. pszText points into that block, so the target control writes the text into its own
  // process.
  RemoteMemory memory(listView, sizeof(LVITEMW) + kChars * sizeof(wchar_t));
  for (LRESULT i = 0; i < count; ++i) {
    std::vector<std::wstring> cells;
    for (int column = 0; column < columns; ++column) {
      LVITEMW item{};
      item.iSubItem = column;
      item.pszText = reinterpret_cast<wchar_t*>(memory.At() + sizeof(LVITEMW));
      item.cchTextMax = static_cast<int>(kChars);
      memory.Put(0, &item, sizeof item);
      // The returned character count excludes the terminator. It is capped at 1023 so the read
      // never runs past the buffer.
      const auto length = static_cast<std::size_t>(
          Send(listView, LVM_GETITEMTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(memory.At())));
      std::wstring text(std::min(length, kChars - 1), L'\0');
      memory.Get(sizeof(LVITEMW), text.data(), text.size() * sizeof(wchar_t));
      cells.push_back(text);
    }
    rows.push_back(cells);
  }
  return rows;
}

bool DialogDriver::RowChecked(HWND listView, int row) const {
  const LRESULT state = Send(listView, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK);
  // The state-image index sits in bits 12 and up. In a check-box list view, image 2 is the checked
  // box and image 1 the unchecked one.
  return ((state & LVIS_STATEIMAGEMASK) >> 12) == 2;
}

std::wstring DialogDriver::Text(HWND control) const {
  if (IsList(control)) {
    DWORD_PTR index = 0;
    SendMessageTimeoutW(control, LB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &index);
    // LB_ERR means no line is selected, which gives an empty string.
    if (static_cast<LRESULT>(index) == LB_ERR) return L"";
    const auto items = Items(control);
    return index < items.size() ? items[index] : L"";
  }
  return TextOf(control);
}

std::vector<std::wstring> DialogDriver::Items(HWND listOrCombo) const {
  const bool list = IsList(listOrCombo);
  // The list-box and combo-box messages differ only in their names, so one loop serves both.
  const UINT countMsg = list ? LB_GETCOUNT : CB_GETCOUNT, lengthMsg = list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN,
             textMsg = list ? LB_GETTEXT : CB_GETLBTEXT;
  std::vector<std::wstring> items;
  DWORD_PTR count = 0;
  SendMessageTimeoutW(listOrCombo, countMsg, 0, 0, SMTO_ABORTIFHUNG, 5000, &count);
  // A failed count comes back as LB_ERR (-1), which would be a huge unsigned value. That case is
  // stopped here so it does not loop.
  for (DWORD_PTR i = 0; i < count && static_cast<LRESULT>(count) != LB_ERR; ++i) {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(listOrCombo, lengthMsg, i, 0, SMTO_ABORTIFHUNG, 5000, &length);
    // One extra character leaves room for the terminator. The resize then keeps only the length
    // the text message returned.
    std::wstring text(length + 1, L'\0');
    SendMessageTimeoutW(listOrCombo, textMsg, i, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                        &length);
    text.resize(length);
    items.push_back(text);
  }
  return items;
}

bool DialogDriver::Checked(HWND button) const {
  DWORD_PTR state = 0;
  SendMessageTimeoutW(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state);
  // Only BST_CHECKED counts. An indeterminate three-state box reads as false.
  return state == BST_CHECKED;
}

HWND WaitForWindowOf(DWORD pid, const std::wstring& className, const std::wstring& caption, int timeoutMs) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        // The first visible window of the process with the class whose caption matches exactly is
        // returned. An empty caption accepts any window. The result is null on timeout.
        for (HWND w : WindowsOf(pid, className, true)) {
          if (caption.empty() || WindowText(w) == caption) {
            found = w;
            return true;
          }
        }
        return false;
      },
      timeoutMs);
  return found;
}

HWND WaitForDialog(const std::wstring& className, const std::wstring& caption, int timeoutMs) {
  return WaitForWindowOf(GetCurrentProcessId(), className, caption, timeoutMs);
}

std::wstring MessageText(HWND box) {
  DialogDriver message(box);
  std::wstring text;
  // Each Static control with text overwrites the last, so the result is the text of the last
  // non-empty Static in the window manager's order.
  for (HWND s : message.Controls(L"Static")) {
    if (!message.Text(s).empty()) text = message.Text(s);
  }
  return text;
}

void DriveWhile(const std::function<void()>& modal, const std::function<void()>& script) {
  // The thread starts before the modal loop so the script can act on the dialog while `modal`
  // blocks this thread. The join after `modal` returns waits for the script to finish.
  std::thread driver(script);
  modal();
  driver.join();
}

}  // namespace pelvane_test
