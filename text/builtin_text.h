// The built-in text: both variants of the 6236 verses, compiled into the program.
// Line k-1 of a variant is the verse with global verse index k.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {

constexpr int kVerseCount = 6236;

// The apart variant's verses taken as one text, a line each: its words and its letters. They
// are what the verse table's text column counts when the program starts; a test counts them
// again in the text as compiled.
constexpr int kApartWords = 86966;
constexpr int kApartLetters = 322604;

// The variant with the conjunction waw joined to the next word (wawJoined) or apart.
const std::vector<std::u16string>& VerseLines(bool wawJoined);
// The same lines as a list of one's own, read out of the program each time.
std::vector<std::u16string> LoadVerseLines(bool wawJoined);

// The verse with global verse index k (1 to 6236) of a variant as compiled in: no list of
// lines is built to read it.
std::u16string_view CompiledVerse(int k, bool wawJoined);

// The verse with global verse index k (1 to 6236) of a variant.
inline const std::u16string& Verse(int k, bool wawJoined) { return VerseLines(wawJoined).at(static_cast<size_t>(k - 1)); }

}  // namespace text
