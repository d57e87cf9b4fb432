// The range, exclusion and divisibility filters of the table's menu: they narrow the rows now
// in the verse table or the surah table by one numeric column, in place, keeping the order of
// the kept rows, then show the first row and publish the totals of what is left. They work on
// whatever the table holds, so they can be chained.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_frame.h"
#include "text/tri.h"

using search_frame::CellNumber;
using search_frame::SetEnabled;
using search_frame::SurahText;
using search_frame::TotalsText;

namespace {

constexpr const char16_t* kCaption = u"مربع الإدخال";
constexpr const char16_t* kUpperPrompt = u": وأصغر من أو يساوي ";
constexpr const char16_t* kDivisorPrompt = u": قابلية القسمة على ";
constexpr const char16_t* kDivisorMessage = u"أدخل عددا طبيعيا أكبر من الصفر";

// The first bound's prompt and the message for rejected bounds, per column.
struct RangeTexts {
  const char16_t* v;
  const char16_t* c;
};
constexpr RangeTexts kOrderTexts{u": رقم الترتيب أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لرقم الترتيب"};
constexpr RangeTexts kSurahTexts{u": رقم السورة أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لرقم السورة"};
constexpr RangeTexts kVerseTexts{u": رقم الآية أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لرقم الآية"};
constexpr RangeTexts kVersesTexts{u": عدد الآيات أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لعدد الآيات"};
constexpr RangeTexts kWordsTexts{u": عدد الكلمات أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لعدد الكلمات"};
constexpr RangeTexts kLettersTexts{u": عدد الحروف أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لعدد الحروف"};
constexpr RangeTexts kRepetitionTexts{u": عدد التكرار أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر للتكرار"};

// Column codes shared by both tables: 1 surah number, 2 verse number (verse table) or verses of
// the surah (surah table), 3 words, 4 letters, 5 repetition, 6 order number (verse table).
enum Column { kSurah = 1, kVerse = 2, kWords = 3, kLetters = 4, kRepetition = 5, kOrder = 6 };

// The row value of a verse-table row; the surah number is read from the first three characters
// of the surah label ("002-البقرة" gives 2). A cell without a number reads 0.
int VerseValue(const TForm1& f, int column, int row) {
  switch (column) {
    case kSurah: return Tri::parse_number(f.StringGrid1->Cell(2, row).substr(0, 3)).value_or(0);
    case kVerse: return CellNumber(f, 3, row);
    case kWords: return CellNumber(f, 5, row);
    case kLetters: return CellNumber(f, 6, row);
    case kRepetition: return CellNumber(f, 7, row);
    default: return CellNumber(f, 1, row);
  }
}

// The row value of a surah-table row (column codes 1 to 5 are grid columns 1, 3, 4, 5, 6).
int SurahValue(const TForm1& f, int column, int row) {
  static constexpr int kGridColumn[] = {0, 1, 3, 4, 5, 6};
  if (column < kSurah || column > kRepetition) return 0;
  return CellNumber(f, kGridColumn[column], row);
}

// Asks both bounds (both boxes are always shown) and gives them as lo, hi; after message c
// nothing when either is empty, holds a character that is no digit, or lies beyond the 32-bit
// range.
std::optional<std::pair<long long, long long>> AskRange(TForm1& f, const std::u16string& v,
                                                         const std::u16string& c) {
  const std::u16string first = f.host().InputBox(kCaption, v, u"");
  const std::u16string second = f.host().InputBox(kCaption, kUpperPrompt, u"");
  const auto x = Tri::parse_number(first);
  const auto y = Tri::parse_number(second);
  if (!x || !y) {
    f.host().ShowMessage(c);
    return std::nullopt;
  }
  return std::pair<long long, long long>{std::min(*x, *y), std::max(*x, *y)};
}

// Asks the divisor; after the message nothing when it is empty, no number, beyond the 32-bit
// range, or 0.
std::optional<int> AskDivisor(TForm1& f) {
  const auto d = Tri::parse_number(f.host().InputBox(kCaption, kDivisorPrompt, u""));
  if (!d || *d == 0) {
    f.host().ShowMessage(kDivisorMessage);
    return std::nullopt;
  }
  return d;
}

// The verse table narrowed to the rows whose value of `column` passes `keep`: kept rows move up
// in their order with "الترتيب" renumbered, then row 1 is shown and the totals published.
void FilterVerseTable(TForm1& f, int column, const std::function<bool(long long)>& keep) {
  ui::StringGrid& g = *f.StringGrid1;
  const int rows = g.RowCount();
  int m = 0;
  long long repetition = 0;
  for (int r = 1; r < rows; ++r) {
    if (!keep(VerseValue(f, column, r))) continue;
    ++m;
    repetition += CellNumber(f, 7, r);
    // Row m never lies below row r: the copy overwrites only rows already read.
    std::vector<std::u16string> cells = g.RowCells(r);
    if (cells.size() > 1) cells[1] = num::Str(m);
    g.SetRowCells(m, std::move(cells));
  }

  if (m == 0) {
    f.nigatif(0);
  } else {
    g.SetRowCount(m + 1);
    f.tormel_4(g.Cell(4, 1), u"000", false);
    g.SetRow(1);
    f.Unit1.ze = u"عدد الآيات " + num::Str(m) + TotalsText(f);
    if (search_frame::HasRepetitionOption(f)) f.Unit1.ze += u"    مجموع التكرار " + num::Str(repetition);
  }
  f.bit(m);
  g.SetFocus();
}

// The same for the surah table: kept rows move up unchanged (order number and surah number
// included), and the totals are those of the kept surahs.
void FilterSurahTable(TForm1& f, int column, const std::function<bool(long long)>& keep) {
  ui::StringGrid& g = *f.StringGrid1;
  SetEnabled(f.BitBtn2, true);
  const int rows = g.RowCount();
  int m = 0;
  long long V = 0, W = 0, L = 0, repetition = 0;
  for (int r = 1; r < rows; ++r) {
    if (!keep(SurahValue(f, column, r))) continue;
    ++m;
    repetition += CellNumber(f, 6, r);
    const int n = CellNumber(f, 1, r);
    const std::u16string& text = SurahText(f, n);
    if (!text.empty()) {
      V += Tri::aya_count(n);
      W += Tri::nb_kalimat(text);
      L += Tri::nb_harf(text);
    }
    if (m != r) g.SetRowCells(m, g.RowCells(r));
  }

  if (m == 0) {
    f.nigatif(0);
  } else {
    g.SetRowCount(m + 1);
    f.tormel_4(SurahText(f, CellNumber(f, 1, 1)), u"0000", false);
    g.SetRow(1);
    f.Unit1.ze = u"عدد السور " + num::Str(m) + u"    مجموع الآيات " + num::Str(V) + u"    مجموع الكلمات " +
                 num::Str(W) + u"    مجموع الحروف " + num::Str(L);
    if (search_frame::HasRepetitionOption(f)) f.Unit1.ze += u"    مجموع التكرار " + num::Str(repetition);
  }
  f.bit(m);
  SetEnabled(f.BitBtn4, false);
  g.SetFocus();
}

// Range keep (within lo..hi) or exclude (outside it).
std::function<bool(long long)> RangeTest(std::pair<long long, long long> bounds, bool within) {
  return [bounds, within](long long v) { return (v >= bounds.first && v <= bounds.second) == within; };
}

std::function<bool(long long)> DivisibleTest(int d) {
  return [d](long long v) { return v % d == 0; };
}

}  // namespace

void TForm1::farz_farz(ui::Word q, const std::u16string& v, const std::u16string& c) {
  const auto bounds = AskRange(*this, v, c);
  if (!bounds) return;
  // 1..5 keep and 6..10 exclude the columns of codes 1..5; 11 keeps and 12 excludes the order.
  const int column = q >= 11 ? kOrder : (q - 1) % 5 + 1;
  const bool within = q <= 5 || q == 11;
  FilterVerseTable(*this, column, RangeTest(*bounds, within));
}

void TForm1::farz_souar(ui::Word q, const std::u16string& v, const std::u16string& c) {
  const auto bounds = AskRange(*this, v, c);
  if (!bounds) return;
  FilterSurahTable(*this, (q - 1) % 5 + 1, RangeTest(*bounds, q <= 5));
}

void TForm1::qabiliat(ui::Word q) {
  const auto d = AskDivisor(*this);
  if (!d) return;
  FilterVerseTable(*this, q, DivisibleTest(*d));
}

void TForm1::qabiliat_souar(ui::Word q) {
  const auto d = AskDivisor(*this);
  if (!d) return;
  FilterSurahTable(*this, q, DivisibleTest(*d));
}

// The items: the verse-table method while the verse table is shown, else the surah-table
// method; "رقم الترتيب" and "رقم الآية" always filter the verse table, "عدد آيات السور" always
// the surah table (each is hidden in the other table).
namespace {

void Range(TForm1& f, ui::Word verseCode, ui::Word surahCode, const RangeTexts& t) {
  if (f.Unit1.ayat) f.farz_farz(verseCode, t.v, t.c);
  else f.farz_souar(surahCode, t.v, t.c);
}

void Divisible(TForm1& f, ui::Word code) {
  if (f.Unit1.ayat) f.qabiliat(code);
  else f.qabiliat_souar(code);
}

}  // namespace

void TForm1::N74Click() { farz_farz(11, kOrderTexts.v, kOrderTexts.c); }
void TForm1::N56Click() { Range(*this, 1, 1, kSurahTexts); }
void TForm1::N55Click() { farz_farz(2, kVerseTexts.v, kVerseTexts.c); }
void TForm1::N57Click() { farz_souar(2, kVersesTexts.v, kVersesTexts.c); }
void TForm1::N52Click() { Range(*this, 3, 3, kWordsTexts); }
void TForm1::N53Click() { Range(*this, 4, 4, kLettersTexts); }
void TForm1::N54Click() { Range(*this, 5, 5, kRepetitionTexts); }

void TForm1::N75Click() { farz_farz(12, kOrderTexts.v, kOrderTexts.c); }
void TForm1::N60Click() { Range(*this, 6, 6, kSurahTexts); }
void TForm1::N61Click() { farz_farz(7, kVerseTexts.v, kVerseTexts.c); }
void TForm1::N62Click() { farz_souar(7, kVersesTexts.v, kVersesTexts.c); }
void TForm1::N63Click() { Range(*this, 8, 8, kWordsTexts); }
void TForm1::N64Click() { Range(*this, 9, 9, kLettersTexts); }
void TForm1::N65Click() { Range(*this, 10, 10, kRepetitionTexts); }

void TForm1::N76Click() { qabiliat(6); }
void TForm1::N67Click() { Divisible(*this, 1); }
void TForm1::N68Click() { qabiliat(2); }
void TForm1::N69Click() { qabiliat_souar(2); }
void TForm1::N70Click() { Divisible(*this, 3); }
void TForm1::N71Click() { Divisible(*this, 4); }
void TForm1::N72Click() { Divisible(*this, 5); }
