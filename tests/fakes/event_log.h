// One log of what the fakes were asked, in order, as short lines, so a test
// can check what happened and in which order.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace pelvane_test {

using EventLog = std::vector<std::string>;

// How many lines start with `prefix`.
inline std::size_t CountPrefix(const EventLog& log, std::string_view prefix) {
  return static_cast<std::size_t>(
      std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
}

inline bool Logged(const EventLog& log, std::string_view line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

// Appends to a shared log when there is one.
class LogWriter {
 protected:
  explicit LogWriter(EventLog* log) : log_(log) {}
  void Log(std::string what) {
    if (log_) log_->push_back(std::move(what));
  }

 private:
  EventLog* log_;
};

}  // namespace pelvane_test
