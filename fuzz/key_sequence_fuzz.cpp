// The key-sequence notation: any text parses, modifiers always come up again,
// the events stay bounded, and the work grows linearly: the text repeated to
// a long one must still parse within a time bound, which a parser that is
// quadratic in some construct (a brace without an end) misses by far.
#include <algorithm>
#include <ctime>
#include <string>

#include "fuzz/fuzz_check.h"
#include "hotkeys/key_sequence.h"

namespace pelvane {
namespace {

// Long enough that quadratic work takes seconds; linear work takes a few
// milliseconds, even with the sanitizers. A text that types many keys per
// character (repeats) is repeated less, to about as many events.
constexpr std::size_t kAmplifiedLength = 16 * 1024;
constexpr std::size_t kAmplifiedEvents = 64 * 1024;
constexpr double kAmplifiedCpuSeconds = 1.0;

void CheckBalanced(const std::vector<platform::KeyEvent>& events) {
  int held[3] = {0, 0, 0};
  for (const auto& e : events) {
    if (e.kind == platform::KeyEvent::Kind::Key && e.code >= kVkShift && e.code <= kVkMenu) {
      held[e.code - kVkShift] += e.up ? -1 : 1;
      FUZZ_CHECK(held[e.code - kVkShift] >= 0);
    }
  }
  for (int h : held) FUZZ_CHECK(h == 0);
}

}  // namespace
}  // namespace pelvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelvane;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto events = ParseKeySequence(text);
  CheckBalanced(events);
  FUZZ_CHECK(events.size() <= kMaxTypedEvents + 2 * text.size());
  if (text.empty()) return 0;

  const std::size_t copies = std::max<std::size_t>(
      1, std::min(kAmplifiedLength / text.size(), kAmplifiedEvents / std::max<std::size_t>(1, events.size())));
  std::string amplified;
  amplified.reserve(copies * text.size());
  for (std::size_t i = 0; i < copies; ++i) amplified += text;
  const std::clock_t start = std::clock();
  const auto many = ParseKeySequence(amplified);
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  CheckBalanced(many);
  FUZZ_CHECK(seconds < kAmplifiedCpuSeconds);
  return 0;
}
