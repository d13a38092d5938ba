#include "core/ini_store.h"

namespace pelvane {

const IniDocument& IniStore::Load(const std::string& file) {
  const auto stamp = fs_.Stamp(file);
  auto it = cache_.find(file);
  if (it != cache_.end() && it->second.stamp == stamp) return it->second.doc;
  Cached fresh;
  fresh.stamp = stamp;
  if (stamp) {
    auto bytes = fs_.ReadFile(file);
    if (!bytes) {
      // Present but unreadable (locked for a moment): read as empty now and
      // try again next time rather than caching the empty view.
      cache_.erase(file);
      static const IniDocument kEmpty;
      return kEmpty;
    }
    fresh.doc = IniDocument::FromBytes(std::move(*bytes));
  }
  return cache_.insert_or_assign(file, std::move(fresh)).first->second.doc;
}

std::string IniStore::Read(const std::string& file, std::string_view section, std::string_view key) {
  return Load(file).Get(section, key).value_or("");
}

bool IniStore::Has(const std::string& file, std::string_view section, std::string_view key) {
  return Load(file).Get(section, key).has_value();
}

template <typename Edit>
bool IniStore::Change(const std::string& file, Edit edit) {
  IniDocument doc = Load(file);  // edit a copy: a failed write keeps the old view
  if (!edit(doc)) return true;   // nothing to change
  if (!fs_.ReplaceContents(file, doc.ToBytes())) {
    cache_.erase(file);
    return false;
  }
  Cached& c = cache_[file];
  c.doc = std::move(doc);
  c.stamp = fs_.Stamp(file);
  return true;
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

std::vector<std::pair<std::string, std::string>> IniStore::Entries(const std::string& file, std::string_view section) {
  return Load(file).Entries(section);
}

}  // namespace pelvane
