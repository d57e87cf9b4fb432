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
void CopyFromOne(std::vector<std::u16string>& array, const std::vector<std::u16string>& phrases,
                 const phrase_search::Pulse& pulse) {
  if (array.size() > 1 + phrases.size()) array.resize(1 + phrases.size());
  array.reserve(1 + phrases.size());
  if (array.empty()) array.emplace_back();
  array[0].clear();
  // A new entry is made only where none was: the pulses come all along, however the array grows.
  for (size_t k = 0; k < phrases.size(); ++k) {
    phrase_search::PulseAt(pulse, k);
    if (k + 1 < array.size()) array[k + 1] = phrases[k];
    else array.push_back(phrases[k]);
  }
}

// A verse's count by the search's rule (0: not listed), by its place among the sources.
using Rule = std::function<std::int64_t(size_t source)>;
// Readies the rule once for all the source texts, pulsing as it goes through the list.
using Prepare = std::function<Rule(std::span<const std::u16string_view>, const phrase_search::Pulse&)>;

// The gauge of a search. It shows, and is painted, before anything goes through the phrase
// list. Its first steps are those of the passes through the list before the scan, one per
// kPulsePhrases phrases of each pass (none for a list shorter than that, so that a short list
// moves it by one per source verse alone); then it moves by one per source verse.
class SearchGauge {
 public:
  SearchGauge(ui::Gauge& gauge, int sources, size_t phrases, int passes)
      : gauge_(gauge), listSteps_(passes * static_cast<int>(phrases / phrase_search::kPulsePhrases)) {
    gauge_.MaxValue = listSteps_ + sources;
    gauge_.Visible = true;
    gauge_.Changed();
    const int before = gauge_.PercentDone();
    gauge_.SetProgress(0);
    if (gauge_.PercentDone() == before) Paint();  // else painted by the move
  }
  // Another stretch of the list is done: the gauge moves, within the list's steps, and may
  // paint (the front end paints it at most once a frame).
  void Pulse() {
    if (done_ < listSteps_) {
      const int before = gauge_.PercentDone();
      gauge_.SetProgress(++done_);
      if (gauge_.PercentDone() != before) return;  // painted by the move
    }
    Paint();
  }
  // Source verse i (from 1) is being tested.
  void Source(int i) { gauge_.SetProgress(listSteps_ + i); }
  void Hide() {
    gauge_.Visible = false;
    gauge_.Changed();
  }

 private:
  void Paint() {
    if (gauge_.OnRepaint) gauge_.OnRepaint();
  }
  ui::Gauge& gauge_;
  const int listSteps_;
  int done_ = 0;
};

// The frame of every search. `prepare` is given the source texts and readies the rule once for
// all of them; it goes through the list `passes` times (pulsing as it goes). Counting searches
// fill the repetition column with the count, show the column and add the sixth ordering option;
// the others keep the column's cells, hide it and remove that option.
void RunSearch(TForm4& w, bool counting, int passes, const Prepare& prepare) {
  TForm1& f = *w.Forms.Form1;
  ui::StringGrid& grid = *f.StringGrid1;
  const bool scope = f.N88 && f.N88->Checked;
  if (scope && (grid.RowCount() < 2 || grid.Cell(4, 1).empty())) return;

  // The gauge first, before any work that grows with the list: the copy for the display box
  // and its colouring tree (a copy of the list and its nodes) are three passes of the list,
  // besides those of the rule.
  const ui::Strings& variant = f.ActiveVariant();
  const int m = scope ? grid.RowCount() - 1 : variant.Count();
  const std::vector<std::u16string>& phrases = w.ListBox1->Items.items();
  SearchGauge gauge(*f.Gauge1, m, phrases.size(), passes + 3);
  const phrase_search::Pulse pulse = [&gauge] { gauge.Pulse(); };

  f.Unit1.n = static_cast<int>(phrases.size());
  CopyFromOne(f.Unit1.ar3ibara2, phrases, pulse);
  // The tree that colours the phrases in the display box, ready for the rows shown after.
  phrase_search::PrepareCover(phrases, pulse);

  // The sources: the texts are read in place (the table is rewritten only after the scan).
  std::vector<std::u16string_view> texts(static_cast<size_t>(m));
  for (int i = 1; i <= m; ++i) texts[static_cast<size_t>(i - 1)] = scope ? grid.Cell(4, i) : variant[i - 1];
  const Rule rule = prepare(texts, pulse);

  std::vector<Found> found;
  for (int i = 1; i <= m; ++i) {
    gauge.Source(i);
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
  gauge.Hide();
}

}  // namespace

namespace {

// The counting searches: the phrase set built once for the scan, then each source counted with
// `count` (PhraseSet::ScanCount or PhraseSet::AllCount).
void CountingSearch(TForm4& w, std::int64_t (phrase_search::PhraseSet::*count)(std::u16string_view) const) {
  const bool independent = w.RadioButton2->Checked;
  std::optional<phrase_search::PhraseSet> set;
  // The tree is built by a sort, a pass for the beginnings the phrases share and one for the
  // nodes, each about one pass of the list.
  RunSearch(w, true, 3, [&](std::span<const std::u16string_view> texts, const phrase_search::Pulse& pulse) -> Rule {
    set.emplace(w.ListBox1->Items.items(), independent, pulse);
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
              std::optional<phrase_search::EdgeTests>& tests, const phrase_search::Pulse& pulse) {
  tests.emplace(w.ListBox1->Items.items(), texts, w.RadioButton2->Checked, begins, ends, pulse);
  return [&tests, begins, ends](size_t i) -> std::int64_t {
    return (!begins || tests->Begins(i)) && (!ends || tests->Ends(i));
  };
}

}  // namespace

void TForm4::bid(ui::Word u) {
  std::optional<phrase_search::EdgeTests> tests;
  // The list passes once through the table of the verses' beginnings (endings).
  RunSearch(*this, false, 1, [&](std::span<const std::u16string_view> texts, const phrase_search::Pulse& pulse) {
    return EdgeRule(*this, texts, u == 1, u != 1, tests, pulse);
  });
}

void TForm4::N3Click() {
  // The begins and ends tests take the same phrases, each once in the highlight list.
  std::optional<phrase_search::EdgeTests> tests;
  RunSearch(*this, false, 1, [&](std::span<const std::u16string_view> texts, const phrase_search::Pulse& pulse) {
    return EdgeRule(*this, texts, true, true, tests, pulse);
  });
}
