// The verse statistics of the main window: the verses that begin with a phrase, end with one,
// begin with one and end with another, have a given number of letters or words, or hold the
// nabra sign. All of them share one frame: read the sources (the whole active text, or with
// the scope switch only the rows now in the table), keep the verses that pass the member's
// test, show the first one and compose the status text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_core.h"
#include "main_window/search_frame.h"
#include "text/tri.h"

using search_frame::AddRepetitionOption;
using search_frame::CellNumber;
using search_frame::TotalsText;

namespace {

// How the first listed verse is shown, and what the status text says.
enum class Kind {
  Phrase,      // begins, ends: single-phrase highlight, counts in the repetition column
  TwoPhrases,  // begins and ends: two-phrase highlight, counts
  Measure,     // letter or word count: repetition column hidden
  Nabra,       // the nabra sign: phrase-list highlight, counts
};

struct Source {
  int g;
  std::u16string text;
  int count;
};

// The common frame, from reading the sources to publishing the result. `test` decides whether
// a verse text is listed; `count` gives its repetition (not called for a measure).
void RunVerseStatistic(TForm1& f, Kind kind, const std::function<bool(const std::u16string&)>& test,
                       const std::function<int(const std::u16string&)>& count) {
  const bool counts = kind != Kind::Measure;
  std::vector<Source> kept;
  long long C = 0;
  auto consider = [&](int g, const std::u16string& T) {
    if (!test(T)) return;
    const int c = counts ? count(T) : 0;
    C += c;
    kept.push_back({g, T, c});
  };
  if (f.N88 && f.N88->Checked) {
    for (int i = 1; i < f.StringGrid1->RowCount(); ++i) consider(CellNumber(f, 0, i), f.StringGrid1->Cell(4, i));
  } else {
    const ui::Strings& variant = f.ActiveVariant();
    for (int k = 1; k <= variant.Count(); ++k) consider(k, variant[k - 1]);
  }

  const int r = static_cast<int>(kept.size());
  if (r > 0) {
    f.StringGrid1->SetRowCount(r + 1);
    for (int i = 0; i < r; ++i) {
      const Source& s = kept[static_cast<size_t>(i)];
      f.WriteVerseRow(i + 1, s.g, s.text, num::Str(s.count));
    }
    const std::u16string totals = TotalsText(f);
    switch (kind) {
      case Kind::Phrase:
      case Kind::TwoPhrases:
        f.Unit1.ze = u"عدد الآيات " + num::Str(r) + u"    مجموع التكرارات " + num::Str(C) + totals;
        break;
      case Kind::Measure:
        f.Unit1.ze = u"عدد الآيات " + num::Str(r) + totals;
        break;
      case Kind::Nabra:
        f.Unit1.ze = u"عدد النتائج " + num::Str(C) + u"    عدد الآيات " + num::Str(r) + totals;
        break;
    }
    const std::u16string first = f.StringGrid1->Cell(4, 1);
    if (kind == Kind::TwoPhrases) f.tormel_2(first, u"000", true);
    else if (kind == Kind::Nabra) f.tormel_3(first, u"000");
    else f.tormel_4(first, u"000", false);
    f.StringGrid1->SetRow(1);
    if (counts) {
      AddRepetitionOption(f);
      f.StringGrid1->SetColWidth(7, kind == Kind::Nabra ? 70 : 80);
    }
  } else {
    f.nigatif(0);
  }
  f.bit(r);
  f.StringGrid1->SetFocus();
}

// The begin and end statistics: the verses that pass `placed` for the phrase in s, with its
// occurrences as their repetition.
void RunPhrasePlacement(TForm1& f, bool (*placed)(std::u16string_view, std::u16string_view, bool)) {
  f.Unit1.n = 0;
  const std::u16string s = f.Unit1.s;
  const bool exact = search_frame::ExactMatch(f);
  RunVerseStatistic(
      f, Kind::Phrase, [&](const std::u16string& T) { return placed(T, s, exact); },
      [&](const std::u16string& T) { return search_core::CountOccurrences(T, s, exact); });
}

}  // namespace

// Reads the search box into s and j for the begin and end statistics; false after the message
// when it holds no text.
bool TForm1::VersePhraseGiven() {
  Unit1.s = Edit1->Text;
  Unit1.j = static_cast<int>(Unit1.s.size());
  if (Unit1.j == 0 || Unit1.s == kPlaceholder) {
    RefuseSearchBoxText(u"أكتب المُراد البحث عنه في مربع البحث");
    return false;
  }
  return true;
}

void TForm1::RefuseSearchBoxText(const std::u16string& message) {
  host().ShowMessage(message);
  Edit1->SetFocus();
  Edit1->SelectAll();
}

bool TForm1::BeginAndEndGiven(const std::u16string& beginPrompt, const std::u16string& endPrompt,
                              const std::u16string& message) {
  Unit1.a = host().InputBox(u"مربع الإدخال", beginPrompt, u"");
  Unit1.b = host().InputBox(u"مربع الإدخال", endPrompt, u"");
  Unit1.X = static_cast<int>(Unit1.a.size());
  Unit1.Y = static_cast<int>(Unit1.b.size());
  if (Unit1.a.empty() || Unit1.b.empty()) {
    host().ShowMessage(message);
    return false;
  }
  return true;
}

void TForm1::N1Click() {
  if (!VersePhraseGiven()) return;
  RunPhrasePlacement(*this, search_core::Begins);
}

void TForm1::N2Click() {
  if (!VersePhraseGiven()) return;
  RunPhrasePlacement(*this, search_core::Ends);
}

void TForm1::N3Click() {
  if (!BeginAndEndGiven(u"أكتب العبارة التي تبحث عنها في بداية الآية", u"أكتب العبارة التي تبحث عنها في نهاية الآية",
                        u"أكتب البداية والنهاية للآية الكريمة"))
    return;
  Unit1.n = 0;
  const std::u16string a = Unit1.a, b = Unit1.b;
  const bool exact = search_frame::ExactMatch(*this);
  RunVerseStatistic(
      *this, Kind::TwoPhrases,
      [&](const std::u16string& T) { return search_core::Begins(T, a, exact) && search_core::Ends(T, b, exact); },
      [&](const std::u16string& T) { return search_core::CountBoth(T, a, b, exact); });
}

void TForm1::N5Click() { adadhoka(1, u"أكتب عدد حروف الآية في مربع البحث"); }

void TForm1::N4Click() { adadhoka(2, u"أكتب عدد كلمات الآية في مربع البحث"); }

void TForm1::adadhoka(ui::Word a, const std::u16string& me) {
  Unit1.s = Edit1->Text;
  // The typed number is read once, before anything changes: a number beyond the 32-bit range
  // is refused like a missing one, and Arabic-Indic digits are read by their values.
  const std::optional<int> wanted = Unit1.s.empty() || !Tri::number_only(Unit1.s)
                                        ? std::nullopt
                                        : Tri::parse_number(Unit1.s);
  if (!wanted) {
    RefuseSearchBoxText(me);
    return;
  }

  StringGrid1->SetColWidth(7, 0);
  search_frame::RemoveRepetitionOption(*this);

  const int number = *wanted;
  RunVerseStatistic(
      *this, Kind::Measure,
      [&](const std::u16string& T) { return (a == 1 ? Tri::nb_harf(T) : Tri::nb_kalimat(T)) == number; }, nullptr);
}

void TForm1::N46Click() {
  Unit1.n = 6;
  search_frame::SetNabraPhrases(Unit1.ar3ibara2, 7);

  const auto nab = Unit1.nab;
  auto count = [nab](const std::u16string& T) {
    int c = 0;
    for (size_t p = 0; p + 1 < T.size(); ++p) {
      if (T[p] != u'\u0649') continue;
      for (char16_t letter : nab)
        if (T[p + 1] == letter) {
          ++c;
          break;
        }
    }
    return c;
  };
  RunVerseStatistic(*this, Kind::Nabra, [&](const std::u16string& T) { return count(T) > 0; }, count);
}
