// Copy, cut and swap: started on the pressed icon and completed on another
// cell, of this or another group; and moving an icon to another cell of the
// page by Ctrl-drag.
#pragma once

#include "core/owners.h"
#include "core/settings.h"
#include "launcher/panel_navigation.h"
#include "launcher/panel_state.h"
#include "launcher/panel_view.h"
#include "platform/file_system.h"

namespace pelvane::launcher {

class PendingEdits {
 public:
  // `placement`: the z-order around a completed copy or cut.
  PendingEdits(Settings& settings, platform::FileSystem& fs, PanelView& view, PanelState& state,
               PanelNavigation& navigation, PanelPlacement& placement)
      : settings_(settings), fs_(fs), view_(view), state_(state), navigation_(navigation), placement_(placement) {}

  // Starts the operation on the pressed icon, or completes the pending one
  // on the hovered cell when this kind is pending.
  void StartOrComplete(PendingEdit::Kind kind);
  bool Pending() const { return state_.pending.kind != PendingEdit::Kind::None; }
  // Completes the pending copy, cut or swap on cell c of the page shown.
  void CompletePendingEdit(int c);

  // Ctrl-drag: start on cell c, the pointer over a cell or the background,
  // the button released over a cell or the background.
  void BeginIconDrag(int c);
  bool Dragging() const { return state_.drag.active; }
  void OnDragOverCell(int c);
  void OnDragOverBackground();
  void OnDropOnCell(int c);
  void OnDropOnBackground();

 private:
  void EndPendingEdit() { state_.pending = PendingEdit{}; }

  Settings& settings_;
  platform::FileSystem& fs_;
  PanelView& view_;
  PanelState& state_;
  PanelNavigation& navigation_;
  PanelPlacement& placement_;
};

}  // namespace pelvane::launcher
