#include "hotkeys/chunked_typing.h"

#include <algorithm>

namespace pelvane {

bool ChunkedTyping::Start(std::vector<platform::KeyEvent> events) {
  if (Running()) return false;
  events_ = std::move(events);
  next_ = 0;
  SendNextChunk();
  if (next_ < events_.size()) timer_ = timers_.StartRepeating(kTypingChunkIntervalMs, [this] { SendNextChunk(); });
  return true;
}

void ChunkedTyping::Cancel() {
  timers_.Stop(timer_);
  timer_ = 0;
  events_.clear();
  next_ = 0;
}

void ChunkedTyping::SendNextChunk() {
  const std::size_t end = std::min(events_.size(), next_ + kTypingChunkEvents);
  const std::vector<platform::KeyEvent> chunk(events_.begin() + static_cast<std::ptrdiff_t>(next_),
                                              events_.begin() + static_cast<std::ptrdiff_t>(end));
  // Only the first chunk lets go of the hotkey's own modifiers; later ones
  // find the text's own modifiers held and must leave them down.
  if (next_ == 0) {
    if (!chunk.empty()) input_.SendKeys(chunk);
  } else {
    input_.ContinueKeys(chunk);
  }
  next_ = end;
  if (next_ >= events_.size()) Cancel();
}

}  // namespace pelvane
