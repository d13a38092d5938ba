/*
 * Implements the Win32 side of hotkey registration, synthetic keyboard and mouse input, and a set
 * of single-call desktop operations. GlobalHotkeys registers against the window handed to
 * SetWindow, so that call must come before Register can succeed. Input turns each platform key
 * event into Win32 INPUT records: a virtual key, the layout key that types a character, or UTF-16
 * units. Every record is tagged with kInjectedMark, and a whole batch goes to one SendInput call.
 * Desktop wraps window, clipboard, media and process calls, converting strings with Widen and
 * Narrow.
 */
#include "platform/win32/hotkey_services_win32.h"

#include <mmsystem.h>

#include "platform/win32/handle.h"

namespace pelvane::win32 {
namespace {

// WindowId values are HWNDs cast to another type; Desktop::Foreground produces them by the reverse
// cast.
HWND Hwnd(platform::WindowId w) { return reinterpret_cast<HWND>(w); }

// Builds one keyboard record. The time stays zero so the system supplies it, and dwExtraInfo
// carries kInjectedMark so these events can be told from typed ones.
INPUT KeyInput(WORD vk, WORD scan, DWORD flags) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = scan;
  in.ki.dwFlags = flags;
  in.ki.dwExtraInfo = kInjectedMark;
  return in;
}

// Keys on the extended part of the keyboard. Without KEYEVENTF_EXTENDEDKEY, their scan code would
// be taken for the numeric-pad key that shares it.
bool IsExtended(WORD vk) {
  switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_DIVIDE:
    case VK_NUMLOCK:
      return true;
    default:
      return false;
  }
}

// Appends one press or release of a virtual key. The scan code is looked up from the current
// layout, so programs that read scan codes still see one.
void AddKey(std::vector<INPUT>& out, WORD vk, bool up) {
  const WORD scan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  out.push_back(KeyInput(vk, scan, (up ? KEYEVENTF_KEYUP : 0) | (IsExtended(vk) ? KEYEVENTF_EXTENDEDKEY : 0)));
}

// Appends a character as KEYEVENTF_UNICODE records, one per UTF-16 unit. Above the basic plane it
// becomes a surrogate pair: U+1F600 leaves 0xF600 after the subtraction, giving 0xD800 + 0x3D =
// 0xD83D and 0xDC00 + 0x200 = 0xDE00, both with the same up or down flag.
void AddUnicode(std::vector<INPUT>& out, std::uint32_t c, bool up) {
  const DWORD flags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
  if (c >= 0x10000) {
    c -= 0x10000;
    out.push_back(KeyInput(0, static_cast<WORD>(0xD800 + (c >> 10)), flags));
    out.push_back(KeyInput(0, static_cast<WORD>(0xDC00 + (c & 0x3FF)), flags));
  } else {
    out.push_back(KeyInput(0, static_cast<WORD>(c), flags));
  }
}

}  // namespace

// Fails while SetWindow has not supplied a window. flags and keyCode reach RegisterHotKey
// unchanged, so they are MOD_ flags and a virtual-key code.
bool GlobalHotkeys::Register(int id, int flags, int keyCode) {
  return window_ && RegisterHotKey(window_, id, static_cast<UINT>(flags), static_cast<UINT>(keyCode));
}

void GlobalHotkeys::Unregister(int id) {
  if (window_) UnregisterHotKey(window_, id);
}

void Input::SendKeys(const std::vector<platform::KeyEvent>& events) {
  std::vector<INPUT> inputs;
  // The keys of the hotkey itself may still be down; typed text must not
  // combine with them.
  for (WORD vk : {VK_LSHIFT, VK_RSHIFT, VK_LCONTROL, VK_RCONTROL, VK_LMENU, VK_RMENU, VK_LWIN, VK_RWIN}) {
    // The high bit of GetAsyncKeyState means the key is down now. Each held modifier gets a
    // release record placed ahead of the events.
    if (GetAsyncKeyState(vk) & 0x8000) AddKey(inputs, vk, true);
  }
  // The releases and the events go out as one batch, so no real input is inserted between them.
  Send(std::move(inputs), events);
}

// For later parts of a sequence: sends the events without releasing held modifiers first.
void Input::ContinueKeys(const std::vector<platform::KeyEvent>& events) { Send({}, events); }

// True while Shift, Ctrl or Alt on either side, or either Windows key, is physically held.
bool Input::ModifiersHeld() {
  for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LWIN, VK_RWIN}) {
    if (GetAsyncKeyState(vk) & 0x8000) return true;
  }
  return false;
}

// Appends records after the given ones for each event. A Key event uses its code as a virtual key.
// A character with asKey set, inside the basic plane and reachable on the current layout, becomes
// that key. Anything else is typed as Unicode. Nothing is sent when the batch ends up empty.
void Input::Send(std::vector<INPUT> inputs, const std::vector<platform::KeyEvent>& events) {
  for (const auto& e : events) {
    if (e.kind == platform::KeyEvent::Kind::Key) {
      AddKey(inputs, static_cast<WORD>(e.code), e.up);
      continue;
    }
    if (e.asKey && e.code < 0x10000) {
      // VkKeyScanW puts the virtual key in the low byte and the shift state it needs in the high
      // byte. It returns -1 when no key of the layout types the character.
      const SHORT scan = VkKeyScanW(static_cast<WCHAR>(e.code));
      if (scan != -1) {
        // Only the key: the modifiers it needs are the ones the text holds.
        AddKey(inputs, static_cast<WORD>(LOBYTE(scan)), e.up);
        continue;
      }
    }
    AddUnicode(inputs, e.code, e.up);
  }
  if (!inputs.empty()) SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A press and a release with no coordinates, so the click lands wherever the cursor is.
void Input::Click(platform::MouseButton button) {
  INPUT in[2] = {};
  const bool left = button == platform::MouseButton::Left;
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
  in[1].mi.dwFlags = left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
  in[0].mi.dwExtraInfo = in[1].mi.dwExtraInfo = kInjectedMark;
  SendInput(2, in, sizeof(INPUT));
}

platform::Point Input::CursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

void Input::SetCursorPos(platform::Point where) { ::SetCursorPos(where.x, where.y); }

platform::WindowId Desktop::Foreground() { return reinterpret_cast<platform::WindowId>(GetForegroundWindow()); }

void Desktop::PostClose(platform::WindowId window) { PostMessageW(Hwnd(window), WM_CLOSE, 0, 0); }

void Desktop::SetTopMost(platform::WindowId window, bool topMost) {
  SetWindowPos(Hwnd(window), topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

std::string Desktop::ClipboardText() {
  // When the clipboard cannot be opened, for example while another program holds it, the answer is
  // empty.
  if (!OpenClipboard(nullptr)) return {};
  std::string text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The length is bounded by the memory block's size, so text without a terminating null is
      // not read past the block.
      text = Narrow(std::wstring_view(chars, wcsnlen(chars, GlobalSize(data) / sizeof(wchar_t))));
      GlobalUnlock(data);
    }
  }
  // Closed on every path that opened it, including when there is no text.
  CloseClipboard();
  return text;
}

void Desktop::SendAppCommand(platform::WindowId window, std::uintptr_t wParam, std::intptr_t lParam) {
  SendMessageW(Hwnd(window), WM_APPCOMMAND, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

void Desktop::SendMonitorPower(platform::WindowId window, int state) {
  SendMessageW(Hwnd(window), WM_SYSCOMMAND, SC_MONITORPOWER, static_cast<LPARAM>(state));
}

void Desktop::SendMediaCommand(const std::string& command) {
  wchar_t answer[2] = L"0";
  mciSendStringW(Widen(command).c_str(), answer, 0, nullptr);
}

bool Desktop::RunCommandLine(const std::string& commandLine) {
  std::wstring line = Widen(commandLine);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION pi{};
  // CreateProcessW may write into the command line, so it is given the writable buffer of a local
  // copy.
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  // The process runs on its own. Both handles are closed at once because nothing waits for it.
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}

}  // namespace pelvane::win32
