// What one change of the settings file touched: the keys whose values
// differ, by section, and who made the change. Owners that apply a setting
// are told through these (Settings::Subscribe) rather than by reading the
// file again on their own.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace pelvane {

enum class ChangeOrigin {
  Program,  // a write of this program: a user action, one notice per batch
  Outside,  // the file was changed by someone else and read again
};

class SettingsChange {
 public:
  explicit SettingsChange(ChangeOrigin origin = ChangeOrigin::Program) : origin_(origin) {}

  ChangeOrigin Origin() const { return origin_; }
  bool FromOutside() const { return origin_ == ChangeOrigin::Outside; }
  bool Empty() const { return keys_.empty(); }

  // Names compare as the file compares them: ASCII letters without case.
  void Add(std::string_view section, std::string_view key);
  bool Touches(std::string_view section) const;
  bool Touches(std::string_view section, std::string_view key) const;
  // Whether any section other than these was touched.
  bool TouchesOtherThan(std::initializer_list<std::string_view> sections) const;
  // Section name (folded) to its touched keys (folded).
  const std::map<std::string, std::set<std::string>>& Keys() const { return keys_; }

 private:
  ChangeOrigin origin_;
  std::map<std::string, std::set<std::string>> keys_;
};

}  // namespace pelvane
