// The program's own music player for reminders.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace pelvane::platform {

class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  // Starts playing `file` (stopping what plays) `playCount` times at
  // `volume`, in hundredths of a decibel below full (-3000 to 0); nothing
  // given keeps the player's full volume or a single play.
  virtual void Play(const std::string& file, std::optional<int> volume, std::optional<int> playCount) = 0;
  virtual void Stop() = 0;
  // Pauses what plays, and goes on from there.
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // The volume of what plays now, as for Play.
  virtual void SetVolume(int volume) = 0;
};

// The player's linear scale (0 to 1000) for a level in hundredths of a dB:
// amplitude 10^(dB/20).
inline int LinearVolume(int hundredthsOfDecibel) {
  const double level = std::clamp(hundredthsOfDecibel, -10000, 0) / 2000.0;
  return static_cast<int>(std::lround(1000.0 * std::pow(10.0, level)));
}

}  // namespace pelvane::platform
