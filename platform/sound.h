// Short sounds of the user interface.
#pragma once

#include <string>

namespace pelvane::platform {

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts playing a sound file and returns at once; a missing file plays
  // the system's default sound, a broken device nothing.
  virtual void PlayAsync(const std::string& file) = 0;
};

}  // namespace pelvane::platform
