/*
 * Stores an icon record as four keys in a group's section for slot n: "n" for the path, and n
 * followed by the caption, icon-file and web-mark suffixes. Each access goes through
 * SettingsBatch, so several key reads or writes count as one look at the file or one change of it.
 * A FieldEdit chooses, for each key, whether to keep, write or remove it. The group count is read
 * from the stats section in several forms for the callers' different tests.
 */
#include "launcher/icon_records.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/settings_keys.h"
#include "launcher/launcher_keys.h"

namespace pelvane::launcher {
namespace {

void Apply(Settings& settings, std::string_view group, const std::string& key, const FieldEdit& edit) {
  switch (edit.kind) {
    // Keep leaves the key as it is, whether present or not.
    case FieldEdit::Kind::Keep:
      break;
    case FieldEdit::Kind::Write:
      settings.WriteIniValue(group, key, edit.value);
      break;
    case FieldEdit::Kind::Remove:
      settings.RemoveIniKey(group, key);
      break;
  }
}

}  // namespace

std::string PathKey(int slot) { return DecimalText(slot); }
std::string CaptionKey(int slot) { return DecimalText(slot) + std::string(kCaptionSuffix); }
std::string IconFileKey(int slot) { return DecimalText(slot) + std::string(kIconFileSuffix); }
std::string WebMarkKey(int slot) { return DecimalText(slot) + std::string(kWebMarkSuffix); }

IconRecord ReadIconRecord(Settings& settings, std::string_view group, int slot) {
  SettingsBatch batch(settings);  // one look at the file for the four keys
  return IconRecord{settings.ReadIniValue(group, PathKey(slot)), settings.ReadIniValue(group, CaptionKey(slot)),
                    settings.ReadIniValue(group, IconFileKey(slot)), settings.ReadIniValue(group, WebMarkKey(slot))};
}

void WriteIconRecord(Settings& settings, std::string_view group, int slot, const IconRecordEdit& edit) {
  SettingsBatch batch(settings);
  Apply(settings, group, PathKey(slot), edit.path);
  Apply(settings, group, CaptionKey(slot), edit.caption);
  Apply(settings, group, IconFileKey(slot), edit.iconFile);
  Apply(settings, group, WebMarkKey(slot), edit.webMark);
}

void RemoveIconRecord(Settings& settings, std::string_view group, int slot) {
  SettingsBatch batch(settings);
  settings.RemoveIniKey(group, PathKey(slot));
  settings.RemoveIniKey(group, CaptionKey(slot));
  settings.RemoveIniKey(group, IconFileKey(slot));
  settings.RemoveIniKey(group, WebMarkKey(slot));
}

// Only the path decides: a slot with a caption but no path counts as free. Returns none when all
// kSlotCount slots hold paths.
std::optional<int> FirstFreeSlot(Settings& settings, std::string_view group) {
  SettingsBatch batch(settings);
  for (int n = 1; n <= kSlotCount; ++n) {
    if (settings.ReadIniValue(group, PathKey(n)).empty()) return n;
  }
  return std::nullopt;
}

// Counts paths, not captions, and gaps do not matter: paths in slots 1, 2 and 5 write "3".
int RecountGroup(Settings& settings, std::string_view group) {
  SettingsBatch batch(settings);
  int count = 0;
  for (int n = 1; n <= kSlotCount; ++n) {
    if (!settings.ReadIniValue(group, PathKey(n)).empty()) ++count;
  }
  settings.WriteIniValue(group, kIconCountKey, DecimalText(count));
  return count;
}

std::string IconSourceOf(const IconRecord& record, platform::FileSystem& fs) {
  // The external icon is used only while it still exists as a file or folder; otherwise the path
  // is used.
  if (!record.iconFile.empty() && (fs.FileExists(record.iconFile) || fs.DirectoryExists(record.iconFile))) {
    return record.iconFile;
  }
  return record.path;
}

std::optional<int> StoredIconCount(Settings& settings, std::string_view group) {
  return ParseWholeNumber(settings.ReadIniValue(group, kIconCountKey));
}

StoredGroupCount ReadGroupCount(Settings& settings) {
  StoredGroupCount count;
  // The text is kept as stored. whole holds only a whole number, storedZero is true only for a
  // parsed 0, and noGroups is the looser test the group buttons use.
  count.text = settings.ReadIniValue(keys::kGroupStats, kGroupCountKey);
  count.whole = ParseWholeNumber(count.text);
  const auto number = ParseNumber(count.text);
  count.storedZero = number && *number == 0;
  count.noGroups = LenientEquals(count.text, 0);
  return count;
}

// A count that is missing or not a whole number gives 0.
int GroupCount(Settings& settings) { return ReadGroupCount(settings).whole.value_or(0); }

std::string GroupName(Settings& settings, int k) { return settings.ReadIniValue(keys::kGroupNames, DecimalText(k)); }

// The highest name key that parses as a whole number from 1 to count; names above count do not
// raise it. With count 5 and names under 1, 2, 4 and 9, the result is 4; with no names it is 0.
int GroupLoopBound(Settings& settings, int count) {
  int highest = 0;
  for (const auto& entry : settings.Store().Entries(settings.SettingsPath(), keys::kGroupNames)) {
    if (auto n = ParseWholeNumberIn(entry.first, 1, count)) highest = std::max(highest, *n);
  }
  return highest;
}

}  // namespace pelvane::launcher
