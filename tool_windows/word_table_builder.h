// The word-table builder shared by the word statistics of the main window and the word table
// window's complementary table: the scope text, the scan that cuts a text into words and keeps
// the distinct ones in order of first appearance, the window caption's tail, and the writing
// of the word table with its summary line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls.h"

class TForm1;
class TForm3;

namespace word_table {

// The text a word statistic scans and the 1-based position where the scan starts.
struct Scope {
  std::u16string text;
  int start = 1;
};
// With the scope switch on: the verse table's text column (header cell included, from position
// 17, just after the header's 16 characters) or, in the surah table, the display box; with it
// off: the whole active text variant, every line followed by CR LF.
Scope ScopeText(const TForm1& f);

// The end of a statistic's caption, after its head: `whole` for the whole text, `rows` + the
// number of table rows + `rowsEnd` for a part of the verse table, `surah` + the name of the
// selected surah for the surah shown with the scope switch on.
struct Tails {
  std::u16string whole, rows, rowsEnd, surah;
};
std::u16string Caption(const TForm1& f, const std::u16string& head, const Tails& tails);
// The tails of most statistics ("  في القرآن الكريم كله", "  في " ... "  آية المعروضة في جدول
// الآيات", "  في سورة ").
Tails DefaultTails();

// A distinct word and its number of occurrences.
struct Entry {
  std::u16string word;
  int count = 0;
};
struct Words {
  std::vector<Entry> entries;  // in order of first appearance
  int T = 0;                   // the words that passed the test, repeats included
};

using WordTest = std::function<bool(const std::u16string&)>;

// Cuts text into words (maximal runs of letters) from position `start` (1-based), keeps those
// that pass `test` (every word when it is empty), and moves the gauge to the position that
// completes each word; the gauge's maximum becomes the length of the text.
Words Scan(const std::u16string& text, int start, const WordTest& test, ui::Gauge& gauge);

// The word summary line: "الكلمات " T "    النوع " n "    الحروف " L.
std::u16string SummaryLine(long long T, long long n, long long L);

// Writes the word table of the window from the words found: the preview emptied, the five
// headers, one row per word and, with words, the highlight phrases (`highlight`), the preview
// of the first word, row 1 selected and the summary line; without words the no-results state.
// The caller has written the caption and enables the order selector afterwards.
void Fill(TForm3& w, const Words& words, const std::function<void()>& highlight);

}  // namespace word_table
