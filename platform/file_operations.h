// The shell's file operation (copy, move, delete with the shell's own
// confirmations, progress and recycle bin).
#pragma once

#include <string>

#include "platform/types.h"

namespace pelvane::platform {

// Operations and flags with the shell's numbers.
inline constexpr unsigned kFileMove = 1, kFileCopy = 2, kFileDelete = 3;
inline constexpr unsigned kFofSilent = 0x4, kFofNoConfirmation = 0x10, kFofAllowUndo = 0x40, kFofNoConfirmMkdir = 0x200,
                          kFofNoErrorUi = 0x400;

struct FileOperationRequest {
  WindowId owner = 0;
  unsigned operation = 0;
  // Lists of paths, each ended by a NUL, the list ended by one more NUL.
  std::string from, to;
  unsigned flags = 0;
  bool operator==(const FileOperationRequest&) const = default;
};

class FileOperations {
 public:
  virtual ~FileOperations() = default;
  // True when the shell reports success.
  virtual bool Run(const FileOperationRequest& request) = 0;
  // The name of the first existing plain file the path (wildcards allowed)
  // names, as the file system spells it; "" for a folder or nothing.
  virtual std::string ExistingFileName(const std::string& path) = 0;
};

}  // namespace pelvane::platform
