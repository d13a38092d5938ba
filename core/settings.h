// The program's settings file, TOLV.INI beside the executable. Every part of
// the program reads the keys it needs through its settings model when it
// needs them and writes a key at the moment the user changes it; nothing is
// saved at exit. The owners that apply a setting subscribe to its key and
// are told after each change: once per user action (after its batch) and
// after a change someone else made to the file was taken in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ini_store.h"
#include "core/settings_change.h"

namespace pelvane {

class Settings;

// Ends its subscription when it goes.
class SettingsSubscription {
 public:
  SettingsSubscription() = default;
  SettingsSubscription(Settings* settings, std::uint64_t id) : settings_(settings), id_(id) {}
  SettingsSubscription(SettingsSubscription&& other) noexcept { *this = std::move(other); }
  SettingsSubscription& operator=(SettingsSubscription&& other) noexcept;
  ~SettingsSubscription() { Reset(); }
  void Reset();

 private:
  Settings* settings_ = nullptr;
  std::uint64_t id_ = 0;
};

// Which changes a subscriber hears of: a section, and in it any key or one
// of the keys listed.
struct SettingsTopic {
  std::string section;
  std::vector<std::string> keys;  // empty: every key of the section
};

class Settings final : private IniStoreListener {
 public:
  Settings(IniStore& store, std::string settingsPath) : store_(store), path_(std::move(settingsPath)) {
    store_.SetListener(path_, this);
  }
  ~Settings() override { store_.SetListener(path_, nullptr); }
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  using Notice = std::function<void(const SettingsChange&)>;
  // `notice` runs after every change of the file that touches one of the
  // topics (no topics: every change), with the whole change. Subscribers
  // are told in the order they subscribed.
  [[nodiscard]] SettingsSubscription Subscribe(std::vector<SettingsTopic> topics, Notice notice);
  [[nodiscard]] SettingsSubscription Subscribe(std::string_view section, std::vector<std::string> keys, Notice notice) {
    return Subscribe({SettingsTopic{std::string(section), std::move(keys)}}, std::move(notice));
  }

  // The file every read and write below addresses.
  const std::string& SettingsPath() const { return path_; }

  std::string ReadIniValue(std::string_view section, std::string_view key) { return store_.Read(path_, section, key); }
  // Failures are not shown to the user; the old file stays whole.
  bool WriteIniValue(std::string_view section, std::string_view key, std::string_view value) {
    return store_.Write(path_, section, key, value);
  }
  bool RemoveIniKey(std::string_view section, std::string_view key) { return store_.RemoveKey(path_, section, key); }
  bool RemoveIniSection(std::string_view section) { return store_.RemoveSection(path_, section); }
  // Several changes written to the file as one (see IniStore::Update).
  bool Update(const std::function<bool(IniDocument&)>& edit) { return store_.Update(path_, edit); }

  IniStore& Store() { return store_; }

 private:
  friend class SettingsSubscription;
  struct Subscriber {
    std::uint64_t id = 0;
    std::vector<SettingsTopic> topics;
    Notice notice;
  };
  void OnContentChanged(const IniDocument& before, const IniDocument& after, ChangeOrigin origin) override;
  void Unsubscribe(std::uint64_t id);

  IniStore& store_;
  std::string path_;
  std::vector<std::shared_ptr<Subscriber>> subscribers_;
  std::uint64_t nextId_ = 1;
};

// The edits made while a batch lives reach the settings file as one
// replacement when it goes, and reads in between see them (IniStore's
// batches). For the several keys one user action changes; never keep one
// open across a dialog or a message loop, where other parts read and write.
class SettingsBatch {
 public:
  explicit SettingsBatch(Settings& settings) : settings_(settings) {
    settings_.Store().BeginBatch(settings_.SettingsPath());
  }
  ~SettingsBatch() { settings_.Store().EndBatch(settings_.SettingsPath()); }
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;

 private:
  Settings& settings_;
};

// The folder of the executable followed by \TOLV.INI.
std::string SettingsPathFor(std::string_view exeFolder);

// Joins a folder and a file name with one backslash.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace pelvane
