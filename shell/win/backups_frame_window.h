// The 备份与恢复 frame drawn with real controls: the list of copies in
// columns, a line under it, and the buttons 恢复, 立即备份, 导出…, 导入… and
// 关闭.
#pragma once

#include <windows.h>

#include "platform/win32/dialog_frame.h"
#include "shell/backups_frame.h"

namespace pelvane::win32 {

inline constexpr int kBackupListId = 2500;
inline constexpr int kRestoreId = 2501;
inline constexpr int kBackUpNowId = 2502;
inline constexpr int kExportId = 2503;
inline constexpr int kImportId = 2504;
inline constexpr int kBackupsCloseId = 2505;
inline constexpr int kBackupStatusId = 2506;

class BackupsFrameWindow final : public DialogFrame, public BackupsView {
 public:
  void Attach(BackupsFrame* presenter) { presenter_ = presenter; }
  SIZE DesignSize() const override { return {6075, 3840}; }

  void SetCaption(const std::string& caption) override { SetHostCaption(caption); }
  void SetRows(const std::vector<BackupRow>& rows) override;
  void SelectRow(int index) override;
  void EnableRestore(bool enabled) override { EnableWindow(restore_, enabled); }
  void SetStatus(const std::string& text) override;

 private:
  void Build() override;
  bool OnCommand(int id, int code, HWND control) override;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  BackupsFrame* presenter_ = nullptr;
  HWND list_ = nullptr, restore_ = nullptr, status_ = nullptr;
  bool selecting_ = false;  // a selection the presenter made
};

}  // namespace pelvane::win32
