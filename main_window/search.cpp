// The phrase search of the main window: the whole active text (bahte), the rows now in the
// table (bahte_2), counting again in a restored table (bahte_3), and their entry points.
#include <string>
#include <utility>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_core.h"
#include "main_window/search_frame.h"
#include "text/tri.h"

using search_frame::AddRepetitionOption;
using search_frame::CellNumber;
using search_frame::ExactMatch;
using search_frame::SurahRow;
using search_frame::SurahText;
using search_frame::TotalsText;

namespace {

// The status text of a verse search that found C occurrences in r verses.
std::u16string VerseSearchStatus(TForm1& f, long long C, int r) {
  // TotalsText reads the table itself, so the rows and the row count must be final before this
  // runs.
  return u"عدد النتائج " + num::Str(C) + u"    عدد الآيات " + num::Str(r) + TotalsText(f);
}

// Ends a verse search: its status text when it found something, otherwise the no-results state.
void EndVerseSearch(TForm1& f, long long C, int r) {
  if (C > 0) f.Unit1.ze = VerseSearchStatus(f, C, r);
  else f.nigatif(0);
  f.bit(static_cast<int>(C));
}

}  // namespace

// Stores the phrase and its length in Unit1 before judging them, so a refused phrase also replaces
// the previous Unit1.s. The searches return at once on false, before they touch the table.
bool TForm1::SearchTextGiven(const std::u16string& m) {
  Unit1.s = m;
  Unit1.j = static_cast<int>(m.size());
  if (Unit1.j == 0 || m == kPlaceholder) {
    host().ShowMessage(u"أكتب نصا للبحث عنه");
    Edit1->SetFocus();
    return false;
  }
  return true;
}

void TForm1::bahte(std::u16string m) {
  Unit1.s_hifdh = Edit1->Text;
  if (!SearchTextGiven(m)) return;

  Unit1.n = 0;
  // Back to mushaf order on a table of one row, where the ordering has nothing to move. When
  // the first option is already chosen nothing runs, and the rows are simply overwritten below
  // (the table ends with the same rows either way).
  if (RadioGroup1->ItemIndex() != 0) {
    StringGrid1->SetRowCount(2);
    RadioGroup1->SetItemIndex(0);
  }
  const bool exact = ExactMatch(*this);

  if (Unit1.ayat) {
    const ui::Strings& variant = ActiveVariant();
    // The hits are gathered before any row is written, so the row count is set once: 3 matching
    // verses give 4 rows with the header. The index kept is 1-based, while variant is read at k -
    // 1.
    std::vector<std::pair<int, int>> hits;  // global verse index, occurrences
    long long C = 0;
    for (int k = 1; k <= variant.Count(); ++k) {
      const int c = search_core::CountOccurrences(variant[k - 1], Unit1.s, exact);
      if (c > 0) {
        hits.emplace_back(k, c);
        C += c;
      }
    }
    const int r = static_cast<int>(hits.size());
    if (C > 0) {
      StringGrid1->SetRowCount(r + 1);
      for (int i = 0; i < r; ++i)
        WriteVerseRow(i + 1, hits[static_cast<size_t>(i)].first, variant[hits[static_cast<size_t>(i)].first - 1],
                      num::Str(hits[static_cast<size_t>(i)].second));
      tormel_4(StringGrid1->Cell(4, 1), u"000", false);
      StringGrid1->SetRow(1);
      AddRepetitionOption(*this);
      StringGrid1->SetColWidth(7, 80);
    }
    EndVerseSearch(*this, C, r);
  } else {
    // Every surah gets a row here, even with a count of 0; R counts only those that hold the
    // phrase. The status is therefore written whether or not anything was found.
    StringGrid1->SetColWidth(6, 80);
    StringGrid1->SetRowCount(Tri::kSurahCount + 1);
    long long C = 0;
    int R = 0;
    for (int k = 1; k <= Tri::kSurahCount; ++k) {
      const std::u16string& T = SurahText(*this, k);
      const int c = search_core::CountOccurrences(T, Unit1.s, exact);
      StringGrid1->SetRowCells(k, SurahRow(num::Str(k), k, T, c));
      if (c > 0) ++R;
      C += c;
    }
    if (N6) N6->Enabled = true;
    tormel_4(SurahText(*this, CellNumber(*this, 1, 1)), u"0000", false);
    StringGrid1->SetRow(1);
    Unit1.ze = u"عدد النتائج " + num::Str(C) + u"     عدد السور " + num::Str(R);
    Label2->Caption = Unit1.ze;
    Label2->Changed();
    RadioGroup1->Enabled = true;
    RadioGroup1->Changed();
    AddRepetitionOption(*this);
  }
  StringGrid1->SetFocus();
}

// Searches only the rows now in the table and drops those without a match. An empty display box is
// taken to mean that there are no rows to search.
void TForm1::bahte_2(std::u16string m) {
  if (RichEdit1->Text().empty()) {
    host().ShowMessage(Unit1.ayat ? u"لا يوجد آيات لتبحث فيها" : u"لا يوجد سور لتبحث فيها");
    return;
  }
  Unit1.s_hifdh = Edit1->Text;
  if (!SearchTextGiven(m)) return;

  Unit1.n = 0;
  AddRepetitionOption(*this);
  const bool exact = ExactMatch(*this);
  long long C = 0;
  int r = 0;

  if (Unit1.ayat) {
    StringGrid1->SetColWidth(7, 80);
    // Kept rows move up in their order; row r never lies below the row being read.
    for (int i = 1; i < StringGrid1->RowCount(); ++i) {
      // T and index are taken before the write because r can equal i, and then the row being read
      // is the one overwritten. With matches in rows 2 and 5, these go to rows 1 and 2 and the
      // table is cut to 3 rows.
      const std::u16string T = StringGrid1->Cell(4, i);
      const int c = search_core::CountOccurrences(T, Unit1.s, exact);
      if (c <= 0) continue;
      ++r;
      C += c;
      const std::u16string index = StringGrid1->Cell(0, i);
      WriteVerseRow(r, CellNumber(*this, 0, i), T, num::Str(c));
      // Puts back the exact text of the index cell, whatever WriteVerseRow wrote there from the
      // parsed number.
      StringGrid1->SetCell(0, r, index);
    }
    if (C > 0) {
      StringGrid1->SetRowCount(r + 1);
      tormel_4(StringGrid1->Cell(4, 1), u"000", false);
      StringGrid1->SetRow(1);
    }
    EndVerseSearch(*this, C, r);
  } else {
    StringGrid1->SetColWidth(6, 80);
    BitBtn2->Enabled = true;
    BitBtn2->Changed();
    for (int i = 1; i < StringGrid1->RowCount(); ++i) {
      const int g = CellNumber(*this, 1, i);
      // A number that is no surah's yields the empty text, which counts 0 and is skipped, so
      // SurahRow never indexes the names with it.
      const std::u16string& T = SurahText(*this, g);
      const int c = search_core::CountOccurrences(T, Unit1.s, exact);
      if (c <= 0) continue;
      ++r;
      C += c;
      // The order number moves along with its row instead of being renumbered, so gaps can remain
      // after narrowing.
      StringGrid1->SetRowCells(r, SurahRow(StringGrid1->Cell(0, i), g, T, c));
    }
    // Without a match no row has been written or cut, so the earlier rows are still there when
    // nigatif is called.
    if (C > 0) {
      StringGrid1->SetRowCount(r + 1);
      tormel_4(SurahText(*this, CellNumber(*this, 1, 1)), u"0000", false);
      StringGrid1->SetRow(1);
    } else {
      nigatif(0);
    }
    if (N6) N6->Enabled = C > 0;
    // Set after nigatif, so an empty result also leaves a status with zero counts in Unit1.ze.
    Unit1.ze = u"عدد النتائج " + num::Str(C) + u"     عدد السور " + num::Str(r);
    bit(static_cast<int>(C));
  }
  StringGrid1->SetFocus();
}

// Recounts the phrase in place for N94Click: every row stays where it is, those with a count of 0
// included, so the saved order survives. Unit1.s_hifdh is left alone.
void TForm1::bahte_3(std::u16string m) {
  if (!SearchTextGiven(m)) return;

  Unit1.n = 0;
  AddRepetitionOption(*this);
  StringGrid1->SetColWidth(7, 80);
  const bool exact = ExactMatch(*this);
  long long C = 0;
  for (int i = 1; i < StringGrid1->RowCount(); ++i) {
    const std::u16string T = StringGrid1->Cell(4, i);
    const std::u16string index = StringGrid1->Cell(0, i);
    const int c = search_core::CountOccurrences(T, Unit1.s, exact);
    WriteVerseRow(i, CellNumber(*this, 0, i), T, num::Str(c));
    StringGrid1->SetCell(0, i, index);
    C += c;
  }
  tormel_4(StringGrid1->Cell(4, 1), u"000", false);
  StringGrid1->SetRow(1);
  // The verse number given is that of all rows less the header, not just of those that hold the
  // phrase.
  Unit1.ze = VerseSearchStatus(*this, C, StringGrid1->RowCount() - 1);
  bit(static_cast<int>(C));
  StringGrid1->SetFocus();
}

// N88 chooses the scope: checked narrows the present rows, otherwise the whole active text is
// searched.
void TForm1::BitBtn1Click() {
  if (N88 && N88->Checked) bahte_2(Edit1->Text);
  else bahte(Edit1->Text);
}

void TForm1::N86Click() { bahte_2(Edit1->Text); }

// The whole text of the display box serves as the phrase, not what is typed in Edit1.
void TForm1::N77Click() { bahte(RichEdit1->Text()); }

// With the scope limited to the table, the commands need a non-empty display box; without it N7 is
// always enabled and N8 depends on the verse view alone. N20 is touched only in the surah view.
void TForm1::N88Click() {
  const bool d = !RichEdit1->Text().empty();
  const bool scope = N88->Checked;
  if (N8) N8->Enabled = scope ? (Unit1.ayat && d) : Unit1.ayat;
  if (N7) N7->Enabled = scope ? d : true;
  if (!Unit1.ayat && N20) N20->Enabled = d || !scope;
}

void TForm1::Edit1Enter() {
  host().ActivateKeyboardLayout(u"00000401");
  // A selection in the display box replaces the typed text on entry; with none, Edit1 keeps what
  // it holds.
  if (RichEdit1->SelLength() >= 1) {
    Edit1->Text = RichEdit1->SelText();
    Edit1->Changed();
  }
}
