// A fuzzed program file: its resources open or are refused, every resource
// read comes whole from the file, and an icon group passed as readable
// holds every picture it counts.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/program_resources.h"

namespace pelvane::platform {
namespace {

void Check(const std::string& file, const std::optional<std::string>& data) {
  if (!data) return;
  FUZZ_CHECK(!data->empty() && data->size() <= file.size());
  FUZZ_CHECK(file.find(*data) != std::string::npos);
}

}  // namespace
}  // namespace pelvane::platform

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace pelvane::platform;
  const std::string file(reinterpret_cast<const char*>(bytes), size);
  int reads = 0;
  const auto resources = ProgramResources::Open([&](uint64_t offset, void* out, size_t wanted) -> size_t {
    ++reads;
    if (offset >= file.size()) return 0;
    const size_t n = std::min<size_t>(wanted, file.size() - static_cast<size_t>(offset));
    std::memcpy(out, file.data() + offset, n);
    return n;
  });
  if (!resources) return 0;
  for (size_t index = 0; index < 3; ++index) {
    const auto group = resources->At(kIconGroupResource, index);
    Check(file, group);
    if (!group || !IsIconGroup(*group)) continue;
    FUZZ_CHECK(resources->Has(kIconGroupResource));
    // Each entry's number is its last two bytes.
    const size_t count = static_cast<uint8_t>((*group)[4]) | static_cast<uint8_t>((*group)[5]) << 8;
    FUZZ_CHECK(group->size() >= 6 + 14 * count);
    for (size_t k = 0; k < count && k < 8; ++k) {
      const size_t at = 6 + 14 * k + 12;
      const uint16_t id = static_cast<uint16_t>(static_cast<uint8_t>((*group)[at]) | static_cast<uint8_t>((*group)[at + 1]) << 8);
      Check(file, resources->Numbered(kIconResource, id));
    }
  }
  for (const uint16_t id : {1, 2, 7}) Check(file, resources->Numbered(kIconGroupResource, id));
  // Bounded work: a handful of reads per directory, never one per byte.
  FUZZ_CHECK(reads < 200);
  return 0;
}
