// The words of a verse line, for tests and benchmarks that build lists of the text's words.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace verse_words {

// The words of the line, as the blanks between them part them, in order.
inline std::vector<std::u16string> WordsOf(const std::u16string& line) {
  std::vector<std::u16string> words;
  size_t start = 0;
  while (start <= line.size()) {
    const size_t end = std::min(line.find(u' ', start), line.size());
    words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace verse_words
