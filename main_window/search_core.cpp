/*
 * Counts a phrase in texts by comparing UTF-16 code units, and tests whether a text begins or ends
 * with it. CountOccurrences does the matching for CountBoth and Scan, which add up its results and
 * so share its rules. With exact on, letterAt judges the neighbours of a match. No state is kept
 * between calls.
 */
#include "main_window/search_core.h"

#include <cstring>

#include "text/tri.h"

namespace search_core {

namespace {

// The position is signed so that -1, the place before the first code unit, can be asked for and
// answers false.
bool letterAt(std::u16string_view text, std::ptrdiff_t pos) {
  if (pos < 0 || pos >= static_cast<std::ptrdiff_t>(text.size())) return false;
  return Tri::is_harf(text[static_cast<size_t>(pos)]);
}

}  // namespace

int CountOccurrences(std::u16string_view text, std::u16string_view phrase, bool exact) {
  const size_t L = phrase.size();
  // Must come before last is computed, as the unsigned subtraction would wrap for a longer phrase.
  if (L == 0 || L > text.size()) return 0;
  const char16_t* const t = text.data();
  const char16_t* const ph = phrase.data();
  const char16_t first = ph[0];
  const size_t rest = (L - 1) * sizeof(char16_t);
  const size_t last = text.size() - L;  // last start position where the phrase fits
  int count = 0;
  if (L == 1 && !exact) {
    // A single code unit: every equal one counts (no branch per position).
    for (size_t p = 0; p <= last; ++p) count += t[p] == first;
    return count;
  }
  const char16_t final = ph[L - 1];
  for (size_t p = 0; p <= last; ++p) {
    // The first and the last code unit before the whole comparison.
    if (t[p] != first || t[p + L - 1] != final) continue;
    // Up to two code units, the first and last are the whole phrase.
    if (L > 2 && std::memcmp(t + p + 1, ph + 1, rest) != 0) continue;
    if (exact && (letterAt(text, static_cast<std::ptrdiff_t>(p) - 1) ||
                  letterAt(text, static_cast<std::ptrdiff_t>(p + L))))
      continue;
    // p advances by one even after a match: a doubled unit is found twice in a run of three, at 0
    // and 1.
    ++count;
  }
  return count;
}

bool Begins(std::u16string_view text, std::u16string_view phrase, bool exact) {
  const size_t j = phrase.size();
  // Unlike in CountOccurrences, an empty phrase passes this comparison.
  if (j > text.size() || text.substr(0, j) != phrase) return false;
  return !exact || !letterAt(text, static_cast<std::ptrdiff_t>(j));
}

bool Ends(std::u16string_view text, std::u16string_view phrase, bool exact) {
  const size_t j = phrase.size();
  if (j > text.size() || text.substr(text.size() - j) != phrase) return false;
  return !exact || !letterAt(text, static_cast<std::ptrdiff_t>(text.size() - j) - 1);
}

int CountBoth(std::u16string_view text, std::u16string_view a, std::u16string_view b, bool exact) {
  int c = CountOccurrences(text, a, exact);
  if (b != a) c += CountOccurrences(text, b, exact);
  return c;
}

ScanResult Scan(const std::vector<std::u16string>& texts, std::u16string_view phrase, bool exact) {
  ScanResult r;
  for (size_t i = 0; i < texts.size(); ++i) {
    int c = CountOccurrences(texts[i], phrase, exact);
    if (c > 0) {
      r.hits.push_back({static_cast<int>(i), c});
      r.total += c;
    }
  }
  return r;
}

}  // namespace search_core
