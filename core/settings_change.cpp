/*
 * Records which keys, by section, one settings change touched. Every name is trimmed of profile
 * whitespace and its ASCII letters lowered before it is stored or looked up, so lookups match
 * however the caller wrote the name.
 */
#include "core/settings_change.h"

#include "core/text.h"

namespace pelvane {

void SettingsChange::Add(std::string_view section, std::string_view key) {
  keys_[AsciiLower(TrimProfileSpace(section))].insert(AsciiLower(TrimProfileSpace(key)));
}

bool SettingsChange::Touches(std::string_view section) const {
  return keys_.count(AsciiLower(TrimProfileSpace(section))) > 0;
}

bool SettingsChange::Touches(std::string_view section, std::string_view key) const {
  const auto it = keys_.find(AsciiLower(TrimProfileSpace(section)));
  return it != keys_.end() && it->second.count(AsciiLower(TrimProfileSpace(key))) > 0;
}

bool SettingsChange::TouchesOtherThan(std::initializer_list<std::string_view> sections) const {
  for (const auto& [section, keys] : keys_) {
    bool listed = false;
    // Stored names are already folded, so only the listed names are lowered here; listing "tolv"
    // or "TOLV" both match a touched "TOLV" section.
    for (std::string_view s : sections) listed = listed || section == AsciiLower(s);
    if (!listed) return true;
  }
  return false;
}

}  // namespace pelvane
