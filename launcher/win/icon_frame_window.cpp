/*
 * Builds the icon-properties frame and forwards edits, clicks and Enter to the attached
 * IconProperties, which writes back through the view methods. Text set by the presenter is fenced
 * by settingText_, so only other changes reach OnPathEdited and OnCaptionEdited. The caption box
 * has its own CaptionDrop target, registered in Build and revoked on WM_DESTROY.
 */
#include "launcher/win/icon_frame_window.h"

#include "platform/win32/com.h"
#include "platform/win32/shell_icon.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

std::string TextOf(HWND control) { return Narrow(ControlText(control)); }

}  // namespace

HRESULT CaptionDrop::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) {
  // Only drags that carry text are taken; a file list alone is refused.
  acceptable_ = !DroppedText(data).empty();
  if (effect) *effect = acceptable_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  return S_OK;
}

HRESULT CaptionDrop::DragOver(DWORD, POINTL, DWORD* effect) {
  if (effect) *effect = acceptable_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  return S_OK;
}

HRESULT CaptionDrop::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
  const std::string text = DroppedText(data);
  if (effect) *effect = text.empty() ? DROPEFFECT_NONE : DROPEFFECT_COPY;
  // The box's change notice hands the text to the frame.
  if (!text.empty() && box_) SetWindowTextW(box_, Widen(text).c_str());
  return S_OK;
}

void IconFrameWindow::Build() {
  boxFont_ = MakeFont(L"宋体", 105, true);
  Add(L"BUTTON", "", WS_VISIBLE | BS_GROUPBOX, 240, 120, 4575, 2295);
  Add(L"STATIC", "文件路径", WS_VISIBLE | SS_RIGHT, 300, 735, 720, 270);
  path_ = Add(L"EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_CENTER, 1080, 640, 3615, 380,
              kIconPathId, boxFont_.get());
  Add(L"STATIC", "文件名称", WS_VISIBLE | SS_RIGHT, 300, 1335, 720, 270);
  caption_ = Add(L"EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_CENTER, 1080, 1230, 2775, 380,
                 kIconCaptionId, boxFont_.get());
  drop_.SetBox(caption_);
  StartOle();
  RegisterDragDrop(caption_, &drop_);
  // SS_NOTIFY makes the static icon send STN_CLICKED, which OnCommand turns into OnChooseIconFile.
  icon_ = Add(L"STATIC", "", WS_VISIBLE | SS_ICON | SS_CENTERIMAGE | SS_NOTIFY, 3960, 1200, 495, 495, kIconBoxId);
  // Both check boxes start hidden until SetWebMarkBox or SetIconFileBox shows them. BS_CHECKBOX
  // does not tick itself, so a click only reports BN_CLICKED and the tick comes back through those
  // methods.
  webMark_ = Add(L"BUTTON", "网址标记", WS_TABSTOP | BS_CHECKBOX, 360, 1680, 1260, 270, kWebMarkBoxId);
  iconFile_ = Add(L"BUTTON", "外挂图标", WS_TABSTOP | BS_CHECKBOX, 360, 2040, 1260, 270, kIconFileBoxId);
  Add(L"BUTTON", "保存", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 2280, 1800, 735, 375, kIconSaveId);
}

void IconFrameWindow::SetTexts(const std::string& path, const std::string& caption) {
  // Setting the texts raises EN_CHANGE. The flag keeps OnCommand from reporting these as edits.
  settingText_ = true;
  SetWindowTextW(path_, Widen(path).c_str());
  SetWindowTextW(caption_, Widen(caption).c_str());
  settingText_ = false;
  SetFocus(path_);
}

void IconFrameWindow::SetIconBox(const std::string& iconSource) {
  UniqueIcon next = LoadShellIcon(iconSource);
  // The control gets the new icon before picture_ lets go of the old one, so it never holds a
  // destroyed handle.
  SendMessageW(icon_, STM_SETICON, reinterpret_cast<WPARAM>(next.get()), 0);
  picture_ = std::move(next);
  InvalidateRect(icon_, nullptr, TRUE);
}

void IconFrameWindow::ShowBox(HWND box, bool shown, bool ticked) {
  SendMessageW(box, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
  // SW_SHOWNA shows the box without activating it.
  ShowWindow(box, shown ? SW_SHOWNA : SW_HIDE);
}

void IconFrameWindow::SetWebMarkBox(bool shown, bool ticked) { ShowBox(webMark_, shown, ticked); }

void IconFrameWindow::SetIconFileBox(bool shown, bool ticked) { ShowBox(iconFile_, shown, ticked); }

void IconFrameWindow::OnDefaultAction() {
  if (presenter_) presenter_->OnSave();
}

bool IconFrameWindow::OnCommand(int id, int code, HWND control) {
  if (!presenter_) return false;
  if (id == kIconPathId || id == kIconCaptionId) {
    // Other notices from the two boxes are consumed without action.
    if (code == EN_CHANGE && !settingText_) {
      (id == kIconPathId ? presenter_->OnPathEdited(TextOf(control)) : presenter_->OnCaptionEdited(TextOf(control)));
    }
    return true;
  }
  if (id == kIconBoxId) {
    if (code == STN_CLICKED) presenter_->OnChooseIconFile();
    return true;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case kWebMarkBoxId:
      presenter_->OnWebMarkClicked();
      return true;
    case kIconFileBoxId:
      presenter_->OnIconFileClicked();
      return true;
    case kIconSaveId:
      presenter_->OnSave();
      return true;
    default:
      return false;
  }
}

LRESULT IconFrameWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // Revoked while the caption box still exists, before the frame's own handling of the destroy.
  if (msg == WM_DESTROY) RevokeDragDrop(caption_);
  // The icon box is clicked to choose another icon: the hand says so.
  if (msg == WM_SETCURSOR && reinterpret_cast<HWND>(wp) == icon_) {
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
  }
  return DialogFrame::HandleMessage(msg, wp, lp);
}

}  // namespace pelvane::win32
