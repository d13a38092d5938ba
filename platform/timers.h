// Window timers of the user-interface thread. Callbacks run from the
// message loop, never re-entrantly from Start or Stop.
#pragma once

#include <functional>

namespace pelvane::platform {

class Timers {
 public:
  using Id = int;  // 0 is never a valid timer
  virtual ~Timers() = default;
  virtual Id StartOnce(int milliseconds, std::function<void()> callback) = 0;
  virtual Id StartRepeating(int milliseconds, std::function<void()> callback) = 0;
  // Stopping a timer that has already ended or was never started does nothing.
  virtual void Stop(Id timer) = 0;
};

}  // namespace pelvane::platform
