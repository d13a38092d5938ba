#include "platform/win32/sound_win32.h"

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include "platform/win32/wide.h"

namespace pelvane::win32 {

// With SND_ASYNC alone a missing file plays the system's default sound.
void Sound::PlayAsync(const std::string& file) { sndPlaySoundW(Widen(file).c_str(), SND_ASYNC); }

}  // namespace pelvane::win32
