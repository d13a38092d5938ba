// Fakes for the launcher: a view that keeps what it was told to show, the
// hooks into parts not on the panel, and the click sound. Each appends to a
// shared log so tests can check the order of what happened.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "launcher/launcher_hooks.h"
#include "launcher/panel_view.h"
#include "platform/dialogs.h"
#include "platform/shell_links.h"
#include "platform/sound.h"

namespace pelvane::fakes {

using EventLog = std::vector<std::string>;

// Appends to the shared log when there is one.
class LogWriter {
 protected:
  // The log may be null; Log then drops every line.
  explicit LogWriter(EventLog* log) : log_(log) {}
  void Log(std::string what) {
    if (log_) log_->push_back(std::move(what));
  }

 private:
  // Not owned, so the log must outlive the writer.
  EventLog* log_;
};

// Keeps what it was shown in public fields for tests to read. Cells, buttons and tabs are numbered
// from 1 and reached through at(), so a number outside the arrays throws std::out_of_range.
class FakePanelView : public launcher::PanelView, private LogWriter {
 public:
  struct Cell {
    std::string picture;  // the icon source shown; "" for none
    std::string caption;
    bool pressed = false;
  };
  struct Button {
    std::string caption;
    bool visible = false;
  };
  struct Tab {
    bool visible = false, border = true;  // border unknown until told
  };

  explicit FakePanelView(EventLog* log = nullptr) : LogWriter(log) {}

  void SetGroupButton(int k, std::string_view caption, bool visible) override {
    // k runs from 1 to 10 and maps to buttons[k - 1].
    buttons.at(k - 1) = {std::string(caption), visible};
  }
  void ShowPageTab(int k, bool visible) override { tabs.at(k - 1).visible = visible; }
  void SetPageTabBorder(int k, bool border) override { tabs.at(k - 1).border = border; }
  void SetPathLineBorder(bool border) override { pathLineBorder = border; }
  // c runs from 1 to 32 and maps to cells[c - 1].
  void SetCellPicture(int c, std::string_view source) override { cells.at(c - 1).picture = source; }
  void ClearCellPicture(int c) override { cells.at(c - 1).picture.clear(); }
  // The fake's shell knows an icon for every non-empty source but web addresses.
  bool CellShowsPicture(int c) override {
    const std::string& p = cells.at(c - 1).picture;
    return !p.empty() && p.find("://") == std::string::npos;
  }
  void SetCellCaption(int c, std::string_view caption) override { cells.at(c - 1).caption = caption; }
  void SetCellPressed(int c, bool pressed) override { cells.at(c - 1).pressed = pressed; }
  void SetPathLine(std::string_view text) override { pathLine = text; }
  void ShowPathLine(bool visible) override { pathLineVisible = visible; }
  void StretchPictures(bool s) override { stretch = s; }
  void SetCaption(std::string_view c) override {
    caption = c;
    // The caption is the only view setter that logs, so ordering checks can place it among window
    // moves, minimizing and menus.
    Log("caption " + caption);
  }
  void ClearGroupList() override { groupList.clear(); }
  void ShowGroupList(bool visible) override { groupListVisible = visible; }
  void AddGroupListEntry(std::string_view name) override { groupList.emplace_back(name); }
  // Selects the first entry equal to `name`. An unknown name returns false and leaves `selected`
  // as it was.
  bool SelectGroupListEntry(std::string_view name) override {
    for (const auto& entry : groupList) {
      if (entry == name) {
        selected = entry;
        return true;
      }
    }
    return false;
  }
  void ShowFrame(const launcher::FrameTarget& target) override { frame = target; }
  // Reset so `frame` holds no value while the frame is hidden.
  void HideFrame() override { frame.reset(); }
  void SetPointer(launcher::Pointer p) override { pointer = p; }
  void MoveWindowWithMouse() override { Log("move window"); }
  void MinimizePanel() override { Log("minimize"); }
  // Records the menu and answers with the queued choice (none: dismissed).
  std::optional<launcher::MenuCommand> ShowPanelMenu(const std::vector<launcher::MenuItem>& items) override {
    Log("panel menu");
    lastMenu = items;
    auto choice = menuChoice;
    // Reset so a queued choice answers only one menu; the next menu counts as dismissed unless a
    // choice is queued again.
    menuChoice.reset();
    return choice;
  }
  std::vector<launcher::MenuItem> lastMenu;
  std::optional<launcher::MenuCommand> menuChoice;

  // The array sizes fix the accepted numbers: 32 cells, 10 group buttons and 10 page tabs.
  std::array<Cell, 32> cells;
  std::array<Button, 10> buttons;
  std::array<Tab, 10> tabs;
  std::string pathLine, caption, selected;
  // The path line border and stretching start on; the path line and group list start hidden.
  bool pathLineVisible = false, pathLineBorder = true, groupListVisible = false, stretch = true;
  std::vector<std::string> groupList;
  std::optional<launcher::FrameTarget> frame;
  launcher::Pointer pointer = launcher::Pointer::Arrow;
};

// Logs one line per call so tests can check which hooks ran and in what order.
class FakeLauncherHooks : public launcher::LauncherHooks, private LogWriter {
 public:
  explicit FakeLauncherHooks(EventLog* log = nullptr) : LogWriter(log) {}
  void EnterTrayState() override { Log("tray"); }
  void RetractToDockingEdge() override { Log("retract"); }
  void ClosePanel() override { Log("close"); }
  void OpenGroupMenu(int k) override { Log("group menu " + std::to_string(k)); }
  void RunMenuCommand(launcher::MenuCommand command) override {
    // The command is logged as its integer value, e.g. value 3 gives "menu command 3".
    Log("menu command " + std::to_string(static_cast<int>(command)));
  }
  void RunCommandLine(const std::string& commandLine) override { Log("run " + commandLine); }
  void DropTopMost() override { Log("not top-most"); }
  void RefreshZOrder() override { Log("z-order"); }
};

class FakeSound : public platform::Sound, private LogWriter {
 public:
  explicit FakeSound(EventLog* log = nullptr) : LogWriter(log) {}
  // Logs the file name only; nothing is played.
  void PlayAsync(const std::string& file) override { Log("sound " + file); }
};

// Logs nothing. Save always succeeds and keeps each shortcut in `saved`.
class FakeShellLinks : public platform::ShellLinks {
 public:
  bool Save(const platform::Shortcut& shortcut) override {
    saved.push_back(shortcut);
    return true;
  }
  std::string DesktopFolder() override { return "C:\\Users\\me\\Desktop"; }
  std::string SystemFolder() override { return "D:\\Win\\System32"; }
  std::vector<platform::Shortcut> saved;
  // Exact, case-sensitive lookup in `targets`; an unknown path gives "".
  std::string Target(const std::string& path) override {
    const auto it = targets.find(path);
    return it == targets.end() ? "" : it->second;
  }
  std::map<std::string, std::string> targets;  // shortcut path -> target
};

// Answers questions from a queue (No when it runs out) and logs them.
class FakeDialogs : public platform::Dialogs, private LogWriter {
 public:
  explicit FakeDialogs(EventLog* log = nullptr) : LogWriter(log) {}
  // Logs "ask title|text" before answering. Answers are taken from the front of the queue, one per
  // question.
  bool AskYesNo(const std::string& text, const std::string& title) override {
    Log("ask " + title + "|" + text);
    // An empty queue answers No.
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.erase(answers.begin());
    return yes;
  }
  std::string OpenFile(const std::string& title, const std::string& filterName) override {
    Log("open file " + title + "|" + filterName);
    // Returns the same `chosenFile` on every call; it is not used up.
    return chosenFile;
  }
  std::vector<bool> answers;
  std::string chosenFile;
};

}  // namespace pelvane::fakes
