// The icon-properties frame of the settings dialog (修改图标): the pressed
// cell's path, caption and picture, edited and saved back to its slot; the
// boxes 网址标记 and 外挂图标 remove the web mark and the external icon at
// once. On an empty cell it is the way to add an icon by typing its path.
#pragma once

#include <string>

#include "core/owners.h"
#include "core/settings.h"
#include "launcher/launcher_panel.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace pelvane::launcher {

inline constexpr std::string_view kIconPropertiesCaption = "修改值";
inline constexpr std::string_view kChooseIconTitle = "更换图标";
inline constexpr std::string_view kChooseIconFilter = "所有文件";
// Where the icon-file dialog starts, from the working directory.
inline constexpr std::string_view kIconFolder = "Ico";

class IconFrameView {
 public:
  virtual ~IconFrameView() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  // The path box and the caption box, without edit notices.
  virtual void SetTexts(const std::string& path, const std::string& caption) = 0;
  // The icon box shows the shell's icon of the source ("" for none).
  virtual void SetIconBox(const std::string& iconSource) = 0;
  // A box shown (with its tick) or hidden.
  virtual void SetWebMarkBox(bool shown, bool ticked) = 0;
  virtual void SetIconFileBox(bool shown, bool ticked) = 0;
};

// What the frame holds while it is open.
struct IconDraft {
  std::string group;
  int slot = 0;         // the slot edited: the one last pressed
  int pictureCell = 0;  // the cell that shows the saved icon
  int editCell = 0;     // the cell cleared when the saved record is empty
  std::string path, caption;
  std::string newIconFile;  // chosen with 更换图标 since the frame opened
  bool webMarkShown = false, webMarkTicked = false;
  bool iconFileShown = false, iconFileTicked = false;
};

struct IconPropertiesServices {
  Settings& settings;
  platform::FileSystem& fs;
  platform::Dialogs& dialogs;
  platform::Process& process;
};

class IconProperties {
 public:
  IconProperties(const IconPropertiesServices& services, IconFrameView& view, LauncherPanel& panel,
                 PanelPlacement& placement)
      : s_(services), view_(view), panel_(panel), placement_(placement) {}
  // The dialog this frame closes when it saves.
  void AttachDialog(SettingsDialog& dialog) { dialog_ = &dialog; }

  // Whether a cell was pressed, so there is a slot to edit.
  bool CanOpen() const { return panel_.Pressed().slot >= 1; }
  // Fills the frame from the slot last pressed on the panel.
  void Open();
  const IconDraft& Draft() const { return draft_; }

  // From the view.
  void OnPathEdited(const std::string& text) { draft_.path = text; }
  void OnCaptionEdited(const std::string& text) { draft_.caption = text; }
  void OnWebMarkClicked();
  void OnIconFileClicked();
  // 更换图标, a click on the icon box.
  void OnChooseIconFile();
  // 保存, or Enter in one of the boxes: writes the slot and closes.
  void OnSave();

 private:
  IconPropertiesServices s_;
  IconFrameView& view_;
  LauncherPanel& panel_;
  PanelPlacement& placement_;
  SettingsDialog* dialog_ = nullptr;
  IconDraft draft_;
};

}  // namespace pelvane::launcher
