// The phrase list window's five searches: they look for all phrases of the list at once in the
// active text variant (or, with the scope switch on, in the rows now in the verse table), write
// the verses found into the main window's verse table, show the first with every phrase in red
// and publish the status line.
#include <cstdint>
#include <functional>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_frame.h"
#include "tool_windows/phrase_list_matching.h"
#include "tool_windows/phrase_list_window.h"

namespace {

// A verse the search lists: its global verse index, its text and its count.
struct Found {
  int index = 0;
  std::u16string text;
  std::int64_t count = 0;
};

// The sixth ordering option as the counting searches add it (no leading blank).
constexpr const char16_t* kCountsOption = u"التكرار";

// The frame of every search. `rule` gives a verse's count (0: not listed). Counting searches
// fill the repetition column with it, show the column and add the sixth ordering option; the
// others keep the column's cells, hide it and remove that option.
void RunSearch(TForm4& w, bool counting, const std::function<std::int64_t(const std::u16string&)>& rule) {
  TForm1& f = *w.Forms.Form1;
  ui::StringGrid& grid = *f.StringGrid1;
  const bool scope = f.N88 && f.N88->Checked;
  if (scope && (grid.RowCount() < 2 || grid.Cell(4, 1).empty())) return;

  const std::vector<std::u16string>& phrases = w.ListBox1->Items.items();
  f.Unit1.n = static_cast<int>(phrases.size());
  f.Unit1.ar3ibara2.assign(1, std::u16string());
  f.Unit1.ar3ibara2.insert(f.Unit1.ar3ibara2.end(), phrases.begin(), phrases.end());

  const ui::Strings& variant = f.ActiveVariant();
  const int m = scope ? grid.RowCount() - 1 : variant.Count();
  ui::Gauge& gauge = *f.Gauge1;
  gauge.MaxValue = m;
  gauge.Visible = true;
  gauge.Changed();

  std::vector<Found> found;
  for (int i = 1; i <= m; ++i) {
    const std::u16string& text = scope ? grid.Cell(4, i) : variant[i - 1];
    const int index = scope ? search_frame::CellNumber(f, 0, i) : i;
    gauge.SetProgress(i);
    if (const std::int64_t c = rule(text); c > 0) found.push_back({index, text, c});
  }

  const int j = static_cast<int>(found.size());
  if (j > 0) {
    if (grid.RowCount() < j + 1) grid.SetRowCount(j + 1);
    std::int64_t S = 0;
    for (int r = 1; r <= j; ++r) {
      const Found& v = found[static_cast<size_t>(r - 1)];
      // The searches without counts keep the number the row held, and write 0 where it held
      // none, so the column always holds numbers.
      const std::u16string repetition = counting ? num::Str(v.count) : search_frame::CountCell(grid, 7, r);
      f.WriteVerseRow(r, v.index, v.text, repetition);
      S += v.count;
    }
    grid.SetRowCount(j + 1);
    f.tormel_3(grid.Cell(4, 1), u"000");
    grid.SetRow(1);
    ui::Strings& options = f.RadioGroup1->Items;
    if (counting && options.Count() == 5) {
      options.Add(kCountsOption);
      grid.SetColWidth(7, 70);
    } else if (!counting && search_frame::HasRepetitionOption(f)) {
      search_frame::RemoveRepetitionOption(f);
      grid.SetColWidth(7, 0);
    }
    f.Unit1.ze = u"عدد الآيات " + num::Str(j) + search_frame::TotalsText(f);
    if (counting) f.Unit1.ze += u"    مجموع التكرار " + num::Str(S);
  } else {
    f.nigatif(0);
  }
  f.bit(j);
  gauge.Visible = false;
  gauge.Changed();
}

}  // namespace

void TForm4::N4Click() {
  const phrase_search::PhraseSet phrases(ListBox1->Items.items(), Independent());
  RunSearch(*this, true, [&](const std::u16string& text) { return phrases.ScanCount(text); });
}

void TForm4::N5Click() {
  const phrase_search::PhraseSet phrases(ListBox1->Items.items(), Independent());
  RunSearch(*this, true, [&](const std::u16string& text) { return phrases.AllCount(text); });
}

void TForm4::N1Click() { bid(1); }
void TForm4::N2Click() { bid(2); }

void TForm4::bid(ui::Word u) {
  const auto& phrases = ListBox1->Items.items();
  ar3ibara.assign(1, std::u16string());
  ar3ibara.insert(ar3ibara.end(), phrases.begin(), phrases.end());
  const phrase_search::PhraseEdges edges(phrases, Independent());
  RunSearch(*this, false, [&](const std::u16string& text) {
    return u == 1 ? edges.BeginsAny(text) : edges.EndsAny(text);
  });
}

void TForm4::N3Click() {
  // The begins and ends lists are the same phrases, each once in the highlight list.
  const auto& phrases = ListBox1->Items.items();
  ar3ibara.assign(1, std::u16string());
  ar3ibara.insert(ar3ibara.end(), phrases.begin(), phrases.end());
  ar3ibara.insert(ar3ibara.end(), phrases.begin(), phrases.end());
  const phrase_search::PhraseEdges edges(phrases, Independent());
  RunSearch(*this, false, [&](const std::u16string& text) {
    return edges.BeginsAny(text) && edges.EndsAny(text);
  });
}
