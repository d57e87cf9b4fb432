// The two text variants as compiled into the program (generated from data/).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace text::data {

// A variant: its lines one after another, each ended by a line feed, and where each line
// starts (one place more than there are lines: the end of the text).
struct Variant {
  const char16_t* text;
  const std::uint32_t* starts;

  // Line i (0-based), without its line feed.
  std::u16string_view Line(int i) const {
    const std::uint32_t from = starts[i];
    return {text + from, starts[i + 1] - from - 1};
  }
};

// Where each of the `lines` lines of `text` starts, worked out when the program is compiled.
template <int lines, std::size_t size>
constexpr std::array<std::uint32_t, lines + 1> LineStarts(const char16_t (&text)[size]) {
  std::array<std::uint32_t, lines + 1> at{};
  std::uint32_t p = 0;
  for (int i = 0; i < lines; ++i) {
    at[static_cast<std::size_t>(i)] = p;
    while (p < size - 1 && text[p] != u'\n') ++p;
    if (p == size - 1) throw "the text has fewer lines than counted";  // stops the compilation
    ++p;
  }
  if (p != size - 1) throw "the text has more lines than counted";
  at[static_cast<std::size_t>(lines)] = p;
  return at;
}

extern const int kLineCount;
extern const Variant kJoinedLines;  // the conjunction waw joined to the next word
extern const Variant kApartLines;   // the conjunction waw as a word of its own

}  // namespace text::data
