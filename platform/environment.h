#pragma once

#include <string>
#include <string_view>

namespace pelvane::platform {

class Environment {
 public:
  virtual ~Environment() = default;
  virtual std::string ExeFolder() = 0;                      // no trailing separator
  virtual std::string Variable(std::string_view name) = 0;  // "" when not set
  virtual std::string WorkingDirectory() = 0;               // no trailing separator
};

}  // namespace pelvane::platform
