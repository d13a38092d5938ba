// Typing a long text a chunk at a time from the timers.
#include <gtest/gtest.h>

#include <map>

#include "hotkeys/chunked_typing.h"
#include "hotkeys/key_sequence.h"
#include "tests/fakes/fakes.h"

namespace pelvane {
namespace {

using platform::KeyEvent;

// Each batch handed to the fake input is one element of input.sent. AllSent joins them to compare
// with the whole sequence.
struct ChunkedTypingTest : testing::Test {
  std::vector<KeyEvent> AllSent() const {
    std::vector<KeyEvent> all;
    for (const auto& batch : input.sent) all.insert(all.end(), batch.begin(), batch.end());
    return all;
  }
  pelvane_test::FakeInput input;
  pelvane_test::FakeTimers timers;
  // Declared after input and timers, so it is built after them and destroyed before them.
  ChunkedTyping typing{input, timers};
};

TEST_F(ChunkedTypingTest, AShortTextGoesInOneBatchAtOnce) {
  const auto events = ParseKeySequence("+a中~");
  // A short sequence is sent at once in one batch, with no timer left running.
  EXPECT_TRUE(typing.Start(events));
  ASSERT_EQ(input.sent.size(), 1u);
  EXPECT_EQ(input.sent[0], events);
  EXPECT_FALSE(typing.Running());
  EXPECT_EQ(timers.RunningCount(), 0u);
}

TEST_F(ChunkedTypingTest, ALongTextGoesOnFromTheTimerInOrderAndEnds) {
  // A held Shift spans every chunk: later chunks continue, they never let go first.
  const auto events = ParseKeySequence("+(" + std::string(1000, 'a') + ")");
  // Rounds up, so a partly filled last chunk still counts as a chunk.
  const std::size_t chunks = (events.size() + kTypingChunkEvents - 1) / kTypingChunkEvents;
  ASSERT_GT(chunks, 3u);
  typing.Start(events);
  EXPECT_EQ(input.sent.size(), 1u);
  EXPECT_TRUE(typing.Running());
  // The first chunk goes out in Start, and one more follows each interval.
  timers.Advance(kTypingChunkIntervalMs);
  EXPECT_EQ(input.sent.size(), 2u);
  timers.Advance(static_cast<long long>(chunks) * kTypingChunkIntervalMs);
  EXPECT_EQ(input.sent.size(), chunks);
  // Every batch but the first is sent as a continuation, so held modifiers are not let go between
  // chunks.
  EXPECT_EQ(input.continued, static_cast<int>(chunks) - 1);
  for (const auto& batch : input.sent) EXPECT_LE(batch.size(), kTypingChunkEvents);
  EXPECT_EQ(AllSent(), events);
  EXPECT_FALSE(typing.Running());
  EXPECT_EQ(timers.RunningCount(), 0u);
}

TEST_F(ChunkedTypingTest, ASecondTextWaitsUntilTheFirstIsDone) {
  const auto first = ParseKeySequence(std::string(1000, 'a'));
  typing.Start(first);
  // Start refuses while a text is running. AllSent later equals only the first text, so "b" was
  // dropped, not queued.
  EXPECT_FALSE(typing.Start(ParseKeySequence("b")));
  timers.Advance(10 * kTypingChunkIntervalMs);
  EXPECT_EQ(AllSent(), first);
  EXPECT_TRUE(typing.Start(ParseKeySequence("b")));
  EXPECT_EQ(input.sent.back(), ParseKeySequence("b"));
}

TEST_F(ChunkedTypingTest, TheTextWaitsForTheHotkeysModifiersToBeLetGoAtMostOneSecond) {
  const auto events = ParseKeySequence("ab");
  // Let go after 300 ms: typed then, not as Ctrl+Alt+letters before.
  input.modifiersHeld = true;
  EXPECT_TRUE(typing.Start(events));
  EXPECT_TRUE(typing.Running());
  EXPECT_FALSE(typing.Start(ParseKeySequence("c")));
  timers.Advance(300);
  EXPECT_TRUE(input.sent.empty());
  input.modifiersHeld = false;
  // Release is noticed at the next poll, and the whole text is then sent in one batch.
  timers.Advance(kModifierPollMs);
  EXPECT_EQ(input.sent, (std::vector<std::vector<KeyEvent>>{events}));
  EXPECT_FALSE(typing.Running());
  // Still held after a second: typed anyway, the input letting go of them.
  input.sent.clear();
  input.modifiersHeld = true;
  typing.Start(events);
  // Nothing is sent before kModifierWaitMs has passed. At that point the text goes out in one
  // batch anyway.
  timers.Advance(kModifierWaitMs - kModifierPollMs);
  EXPECT_TRUE(input.sent.empty());
  timers.Advance(kModifierPollMs);
  EXPECT_EQ(input.sent, (std::vector<std::vector<KeyEvent>>{events}));
  EXPECT_EQ(input.continued, 0);
  EXPECT_EQ(timers.RunningCount(), 0u);
}

TEST_F(ChunkedTypingTest, ATextCutOffInsideAGroupLeavesNoModifierDown) {
  typing.Start(ParseKeySequence("^+(" + std::string(1000, 'a') + ")"));
  timers.Advance(kTypingChunkIntervalMs);
  typing.Cancel();
  // What the text pressed, it let go of.
  std::map<std::uint32_t, int> down;
  for (const auto& e : AllSent()) {
    if (e.kind == KeyEvent::Kind::Key) down[e.code] += e.up ? -1 : 1;
  }
  EXPECT_EQ(down[kVkShift], 0);
  EXPECT_EQ(down[kVkControl], 0);
  EXPECT_EQ(down[kVkMenu], 0);
  EXPECT_EQ(timers.RunningCount(), 0u);
}

TEST_F(ChunkedTypingTest, CancelAndDestructionStopTheTimer) {
  typing.Start(ParseKeySequence(std::string(1000, 'a')));
  typing.Cancel();
  EXPECT_EQ(timers.RunningCount(), 0u);
  {
    // Leaving this scope destroys the object, which must stop its timer. Advancing the clock
    // afterwards sends nothing more.
    ChunkedTyping other(input, timers);
    other.Start(ParseKeySequence(std::string(1000, 'a')));
    EXPECT_EQ(timers.RunningCount(), 1u);
  }
  EXPECT_EQ(timers.RunningCount(), 0u);
  const std::size_t sent = input.sent.size();
  timers.Advance(1000);
  EXPECT_EQ(input.sent.size(), sent);
}

}  // namespace
}  // namespace pelvane
