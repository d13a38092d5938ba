#include "core/ini_store.h"

#include <algorithm>

#include "core/ini_diff.h"

namespace pelvane {

IniStore::~IniStore() {
  if (timers_) timers_->Stop(retryTimer_);
}

const IniDocument* IniStore::Load(const std::string& file) {
  auto it = cache_.find(file);
  // In a batch, its edited copy, or the file as it was when the batch began.
  if (const auto batch = batches_.find(file); batch != batches_.end()) {
    if (batch->second.edited) return &*batch->second.edited;
    if (it != cache_.end()) return &it->second.doc;
  }
  // What is still to be written is the file's content until it is.
  if (it != cache_.end() && it->second.pending) return &it->second.doc;
  // A watched file changes under the store only through TakeOutsideChange.
  if (it != cache_.end() && Watched(file)) return &it->second.doc;
  const auto stamp = fs_.Stamp(file);
  if (it != cache_.end() && it->second.stamp == stamp) return &it->second.doc;
  Cached fresh;
  fresh.stamp = stamp;
  if (stamp) {
    auto bytes = fs_.ReadFile(file);
    if (!bytes) {
      // Present but unreadable (locked for a moment): try again next time
      // rather than caching an empty view.
      cache_.erase(file);
      return nullptr;
    }
    fresh.doc = IniDocument::FromBytes(std::move(*bytes));
  }
  return &cache_.insert_or_assign(file, std::move(fresh)).first->second.doc;
}

std::string IniStore::Read(const std::string& file, std::string_view section, std::string_view key) {
  const IniDocument* doc = Load(file);
  return doc ? doc->Get(section, key).value_or("") : "";
}

bool IniStore::Has(const std::string& file, std::string_view section, std::string_view key) {
  const IniDocument* doc = Load(file);
  return doc && doc->Get(section, key).has_value();
}

template <typename Edit>
bool IniStore::Change(const std::string& file, Edit edit) {
  // Someone else's change is taken in first, so this write keeps it.
  if (Watched(file) && !batches_.count(file) && ChangedOnDisk(file)) TakeOutsideChange(file);
  const IniDocument* current = Load(file);
  // An edit of a file that could not be read would write away its content.
  if (!current) return false;
  if (const auto batch = batches_.find(file); batch != batches_.end()) {
    std::optional<IniDocument>& edited = batch->second.edited;
    if (edited) {
      edit(*edited);
    } else {
      IniDocument doc = *current;
      if (edit(doc)) edited = std::move(doc);
    }
    return true;
  }
  IniDocument doc = *current;   // edit a copy: a failed write keeps the old view
  if (!edit(doc)) return true;  // nothing to change
  return Commit(file, std::move(doc));
}

platform::WriteResult IniStore::Put(const std::string& file, const IniDocument& doc) {
  const std::string bytes = doc.ToBytes();
  const platform::WriteResult result = fs_.ReplaceContents(file, bytes);
  if (result == platform::WriteResult::Held && inPlace_.count(file) && fs_.OverwriteInPlace(file, bytes)) {
    return platform::WriteResult::Written;
  }
  return result;
}

bool IniStore::Commit(const std::string& file, IniDocument doc) {
  const bool told = listeners_.count(file) > 0;
  switch (Put(file, doc)) {
    case platform::WriteResult::Written: {
      Cached& c = cache_[file];
      IniDocument before = told ? c.doc : IniDocument{};
      c.doc = std::move(doc);
      c.stamp = fs_.Stamp(file);
      c.pending = false;
      c.base = IniDocument{};
      if (told) Notify(file, before, c.doc, ChangeOrigin::Program);
      return true;
    }
    case platform::WriteResult::Held: {
      Cached& c = cache_[file];
      IniDocument before = told ? c.doc : IniDocument{};
      if (!c.pending) c.base = c.doc;  // the version on disk the changes are made over
      c.doc = std::move(doc);
      c.pending = true;
      ScheduleRetry();
      if (told) Notify(file, before, c.doc, ChangeOrigin::Program);
      return true;
    }
    case platform::WriteResult::Failed:
      // A change kept from before stays kept; without one, the file is read anew.
      if (const auto it = cache_.find(file); it != cache_.end() && !it->second.pending) cache_.erase(it);
      return false;
  }
  return false;
}

bool IniStore::Write(const std::string& file, std::string_view section, std::string_view key, std::string_view value) {
  return Change(file, [&](IniDocument& d) { return d.Set(section, key, value); });
}

bool IniStore::RemoveKey(const std::string& file, std::string_view section, std::string_view key) {
  return Change(file, [&](IniDocument& d) { return d.RemoveKey(section, key); });
}

bool IniStore::RemoveSection(const std::string& file, std::string_view section) {
  return Change(file, [&](IniDocument& d) { return d.RemoveSection(section); });
}

bool IniStore::Update(const std::string& file, const std::function<bool(IniDocument&)>& edit) {
  return Change(file, [&](IniDocument& d) { return edit(d); });
}

std::vector<std::pair<std::string, std::string>> IniStore::Entries(const std::string& file, std::string_view section) {
  const IniDocument* doc = Load(file);
  return doc ? doc->Entries(section) : std::vector<std::pair<std::string, std::string>>{};
}

std::optional<std::string> IniStore::Bytes(const std::string& file) {
  const IniDocument* doc = Load(file);
  if (!doc) return std::nullopt;
  return doc->ToBytes();
}

void IniStore::BeginBatch(const std::string& file) {
  // The one look at the file, before the batch makes reads stop looking.
  if (!batches_.count(file)) {
    if (Watched(file) && ChangedOnDisk(file)) TakeOutsideChange(file);
    Load(file);
  }
  ++batches_[file].depth;
}

bool IniStore::EndBatch(const std::string& file) {
  const auto it = batches_.find(file);
  if (it == batches_.end() || --it->second.depth > 0) return true;
  std::optional<IniDocument> edited = std::move(it->second.edited);
  batches_.erase(it);
  return !edited || Commit(file, std::move(*edited));
}

void IniStore::AllowRewriteInPlace(const std::string& file) { inPlace_.insert(file); }

bool IniStore::HasPending() const {
  return std::any_of(cache_.begin(), cache_.end(), [](const auto& entry) { return entry.second.pending; });
}

bool IniStore::WritePending() {
  for (auto& [file, cached] : cache_) {
    if (!cached.pending) continue;
    if (Put(file, cached.doc) == platform::WriteResult::Written) {
      cached.pending = false;
      cached.stamp = fs_.Stamp(file);
      cached.base = IniDocument{};
    }
  }
  if (HasPending()) return false;
  retryDelayMs_ = kHeldRetryFirstMs;
  return true;
}

void IniStore::ScheduleRetry() {
  if (!timers_ || retryTimer_ != 0) return;
  retryTimer_ = timers_->StartOnce(retryDelayMs_, [this] {
    retryTimer_ = 0;
    if (WritePending()) return;
    retryDelayMs_ = std::min(retryDelayMs_ * 2, kHeldRetryLongestMs);
    ScheduleRetry();
  });
}

void IniStore::Watch(const std::string& file) { watched_.insert(file); }

void IniStore::SetListener(const std::string& file, IniStoreListener* listener) {
  if (listener) {
    listeners_[file] = listener;
  } else {
    listeners_.erase(file);
  }
}

void IniStore::Notify(const std::string& file, const IniDocument& before, const IniDocument& after,
                      ChangeOrigin origin) {
  if (const auto it = listeners_.find(file); it != listeners_.end())
    it->second->OnContentChanged(before, after, origin);
}

bool IniStore::ChangedOnDisk(const std::string& file) {
  const auto it = cache_.find(file);
  if (it == cache_.end()) return false;  // nothing served yet: the first read looks
  return fs_.Stamp(file) != it->second.stamp;
}

OutsideChange IniStore::TakeOutsideChange(const std::string& file) {
  const auto it = cache_.find(file);
  if (it == cache_.end()) return OutsideChange::None;
  Cached& c = it->second;
  const auto stamp = fs_.Stamp(file);
  if (stamp == c.stamp) return OutsideChange::None;
  std::optional<std::string> bytes;
  if (stamp) bytes = fs_.ReadFile(file);
  // A file that went away, or was emptied, while we hold settings is more
  // likely a writer midway (or a mistake) than the user's wish: it is not
  // taken, and this program's next write puts the settings back.
  const bool oursEmpty = c.doc.Empty();
  if (!stamp) return oursEmpty ? OutsideChange::None : OutsideChange::Unsettled;
  if (!bytes || (bytes->empty() && !oursEmpty) || !IniDocument::DecodesWhole(*bytes)) return OutsideChange::Unsettled;
  IniDocument theirs = IniDocument::FromBytes(std::move(*bytes));
  IniDocument before = std::move(c.doc);
  if (c.pending) {
    c.doc = MergeKeys(c.base, before, theirs);
    c.base = std::move(theirs);
    ScheduleRetry();
  } else {
    c.doc = std::move(theirs);
  }
  c.stamp = stamp;
  Notify(file, before, c.doc, ChangeOrigin::Outside);
  return OutsideChange::Taken;
}

}  // namespace pelvane
