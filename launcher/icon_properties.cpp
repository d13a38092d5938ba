/*
 * Edits one icon record through a draft. Open copies the pressed slot's record into draft_, and
 * the path and caption edits change only draft_ until OnSave writes them back. The web-mark and
 * external-icon boxes instead write to the file at once. The shown flags are fixed at Open, while
 * the ticked flags follow the clicks.
 */
#include "launcher/icon_properties.h"

#include "launcher/icon_records.h"
#include "launcher/launcher_keys.h"

namespace pelvane::launcher {

void IconProperties::Open() {
  const PressedIcon pressed = panel_.Pressed();
  draft_ = IconDraft{};
  draft_.group = pressed.group;
  draft_.slot = pressed.slot;
  draft_.pictureCell = pressed.cell;
  draft_.editCell = pressed.hoveredCell;
  const IconRecord record = ReadIconRecord(s_.settings, draft_.group, draft_.slot);
  draft_.path = record.path;
  draft_.caption = record.caption;
  // A box is shown only when the record had that field at Open, and it stays shown while the frame
  // is open.
  draft_.webMarkShown = draft_.webMarkTicked = !record.webMark.empty();
  draft_.iconFileShown = draft_.iconFileTicked = !record.iconFile.empty();
  view_.SetCaption(std::string(kIconPropertiesCaption));
  view_.SetTexts(draft_.path, draft_.caption);
  view_.SetIconBox(IconSourceOf(record, s_.fs));
  view_.SetWebMarkBox(draft_.webMarkShown, draft_.webMarkTicked);
  view_.SetIconFileBox(draft_.iconFileShown, draft_.iconFileTicked);
}

void IconProperties::OnWebMarkClicked() {
  draft_.webMarkTicked = !draft_.webMarkTicked;
  // Written at once, not at save; OnSave leaves the web mark as it is.
  WriteIconRecord(s_.settings, draft_.group, draft_.slot,
                  {.webMark = draft_.webMarkTicked ? FieldEdit::Set(std::string(kWebMarkSet)) : FieldEdit::Remove()});
  view_.SetWebMarkBox(draft_.webMarkShown, draft_.webMarkTicked);
}

void IconProperties::OnIconFileClicked() {
  // Unticking asks first, and the external icon is removed only on Yes.
  if (draft_.iconFileTicked &&
      s_.dialogs.AskYesNo("是否删除 " + draft_.caption + " 外挂图标", std::string(kQuestionTitle))) {
    draft_.iconFileTicked = false;
    WriteIconRecord(s_.settings, draft_.group, draft_.slot, {.iconFile = FieldEdit::Remove()});
  } else {
    // Ticking again does nothing more; a No keeps the external icon.
    draft_.iconFileTicked = true;
  }
  view_.SetIconFileBox(draft_.iconFileShown, draft_.iconFileTicked);
}

void IconProperties::OnChooseIconFile() {
  // Without a path there is no icon to give a picture to.
  if (draft_.path.empty()) return;
  const std::string file = s_.dialogs.OpenFile(
      {std::string(kChooseIconTitle), std::string(kChooseIconFilter), "*.*", std::string(kIconFolder), 0});
  // The z-order is dropped after the file box closes, whether or not a file was chosen.
  placement_.DropTopMost();
  if (file.empty()) return;
  draft_.newIconFile = file;
  view_.SetIconBox(file);
}

void IconProperties::OnSave() {
  WriteIconRecord(s_.settings, draft_.group, draft_.slot,
                  {FieldEdit::Set(draft_.path), FieldEdit::Set(draft_.caption),
                   draft_.newIconFile.empty() ? FieldEdit{} : FieldEdit::Set(draft_.newIconFile), FieldEdit{}});
  // Reading back makes the cell show what is stored: the external icon while its file exists,
  // otherwise the path.
  const IconRecord saved = ReadIconRecord(s_.settings, draft_.group, draft_.slot);
  panel_.ShowCell(draft_.pictureCell, IconSourceOf(saved, s_.fs), draft_.caption);
  if (saved.path.empty() && saved.caption.empty()) panel_.ClearCellPicture(draft_.editCell);
  // Recounts because the save may have emptied or filled the slot's path.
  RecountGroup(s_.settings, draft_.group);
  panel_.ForgetPointedGroup();
  draft_.newIconFile.clear();
  s_.process.TrimWorkingSet();
  // Closes only when a dialog was attached.
  if (dialog_) dialog_->Close();
}

}  // namespace pelvane::launcher
