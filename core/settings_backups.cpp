#include "core/settings_backups.h"

#include <algorithm>

#include "core/ini_document.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/settings_keys.h"
#include "core/text.h"

namespace pelvane {
namespace {

constexpr std::string_view kNameStart = "TOLV-";
constexpr std::string_view kNameEnd = ".INI";
constexpr std::string_view kDamagedMark = ".damaged-";
// Copies of one minute beyond this many are not taken.
constexpr int kMaxSequence = 999;

std::string Digits(int value, int width) {
  std::string text = DecimalText(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  return text;
}

// Reads `width` digits at `at` into a number within [low, high].
std::optional<int> ReadDigits(std::string_view text, std::size_t at, std::size_t width, int low, int high) {
  if (at + width > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

// "2026-12-13-0830": the stamp in a copy's name and in a damaged file's.
std::string NameStamp(const BackupTime& t) {
  return Digits(t.year, 4) + "-" + Digits(t.month, 2) + "-" + Digits(t.day, 2) + "-" + Digits(t.hour, 2) +
         Digits(t.minute, 2);
}

bool HasSectionAmong(std::string_view bytes, std::initializer_list<std::string_view> names) {
  const IniDocument doc = IniDocument::FromBytes(std::string(bytes));
  for (const std::string& section : doc.SectionNames()) {
    for (const std::string_view name : names) {
      if (SameSectionName(section, name)) return true;
    }
  }
  return false;
}

}  // namespace

BackupTime BackupTimeOf(const platform::LocalTime& now) {
  return BackupTime{now.year, now.month, now.day, now.hour, now.minute, 1};
}

std::optional<BackupTime> ParseBackupName(std::string_view name) {
  // TOLV-YYYY-MM-DD-HHMM[-N].INI, letter case as Windows ignores it.
  constexpr std::size_t kStampLength = 15;
  if (name.size() < kNameStart.size() + kStampLength + kNameEnd.size()) return std::nullopt;
  if (!EqualsIgnoringAsciiCase(name.substr(0, kNameStart.size()), kNameStart) ||
      !EqualsIgnoringAsciiCase(name.substr(name.size() - kNameEnd.size()), kNameEnd)) {
    return std::nullopt;
  }
  const std::string_view stamp = name.substr(kNameStart.size(), name.size() - kNameStart.size() - kNameEnd.size());
  if (stamp[4] != '-' || stamp[7] != '-' || stamp[10] != '-') return std::nullopt;
  const auto year = ReadDigits(stamp, 0, 4, 0, 9999), month = ReadDigits(stamp, 5, 2, 1, 12),
             day = ReadDigits(stamp, 8, 2, 1, 31), hour = ReadDigits(stamp, 11, 2, 0, 23),
             minute = ReadDigits(stamp, 13, 2, 0, 59);
  if (!year || !month || !day || !hour || !minute) return std::nullopt;
  BackupTime t{*year, *month, *day, *hour, *minute, 1};
  const std::string_view rest = stamp.substr(kStampLength);
  if (rest.empty()) return t;
  // "-2" to "-999", without leading zeros.
  if (rest.size() < 2 || rest.size() > 4 || rest[0] != '-' || rest[1] == '0') return std::nullopt;
  const auto sequence = ReadDigits(rest, 1, rest.size() - 1, 2, kMaxSequence);
  if (!sequence) return std::nullopt;
  t.sequence = *sequence;
  return t;
}

std::string BackupFileName(const BackupTime& t) {
  std::string name = std::string(kNameStart) + NameStamp(t);
  if (t.sequence > 1) name += "-" + DecimalText(t.sequence);
  return name + std::string(kNameEnd);
}

std::string BackupTimeText(const BackupTime& t) {
  return Digits(t.year, 4) + "-" + Digits(t.month, 2) + "-" + Digits(t.day, 2) + " " + Digits(t.hour, 2) + ":" +
         Digits(t.minute, 2);
}

std::vector<bool> BackupsKept(const std::vector<BackupFile>& newestFirst) {
  std::vector<bool> keep(newestFirst.size(), false);
  std::vector<BackupTime> days;
  for (std::size_t i = 0; i < newestFirst.size(); ++i) {
    const BackupTime& t = newestFirst[i].time;
    const bool newDay = std::none_of(days.begin(), days.end(), [&](const BackupTime& d) { return d.SameDay(t); });
    if (newDay && days.size() < static_cast<std::size_t>(kBackupDaysKept)) {
      days.push_back(t);
      keep[i] = true;
    }
    if (i < static_cast<std::size_t>(kBackupsKeptNewest)) keep[i] = true;
  }
  // Beyond the bound the older copies go; the newest stays whatever its size.
  std::uint64_t total = 0;
  bool full = false;
  for (std::size_t i = 0; i < newestFirst.size(); ++i) {
    if (!keep[i]) continue;
    total += newestFirst[i].size;
    full = full || (i > 0 && total > kBackupsBoundBytes);
    if (full) keep[i] = false;
  }
  return keep;
}

Damage JudgeBytes(std::string_view bytes) {
  std::string_view text = bytes;
  bool wide = false;
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
  } else if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    text.remove_prefix(2);
    wide = true;
  }
  // Blanks only (in UTF-16 every other byte of a blank is 0).
  const bool blank = std::all_of(text.begin(), text.end(), [&](char c) { return IsProfileSpace(c) || (wide && !c); });
  if (blank) return Damage::Empty;
  return IniDocument::DecodesWhole(bytes) ? Damage::None : Damage::Undecodable;
}

bool HasRecordSections(std::string_view bytes) {
  return HasSectionAmong(bytes, {keys::kGroupStats, keys::kGroupNames, keys::kHotkeys, keys::kTasks});
}

bool IsSettingsFile(std::string_view bytes) {
  return JudgeBytes(bytes) == Damage::None &&
         HasSectionAmong(bytes, {keys::kGeneral, keys::kGroupStats, keys::kGroupNames, keys::kHotkeys, keys::kTasks});
}

SettingsBackups::~SettingsBackups() { s_.timers.Stop(daily_); }

std::string SettingsBackups::Folder() const {
  return JoinPath(FolderOfPath(s_.settings.SettingsPath(), true), kBackupFolderName);
}

std::vector<SettingsBackups::Found> SettingsBackups::Find() {
  std::vector<Found> found;
  const std::string folder = Folder();
  for (const std::string& name : s_.fs.ListFiles(folder)) {
    if (const auto time = ParseBackupName(name)) found.push_back({*time, JoinPath(folder, name)});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.time > b.time; });
  return found;
}

std::optional<SettingsBackups::Newest> SettingsBackups::NewestUsable(const std::vector<Found>& found) {
  for (const Found& copy : found) {
    auto bytes = s_.fs.ReadFile(copy.path);
    if (bytes && JudgeBytes(*bytes) == Damage::None) return Newest{copy, std::move(*bytes)};
  }
  return std::nullopt;
}

SettingsContents SettingsBackups::Count(const std::string& path) {
  // A store of its own: the copy is read once and not kept.
  IniStore store(s_.fs);
  Settings file(store, path);
  return s_.counter.Count(file);
}

Damage SettingsBackups::Judge(std::string_view bytes, const std::optional<Newest>& newest) {
  const Damage damage = JudgeBytes(bytes);
  if (damage != Damage::None) return damage;
  // Removing every record through the program keeps their sections; a file
  // without any, while the newest copy has records, lost them another way.
  if (!HasRecordSections(bytes) && newest && Count(newest->copy.path).HasRecords()) return Damage::RecordsGone;
  return Damage::None;
}

void SettingsBackups::RecoverDamagedFile() {
  const std::string& path = s_.settings.SettingsPath();
  std::optional<std::string> bytes;
  if (s_.fs.Stamp(path)) {
    bytes = s_.fs.ReadFile(path);
    if (!bytes) return;  // held by another program for a moment: not damaged
  }
  // The usual start: a whole file with its records; no copy is read.
  if (bytes && JudgeBytes(*bytes) == Damage::None && HasRecordSections(*bytes)) return;
  const auto newest = NewestUsable(Find());
  if (!newest) return;  // a first start, or nothing to restore from
  if (Judge(bytes.value_or(""), newest) == Damage::None) return;
  const SettingsContents c = Count(newest->copy.path);
  const std::string when = BackupTimeText(newest->copy.time);
  const std::string question = "设置文件可能已损坏。\r\n" + when + " 的备份中有 " + DecimalText(c.groups) + " 个组、" +
                               DecimalText(c.icons) + " 个图标、" + DecimalText(c.hotkeys) + " 个热键、" +
                               DecimalText(c.tasks) + " 个任务。\r\n是否从 " + when + " 的备份恢复？";
  if (!s_.dialogs.AskYesNo(question, platform::kQuestionTitle)) return;
  if ((bytes && !KeepAside(*bytes)) || !Put(newest->bytes)) {
    s_.dialogs.ShowMessage("未能恢复：程序所在的文件夹无法写入。", platform::kDefaultTitle,
                           platform::MessageIcon::Exclamation);
  }
}

void SettingsBackups::StartAutomaticBackups() {
  Automatic();
  if (daily_) return;
  daily_ = s_.timers.StartRepeating(kBackupCheckPeriodMs, [this] {
    const std::vector<Found> found = Find();
    if (found.empty() || !found.front().time.SameDay(BackupTimeOf(s_.clock.Now()))) Automatic();
  });
}

void SettingsBackups::BeforeRemoving() { Automatic(); }

void SettingsBackups::Automatic() {
  // Told once, in the 备份与恢复 frame; a copy the program takes by itself
  // never interrupts the user.
  switch (BackUpServed()) {
    case BackupOutcome::Written:
    case BackupOutcome::Unchanged:
      automaticFailed_ = false;
      break;
    case BackupOutcome::Failed:
      automaticFailed_ = true;
      break;
    case BackupOutcome::Damaged:
      break;
  }
}

BackupOutcome SettingsBackups::BackUpServed() {
  // The settings as the program serves them: what the user sees, and what an
  // action is about to change.
  const auto bytes = s_.settings.Store().Bytes(s_.settings.SettingsPath());
  return bytes ? BackUp(*bytes) : BackupOutcome::Failed;
}

BackupOutcome SettingsBackups::BackUp(const std::string& bytes) {
  const std::vector<Found> found = Find();
  const auto newest = NewestUsable(found);
  if (newest && newest->bytes == bytes) return BackupOutcome::Unchanged;
  if (Judge(bytes, newest) != Damage::None) return BackupOutcome::Damaged;
  if (bytes.size() > kBackupsBoundBytes || !s_.fs.MakeFolder(Folder())) return BackupOutcome::Failed;
  // After the newest copy even when the clock went back, so the newest is
  // always the last one taken.
  BackupTime next = BackupTimeOf(s_.clock.Now());
  if (!found.empty() && !(found.front().time < next)) {
    next = found.front().time;
    ++next.sequence;
  }
  if (next.sequence > kMaxSequence) return BackupOutcome::Failed;
  // Written whole under a temporary name and moved into place: a copy cut
  // short by a crash never carries a copy's name.
  if (s_.fs.ReplaceContents(JoinPath(Folder(), BackupFileName(next)), bytes) != platform::WriteResult::Written) {
    return BackupOutcome::Failed;
  }
  Prune();
  return BackupOutcome::Written;
}

void SettingsBackups::Prune() {
  const std::vector<Found> found = Find();
  std::vector<BackupFile> files;
  files.reserve(found.size());
  for (const Found& f : found) {
    const auto stamp = s_.fs.Stamp(f.path);
    files.push_back({f.time, stamp ? stamp->size : 0});
  }
  const std::vector<bool> keep = BackupsKept(files);
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (!keep[i]) s_.fs.RemoveFile(found[i].path);
  }
}

std::vector<BackupEntry> SettingsBackups::List() {
  std::vector<BackupEntry> entries;
  for (const Found& copy : Find()) {
    const auto bytes = s_.fs.ReadFile(copy.path);
    if (!bytes || JudgeBytes(*bytes) != Damage::None) continue;
    entries.push_back({copy.time, copy.path, Count(copy.path)});
  }
  return entries;
}

ReplaceOutcome SettingsBackups::Restore(const BackupEntry& entry) {
  const auto bytes = s_.fs.ReadFile(entry.path);
  if (!bytes || JudgeBytes(*bytes) != Damage::None) return ReplaceOutcome::Failed;
  return Replace(*bytes);
}

ReplaceOutcome SettingsBackups::Replace(const std::string& bytes) {
  const auto current = s_.settings.Store().Bytes(s_.settings.SettingsPath());
  if (!current) return ReplaceOutcome::NotBackedUp;
  switch (BackUp(*current)) {
    case BackupOutcome::Written:
    case BackupOutcome::Unchanged:
      break;
    case BackupOutcome::Damaged:
      // Never a copy, but not lost either: kept beside the file.
      if (JudgeBytes(*current) != Damage::Empty && !KeepAside(*current)) return ReplaceOutcome::NotBackedUp;
      break;
    case BackupOutcome::Failed:
      return ReplaceOutcome::NotBackedUp;
  }
  return Put(bytes) ? ReplaceOutcome::Replaced : ReplaceOutcome::Failed;
}

bool SettingsBackups::KeepAside(const std::string& bytes) {
  const std::string base =
      s_.settings.SettingsPath() + std::string(kDamagedMark) + NameStamp(BackupTimeOf(s_.clock.Now()));
  std::string path = base;
  for (int n = 2; s_.fs.Stamp(path) && n <= kMaxSequence; ++n) path = base + "-" + DecimalText(n);
  return s_.fs.ReplaceContents(path, bytes) == platform::WriteResult::Written;
}

bool SettingsBackups::Put(const std::string& bytes) {
  const std::string& path = s_.settings.SettingsPath();
  if (s_.fs.ReplaceContents(path, bytes) != platform::WriteResult::Written) return false;
  // Taken in now, as a change made outside: every owner follows it at once.
  s_.settings.Store().TakeOutsideChange(path);
  return true;
}

bool SettingsBackups::Export(const std::string& path) {
  const auto bytes = s_.settings.Store().Bytes(s_.settings.SettingsPath());
  return bytes && s_.fs.ReplaceContents(path, *bytes) == platform::WriteResult::Written;
}

std::optional<std::string> SettingsBackups::ReadSettingsFile(const std::string& path) {
  // A huge file is refused before it is read.
  const auto stamp = s_.fs.Stamp(path);
  if (!stamp || stamp->size > kBackupsBoundBytes) return std::nullopt;
  auto bytes = s_.fs.ReadFile(path);
  if (!bytes || !IsSettingsFile(*bytes)) return std::nullopt;
  return bytes;
}

}  // namespace pelvane
