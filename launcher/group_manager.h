// The frame 组管理 of the settings dialog: the list of groups with the
// buttons that add, rename, move and delete groups and clean up their
// records. The frame keeps the group selected in its list; every change is
// written to the file at once and the panel follows through its deferred
// refreshes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/owners.h"
#include "core/settings.h"
#include "launcher/group_list.h"
#include "launcher/launcher_panel.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/timers.h"

namespace pelvane::launcher {

// The frame's caption until a group is selected.
inline constexpr std::string_view kGroupsCaption = "组管理";
inline constexpr std::string_view kAddGroupPrompt = "添加组名";
inline constexpr std::string_view kAddGroupTitle = "添加组";
inline constexpr std::string_view kRenameTitle = "重命名";
inline constexpr std::string_view kDeleteGroupTitle = "组删除";
// Deferred refreshes of the panel after a change of the list.
inline constexpr int kGroupButtonsRefreshMs = 50;
inline constexpr int kGroupListRefillMs = 100;

// The answer of an add or rename box judged as a group name: trimmed, not
// reserved, and not the name of a group other than `except` (compared as
// the file compares section names). None when it was refused; the user
// was told why.
std::optional<std::string> AcceptableGroupName(Settings& settings, platform::Dialogs& dialogs,
                                               const std::string& answer, int except);

enum class RenameOutcome { Cancelled, Refused, Renamed };
// Asks for group `number`'s new name (the box starts with the current one)
// and renames it; its icons go with it.
RenameOutcome AskAndRenameGroup(Settings& settings, platform::Dialogs& dialogs, int number);

class GroupFrameView {
 public:
  virtual ~GroupFrameView() = default;
  // The names in list order; nothing selected.
  virtual void SetList(const std::vector<std::string>& names) = 0;
  // Marks the line selected without a selection notice; -1 for none.
  virtual void SelectLine(int index) = 0;
  // The buttons that act on the selected group (all but 添加组).
  virtual void EnableGroupButtons(bool enabled) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // The line in the frame that sums up the groups and the one selected.
  virtual void SetSummary(const std::string& summary) = 0;
};

struct GroupManagerServices {
  Settings& settings;
  platform::FileSystem& fs;
  platform::Dialogs& dialogs;
  platform::Timers& timers;
  platform::Process& process;
};

class GroupManager {
 public:
  // `backups` copies the file before a removal of many records.
  GroupManager(const GroupManagerServices& services, GroupFrameView& view, LauncherPanel& panel, Backups& backups)
      : s_(services), view_(view), panel_(panel), backups_(backups) {}
  ~GroupManager();
  GroupManager(const GroupManager&) = delete;
  GroupManager& operator=(const GroupManager&) = delete;

  // Part of loading the dialog, whichever frame opens.
  void OnDialogLoad() { UpdateButtons(); }
  // The frame opens: the list is filled and its first group selected.
  void Open();

  // From the view.
  void OnSelect(int index);
  void OnAdd();
  void OnRename();
  void OnMoveUp();
  void OnMoveDown();
  void OnDelete();
  void OnDeleteRecords();
  void OnDeleteBroken();

  // The group selected, or none.
  std::optional<GroupEntry> Selected() const { return selected_; }

 private:
  void FillList();
  bool SelectNumber(int number);
  void ShowSummary();
  void UpdateButtons();
  void RequestButtonRefresh();
  void RequestListRefill();

  GroupManagerServices s_;
  GroupFrameView& view_;
  LauncherPanel& panel_;
  Backups& backups_;
  // The groups the list shows, in its order.
  std::vector<GroupEntry> lines_;
  std::optional<GroupEntry> selected_;
  platform::Timers::Id buttonsTimer_ = 0, refillTimer_ = 0;
};

}  // namespace pelvane::launcher
