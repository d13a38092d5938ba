// The settings store: profile-format files on disk, read through a parsed
// copy that is re-read whenever the file changed on disk, and written with
// one atomic replace per change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ini_document.h"
#include "platform/file_system.h"

namespace pelvane {

class IniStore {
 public:
  explicit IniStore(platform::FileSystem& fs) : fs_(fs) {}

  // The whole stored value, or "" when the file, section or key is missing.
  std::string Read(const std::string& file, std::string_view section, std::string_view key);
  // Whether the key is stored at all (an empty value counts as stored).
  bool Has(const std::string& file, std::string_view section, std::string_view key);

  // Each returns false when the file could not be written; the file on disk
  // is then left exactly as it was.
  bool Write(const std::string& file, std::string_view section, std::string_view key, std::string_view value);
  bool RemoveKey(const std::string& file, std::string_view section, std::string_view key);
  bool RemoveSection(const std::string& file, std::string_view section);

  std::vector<std::pair<std::string, std::string>> Entries(const std::string& file, std::string_view section);

 private:
  struct Cached {
    std::optional<platform::FileStamp> stamp;  // none: the file did not exist
    IniDocument doc;
  };
  const IniDocument& Load(const std::string& file);
  template <typename Edit>
  bool Change(const std::string& file, Edit edit);

  platform::FileSystem& fs_;
  std::unordered_map<std::string, Cached> cache_;
};

}  // namespace pelvane
