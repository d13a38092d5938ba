#include "core/settings.h"

#include "core/settings_keys.h"

namespace pelvane {

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string out(folder);
  if (!out.empty() && out.back() != '\\' && out.back() != '/') out += '\\';
  out += name;
  return out;
}

std::string SettingsPathFor(std::string_view exeFolder) { return JoinPath(exeFolder, keys::kSettingsFileName); }

}  // namespace pelvane
