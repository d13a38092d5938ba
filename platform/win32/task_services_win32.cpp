/*
 * Carries out the task actions on Win32: enabling the shutdown privilege and ending the session,
 * running the shell's file operation on NUL-separated path lists, finding a file by name pattern,
 * and playing music through MCI. MediaPlayer keeps one MCI device open under a fixed alias, so
 * Play closes any earlier one first. A message-only window gets each end-of-play notice, and its
 * procedure plays again until the requested count is used up. open_ and remaining_ are shared by
 * the calls and that procedure.
 */
#include "platform/win32/task_services_win32.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <string>

#include "platform/win32/com.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {

void Power::EnableShutdownPrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return;
  TOKEN_PRIVILEGES wanted{};
  // The privilege is switched on only when its id is found; the token is closed either way.
  if (LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &wanted.Privileges[0].Luid)) {
    wanted.PrivilegeCount = 1;
    wanted.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    TOKEN_PRIVILEGES previous{};
    DWORD length = 0;
    AdjustTokenPrivileges(token, FALSE, &wanted, sizeof previous, &previous, &length);
  }
  CloseHandle(token);
}

void Power::ExitSession(unsigned flags) { ExitWindowsEx(flags, 0); }

namespace {
// A NUL-separated, double-NUL-ended list in UTF-8 to the same in UTF-16.
std::wstring WideList(const std::string& list) {
  std::wstring out;
  std::size_t start = 0;
  while (start < list.size()) {
    const std::size_t end = list.find('\0', start);
    const std::size_t stop = end == std::string::npos ? list.size() : end;
    // An empty item means the list's closing NUL was reached: "a\0b\0\0" gives a and b and stops
    // here.
    if (stop == start) break;  // the closing NUL
    out += Widen(std::string_view(list).substr(start, stop - start));
    out += L'\0';
    start = stop + 1;
  }
  out += L'\0';
  // An empty input gives two NULs, so the shell still sees a properly ended list; "a" gives
  // "a\0\0".
  if (out.size() == 1) out += L'\0';
  return out;
}
}  // namespace

bool FileOperations::Run(const platform::FileOperationRequest& r) {
  const std::wstring from = WideList(r.from), to = WideList(r.to);
  SHFILEOPSTRUCTW op{};
  op.hwnd = reinterpret_cast<HWND>(r.owner);
  op.wFunc = r.operation;
  op.pFrom = from.c_str();
  op.pTo = to.c_str();
  op.fFlags = static_cast<FILEOP_FLAGS>(r.flags);
  StartCom();
  // Success needs both a zero return and no operation the user cancelled.
  return SHFileOperationW(&op) == 0 && !op.fAnyOperationsAborted;
}

std::string FileOperations::ExistingFileName(const std::string& path) {
  if (path.empty()) return {};
  WIN32_FIND_DATAW found{};
  HANDLE find = FindFirstFileW(Widen(path).c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return {};
  std::string name;
  do {
    // Directories that match the pattern are passed over; the first plain file's name is kept, or
    // the name stays empty when there is none.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      name = Narrow(found.cFileName);
      break;
    }
  } while (FindNextFileW(find, &found));
  FindClose(find);
  return name;
}

namespace {
constexpr wchar_t kPlayerClass[] = L"PelvaneMusicPlayer";
constexpr wchar_t kAlias[] = L"pelvane_music";

bool Mci(const std::wstring& command, HWND notify = nullptr) {
  return mciSendStringW(command.c_str(), nullptr, 0, notify) == 0;
}
}  // namespace

MediaPlayer::MediaPlayer() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kPlayerClass;
  RegisterClassExW(&wc);
  window_ = CreateWindowExW(0, kPlayerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  // The object's pointer on the window lets the static window procedure reach it; if creation
  // fails, window_ stays null and plays run without an end notice.
  if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MediaPlayer::~MediaPlayer() {
  Stop();
  if (window_) DestroyWindow(window_);
}

void MediaPlayer::Play(const std::string& file, std::optional<int> volume, std::optional<int> playCount) {
  Stop();
  if (file.empty()) return;
  const std::wstring quoted = L"\"" + Widen(file) + L"\"";
  // The path is quoted so that spaces survive; opening as mpegvideo is tried first, then whatever
  // device the system picks for the file.
  open_ = Mci(L"open " + quoted + L" type mpegvideo alias " + kAlias) || Mci(L"open " + quoted + L" alias " + kAlias);
  if (!open_) return;
  if (volume) SetVolume(*volume);
  remaining_ = playCount ? *playCount : 1;
  // A play count of 0 or less leaves nothing to play, so the device just opened is closed again.
  // With count 3, remaining_ starts at 3 and the first play leaves 2. Two end notices then start
  // the other plays, and the third play leaves it at 0.
  if (!PlayOnce()) Stop();
}

bool MediaPlayer::PlayOnce() {
  if (remaining_ <= 0) return false;
  --remaining_;
  // Each play starts from the beginning and asks for a notice to window_ when it ends.
  return Mci(std::wstring(L"play ") + kAlias + L" from 0 notify", window_);
}

void MediaPlayer::Stop() {
  if (!open_) return;
  // With open_ false, WindowProc ignores any later notice for this device.
  open_ = false;
  remaining_ = 0;
  Mci(std::wstring(L"close ") + kAlias);
}

void MediaPlayer::Pause() {
  if (open_) Mci(std::wstring(L"pause ") + kAlias);
}

void MediaPlayer::Resume() {
  // Playing on from where it stands, asking again for the end-of-play notice.
  if (open_) Mci(std::wstring(L"play ") + kAlias + L" notify", window_);
}

void MediaPlayer::SetVolume(int volume) {
  if (open_)
    Mci(std::wstring(L"setaudio ") + kAlias + L" volume to " + std::to_wstring(platform::LinearVolume(volume)));
}

LRESULT CALLBACK MediaPlayer::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == MM_MCINOTIFY) {
    auto* self = reinterpret_cast<MediaPlayer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // A play that ended starts the next one; one that failed ends playing.
    if (self && self->open_ && wp == MCI_NOTIFY_SUCCESSFUL && !self->PlayOnce()) self->Stop();
    // Once the test above has stopped the player, open_ is false, so this cannot stop it twice;
    // other notice kinds, such as aborted, are ignored.
    if (self && self->open_ && wp == MCI_NOTIFY_FAILURE) self->Stop();
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace pelvane::win32
