// The orderings of the whole verse table (6236 rows): each run puts the keys in the sorted
// list, rebuilds every row with the gauge advancing, and shows row 1, as the command does for
// the user. Every run alternates with mushaf order so that each one has rows to move.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/program.h"
#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "ui/scripted_host.h"

namespace {

struct OrderingProgram : bench_program::ShownProgram {
  int repaints = 0;
  OrderingProgram() {
    form.Gauge1->OnRepaint = [this] { ++repaints; };
  }
};

void BM_OrderWholeVerseTable(benchmark::State& state, int option) {
  OrderingProgram p;
  for (auto _ : state) {
    p.form.RadioGroup1->UserClick(option);
    state.PauseTiming();
    p.form.RadioGroup1->UserClick(0);
    state.ResumeTiming();
  }
  state.counters["rows"] = p.form.StringGrid1->RowCount() - 1;
  state.counters["gauge_paints"] = benchmark::Counter(p.repaints, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_OrderWholeVerseTable, Beginnings, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrderWholeVerseTable, Endings, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OrderWholeVerseTable, LetterCount, 4)->Unit(benchmark::kMillisecond);

// The verse-number order of the whole verse table alone (menu item N84).
void BM_OrderWholeVerseTableByVerseNumber(benchmark::State& state) {
  OrderingProgram p;
  for (auto _ : state) {
    p.form.N84Click();
    state.PauseTiming();
    p.form.RadioGroup1->UserClick(0);
    state.ResumeTiming();
  }
  state.counters["rows"] = p.form.StringGrid1->RowCount() - 1;
}
BENCHMARK(BM_OrderWholeVerseTableByVerseNumber)->Unit(benchmark::kMillisecond);

// Back to mushaf order from the verse-number order (the choice is cleared by it).
void BM_VerseNumberThenMushaf(benchmark::State& state) {
  OrderingProgram p;
  for (auto _ : state) {
    p.form.N84Click();
    p.form.RadioGroup1->UserClick(0);
  }
}
BENCHMARK(BM_VerseNumberThenMushaf)->Unit(benchmark::kMillisecond);

// The surah table by name.
void BM_OrderSurahTableByName(benchmark::State& state) {
  OrderingProgram p;
  p.form.BitBtn2Click();
  for (auto _ : state) {
    p.form.RadioGroup1->UserClick(1);
    state.PauseTiming();
    p.form.RadioGroup1->UserClick(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OrderSurahTableByName)->Unit(benchmark::kMillisecond);

}  // namespace
