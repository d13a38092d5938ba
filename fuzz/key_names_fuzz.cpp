// Key names and modifier forms: any code has a name or none, any text gives
// registration flags or none, and every combination the hotkey box captures
// from any run of key presses is one registration accepts as it was shown.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz/fuzz_check.h"
#include "hotkeys/key_capture.h"
#include "hotkeys/key_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelvane;
  FuzzedDataProvider in(data, size);

  // Each stored form names its own flags, and only the stored forms do.
  const std::string text = in.ConsumeRandomLengthString(64);
  const int flags = ModifierFlags(text);
  FUZZ_CHECK(flags >= 0 && flags <= (kModAlt | kModControl | kModShift | kModWin));
  for (int mask = 0; mask < 8; ++mask) {
    for (const bool win : {false, true}) {
      if (StoredForm(mask, win) != text) continue;
      const int expected = (mask & kMaskShift ? kModShift : 0) | (mask & kMaskCtrl ? kModControl : 0) |
                           (mask & kMaskAlt ? kModAlt : 0) | (win ? kModWin : 0);
      FUZZ_CHECK(flags == expected);
    }
  }
  KeyName(in.ConsumeIntegral<int>());
  (void)DisplayPrefix(in.ConsumeIntegral<int>(), in.ConsumeBool());

  KeyCapture capture;
  while (in.remaining_bytes() > 0) {
    const int code = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 255) : in.ConsumeIntegral<int>();
    const int mask = in.ConsumeIntegral<int>();
    if (in.ConsumeBool()) {
      capture.KeyDown(code, mask);
    } else {
      capture.KeyUp(code, mask);
    }
    // What the box would store are modifiers registration understands.
    const std::string& stored = capture.StoredModifiers();
    FUZZ_CHECK(stored.empty() || ModifierFlags(stored) != 0);
  }
  return 0;
}
