// The Win32 services of the task actions: power, the shell's file
// operation, and the reminder music player on the media control interface.
#pragma once

#include <windows.h>

#include "platform/file_operations.h"
#include "platform/media_player.h"
#include "platform/power.h"

namespace pelvane::win32 {

class Power final : public platform::Power {
 public:
  void EnableShutdownPrivilege() override;
  void ExitSession(unsigned flags) override;
};

class FileOperations final : public platform::FileOperations {
 public:
  bool Run(const platform::FileOperationRequest& request) override;
  std::string ExistingFileName(const std::string& path) override;
};

// Plays through MCI (DirectShow behind it: .wav, .mid, .mp3 and whatever the
// system has codecs for). A message-only window receives the end-of-play
// notice that starts the next of the requested plays.
class MediaPlayer final : public platform::MediaPlayer {
 public:
  MediaPlayer();
  ~MediaPlayer() override;
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;
  void Play(const std::string& file, std::optional<int> volume, std::optional<int> playCount) override;
  void Stop() override;
  void Pause() override;
  void Resume() override;
  void SetVolume(int volume) override;
  bool Playing() const { return open_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  bool PlayOnce();
  HWND window_ = nullptr;
  bool open_ = false;
  int remaining_ = 0;
};

}  // namespace pelvane::win32
