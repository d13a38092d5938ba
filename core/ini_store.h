// The settings store: profile-format files on disk, read through a parsed
// copy that is re-read whenever the file changed on disk, and written with
// one atomic replace per change.
//
// When another program holds a file open so that it cannot be replaced (an
// editor, a backup or a virus scanner), the changed copy is kept in memory as
// the file's content and written at the next chance: the next change, the
// retry timer, or WritePending at exit. The file is never truncated in place,
// except for files named by AllowRewriteInPlace.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ini_document.h"
#include "core/settings_change.h"
#include "platform/file_system.h"
#include "platform/timers.h"

namespace pelvane {

// The first retry of a held file comes after this long; each further one
// waits twice as long, up to the longest wait.
inline constexpr int kHeldRetryFirstMs = 500;
inline constexpr int kHeldRetryLongestMs = 30000;

// Told of every change of a file's content as the store serves it: after
// each write of this program (once per batch) and after a change made by
// someone else was taken in.
class IniStoreListener {
 public:
  virtual ~IniStoreListener() = default;
  virtual void OnContentChanged(const IniDocument& before, const IniDocument& after, ChangeOrigin origin) = 0;
};

// What looking at a watched file found.
enum class OutsideChange {
  None,      // the file is as the store last saw or wrote it
  Taken,     // someone else's version was read and is served from now on
  Unsettled  // changed, but not readable or not whole now: looked at again later
};

class IniStore {
 public:
  // Without timers, a held file is written only by the next change or by
  // WritePending.
  explicit IniStore(platform::FileSystem& fs, platform::Timers* retryTimers = nullptr)
      : fs_(fs), timers_(retryTimers) {}
  ~IniStore();
  IniStore(const IniStore&) = delete;
  IniStore& operator=(const IniStore&) = delete;

  // The whole stored value, or "" when the file, section or key is missing.
  std::string Read(const std::string& file, std::string_view section, std::string_view key);
  // Whether the key is stored at all (an empty value counts as stored).
  bool Has(const std::string& file, std::string_view section, std::string_view key);

  // Each returns false when the change could not be made (a read-only file,
  // a full disk, a file that exists but cannot be read); the file on disk
  // is then left exactly as it was. A change to a held file returns true:
  // it is kept and written later.
  bool Write(const std::string& file, std::string_view section, std::string_view key, std::string_view value);
  bool RemoveKey(const std::string& file, std::string_view section, std::string_view key);
  bool RemoveSection(const std::string& file, std::string_view section);
  // Several changes written as one: `edit` changes the file's content and
  // says whether it changed anything; the file is replaced once, so a crash
  // leaves all of the changes or none.
  bool Update(const std::string& file, const std::function<bool(IniDocument&)>& edit);

  std::vector<std::pair<std::string, std::string>> Entries(const std::string& file, std::string_view section);
  // The whole content reads see now, as the file's bytes ("" for a file
  // that does not exist); nothing when it exists but cannot be read.
  std::optional<std::string> Bytes(const std::string& file);

  // Watched files: reads and writes serve the version last taken in and do
  // not look at the disk on their own; a change made by someone else is
  // taken in by TakeOutsideChange (the settings watcher calls it once the
  // file has settled), or just before this program writes the file, so a
  // write never throws away what someone else wrote.
  void Watch(const std::string& file);
  // Whether the file on disk differs from the version the store last read
  // or wrote.
  bool ChangedOnDisk(const std::string& file);
  // Reads someone else's version and serves it from now on. A version that
  // is empty while ours is not, or that does not decode whole (cut in a
  // two-byte character, broken UTF-16), is not taken: a writer may not be
  // done. Changes this program still holds for a held file are merged into
  // it key by key (MergeKeys) and stay to be written; nothing is written here.
  OutsideChange TakeOutsideChange(const std::string& file);

  // One listener per file, told of every change of its content.
  void SetListener(const std::string& file, IniStoreListener* listener);

  // A small file that other instances hold open (the instance marker) is
  // rewritten in place when it cannot be replaced.
  void AllowRewriteInPlace(const std::string& file);

  // Tries to write every change kept in memory. True when none is left.
  bool WritePending();
  bool HasPending() const;

  // A batch: from BeginBatch to the matching EndBatch, edits of the file are
  // made on its copy in memory and reads see them; the file is looked at for
  // changes by others once, when the outermost batch begins, and written once,
  // when it ends, if anything changed. Batches nest. EndBatch returns false
  // when that one write failed (the file is then as it was before the batch).
  void BeginBatch(const std::string& file);
  bool EndBatch(const std::string& file);

 private:
  struct Cached {
    std::optional<platform::FileStamp> stamp;  // none: the file did not exist
    IniDocument doc;
    bool pending = false;  // doc is newer than the file: it is still to be written
    IniDocument base;      // while pending: the version on disk the changes were made over
  };
  // The file's content, or nothing when it exists but cannot be read now.
  const IniDocument* Load(const std::string& file);
  template <typename Edit>
  bool Change(const std::string& file, Edit edit);
  bool Commit(const std::string& file, IniDocument doc);
  platform::WriteResult Put(const std::string& file, const IniDocument& doc);
  void ScheduleRetry();
  void Notify(const std::string& file, const IniDocument& before, const IniDocument& after, ChangeOrigin origin);
  bool Watched(const std::string& file) const { return watched_.count(file) > 0; }

  platform::FileSystem& fs_;
  platform::Timers* timers_;
  platform::Timers::Id retryTimer_ = 0;
  int retryDelayMs_ = kHeldRetryFirstMs;
  std::unordered_map<std::string, Cached> cache_;
  std::set<std::string> inPlace_;
  std::set<std::string> watched_;
  std::unordered_map<std::string, IniStoreListener*> listeners_;
  struct Batch {
    int depth = 0;
    std::optional<IniDocument> edited;  // the batch's copy, once it changed anything
  };
  std::unordered_map<std::string, Batch> batches_;
};

}  // namespace pelvane
