// The orderings of the table: by the ordering selector's option, by verse number, and the
// reversal of the current order.
//
// An ordering builds one key per row, lets the hidden sorted list Lis put the keys in order,
// and rebuilds every row in its new place from the row's identity (the global verse index, or
// the surah number) as its key holds it. Number fields are zero-padded at fixed widths
// (widened together when a count needs it), so the numeric orders hold under the list's
// collation; the repetition count travels with the key and comes back zero-padded.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/order_keys.h"
#include "main_window/search_frame.h"
#include "text/tri.h"
#include "ui/utf.h"

namespace {

using order_keys::Colon;
using order_keys::Layout;
using order_keys::Number;
using order_keys::Role;
using order_keys::Text;

// A field of a key and the cell it reads; the text fields of the verse endings are reversed.
struct Column {
  order_keys::Field field;
  int col = 0;
  bool reversed = false;
};
using Columns = std::vector<Column>;

Column Num(int col, int width, Role role = Role::Plain) { return {Number(width, role), col}; }

// Verse table: 0 index, 3 verse number, 4 text, 5 words, 6 letters, 7 repetition.
const Column kIndex = Num(0, 4, Role::Identity);
const Column kVerseRep = Num(7, 3, Role::Repetition);
const Column kColon{Colon()};

Columns VerseLayout(int option) {
  switch (option) {
    case 0: return {kIndex, kVerseRep};
    case 1: return {{Text(), 4}, kVerseRep, kIndex};
    case 2: return {{Text(), 4, true}, kVerseRep, kIndex};
    case 3: return {Num(5, 3), kColon, kIndex, kVerseRep};
    case 4: return {Num(6, 3), kColon, kIndex, kVerseRep};
    default: return {Num(7, 3), kColon, kIndex, kVerseRep};
  }
}
// The key of the verse-number ordering.
Columns VerseNumberLayout() { return {Num(3, 3), kIndex, kVerseRep}; }

// Surah table: 1 surah number, 2 name, 3 verses, 4 words, 5 letters, 6 repetition.
const Column kSurah = Num(1, 3, Role::Identity);
const Column kSurahRep = Num(6, 4, Role::Repetition);

Columns SurahLayout(int option) {
  switch (option) {
    case 0: return {kSurah, kSurahRep};
    case 1: return {{Text(), 2}, kSurah, kSurahRep};
    case 2: return {Num(3, 3), kSurah, kSurahRep};
    case 3: return {Num(4, 4), kSurah, kSurahRep};
    case 4: return {Num(5, 5), kSurah, kSurahRep};
    default: return {kSurahRep, kSurah};
  }
}

// The keys of rows 1 to m in their present order, with each row's identity and repetition as
// its key holds them (a number in a key is never below 0). Number cells are read by the
// table's one number reader (a cell without a number counts 0); an identity outside 1..last
// stops the ordering with the conversion error, before any row has moved.
// The gauge, when given, shows k while row k is read.
struct RowKeys {
  order_keys::Keys keys;
  std::vector<int> identity, repetition;
  int repetitionWidth = 0;
};

RowKeys ReadKeys(const TForm1& f, const Columns& columns, int m, int last, ui::Gauge* gauge) {
  Layout layout;
  for (const Column& c : columns) layout.push_back(c.field);
  RowKeys read{order_keys::Keys(std::move(layout), m), std::vector<int>(static_cast<size_t>(m), 0),
               std::vector<int>(static_cast<size_t>(m), 0)};
  const ui::StringGrid& g = *f.StringGrid1;
  for (int r = 1; r <= m; ++r) {
    if (gauge) gauge->SetProgress(r);
    for (size_t i = 0; i < columns.size(); ++i) {
      const Column& c = columns[i];
      if (c.field.kind == order_keys::Field::Text) {
        read.keys.SetText(r - 1, c.reversed ? Tri::invers(g.Cell(c.col, r)) : g.Cell(c.col, r));
      } else if (c.field.kind == order_keys::Field::Number) {
        const int v = search_frame::CellNumber(g, c.col, r);
        if (c.field.role == Role::Identity && (v < 1 || v > last))
          throw ui::EConvertError("'" + ui::ToUtf8(g.Cell(c.col, r)) + "' is not a valid row identity");
        read.keys.SetNumber(r - 1, i, v);
        if (c.field.role == Role::Identity) read.identity[static_cast<size_t>(r - 1)] = v;
        if (c.field.role == Role::Repetition) {
          read.repetition[static_cast<size_t>(r - 1)] = std::max(0, v);
          read.repetitionWidth = c.field.width;
        }
      }
    }
  }
  return read;
}

// The gauge over the status line while an ordering runs.
struct Progress {
  ui::Gauge& gauge;
  Progress(ui::Gauge& g, int max) : gauge(g) {
    gauge.MaxValue = max;
    gauge.SetProgress(0);
    gauge.Visible = true;
    gauge.Changed();
    if (gauge.OnRepaint) gauge.OnRepaint();
  }
  // Hidden again however the ordering ends, a conversion error included.
  ~Progress() {
    gauge.SetProgress(0);
    gauge.Visible = false;
    gauge.Changed();
  }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
};

// Puts rows 1 to m in the order of their keys and rebuilds each in its new place from the
// identity and repetition its key holds. The gauge shows m + k while row k is rebuilt, when
// `advance` is set.
template <class Rebuild>
void Reorder(TForm1& f, RowKeys& read, int m, bool advance, Rebuild rebuild) {
  const std::vector<std::uint32_t> order = f.Lis->Items.AssignInOrder(read.keys.Build());
  for (int k = 1; k <= m; ++k) {
    const size_t r = order[static_cast<size_t>(k - 1)];
    if (advance) f.Gauge1->SetProgress(m + k);
    rebuild(k, read.identity[r], num::Pad(read.repetition[r], read.repetitionWidth));
  }
}

}  // namespace

void TForm1::RadioGroup1Click() {
  Lis->Items.Clear();
  const int m = StringGrid1->RowCount() - 1;
  if (m <= 1) return;
  const int option = RadioGroup1->ItemIndex();
  if (option < 0) return;

  {
    Progress progress(*Gauge1, 2 * m);
    if (Unit1.ayat) {
      RowKeys read = ReadKeys(*this, VerseLayout(option), m, ActiveVariant().Count(), Gauge1);
      const ui::Strings& variant = ActiveVariant();
      Reorder(*this, read, m, true, [&](int k, int i, const std::u16string& rep) {
        WriteVerseRow(k, i, variant[i - 1], rep);
      });
      StringGrid1->SetRow(2);
      StringGrid1->SetRow(1);
      StringGrid1->SetFocus();
    } else {
      RowKeys read = ReadKeys(*this, SurahLayout(option), m, Tri::kSurahCount, nullptr);
      Reorder(*this, read, m, false, [&](int k, int s, const std::u16string& rep) {
        const std::u16string& text = Unit1.souar[static_cast<size_t>(s)];
        StringGrid1->SetRowCells(k, {num::Str(s), num::Str(s), Tri::ff[static_cast<size_t>(s)],
                                     num::Pad(Tri::aya_count(s), 3), num::Pad(Tri::nb_kalimat(text), 4),
                                     num::Pad(Tri::nb_harf(text), 5), rep});
      });
      const int s = search_frame::CellNumber(*this, 1, 1);
      tormel_4(Unit1.souar[static_cast<size_t>(s)], u"0000", false);
      StringGrid1->SetRow(1);
    }
  }
  Label2->Caption = Unit1.ze;
  Label2->Changed();
}

void TForm1::N84Click() {
  Lis->Items.Clear();
  const int m = StringGrid1->RowCount() - 1;
  if (!Unit1.ayat || m < 1) return;
  {
    Progress progress(*Gauge1, 2 * m);
    RowKeys read = ReadKeys(*this, VerseNumberLayout(), m, ActiveVariant().Count(), Gauge1);
    const ui::Strings& variant = ActiveVariant();
    Reorder(*this, read, m, true, [&](int k, int i, const std::u16string& rep) {
      WriteVerseRow(k, i, variant[i - 1], rep);
    });
  }
  RadioGroup1->SetItemIndex(-1);
  tormel_4(StringGrid1->Cell(4, 1), u"000", false);
  StringGrid1->SetRow(1);
  StringGrid1->SetFocus();
}

void TForm1::N73Click() {
  if (Unit1.ayat) {
    Tri::retri_aya(*StringGrid1);
    tormel_4(StringGrid1->Cell(4, 1), u"000", false);
  } else {
    Tri::retri_soura(*StringGrid1);
    const int s = search_frame::CellNumber(*this, 1, 1);
    if (s >= 1 && s <= Tri::kSurahCount) tormel_4(Unit1.souar[static_cast<size_t>(s)], u"0000", false);
  }
}
