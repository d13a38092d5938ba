// The hotkey records in section HOT, numbered 1 to ALL without gaps.
#pragma once

#include <string>
#include <string_view>

#include "core/settings.h"
#include "hotkeys/hotkey_record.h"

namespace pelvane::hotkey_keys {
inline constexpr std::string_view kSection = "HOT";
inline constexpr std::string_view kCount = "ALL";
inline constexpr std::string_view kCountAsAdded = "All";  // the add writes this spelling
inline constexpr std::string_view kSuspendRecord = "HO";
inline constexpr std::string_view kCombination = "n";
inline constexpr std::string_view kName = "v";
inline constexpr std::string_view kModifiers = "m";
inline constexpr std::string_view kKeyCode = "c";
inline constexpr std::string_view kTarget = "p";
inline constexpr std::string_view kWebMark = "e";
inline constexpr std::string_view kTypingMark = "a";
inline constexpr std::string_view kEndMark = "b";
}  // namespace pelvane::hotkey_keys

namespace pelvane {

// Registration ids the system accepts from a program run up to 0xBFFF; a
// hand-edited count larger than that is cut there, so no loop over the
// records can run away.
inline constexpr int kMaxHotkeyRecords = 0xBFFF;

class HotkeyStore {
 public:
  explicit HotkeyStore(Settings& settings) : settings_(settings) {}

  // ALL as a number; missing, empty, non-numeric or negative: 0.
  int Count();
  // ALL holds anything at all: the list has been started.
  bool Started();
  // A list not started yet gets ALL=0; a started one is left as it is.
  void Start();
  // ALL removed: no list any more.
  void Forget();
  // The fields the page and the registration read of record n.
  std::string Name(int n) { return Get(n, hotkey_keys::kName); }
  std::string Modifiers(int n) { return Get(n, hotkey_keys::kModifiers); }
  std::string KeyCode(int n) { return Get(n, hotkey_keys::kKeyCode); }
  HotkeyRecord Read(int n);
  // Each change below is one replacement of the file.
  // Adds the record with the marks of the dialog's list position; returns
  // the new record number.
  int Add(const HotkeyRecord& record, int listPosition);
  void Update(int n, const HotkeyRecord& record);
  // Record n takes the fields of a new record, and its marks follow the
  // list position as an add's would (a mark it had and the position does
  // not give is removed).
  void Replace(int n, const HotkeyRecord& record, int listPosition);
  // Moves the last record into the freed number. Numbers outside 1..ALL
  // are ignored.
  void Delete(int n);

 private:
  std::string Get(int n, std::string_view field);
  void Put(int n, std::string_view field, std::string_view value);
  void Remove(int n, std::string_view field);

  Settings& settings_;
};

// Record n's key for a field: "12" followed by "c".
std::string HotkeyKey(int n, std::string_view field);

}  // namespace pelvane
