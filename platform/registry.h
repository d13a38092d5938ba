#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelvane::platform {

class Registry {
 public:
  virtual ~Registry() = default;
  // The default value of a key under HKEY_CLASSES_ROOT, as text.
  virtual std::optional<std::string> ReadClassesRootDefault(std::string_view subKey) = 0;
  // Writes the default value (REG_SZ) of a key under the current user's
  // classes (HKEY_CURRENT_USER\Software\Classes), which HKEY_CLASSES_ROOT shows.
  virtual bool WriteUserClassesDefault(std::string_view subKey, std::string_view value) = 0;
};

}  // namespace pelvane::platform
