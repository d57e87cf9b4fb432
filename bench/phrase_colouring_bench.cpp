// The display box colouring a long phrase list: every verse of both variants and every distinct
// word of the text (about 25,600 phrases of some 300 lengths), over the longest verse and over
// the text of surah 2, beside one plain find per phrase over the same text (the counter
// `vs_finds` is the row's median over that of the finds). A cold row colours right after the
// list changed, so it builds what the colouring keeps for the list; a warm row colours again
// with the same list. Then, through the program, the row selections after a search with that
// list: the first after the search (cold) and those that follow (warm).
#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bench/cold_warm.h"
#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "tests/verse_words.h"
#include "text/builtin_text.h"
#include "text/tri.h"
#include "tool_windows/phrase_list_matching.h"
#include "tool_windows/phrase_list_window.h"

namespace {

using bench_timing::Cold;
using bench_timing::Median;
using bench_timing::MsOf;
using bench_timing::Warm;

// Every verse of both variants, then every distinct word of the variant with the waw apart.
const std::vector<std::u16string>& LongList() {
  static const std::vector<std::u16string> list = [] {
    std::vector<std::u16string> phrases;
    for (bool joined : {false, true})
      for (const auto& line : text::VerseLines(joined)) phrases.push_back(line);
    std::set<std::u16string> seen;
    for (const auto& line : text::VerseLines(false))
      for (std::u16string& word : verse_words::WordsOf(line))
        if (seen.insert(word).second) phrases.push_back(std::move(word));
    return phrases;
  }();
  return list;
}

enum class Text { LongestVerse, Surah2 };

const std::u16string& TextOf(Text t) {
  static const std::u16string longest = [] {
    const auto& lines = text::VerseLines(false);
    return *std::max_element(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
  }();
  // As the surah table shows it: the verses of surah 2, each followed by one blank.
  static const std::u16string surah2 = [] {
    const auto& lines = text::VerseLines(false);
    std::u16string s;
    for (int k = Tri::surah(2); k < Tri::surah(3); ++k) s += lines[static_cast<size_t>(k - 1)] + u" ";
    return s;
  }();
  return t == Text::LongestVerse ? longest : surah2;
}

// One plain find per phrase, every occurrence (overlapping ones too) marked.
double FindEachPhrase(const std::u16string& text, const std::vector<std::u16string>& phrases) {
  std::vector<char> covered(text.size(), 0);
  const double ms = MsOf([&] {
    const std::u16string_view t(text);
    for (const std::u16string& p : phrases) {
      if (p.empty()) continue;
      for (size_t at = t.find(p); at != std::u16string_view::npos; at = t.find(p, at + 1)) covered[at] = 1;
    }
  });
  benchmark::DoNotOptimize(covered.data());
  return ms;
}

// The median of three runs of the finds over the text, measured once.
double FindsMedian(Text t) {
  static std::map<Text, double> known;
  if (auto it = known.find(t); it != known.end()) return it->second;
  std::vector<double> ms;
  for (int k = 0; k < 3; ++k) ms.push_back(FindEachPhrase(TextOf(t), LongList()));
  return known[t] = Median(ms);
}

void BM_ColourLongList_OneFindPerPhrase(benchmark::State& state, Text t) {
  const std::vector<double> ms = Warm(state, [&] { return FindEachPhrase(TextOf(t), LongList()); });
  state.counters["phrases"] = static_cast<double>(LongList().size());
  state.counters["units"] = static_cast<double>(TextOf(t).size());
}
BENCHMARK_CAPTURE(BM_ColourLongList_OneFindPerPhrase, LongestVerse_warm, Text::LongestVerse)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_ColourLongList_OneFindPerPhrase, Surah2_warm, Text::Surah2)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

double Colour(Text t, const std::vector<std::u16string>& phrases) {
  std::vector<std::pair<int, int>> ranges;
  const double ms = MsOf([&] { ranges = phrase_search::CoveredRanges(TextOf(t), phrases); });
  benchmark::DoNotOptimize(ranges.data());
  return ms;
}

// Cold: nothing is kept for the list (as after the list changed, or in a program just
// started), so the run builds it.
void BM_ColourLongList(benchmark::State& state, Text t, bool cold) {
  const std::vector<std::u16string>& phrases = LongList();
  const double finds = FindsMedian(t);
  const std::vector<double> ms = cold ? Cold(state, phrase_search::ForgetCover, [&] { return Colour(t, phrases); })
                                      : Warm(state, [&] { return Colour(t, phrases); });
  state.counters["vs_finds"] = Median(ms) / finds;
}
BENCHMARK_CAPTURE(BM_ColourLongList, LongestVerse_cold, Text::LongestVerse, true)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColourLongList, LongestVerse_warm, Text::LongestVerse, false)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColourLongList, Surah2_cold, Text::Surah2, true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ColourLongList, Surah2_warm, Text::Surah2, false)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Through the program: N4 with the long list (substring matching, so every verse is listed),
// then a row far from the last one selected, as a click or an arrow key selects it; the display
// box shows the verse with every phrase in red. Cold: the first selection after the search.
void BM_RowSelectionAfterLongListSearch(benchmark::State& state, bool cold) {
  bench_program::ShownProgram p;
  TForm4& list = p.program->Form4();
  list.ListBox1->Items.Assign(LongList());
  list.WriteCount(list.ListBox1->Count());
  list.RadioButton1->UserClick();
  ui::StringGrid& grid = *p.form.StringGrid1;
  int row = 1;
  auto select = [&] {
    const int rows = grid.RowCount() - 1;
    row = (row + 613) % rows + 1;
    return MsOf([&] { grid.UserSelectRow(row); });
  };
  if (cold) Cold(state, [&] { list.N4Click(); }, select);
  else {
    list.N4Click();
    Warm(state, select);
  }
  state.counters["rows"] = grid.RowCount() - 1;
}
BENCHMARK_CAPTURE(BM_RowSelectionAfterLongListSearch, cold, true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_RowSelectionAfterLongListSearch, warm, false)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
