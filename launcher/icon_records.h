// Icon records and the group list as stored in the settings file: the slot
// numbering, the four keys of a record and a group's "count".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "platform/file_system.h"

namespace pelvane::launcher {

struct IconRecord {
  std::string path;
  std::string caption;
  std::string iconFile;  // external icon
  std::string webMark;
  bool operator==(const IconRecord&) const = default;
};

// A field of a write: left alone, written with a value, or removed.
struct FieldEdit {
  enum class Kind { Keep, Write, Remove };
  Kind kind = Kind::Keep;
  std::string value;
  static FieldEdit Set(std::string v) { return {Kind::Write, std::move(v)}; }
  static FieldEdit Remove() { return {Kind::Remove, {}}; }
};

struct IconRecordEdit {
  FieldEdit path, caption, iconFile, webMark;
};

// Slot shown in cell 1-32 of page 0-10.
constexpr int SlotOf(int page, int cell) { return 32 * page + cell; }

std::string PathKey(int slot);
std::string CaptionKey(int slot);
std::string IconFileKey(int slot);
std::string WebMarkKey(int slot);

IconRecord ReadIconRecord(Settings& settings, std::string_view group, int slot);
// Writes in the order path, caption, icon file, web mark.
void WriteIconRecord(Settings& settings, std::string_view group, int slot, const IconRecordEdit& edit);
void RemoveIconRecord(Settings& settings, std::string_view group, int slot);

// Lowest slot without a path (a caption alone does not occupy it).
std::optional<int> FirstFreeSlot(Settings& settings, std::string_view group);
// Counts the slots with a path and stores the number as the group's "count".
int RecountGroup(Settings& settings, std::string_view group);
// The group's stored "count" as a whole number; none when it is not one.
std::optional<int> StoredIconCount(Settings& settings, std::string_view group);

// The external icon file when it names an existing file or folder, otherwise the path.
std::string IconSourceOf(const IconRecord& record, platform::FileSystem& fs);

// 统计/b, the number of groups, read once with what its readers make of it.
struct StoredGroupCount {
  std::string text;          // as stored: the group frame's summary shows it
  std::optional<int> whole;  // the loops over the groups go by it; none: not a number
  bool storedZero = false;   // the number 0 exactly: a pick in the group list then does nothing
  bool noGroups = false;     // 0, missing or not a number: the group frame's buttons are off
};
StoredGroupCount ReadGroupCount(Settings& settings);
// 统计/b as a number; missing, empty or not a number counts as 0.
int GroupCount(Settings& settings);
std::string GroupName(Settings& settings, int k);
// The highest group number a loop over the group list needs to visit: the
// stored count, but never beyond the highest number that has a name, so a
// hand-edited count cannot make a loop run for ages.
int GroupLoopBound(Settings& settings, int count);

}  // namespace pelvane::launcher
