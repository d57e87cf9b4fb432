// Small pieces shared by the phrase search, the verse statistics and the locators of the main
// window: the totals of the verse table's text column, the sixth ordering option, and the
// reading of table cells and typed numbers.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "text/tri.h"

namespace search_frame {

// The sixth ordering option that marks the repetition column as holding counts.
inline constexpr const char16_t* kRepetitionOption = u" التكرار";

// Word and letter totals of the verse table: the word and letter counts of the whole text
// column (every cell, the header "نص الآية الكريمة" included, each followed by CR LF) less the
// header's 3 words and 14 letters.
struct Totals {
  long long words = 0;
  long long letters = 0;
};
inline Totals VerseTableTotals(const TForm1& f) {
  const std::u16string column = f.StringGrid1->ColText(4);
  return {Tri::nb_kalimat(column) - 3, Tri::nb_harf(column) - 14};
}

// "    مجموع الكلمات " + W + "    مجموع الحروف " + L of the verse table.
inline std::u16string TotalsText(const TForm1& f) {
  const Totals t = VerseTableTotals(f);
  return u"    مجموع الكلمات " + num::Str(t.words) + u"    مجموع الحروف " + num::Str(t.letters);
}

// Whether the selector holds the sixth ordering option.
inline bool HasRepetitionOption(const TForm1& f) { return f.RadioGroup1->Items.Count() > 5; }

// Adds the sixth ordering option when the selector has exactly five.
inline void AddRepetitionOption(TForm1& f) {
  if (f.RadioGroup1->Items.Count() == 5) f.RadioGroup1->Items.Add(kRepetitionOption);
}

// Removes the sixth ordering option when the selector has it.
inline void RemoveRepetitionOption(TForm1& f) {
  if (HasRepetitionOption(f)) f.RadioGroup1->Items.Delete(5);
}

// Enables or disables a button or the selector and has it drawn again.
inline void SetEnabled(ui::Control* c, bool on) {
  if (c->Enabled == on) return;
  c->Enabled = on;
  c->Changed();
}

// Whether the exact-match switch is on.
inline bool ExactMatch(const TForm1& f) { return f.N104 && f.N104->Checked; }

// The six phrases of the nabra commands ("ى" followed by a nabra letter), in slots 1 to 6 of
// a highlight array of `slots` entries.
inline void SetNabraPhrases(std::vector<std::u16string>& phrases, size_t slots) {
  static const char16_t* const kNabra[] = {u"ىك", u"ىل", u"ىم", u"ىن", u"ىه", u"ىة"};
  phrases.assign(slots, std::u16string());
  for (size_t i = 0; i < 6; ++i) phrases[i + 1] = kNabra[i];
}

// The one reader of number cells, in the main table and the word table: a plain or
// zero-padded decimal; 0 when the cell holds none (an empty repetition cell, for instance).
inline int CellNumber(const ui::StringGrid& g, int col, int row) {
  return Tri::parse_number(g.Cell(col, row)).value_or(0);
}
inline int CellNumber(const TForm1& f, int col, int row) { return CellNumber(*f.StringGrid1, col, row); }

// A count cell as a command that has no count of its own writes it again: the number it holds,
// or "0" when it holds none.
inline std::u16string CountCell(const ui::StringGrid& g, int col, int row) {
  const std::u16string& cell = g.Cell(col, row);
  return Tri::parse_number(cell) ? cell : std::u16string(u"0");
}

// The text of surah g (Unit1.souar), or the empty text for a number that is no surah's.
inline const std::u16string& SurahText(const TForm1& f, int g) {
  static const std::u16string none;
  if (g < 1 || g > Tri::kSurahCount) return none;
  return f.Unit1.souar[static_cast<size_t>(g)];
}

// One row of the surah table: order number, surah number "000", name, verses "000", words
// "0000", letters "00000" of the surah text, and the occurrence count.
inline std::vector<std::u16string> SurahRow(const std::u16string& order, int g, const std::u16string& text,
                                            int count) {
  return {order,
          num::Pad(g, 3),
          Tri::ff[static_cast<size_t>(g)],
          num::Pad(Tri::aya_count(g), 3),
          num::Pad(Tri::nb_kalimat(text), 4),
          num::Pad(Tri::nb_harf(text), 5),
          num::Str(count)};
}

// A typed answer read as a signed 32-bit integer: an optional sign followed by digits
// (Arabic-Indic digits included); nothing when it is no such number or lies beyond the range
// -2147483648 to 2147483647.
inline std::optional<int> SignedNumber(const std::u16string& typed) {
  if (typed.empty()) return std::nullopt;
  const bool negative = typed[0] == u'-';
  const bool sign = negative || typed[0] == u'+';
  const std::u16string digits = sign ? typed.substr(1) : typed;
  if (auto value = Tri::parse_number(digits)) return negative ? -*value : *value;
  // The one value whose magnitude lies beyond the positive range: -2147483648.
  if (!negative || digits.size() < 2) return std::nullopt;
  const auto head = Tri::parse_number(digits.substr(0, digits.size() - 1));
  const auto last = Tri::parse_number(digits.substr(digits.size() - 1));
  if (!head || !last || static_cast<long long>(*head) * 10 + *last != 2147483648LL) return std::nullopt;
  return std::numeric_limits<int>::min();
}

}  // namespace search_frame
