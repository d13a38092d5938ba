// The launcher's view as a fake: it keeps what it was told to show, and logs
// the calls whose order matters.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "launcher/drop_receiver.h"
#include "launcher/panel_view.h"
#include "tests/fakes/event_log.h"

namespace pelvane_test {

namespace launcher = pelvane::launcher;

// Keeps what it was shown in public fields for tests to read. Cells, buttons and tabs are numbered
// from 1 and reached through at(), so a bad number throws std::out_of_range.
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

  // Always reports that no pictures are waiting.
  bool PicturesWaiting() const override { return false; }
  void SetGroupButton(int k, std::string_view caption, bool visible) override {
    // k runs from 1 to 10 and maps to buttons[k - 1].
    buttons.at(k - 1) = {std::string(caption), visible};
  }
  void ShowPageTab(int k, bool visible) override { tabs.at(k - 1).visible = visible; }
  void SetPageTabBorder(int k, bool border) override { tabs.at(k - 1).border = border; }
  void SetPathLineBorder(bool border) override { pathLineBorder = border; }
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
    // moves and menus.
    Log("caption " + caption);
  }
  void SetHelpLine(std::string_view text) override { helpLine = text; }
  void SetSearchLine(std::string_view text) override { searchLine = text; }
  void SetCellHighlight(int c) override { highlight = c; }
  void ClearGroupList() override { groupList.clear(); }
  void ShowGroupList(bool visible) override { groupListVisible = visible; }
  void AddGroupListEntry(std::string_view name) override { groupList.emplace_back(name); }
  // Selects the first entry equal to `name`. An unknown name returns false and leaves `selected`
  // unchanged.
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
  // Records the menu and answers with the queued choice (none: dismissed).
  std::optional<launcher::MenuCommand> ShowPanelMenu(const std::vector<launcher::MenuItem>& items) override {
    Log("panel menu");
    lastMenu = items;
    auto choice = menuChoice;
    // A queued choice answers only one menu; later menus count as dismissed until another is
    // queued.
    menuChoice.reset();
    return choice;
  }
  std::vector<launcher::MenuItem> lastMenu;
  std::optional<launcher::MenuCommand> menuChoice;

  // The array sizes fix the accepted numbers: 32 cells, 10 buttons and 10 tabs.
  std::array<Cell, 32> cells;
  std::array<Button, 10> buttons;
  std::array<Tab, 10> tabs;
  std::string pathLine, caption, selected, helpLine, searchLine;
  // Stays 0 until SetCellHighlight is called.
  int highlight = 0;
  bool pathLineVisible = false, pathLineBorder = true, groupListVisible = false, stretch = true;
  std::vector<std::string> groupList;
  std::optional<launcher::FrameTarget> frame;
  launcher::Pointer pointer = launcher::Pointer::Arrow;
};

// Counts the starts of the drop receiver.
struct FakeDropReceiver : launcher::DropReceiver {
  void Start() override { ++starts; }
  int starts = 0;
};

}  // namespace pelvane_test
