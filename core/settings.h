// The program's settings file, TOLV.INI beside the executable. Every part of
// the program reads the keys it needs when it needs them and writes a key at
// the moment the user changes it; nothing is saved at exit.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/ini_store.h"

namespace pelvane {

class Settings {
 public:
  Settings(IniStore& store, std::string settingsPath) : store_(store), path_(std::move(settingsPath)) {}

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
  IniStore& store_;
  std::string path_;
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
