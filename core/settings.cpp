/*
 * Keeps each subscriber in a shared pointer, and a SettingsSubscription removes its own entry when
 * it is reset or destroyed. Each store change is diffed into the changed keys and passed to every
 * subscriber whose topics it touches. Also builds the settings file's path.
 */
#include "core/settings.h"

#include <utility>

#include "core/ini_diff.h"
#include "core/settings_keys.h"

namespace pelvane {

// Ends this object's own subscription first, then takes over the other's and leaves it empty, so
// the other's destructor unsubscribes nothing.
SettingsSubscription& SettingsSubscription::operator=(SettingsSubscription&& other) noexcept {
  if (this != &other) {
    Reset();
    settings_ = std::exchange(other.settings_, nullptr);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void SettingsSubscription::Reset() {
  if (settings_) settings_->Unsubscribe(id_);
  settings_ = nullptr;
}

SettingsSubscription Settings::Subscribe(std::vector<SettingsTopic> topics, Notice notice) {
  auto subscriber = std::make_shared<Subscriber>();
  subscriber->id = nextId_++;
  subscriber->topics = std::move(topics);
  subscriber->notice = std::move(notice);
  subscribers_.push_back(subscriber);
  return SettingsSubscription(this, subscriber->id);
}

void Settings::Unsubscribe(std::uint64_t id) {
  // Only the list's pointer goes; a snapshot taken by a running notification keeps the subscriber
  // alive until that loop ends.
  std::erase_if(subscribers_, [id](const auto& s) { return s->id == id; });
}

void Settings::OnContentChanged(const IniDocument& before, const IniDocument& after, ChangeOrigin origin) {
  const SettingsChange change = ChangedKeys(before, after, origin);
  if (change.Empty()) return;
  // A subscriber may subscribe, unsubscribe or write the file again while
  // it is told; the list is taken as it is now.
  const auto subscribers = subscribers_;
  for (const auto& s : subscribers) {
    if (s.use_count() == 1) continue;  // unsubscribed meanwhile
    bool touched = s->topics.empty();
    for (const auto& topic : s->topics) {
      if (topic.keys.empty()) {
        touched = touched || change.Touches(topic.section);
      } else {
        for (const auto& key : topic.keys) touched = touched || change.Touches(topic.section, key);
      }
    }
    if (touched) s->notice(change);
  }
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string out(folder);
  // A folder already ending in either slash gets none added, and an empty folder gives the bare
  // name: "C:\app" and "x.ini" give "C:\app\x.ini".
  if (!out.empty() && out.back() != '\\' && out.back() != '/') out += '\\';
  out += name;
  return out;
}

std::string SettingsPathFor(std::string_view exeFolder) { return JoinPath(exeFolder, keys::kSettingsFileName); }

}  // namespace pelvane
