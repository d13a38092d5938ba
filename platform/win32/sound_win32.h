// The click sound through the multimedia services.
#pragma once

#include "platform/sound.h"

namespace pelvane::win32 {

class Sound final : public platform::Sound {
 public:
  void PlayAsync(const std::string& file) override;
};

}  // namespace pelvane::win32
