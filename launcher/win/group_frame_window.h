// The 组管理 frame drawn with real controls: the list of groups and the
// buttons that act on the group selected, with 关闭 to close the dialog.
#pragma once

#include <windows.h>

#include <array>

#include "launcher/group_manager.h"
#include "platform/win32/dialog_frame.h"

namespace pelvane::win32 {

inline constexpr int kGroupListId = 2100;
inline constexpr int kAddGroupId = 2101;
inline constexpr int kRenameGroupId = 2102;
inline constexpr int kMoveUpId = 2103;
inline constexpr int kMoveDownId = 2104;
inline constexpr int kDeleteGroupId = 2105;
inline constexpr int kDeleteRecordsId = 2106;
inline constexpr int kDeleteBrokenId = 2107;
inline constexpr int kGroupsCloseId = 2108;
inline constexpr int kGroupSummaryId = 2109;

class GroupFrameWindow final : public DialogFrame, public launcher::GroupFrameView {
 public:
  void Attach(launcher::GroupManager* presenter) { presenter_ = presenter; }
  SIZE DesignSize() const override { return {6075, 3840}; }

  void SetList(const std::vector<std::string>& names) override;
  void SelectLine(int index) override;
  void EnableGroupButtons(bool enabled) override;
  void SetCaption(const std::string& caption) override { SetHostCaption(caption); }
  void SetSummary(const std::string& summary) override;

 private:
  void Build() override;
  bool OnCommand(int id, int code, HWND control) override;

  launcher::GroupManager* presenter_ = nullptr;
  HWND list_ = nullptr, summary_ = nullptr;
  std::array<HWND, 6> groupButtons_{};  // all but 添加组 and 关闭
};

}  // namespace pelvane::win32
