/*
 * Builds the backups frame's controls and relays them to the presenter: a report-style list with a
 * column per counted record, a status line and a row of buttons. Rows and selection come in
 * through the view methods, and button clicks and the user's selection changes go back out. A flag
 * is set while the presenter's own selection is applied, so those changes are not reported back.
 */
#include "shell/win/backups_frame_window.h"

#include <commctrl.h>

#include <array>
#include <iterator>

#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

struct Column {
  const char* caption;
  int width;  // twips
};
// The column order is also the order of the texts each row supplies in SetRows; the two must
// change together.
constexpr std::array<Column, 5> kColumns = {
    {{"备份时间", 2100}, {"组", 780}, {"图标", 780}, {"热键", 780}, {"任务", 780}}};

}  // namespace

void BackupsFrameWindow::Build() {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  Add(L"BUTTON", std::string(kBackupsCaption), WS_VISIBLE | BS_GROUPBOX, 60, 30, 5955, 3750);
  list_ = Add(WC_LISTVIEWW, "",
              WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
              240, 300, 5580, 2400, kBackupListId);
  // A click anywhere in a row selects it, and grid lines separate the cells.
  SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const std::wstring caption = Widen(kColumns[i].caption);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<wchar_t*>(caption.c_str());
    column.cx = TwipsToPixels(kColumns[i].width);
    column.iSubItem = static_cast<int>(i);
    SendMessageW(list_, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
  status_ = Add(L"STATIC", "", WS_VISIBLE | SS_LEFT, 240, 2790, 5580, 300, kBackupStatusId);
  struct Placed {
    int id;
    const char* caption;
  };
  constexpr Placed kButtons[] = {
      {kRestoreId, "恢复"}, {kBackUpNowId, "立即备份"}, {kExportId, "导出…"},
      {kImportId, "导入…"}, {kBackupsCloseId, "关闭"},
  };
  // One row under the list.
  int x = 240;
  for (const Placed& b : kButtons) {
    // Each button is 1020 wide and starts 1140 after the previous one, which leaves a gap of 120;
    // the fifth starts at 240 + 4×1140 = 4800.
    HWND button = Add(L"BUTTON", b.caption, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, x, 3180, 1020, 390, b.id);
    if (b.id == kRestoreId) restore_ = button;
    x += 1140;
  }
}

void BackupsFrameWindow::SetRows(const std::vector<BackupRow>& rows) {
  // The list is emptied first, so each call replaces all rows rather than adding to them.
  SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::array<const std::string*, kColumns.size()> texts = {&rows[r].when, &rows[r].groups, &rows[r].icons,
                                                                   &rows[r].hotkeys, &rows[r].tasks};
    for (std::size_t c = 0; c < texts.size(); ++c) {
      std::wstring text = Widen(*texts[c]);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(r);
      item.iSubItem = static_cast<int>(c);
      item.pszText = text.data();
      // The first column inserts row r, and the rest set the sub-item text of that same row.
      SendMessageW(list_, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, c == 0 ? 0 : r, reinterpret_cast<LPARAM>(&item));
    }
  }
}

void BackupsFrameWindow::SelectRow(int index) {
  // While this is set, the change notifications the list sends during these calls are ignored, so
  // the presenter is not told of its own selection.
  selecting_ = true;
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = 0;
  // Index -1 clears selection and focus from every row, and a negative argument leaves the list
  // with nothing selected.
  SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
  if (index >= 0) {
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
  }
  selecting_ = false;
}

void BackupsFrameWindow::SetStatus(const std::string& text) { SetWindowTextW(status_, Widen(text).c_str()); }

bool BackupsFrameWindow::OnCommand(int id, int code, HWND) {
  // Only clicks are handled, and none before a presenter is attached; anything else is reported as
  // not handled.
  if (!presenter_ || code != BN_CLICKED) return false;
  switch (id) {
    case kRestoreId:
      presenter_->OnRestore();
      break;
    case kBackUpNowId:
      presenter_->OnBackUpNow();
      break;
    case kExportId:
      presenter_->OnExport();
      break;
    case kImportId:
      presenter_->OnImport();
      break;
    case kBackupsCloseId:
      CloseHost();
      break;
    default:
      return false;
  }
  return true;
}

LRESULT BackupsFrameWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NOTIFY && presenter_ && !selecting_) {
    const auto* header = reinterpret_cast<const NMHDR*>(lp);
    if (header->hwndFrom == list_ && header->code == LVN_ITEMCHANGED) {
      const auto* change = reinterpret_cast<const NMLISTVIEW*>(lp);
      // Only changes that flip the selected bit count, not focus-only ones. The presenter then
      // gets the first selected row, or -1 when none remains.
      if ((change->uChanged & LVIF_STATE) && ((change->uNewState ^ change->uOldState) & LVIS_SELECTED)) {
        presenter_->OnSelect(
            static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)));
      }
      return 0;
    }
  }
  return DialogFrame::HandleMessage(msg, wp, lp);
}

}  // namespace pelvane::win32
