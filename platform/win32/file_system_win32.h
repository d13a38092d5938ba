#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/file_system.h"

namespace pelvane::win32 {

class FileSystem final : public platform::FileSystem {
 public:
  // The steps of ReplaceContents, in order. A test may stop the replace before
  // any step, as a crash there would, to show the file stays whole.
  enum class ReplaceStep { CreateTemporary, WriteTemporary, FlushTemporary, MoveOver };
  using Interrupt = std::function<bool(ReplaceStep)>;  // true: stop here

  FileSystem() = default;
  explicit FileSystem(Interrupt interrupt) : interrupt_(std::move(interrupt)) {}

  std::optional<std::string> ReadFile(const std::string& path) override;
  std::optional<platform::FileStamp> Stamp(const std::string& path) override;
  platform::WriteResult ReplaceContents(const std::string& path, std::string_view bytes) override;
  bool OverwriteInPlace(const std::string& path, std::string_view bytes) override;
  bool FileExists(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  std::vector<std::string> ListFiles(const std::string& folder) override;
  bool MakeFolder(const std::string& path) override;
  bool RemoveFile(const std::string& path) override;

  // The temporary file this process writes beside `path`. Its name carries
  // the process id, so two instances writing the same file never share one.
  static std::string TemporaryPathFor(const std::string& path);

 private:
  void RemoveStaleTemporaries(const std::wstring& target);
  bool Stop(ReplaceStep step) { return interrupt_ && interrupt_(step); }
  Interrupt interrupt_;
  std::set<std::wstring> swept_;  // targets whose stale temporaries are gone
};

}  // namespace pelvane::win32
