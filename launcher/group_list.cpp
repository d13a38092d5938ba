#include "launcher/group_list.h"

#include <algorithm>
#include <array>

#include "core/ini_document.h"
#include "core/numbers.h"
#include "core/settings_keys.h"
#include "core/slots.h"
#include "core/text.h"
#include "launcher/icon_records.h"
#include "launcher/launcher_keys.h"

namespace pelvane::launcher {
namespace {

// Sections of the file that belong to something other than a group.
constexpr std::array<std::string_view, 5> kReservedSections = {keys::kGroupStats, keys::kGroupNames, keys::kGeneral,
                                                               keys::kTasks, keys::kHotkeys};

// The slot and the letter of a record key ("12", "12m", "12g"); none for
// other keys.
struct SlotKey {
  int slot = 0;
  char letter = 0;  // 0 for the path, else lower case
};

std::optional<SlotKey> SlotKeyOf(std::string_view key) {
  std::size_t digits = 0;
  while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') ++digits;
  if (digits == 0 || digits + 1 < key.size()) return std::nullopt;
  const auto slot = ParseWholeNumberIn(key.substr(0, digits), 1, kSlotCount);
  if (!slot || DecimalText(*slot) != key.substr(0, digits)) return std::nullopt;
  char letter = digits < key.size() ? AsciiLower(key.substr(digits))[0] : 0;
  return SlotKey{*slot, letter};
}

bool IsLetterKey(const std::optional<SlotKey>& key, std::string_view suffix) { return key && key->letter == suffix[0]; }

// Removes every section of that name, duplicates of a hand-edited file too.
void RemoveAllSections(IniDocument& doc, std::string_view name) {
  while (doc.RemoveSection(name)) {
  }
}

}  // namespace

GroupTable GroupTable::Read(Settings& settings) {
  GroupTable table;
  const StoredGroupCount stored = ReadGroupCount(settings);
  table.storedCount = stored.text;
  table.count = std::clamp(stored.whole.value_or(0), 0, kMaxGroupNumber);
  for (auto& [key, value] : settings.Store().Entries(settings.SettingsPath(), keys::kGroupNames)) {
    const auto number = ParseWholeNumberIn(key, 1, kMaxGroupNumber);
    // Only the key a reader of group k asks for: "01" is not group 1's.
    if (!number || DecimalText(*number) != key || value.empty()) continue;
    table.allNamed.push_back({*number, std::move(value)});
  }
  std::sort(table.allNamed.begin(), table.allNamed.end(),
            [](const GroupEntry& a, const GroupEntry& b) { return a.number < b.number; });
  for (const auto& entry : table.allNamed) {
    if (entry.number <= table.count) table.groups.push_back(entry);
  }
  return table;
}

std::optional<std::string> GroupTable::NameOf(int number) const {
  for (const auto& entry : groups) {
    if (entry.number == number) return entry.name;
  }
  return std::nullopt;
}

std::optional<GroupEntry> GroupTable::SameSectionAs(std::string_view name, int except) const {
  for (const auto& entry : allNamed) {
    if (entry.number != except && SameSectionName(entry.name, name)) return entry;
  }
  return std::nullopt;
}

std::string TrimmedName(std::string_view answer) { return std::string(TrimProfileSpace(answer)); }

NameProblem CheckGroupName(std::string_view name) {
  if (name.empty()) return NameProblem::Blank;
  if (name.find_first_of("[]") != std::string_view::npos) return NameProblem::Bracket;
  for (std::string_view reserved : kReservedSections) {
    if (SameSectionName(name, reserved)) return NameProblem::Reserved;
  }
  // The file reads a value in matching quotes without them: the list would
  // name a section the icons are not in.
  if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front()) {
    return NameProblem::Quoted;
  }
  return NameProblem::None;
}

std::string NameProblemMessage(NameProblem problem, std::string_view name) {
  switch (problem) {
    case NameProblem::Blank:
      return "组名不能为空";
    case NameProblem::Bracket:
      return "组名不能含有 [ 或 ]";
    case NameProblem::Reserved:
      return std::string(name) + " 是设置文件自用的名称, 不能用作组名";
    case NameProblem::Quoted:
      return "组名不能以引号开头并以引号结尾";
    case NameProblem::None:
      break;
  }
  return {};
}

std::string DuplicateMessage(std::string_view name) { return "该组已有一个" + std::string(name) + "组"; }

std::optional<int> AppendGroup(Settings& settings, std::string_view name) {
  const GroupTable table = GroupTable::Read(settings);
  // Right after the last named group: a count smaller than the names
  // present must not give the new group a hidden group's number, and one
  // larger than the names present must not put it out of reach.
  const int number = table.HighestNamed() + 1;
  if (number > kMaxGroupNumber) return std::nullopt;
  const bool countMissing = table.storedCount.empty();
  settings.Update([&](IniDocument& doc) {
    if (countMissing) doc.Set(keys::kGroupStats, kGroupCountKey, "0");
    doc.Set(keys::kGroupNames, DecimalText(number), name);
    doc.Set(keys::kGroupStats, kGroupCountKey, DecimalText(number));
    return true;
  });
  return number;
}

void RenameGroup(Settings& settings, int number, std::string_view oldName, std::string_view newName) {
  const GroupTable table = GroupTable::Read(settings);
  // A group sharing the old section (a hand-edited file) keeps its icons.
  const bool shared = table.SameSectionAs(oldName, number).has_value();
  const bool sameSection = SameSectionName(oldName, newName);
  settings.Update([&](IniDocument& doc) {
    if (!sameSection) {
      for (const auto& [key, value] : doc.Entries(oldName)) {
        if (EqualsIgnoringAsciiCase(key, kIconCountKey)) continue;
        const auto slotKey = SlotKeyOf(key);
        if (value.empty() && (IsLetterKey(slotKey, kIconFileSuffix) || IsLetterKey(slotKey, kWebMarkSuffix))) continue;
        doc.Set(newName, key, value);
      }
      if (!shared) RemoveAllSections(doc, oldName);
    }
    doc.Set(keys::kGroupNames, DecimalText(number), newName);
    int count = 0;
    for (int n = 1; n <= kSlotCount; ++n) {
      if (!doc.Get(newName, PathKey(n)).value_or("").empty()) ++count;
    }
    if (count > 0) doc.Set(newName, kIconCountKey, DecimalText(count));
    return true;
  });
}

void SwapGroups(Settings& settings, int a, int b) {
  settings.Update([&](IniDocument& doc) {
    const std::string nameA = doc.Get(keys::kGroupNames, DecimalText(a)).value_or("");
    const std::string nameB = doc.Get(keys::kGroupNames, DecimalText(b)).value_or("");
    doc.Set(keys::kGroupNames, DecimalText(a), nameB);
    doc.Set(keys::kGroupNames, DecimalText(b), nameA);
    return true;
  });
}

void DeleteGroup(Settings& settings, int number) {
  const GroupTable table = GroupTable::Read(settings);
  const auto name = table.NameOf(number);
  if (!name) return;
  const bool shared = table.SameSectionAs(*name, number).has_value();
  // The last counted group that has a name: beyond it there is nothing to
  // move up, however large the count.
  const int last = table.groups.back().number;
  settings.Update([&](IniDocument& doc) {
    doc.RemoveKey(keys::kGroupNames, DecimalText(number));
    doc.Set(keys::kGroupStats, kGroupCountKey, DecimalText(table.count - 1));
    for (int j = number; j < last; ++j) {
      doc.Set(keys::kGroupNames, DecimalText(j), doc.Get(keys::kGroupNames, DecimalText(j + 1)).value_or(""));
    }
    doc.RemoveKey(keys::kGroupNames, DecimalText(last));
    if (!shared) RemoveAllSections(doc, *name);
    return true;
  });
}

void RemoveGroupRecords(Settings& settings, std::string_view group) {
  settings.Update([&](IniDocument& doc) {
    bool changed = false;
    for (const auto& entry : doc.Entries(group)) {
      const std::string& key = entry.first;
      const auto slotKey = SlotKeyOf(key);
      const bool remove = EqualsIgnoringAsciiCase(key, kIconCountKey) ||
                          (slotKey && (slotKey->letter == 0 || IsLetterKey(slotKey, kCaptionSuffix) ||
                                       IsLetterKey(slotKey, kIconFileSuffix)));
      if (!remove) continue;
      // Later lines of the same key would be read once the first is gone.
      while (doc.RemoveKey(group, key)) changed = true;
    }
    return changed;
  });
}

bool LooksLikeAddress(std::string_view path) {
  const std::string_view text = TrimProfileSpace(path);
  if (EqualsIgnoringAsciiCase(text.substr(0, 4), "www.")) return true;
  const std::size_t colon = text.find(':');
  // One letter before the colon is a drive.
  if (colon == std::string_view::npos || colon < 2) return false;
  const auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!isAlpha(text[0])) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = text[i];
    if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

std::vector<int> RemoveBrokenRecords(Settings& settings, platform::FileSystem& fs, std::string_view group) {
  std::vector<int> broken;
  for (int n = 1; n <= kSlotCount; ++n) {
    const IconRecord record = ReadIconRecord(settings, group, n);
    if (record.path.empty() || !record.webMark.empty() || LooksLikeAddress(record.path)) continue;
    if (fs.FileExists(record.path) || fs.DirectoryExists(record.path)) continue;
    broken.push_back(n);
  }
  if (broken.empty()) return broken;
  settings.Update([&](IniDocument& doc) {
    for (int n : broken) {
      doc.RemoveKey(group, PathKey(n));
      doc.RemoveKey(group, CaptionKey(n));
    }
    return true;
  });
  return broken;
}

int OccupiedSlots(Settings& settings, std::string_view group) {
  int count = 0;
  for (int n = 1; n <= kSlotCount; ++n) {
    if (!settings.ReadIniValue(group, PathKey(n)).empty()) ++count;
  }
  return count;
}

}  // namespace pelvane::launcher
