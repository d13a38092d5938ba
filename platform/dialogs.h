// Message boxes and the system's file dialog, shown over the panel (or over
// the window given as owner).
#pragma once

#include <optional>
#include <string>

#include "platform/types.h"

namespace pelvane::platform {

// The title of a box that has none of its own.
inline constexpr char kDefaultTitle[] = "Pelvane";
// The title of every Yes/No question (with its trailing space).
inline constexpr char kQuestionTitle[] = "提示 ";

enum class MessageIcon { Information, Exclamation, Error };

struct OpenFileRequest {
  std::string title;
  // One filter entry: its name and its pattern ("*.jpg;*.bmp;*.gif").
  std::string filterName, pattern = "*.*";
  // Where the dialog starts; "" for the system's choice. A relative folder
  // is taken from the working directory.
  std::string initialFolder;
  WindowId owner = 0;  // 0: the panel
  bool operator==(const OpenFileRequest&) const = default;
};

struct SaveFileRequest {
  std::string title;
  std::string filterName, pattern = "*.*";
  // The name the dialog offers, and the extension added to a name typed
  // without one ("INI").
  std::string suggestedName, extension;
  std::string initialFolder;  // "": the system's choice
  bool operator==(const SaveFileRequest&) const = default;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A Yes/No question with the question icon; true for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // A message with an OK button.
  virtual void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  // The system's open-file dialog for an existing file; "" when cancelled.
  virtual std::string OpenFile(const OpenFileRequest& request) = 0;
  // The system's save-file dialog, which asks before it lets the user pick
  // a file that exists; the path chosen, "" when cancelled.
  virtual std::string SaveFile(const SaveFileRequest& request) = 0;
  // An input box with a prompt, a title, a text to start with and OK and
  // Cancel: the text when OK was chosen, nothing when it was cancelled.
  virtual std::optional<std::string> InputText(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) = 0;
  // The system's folder browser; the folder chosen, "" when cancelled.
  virtual std::string ChooseFolder() = 0;
};

}  // namespace pelvane::platform
