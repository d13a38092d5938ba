// The window 错过的任务: a heading, up to eight lines of missed tasks (time
// due, name, text or path, and 运行 for a program or a web address) with a
// scroll bar beside them when there are more, and 关闭. It is made the first
// time it shows and stays above other windows, without being modal.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

#include "platform/win32/dialog_window.h"
#include "tasks/missed_tasks.h"

namespace pelvane::win32 {

inline constexpr wchar_t kMissedTasksClass[] = L"PelvaneMissedTasks";
// Control ids, for the tests that drive the window: line slot s has the
// ids kMissedLineId + kMissedColumns * s + column (0 time, 1 name, 2 text or
// path, 3 运行).
inline constexpr int kMissedLineId = 310;
inline constexpr int kMissedColumns = 4;
inline constexpr int kMissedScrollId = 302;
inline constexpr int kMissedCloseId = 301;
inline constexpr int kMissedVisibleLines = 8;

class MissedTasksWindow final : public DialogWindow, public MissedTasksView {
 public:
  // The window belongs to `owner` once it is made.
  void SetOwner(HWND owner) { ownerWindow_ = owner; }
  void Attach(MissedTasks* presenter) { presenter_ = presenter; }

  void Show(const std::vector<MissedRow>& rows) override;
  void Close() override { DialogWindow::Close(); }
  // The first line shown at the top.
  int FirstShown() const { return top_; }

 private:
  struct Slot {
    std::array<HWND, kMissedColumns> controls{};
  };
  bool Create();
  // Places the slots and 关闭 for this many lines, and sizes the window.
  void Layout(int lines);
  void Fill();
  void ScrollTo(int top);
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  HWND ownerWindow_ = nullptr;
  MissedTasks* presenter_ = nullptr;
  std::vector<MissedRow> rows_;
  std::array<Slot, kMissedVisibleLines> slots_{};
  HWND scroll_ = nullptr, close_ = nullptr;
  UniqueGdi<HFONT> font_;
  int top_ = 0;
};

}  // namespace pelvane::win32
