// The temporary save of the verse table (one slot in memory for the whole run) with its
// restore, and the deletion of the selected rows of the verse table and of the surah table.
#include <string>
#include <utility>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_frame.h"
#include "text/tri.h"

using search_frame::CellNumber;
using search_frame::HasRepetitionOption;
using search_frame::SetEnabled;

namespace {

// "    مجموع التكرار " + the sum, while the sixth ordering option says that the repetition
// column holds counts.
std::u16string RepetitionPart(const TForm1& f, long long sum) {
  return HasRepetitionOption(f) ? u"    مجموع التكرار " + num::Str(sum) : std::u16string();
}

// Drops the rows from top to bottom, moves the others up in their order and renumbers them in
// column `serial`; calls keep(row) for every remaining row in its new place. Returns the
// number of remaining rows; the row count is left as it was.
template <class Keep>
int DropRows(ui::StringGrid& g, int top, int bottom, int serial, Keep keep) {
  int r = 0;
  for (int i = 1; i < g.RowCount(); ++i) {
    if (i >= top && i <= bottom) continue;
    ++r;
    if (r != i) g.SetRowCells(r, g.RowCells(i));
    g.SetCell(serial, r, num::Str(r));
    keep(r);
  }
  return r;
}

// The row just above the first deleted one, or row 1.
int RowAboveDeleted(int top) { return top > 1 ? top - 1 : 1; }

}  // namespace

void TForm1::N93Click() {
  if (!Unit1.ayat) return;
  Unit1.waw_hifdh = Unit1.waw;
  Unit1.ss_hifdh = Unit1.s_hifdh;
  const int m = StringGrid1->RowCount() - 1;
  Unit1.hifdh_ma3lomat = {m, RadioGroup1->ItemIndex(), Unit1.n};
  Unit1.hifdh_jadwal.assign(static_cast<size_t>(m) + 10, std::u16string());
  for (int k = 1; k <= m; ++k) Unit1.hifdh_jadwal[static_cast<size_t>(k)] = StringGrid1->Cell(0, k);
}

void TForm1::N94Click() {
  const int count = Unit1.hifdh_ma3lomat[0];
  if (!Unit1.ayat || count < 1) return;
  if (Unit1.waw != Unit1.waw_hifdh) host().ShowMessage(u"النسختين من القرآن مختلفتين");
  Unit1.n = Unit1.hifdh_ma3lomat[2];

  StringGrid1->SetRowCount(2);
  SetEnabled(BitBtn3, true);
  RadioGroup1->SetItemIndex(Unit1.hifdh_ma3lomat[1]);

  // The rows are rebuilt from the variant of the save; the repetition column starts at "0"
  // like the table views write it, so that the orderings and the deletion read numbers there.
  const ui::Strings& saved = Unit1.waw_hifdh ? ValueListEditor1 : ValueListEditor2;
  StringGrid1->SetRowCount(count + 1);
  for (int k = 1; k <= count; ++k) {
    const int i = Tri::parse_number(Unit1.hifdh_jadwal[static_cast<size_t>(k)]).value_or(0);
    WriteVerseRow(k, i, i >= 1 && i <= saved.Count() ? saved[i - 1] : std::u16string());
  }

  const search_frame::Totals t = search_frame::VerseTableTotals(*this);
  Unit1.ze = u"عدد الآيات " + num::Str(count) + u"      مجموع الكلمات " + num::Str(t.words) +
             u"      مجموع الحروف " + num::Str(t.letters);
  Label2->Caption = Unit1.ze;
  Label2->Changed();

  const std::u16string& text = Unit1.ss_hifdh;
  if (Unit1.hifdh_ma3lomat[2] == 0 && !text.empty() && text != kPlaceholder) {
    Edit1->Text = text;
    Edit1->Changed();
    bahte_3(text);
    // A saved sixth option could not be chosen while the selector had five; the recount has
    // added it: it is chosen again, without ordering the rows, which stand in the saved order.
    const int saved = Unit1.hifdh_ma3lomat[1];
    if (saved >= 0 && saved < RadioGroup1->Items.Count() && saved != RadioGroup1->ItemIndex()) {
      auto onClick = std::move(RadioGroup1->OnClick);
      RadioGroup1->OnClick = nullptr;
      RadioGroup1->SetItemIndex(saved);
      RadioGroup1->OnClick = std::move(onClick);
    }
  } else {
    search_frame::RemoveRepetitionOption(*this);
    StringGrid1->SetColWidth(7, 0);
    Edit1->Text = kPlaceholder;
    Edit1->Changed();
    // The commands that depend on a result follow the restored rows.
    bit(count);
  }

  tormel_2(StringGrid1->Cell(4, 1), u"000", false);
  StringGrid1->SetRow(1);
}

void TForm1::N97Click() {
  ui::StringGrid& g = *StringGrid1;
  const int top = g.Selection().Top;
  long long repetitions = 0;
  const int r = DropRows(g, top, g.Selection().Bottom, 1, [&](int row) { repetitions += CellNumber(*this, 7, row); });
  if (r == 0) {
    nigatif(0);
  } else {
    g.SetRowCount(r + 1);
    tormel_4(g.Cell(4, 1), u"000", false);
    g.SetRow(RowAboveDeleted(top));
    Unit1.ze = u"عدد الآيات " + num::Str(r) + search_frame::TotalsText(*this) + RepetitionPart(*this, repetitions);
  }
  bit(r);
  g.SetFocus();
}

void TForm1::N98Click() {
  ui::StringGrid& g = *StringGrid1;
  SetEnabled(BitBtn2, true);
  const int top = g.Selection().Top;
  long long verses = 0, words = 0, letters = 0, repetitions = 0;
  const int r = DropRows(g, top, g.Selection().Bottom, 0, [&](int row) {
    const int s = CellNumber(*this, 1, row);
    if (s >= 1 && s <= Tri::kSurahCount) {
      const std::u16string& text = Unit1.souar[static_cast<size_t>(s)];
      verses += Tri::aya_count(s);
      words += Tri::nb_kalimat(text);
      letters += Tri::nb_harf(text);
    }
    repetitions += CellNumber(*this, 6, row);
  });
  if (r == 0) {
    nigatif(0);
  } else {
    g.SetRowCount(r + 1);
    const int shown = RowAboveDeleted(top);
    const int s = CellNumber(*this, 1, shown);
    if (s >= 1 && s <= Tri::kSurahCount) tormel_4(Unit1.souar[static_cast<size_t>(s)], u"0000", false);
    g.SetRow(shown);
    Unit1.ze = u"عدد السور " + num::Str(r) + u"    مجموع الآيات " + num::Str(verses) + u"    مجموع الكلمات " +
               num::Str(words) + u"    مجموع الحروف " + num::Str(letters) + RepetitionPart(*this, repetitions);
  }
  bit(r);
  SetEnabled(BitBtn4, false);
  g.SetFocus();
}
