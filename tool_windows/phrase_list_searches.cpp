// The phrase list window's five searches: they look for all phrases of the list at once in the
// active text variant (or, with the scope switch on, in the rows now in the verse table), write
// the verses found into the main window's verse table, show the first with every phrase in red
// and publish the status line.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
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

// array[1..] := the phrases (entry 0 empty). The strings already there are written over, so a
// search after another takes no new room for them.
void CopyFromOne(std::vector<std::u16string>& array, const std::vector<std::u16string>& phrases) {
  array.resize(1 + phrases.size());
  array[0].clear();
  std::copy(phrases.begin(), phrases.end(), array.begin() + 1);
}

// A verse's count by the search's rule (0: not listed), by its place among the sources.
using Rule = std::function<std::int64_t(size_t source)>;

// The frame of every search. `prepare` is given the source texts and readies the rule once for
// all of them. Counting searches fill the repetition column with the count, show the column
// and add the sixth ordering option; the others keep the column's cells, hide it and remove
// that option.
void RunSearch(TForm4& w, bool counting, const std::function<Rule(std::span<const std::u16string_view>)>& prepare) {
  TForm1& f = *w.Forms.Form1;
  ui::StringGrid& grid = *f.StringGrid1;
  const bool scope = f.N88 && f.N88->Checked;
  if (scope && (grid.RowCount() < 2 || grid.Cell(4, 1).empty())) return;

  const std::vector<std::u16string>& phrases = w.ListBox1->Items.items();
  f.Unit1.n = static_cast<int>(phrases.size());
  CopyFromOne(f.Unit1.ar3ibara2, phrases);

  const ui::Strings& variant = f.ActiveVariant();
  const int m = scope ? grid.RowCount() - 1 : variant.Count();
  ui::Gauge& gauge = *f.Gauge1;
  gauge.MaxValue = m;
  gauge.Visible = true;
  gauge.Changed();

  // The sources: the texts are read in place (the table is rewritten only after the scan).
  std::vector<std::u16string_view> texts(static_cast<size_t>(m));
  for (int i = 1; i <= m; ++i) texts[static_cast<size_t>(i - 1)] = scope ? grid.Cell(4, i) : variant[i - 1];
  const Rule rule = prepare(texts);

  std::vector<Found> found;
  for (int i = 1; i <= m; ++i) {
    gauge.SetProgress(i);
    if (const std::int64_t c = rule(static_cast<size_t>(i - 1)); c > 0) {
      const int index = scope ? search_frame::CellNumber(f, 0, i) : i;
      found.push_back({index, std::u16string(texts[static_cast<size_t>(i - 1)]), c});
    }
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

namespace {

// The counting searches: the phrase set built once for the scan, then each source counted with
// `count` (PhraseSet::ScanCount or PhraseSet::AllCount).
void CountingSearch(TForm4& w, std::int64_t (phrase_search::PhraseSet::*count)(std::u16string_view) const) {
  const bool independent = w.RadioButton2->Checked;
  std::optional<phrase_search::PhraseSet> set;
  RunSearch(w, true, [&](std::span<const std::u16string_view> texts) -> Rule {
    set.emplace(w.ListBox1->Items.items(), independent);
    return [&, texts](size_t i) { return ((*set).*count)(texts[i]); };
  });
}

}  // namespace

void TForm4::N4Click() { CountingSearch(*this, &phrase_search::PhraseSet::ScanCount); }
void TForm4::N5Click() { CountingSearch(*this, &phrase_search::PhraseSet::AllCount); }

void TForm4::N1Click() { bid(1); }
void TForm4::N2Click() { bid(2); }

namespace {

// The begins and ends searches: the list's beginnings and endings of every source prepared at
// once; a source is listed when it passes the tests asked for.
Rule EdgeRule(TForm4& w, std::span<const std::u16string_view> texts, bool begins, bool ends,
              std::optional<phrase_search::EdgeTests>& tests) {
  tests.emplace(w.ListBox1->Items.items(), texts, w.RadioButton2->Checked, begins, ends);
  return [&tests, begins, ends](size_t i) -> std::int64_t {
    return (!begins || tests->Begins(i)) && (!ends || tests->Ends(i));
  };
}

}  // namespace

void TForm4::bid(ui::Word u) {
  std::optional<phrase_search::EdgeTests> tests;
  RunSearch(*this, false, [&](std::span<const std::u16string_view> texts) {
    return EdgeRule(*this, texts, u == 1, u != 1, tests);
  });
}

void TForm4::N3Click() {
  // The begins and ends tests take the same phrases, each once in the highlight list.
  std::optional<phrase_search::EdgeTests> tests;
  RunSearch(*this, false, [&](std::span<const std::u16string_view> texts) {
    return EdgeRule(*this, texts, true, true, tests);
  });
}
