#include "tool_windows/word_table_builder.h"

#include <unordered_map>

#include "main_window/numbers.h"
#include "main_window/tform1.h"
#include "text/tri.h"
#include "tool_windows/Unit3.h"

namespace word_table {

Scope ScopeText(const TForm1& f) {
  if (f.N88 && f.N88->Checked) {
    if (f.Unit1.ayat) return {f.StringGrid1->ColText(4), 17};
    return {f.RichEdit1->Text(), 1};
  }
  return {f.ActiveVariant().Text(), 1};
}

std::u16string Caption(const TForm1& f, const std::u16string& head, const Tails& tails) {
  const bool scope = f.N88 && f.N88->Checked;
  const ui::StringGrid& g = *f.StringGrid1;
  if (f.Unit1.ayat) {
    if (!scope || g.RowCount() == 6237) return head + tails.whole;
    return head + tails.rows + num::Str(g.RowCount() - 1) + tails.rowsEnd;
  }
  if (scope) return head + tails.surah + g.Cell(2, g.Row());
  return head + tails.whole;
}

Tails DefaultTails() {
  return {u"  في القرآن الكريم كله", u"  في ", u"  آية المعروضة في جدول الآيات", u"  في سورة "};
}

Words Scan(const std::u16string& text, int start, const WordTest& test, ui::Gauge& gauge) {
  Words out;
  std::unordered_map<std::u16string, size_t> index;
  const int length = static_cast<int>(text.size());
  gauge.MaxValue = length;
  std::u16string word;
  for (int p = std::max(start, 1); p <= length + 1; ++p) {
    const bool letter = p <= length && Tri::is_harf(text[static_cast<size_t>(p - 1)]);
    if (letter) {
      word += text[static_cast<size_t>(p - 1)];
      continue;
    }
    if (word.empty()) continue;
    if (!test || test(word)) {
      ++out.T;
      auto [it, added] = index.try_emplace(word, out.entries.size());
      if (added) out.entries.push_back({word, 1});
      else ++out.entries[it->second].count;
    }
    gauge.SetProgress(p);
    word.clear();
  }
  return out;
}

std::u16string SummaryLine(long long T, long long n, long long L) {
  return u"الكلمات " + num::Str(T) + u"    النوع " + num::Str(n) + u"    الحروف " + num::Str(L);
}

void Fill(TForm3& w, const Words& words, const std::function<void()>& highlight) {
  ui::StringGrid& g = *w.StringGrid1;
  w.ListBox1->Items.Clear();
  w.RichEdit1->Clear();
  g.SetColWidth(0, 0);
  g.SetRowCells(0, {u"index", u"الترتيب", u"الكلمة", u"عدد الحروف", u"التكرار"});
  const int n = static_cast<int>(words.entries.size());
  if (n == 0) {
    w.NoResults();
    return;
  }
  long long L = 0;
  g.SetRowCount(n + 1);
  for (int i = 1; i <= n; ++i) {
    const Entry& e = words.entries[static_cast<size_t>(i - 1)];
    const int letters = Tri::nb_harf(e.word);
    g.SetRowCells(i, {num::Str(i), num::Str(i), e.word, num::Str(letters), num::Pad(e.count, 4)});
    L += static_cast<long long>(letters) * e.count;
  }
  if (highlight) highlight();
  w.vostrel(g.Cell(2, 1));
  g.SetRow(1);
  w.Label2->Caption = SummaryLine(words.T, n, L);
  w.Label2->Changed();
}

}  // namespace word_table
