/*
 * Builds the 组管理 frame's list, summary line and buttons. Their notifications become calls on the
 * attached GroupManager, which fills and enables the controls back through the view methods.
 */
#include "launcher/win/group_frame_window.h"

#include "platform/win32/wide.h"

namespace pelvane::win32 {

void GroupFrameWindow::Build() {
  Add(L"BUTTON", "组管理", WS_VISIBLE | BS_GROUPBOX, 60, 30, 5955, 3750);
  list_ = Add(L"LISTBOX", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 240,
              300, 3480, 2940, kGroupListId);
  summary_ = Add(L"STATIC", "", WS_VISIBLE | SS_NOPREFIX | SS_ENDELLIPSIS, 240, 3330, 3480, 270, kGroupSummaryId);
  struct Placed {
    int id;
    const char* caption;
  };
  constexpr Placed kButtons[] = {
      {kAddGroupId, "添加组"},       {kRenameGroupId, "重命名"}, {kMoveUpId, "上移"},
      {kMoveDownId, "下移"},         {kDeleteGroupId, "删除组"}, {kDeleteRecordsId, "删除组记录"},
      {kDeleteBrokenId, "删除错误"}, {kGroupsCloseId, "关闭"},
  };
  // Buttons stack 405 units apart from y 300. The seven group buttons sit at 300 to 2730, then 关闭
  // at 3135 + 150 = 3285.
  int y = 300;
  for (const Placed& b : kButtons) {
    // 关闭 stands apart at the foot.
    if (b.id == kGroupsCloseId) y += 150;
    HWND button = Add(L"BUTTON", b.caption, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 4020, y, 1680, 360, b.id);
    // This needs ids 2102 to 2107 to be contiguous. They map to groupButtons_ 0 to 5, the six
    // buttons EnableGroupButtons toggles.
    if (b.id >= kRenameGroupId && b.id <= kDeleteBrokenId) {
      groupButtons_[static_cast<std::size_t>(b.id - kRenameGroupId)] = button;
    }
    y += 405;
  }
}

void GroupFrameWindow::SetList(const std::vector<std::string>& names) {
  SendMessageW(list_, LB_RESETCONTENT, 0, 0);
  // The list has no LBS_SORT, so entries keep the order of names and a line's index is its index
  // in names.
  for (const auto& name : names) SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(name).c_str()));
}

void GroupFrameWindow::SetSummary(const std::string& summary) { SetWindowTextW(summary_, Widen(summary).c_str()); }

void GroupFrameWindow::SelectLine(int index) { SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

void GroupFrameWindow::EnableGroupButtons(bool enabled) {
  for (HWND button : groupButtons_) EnableWindow(button, enabled);
}

bool GroupFrameWindow::OnCommand(int id, int code, HWND) {
  // Nothing is handled until a presenter is attached.
  if (!presenter_) return false;
  if (id == kGroupListId) {
    // LB_GETCURSEL gives LB_ERR (-1) when nothing is selected. Other list notifications are taken
    // without action.
    if (code == LBN_SELCHANGE) presenter_->OnSelect(static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0)));
    return true;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case kAddGroupId:
      presenter_->OnAdd();
      break;
    case kRenameGroupId:
      presenter_->OnRename();
      break;
    case kMoveUpId:
      presenter_->OnMoveUp();
      break;
    case kMoveDownId:
      presenter_->OnMoveDown();
      break;
    case kDeleteGroupId:
      presenter_->OnDelete();
      break;
    case kDeleteRecordsId:
      presenter_->OnDeleteRecords();
      break;
    case kDeleteBrokenId:
      presenter_->OnDeleteBroken();
      break;
    case kGroupsCloseId:
      CloseHost();
      break;
    default:
      return false;
  }
  return true;
}

}  // namespace pelvane::win32
