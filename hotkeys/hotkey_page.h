// The 热键设置 frame of the settings dialog: a key combination captured in
// the key box, a target (a web address, a program, a typed path, one of the
// system functions, a text to type, a process to end), a name, saved as a
// new record or over the record chosen in the hotkey list, which also
// deletes records. Every change reruns the registration pass at once, so a
// combination the system refuses is told to the user when it is saved.
// While the page is open the program's own combinations are released, so
// that pressing one in the key box shows it rather than running it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/owners.h"
#include "core/process_picker.h"
#include "core/settings.h"
#include "hotkeys/hotkey_dispatcher.h"
#include "hotkeys/hotkey_store.h"
#include "hotkeys/key_capture.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/timers.h"

namespace pelvane {

inline constexpr std::string_view kHotkeyPageCaption = "热键设置";
inline constexpr std::string_view kWebAddressPrompt = "请输入网址";
inline constexpr std::string_view kWebAddressTitle = "添加网页";
inline constexpr std::string_view kWebAddressStart = "http://";
inline constexpr std::string_view kAddProgramTitle = "添加程序";
inline constexpr std::string_view kAddProgramFilter = "所有文件";
inline constexpr std::string_view kTypeTextPrompt = "输入要粘贴的文字";
inline constexpr std::string_view kTypeTextTitle = "粘贴文字";
inline constexpr std::string_view kNoKeyMessage = "没有指定热键";
inline constexpr std::string_view kNoPathMessage = "路径不能为空";
inline constexpr std::string_view kNoNameMessage = "名称不能为空";
inline constexpr std::string_view kNoHotkeysMessage = "没有热键";
// The key box holding a Windows key alone, still held.
inline constexpr std::string_view kWinAlone = "Win + ";
// What the system-function list shows before a choice.
inline constexpr std::string_view kFunctionListPrompt = "系统功能";
// After a name in the hotkey list: the system refused the combination.
inline constexpr std::string_view kTakenMark = " (已被占用)";
inline constexpr int kKeyBoxFocusDelayMs = 300;

// "热键 “Ctrl + A” 已被其他程序占用，按下它不会有反应"
std::string TakenMessage(std::string_view combination);
// "热键 “Ctrl + A” 已用于 “记事本”，是否用新的目标替换它？"
std::string ReplaceQuestion(std::string_view combination, std::string_view name);
// "热键 “Ctrl + A” 已用于 “记事本”"
std::string InUseMessage(std::string_view combination, std::string_view name);
// "是否删除 “name“ 快捷键 “combination“", the quotation mark the same all four times.
std::string DeleteQuestion(std::string_view name, std::string_view combination);

enum class HotkeyField { KeyBox, Path, Name, List };

class HotkeyPageView {
 public:
  virtual ~HotkeyPageView() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  // The boxes' texts, without edit notices.
  virtual void SetKeyText(const std::string& text) = 0;
  virtual void SetPath(const std::string& text) = 0;
  virtual void SetName(const std::string& text) = 0;
  virtual void EnablePath(bool enabled) = 0;
  virtual void EnableSave(bool enabled) = 0;
  // The system-function list's position; -1 shows kFunctionListPrompt.
  virtual void SelectFunction(int position) = 0;
  // The frame 热键管理 with the hotkey list and 删除.
  virtual void ShowManager(bool shown) = 0;
  virtual void SetList(const std::vector<std::string>& lines) = 0;
  // Marks a line selected without a selection notice.
  virtual void SelectLine(int index) = 0;
  virtual void EnableDelete(bool enabled) = 0;
  virtual void Focus(HotkeyField field) = 0;
};

// What the page holds while the dialog is loaded.
struct HotkeyDraft {
  KeyCapture capture;  // the key box shows its combination text
  std::string path, name, webMark;
  bool pathEnabled = false, saveEnabled = false, managerShown = false, deleteEnabled = false;
  int functionPosition = -1;       // -1: no system function chosen
  int editing = 0;                 // the record a save updates; 0: a save adds
  std::vector<std::string> names;  // the hotkey list's records, in order
};

struct HotkeyPageServices {
  Settings& settings;
  platform::FileSystem& fs;
  platform::Dialogs& dialogs;
  platform::Timers& timers;
};

// Where the page's changes go: the registration, the process picker, the
// panel's z-order around the file dialog.
struct HotkeyPageTargets {
  HotkeyDispatcher& hotkeys;
  ProcessPicker& picker;
  PanelPlacement& placement;
  // Copies the file before a hotkey is deleted.
  Backups& backups;
};

class HotkeyPage final : public HotkeyFrame {
 public:
  HotkeyPage(const HotkeyPageServices& services, HotkeyPageView& view, const HotkeyPageTargets& targets)
      : s_(services), view_(view), t_(targets), store_(services.settings) {}
  ~HotkeyPage() override;
  HotkeyPage(const HotkeyPage&) = delete;
  HotkeyPage& operator=(const HotkeyPage&) = delete;

  // HotkeyFrame.
  void AttachDialog(SettingsDialog& dialog) override { dialog_ = &dialog; }
  // Each loading of the dialog starts the page fresh.
  void OnDialogLoad() override;
  void Open(const IconPrefill& icon) override;
  void OnDialogClose() override;

  const HotkeyDraft& Draft() const { return draft_; }

  // From the view. `mask`: the held Shift, Ctrl and Alt (kMaskShift...).
  void OnKeyDown(int code, int mask);
  void OnKeyUp(int code, int mask);
  void OnPathEdited(const std::string& text) { draft_.path = text; }
  void OnNameEdited(const std::string& text) { draft_.name = text; }
  // 网址, 程序, 路径, a choice in the system-function list.
  void OnWebAddress();
  void OnProgram();
  void OnTypePath();
  void OnFunctionChosen(int position);
  // 确定: checks, then adds or updates, registers and closes.
  void OnSave();
  // 热键管理, a line of its list, 删除.
  void OnManage();
  void OnSelect(int index);
  void OnDelete();
  // 取消.
  void OnCancel();

 private:
  void ShowKeyText(const std::string& text);
  // A new target chosen with a button or the list: a save adds a record.
  void StartNewRecord();
  void Warn(std::string_view message);
  // The record other than `except` whose combination registers as the key
  // box's does; 0 when none.
  int RecordWithSameCombination(int except);
  // The registration pass, now rather than on its next tick; true when it
  // ran (hotkeys are switched on).
  bool RegisterNow();
  void CloseDialog();

  HotkeyPageServices s_;
  HotkeyPageView& view_;
  HotkeyPageTargets t_;
  HotkeyStore store_;
  SettingsDialog* dialog_ = nullptr;
  HotkeyDraft draft_;
  platform::Timers::Id focusTimer_ = 0;
  // The combinations were released while the page is open.
  bool released_ = false;
};

}  // namespace pelvane
