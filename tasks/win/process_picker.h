// The process picker (Form6): the running processes' names in one list; a
// double-clicked name goes to the field the picker was opened for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tasks/popups.h"
#include "tasks/win/popup_window.h"

namespace pelvane::win32 {

inline constexpr wchar_t kPickerClass[] = L"PelvanePicker";

class ProcessPicker final : public PopupWindow {
 public:
  using Sink = std::function<void(PickerTarget, const std::string&)>;
  bool Create(HWND owner);
  // Lists `names` and runs modally until closed.
  void ShowModal(const std::vector<std::string>& names, PickerTarget target, Sink sink);
  void Close() override;

 private:
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  void Pick();

  HWND owner_ = nullptr, list_ = nullptr;
  PickerTarget target_ = PickerTarget::TaskCheckName;
  Sink sink_;
};

}  // namespace pelvane::win32
