// The filters over the whole verse table and the heaviest repetition statistics: each run
// starts from the 6236 verses and rewrites the table as the commands do for the user.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/program.h"
#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "ui/scripted_host.h"

namespace {

using FilterProgram = bench_program::ShownProgram;

// Excluding the verses of three words keeps almost all 6236 rows: every row is read, copied
// and renumbered, then the totals are taken. The all-verses view restores the table between
// runs and is timed apart.
void BM_ExcludeWordsAllVerses(benchmark::State& state) {
  FilterProgram p;
  for (auto _ : state) {
    state.PauseTiming();
    p.form.BitBtn3Click();
    p.host.inputAnswers = {u"3", u"3"};
    state.ResumeTiming();
    p.form.N63Click();
  }
  state.counters["rows"] = p.form.StringGrid1->RowCount() - 1;
}
BENCHMARK(BM_ExcludeWordsAllVerses)->Unit(benchmark::kMillisecond);

// Divisibility by 1 of the order number: every row stays.
void BM_DivisibleByOneAllVerses(benchmark::State& state) {
  FilterProgram p;
  for (auto _ : state) {
    p.host.inputAnswers = {u"1"};
    p.form.N76Click();
  }
}
BENCHMARK(BM_DivisibleByOneAllVerses)->Unit(benchmark::kMillisecond);

// Each distinct verse text once with its count (Ctrl+F): 6056 rows written.
void BM_DistinctTextsWholeText(benchmark::State& state) { bench_program::RepeatCommand(state, &TForm1::N48Click); }
BENCHMARK(BM_DistinctTextsWholeText)->Unit(benchmark::kMillisecond);

// The texts that occur once (Ctrl+L): the distinct-text pass, then 5960 rows written.
void BM_SingleTextsWholeText(benchmark::State& state) { bench_program::RepeatCommand(state, &TForm1::N310Click); }
BENCHMARK(BM_SingleTextsWholeText)->Unit(benchmark::kMillisecond);

// The complement of a small table: 6140 verses written.
void BM_ComplementOfRepeated(benchmark::State& state) {
  FilterProgram p;
  for (auto _ : state) {
    state.PauseTiming();
    p.form.N210Click();
    state.ResumeTiming();
    p.form.N79Click();
  }
}
BENCHMARK(BM_ComplementOfRepeated)->Unit(benchmark::kMillisecond);

}  // namespace
