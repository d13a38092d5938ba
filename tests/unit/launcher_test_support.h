// A launcher over an in-memory settings file, a fake view and fake hooks.
#pragma once

#include <string>

#include "core/ini_store.h"
#include "core/settings.h"
#include "launcher/launcher_panel.h"
#include "platform/codepage.h"
#include "tests/fakes/fake_launcher.h"
#include "tests/fakes/fakes.h"

namespace pelvane::launcher {

// The rig writes any given settings text to this path, and Settings reads from the same path.
inline constexpr char kIniPath[] = "C:\\Pelvane\\TOLV.INI";

class LoggingShell : public fakes::FakeShell {
 public:
  explicit LoggingShell(fakes::EventLog& log) : log_(log) {}
  bool Execute(const platform::ShellRequest& r) override {
    log_.push_back("open " + r.file);
    return FakeShell::Execute(r);
  }

 private:
  fakes::EventLog& log_;
};

struct LauncherRig {
  explicit LauncherRig(const std::string& iniUtf8 = "") {
    // The UTF-8 text is stored converted to code page 936, and an empty string leaves no settings
    // file at all.
    if (!iniUtf8.empty()) fs.Put(kIniPath, platform::Utf8ToCp936(iniUtf8));
  }
  std::string Value(std::string_view section, std::string_view key) { return settings.ReadIniValue(section, key); }

  // Members are built in declaration order, so log, fs and the other fakes exist before the store,
  // settings and panel that take them.
  fakes::EventLog log;
  fakes::FakeFileSystem fs;
  fakes::FakeProcess process;
  LoggingShell shell{log};
  fakes::FakeSound sound{&log};
  fakes::FakeShellLinks links;
  fakes::FakeDialogs dialogs{&log};
  IniStore store{fs};
  Settings settings{store, kIniPath};
  fakes::FakePanelView view{&log};
  fakes::FakeLauncherHooks hooks{&log};
  LauncherPanel panel{LauncherServices{settings, fs, process, shell, sound, links, dialogs}, view, hooks};
};

}  // namespace pelvane::launcher
