// Finding word number k and letter number k of a text, and the percentage text of the
// locators, free of any window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace locate_core {

// Word k (from 1) of a scanned text, which is the display box's text with one blank appended.
// A word ends at a blank followed by a non-blank (the end of the text counting as a non-blank)
// or at a line feed; the word runs from after the nearest blank or line feed before it (or
// from the start) to the code unit before its end.
struct WordFound {
  int start = 0;           // first code unit of the word
  int length = 0;          // code units marked
  int lettersThrough = 0;  // letters of the text from its start through the end of the word
};
std::optional<WordFound> FindWord(std::u16string_view scanned, int k);

// The position of letter k (from 1) of the text, or nothing when it has fewer letters.
std::optional<int> FindLetter(std::u16string_view text, int k);

// The percentage as "% 00.00000": "%", a blank, at least two integer digits, exactly five
// decimals (rounded half away from zero on the value's decimal digits), the decimal separator
// of the user's locale; the digits do not depend on the C locale.
std::u16string PercentText(double value);
// The same with an explicit decimal separator.
std::u16string PercentText(double value, std::u16string_view decimalSeparator);

// The decimal separator of the user's locale settings.
std::u16string LocaleDecimalSeparator();

}  // namespace locate_core
