/*
 * Implements the platform's file operations on Win32, using wide paths. ReplaceContents writes the
 * bytes to a temporary beside the target, named with the process id, flushes it and moves it over
 * the target, so an interruption leaves either the old file or the new one. A move blocked by
 * another program's handle is retried with growing waits. Before a target's first replace through
 * this object, temporaries left by processes that no longer run are deleted, and swept_ makes that
 * happen once per target. The optional interrupt lets a test stop before each step.
 */
#include "platform/win32/file_system_win32.h"

#include <algorithm>

#include "platform/win32/handle.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

// The temporary beside TOLV.INI is "TOLV.INI.~<process id>.tmp".
constexpr std::wstring_view kTemporaryMark = L".~";
constexpr std::wstring_view kTemporaryEnd = L".tmp";

// Waits between tries of a replace that another program's open handle
// blocks: a scanner or a backup lets go within moments.
constexpr DWORD kHeldRetryDelaysMs[] = {10, 20, 40, 80};

bool IsHeldError(DWORD error) {
  // These errors mean another handle holds the file, not that the move cannot be done.
  return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool ProcessRuns(DWORD pid) {
  UniqueHandle h(OpenProcess(SYNCHRONIZE, FALSE, pid));
  // A process that cannot be opened counts as not running. A zero-length wait that times out means
  // the process is still alive.
  return h && WaitForSingleObject(h.get(), 0) == WAIT_TIMEOUT;
}

std::wstring FolderOf(const std::wstring& path) {
  const auto slash = path.find_last_of(L"\\/");
  // Keeps the trailing separator, so folder + name forms a path. A path with no separator gives an
  // empty folder, meaning the current one.
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace

std::optional<std::string> FileSystem::ReadFile(const std::string& path) {
  // Sharing read, write and delete lets other programs keep the file open while it is read.
  UniqueHandle h(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h) return std::nullopt;
  LARGE_INTEGER size{};
  // Files larger than 0x7FFFFFFF bytes are refused, which keeps every remaining read length within
  // a DWORD.
  if (!GetFileSizeEx(h.get(), &size) || size.QuadPart > 0x7FFFFFFF) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    if (!::ReadFile(h.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got, nullptr)) {
      return std::nullopt;
    }
    // A zero-byte read means the file ended early, for example because it shrank; the string is
    // cut to what was read.
    if (got == 0) break;
    done += got;
  }
  bytes.resize(done);
  return bytes;
}

std::optional<platform::FileStamp> FileSystem::Stamp(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
  platform::FileStamp s;
  s.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  s.writeTime =
      (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
  return s;
}

std::string FileSystem::TemporaryPathFor(const std::string& path) {
  return path + Narrow(kTemporaryMark) + std::to_string(GetCurrentProcessId()) + Narrow(kTemporaryEnd);
}

void FileSystem::RemoveStaleTemporaries(const std::wstring& target) {
  // insert returns false for a target already in swept_, so each target is swept at most once per
  // object.
  if (!swept_.insert(target).second) return;
  const std::wstring folder = FolderOf(target);
  const std::wstring prefix = target.substr(folder.size()) + std::wstring(kTemporaryMark);
  WIN32_FIND_DATAW found{};
  HANDLE find =
      FindFirstFileW((target + std::wstring(kTemporaryMark) + L"*" + std::wstring(kTemporaryEnd)).c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring_view name(found.cFileName);
    if (name.size() <= prefix.size() + kTemporaryEnd.size()) continue;
    // For target C:\x\TOLV.INI the prefix is "TOLV.INI.~", and a found "TOLV.INI.~1234.tmp" gives
    // the id "1234".
    const std::wstring_view id = name.substr(prefix.size(), name.size() - prefix.size() - kTemporaryEnd.size());
    // A limit of 10 digits keeps stoull from throwing on overflow.
    if (id.size() > 10 || !std::all_of(id.begin(), id.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
      continue;  // not a name this program gives
    }
    const DWORD pid = static_cast<DWORD>(std::stoull(std::wstring(id)));
    // A live writer's file is its own; one it holds open cannot be deleted anyway.
    if (pid != GetCurrentProcessId() && !ProcessRuns(pid)) DeleteFileW((folder + std::wstring(name)).c_str());
  } while (FindNextFileW(find, &found));
  FindClose(find);
}

platform::WriteResult FileSystem::ReplaceContents(const std::string& path, std::string_view bytes) {
  using platform::WriteResult;
  const std::wstring target = Widen(path);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  // A missing target is allowed. A read-only file or a folder fails before anything is written.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
    return WriteResult::Failed;  // a read-only file stays as it is
  }
  RemoveStaleTemporaries(target);
  const std::wstring temporary = Widen(TemporaryPathFor(path));
  if (Stop(ReplaceStep::CreateTemporary)) return WriteResult::Failed;
  {
    UniqueHandle h(
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    // CREATE_ALWAYS empties any temporary this process left earlier. Share mode 0 keeps other
    // handles out while it is written.
    if (!h) return WriteResult::Failed;
    if (Stop(ReplaceStep::WriteTemporary)) return WriteResult::Failed;
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
      DWORD put = 0;
      // Writes in chunks of at most 1 MiB. A chunk that fails, or is written short, ends the loop
      // with ok false.
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
      ok = WriteFile(h.get(), bytes.data() + done, chunk, &put, nullptr) && put == chunk;
      done += put;
    }
    if (ok && Stop(ReplaceStep::FlushTemporary)) return WriteResult::Failed;
    // The data is flushed to disk before the move, so the file that takes the target's name is
    // complete. Any failure removes the temporary and leaves the target untouched.
    if (!ok || !FlushFileBuffers(h.get())) {
      h.reset();
      DeleteFileW(temporary.c_str());
      return WriteResult::Failed;  // a full disk leaves the old file alone
    }
  }
  if (Stop(ReplaceStep::MoveOver)) return WriteResult::Failed;
  for (std::size_t attempt = 0;; ++attempt) {
    // MOVEFILE_WRITE_THROUGH makes the call return only after the move has reached the disk.
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return WriteResult::Written;
    }
    const DWORD error = GetLastError();
    // Only an existing target can be held by another handle, so for a new file these errors fail
    // at once.
    const bool held = IsHeldError(error) && attributes != INVALID_FILE_ATTRIBUTES;
    // With four delays there are five tries. After tries 0 to 3 it sleeps 10, 20, 40 and 80 ms,
    // and at try 4 it gives up with Held after 150 ms of waiting.
    if (!held || attempt == std::size(kHeldRetryDelaysMs)) {
      DeleteFileW(temporary.c_str());
      return held ? WriteResult::Held : WriteResult::Failed;
    }
    Sleep(kHeldRetryDelaysMs[attempt]);
  }
}

bool FileSystem::OverwriteInPlace(const std::string& path, std::string_view bytes) {
  UniqueHandle h(CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h) return false;
  DWORD put = 0;
  return WriteFile(h.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) && put == bytes.size() &&
         FlushFileBuffers(h.get());
}

bool FileSystem::FileExists(const std::string& path) {
  const DWORD a = GetFileAttributesW(Widen(path).c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileSystem::DirectoryExists(const std::string& path) {
  const DWORD a = GetFileAttributesW(Widen(path).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::string> FileSystem::ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  // Expects a folder without a trailing separator. Subfolders are skipped below.
  HANDLE find = FindFirstFileW((Widen(folder) + L"\\*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(Narrow(found.cFileName));
  } while (FindNextFileW(find, &found));
  FindClose(find);
  return names;
}

bool FileSystem::MakeFolder(const std::string& path) {
  // A folder that already exists counts as made.
  return CreateDirectoryW(Widen(path).c_str(), nullptr) || DirectoryExists(path);
}

bool FileSystem::RemoveFile(const std::string& path) {
  // A file that is already missing counts as removed.
  return DeleteFileW(Widen(path).c_str()) || GetFileAttributesW(Widen(path).c_str()) == INVALID_FILE_ATTRIBUTES;
}

}  // namespace pelvane::win32
