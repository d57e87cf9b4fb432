// Unit Tri: the character classes and counting measures every window uses, the verse index
// and surah tables, the prime-factor text and letter-value sums, and the small routines that
// reverse grid rows and letter-box lines.
//
// Every routine judges one 16-bit code unit at a time. Nothing here keeps mutable state: the
// surah tables `f` and `ff` are constant tables, right from the start of the program.
//
// This folder: this header with tri_letters.cpp, tri_surah.cpp, tri_values.cpp and tri_grid.cpp
// (the unit's routines by subject), and builtin_text.h, the two text variants compiled into
// the program from data/.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ui {
class StringGrid;
class ListBox;
}  // namespace ui

namespace Tri {

// ---------------------------------------------------------------- letters, words, numbers

// A letter: general category Lu, Ll, Lt, Lm or Lo (the tatweel is one, the harakat are not).
bool is_harf(char16_t c);
// A digit: "0" to "9" at or below U+00FF, above it any code unit of category Nd.
bool is_raqm(char16_t c);
// The letter test of every code unit at once (table[c] == is_harf(c)), for the loops that test
// each code unit of a long text.
const std::array<bool, 0x10000>& harf_table();

// The number of letters of s.
int nb_harf(std::u16string_view s);
// True when s holds at least one letter.
bool includ_harf(const std::u16string& s);
// The word count: 0 without letters; else, from the first to the last letter, the blanks
// followed by a non-blank and every CR, plus 1.
int nb_kalimat(const std::u16string& s);
// nb_kalimat of the lines each followed by CR LF, without joining them.
int nb_kalimat_lines(std::span<const std::u16string_view> lines);
// The letters of s in their order, every other code unit left out.
std::u16string khalam(const std::u16string& s);
// The digits of s, joined in their order and read as one decimal number (each digit by its
// value, so Arabic-Indic digits count too); 0 when s holds no digit. std::nullopt when the
// number is above 2147483647 (the letter-box click then shows nothing).
std::optional<int> numberall(const std::u16string& s);
// True when s is not empty and every code unit is a digit.
bool number_only(const std::u16string& s);
// The one reader of numbers that users type: accepts exactly what number_only accepts, reads
// every digit by its value (Arabic-Indic digits included) and gives std::nullopt for a
// rejected input: empty, a non-digit, or a value above 2147483647.
std::optional<int> parse_number(const std::u16string& s);
// s with blanks appended until its length reaches width; never cut.
std::u16string ikmal_jomla(const std::u16string& s, int width);
// The code units of s in reverse order.
std::u16string invers(const std::u16string& s);
// True when one item of the list box equals s exactly (case and length matter).
bool if_inclu(const std::u16string& s, const ui::ListBox& list);

// ---------------------------------------------------------------- verse index, surah tables

constexpr int kSurahCount = 114;
constexpr int kAyaCount = 6236;

// The global verse index of the last verse of each surah, indexed 1 to 114 (f[0] is 0):
// 7, 293, ..., 6230, 6236.
extern const std::array<int, kSurahCount + 1> f;
// The bare name of each surah, indexed 1 to 114 (ff[0] is empty), spelled as in the labels.
extern const std::array<std::u16string, kSurahCount + 1> ff;

// The surah label of the surah holding global verse index k ("001-الفاتحة"); empty outside
// 1 to 6236.
std::u16string name_surah(int k);
// The verse's number within its surah; 0 outside 1 to 6236.
int number_aya(int k);
// The global verse index of the first verse of surah s; 1 outside 1 to 114.
int surah(int s);
// The number of verses of surah s in decimal; empty outside 1 to 114.
std::u16string adad_ayat(int s);
// The surah number (1 to 114) holding global verse index k; 0 outside 1 to 6236.
int surah_of(int k);
// The verse count of surah s as a number; 0 outside 1 to 114.
int aya_count(int s);
// The tables f and ff are constant and always filled; these two give them to the callers
// that fill their view of the surahs when the main window is shown.
const std::array<int, kSurahCount + 1>& surah_souar();
const std::array<std::u16string, kSurahCount + 1>& ism_soura();

// ---------------------------------------------------------------- prime factors, letter values

// The prime factors of n ascending, repeated, joined by "." ("2.2.3" for 12); "1" for 1; "0"
// for 0 and for negative numbers.
std::u16string analys(int n);
// The abjad sum and the natural-sequence sum of the letters U+0621 to U+064A of s.
int jomal_sum(const std::u16string& s);
int tabi3i_sum(const std::u16string& s);
// "     حساب الجمل " + abjad sum + " = " + analys(sum).
std::u16string jomal(const std::u16string& s);
// "     الحساب الطبيعي " + sequence sum + " = " + analys(sum).
std::u16string tabi3i(const std::u16string& s);

// ---------------------------------------------------------------- grid and list routines

// The cells of one table row, field nc holding column c.
struct regi_aya {
  std::u16string n0, n1, n2, n3, n4, n5, n6, n7;
};

// Reverses the data rows 1 to RowCount-1; column 1 (the serial number) stays in place, every
// other column of the grid (up to column 7) moves with its row. Row 0 is not touched.
void retri_aya(ui::StringGrid& grid);
// Reverses the data rows 1 to RowCount-1 with all columns 0 to 6 moving. Row 0 is not touched.
void retri_soura(ui::StringGrid& grid);
// The index of the first line that begins with "---"; -1 when none of the first 128 lines does.
std::int8_t alkhat(const ui::ListBox& list);
// Sorting off, then the lines below the separator in reverse order; the lines up to and
// including the separator stay. Without a separator the list box is left as it is.
void trilistbox(ui::ListBox& list);
// The sum of column col over the data rows above the selection's top row (rows 1 to top-1);
// 0 when the selection begins on row 1. std::nullopt when a summed cell is not a decimal
// integer (the empty row of the no-results state); the caller then shows nothing.
std::optional<int> a3dad_sabika(const ui::StringGrid& grid, int col);
// The same sum over the data rows 1 to top-1 for a row given by the caller (the selection
// statistics count the rows above the row shown in the display box).
std::optional<int> a3dad_sabika(const ui::StringGrid& grid, int col, int top);

}  // namespace Tri
