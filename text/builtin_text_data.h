// The two text variants as compiled into the program (generated from data/).
#pragma once

namespace text::data {

extern const int kLineCount;
extern const char16_t* const kJoinedLines[];  // the conjunction waw joined to the next word
extern const char16_t* const kApartLines[];   // the conjunction waw as a word of its own

}  // namespace text::data
