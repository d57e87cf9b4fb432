// The phrase list window at a scale no one types: deleting many selected phrases at once, the
// begins searches with a million phrases, and moving from row to row after a search with a
// hundred thousand phrases coloured in the display box.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "text/builtin_text.h"
#include "tool_windows/phrase_list_window.h"

namespace {

// `count` phrases cut from the whole text at pseudo-random places, 2 to 11 code units long, so
// that many of them begin, end or occur in verses; the same list at every run.
std::vector<std::u16string> CutPhrases(size_t count) {
  const auto& lines = text::VerseLines(false);
  std::vector<std::u16string> phrases;
  phrases.reserve(count);
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
  };
  while (phrases.size() < count) {
    const std::u16string& line = lines[next() % lines.size()];
    const size_t length = 2 + next() % 10;
    if (line.size() < length) continue;
    // Every fourth phrase from the start of its verse, so the begins searches find some.
    const size_t at = phrases.size() % 4 == 0 ? 0 : next() % (line.size() - length + 1);
    phrases.push_back(line.substr(at, length));
  }
  return phrases;
}

struct ListProgram : bench_program::ShownProgram {
  TForm4& list = program->Form4();
  void Fill(const std::vector<std::u16string>& phrases) {
    list.ListBox1->Items.Assign(phrases);
    list.WriteCount(list.ListBox1->Count());
  }
};

// Delete (BitBtn2) with 100,000 phrases, every other one selected, or the first 50,000 selected
// as one range.
void BM_DeletePhrases(benchmark::State& state, bool everyOther) {
  ListProgram p;
  const std::vector<std::u16string> phrases = CutPhrases(100000);
  for (auto _ : state) {
    state.PauseTiming();
    p.Fill(phrases);
    for (int i = 0; i < 100000; ++i)
      if (everyOther ? i % 2 == 0 : i < 50000) p.list.ListBox1->SetSelected(i, true);
    state.ResumeTiming();
    p.list.BitBtn2Click();
  }
  state.counters["left"] = p.list.ListBox1->Count();
}
BENCHMARK_CAPTURE(BM_DeletePhrases, EveryOtherOf100000, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeletePhrases, First50000Of100000, false)->Unit(benchmark::kMillisecond);

// A begins search (N1, or N3 for begins and ends) with 1,000,000 phrases, substring matching:
// the whole command, and (counter "first_paint_ms") how long it runs before the gauge first
// shows.
void BM_MillionPhraseSearch(benchmark::State& state, void (TForm4::*command)()) {
  ListProgram p;
  p.Fill(CutPhrases(1000000));
  p.list.RadioButton1->UserClick();
  using Clock = std::chrono::steady_clock;
  Clock::time_point start, painted;
  bool seen = false;
  p.form.Gauge1->OnRepaint = [&] {
    if (!seen) painted = Clock::now();
    seen = true;
  };
  double firstPaint = 0;
  int runs = 0;
  for (auto _ : state) {
    seen = false;
    start = Clock::now();
    (p.list.*command)();
    const Clock::time_point end = Clock::now();
    firstPaint += std::chrono::duration<double, std::milli>((seen ? painted : end) - start).count();
    ++runs;
  }
  state.counters["first_paint_ms"] = firstPaint / runs;
  state.counters["rows"] = p.form.StringGrid1->RowCount() - 1;
}
BENCHMARK_CAPTURE(BM_MillionPhraseSearch, BeginsN1, &TForm4::N1Click)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MillionPhraseSearch, BeginsAndEndsN3, &TForm4::N3Click)->Unit(benchmark::kMillisecond);

// After a search with 100,000 phrases (N4, substring matching), the table's current row moves
// to another row (rows far apart in turn, so verses of every length come): the display box
// shows the verse with every phrase in red.
void BM_RowMoveAfterSearch(benchmark::State& state) {
  ListProgram p;
  p.Fill(CutPhrases(100000));
  p.list.RadioButton1->UserClick();
  p.list.N4Click();
  ui::StringGrid& grid = *p.form.StringGrid1;
  const int rows = grid.RowCount() - 1;
  int row = 1;
  for (auto _ : state) {
    row = (row + 613) % rows + 1;
    grid.UserSelectRow(row);
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_RowMoveAfterSearch)->Unit(benchmark::kMillisecond);

}  // namespace
