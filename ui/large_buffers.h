// Buffers for whole texts. A text file's bytes and its text take tens or hundreds of megabytes,
// and memory that the system hands out a small page at a time costs a fault per page when it is
// first written: on many machines, virtual ones above all, more than reading the disk. A buffer
// that large asks for the system's large pages where it has them.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace ui::files {

// Asks for large pages for the whole large pages inside [start, start + bytes), not yet written.
inline void AskLargePages([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#ifdef __linux__
  constexpr std::uintptr_t kPage = std::uintptr_t{2} << 20;
  if (bytes < 4 * kPage) return;
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(start) + kPage - 1) & ~(kPage - 1);
  const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(kPage - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

// Makes an empty string `size` elements long (zeros), its memory asked for as above first.
template <class String>
void ResizeLarge(String& s, std::size_t size) {
  s.reserve(size);
  AskLargePages(s.data(), s.capacity() * sizeof(typename String::value_type));
  s.resize(size);
}

}  // namespace ui::files
