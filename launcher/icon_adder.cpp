/*
 * Handles drops on the panel, where text wins over files. Each dropped file is resolved through
 * shortcuts and stored in the hovered cell's slot, while text goes to the first free slot of the
 * current group as a web address. state_.captionOverride carries a shortcut's caption through the
 * recursion into the record written for its target. PlaceInCell writes the record, recounts the
 * group and applies the caller's extra edit, all in one batch.
 */
#include "launcher/icon_adder.h"

#include "core/numbers.h"
#include "core/path_names.h"
#include "core/z_order_guard.h"
#include "launcher/launcher_keys.h"

namespace pelvane::launcher {
namespace {

// Shortcuts to shortcuts are followed this far and no further, so two that
// point at each other cannot hang the panel.
constexpr int kMaxShortcutDepth = 8;

}  // namespace

void IconAdder::OnDrop(const std::string& text, const std::vector<std::string>& files) {
  // When text is present, any files in the same drop are ignored.
  if (!text.empty()) {
    state_.dropQueue = {text};
    AddDroppedText(text);
    return;
  }
  if (files.empty()) return;
  state_.dropQueue = files;
  for (const std::string& path : files) AddPath(path);
  state_.dropQueue.clear();
}

void IconAdder::AddPath(const std::string& path) { AddPathResolving(path, 0); }

void IconAdder::AddPathResolving(const std::string& path, int depth) {
  // A loop of two shortcuts resolves at depths 0 to 8; the call at depth 9 returns with nothing
  // added.
  if (path.empty() || depth > kMaxShortcutDepth) return;
  const std::string extension = FileExtension(path);
  if (extension == kShortcutExtension) {
    // The shortcut's caption is used for its target; in a chain the last shortcut's caption wins.
    // It is cleared afterwards so the next dropped path gets its own caption.
    state_.captionOverride = DefaultCaption(path, s_.fs);
    AddPathResolving(ShortcutTarget(path, s_.links), depth + 1);
    state_.captionOverride.clear();
    return;
  }
  if (extension == kInternetShortcutExtension) {
    const std::string caption = !state_.captionOverride.empty() ? state_.captionOverride : DefaultCaption(path, s_.fs);
    const std::string address = ShortcutTarget(path, s_.links);
    // An internet shortcut without an address, or one dropped outside Place mode, adds nothing.
    if (address.empty() || state_.addMode != AddMode::Place) return;
    const IconRecordEdit webMarks{
        {}, {}, FieldEdit::Set(std::string(kWebIcon)), FieldEdit::Set(std::string(kWebMarkSet))};
    // The web icon replaces the picture that PlaceInCell set from the address.
    if (PlaceInCell(address, caption, webMarks)) view_.SetCellPicture(state_.hoveredCell, kWebIcon);
    return;
  }
  // Plain files and folders are stored only in Place mode.
  if (state_.addMode != AddMode::Place) return;
  PlaceInCell(path, !state_.captionOverride.empty() ? state_.captionOverride : DefaultCaption(path, s_.fs));
}

std::optional<int> IconAdder::PlaceInCell(const std::string& path, const std::string& caption,
                                          const IconRecordEdit& then) {
  const int cell = state_.hoveredCell, slot = state_.hoveredSlot;
  // Nothing is stored unless a valid cell and slot are hovered.
  if (cell < 1 || cell > kCellCount || slot < 1 || slot > kSlotCount) return std::nullopt;
  std::optional<int> stored;
  bool place = true;
  ZOrderGuard zOrder(placement_, ZOrderGuard::DropLater{});
  // A slot that already holds a path is replaced only after the user agrees, and the z-order is
  // dropped only when that question is asked.
  if (!navigation_.PathIn(slot).empty()) {
    zOrder.DropTopMost();
    place = s_.dialogs.AskYesNo(
        std::string(kReplaceQuestionStart) + state_.cellCaptions[cell - 1] + std::string(kReplaceQuestionEnd),
        std::string(kQuestionTitle));
  }
  if (place) {
    view_.SetCellPicture(cell, path);
    view_.SetCellCaption(cell, caption);
    state_.cellCaptions[cell - 1] = caption;
    SettingsBatch batch(s_.settings);
    WriteIconRecord(s_.settings, state_.currentGroupName, slot,
                    {FieldEdit::Set(path), FieldEdit::Set(caption), FieldEdit::Remove(), FieldEdit::Remove()});
    RecountGroup(s_.settings, state_.currentGroupName);
    WriteIconRecord(s_.settings, state_.currentGroupName, slot, then);
    navigation_.UpdateHelpLine();
    stored = slot;
  }
  return stored;
}

void IconAdder::AddDroppedText(const std::string& text) {
  int cell = 0;
  // Takes the first cell with no caption and no picture; when every cell is used, the record is
  // still stored but no cell shows it.
  for (int c = 1; c <= kCellCount && cell == 0; ++c) {
    if (state_.cellCaptions[c - 1].empty() && !view_.CellShowsPicture(c)) cell = c;
  }
  if (const auto slot = FirstFreeSlot(s_.settings, state_.currentGroupName)) {
    // The caption is the slot number: slot 7 gives "7".
    const std::string caption = DecimalText(*slot);
    if (cell != 0) {
      view_.SetCellPicture(cell, kWebIcon);
      view_.SetCellCaption(cell, caption);
      state_.cellCaptions[cell - 1] = caption;
    }
    {
      SettingsBatch batch(s_.settings);
      WriteIconRecord(s_.settings, state_.currentGroupName, *slot,
                      {FieldEdit::Set(text), FieldEdit::Set(caption), FieldEdit::Set(std::string(kWebIcon)),
                       FieldEdit::Set(std::string(kWebMarkSet))});
      RecountGroup(s_.settings, state_.currentGroupName);
    }
    navigation_.UpdateHelpLine();
    navigation_.JumpToNewPage();
  }
  // The queue is cleared even when the group has no free slot.
  state_.dropQueue.clear();
}

}  // namespace pelvane::launcher
