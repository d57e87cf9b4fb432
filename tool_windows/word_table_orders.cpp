// The word table window's own rework of its rows: the five orders, the range and divisibility
// filters, the deletion of the selected words and the complementary word table.
#include <string>
#include <unordered_set>

#include "main_window/numbers.h"
#include "main_window/tform1.h"
#include "text/tri.h"
#include "tool_windows/Unit3.h"
#include "tool_windows/word_table_builder.h"

namespace {

// The column a filter code tests: the order number, the letters or the occurrences.
int TestedColumn(int q) {
  switch ((q - 1) % 3) {
    case 0: return 1;
    case 1: return 3;
    default: return 4;
  }
}

int CellValue(const ui::StringGrid& g, int col, int row) {
  return Tri::parse_number(g.Cell(col, row)).value_or(0);
}

constexpr const char16_t* kCaptionBox = u"مربع الإدخال";

}  // namespace

// ------------------------------------------------------------------------ orders

void TForm3::RadioGroup1Click() {
  ui::StringGrid& g = *StringGrid1;
  TForm1& f = *Forms.Form1;
  const int n = g.RowCount() - 1;
  const int item = RadioGroup1->ItemIndex();
  ui::Strings& keys = f.Lis->Items;
  keys.Clear();
  Gauge1->MaxValue = 2 * n;
  const bool reorder = item != 0 || !Unit3.awal;
  Unit3.awal = item == 0;
  if (reorder && n >= 1) {
    for (int r = 1; r <= n; ++r) {
      const std::u16string I5 = num::Pad(CellValue(g, 0, r), 5);
      const std::u16string R4 = num::Pad(CellValue(g, 4, r), 4);
      const std::u16string& W = g.Cell(2, r);
      switch (item) {
        case 0: keys.Add(I5 + R4 + W); break;
        case 1: keys.Add(W + R4 + I5); break;
        case 2: keys.Add(Tri::invers(W) + R4 + I5); break;
        case 3: keys.Add(num::Pad(Tri::nb_harf(W), 2) + I5 + R4 + W); break;
        default: keys.Add(R4 + I5 + W); break;
      }
      Gauge1->SetProgress(r);
    }
    for (int k = 1; k <= n; ++k) {
      const std::u16string& key = keys[k - 1];
      std::u16string I5, R4, W;
      switch (item) {
        case 0: I5 = key.substr(0, 5); R4 = key.substr(5, 4); W = key.substr(9); break;
        case 3: I5 = key.substr(2, 5); R4 = key.substr(7, 4); W = key.substr(11); break;
        case 4: R4 = key.substr(0, 4); I5 = key.substr(4, 5); W = key.substr(9); break;
        default: {
          const size_t len = key.size() - 9;
          I5 = key.substr(len + 4);
          R4 = key.substr(len, 4);
          W = key.substr(0, len);
          if (item == 2) W = Tri::invers(W);
        }
      }
      const std::u16string letters = num::Str(Tri::nb_harf(W));
      g.SetRowCells(k, {std::move(I5), num::Str(k), std::move(W), letters, std::move(R4)});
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
    const int x = CellValue(g, col, r);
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
  Compact([&](int r) { return CellValue(g, col, r) % *d == 0; });
}

void TForm3::N21Click() {
  const ui::TGridRect sel = StringGrid1->Selection();
  const int top = sel.Top, bottom = sel.Bottom;
  const ui::StringGrid& g = *StringGrid1;
  Compact(
      [&](int r) {
        const int order = CellValue(g, 1, r);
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
  Caption = word_table::Caption(f, u"إحصاء كل الكلمات المكمِّلة",
                                {u" في القرآن الكريم كله ", u"   في ", u"  آية المعروضة في جدول الآيات", u"   في سورة "});
  Changed();
  word_table::Fill(*this, words, [&f] { f.Unit1.na3am = false; });
  Gauge1->SetProgress(0);
  RadioGroup1->Enabled = g.RowCount() > 2;
  RadioGroup1->Changed();
}
