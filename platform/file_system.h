// Whole-file access for the settings store and the program's marker files.
// Paths are UTF-8 text in the system's own form (C:\folder\file on Windows).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvane::platform {

// What tells one version of a file from another without reading it.
struct FileStamp {
  std::uint64_t size = 0;
  std::uint64_t writeTime = 0;
  bool operator==(const FileStamp&) const = default;
};

// How a replace ended. Held: another program holds the file open in a way
// that keeps it from being replaced; the file is then unchanged.
enum class WriteResult { Written, Held, Failed };

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file, or nothing when it cannot be read (missing, locked).
  virtual std::optional<std::string> ReadFile(const std::string& path) = 0;

  // Size and last write time, or nothing when the file does not exist.
  virtual std::optional<FileStamp> Stamp(const std::string& path) = 0;

  // Replaces the file's contents with `bytes` as one step: when this returns
  // Written the bytes are on disk, and a failure or a crash at any moment
  // leaves either the old file or the new one, never a mix and never nothing.
  // A file held open by another program is tried again for a short while
  // before Held is returned; it is never truncated in place.
  virtual WriteResult ReplaceContents(const std::string& path, std::string_view bytes) = 0;

  // Truncates the file and writes `bytes` into it, for a one-line marker file
  // that another process holds open. A crash in between can leave it empty,
  // so nothing else may be written this way.
  virtual bool OverwriteInPlace(const std::string& path, std::string_view bytes) = 0;

  virtual bool FileExists(const std::string& path) = 0;       // a plain file
  virtual bool DirectoryExists(const std::string& path) = 0;  // a folder

  // The names of the plain files in a folder, its subfolders left out, in
  // no particular order; none when the folder cannot be read.
  virtual std::vector<std::string> ListFiles(const std::string& folder) = 0;
  // Makes a folder whose parent exists. True when it exists afterwards.
  virtual bool MakeFolder(const std::string& path) = 0;
  // Deletes a plain file. True when it is gone.
  virtual bool RemoveFile(const std::string& path) = 0;
};

}  // namespace pelvane::platform
