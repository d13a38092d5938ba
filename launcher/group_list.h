// The list of groups as stored: names by number in section 组名, their
// count in section 统计, and one section of icons per group, named by the
// group. Every change keeps two rules the panel relies on: no two groups
// share a section (names compare as the file compares section names), and
// no group takes a section the file uses for something else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "platform/file_system.h"

namespace pelvane::launcher {

// Group numbers beyond this are never visited: a hand-edited count cannot
// make a loop over the groups run for ages.
inline constexpr int kMaxGroupNumber = 352;

// One group of the list: its number (position 1 to "b") and its name.
struct GroupEntry {
  int number = 0;
  std::string name;
  bool operator==(const GroupEntry&) const = default;
};

// What the file says about the list, read once for an operation.
struct GroupTable {
  std::string storedCount;  // "b" as stored
  int count = 0;            // "b" as a number; missing or not a number: 0
  // The groups 1 to count that have a name, in number order.
  std::vector<GroupEntry> groups;
  // Every name stored under 1 to kMaxGroupNumber, counted or not: a count
  // smaller than the names present hides groups that must not be lost.
  std::vector<GroupEntry> allNamed;

  static GroupTable Read(Settings& settings);
  // The name of a counted group.
  std::optional<std::string> NameOf(int number) const;
  // The first named group other than `except`, counted or not, whose name
  // addresses the same section as `name`.
  std::optional<GroupEntry> SameSectionAs(std::string_view name, int except = 0) const;
  int HighestNamed() const { return allNamed.empty() ? 0 : allNamed.back().number; }
};

// Why a name cannot be a group's.
enum class NameProblem { None, Blank, Reserved, Bracket, Quoted };
// Names are judged trimmed of the blanks the file trims anyway.
std::string TrimmedName(std::string_view answer);
NameProblem CheckGroupName(std::string_view trimmedName);
// The message that says why a name was refused.
std::string NameProblemMessage(NameProblem problem, std::string_view name);
// "该组已有一个" + name + "组".
std::string DuplicateMessage(std::string_view name);

// Adds a group after the last one; its number, or none when the list is full.
std::optional<int> AppendGroup(Settings& settings, std::string_view name);

// Group `number` takes the name `newName` and its icons move with it: every
// key of the old section goes to the new one (empty external icons and web
// marks aside), the old section is removed unless another group shares it,
// and the new section's "count" is written. One write to the file.
void RenameGroup(Settings& settings, int number, std::string_view oldName, std::string_view newName);

// Groups `a` and `b` change places.
void SwapGroups(Settings& settings, int a, int b);

// Group `number` leaves the list (the later ones move up by one) and its
// section goes with it, unless a remaining group shares that section.
void DeleteGroup(Settings& settings, int number);

// Removes path, caption, external icon and "count" of every slot of the
// section; the web marks stay.
void RemoveGroupRecords(Settings& settings, std::string_view group);

// A path that the shell opens as an address rather than a file: a scheme of
// two or more letters before ":" ("http:", "mailto:"), or "www.".
bool LooksLikeAddress(std::string_view path);
// Removes path and caption of the slots whose file or folder is gone; web
// addresses and slots without a path stay. The slots removed.
std::vector<int> RemoveBrokenRecords(Settings& settings, platform::FileSystem& fs, std::string_view group);

// The slots 1 to 352 of the section that hold a path.
int OccupiedSlots(Settings& settings, std::string_view group);

}  // namespace pelvane::launcher
