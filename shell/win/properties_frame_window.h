// The properties frame (后台设置) drawn with real controls: check boxes,
// the run-state and theme buttons, the mode button, the custom colour's
// boxes with their step buttons and preview, the transparency bar. Every
// click goes to the frame's presenter, which says what the controls show.
#pragma once

#include <windows.h>

#include <array>

#include "platform/win32/dialog_frame.h"
#include "shell/properties_frame.h"

namespace pelvane::win32 {

// Control ids, for the tests that drive the frame.
inline constexpr int kOptionBoxId = 1100;  // + OptionBox
inline constexpr int kRunStateId = 1200;   // + 0-4
inline constexpr int kThemeId = 1300;      // + 1-6
inline constexpr int kModeButtonId = 1400;
inline constexpr int kColourBoxId = 1500;  // + 0-2
inline constexpr int kStepUpId = 1510;
inline constexpr int kStepDownId = 1511;
inline constexpr int kPreviewId = 1512;
inline constexpr int kColourApplyId = 1513;
inline constexpr int kOpacityBarId = 1600;
inline constexpr int kOpacityApplyId = 1601;
inline constexpr int kPropertiesCloseId = 1700;
inline constexpr int kBackupsButtonId = 1701;

class PropertiesFrameWindow final : public DialogFrame, public PropertiesView {
 public:
  void Attach(PropertiesFrame* presenter) { presenter_ = presenter; }
  SIZE DesignSize() const override { return {6075, 3840}; }

  // PropertiesView.
  void SetCaption(const std::string& caption) override { SetHostCaption(caption); }
  void SetBox(OptionBox box, bool ticked) override;
  void ShowStartInTray(bool shown) override;
  void SelectRunState(std::optional<int> state) override;
  void SelectTheme(std::optional<int> theme) override;
  void SetModeCaption(const std::string& caption) override;
  void EnableThemes(bool enabled) override;
  void ShowCustomColour(bool shown) override;
  void SetColourText(int part, const std::string& text) override;
  void SetPreview(Rgb colour) override;
  void ShowOpacityControls(bool shown) override;
  void SetOpacityBar(int level) override;
  void SetOpacityApplyCaption(const std::string& caption) override;

 private:
  void Build() override;
  bool OnCommand(int id, int code, HWND control) override;
  void OnHorizontalScroll(HWND bar, int code, int position) override;
  HBRUSH ControlBrush(HWND control, HDC dc) override;
  static LRESULT CALLBACK StepButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  PropertiesFrame* presenter_ = nullptr;
  std::array<HWND, kOptionBoxCount> boxes_{};
  std::array<HWND, kRunStateCount> runStates_{};
  std::array<HWND, 6> themes_{};
  std::array<HWND, kColourParts> colourBoxes_{}, colourLabels_{};
  HWND themeFrame_ = nullptr, colourFrame_ = nullptr, mode_ = nullptr;
  HWND stepUp_ = nullptr, stepDown_ = nullptr, preview_ = nullptr, colourApply_ = nullptr;
  HWND bar_ = nullptr, opacityApply_ = nullptr;
  UniqueGdi<HBRUSH> previewBrush_;
  COLORREF previewColour_ = 0;
  bool settingText_ = false;
  WNDPROC buttonProc_ = nullptr;
};

}  // namespace pelvane::win32
