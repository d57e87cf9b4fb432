// The matching rules of the phrase list window's searches, free of any window: a phrase
// matches at a position of a text by plain comparison (substring matching) or, with
// independent matching, only where the code units on both sides of it are not letters (the
// ends of the text count as non-letters). Positions are 0-based here.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace phrase_search {

// The phrase matches at position pos of the text; a phrase that would run past the end does
// not. The empty phrase matches wherever it fits (independently: between two non-letters).
bool MatchAt(std::u16string_view text, std::u16string_view phrase, size_t pos, bool independent);

// Occurrences of the phrase at the positions 0 .. length-1 of the text, overlapping ones all
// counted.
int Occurrences(std::u16string_view text, std::u16string_view phrase, bool independent);

// The scan count of "at least one phrase": one pass over the text; at each position the
// phrases are tried in list order, and a match of a phrase longer than one code unit moves
// the position past it at once, so that the phrases after it are tried there and the next
// pass starts one further on. 0 when nothing matches.
int ScanCount(std::u16string_view text, std::span<const std::u16string> phrases, bool independent);

// The sum of every phrase's occurrences, or 0 as soon as one phrase does not occur (an empty
// list gives 0 too).
int AllCount(std::u16string_view text, std::span<const std::u16string> phrases, bool independent);

// Some phrase begins (ends) the text. Independently, only the code unit after (before) the
// phrase is tested, so a phrase equal to the whole text begins and ends it in either mode.
bool BeginsWithAny(std::u16string_view text, std::span<const std::u16string> phrases, bool independent);
bool EndsWithAny(std::u16string_view text, std::span<const std::u16string> phrases, bool independent);

}  // namespace phrase_search
