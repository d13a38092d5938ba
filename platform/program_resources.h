// The resources of a Windows program file (a PE image) read from its bytes,
// without the system mapping the file: enough to find the picture of a
// program quickly. Every offset and size in the file is checked before it is
// used; anything this reader is not sure of comes back as "cannot say", and
// the caller asks the system instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelvane::platform {

// Reads up to `size` bytes at `offset` into `out`; returns how many it read
// (fewer at the end of the file, 0 when it cannot read).
using ReadFileBytes = std::function<size_t(uint64_t offset, void* out, size_t size)>;

inline constexpr uint16_t kIconResource = 3;        // one picture of an icon
inline constexpr uint16_t kIconGroupResource = 14;  // an icon: its pictures by size

class ProgramResources {
 public:
  // The file's headers and the top of its resource directory; nullopt when
  // the file is not a PE image or its headers do not hold together. A PE
  // image without resources opens, with no types.
  static std::optional<ProgramResources> Open(ReadFileBytes read);

  // Whether the file has resources of `type` (by number).
  bool Has(uint16_t type) const;
  // The data of the resource of `type` at `index` in the directory's order
  // (the named ones first, then by number), the way the system counts a
  // file's icons; nullopt when there is none, it has more than one language
  // (the system would choose among them), or it cannot be read whole.
  std::optional<std::string> At(uint16_t type, size_t index) const;
  // The data of the resource of `type` numbered `id`, on the same terms.
  std::optional<std::string> Numbered(uint16_t type, uint16_t id) const;

 private:
  struct Section {
    uint32_t address = 0, size = 0, fileOffset = 0;
  };
  struct Entry {
    uint32_t id = 0;  // the name's offset, with the top bit, for a named entry
    uint32_t offset = 0;  // with the top bit when it leads to a directory
  };

  ProgramResources(ReadFileBytes read, std::vector<Section> sections, uint32_t root, uint32_t rootSize);
  std::optional<std::vector<Entry>> Directory(uint32_t offset) const;
  std::optional<Entry> TypeEntry(uint16_t type) const;
  std::optional<std::string> DataOf(const Entry& name) const;
  std::optional<uint64_t> FileOffset(uint32_t address, uint32_t size) const;
  bool Read(uint64_t offset, void* out, size_t size) const;

  ReadFileBytes read_;
  std::vector<Section> sections_;
  uint32_t root_ = 0, rootSize_ = 0;  // the resource directory's address and size
  std::vector<Entry> types_;
};

// Whether `bytes` hold an icon group the system can read: its header, and an
// entry for each picture it counts.
bool IsIconGroup(const std::string& bytes);

}  // namespace pelvane::platform
