// Opening files, folders, programs and web addresses through the shell.
#pragma once

#include <string>

#include "platform/types.h"

namespace pelvane::platform {

struct ShellRequest {
  WindowId owner = 0;
  std::string verb = "open";
  std::string file;
  std::string parameters;
  std::string directory;
  Show show = Show::Normal;
  bool operator==(const ShellRequest&) const = default;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Hands the request to the shell; true when the shell accepted it.
  virtual bool Execute(const ShellRequest& request) = 0;
};

}  // namespace pelvane::platform
