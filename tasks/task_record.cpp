#include "tasks/task_record.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/settings_keys.h"
#include "tasks/task_keys.h"

namespace pelvane {
using keys::kTaskBound;
using keys::kTasks;

namespace {
std::string Key(int n, std::string_view suffix) { return DecimalText(n) + std::string(suffix); }
}  // namespace

std::string TaskRecords::Read(int n, std::string_view suffix) { return settings_.ReadIniValue(kTasks, Key(n, suffix)); }

bool TaskRecords::Write(int n, std::string_view suffix, std::string_view value) {
  return settings_.WriteIniValue(kTasks, Key(n, suffix), value);
}

bool TaskRecords::Remove(int n, std::string_view suffix) { return settings_.RemoveIniKey(kTasks, Key(n, suffix)); }

int TaskRecords::ScanBound() {
  const auto bound = ParseWholeNumber(settings_.ReadIniValue(kTasks, kTaskBound));
  return bound ? std::clamp(*bound, 0, kSlotCount) : 0;
}

bool TaskRecords::AnyStartDelay() {
  const int bound = ScanBound();
  for (int n = 1; n <= bound; ++n) {
    if (!Read(n, task_keys::kStartDelay).empty()) return true;
  }
  return false;
}

int TaskRecords::AllocateNumber() {
  for (int n = 1; n <= kSlotCount; ++n) {
    if (!InUse(n)) return n;
  }
  return 0;
}

void TaskRecords::BumpBound(int n) {
  if (InUse(n + 1)) return;
  const auto bound = ParseWholeNumberIn(settings_.ReadIniValue(kTasks, kTaskBound), 0, kSlotCount);
  const int raised = std::min((bound ? *bound : 0) + 1, kSlotCount);
  settings_.WriteIniValue(kTasks, kTaskBound, DecimalText(raised));
}

void TaskRecords::SetEnabled(int n, bool enabled) {
  if (enabled) {
    Write(n, task_keys::kEnabled, "1");
  } else {
    Remove(n, task_keys::kEnabled);
  }
}

void TaskRecords::Delete() {
  SettingsBatch batch(settings_);
  for (auto suffix : task_keys::kAllFields) Remove(current, suffix);
  MarkFinished();
}

}  // namespace pelvane
