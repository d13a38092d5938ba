// What the launcher logic asks of the panel's launcher view. The view holds
// the pictures and draws; every rule stays in the logic.
#pragma once

#include <string>
#include <string_view>

#include <optional>
#include <vector>

#include "launcher/panel_menu.h"
#include "launcher/panel_state.h"

namespace pelvane::launcher {

enum class Pointer { Arrow, Hand, Move };

class PanelView {
 public:
  virtual ~PanelView() = default;

  virtual void SetGroupButton(int k, std::string_view caption, bool visible) = 0;
  // Whether cells shown still wait for their pictures.
  virtual bool PicturesWaiting() const = 0;
  virtual void ShowPageTab(int k, bool visible) = 0;
  virtual void SetPageTabBorder(int k, bool border) = 0;
  virtual void SetPathLineBorder(bool border) = 0;
  // The cell shows the shell's icon of `iconSource`; an empty text or a
  // file the shell knows no icon for shows nothing.
  virtual void SetCellPicture(int c, std::string_view iconSource) = 0;
  virtual void ClearCellPicture(int c) = 0;
  virtual bool CellShowsPicture(int c) = 0;
  virtual void SetCellCaption(int c, std::string_view caption) = 0;
  virtual void SetCellPressed(int c, bool pressed) = 0;
  virtual void SetPathLine(std::string_view text) = 0;
  virtual void ShowPathLine(bool visible) = 0;
  virtual void StretchPictures(bool stretch) = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  // One quiet line of help over the grid; "" shows none.
  virtual void SetHelpLine(std::string_view text) = 0;
  // The line of what was typed to find icons, in the path line's place;
  // "" shows the path line again.
  virtual void SetSearchLine(std::string_view text) = 0;
  // The found icon the keys act on is marked in cell c; 0 marks none.
  virtual void SetCellHighlight(int c) = 0;

  virtual void ClearGroupList() = 0;
  virtual void ShowGroupList(bool visible) = 0;
  virtual void AddGroupListEntry(std::string_view name) = 0;
  // Selects the first entry with exactly this text; false when there is none.
  virtual bool SelectGroupListEntry(std::string_view name) = 0;

  virtual void ShowFrame(const FrameTarget& target) = 0;
  virtual void HideFrame() = 0;

  virtual void SetPointer(Pointer pointer) = 0;
  // Lets the system move the panel with the mouse until the button is released.
  virtual void MoveWindowWithMouse() = 0;
  // Shows the menu at the pointer; the command chosen, or none.
  virtual std::optional<MenuCommand> ShowPanelMenu(const std::vector<MenuItem>& items) = 0;
};

}  // namespace pelvane::launcher
