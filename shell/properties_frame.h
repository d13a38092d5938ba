// The properties frame of the settings dialog (后台设置): fifteen option
// boxes, the run-state buttons, the colour themes with the mode button, the
// custom colour and the transparency bar. Every control writes its key
// through the settings models the moment it changes, each user action as one
// replacement of the file; the owners put the change into effect from the
// change notice (OptionNotices). There is no OK or Cancel. Loading the
// dialog shows every option as the models read it and changes nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/owners.h"
#include "core/settings.h"
#include "hotkeys/hotkey_dispatcher.h"
#include "launcher/launcher_panel.h"
#include "platform/dialogs.h"
#include "platform/process.h"
#include "platform/timers.h"
#include "shell/panel_settings.h"

namespace pelvane {

inline constexpr std::string_view kPropertiesCaption = "后台设置";
// The mode button names the mode it switches to.
inline constexpr std::string_view kToThemesCaption = "自选背景";
inline constexpr std::string_view kToWeekdayCaption = "自动背景";
inline constexpr std::string_view kApplyCaption = "应用";
// The label of the custom colour's preview.
inline constexpr std::string_view kPreviewCaption = "预览RGB色";
inline constexpr int kColourStepRepeatMs = 40;

// The option boxes, in the order of the file's catalogue.
enum class OptionBox {
  TopMost,         // 总在最前
  MaximizeWeb,     // 网页自动最大化
  CustomColour,    // 自定义RGB
  PathLine,        // 显示路径
  LocatePlain,     // 窗口定位
  StretchPicture,  // 比例缩小
  Background,      // 背景图片
  OwnSizeIcons,    // 抗图失真
  Transparency,    // 透明设置
  DisableHotkeys,  // 禁用热键
  ClickSound,      // 点击声音
  PointToSwitch,   // 免点击组名
  StartInTray,     // 启动时不显示
  SingleInstance,  // 只运行一个
  NamedBrowser,    // 用IE打开网址
  MissedTasks,     // 显示错过的任务
};
inline constexpr int kOptionBoxCount = static_cast<int>(OptionBox::MissedTasks) + 1;
// The run-state buttons 关闭, 最小, 忽略, 托盘, 隐藏 by their stored number.
inline constexpr int kRunStateTray = 3;
inline constexpr int kRunStateCount = 5;
// Red, green and blue boxes of the custom colour.
inline constexpr int kColourParts = 3;

class PropertiesView {
 public:
  virtual ~PropertiesView() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetBox(OptionBox box, bool ticked) = 0;
  virtual void ShowStartInTray(bool shown) = 0;
  // The run-state button 0-4 shown selected, or none.
  virtual void SelectRunState(std::optional<int> state) = 0;
  // The theme button 1-6 shown selected, or none.
  virtual void SelectTheme(std::optional<int> theme) = 0;
  virtual void SetModeCaption(const std::string& caption) = 0;
  virtual void EnableThemes(bool enabled) = 0;
  // The custom colour's frame, shown in the place of the theme frame.
  virtual void ShowCustomColour(bool shown) = 0;
  // Box 0-2 of the custom colour, without an edit notice.
  virtual void SetColourText(int part, const std::string& text) = 0;
  virtual void SetPreview(Rgb colour) = 0;
  // The transparency bar with its 应用 button.
  virtual void ShowOpacityControls(bool shown) = 0;
  virtual void SetOpacityBar(int level) = 0;
  virtual void SetOpacityApplyCaption(const std::string& caption) = 0;
};

// What the frame's controls hold.
struct PropertiesDraft {
  std::array<bool, kOptionBoxCount> boxes{};
  bool startInTrayShown = false;
  std::optional<int> runState, theme;
  std::string modeCaption{kToThemesCaption};
  bool themesEnabled = false, customColourShown = false;
  std::array<std::string, kColourParts> colour{"0", "0", "0"};
  std::optional<int> selectedPart;  // the box the step buttons change
  Rgb preview = kDesignColour;
  bool opacityShown = false;
  int opacityBar = kLowestOpacity;
  std::string opacityApplyCaption{kApplyCaption};

  bool Ticked(OptionBox box) const { return boxes[static_cast<std::size_t>(box)]; }
};

struct PropertiesServices {
  Settings& settings;
  platform::Timers& timers;
  platform::Dialogs& dialogs;
  platform::Process& process;
};

class PropertiesFrame {
 public:
  // The panel's opacity follows the transparency bar while it moves, before
  // anything is stored.
  PropertiesFrame(const PropertiesServices& services, PropertiesView& view, Appearance& appearance)
      : s_(services), view_(view), appearance_(appearance) {}
  ~PropertiesFrame();
  PropertiesFrame(const PropertiesFrame&) = delete;
  PropertiesFrame& operator=(const PropertiesFrame&) = delete;

  // Loading the dialog, whichever frame opens: every control as the file
  // says; nothing is written and nothing on the panel changes.
  void Load();
  // The properties frame opens: a transparency setting that is missing or
  // not a number counts as on, and is stored as on.
  void Open();
  // The dialog closes.
  void OnDialogClose();
  const PropertiesDraft& Draft() const { return draft_; }
  // The dialog the 备份与恢复 button turns to that frame.
  void AttachDialog(SettingsDialog& dialog) { dialog_ = &dialog; }

  // From the view.
  void OnBoxClicked(OptionBox box);
  void OnRunStateClicked(int state);
  void OnThemeClicked(int theme);
  void OnModeClicked();
  void OnColourBoxClicked(int part) { draft_.selectedPart = part; }
  void OnColourEdited(int part, const std::string& text);
  // A step button ("+" 1, "-" -1) went down or up.
  void OnStepPressed(int delta);
  void OnStepReleased();
  void OnColourApply();
  void OnOpacityBarMoved(int level);
  void OnOpacityApply();
  void OnBackupsClicked() {
    if (dialog_) dialog_->OpenBackups();
  }

 private:
  void Reset();
  // What the user's change of a control writes.
  void WriteBox(OptionBox box, bool ticked);
  void WriteCustomColour(bool ticked);
  void WriteTransparency(bool ticked);
  // What the controls show; nothing is written.
  void ShowBox(OptionBox box, bool ticked);
  void ShowRunState(std::optional<int> state);
  void ShowTheme(std::optional<int> theme);
  void ShowStoredMode();
  void ShowCustomColour(bool shown);
  void ShowOpacity(bool shown);
  void ShowStartInTray(bool shown);
  void SetColour(int part, std::string text);
  void Step(int delta);

  PropertiesServices s_;
  PropertiesView& view_;
  Appearance& appearance_;
  PropertiesDraft draft_;
  platform::Timers::Id stepTimer_ = 0;
  SettingsDialog* dialog_ = nullptr;
};

}  // namespace pelvane
