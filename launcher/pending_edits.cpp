/*
 * Copy, cut and swap wait in the shared PanelState between the press that starts them and the cell
 * that completes them. Each completion writes the target slot inside one SettingsBatch, removes or
 * rewrites the source, and clears the pending edit. A Ctrl-drag goes through BeginIconDrag, then
 * the over calls that move the frame, then one drop call. Both drop calls clear the drag state.
 */
#include "launcher/pending_edits.h"

#include "core/z_order_guard.h"
#include "launcher/icon_records.h"
#include "launcher/launcher_keys.h"

namespace pelvane::launcher {
namespace {

// The record written to a target: path and caption, and the icon file and
// web mark exactly as the source has them.
IconRecordEdit CopyOf(const IconRecord& source) {
  // An empty icon file or web mark is removed rather than written, so the target keeps none of its
  // old values in those fields.
  auto setOrRemove = [](const std::string& v) { return v.empty() ? FieldEdit::Remove() : FieldEdit::Set(v); };
  return {FieldEdit::Set(source.path), FieldEdit::Set(source.caption), setOrRemove(source.iconFile),
          setOrRemove(source.webMark)};
}

}  // namespace

void PendingEdits::StartOrComplete(PendingEdit::Kind kind) {
  // Choosing the kind already pending completes it on the hovered cell. Any other kind throws the
  // pending edit away and starts anew.
  if (state_.pending.kind == kind) {
    CompletePendingEdit(state_.hoveredCell);
    return;
  }
  const int cell = state_.pressedCell;
  // Only a press on one of the grid's cells starts an edit.
  if (cell < 1 || cell > kCellCount) return;
  PendingEdit& p = state_.pending;
  p = PendingEdit{};
  p.kind = kind;
  p.sourceGroup = state_.currentGroupName;
  p.sourceSlot = state_.pressedSlot;
  const IconRecord record = ReadIconRecord(settings_, p.sourceGroup, p.sourceSlot);
  p.sourcePicture = IconSourceOf(record, fs_);
  state_.menu.editSubmenu = true;
  // A cut empties the cell on screen only. Its record stays until the edit completes.
  if (kind == PendingEdit::Kind::Cut) {
    view_.ClearCellPicture(cell);
    view_.SetCellCaption(cell, "");
  }
  // A swap keeps the source's cell, page and record, because completing it writes that slot back
  // and may redraw that cell.
  if (kind == PendingEdit::Kind::Swap) {
    p.sourceCell = cell;
    p.sourcePage = state_.currentPage;
    p.source = record;
  }
}

void PendingEdits::CompletePendingEdit(int c) {
  if (c < 1 || c > kCellCount || state_.pending.kind == PendingEdit::Kind::None) return;
  // Copied, since EndPendingEdit clears state_.pending before this method ends.
  const PendingEdit p = state_.pending;
  const std::string& group = state_.currentGroupName;
  const int target = SlotOf(state_.currentPage, c);
  if (p.kind == PendingEdit::Kind::Copy || p.kind == PendingEdit::Kind::Cut) {
    ZOrderGuard zOrder(placement_);
    {
      SettingsBatch batch(settings_);
      // The source is read again here, so its present path and caption are copied. The picture is
      // still the one read at the start.
      const IconRecord source = ReadIconRecord(settings_, p.sourceGroup, p.sourceSlot);
      navigation_.ShowCell(c, p.sourcePicture, source.caption);
      WriteIconRecord(settings_, group, target, CopyOf(source));
      // Example: a cut from group A slot 5, completed on the cell that maps to A slot 5. Removing
      // the source would erase the record just written.
      const bool sameSlot = p.sourceGroup == group && p.sourceSlot == target;
      if (p.kind == PendingEdit::Kind::Cut && !sameSlot) RemoveIconRecord(settings_, p.sourceGroup, p.sourceSlot);
      EndPendingEdit();
      RecountGroup(settings_, group);
    }
    navigation_.UpdateHelpLine();
    return;
  }
  // Swap.
  SettingsBatch batch(settings_);
  const IconRecord other = ReadIconRecord(settings_, group, target);
  // The target's icon is drawn into the source cell only when that cell is on screen, meaning the
  // same group and page. It gets the caption the target cell showed.
  if (p.sourceGroup == group && p.sourcePage == state_.currentPage) {
    navigation_.ShowCell(p.sourceCell, IconSourceOf(other, fs_), state_.cellCaptions[c - 1]);
  }
  navigation_.ShowCell(c, p.sourcePicture, p.source.caption);
  WriteIconRecord(settings_, p.sourceGroup, p.sourceSlot,
                  {FieldEdit::Set(other.path), FieldEdit::Set(other.caption), FieldEdit::Set(other.iconFile),
                   FieldEdit::Set(other.webMark)});
  // The target takes the record captured when the swap began, not a fresh read.
  WriteIconRecord(settings_, group, target,
                  {FieldEdit::Set(p.source.path), FieldEdit::Set(p.source.caption),
                   p.source.iconFile.empty() ? FieldEdit::Remove() : FieldEdit::Set(p.source.iconFile),
                   p.source.webMark.empty() ? FieldEdit::Remove() : FieldEdit::Set(std::string(kWebMarkSet))});
  EndPendingEdit();
  RecountGroup(settings_, group);
}

void PendingEdits::BeginIconDrag(int c) {
  DragState& d = state_.drag;
  d = DragState{};
  d.active = true;
  d.sourceGroup = state_.currentGroupName;
  d.sourceSlot = SlotOf(state_.currentPage, c);
  d.sourceCell = c;
  d.dragPicture = IconSourceOf(ReadIconRecord(settings_, d.sourceGroup, d.sourceSlot), fs_);
}

void PendingEdits::OnDragOverCell(int c) {
  if (!state_.drag.active || c < 1 || c > kCellCount) return;
  const FrameTarget cell{FrameTarget::Kind::Cell, c};
  if (state_.frame != cell) navigation_.ShowBorder(cell);
  state_.drag.targetCell = c;
  state_.drag.targetSlot = SlotOf(state_.currentPage, c);
}

void PendingEdits::OnDragOverBackground() {
  if (state_.drag.active && state_.frame) navigation_.HideBorder();
}

void PendingEdits::OnDropOnBackground() { state_.drag = DragState{}; }

void PendingEdits::OnDropOnCell(int c) {
  // Copied and then cleared first, so every return below also ends the drag.
  const DragState d = state_.drag;
  state_.drag = DragState{};
  if (!d.active || c < 1 || c > kCellCount || c == d.sourceCell) return;
  navigation_.ShowCell(c, d.dragPicture, state_.cellCaptions[d.sourceCell - 1]);
  SettingsBatch batch(settings_);
  const IconRecord source = ReadIconRecord(settings_, d.sourceGroup, d.sourceSlot);
  navigation_.HideBorder();
  WriteIconRecord(settings_, state_.currentGroupName, SlotOf(state_.currentPage, c), CopyOf(source));
  RemoveIconRecord(settings_, d.sourceGroup, d.sourceSlot);
  navigation_.EmptyCell(d.sourceCell);
}

}  // namespace pelvane::launcher
