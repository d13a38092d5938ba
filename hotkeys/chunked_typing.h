// Types key events a chunk at a time from the window thread's timers, so the
// panel keeps answering messages while a long stored text is typed.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/input.h"
#include "platform/timers.h"

namespace pelvane {

// Key events sent in one go, and the wait before the next chunk. A chunk
// takes a few milliseconds to inject; the wait lets queued messages through.
inline constexpr std::size_t kTypingChunkEvents = 200;
inline constexpr int kTypingChunkIntervalMs = 10;

class ChunkedTyping {
 public:
  ChunkedTyping(platform::Input& input, platform::Timers& timers) : input_(input), timers_(timers) {}
  ~ChunkedTyping() { Cancel(); }
  ChunkedTyping(const ChunkedTyping&) = delete;
  ChunkedTyping& operator=(const ChunkedTyping&) = delete;

  // Sends the first chunk now and the rest on the timer. While a text is
  // still being typed another is refused (false), so two never interleave.
  bool Start(std::vector<platform::KeyEvent> events);
  bool Running() const { return timer_ != 0; }
  // Drops what is not typed yet.
  void Cancel();

 private:
  void SendNextChunk();

  platform::Input& input_;
  platform::Timers& timers_;
  std::vector<platform::KeyEvent> events_;
  std::size_t next_ = 0;
  platform::Timers::Id timer_ = 0;
};

}  // namespace pelvane
