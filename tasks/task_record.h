// The task record over section JH: fields of task n under the keys n+suffix,
// the current task number that deleting, finishing and the after-run rule
// act on, and the in-memory run state of each task.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "core/slots.h"

namespace pelvane {

// The scheduler keeps tasks 1 to 100 only; higher numbers never run.
inline constexpr int kSchedulerCapacity = 100;

// Every key of section JH read at once, for work that visits every task.
class TaskSnapshot {
 public:
  explicit TaskSnapshot(const std::vector<std::pair<std::string, std::string>>& entries);
  // The value of task n's field, "" when missing; keys match without regard
  // to letter case.
  std::string Read(int n, std::string_view suffix) const;
  // The scan bound ALL as a number within 0..352 (0 when missing or damaged).
  int ScanBound() const;

 private:
  std::string Find(const std::string& lowerKey) const;
  std::unordered_map<std::string, std::string> values_;  // key ASCII-lowered
};

enum class TaskRunState : std::uint8_t { Idle = 0, Repeating = 1, Finished = 2 };

class TaskRecords {
 public:
  explicit TaskRecords(Settings& settings) : settings_(settings) {}

  std::string Read(int n, std::string_view suffix);
  bool Write(int n, std::string_view suffix, std::string_view value);
  bool Remove(int n, std::string_view suffix);
  bool InUse(int n) { return !Read(n, "t").empty(); }
  TaskSnapshot Snapshot();

  // The scan bound ALL as a number within 0..352 (0 when missing or damaged).
  int ScanBound();
  // Whether a task within the scan bound waits for a time after start-up.
  bool AnyStartDelay();
  // The lowest free number, or 0 when every number is in use.
  int AllocateNumber();
  // Raises ALL by one when n is the last number in use.
  void BumpBound(int n);
  void SetEnabled(int n, bool enabled);

  // The task that deleting and finishing act on.
  int current = 0;
  // Removes every key of the current task, which is then finished.
  void Delete();
  // The current task is finished.
  void MarkFinished() { SetState(current, TaskRunState::Finished); }

  TaskRunState State(int n) const { return InTable(n) ? states_[n] : TaskRunState::Idle; }
  void SetState(int n, TaskRunState state) {
    if (InTable(n)) states_[n] = state;
  }
  static bool InTable(int n) { return n >= 1 && n <= kSchedulerCapacity; }

  Settings& settings() { return settings_; }

 private:
  Settings& settings_;
  std::array<TaskRunState, kSchedulerCapacity + 1> states_{};
};

}  // namespace pelvane
