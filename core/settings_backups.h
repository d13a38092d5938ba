// Copies of TOLV.INI in the folder TOLV备份 beside it, so that no mistake
// loses the user's settings: a deleted group, a file emptied by an editor
// or a sync tool, a file cut short by a disk error, an old file copied over
// the new one. Copies are taken at start-up and once a day when the file
// changed, and before every action that removes much at once; a damaged
// file at start-up is offered its newest copy. A restore or an import
// replaces TOLV.INI in one step and the store takes the new content in as a
// change made outside, so the panel, the hotkeys and the tasks follow it the
// way they follow any change someone else made.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/owners.h"
#include "core/settings.h"
#include "core/startup.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/timers.h"

namespace pelvane {

inline constexpr std::string_view kBackupFolderName = "TOLV备份";
// Kept: the newest copies, and the newest copy of each of the last days
// that had one, so a mistake noticed a week later can still be undone.
inline constexpr int kBackupsKeptNewest = 10;
inline constexpr int kBackupDaysKept = 7;
// The copies' total size. A heavy user's file is under 100 KB, so the 17
// kept copies fit many times over; the bound only bites on a bloated file,
// and keeps a program carried on a small stick from filling it.
inline constexpr std::uint64_t kBackupsBoundBytes = 16u << 20;
// How often a running program looks whether today has a copy yet.
inline constexpr int kBackupCheckPeriodMs = 60 * 60 * 1000;

// When a copy was taken, as its name says: TOLV-2026-12-13-0830.INI, and
// TOLV-2026-12-13-0830-2.INI for the second copy of the same minute.
struct BackupTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  int sequence = 1;
  auto operator<=>(const BackupTime&) const = default;
  bool SameDay(const BackupTime& other) const { return year == other.year && month == other.month && day == other.day; }
};
BackupTime BackupTimeOf(const platform::LocalTime& now);
// None for any other name: files in the folder that are not the program's
// copies (a copy being written among them) are never listed or removed.
std::optional<BackupTime> ParseBackupName(std::string_view fileName);
std::string BackupFileName(const BackupTime& time);
// "2026-12-13 08:30", as the user reads it.
std::string BackupTimeText(const BackupTime& time);

// Which copies stay, given newest first: the newest ones and one a day for
// the last days that had one, within the size bound (the newest always).
struct BackupFile {
  BackupTime time;
  std::uint64_t size = 0;
};
std::vector<bool> BackupsKept(const std::vector<BackupFile>& newestFirst);

// What a settings file holds, as the launcher, the hotkeys and the tasks
// count their records.
struct SettingsContents {
  int groups = 0, icons = 0, hotkeys = 0, tasks = 0;
  bool HasRecords() const { return groups > 0 || hotkeys > 0 || tasks > 0; }
  bool operator==(const SettingsContents&) const = default;
};
class SettingsCounter {
 public:
  virtual ~SettingsCounter() = default;
  virtual SettingsContents Count(Settings& file) = 0;
};

enum class Damage {
  None,
  Empty,        // nothing but blanks, or no file at all
  Undecodable,  // not the program's text: garbage, cut in a character, broken UTF-16
  RecordsGone,  // no section of groups, hotkeys or tasks left, while the newest copy has records
};
// What the bytes alone tell: empty, undecodable or fine.
Damage JudgeBytes(std::string_view bytes);
// Whether any section of the groups, the hotkeys or the tasks is there, even
// empty: removing every record through the program leaves them.
bool HasRecordSections(std::string_view bytes);
// Whether the bytes are a settings file of this program: whole, and with
// the general section or a section of records.
bool IsSettingsFile(std::string_view bytes);

// A copy that can be restored.
struct BackupEntry {
  BackupTime time;
  std::string path;
  SettingsContents contents;
};

enum class BackupOutcome {
  Written,
  Unchanged,  // the newest copy is the file as it is
  Damaged,    // the file looks damaged: never copied
  Failed,     // the folder or the copy could not be written
};
enum class ReplaceOutcome {
  Replaced,
  NotBackedUp,  // the present settings could not be copied first: nothing changed
  Failed,       // TOLV.INI could not be replaced: nothing changed
};

struct BackupServices {
  Settings& settings;
  platform::FileSystem& fs;
  platform::Clock& clock;
  platform::Timers& timers;
  platform::Dialogs& dialogs;
  SettingsCounter& counter;
};

class SettingsBackups final : public Backups, public BackupsStartup {
 public:
  explicit SettingsBackups(const BackupServices& services) : s_(services) {}
  ~SettingsBackups() override;
  SettingsBackups(const SettingsBackups&) = delete;
  SettingsBackups& operator=(const SettingsBackups&) = delete;

  // Before anything reads TOLV.INI: a file that is missing, empty,
  // undecodable or without its records while the newest copy has some is
  // not taken for a first start; the user is asked whether to restore.
  void RecoverDamagedFile() override;
  // A copy now when the file changed, then once a day.
  void StartAutomaticBackups() override;
  void BeforeRemoving() override;

  // The copies that can be restored, newest first.
  std::vector<BackupEntry> List();
  // 立即备份.
  BackupOutcome BackUpNow() { return BackUpServed(); }
  // The settings replaced by a copy, or by a file's bytes the user chose to
  // import; the present settings are copied first.
  ReplaceOutcome Restore(const BackupEntry& entry);
  ReplaceOutcome Replace(const std::string& bytes);
  // The settings as they are, to a file the user chose.
  bool Export(const std::string& path);
  // A file the user chose to import: its bytes when it is a settings file.
  std::optional<std::string> ReadSettingsFile(const std::string& path);

  // Whether the last copy taken without the user asking could not be written.
  bool AutomaticFailed() const { return automaticFailed_; }
  std::string Folder() const;

 private:
  struct Found {
    BackupTime time;
    std::string path;
  };
  struct Newest {
    Found copy;
    std::string bytes;
  };
  std::vector<Found> Find();
  std::optional<Newest> NewestUsable(const std::vector<Found>& found);
  SettingsContents Count(const std::string& path);
  Damage Judge(std::string_view bytes, const std::optional<Newest>& newest);
  BackupOutcome BackUpServed();
  BackupOutcome BackUp(const std::string& bytes);
  void Automatic();
  void Prune();
  // A damaged file kept beside TOLV.INI before it is replaced.
  bool KeepAside(const std::string& bytes);
  // TOLV.INI replaced, and the new content taken in at once.
  bool Put(const std::string& bytes);

  BackupServices s_;
  platform::Timers::Id daily_ = 0;
  bool automaticFailed_ = false;
};

}  // namespace pelvane
