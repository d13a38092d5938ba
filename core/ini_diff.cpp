/*
 * Compares and merges two settings documents through per-section maps of the entries a reader
 * would see, keyed by ASCII-lowercased name. ChangedKeys walks the sections of both versions and
 * reports keys whose values differ or that exist on one side only. MergeKeys starts from the
 * outside version and replays the program's section removals, key removals and changed or added
 * values, so the program's edit wins wherever both sides touched a key.
 */
#include "core/ini_diff.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/text.h"

namespace pelvane {
namespace {

// A section as a reader sees it: folded key -> (name as written, value).
using SectionView = std::unordered_map<std::string, std::pair<std::string, std::string>>;

// Entries already drops later duplicates; try_emplace still keeps the first entry when two names
// lowercase alike, and moving out of the returned vector avoids copies.
SectionView ViewOf(const IniDocument& doc, std::string_view section) {
  SectionView view;
  for (auto& [name, value] : doc.Entries(section)) {
    std::string folded = AsciiLower(name);
    view.try_emplace(std::move(folded), std::move(name), std::move(value));
  }
  return view;
}

// The sections of both versions, each once, as the first version names it.
std::vector<std::string> SectionsOf(const IniDocument& a, const IniDocument& b) {
  // The first version's sections keep their order and spelling; the second's are appended only
  // when no name there lowercases the same.
  std::vector<std::string> names = a.SectionNames();
  std::vector<std::string> folded;
  folded.reserve(names.size());
  for (const auto& n : names) folded.push_back(AsciiLower(n));
  for (auto& n : b.SectionNames()) {
    if (std::find(folded.begin(), folded.end(), AsciiLower(n)) == folded.end()) names.push_back(std::move(n));
  }
  return names;
}

bool Listed(std::string_view section, const std::vector<std::string>& foldedNames) {
  return std::find(foldedNames.begin(), foldedNames.end(), AsciiLower(section)) != foldedNames.end();
}

std::vector<std::string> FoldedSectionNames(const IniDocument& doc) {
  std::vector<std::string> out;
  for (const auto& n : doc.SectionNames()) out.push_back(AsciiLower(n));
  return out;
}

}  // namespace

SettingsChange ChangedKeys(const IniDocument& before, const IniDocument& after, ChangeOrigin origin) {
  SettingsChange change(origin);
  if (before.SameBytes(after)) return change;
  for (const auto& section : SectionsOf(before, after)) {
    const SectionView a = ViewOf(before, section), b = ViewOf(after, section);
    for (const auto& [key, entry] : a) {
      const auto other = b.find(key);
      if (other == b.end() || other->second.second != entry.second) change.Add(section, key);
    }
    for (const auto& [key, entry] : b) {
      if (!a.count(key)) change.Add(section, key);
    }
  }
  return change;
}

IniDocument MergeKeys(const IniDocument& base, const IniDocument& ours, const IniDocument& theirs) {
  IniDocument merged = theirs;
  const std::vector<std::string> oursSections = FoldedSectionNames(ours);
  for (const auto& section : SectionsOf(base, ours)) {
    // A section in base but not in ours was dropped by the program; a section new in ours has an
    // empty base view, so every key in it is set below.
    if (!Listed(section, oursSections)) {
      merged.RemoveSection(section);  // the program removed the whole section
      continue;
    }
    const SectionView b = ViewOf(base, section), o = ViewOf(ours, section);
    for (const auto& [key, entry] : b) {
      if (!o.count(key)) merged.RemoveKey(section, entry.first);
    }
    for (const auto& [key, entry] : o) {
      const auto was = b.find(key);
      // Example: base a=1, ours a=2, theirs a=3 gives a=2; base and ours both a=1 leaves theirs'
      // a=3 untouched.
      if (was == b.end() || was->second.second != entry.second) merged.Set(section, entry.first, entry.second);
    }
  }
  return merged;
}

}  // namespace pelvane
