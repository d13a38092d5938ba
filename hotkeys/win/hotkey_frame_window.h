// The 热键设置 frame drawn with real controls: the key box that takes key
// presses instead of text, the path and name boxes, 网址, 路径, 程序, the
// system-function list, 热键管理 with its list and 删除, 确定 and 取消.
#pragma once

#include <windows.h>

#include "hotkeys/hotkey_page.h"
#include "platform/win32/dialog_frame.h"

namespace pelvane::win32 {

inline constexpr int kHotkeyKeyBoxId = 2301;
inline constexpr int kHotkeyPathId = 2302;
inline constexpr int kHotkeyNameId = 2303;
inline constexpr int kHotkeyWebId = 2304;
inline constexpr int kHotkeyTypePathId = 2305;
inline constexpr int kHotkeyManageId = 2306;
inline constexpr int kHotkeyFunctionsId = 2307;
inline constexpr int kHotkeyProgramId = 2308;
inline constexpr int kHotkeyListId = 2309;
inline constexpr int kHotkeyDeleteId = 2310;
inline constexpr int kHotkeySaveId = 2311;
inline constexpr int kHotkeyCancelId = 2312;
inline constexpr int kHotkeyManagerFrameId = 2313;

class HotkeyFrameWindow final : public DialogFrame, public HotkeyPageView {
 public:
  void Attach(HotkeyPage* presenter) { presenter_ = presenter; }
  SIZE DesignSize() const override { return {6075, 3840}; }
  // Enter in the name or path box saves.
  void OnDefaultAction() override;

  // HotkeyPageView.
  void SetCaption(const std::string& caption) override { SetHostCaption(caption); }
  void SetKeyText(const std::string& text) override { SetBoxText(keyBox_, text); }
  void SetPath(const std::string& text) override { SetBoxText(path_, text); }
  void SetName(const std::string& text) override { SetBoxText(name_, text); }
  void EnablePath(bool enabled) override { EnableWindow(path_, enabled); }
  void EnableSave(bool enabled) override { EnableWindow(save_, enabled); }
  void SelectFunction(int position) override;
  void ShowManager(bool shown) override;
  void SetList(const std::vector<std::string>& lines) override;
  void SelectLine(int index) override;
  void EnableDelete(bool enabled) override { EnableWindow(delete_, enabled); }
  void Focus(HotkeyField field) override;

 private:
  void Build() override;
  bool OnCommand(int id, int code, HWND control) override;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  HBRUSH ControlBrush(HWND control, HDC dc) override;
  void SetBoxText(HWND box, const std::string& text);
  void DrawFunctionItem(const DRAWITEMSTRUCT& item);
  // The key box's own handling: key presses go to the presenter, typed
  // characters and pasted text go nowhere.
  static LRESULT CALLBACK KeyBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  HotkeyPage* presenter_ = nullptr;
  HWND keyBox_ = nullptr, path_ = nullptr, name_ = nullptr, functions_ = nullptr;
  HWND managerFrame_ = nullptr, list_ = nullptr, delete_ = nullptr, save_ = nullptr;
  UniqueGdi<HFONT> boxFont_;
  WNDPROC editProc_ = nullptr;
  bool settingText_ = false;
};

}  // namespace pelvane::win32
