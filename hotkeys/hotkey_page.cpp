/*
 * Drives the hotkey frame of the settings dialog. Key events feed the draft's KeyCapture and the
 * key box, and the target buttons and the function list fill the draft's path and name. OnSave
 * checks the draft, writes it through HotkeyStore inside one SettingsBatch and reruns the
 * dispatcher's registration pass. Open and OnDelete release the dispatcher's combinations and note
 * it in released_; a save or OnDialogClose ends that by running the pass. OnManage lists the
 * store's records, and OnSelect makes the chosen one, numbered from 1, the record a save updates
 * through draft_.editing.
 */
#include "hotkeys/hotkey_page.h"

#include "core/numbers.h"
#include "core/path_names.h"
#include "core/paths.h"
#include "core/text.h"
#include "hotkeys/key_names.h"

namespace pelvane {
namespace {

constexpr std::string_view kOpenQuote = "“";
constexpr std::string_view kCloseQuote = "”";

std::string Quoted(std::string_view text) {
  return std::string(kOpenQuote) + std::string(text) + std::string(kCloseQuote);
}

}  // namespace

std::string TakenMessage(std::string_view combination) {
  return "热键 " + Quoted(combination) + " 已被其他程序占用，按下它不会有反应";
}

std::string ReplaceQuestion(std::string_view combination, std::string_view name) {
  return "热键 " + Quoted(combination) + " 已用于 " + Quoted(name) + "，是否用新的目标替换它？";
}

std::string InUseMessage(std::string_view combination, std::string_view name) {
  return "热键 " + Quoted(combination) + " 已用于 " + Quoted(name);
}

std::string DeleteQuestion(std::string_view name, std::string_view combination) {
  const std::string q(kOpenQuote);
  return "是否删除 " + q + std::string(name) + q + " 快捷键 " + q + std::string(combination) + q;
}

// Stops the pending key-box focus callback, which captures this, before the page goes away.
HotkeyPage::~HotkeyPage() { s_.timers.Stop(focusTimer_); }

void HotkeyPage::OnDialogLoad() {
  s_.timers.Stop(focusTimer_);
  focusTimer_ = 0;
  draft_ = HotkeyDraft{};
  view_.SetKeyText("");
  view_.SetPath("");
  view_.SetName("");
  view_.EnablePath(false);
  view_.EnableSave(false);
  view_.SelectFunction(-1);
  view_.ShowManager(false);
  view_.SetList({});
  view_.EnableDelete(false);
}

void HotkeyPage::Open(const IconPrefill& icon) {
  view_.SetCaption(std::string(kHotkeyPageCaption));
  draft_.path = icon.path;
  draft_.name = icon.caption;
  draft_.webMark = icon.webMark;
  view_.SetPath(draft_.path);
  view_.SetName(draft_.name);
  // Only when something was released does OnDialogClose later run the pass to take the
  // combinations back.
  released_ = t_.hotkeys.ReleaseForCapture();
  s_.timers.Stop(focusTimer_);
  // The callback zeroes focusTimer_ before it acts, so a later Stop sees no timer left running.
  focusTimer_ = s_.timers.StartOnce(kKeyBoxFocusDelayMs, [this] {
    focusTimer_ = 0;
    view_.Focus(HotkeyField::KeyBox);
  });
}

void HotkeyPage::OnDialogClose() {
  draft_.editing = 0;
  s_.timers.Stop(focusTimer_);
  focusTimer_ = 0;
  // Runs only when the combinations are still released and no save has already taken them back.
  if (released_) {
    released_ = false;
    RegisterNow();
  }
}

void HotkeyPage::ShowKeyText(const std::string& text) {
  view_.SetKeyText(text);
  draft_.saveEnabled = true;
  view_.EnableSave(true);
}

// Only a change of the combination text reaches the key box; ShowKeyText also enables Save, even
// when the text shown is empty.
void HotkeyPage::OnKeyDown(int code, int mask) {
  const std::string before = draft_.capture.CombinationText();
  draft_.capture.KeyDown(code, mask);
  if (draft_.capture.CombinationText() != before) ShowKeyText(draft_.capture.CombinationText());
}

void HotkeyPage::OnKeyUp(int code, int mask) {
  const std::string before = draft_.capture.CombinationText();
  draft_.capture.KeyUp(code, mask);
  if (draft_.capture.CombinationText() != before) ShowKeyText(draft_.capture.CombinationText());
}

void HotkeyPage::StartNewRecord() {
  draft_.editing = 0;
  // No record is chosen any more: 删除 has nothing to act on until a line
  // of the list is chosen again.
  if (draft_.deleteEnabled) {
    draft_.deleteEnabled = false;
    view_.EnableDelete(false);
    view_.SelectLine(-1);
  }
  if (!draft_.capture.CombinationText().empty()) {
    // The key box is emptied; what was held stays with the capture.
    draft_.capture.SetResults("", draft_.capture.StoredModifiers(), draft_.capture.KeyCode());
    ShowKeyText("");
  }
}

void HotkeyPage::OnWebAddress() {
  const auto answer = s_.dialogs.InputText(std::string(kWebAddressPrompt), std::string(kWebAddressTitle),
                                           std::string(kWebAddressStart));
  // Cancelling, leaving the answer at kWebAddressStart, or an answer that TrimProfileSpace reduces
  // to nothing changes nothing.
  if (!answer || *answer == kWebAddressStart || TrimProfileSpace(*answer).empty()) return;
  StartNewRecord();
  draft_.name.clear();
  view_.SetName("");
  draft_.path = *answer;
  view_.SetPath(draft_.path);
  // A non-empty webMark makes ClassifyHotkey treat the target as a web address before any other
  // test.
  draft_.webMark = "1";
  // A web address takes no mark of a system function chosen before.
  draft_.functionPosition = -1;
  view_.SelectFunction(-1);
  view_.Focus(HotkeyField::KeyBox);
}

void HotkeyPage::OnProgram() {
  const std::string folder = FolderOfPath(s_.settings.SettingsPath(), true);
  const std::string file =
      s_.dialogs.OpenFile({std::string(kAddProgramTitle), std::string(kAddProgramFilter), "*.*", folder, 0});
  // Called before the empty-file check, so the panel drops top-most even when the file dialog was
  // cancelled.
  t_.placement.DropTopMost();
  if (file.empty()) return;
  draft_.path = file;
  view_.SetPath(file);
  draft_.name = DefaultCaption(file, s_.fs);
  view_.SetName(draft_.name);
  StartNewRecord();
  draft_.functionPosition = -1;
  view_.SelectFunction(-1);
  view_.Focus(HotkeyField::KeyBox);
  // Cleared so a program chosen after a web address is classified by its target, not as an
  // address.
  draft_.webMark.clear();
}

void HotkeyPage::OnTypePath() {
  draft_.pathEnabled = true;
  view_.EnablePath(true);
  view_.Focus(HotkeyField::Path);
}

void HotkeyPage::OnFunctionChosen(int position) {
  // kSystemFunctions has 24 entries, so only positions 0 to 23 are taken.
  if (position < 0 || position >= static_cast<int>(kSystemFunctions.size())) return;
  draft_.functionPosition = position;
  StartNewRecord();
  draft_.webMark.clear();
  view_.Focus(HotkeyField::KeyBox);
  const SystemFunctionEntry& f = kSystemFunctions[static_cast<std::size_t>(position)];
  draft_.name = std::string(f.name);
  draft_.path = std::string(f.code);
  view_.SetName(draft_.name);
  view_.SetPath(draft_.path);
  // Ending a process and typing text have an empty code, so the path becomes the picked process or
  // the typed text; a cancelled picker or input leaves it empty, and OnSave then warns with
  // kNoPathMessage.
  if (position == kEndProcessPosition) {
    draft_.path = t_.picker.Pick().value_or("");
    view_.SetPath(draft_.path);
  } else if (position == kTypeTextPosition) {
    draft_.path = s_.dialogs.InputText(std::string(kTypeTextPrompt), std::string(kTypeTextTitle), "").value_or("");
    view_.SetPath(draft_.path);
  }
  // The path box is disabled after any function choice, even if OnTypePath enabled it before.
  draft_.pathEnabled = false;
  view_.EnablePath(false);
}

void HotkeyPage::Warn(std::string_view message) {
  s_.dialogs.ShowMessage(std::string(message), platform::kDefaultTitle, platform::MessageIcon::Exclamation);
}

// Compares numbers, not texts: key codes are parsed and modifiers reduced to ModifierFlags, so
// stored texts giving the same flags still match. Records are numbered 1 to Count; a key box whose
// code does not parse matches nothing and gives 0.
int HotkeyPage::RecordWithSameCombination(int except) {
  const auto code = ParseWholeNumber(draft_.capture.KeyCode());
  if (!code) return 0;
  const int flags = ModifierFlags(draft_.capture.StoredModifiers());
  const int count = store_.Count();
  for (int n = 1; n <= count; ++n) {
    if (n == except) continue;
    const auto other = ParseWholeNumber(store_.KeyCode(n));
    if (other == code && ModifierFlags(store_.Modifiers(n)) == flags) return n;
  }
  return 0;
}

// StartRegistration restarts the repeating timer and one tick runs at once; the result is whether
// the dispatcher reports its timer stopped afterwards.
bool HotkeyPage::RegisterNow() {
  t_.hotkeys.StartRegistration();
  t_.hotkeys.RegisterAllHotkeys();
  return !t_.hotkeys.RegistrationRunning();
}

void HotkeyPage::CloseDialog() {
  if (dialog_) dialog_->Close();
}

void HotkeyPage::OnSave() {
  const std::string keyText = draft_.capture.CombinationText();
  // kWinAlone has no key to register, so it is treated like an empty key box.
  if (keyText.empty() || keyText == kWinAlone) {
    Warn(kNoKeyMessage);
    view_.Focus(HotkeyField::KeyBox);
    return;
  }
  if (draft_.path.empty()) {
    Warn(kNoPathMessage);
    return;
  }
  if (draft_.name.empty()) {
    Warn(kNoNameMessage);
    view_.Focus(HotkeyField::Name);
    return;
  }
  // Two records with one combination would register only once.
  int target = draft_.editing;
  // Passing editing leaves the record itself out, so saving a record with its own combination
  // finds no clash. An edit that clashes is refused; a new record may instead overwrite the
  // clashing one if the user agrees, and target then holds that record's number.
  if (const int other = RecordWithSameCombination(draft_.editing); other != 0) {
    const std::string otherName = store_.Name(other);
    if (draft_.editing != 0) {
      Warn(InUseMessage(keyText, otherName));
      view_.Focus(HotkeyField::KeyBox);
      return;
    }
    if (!s_.dialogs.AskYesNo(ReplaceQuestion(keyText, otherName), platform::kQuestionTitle)) {
      view_.Focus(HotkeyField::KeyBox);
      return;
    }
    target = other;
  }
  HotkeyRecord record;
  record.combination = keyText;
  record.modifiers = draft_.capture.StoredModifiers();
  record.keyCode = draft_.capture.KeyCode();
  record.target = draft_.path;
  record.name = draft_.name;
  record.webMark = draft_.webMark;
  // The record's number after the write: the edited or replaced one, or what Add returns.
  int saved = target;
  {
    // The list started and the record saved: one replacement of the file.
    SettingsBatch batch(s_.settings);
    store_.Start();
    if (draft_.editing != 0) {
      store_.Update(target, record);
      draft_.editing = 0;
      draft_.webMark.clear();
    } else if (target != 0) {
      store_.Replace(target, record, draft_.functionPosition);
    } else {
      saved = store_.Add(record, draft_.functionPosition);
    }
  }
  // Refused is only asked when the pass ran and a number was saved; with hotkeys switched off no
  // warning is given.
  const bool refused = RegisterNow() && saved != 0 && t_.hotkeys.Refused(saved);
  // The save's pass already took the combinations back, so OnDialogClose must not run it again.
  released_ = false;
  CloseDialog();
  // Stored as it is: the combination may come free later.
  if (refused) Warn(TakenMessage(keyText));
}

void HotkeyPage::OnManage() {
  if (!store_.Started()) {
    Warn(kNoHotkeysMessage);
    return;
  }
  draft_.managerShown = true;
  view_.ShowManager(true);
  view_.Focus(HotkeyField::List);
  const int count = store_.Count();
  draft_.names.clear();
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n) {
    std::string name = store_.Name(n);
    // A refused record is listed with kTakenMark after its name, while draft_.names keeps the bare
    // names that DeleteQuestion shows.
    lines.push_back(t_.hotkeys.Refused(n) ? name + std::string(kTakenMark) : name);
    draft_.names.push_back(std::move(name));
  }
  view_.SetList(lines);
  draft_.deleteEnabled = false;
  view_.EnableDelete(false);
  // With no records the manager is hidden again, the store is told to Forget, and no record stays
  // chosen.
  if (count < 1) {
    store_.Forget();
    draft_.managerShown = false;
    view_.ShowManager(false);
    draft_.editing = 0;
    return;
  }
  // The first line is chosen at once, so the page shows record 1 and a save updates it.
  view_.SelectLine(0);
  OnSelect(0);
}

void HotkeyPage::OnSelect(int index) {
  if (!draft_.managerShown || index < 0 || index >= static_cast<int>(draft_.names.size())) return;
  // List index i is record i + 1.
  draft_.editing = index + 1;
  draft_.deleteEnabled = true;
  view_.EnableDelete(true);
  const HotkeyRecord r = store_.Read(draft_.editing);
  // Taken before SetResults overwrites the capture, so ShowKeyText, and with it Save's enabling,
  // runs only when the shown text differs.
  const bool changed = r.combination != draft_.capture.CombinationText();
  draft_.capture.SetResults(r.combination, r.modifiers, r.keyCode);
  if (changed) ShowKeyText(r.combination);
  draft_.name = r.name;
  view_.SetName(r.name);
  draft_.path = r.target;
  view_.SetPath(r.target);
  draft_.webMark = r.webMark;
}

void HotkeyPage::OnDelete() {
  const int k = draft_.editing;
  // k must name a listed record, 1 to names.size(), with 删除 enabled.
  if (!draft_.deleteEnabled || k < 1 || k > static_cast<int>(draft_.names.size())) return;
  if (!s_.dialogs.AskYesNo(
          DeleteQuestion(draft_.names[static_cast<std::size_t>(k - 1)], draft_.capture.CombinationText()),
          platform::kQuestionTitle)) {
    return;
  }
  t_.backups.BeforeRemoving();
  // Count before deleting is the last record's number: with 5 records and k = 2, record 5 becomes
  // record 2, so ids 2 and 5 are both released.
  const int before = store_.Count();
  t_.hotkeys.Release(k);
  store_.Delete(k);
  // The last record moved into number k: its old id must not keep answering.
  if (k != before) t_.hotkeys.Release(before);
  // The pass finds what the system refuses now; then the key box takes
  // every combination again.
  RegisterNow();
  // Released again for the key box; released_ stays true if it already was, so the close still
  // reruns the pass.
  released_ = t_.hotkeys.ReleaseForCapture() || released_;
  // Rebuilds the list in the new numbering and chooses its first line.
  OnManage();
}

void HotkeyPage::OnCancel() {
  draft_.editing = 0;
  CloseDialog();
}

}  // namespace pelvane
