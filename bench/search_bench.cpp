// The phrase search and the verse statistics over the whole text: each run rebuilds the table
// and shows row 1, as the commands do for the user.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/program.h"
#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_core.h"
#include "text/builtin_text.h"
#include "text/tri.h"
#include "ui/scripted_host.h"

namespace {

using SearchProgram = bench_program::ShownProgram;

// The occurrence count alone over the 6236 verses of the apart variant.
void BM_CountOnly(benchmark::State& state, const char16_t* phrase) {
  const auto& lines = text::VerseLines(false);
  for (auto _ : state) benchmark::DoNotOptimize(search_core::Scan(lines, phrase, false).total);
}
BENCHMARK_CAPTURE(BM_CountOnly, Allah, u"الله")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountOnly, Alif, u"ا")->Unit(benchmark::kMillisecond);

// Enter in the verse table: the whole active text searched, the table rebuilt, row 1 shown.
void BM_SearchVerseTable(benchmark::State& state, const char16_t* phrase) {
  SearchProgram p;
  for (auto _ : state) p.form.bahte(phrase);
  state.counters["rows"] = p.form.StringGrid1->RowCount() - 1;
}
BENCHMARK_CAPTURE(BM_SearchVerseTable, Allah, u"الله")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchVerseTable, Alif, u"ا")->Unit(benchmark::kMillisecond);

// Enter in the surah table: the 114 surah texts searched, all rows rewritten, surah 1 shown.
void BM_SearchSurahTable(benchmark::State& state, const char16_t* phrase) {
  SearchProgram p;
  p.form.BitBtn2Click();
  for (auto _ : state) p.form.bahte(phrase);
}
BENCHMARK_CAPTURE(BM_SearchSurahTable, Allah, u"الله")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchSurahTable, Alif, u"ا")->Unit(benchmark::kMillisecond);

// Ctrl+E on the longest verse (289, 688 characters).
void BM_CtrlELongestVerse(benchmark::State& state) {
  SearchProgram p;
  p.form.StringGrid1->SetRow(289);
  for (auto _ : state) p.form.N77Click();
}
BENCHMARK(BM_CtrlELongestVerse)->Unit(benchmark::kMillisecond);

// F9 over all verses with the letter count of the longest verse.
void BM_F9LetterCount(benchmark::State& state) {
  SearchProgram p;
  p.form.Edit1->Text = num::Str(Tri::nb_harf(text::Verse(289, false)));
  for (auto _ : state) p.form.N5Click();
}
BENCHMARK(BM_F9LetterCount)->Unit(benchmark::kMillisecond);

}  // namespace
