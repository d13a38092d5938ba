/*
 * Implements the small Win32 platform services: folder and environment queries, local and UTC
 * time, shell launching, window queries, registry access under the classes keys, process-wide
 * operations and timers. Strings are converted through Widen and Narrow at each Win32 boundary.
 * Timers owns a message-only window whose user data points back to the Timers object. WM_TIMER
 * messages reach Fire through that window; Fire looks up the id in entries_ and runs the callback.
 * Timers therefore fire only while the creating thread pumps messages.
 */
#include "platform/win32/services_win32.h"

#include <psapi.h>
#include <shellapi.h>

#include "platform/win32/com.h"
#include "platform/win32/handle.h"

namespace pelvane::win32 {
namespace {

std::string WithoutTrailingSeparator(std::string path) {
  // Keep "C:\" whole; strip the separator from anything longer.
  if (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

// Empty strings become null, so ShellExecuteW applies its own default verb, parameters and folder.
const wchar_t* OrNull(const std::wstring& s) { return s.empty() ? nullptr : s.c_str(); }

}  // namespace

std::string Environment::ExeFolder() {
  // GetModuleFileNameW returns the full buffer size when it had to cut the path short, so the
  // buffer doubles until the path fits. For example, a 300-character path fills 260 and then fits
  // in 520.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // 0 means the call failed; the folder is then empty.
    if (n == 0) return {};
    if (n < buffer.size()) {
      buffer.resize(n);
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  const auto slash = buffer.find_last_of(L"\\/");
  // A path with no separator is returned whole.
  return Narrow(slash == std::wstring::npos ? buffer : buffer.substr(0, slash));
}

std::string Environment::Variable(std::string_view name) {
  const std::wstring wname = Widen(name);
  // Called with no buffer, this returns the size needed including the terminating null, or 0 when
  // the variable is not set.
  const DWORD n = GetEnvironmentVariableW(wname.c_str(), nullptr, 0);
  if (n == 0) return {};
  std::wstring value(n, L'\0');
  const DWORD got = GetEnvironmentVariableW(wname.c_str(), value.data(), n);
  // The second call returns the length without the null, so resizing to it trims the null off.
  value.resize(got);
  return Narrow(value);
}

std::string Environment::WorkingDirectory() {
  const DWORD n = GetCurrentDirectoryW(0, nullptr);
  std::wstring value(n, L'\0');
  // As in Variable: the first call counted the null, and this one returns the length without it.
  const DWORD got = GetCurrentDirectoryW(n, value.data());
  value.resize(got);
  return WithoutTrailingSeparator(Narrow(value));
}

namespace {

// FILETIME counts 100 ns from 1601; the epoch of UTC minutes is 1970.
constexpr std::int64_t kTicksPerMinute = 600'000'000;
constexpr std::int64_t kTicksTo1970 = 116'444'736'000'000'000;

platform::LocalTime FromSystemTime(const SYSTEMTIME& st) {
  platform::LocalTime t;
  t.year = st.wYear;
  t.month = st.wMonth;
  t.day = st.wDay;
  t.hour = st.wHour;
  t.minute = st.wMinute;
  t.second = st.wSecond;
  t.millisecond = st.wMilliseconds;
  t.weekday = st.wDayOfWeek;
  return t;
}

}  // namespace

platform::LocalTime Clock::Now() {
  SYSTEMTIME st{};
  GetLocalTime(&st);
  return FromSystemTime(st);
}

std::int64_t Clock::UtcMinute() {
  FILETIME ft{};
  GetSystemTimeAsFileTime(&ft);
  const std::int64_t ticks =
      static_cast<std::int64_t>((static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
  // Whole minutes since 1970 in UTC. For times after 1970 the difference is positive, so the
  // division rounds down.
  return (ticks - kTicksTo1970) / kTicksPerMinute;
}

platform::LocalTime Clock::LocalTimeAt(std::int64_t utcMinute) {
  // The reverse of UtcMinute: minute 1 becomes 600,000,000 ticks plus the offset from 1601 to
  // 1970.
  const auto ticks = static_cast<ULONGLONG>(utcMinute * kTicksPerMinute + kTicksTo1970);
  const FILETIME ft{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME utc{}, local{};
  // The zone's rules for that date: a minute before a daylight-saving change
  // gets the offset it had then.
  if (!FileTimeToSystemTime(&ft, &utc)) return Now();
  return FromSystemTime(SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) ? local : utc);
}

std::string Clock::WeekdayName(int weekday) {
  // A date on the wanted weekday (4 January 1970 was a Sunday), formatted
  // by the user's locale.
  SYSTEMTIME day{};
  day.wYear = 1970;
  day.wMonth = 1;
  // Folds any integer into 0..6, negatives included. For example, -1 gives 6, which is 10 January
  // 1970, a Saturday.
  day.wDay = static_cast<WORD>(4 + (weekday % 7 + 7) % 7);
  day.wDayOfWeek = static_cast<WORD>((weekday % 7 + 7) % 7);
  wchar_t name[64] = {};
  // GetDateFormatW counts the terminating null, so 1 or less means no name was produced; the base
  // class's name is used instead.
  if (GetDateFormatW(LOCALE_USER_DEFAULT, 0, &day, L"dddd", name, 64) <= 1)
    return platform::Clock::WeekdayName(weekday);
  return Narrow(name);
}

bool Shell::Execute(const platform::ShellRequest& r) {
  const std::wstring verb = Widen(r.verb), file = Widen(r.file), params = Widen(r.parameters), dir = Widen(r.directory);
  // COM is started before ShellExecuteW, which may open files through shell extensions that use
  // it.
  StartCom();
  const auto result = ShellExecuteW(reinterpret_cast<HWND>(r.owner), OrNull(verb), file.c_str(), OrNull(params),
                                    OrNull(dir), static_cast<int>(r.show));
  // ShellExecuteW reports success with a value above 32; smaller values are error codes.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

// A zero id is never a window, and IsWindow rejects ids whose window is gone.
bool WindowManager::Exists(platform::WindowId window) { return window && IsWindow(reinterpret_cast<HWND>(window)); }

std::string WindowManager::Title(platform::WindowId window) {
  if (!Exists(window)) return {};
  wchar_t buffer[256] = {};
  // Titles longer than 255 characters are cut to 255, and a failed read gives an empty string.
  const int n = GetWindowTextW(reinterpret_cast<HWND>(window), buffer, 256);
  return Narrow(std::wstring_view(buffer, n > 0 ? static_cast<std::size_t>(n) : 0));
}

std::string WindowManager::ClassName(platform::WindowId window) {
  if (!Exists(window)) return {};
  wchar_t buffer[256] = {};
  const int n = GetClassNameW(reinterpret_cast<HWND>(window), buffer, 256);
  return Narrow(std::wstring_view(buffer, n > 0 ? static_cast<std::size_t>(n) : 0));
}

void WindowManager::Show(platform::WindowId window, platform::Show how) {
  // The platform::Show value is passed to ShowWindow unchanged as its command.
  if (Exists(window)) ShowWindow(reinterpret_cast<HWND>(window), static_cast<int>(how));
}

void WindowManager::MoveTo(platform::WindowId window, int x, int y) {
  // Moves the window without resizing it or changing its place in the z-order.
  if (Exists(window)) SetWindowPos(reinterpret_cast<HWND>(window), nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}

namespace {
std::optional<std::string> ReadDefault(HKEY root, const std::wstring& subKey);
}

std::optional<std::string> Registry::ReadClassesRootDefault(std::string_view subKey) {
  // On Windows the classes root shows the user's classes over the machine's.
  // Wine's does not merge them, so look at the user's half explicitly too.
  if (auto v = ReadDefault(HKEY_CLASSES_ROOT, Widen(subKey))) return v;
  return ReadDefault(HKEY_CURRENT_USER, L"Software\\Classes\\" + Widen(subKey));
}

namespace {
// Reads a key's unnamed default value as a string. A missing key, another value type or a failed
// read gives nullopt.
std::optional<std::string> ReadDefault(HKEY root, const std::wstring& subKey) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  DWORD type = 0, size = 0;
  std::optional<std::string> result;
  if (RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    // One character more than the reported size, so a value stored without a null still ends in
    // one. For example, "ab" stored in 6 bytes with its null gets 4 characters.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    DWORD bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &bytes) ==
        ERROR_SUCCESS) {
      // Cuts at the first null, dropping the terminator and the padding from the extra character.
      value.resize(wcsnlen(value.c_str(), value.size()));
      result = Narrow(value);
    }
  }
  RegCloseKey(key);
  return result;
}
}  // namespace

bool Registry::WriteUserClassesDefault(std::string_view subKey, std::string_view value) {
  HKEY key = nullptr;
  // Writes only the user's half, under HKEY_CURRENT_USER, and creates the key when it is missing.
  const std::wstring path = L"Software\\Classes\\" + Widen(subKey);
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    return false;
  }
  const std::wstring v = Widen(value);
  const bool ok = RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.c_str()),
                                 static_cast<DWORD>((v.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  RegCloseKey(key);
  return ok;
}

// Ends the process at once with code 0; objects on the caller's stack are not destroyed.
void Process::ExitNow() { ExitProcess(0); }

void Process::Sleep(int milliseconds) { ::Sleep(static_cast<DWORD>(milliseconds)); }

void Process::PumpMessages() {
  MSG msg;
  // Drains only the messages queued now and returns without waiting for more.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // WM_QUIT is posted again so the main message loop still sees it and ends.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void Process::TrimWorkingSet() {
  // Passing -1 for both sizes asks the system to remove as many pages as it can from the working
  // set.
  SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

namespace {
// Keeps the file open for as long as the object lives; the handle is its only state.
class HeldFileWin32 final : public platform::HeldFile {
 public:
  explicit HeldFileWin32(UniqueHandle h) : h_(std::move(h)) {}

 private:
  UniqueHandle h_;
};
}  // namespace

std::unique_ptr<platform::HeldFile> Process::HoldOpen(const std::string& path) {
  // Shared for deletion too, so that writing the marker (a replace) still works.
  UniqueHandle h(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  // Null when the file does not exist or cannot be opened.
  if (!h) return nullptr;
  return std::make_unique<HeldFileWin32>(std::move(h));
}

namespace {
constexpr wchar_t kTimerWindowClass[] = L"PelvaneTimers";
}

Timers::Timers() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = &Timers::WindowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kTimerWindowClass;
  RegisterClassW(&wc);  // fails harmlessly when already registered
  // HWND_MESSAGE creates a window that is never shown and only receives messages such as WM_TIMER.
  window_ = CreateWindowExW(0, kTimerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  // Stores this object so WindowProc can find it. A message that arrives before this line finds no
  // pointer and goes to DefWindowProcW.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Timers::~Timers() {
  if (window_) DestroyWindow(window_);
}

Timers::Id Timers::Start(int milliseconds, std::function<void()> callback, bool once) {
  const Id id = nextId_++;
  // Restarts the counter at 1 once it reaches zero or below, so the ids handed out stay positive.
  if (nextId_ <= 0) nextId_ = 1;
  entries_[id] = Entry{std::move(callback), once};
  // The id doubles as the Win32 timer id on window_, and times under 1 ms become 1.
  SetTimer(window_, static_cast<UINT_PTR>(id), static_cast<UINT>(milliseconds < 1 ? 1 : milliseconds), nullptr);
  return id;
}

Timers::Id Timers::StartOnce(int milliseconds, std::function<void()> callback) {
  return Start(milliseconds, std::move(callback), true);
}

Timers::Id Timers::StartRepeating(int milliseconds, std::function<void()> callback) {
  return Start(milliseconds, std::move(callback), false);
}

void Timers::Stop(Id timer) {
  // Only ids still in entries_ kill a timer, so stopping twice, or stopping an unknown id, does
  // nothing.
  if (entries_.erase(timer)) KillTimer(window_, static_cast<UINT_PTR>(timer));
}

void Timers::Fire(Id timer) {
  const auto it = entries_.find(timer);
  if (it == entries_.end()) {
    // A WM_TIMER for an id with no entry, such as one already queued when the timer stopped, only
    // kills the timer.
    KillTimer(window_, static_cast<UINT_PTR>(timer));
    return;
  }
  // Copy the callback out: it may stop or restart this very timer.
  std::function<void()> callback = it->second.callback;
  // A one-shot timer is removed and killed before its callback runs, so the callback is free to
  // start new timers.
  if (it->second.once) Stop(timer);
  callback();
}

LRESULT CALLBACK Timers::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_TIMER) {
    // Without the stored pointer, the message goes to the default procedure.
    if (auto* self = reinterpret_cast<Timers*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
      self->Fire(static_cast<Id>(wp));
      return 0;
    }
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace pelvane::win32
