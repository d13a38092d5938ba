#include "tests/fakes/fakes.h"

#include <algorithm>

namespace pelvane_test {

using pelvane::AsciiLower;

std::optional<std::string> FakeFileSystem::ReadFile(const std::string& path) {
  ++readCount;
  if (failReads) return std::nullopt;
  return Get(path);
}

std::optional<platform::FileStamp> FakeFileSystem::Stamp(const std::string& path) {
  const auto it = files_.find(AsciiLower(path));
  if (it == files_.end()) return std::nullopt;
  return platform::FileStamp{it->second.bytes.size(), it->second.writeTime};
}

platform::WriteResult FakeFileSystem::ReplaceContents(const std::string& path, std::string_view bytes) {
  if (failWrites || !Writable(path)) return platform::WriteResult::Failed;
  if (heldWrites && FileExists(path)) return platform::WriteResult::Held;
  ++replaceCount;
  Put(path, std::string(bytes));
  return platform::WriteResult::Written;
}

bool FakeFileSystem::OverwriteInPlace(const std::string& path, std::string_view bytes) {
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
  if (failWrites || !Writable(path)) return !FileExists(path);
  Remove(path);
  return true;
}

void FakeFileSystem::MakeReadOnly(const std::string& folder) { readOnly_.insert(AsciiLower(folder)); }

bool FakeFileSystem::Writable(const std::string& path) const {
  const std::string lowered = AsciiLower(path);
  for (const auto& folder : readOnly_) {
    if (lowered == folder || lowered.starts_with(folder + "\\")) return false;
  }
  return true;
}

void FakeFileSystem::Put(const std::string& path, std::string bytes) {
  File& f = files_[AsciiLower(path)];
  if (f.path.empty()) f.path = path;
  f.bytes = std::move(bytes);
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
  const auto it = variables.find(AsciiLower(name));
  return it == variables.end() ? "" : it->second;
}

std::optional<std::string> FakeRegistry::ReadClassesRootDefault(std::string_view subKey) {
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
  if (fs && !fs->FileExists(path)) return nullptr;
  return std::make_unique<FakeHeldFile>(held, path);
}

FakeTimers::Id FakeTimers::Start(int milliseconds, std::function<void()> callback, bool once) {
  const Id id = nextId_++;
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
    for (const auto& [id, e] : entries_) {
      if (e.due < due) {
        due = e.due;
        next = id;
      }
    }
    if (next == 0) break;
    now = due;
    Entry& e = entries_[next];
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

namespace {
// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
}  // namespace

platform::LocalTime FakeTimedClock::Now() {
  const long long startMs = (DaysFromCivil(start_.year, start_.month, start_.day) * 86400LL + start_.hour * 3600LL +
                             start_.minute * 60LL + start_.second) *
                                1000LL +
                            start_.millisecond;
  const long long ms = startMs + timers_.now + offsetMs;
  long long days = ms / 86400000LL;
  long long rest = ms % 86400000LL;
  if (rest < 0) rest += 86400000LL, --days;
  platform::LocalTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return t;
}

bool FakeGlobalHotkeys::Register(int id, int flags, int keyCode) {
  ++registerCalls;
  const Combination c{flags, keyCode};
  if (registered.count(id) || keyCode <= 0 || keyCode > 254) return false;
  if (std::find(takenElsewhere.begin(), takenElsewhere.end(), c) != takenElsewhere.end()) return false;
  for (const auto& [other, combination] : registered) {
    if (combination == c) return false;
  }
  registered[id] = c;
  return true;
}

int FakeGlobalHotkeys::IdFor(int flags, int keyCode) const {
  for (const auto& [id, combination] : registered) {
    if (combination == Combination{flags, keyCode}) return id;
  }
  return 0;
}

bool FakeProcesses::Terminate(std::uint32_t id) {
  const auto it = std::find_if(running.begin(), running.end(), [&](const auto& p) { return p.id == id; });
  if (it == running.end()) return false;
  running.erase(it);
  terminated.push_back(id);
  return true;
}

}  // namespace pelvane_test
