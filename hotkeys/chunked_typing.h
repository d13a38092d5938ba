// Types key events a chunk at a time from the window thread's timers, so the
// panel keeps answering messages while a long stored text is typed.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/input.h"
#include "platform/timers.h"

namespace pelvane {

// Key events sent in one go, and the wait before the next chunk. A chunk
// takes a few milliseconds to inject; the wait lets queued messages through.
inline constexpr std::size_t kTypingChunkEvents = 200;
inline constexpr int kTypingChunkIntervalMs = 10;
// How long a text waits for the user to let go of the hotkey's modifiers,
// and how often it looks.
inline constexpr int kModifierWaitMs = 1000;
inline constexpr int kModifierPollMs = 20;

class ChunkedTyping {
 public:
  ChunkedTyping(platform::Input& input, platform::Timers& timers) : input_(input), timers_(timers) {}
  ~ChunkedTyping() { Cancel(); }
  ChunkedTyping(const ChunkedTyping&) = delete;
  ChunkedTyping& operator=(const ChunkedTyping&) = delete;

  // Sends the first chunk once no modifier is held (at most kModifierWaitMs
  // later; the input then lets go of the ones still down) and the rest on
  // the timer. While a text is still waiting or being typed another is
  // refused (false), so two never interleave.
  bool Start(std::vector<platform::KeyEvent> events);
  bool Running() const { return timer_ != 0; }
  // Drops what is not typed yet; a modifier the text holds down is let go.
  void Cancel();

 private:
  void Begin();
  void SendNextChunk();
  // Sends a chunk, counting the text's own modifiers down and up.
  void Send(const std::vector<platform::KeyEvent>& chunk, bool first);

  platform::Input& input_;
  platform::Timers& timers_;
  std::vector<platform::KeyEvent> events_;
  std::size_t next_ = 0;
  int waitedMs_ = 0;
  // Shift, Ctrl and Alt as the text has pressed them so far.
  std::array<int, 3> held_{};
  platform::Timers::Id timer_ = 0;
};

}  // namespace pelvane
