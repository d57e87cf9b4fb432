// The word table window's own rework of its rows: the five orders, the range and divisibility
// filters, the deletion of the selected words and the complementary word table.
#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/order_keys.h"
#include "main_window/search_frame.h"
#include "text/tri.h"
#include "tool_windows/word_table_builder.h"
#include "tool_windows/word_table_window.h"

namespace {

using search_frame::CellNumber;

// The column a filter code tests: the order number, the letters or the occurrences.
int TestedColumn(int q) {
  switch ((q - 1) % 3) {
    case 0: return 1;
    case 1: return 3;
    default: return 4;
  }
}

constexpr const char16_t* kCaptionBox = u"مربع الإدخال";

}  // namespace

// ------------------------------------------------------------------------ orders

void TForm3::RadioGroup1Click() {
  ui::StringGrid& g = *StringGrid1;
  TForm1& f = *Forms.Form1;
  const int n = g.RowCount() - 1;
  const int item = RadioGroup1->ItemIndex();
  ui::Strings& lis = f.Lis->Items;
  lis.Clear();
  Gauge1->MaxValue = 2 * n;
  const bool reorder = item != 0 || !Unit3.awal;
  Unit3.awal = item == 0;
  if (reorder && n >= 1) {
    using order_keys::Number;
    using order_keys::Role;
    const order_keys::Field I5 = Number(5, Role::Identity), R4 = Number(4, Role::Occurrences),
                            N2 = Number(2), W = order_keys::Text();
    order_keys::Layout layout;
    switch (item) {
      case 0: layout = {I5, R4, W}; break;
      case 1:
      case 2: layout = {W, R4, I5}; break;
      case 3: layout = {N2, I5, R4, W}; break;
      default: layout = {R4, I5, W}; break;
    }
    order_keys::Keys keys(layout, n);
    // What each row holds, read once: the rows are rewritten from it in their new places, as
    // their keys would give it back (a number in a key is never below 0).
    struct Row {
      std::u16string word;
      int identity, occurrences, letters;
    };
    std::vector<Row> rows(static_cast<size_t>(n));
    for (int r = 1; r <= n; ++r) {
      Row& row = rows[static_cast<size_t>(r - 1)];
      row.word = g.Cell(2, r);
      row.identity = std::max(0, CellNumber(g, 0, r));
      row.occurrences = std::max(0, CellNumber(g, 4, r));
      row.letters = Tri::nb_harf(row.word);
      for (size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].kind != order_keys::Field::Number) continue;
        const Role role = layout[i].role;
        keys.SetNumber(r - 1, i,
                       role == Role::Identity      ? row.identity
                       : role == Role::Occurrences ? row.occurrences
                                                   : row.letters);
      }
      keys.SetText(r - 1, item == 2 ? Tri::invers(row.word) : row.word);
      Gauge1->SetProgress(r);
    }
    const std::vector<std::uint32_t> order = lis.AssignInOrder(keys.Build());
    for (int k = 1; k <= n; ++k) {
      Row& row = rows[order[static_cast<size_t>(k - 1)]];
      g.SetRowCells(k, {num::Pad(row.identity, 5), num::Str(k), row.word, num::Str(row.letters),
                        num::Pad(row.occurrences, 4)});
      Gauge1->SetProgress(n + k);
    }
  }
  Gauge1->SetProgress(0);
  // Row 2, then row 1: the preview ends on the new first word even when row 1 was current.
  if (g.RowCount() > 2) g.SetRow(2);
  g.SetRow(1);
  g.SetFocus();
}

// ------------------------------------------------------------------------ filters and deletion

void TForm3::farz_kalimat(ui::Word q, const std::u16string& v, const std::u16string& c) {
  ui::Host& host = App().host();
  const std::u16string first = host.InputBox(kCaptionBox, v, u"");
  const std::u16string second = host.InputBox(kCaptionBox, u": وأصغر من أو يساوي ", u"");
  // Both bounds are read by the one number reader: a bound beyond the 32-bit range is refused
  // with the same message as any other bad bound.
  const auto lo = Tri::parse_number(first);
  const auto hi = Tri::parse_number(second);
  if (!lo || !hi) {
    host.ShowMessage(c);
    return;
  }
  const int col = TestedColumn(q);
  const bool inside = q <= 3;
  const ui::StringGrid& g = *StringGrid1;
  Compact([&](int r) {
    const int x = CellNumber(g, col, r);
    const bool between = *lo <= x && x <= *hi;
    return inside ? between : !between;
  });
}

void TForm3::qabilia_kisma(ui::Word q) {
  ui::Host& host = App().host();
  const auto d = Tri::parse_number(host.InputBox(kCaptionBox, u": قابلية القسمة على ", u""));
  if (!d || *d == 0) {
    host.ShowMessage(u"أدخل عددا طبيعيا أكبر من الصفر");
    return;
  }
  const int col = TestedColumn(q);
  const ui::StringGrid& g = *StringGrid1;
  Compact([&](int r) { return CellNumber(g, col, r) % *d == 0; });
}

void TForm3::N21Click() {
  const ui::TGridRect sel = StringGrid1->Selection();
  const int top = sel.Top, bottom = sel.Bottom;
  const ui::StringGrid& g = *StringGrid1;
  Compact(
      [&](int r) {
        const int order = CellNumber(g, 1, r);
        return order < top || order > bottom;
      },
      top >= 2 ? top - 1 : 1);
}

// ------------------------------------------------------------------------ complementary word table

void TForm3::N23Click() {
  ui::StringGrid& g = *StringGrid1;
  if (g.Cell(2, 1).empty()) return;
  TForm1& f = *Forms.Form1;
  std::unordered_set<std::u16string> excluded;
  for (int r = 1; r < g.RowCount(); ++r) excluded.insert(g.Cell(2, r));

  const word_table::Scope scope = word_table::ScopeText(f);
  const word_table::Words words = word_table::Scan(
      scope.text, scope.start, [&](const std::u16string& w) { return excluded.count(w) == 0; }, *Gauge1);
  Caption = word_table::Caption(f, u"إحصاء كل الكلمات المكم\u0651\u0650لة",  // shadda before kasra, as written
                                {u" في القرآن الكريم كله ", u"   في ", u"  آية المعروضة في جدول الآيات", u"   في سورة "});
  Changed();
  word_table::Fill(*this, words, [&f] { f.Unit1.na3am = false; });
  Gauge1->SetProgress(0);
  RadioGroup1->Enabled = g.RowCount() > 2;
  RadioGroup1->Changed();
}
