/*
 * In-memory fakes of platform services that tests drive through public flags and read back through
 * counters and lists. The file system keys files and folders by lowercased path, keeps each file's
 * first spelling, and can fail reads, fail writes, hold writes or mark folders read-only. Timers
 * only run when Advance is called: each due callback fires in time order and moves `now`.
 * FakeTimedClock builds its time from that `now`, so advancing the timers also moves the clock.
 * FakeProcess checks a path through the attached file system, when there is one, before holding
 * it.
 */
#include "tests/fakes/fakes.h"

#include <algorithm>

#include "core/calendar.h"

namespace pelvane_test {

using pelvane::AsciiLower;

std::optional<std::string> FakeFileSystem::ReadFile(const std::string& path) {
  // Every call is counted, including ones that fail.
  ++readCount;
  if (failReads) return std::nullopt;
  return Get(path);
}

std::optional<platform::FileStamp> FakeFileSystem::Stamp(const std::string& path) {
  // Ignores failReads, so a stamp can still be read while reads fail.
  const auto it = files_.find(AsciiLower(path));
  if (it == files_.end()) return std::nullopt;
  return platform::FileStamp{it->second.bytes.size(), it->second.writeTime};
}

platform::WriteResult FakeFileSystem::ReplaceContents(const std::string& path, std::string_view bytes) {
  // Failures are checked first. Held applies only to files that already exist, so a new file is
  // still written while writes are held.
  if (failWrites || !Writable(path)) return platform::WriteResult::Failed;
  if (heldWrites && FileExists(path)) return platform::WriteResult::Held;
  ++replaceCount;
  Put(path, std::string(bytes));
  return platform::WriteResult::Written;
}

bool FakeFileSystem::OverwriteInPlace(const std::string& path, std::string_view bytes) {
  // Only changes a file that already exists.
  if (failWrites || !FileExists(path)) return false;
  ++inPlaceCount;
  Put(path, std::string(bytes));
  return true;
}

bool FakeFileSystem::FileExists(const std::string& path) { return files_.count(AsciiLower(path)) > 0; }

bool FakeFileSystem::DirectoryExists(const std::string& path) { return directories_.count(AsciiLower(path)) > 0; }

std::vector<std::string> FakeFileSystem::ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (failReads) return names;
  const std::string prefix = AsciiLower(folder) + "\\";
  for (const auto& [key, file] : files_) {
    // Lists direct children only, in their stored spelling. For "C:\A", "c:\a\x.ini" gives "x.ini"
    // and "c:\a\b\y" is skipped.
    if (key.starts_with(prefix) && key.find('\\', prefix.size()) == std::string::npos) {
      names.push_back(file.path.substr(prefix.size()));
    }
  }
  return names;
}

bool FakeFileSystem::MakeFolder(const std::string& path) {
  if (DirectoryExists(path)) return true;
  if (failWrites || !Writable(path)) return false;
  AddDirectory(path);
  return true;
}

bool FakeFileSystem::RemoveFile(const std::string& path) {
  // When removing fails, success is reported only if the file is already absent.
  if (failWrites || !Writable(path)) return !FileExists(path);
  Remove(path);
  return true;
}

void FakeFileSystem::MakeReadOnly(const std::string& folder) { readOnly_.insert(AsciiLower(folder)); }

bool FakeFileSystem::Writable(const std::string& path) const {
  const std::string lowered = AsciiLower(path);
  for (const auto& folder : readOnly_) {
    // The trailing backslash keeps "c:\ab" from matching the read-only folder "c:\a".
    if (lowered == folder || lowered.starts_with(folder + "\\")) return false;
  }
  return true;
}

void FakeFileSystem::Put(const std::string& path, std::string bytes) {
  File& f = files_[AsciiLower(path)];
  // The first spelling of a path is kept for ListFiles.
  if (f.path.empty()) f.path = path;
  f.bytes = std::move(bytes);
  // Every write moves the counter, so write times strictly increase.
  f.writeTime = ++clock_;
}

std::optional<std::string> FakeFileSystem::Get(const std::string& path) const {
  const auto it = files_.find(AsciiLower(path));
  if (it == files_.end()) return std::nullopt;
  return it->second.bytes;
}

void FakeFileSystem::Remove(const std::string& path) { files_.erase(AsciiLower(path)); }

void FakeFileSystem::AddDirectory(const std::string& path) { directories_.insert(AsciiLower(path)); }

std::string FakeEnvironment::Variable(std::string_view name) {
  // Looks up the lowercased name, so tests must store names in lowercase.
  const auto it = variables.find(AsciiLower(name));
  return it == variables.end() ? "" : it->second;
}

std::optional<std::string> FakeRegistry::ReadClassesRootDefault(std::string_view subKey) {
  // Looks up the lowercased key, so `values` must hold lowercase keys.
  const auto it = values.find(AsciiLower(subKey));
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool FakeRegistry::WriteUserClassesDefault(std::string_view subKey, std::string_view value) {
  if (failWrites) return false;
  values[AsciiLower(subKey)] = std::string(value);
  return true;
}

namespace {
class FakeHeldFile : public platform::HeldFile {
 public:
  // Adds the path on construction; the destructor removes one occurrence. Two holds of one path
  // stay listed until both are destroyed.
  FakeHeldFile(std::vector<std::string>& held, std::string path) : held_(held), path_(std::move(path)) {
    held_.push_back(path_);
  }
  ~FakeHeldFile() override {
    for (auto it = held_.begin(); it != held_.end(); ++it) {
      if (*it == path_) {
        held_.erase(it);
        break;
      }
    }
  }

 private:
  std::vector<std::string>& held_;
  std::string path_;
};
}  // namespace

std::unique_ptr<platform::HeldFile> FakeProcess::HoldOpen(const std::string& path) {
  // Without a file system, any path can be held.
  if (fs && !fs->FileExists(path)) return nullptr;
  return std::make_unique<FakeHeldFile>(held, path);
}

FakeTimers::Id FakeTimers::Start(int milliseconds, std::function<void()> callback, bool once) {
  const Id id = nextId_++;
  // The period is at least 1 ms. One-shot timers store period 0.
  const int period = milliseconds < 1 ? 1 : milliseconds;
  entries_[id] = Entry{now + period, once ? 0 : period, std::move(callback)};
  return id;
}

FakeTimers::Id FakeTimers::StartOnce(int milliseconds, std::function<void()> callback) {
  return Start(milliseconds, std::move(callback), true);
}

FakeTimers::Id FakeTimers::StartRepeating(int milliseconds, std::function<void()> callback) {
  return Start(milliseconds, std::move(callback), false);
}

void FakeTimers::Advance(long long milliseconds) {
  const long long end = now + milliseconds;
  for (;;) {
    // The earliest due timer (lowest id first among equals) not after `end`.
    Id next = 0;
    long long due = end + 1;
    // The strict < keeps the lowest id among timers due at the same time, since the map iterates
    // ids in ascending order.
    for (const auto& [id, e] : entries_) {
      if (e.due < due) {
        due = e.due;
        next = id;
      }
    }
    if (next == 0) break;
    now = due;
    Entry& e = entries_[next];
    // The callback is copied before a one-shot entry is erased, and it may start or stop timers
    // itself. A 100 ms repeating timer started at 0, advanced by 250, fires at 100 and 200, and
    // `now` ends at 250.
    std::function<void()> callback = e.callback;
    if (e.period == 0) {
      entries_.erase(next);
    } else {
      e.due += e.period;
    }
    callback();
  }
  now = end;
}

std::int64_t FakeClock::UtcMinute() { return pelvane::WallMinute(now); }

platform::LocalTime FakeClock::LocalTimeAt(std::int64_t utcMinute) { return pelvane::WallTime(utcMinute); }

int FakeTimedClock::OffsetAt(std::int64_t utcMinute) const {
  int offset = zoneOffset;
  for (const auto& change : zoneChanges) {
    if (utcMinute >= change.atUtcMinute) offset = change.offsetMinutes;
  }
  return offset;
}

long long FakeTimedClock::UtcMs() const {
  // The start is local time, away from any change of the zone.
  const long long localStart = pelvane::WallMinute(start_) * 60'000LL + start_.second * 1000LL + start_.millisecond;
  // Guesses the UTC minute of the local start with zoneOffset, then takes the offset in force at
  // that minute.
  const long long offset = OffsetAt(pelvane::WallMinute(start_) - OffsetAt(pelvane::WallMinute(start_) - zoneOffset));
  // Time passed on the timers and `offsetMs` are added to the start.
  return localStart - offset * 60'000LL + timers_.now + offsetMs;
}

std::int64_t FakeTimedClock::UtcMinute() {
  const long long ms = UtcMs();
  // Floors for negative values: ms = -1 gives 0 - 1 = -1.
  return ms / 60'000 - (ms % 60'000 < 0);
}

platform::LocalTime FakeTimedClock::LocalTimeAt(std::int64_t utcMinute) {
  return pelvane::WallTime(utcMinute + OffsetAt(utcMinute));
}

platform::LocalTime FakeTimedClock::Now() {
  const std::int64_t minute = UtcMinute();
  platform::LocalTime t = LocalTimeAt(minute);
  // Milliseconds into the minute, from 0 to 59999.
  const long long rest = UtcMs() - minute * 60'000LL;
  t.second = static_cast<int>(rest / 1000);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

bool FakeGlobalHotkeys::Register(int id, int flags, int keyCode) {
  ++registerCalls;
  const Combination c{flags, keyCode};
  // Rejects an id already in use and key codes outside 1..254. Every call is counted, including
  // rejected ones.
  if (registered.count(id) || keyCode <= 0 || keyCode > 254) return false;
  if (std::find(takenElsewhere.begin(), takenElsewhere.end(), c) != takenElsewhere.end()) return false;
  for (const auto& [other, combination] : registered) {
    // The same combination cannot be held under two ids.
    if (combination == c) return false;
  }
  registered[id] = c;
  return true;
}

// Returns 0 when no id holds the combination.
int FakeGlobalHotkeys::IdFor(int flags, int keyCode) const {
  for (const auto& [id, combination] : registered) {
    if (combination == Combination{flags, keyCode}) return id;
  }
  return 0;
}

bool FakeProcesses::Terminate(std::uint32_t id) {
  // Removes the first running entry with this id and records the id as terminated; an unknown id
  // returns false.
  const auto it = std::find_if(running.begin(), running.end(), [&](const auto& p) { return p.id == id; });
  if (it == running.end()) return false;
  running.erase(it);
  terminated.push_back(id);
  return true;
}

}  // namespace pelvane_test
