// The program's own process.
#pragma once

#include <memory>
#include <string>

namespace pelvane::platform {

// A file held open for reading (shared for reading, writing and deletion)
// for as long as the object lives.
class HeldFile {
 public:
  virtual ~HeldFile() = default;
};

class Process {
 public:
  virtual ~Process() = default;
  // Ends the process at once: no further events run. A fake returns.
  virtual void ExitNow() = 0;
  virtual void Sleep(int milliseconds) = 0;
  // Lets pending window messages run.
  virtual void PumpMessages() = 0;
  virtual void TrimWorkingSet() = 0;
  // Nothing when the file cannot be opened (it does not exist).
  virtual std::unique_ptr<HeldFile> HoldOpen(const std::string& path) = 0;
};

}  // namespace pelvane::platform
