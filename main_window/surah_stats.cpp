// The surah statistics of the main window: the surahs whose text begins with a phrase, ends
// with one, or begins with one phrase and ends with another, each listed with the occurrences
// of its phrase (or phrases). They always work on the surah table; the sources are the 114
// surah texts, or with the scope switch only the surahs now in the table, in their order.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_core.h"
#include "main_window/search_frame.h"
#include "text/tri.h"

using search_frame::AddRepetitionOption;
using search_frame::CellNumber;
using search_frame::RemoveRepetitionOption;
using search_frame::SetEnabled;
using search_frame::SurahRow;
using search_frame::SurahText;

namespace {

// A surah text is its verses, each followed by one blank. It begins with p when its first
// code units are p; in exact mode p must also be followed by a blank.
bool SurahBegins(const std::u16string& t, const std::u16string& p, bool exact) {
  const size_t k = p.size();
  if (t.size() < k + (exact ? 1 : 0) || t.compare(0, k, p) != 0) return false;
  return !exact || t[k] == u' ';
}

// It ends with p when p stands just before the final blank; in exact mode p must also be
// preceded by a blank inside the text, so a phrase that is the whole text without its final
// blank begins the surah but does not end it.
bool SurahEnds(const std::u16string& t, const std::u16string& p, bool exact) {
  const size_t k = p.size();
  if (t.size() < k + (exact ? 2 : 1)) return false;
  const size_t at = t.size() - 1 - k;
  if (t.compare(at, k, p) != 0) return false;
  return !exact || t[at - 1] == u' ';
}

// The surah numbers to examine: the rows of the table in their order with the scope switch on,
// else 1 to 114.
std::vector<int> SurahSources(const TForm1& f) {
  std::vector<int> g;
  if (f.N88 && f.N88->Checked) {
    for (int i = 1; i < f.StringGrid1->RowCount(); ++i) g.push_back(CellNumber(f, 1, i));
  } else {
    for (int k = 1; k <= Tri::kSurahCount; ++k) g.push_back(k);
  }
  return g;
}

struct Listed {
  int r = 0;
  long long V = 0, W = 0, L = 0, C = 0;
};

// Writes a row for every source surah whose text passes `test`, from row 1 down, with the
// count of `count`; column 0 takes the row number, or the surah number with `surahOrder`.
Listed ListSurahs(TForm1& f, const std::function<bool(const std::u16string&)>& test,
                  const std::function<int(const std::u16string&)>& count, bool surahOrder) {
  Listed out;
  for (int g : SurahSources(f)) {
    const std::u16string& T = SurahText(f, g);
    if (T.empty() || !test(T)) continue;
    const int c = count(T);
    ++out.r;
    std::vector<std::u16string> row = SurahRow(num::Str(surahOrder ? g : out.r), g, T, c);
    out.V += Tri::aya_count(g);
    out.W += Tri::parse_number(row[4]).value_or(0);
    out.L += Tri::parse_number(row[5]).value_or(0);
    out.C += c;
    // The row written never lies below the source row being read; a table cut shorter than
    // the list grows.
    if (out.r >= f.StringGrid1->RowCount()) f.StringGrid1->SetRowCount(out.r + 1);
    f.StringGrid1->SetRowCells(out.r, std::move(row));
  }
  return out;
}

std::u16string SurahStatus(const Listed& l) {
  return u"عدد السور " + num::Str(l.r) + u"   مجموع الآيات " + num::Str(l.V) + u"   مجموع الكلمات " +
         num::Str(l.W) + u"    مجموع الحروف " + num::Str(l.L) + u"    مجموع التكرار " + num::Str(l.C);
}

}  // namespace

void TForm1::N24Click() { souratabda(1); }
void TForm1::N25Click() { souratabda(2); }
void TForm1::N31Click() { souratabda(3); }

void TForm1::souratabda(ui::Word m) {
  if (m == 3) {
    if (!BeginAndEndGiven(u"أكتب العبارة التي تبحث عنها في بداية السورة",
                          u"أكتب العبارة التي تبحث عنها في نهاية السورة", u"أكتب البداية والنهاية للسور"))
      return;
  } else if (!SearchTextGiven(Edit1->Text)) {
    return;
  }

  RemoveRepetitionOption(*this);
  Unit1.n = 0;
  // With the scope switch on, the surahs are examined in the order of the first option.
  RadioGroup1->SetItemIndex(0);

  const bool exact = search_frame::ExactMatch(*this);
  const std::u16string s = Unit1.s, a = Unit1.a, b = Unit1.b;
  std::function<bool(const std::u16string&)> test;
  std::function<int(const std::u16string&)> count;
  if (m == 3) {
    test = [&](const std::u16string& T) { return SurahBegins(T, a, exact) && SurahEnds(T, b, exact); };
    count = [&](const std::u16string& T) { return search_core::CountBoth(T, a, b, exact); };
  } else {
    test = [&](const std::u16string& T) { return m == 1 ? SurahBegins(T, s, exact) : SurahEnds(T, s, exact); };
    count = [&](const std::u16string& T) { return search_core::CountOccurrences(T, s, exact); };
  }
  const Listed listed = ListSurahs(*this, test, count, false);

  if (listed.r > 0) {
    StringGrid1->SetRowCount(listed.r + 1);
    tormel_2(SurahText(*this, CellNumber(*this, 1, 1)), u"0000", m == 3);
    StringGrid1->SetRow(1);
    AddRepetitionOption(*this);
    StringGrid1->SetColWidth(6, 80);
    Unit1.ze = SurahStatus(listed);
  } else {
    nigatif(0);
  }
  bit(listed.r);
  SetEnabled(BitBtn4, false);
  SetEnabled(BitBtn2, true);
  StringGrid1->SetFocus();
}

void TForm1::N01Click() {
  RemoveRepetitionOption(*this);
  SetEnabled(BitBtn2, true);
  Unit1.n = 6;
  search_frame::SetNabraPhrases(Unit1.ar3ibara2, 7);
  RadioGroup1->SetItemIndex(0);

  // The places where "ى" is directly followed by one of the nabra letters.
  const auto nab = Unit1.nab;
  auto places = [nab](const std::u16string& T) {
    int c = 0;
    for (size_t p = 0; p + 1 < T.size(); ++p)
      if (T[p] == u'\u0649' && std::find(nab.begin(), nab.end(), T[p + 1]) != nab.end()) ++c;
    return c;
  };
  const Listed listed =
      ListSurahs(*this, [&](const std::u16string& T) { return places(T) > 0; }, places, true);

  if (listed.r > 0) {
    StringGrid1->SetRowCount(listed.r + 1);
    tormel_4(SurahText(*this, CellNumber(*this, 1, 1)), u"0000", false);
    StringGrid1->SetRow(1);
    AddRepetitionOption(*this);
    StringGrid1->SetColWidth(6, 70);
    Unit1.ze = SurahStatus(listed);
  } else {
    nigatif(0);
  }
  bit(listed.r);
  StringGrid1->SetFocus();
}
