/*
 * Keeps the numbered hotkey records of section HOT. Each field sits under a key made of the record
 * number and a one-letter field name, and ALL holds how many records there are. Count clamps that
 * number so every loop over the records stays bounded. Add appends at Count()+1, and Delete fills
 * the freed number with the last record, so numbers stay 1..ALL. Changes to several fields open a
 * SettingsBatch so the record is written in one go.
 */
#include "hotkeys/hotkey_store.h"

#include "core/numbers.h"

namespace pelvane {

using namespace hotkey_keys;

// Example: record 12's key code lives under "12c".
std::string HotkeyKey(int n, std::string_view field) { return std::to_string(n) + std::string(field); }

std::string HotkeyStore::Get(int n, std::string_view field) {
  return settings_.ReadIniValue(kSection, HotkeyKey(n, field));
}
void HotkeyStore::Put(int n, std::string_view field, std::string_view value) {
  settings_.WriteIniValue(kSection, HotkeyKey(n, field), value);
}
void HotkeyStore::Remove(int n, std::string_view field) { settings_.RemoveIniKey(kSection, HotkeyKey(n, field)); }

int HotkeyStore::Count() {
  // A value that does not parse, or parses below zero, gives 0; anything larger is cut to
  // kMaxHotkeyRecords, e.g. ALL=999999 reads as 49151.
  const auto n = ParseWholeNumber(settings_.ReadIniValue(kSection, kCount));
  if (!n || *n < 0) return 0;
  return *n > kMaxHotkeyRecords ? kMaxHotkeyRecords : *n;
}

bool HotkeyStore::Started() { return !settings_.ReadIniValue(kSection, kCount).empty(); }

void HotkeyStore::Start() {
  if (!Started()) settings_.WriteIniValue(kSection, kCount, "0");
}

void HotkeyStore::Forget() { settings_.RemoveIniKey(kSection, kCount); }

HotkeyRecord HotkeyStore::Read(int n) {
  SettingsBatch batch(settings_);  // one look at the file for the record
  HotkeyRecord r;
  r.combination = Get(n, kCombination);
  r.name = Get(n, kName);
  r.modifiers = Get(n, kModifiers);
  r.keyCode = Get(n, kKeyCode);
  r.target = Get(n, kTarget);
  r.webMark = Get(n, kWebMark);
  r.typingMark = Get(n, kTypingMark);
  r.endMark = Get(n, kEndMark);
  return r;
}

int HotkeyStore::Add(const HotkeyRecord& r, int listPosition) {
  SettingsBatch batch(settings_);
  if (settings_.ReadIniValue(kSection, kCount).empty()) settings_.WriteIniValue(kSection, kCount, "0");
  // A full list adds nothing and returns 0, a number no record uses.
  if (Count() >= kMaxHotkeyRecords) return 0;
  const int n = Count() + 1;
  Put(n, kModifiers, r.modifiers);
  Put(n, kKeyCode, r.keyCode);
  Put(n, kTarget, r.target);
  Put(n, kName, r.name);
  Put(n, kWebMark, r.webMark);
  // Marks come only from the dialog position, not from the record's typingMark or endMark fields;
  // a suspend record's number goes under HO instead of a per-record mark.
  if (listPosition == kEndProcessPosition) Put(n, kEndMark, "1");
  if (listPosition == kTypeTextPosition) Put(n, kTypingMark, "1");
  if (listPosition == kSuspendPosition) settings_.WriteIniValue(kSection, kSuspendRecord, std::to_string(n));
  Put(n, kCombination, r.combination);
  settings_.WriteIniValue(kSection, kCountAsAdded, std::to_string(n));
  return n;
}

void HotkeyStore::Update(int n, const HotkeyRecord& r) {
  SettingsBatch batch(settings_);
  Put(n, kModifiers, r.modifiers);
  Put(n, kKeyCode, r.keyCode);
  Put(n, kTarget, r.target);
  Put(n, kName, r.name);
  Put(n, kWebMark, r.webMark);
  Put(n, kCombination, r.combination);
}

void HotkeyStore::Replace(int n, const HotkeyRecord& r, int listPosition) {
  Update(n, r);
  auto mark = [&](std::string_view field, bool set) { set ? Put(n, field, "1") : Remove(n, field); };
  mark(kEndMark, listPosition == kEndProcessPosition);
  mark(kTypingMark, listPosition == kTypeTextPosition);
  if (listPosition == kSuspendPosition) settings_.WriteIniValue(kSection, kSuspendRecord, std::to_string(n));
}

void HotkeyStore::Delete(int k) {
  SettingsBatch batch(settings_);
  const int all = Count();
  if (k < 1 || k > all) return;
  // Deleting the last record only removes its fields; lowering the count below does the rest.
  if (k == all) {
    for (auto f : {kModifiers, kKeyCode, kTarget, kName, kWebMark, kTypingMark, kEndMark, kCombination}) Remove(k, f);
  } else {
    // The last record is read in full first, because removing its keys is the final step.
    const HotkeyRecord last = Read(all);
    // The optional fields of k are cleared first so the deleted record's marks cannot mix with the
    // moved one's; only the moved record's non-empty ones are put back.
    for (auto f : {kTypingMark, kWebMark, kEndMark, kModifiers}) Remove(k, f);
    Put(k, kKeyCode, last.keyCode);
    Put(k, kTarget, last.target);
    Put(k, kName, last.name);
    if (!last.webMark.empty()) Put(k, kWebMark, last.webMark);
    if (!last.modifiers.empty()) Put(k, kModifiers, last.modifiers);
    if (!last.typingMark.empty()) Put(k, kTypingMark, last.typingMark);
    if (!last.endMark.empty()) Put(k, kEndMark, last.endMark);
    Put(k, kCombination, last.combination);
    for (auto f : {kModifiers, kKeyCode, kTarget, kName, kWebMark, kCombination, kTypingMark, kEndMark}) {
      Remove(all, f);
    }
  }
  // Example: ALL=5, delete 2: record 5's fields move to 2, record 5's keys are removed, and ALL
  // becomes 4.
  settings_.WriteIniValue(kSection, kCount, std::to_string(all - 1));
}

}  // namespace pelvane
