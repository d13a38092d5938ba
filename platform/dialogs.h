// Message boxes the program shows over its panel.
#pragma once

#include <string>

namespace pelvane::platform {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A Yes/No question with the question icon; true for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // The system's open-file dialog for an existing file; "" when cancelled.
  virtual std::string OpenFile(const std::string& title, const std::string& filterName) = 0;
};

}  // namespace pelvane::platform
