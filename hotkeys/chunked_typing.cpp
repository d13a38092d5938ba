#include "hotkeys/chunked_typing.h"

#include <algorithm>

#include "hotkeys/key_sequence.h"

namespace pelvane {
namespace {

constexpr std::uint32_t kModifierKeys[] = {kVkShift, kVkControl, kVkMenu};

}  // namespace

bool ChunkedTyping::Start(std::vector<platform::KeyEvent> events) {
  if (Running()) return false;
  events_ = std::move(events);
  next_ = 0;
  held_ = {};
  if (!input_.ModifiersHeld()) {
    Begin();
    return true;
  }
  // The keys of the hotkey that asked for the text are still down: typed
  // now, the text would come out as Ctrl+Alt+letters.
  waitedMs_ = 0;
  timer_ = timers_.StartRepeating(kModifierPollMs, [this] {
    waitedMs_ += kModifierPollMs;
    if (input_.ModifiersHeld() && waitedMs_ < kModifierWaitMs) return;
    timers_.Stop(timer_);
    timer_ = 0;
    Begin();
  });
  return true;
}

void ChunkedTyping::Begin() {
  SendNextChunk();
  if (next_ < events_.size()) timer_ = timers_.StartRepeating(kTypingChunkIntervalMs, [this] { SendNextChunk(); });
}

void ChunkedTyping::Cancel() {
  timers_.Stop(timer_);
  timer_ = 0;
  events_.clear();
  next_ = 0;
  // A text cut off inside a group ("+(...)") must not leave Shift down.
  std::vector<platform::KeyEvent> release;
  for (std::size_t i = 0; i < held_.size(); ++i) {
    if (held_[i] > 0) release.push_back({platform::KeyEvent::Kind::Key, kModifierKeys[i], true});
  }
  held_ = {};
  if (!release.empty()) input_.ContinueKeys(release);
}

void ChunkedTyping::SendNextChunk() {
  const std::size_t end = std::min(events_.size(), next_ + kTypingChunkEvents);
  const std::vector<platform::KeyEvent> chunk(events_.begin() + static_cast<std::ptrdiff_t>(next_),
                                              events_.begin() + static_cast<std::ptrdiff_t>(end));
  Send(chunk, next_ == 0);
  next_ = end;
  if (next_ >= events_.size()) Cancel();
}

void ChunkedTyping::Send(const std::vector<platform::KeyEvent>& chunk, bool first) {
  for (const auto& e : chunk) {
    const auto* key = std::find(std::begin(kModifierKeys), std::end(kModifierKeys), e.code);
    if (e.kind != platform::KeyEvent::Kind::Key || key == std::end(kModifierKeys)) continue;
    held_[static_cast<std::size_t>(key - std::begin(kModifierKeys))] += e.up ? -1 : 1;
  }
  // Only the first chunk lets go of the hotkey's own modifiers; later ones
  // find the text's own modifiers held and must leave them down.
  if (first) {
    if (!chunk.empty()) input_.SendKeys(chunk);
  } else {
    input_.ContinueKeys(chunk);
  }
}

}  // namespace pelvane
