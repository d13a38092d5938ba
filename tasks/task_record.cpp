/*
 * Stores each task's fields in the kTasks section of the settings, under a key made of the task
 * number followed by a field suffix. Direct reads go to the settings each time. A TaskSnapshot
 * reads the whole section once into a map with lower-cased keys, for scans over many tasks. The
 * scan bound under kTaskBound limits those scans, and BumpBound raises it after a save.
 */
#include "tasks/task_record.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/settings_keys.h"
#include "core/text.h"
#include "tasks/task_keys.h"

namespace pelvane {
using keys::kTaskBound;
using keys::kTasks;

namespace {
// For example, task 12 with suffix "t" gives the key "12t".
std::string Key(int n, std::string_view suffix) { return DecimalText(n) + std::string(suffix); }
}  // namespace

std::string TaskRecords::Read(int n, std::string_view suffix) { return settings_.ReadIniValue(kTasks, Key(n, suffix)); }

bool TaskRecords::Write(int n, std::string_view suffix, std::string_view value) {
  return settings_.WriteIniValue(kTasks, Key(n, suffix), value);
}

bool TaskRecords::Remove(int n, std::string_view suffix) { return settings_.RemoveIniKey(kTasks, Key(n, suffix)); }

namespace {
int BoundOf(std::string_view text) {
  const auto bound = ParseWholeNumber(text);
  // A missing or unreadable bound gives 0, so scans visit no task; a stored value above kSlotCount
  // is clamped to kSlotCount.
  return bound ? std::clamp(*bound, 0, kSlotCount) : 0;
}
}  // namespace

TaskSnapshot::TaskSnapshot(const std::vector<std::pair<std::string, std::string>>& entries) {
  values_.reserve(entries.size());
  // The entries come without later duplicates of a key.
  for (const auto& [key, value] : entries) values_.try_emplace(AsciiLower(key), value);
}

std::string TaskSnapshot::Find(const std::string& lowerKey) const {
  const auto it = values_.find(lowerKey);
  return it == values_.end() ? std::string() : it->second;
}

std::string TaskSnapshot::Read(int n, std::string_view suffix) const { return Find(AsciiLower(Key(n, suffix))); }

int TaskSnapshot::ScanBound() const { return BoundOf(Find(AsciiLower(kTaskBound))); }

TaskSnapshot TaskRecords::Snapshot() {
  return TaskSnapshot(settings_.Store().Entries(settings_.SettingsPath(), kTasks));
}

int TaskRecords::ScanBound() { return BoundOf(settings_.ReadIniValue(kTasks, kTaskBound)); }

bool TaskRecords::AnyStartDelay() {
  const int bound = ScanBound();
  for (int n = 1; n <= bound; ++n) {
    if (!Read(n, task_keys::kStartDelay).empty()) return true;
  }
  return false;
}

int TaskRecords::AllocateNumber() {
  for (int n = 1; n <= kSlotCount; ++n) {
    // A number counts as taken while its "t" field is non-empty, so numbers freed by a delete are
    // reused lowest first.
    if (!InUse(n)) return n;
  }
  return 0;
}

void TaskRecords::BumpBound(int n) {
  // When the next number is in use, n is not the last one, and the bound already reaches past it.
  if (InUse(n + 1)) return;
  const std::string stored = settings_.ReadIniValue(kTasks, kTaskBound);
  // A bound already at the last number (or, hand-edited, past it) covers
  // every task: it is left as it stands rather than rewritten lower.
  if (const auto number = ParseNumber(stored); number && *number >= kSlotCount) return;
  const auto bound = ParseWholeNumberIn(stored, 0, kSlotCount);
  // A stored "4" becomes "5"; a missing value, or one the range parse rejects, counts as 0 and
  // becomes "1". The min keeps the result at kSlotCount at most.
  settings_.WriteIniValue(kTasks, kTaskBound, DecimalText(std::min((bound ? *bound : 0) + 1, kSlotCount)));
}

void TaskRecords::SetEnabled(int n, bool enabled) {
  if (enabled) {
    // Enabling writes "1", while disabling removes the key rather than writing "0".
    Write(n, task_keys::kEnabled, "1");
  } else {
    Remove(n, task_keys::kEnabled);
  }
}

void TaskRecords::Delete() {
  // As in SaveTask, the batch groups the removals into one change of the file.
  SettingsBatch batch(settings_);
  for (auto suffix : task_keys::kAllFields) Remove(current, suffix);
  // Only the in-memory state changes here; numbers above kSchedulerCapacity have no state, and
  // SetState ignores them.
  MarkFinished();
}

}  // namespace pelvane
