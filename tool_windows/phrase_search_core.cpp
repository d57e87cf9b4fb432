/*
 * Decides where phrases match in a text and counts the matches for the phrase searches. MatchAt is
 * the test for a single position, used by ScanCount for its phrases and by Occurrences for the
 * empty phrase. AllCount sums Occurrences, while the begin and end tests and the counting of
 * non-empty phrases go to search_core. Nothing is kept between calls, so they can come in any
 * order.
 */
#include <span>

#include "main_window/search_core.h"
#include "text/tri.h"
#include "tool_windows/phrase_search.h"

namespace phrase_search {

namespace {

// A letter stands at pos; the positions outside the text are non-letters.
bool letterAt(std::u16string_view text, std::ptrdiff_t pos) {
  return pos >= 0 && pos < static_cast<std::ptrdiff_t>(text.size()) && Tri::is_harf(text[static_cast<size_t>(pos)]);
}

}  // namespace

bool MatchAt(std::u16string_view text, std::u16string_view phrase, size_t pos, bool independent) {
  const size_t L = phrase.size();
  // Testing pos against the size first keeps the unsigned subtraction from wrapping.
  if (pos > text.size() || L > text.size() - pos) return false;
  // pos may equal the text size when the phrase is empty, so text[pos] and phrase[0] are read only
  // when L > 0.
  if (L > 0 && (text[pos] != phrase[0] || text.substr(pos, L) != phrase)) return false;
  if (!independent) return true;
  const auto p = static_cast<std::ptrdiff_t>(pos);
  return !letterAt(text, p - 1) && !letterAt(text, p + static_cast<std::ptrdiff_t>(L));
}

int Occurrences(std::u16string_view text, std::u16string_view phrase, bool independent) {
  if (!phrase.empty()) return search_core::CountOccurrences(text, phrase, independent);
  int count = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) count += MatchAt(text, phrase, pos, independent);
  return count;
}

int ScanCount(std::u16string_view text, std::span<const std::u16string> phrases, bool independent) {
  const size_t length = text.size();
  int c = 0;
  size_t p = 0;  // the position of the pass, counted from 1
  while (p < length) {
    ++p;
    for (const std::u16string& phrase : phrases) {
      // Most phrases fail on their first code unit: that test comes first.
      if (!phrase.empty() && p - 1 < length && text[p - 1] != phrase[0]) continue;
      if (!MatchAt(text, phrase, p - 1, independent)) continue;
      ++c;
      // In "abab" with the one phrase "ab", the match at index 0 moves p from 1 to 3, the next
      // pass tests index 3, and the count is 1.
      if (phrase.size() > 1) p += phrase.size();
    }
  }
  return c;
}

int AllCount(std::u16string_view text, std::span<const std::u16string> phrases, bool independent) {
  int c = 0;
  for (const std::u16string& phrase : phrases) {
    const int k = Occurrences(text, phrase, independent);
    if (k == 0) return 0;
    c += k;
  }
  return c;
}

bool BeginsWithAny(std::u16string_view text, std::span<const std::u16string> phrases, bool independent) {
  for (const std::u16string& phrase : phrases)
    if (search_core::Begins(text, phrase, independent)) return true;
  return false;
}

bool EndsWithAny(std::u16string_view text, std::span<const std::u16string> phrases, bool independent) {
  for (const std::u16string& phrase : phrases)
    if (search_core::Ends(text, phrase, independent)) return true;
  return false;
}

}  // namespace phrase_search
