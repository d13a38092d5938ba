// The process picker's window: one list of names filling a small fixed
// window; a double-click on a line hands it to the picker.
#pragma once

#include "core/process_picker.h"
#include "platform/win32/dialog_window.h"

namespace pelvane::win32 {

inline constexpr wchar_t kPickerClass[] = L"PelvanePicker";
inline constexpr int kPickerListId = 201;

class ProcessPickerWindow final : public DialogWindow, public ProcessPickerView {
 public:
  bool Create(HWND owner);
  void Attach(ProcessPicker* picker) { picker_ = picker; }
  bool Created() const { return hwnd_ != nullptr; }

  void RunModal(const std::vector<std::string>& names) override;
  void Close() override { DialogWindow::Close(); }

 private:
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  ProcessPicker* picker_ = nullptr;
  HWND list_ = nullptr;
};

}  // namespace pelvane::win32
