/*
 * Shows a list of process names in a fixed-size, centred window and runs it modally. On a
 * double-click it passes the chosen name to the sink, with the target given when the window was
 * opened, then hides the window. Create must succeed first, since it makes the window and a list
 * box that fills it. ShowModal fills the list and runs its own message loop until the window is
 * hidden. HandleMessage turns a double-click into Pick, which reads the selected line and calls
 * Close.
 */
#include "tasks/win/process_picker.h"

#include "platform/win32/wide.h"
#include "tasks/task_keys.h"

namespace pelvane::win32 {
namespace {
// Child id of the list box; HandleMessage matches the low word of WM_COMMAND against it.
constexpr int kListId = 201;
}

bool ProcessPicker::Create(HWND owner) {
  owner_ = owner;
  if (!PopupWindow::Create(kPickerClass, task_keys::kPickerCaption, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 235, 207,
                           GetSysColor(COLOR_BTNFACE), owner)) {
    return false;
  }
  RECT client;
  GetClientRect(hwnd_, &client);
  // The list is sized once to the client area, which is enough because the window has no sizing
  // border.
  list_ = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0,
                          0, client.right, client.bottom, hwnd_, reinterpret_cast<HMENU>(kListId),
                          GetModuleHandleW(nullptr), nullptr);
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return true;
}

void ProcessPicker::ShowModal(const std::vector<std::string>& names, PickerTarget target, Sink sink) {
  // Before Create, or while already shown, the call does nothing, so a second call cannot start a
  // nested loop.
  if (!hwnd_ || IsOpen()) return;
  target_ = target;
  sink_ = std::move(sink);
  SendMessageW(list_, LB_RESETCONTENT, 0, 0);
  for (const auto& name : names) SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(name).c_str()));
  if (owner_) EnableWindow(owner_, FALSE);
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  MSG msg;
  while (IsOpen()) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // 0 means WM_QUIT was taken from the queue, so it is posted again for the outer loop to see;
      // -1 (an error) only ends this loop.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // Reached on every way out of the loop, including WM_QUIT, so the owner is never left disabled.
  if (owner_) EnableWindow(owner_, TRUE);
}

void ProcessPicker::Close() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void ProcessPicker::Pick() {
  const LRESULT index = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return;
  const LRESULT length = SendMessageW(list_, LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) return;
  // One extra character for the terminator that LB_GETTEXT writes; the resize below drops it.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(list_, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  if (sink_) sink_(target_, Narrow(text));
  Close();
}

LRESULT ProcessPicker::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      if (LOWORD(wp) == kListId && HIWORD(wp) == LBN_DBLCLK) Pick();
      return 0;
    default:
      return PopupWindow::HandleMessage(msg, wp, lp);
  }
}

}  // namespace pelvane::win32
