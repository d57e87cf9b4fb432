// The counting rules of the phrase search and of the verse statistics, free of any window:
// the occurrence count (overlapping occurrences, optionally only free-standing ones), the
// begin and end tests of a text, and the scans over the verses of a text variant.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace search_core {

// Occurrences of `phrase` in `text`, every start position tried so that overlapping
// occurrences all count. With `exact`, an occurrence counts only when the code units just
// before and just after it are not letters; the ends of the text count as non-letters.
// An empty phrase occurs nowhere.
int CountOccurrences(std::u16string_view text, std::u16string_view phrase, bool exact);

// The text begins with `phrase`; with `exact`, the code unit after it is also a non-letter
// (the end of the text counts as one). A phrase longer than the text never begins it.
bool Begins(std::u16string_view text, std::u16string_view phrase, bool exact);
// The text ends with `phrase`; with `exact`, the code unit before it is also a non-letter
// (the start of the text counts as one).
bool Ends(std::u16string_view text, std::u16string_view phrase, bool exact);

// Count of the two-phrase statistic: the occurrences of `a`, plus those of `b` when it
// differs from `a`.
int CountBoth(std::u16string_view text, std::u16string_view a, std::u16string_view b, bool exact);

// One text that holds the phrase: its position in the list scanned (0-based) and its count.
struct Hit {
  int index = 0;
  int count = 0;
};

// Every text of `texts` (in order) with at least one occurrence, and the total.
struct ScanResult {
  std::vector<Hit> hits;
  long long total = 0;
};
ScanResult Scan(const std::vector<std::u16string>& texts, std::u16string_view phrase, bool exact);

}  // namespace search_core
