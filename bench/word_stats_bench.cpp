// The word statistics over the whole text: the word frequency table of all 6236 verses (86966
// words, 13144 distinct, into the word table), every word selection statistic, and the word
// table's orders on that table. The gauge's repaints are counted: they show progress during the scan.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/program.h"
#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "tool_windows/word_table_window.h"
#include "ui/scripted_host.h"

namespace {

struct WordsProgram : bench_program::ShownProgram {
  TForm3& words = program->Form3();
  int repaints = 0;
  WordsProgram() {
    form.Gauge1->OnRepaint = [this] { ++repaints; };
  }
};

// F11 right after start-up: the whole verse table's words into the word table window.
void BM_WordFrequencyWholeText(benchmark::State& state) {
  WordsProgram p;
  for (auto _ : state) p.form.N13Click();
  state.counters["words"] = p.words.StringGrid1->RowCount() - 1;
  state.counters["repaints/run"] = benchmark::Counter(p.repaints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WordFrequencyWholeText)->Unit(benchmark::kMillisecond);

// Ctrl+F5 with "ل": the words of the whole text that contain a letter.
void BM_WordsContaining(benchmark::State& state) {
  WordsProgram p;
  p.form.Edit1->Text.assign(1, u'ل');
  for (auto _ : state) p.form.N18Click();
  state.counters["words"] = p.words.StringGrid1->RowCount() - 1;
}
BENCHMARK(BM_WordsContaining)->Unit(benchmark::kMillisecond);

// The other word statistics over the whole text, each reading the search box (begins and ends
// reads two input boxes instead), as the user starts them at start-up.
void BM_WordStatistic(benchmark::State& state, void (TForm1::*command)(), const char16_t* typed) {
  WordsProgram p;
  p.form.Edit1->Text = typed;
  for (auto _ : state) {
    if (command == &TForm1::N11Click) p.host.inputAnswers = {u"ال", u"ون"};
    (p.form.*command)();
  }
  state.counters["words"] = p.words.StringGrid1->RowCount() - 1;
}
BENCHMARK_CAPTURE(BM_WordStatistic, Begins, &TForm1::N9Click, u"ال")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordStatistic, Ends, &TForm1::N10Click, u"ون")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordStatistic, BeginsAndEnds, &TForm1::N11Click, u"")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordStatistic, LetterCount, &TForm1::N17Click, u"4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordStatistic, LettersInOrder, &TForm1::N43Click, u"علم")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordStatistic, LettersInAnyOrder, &TForm1::N45Click, u"علم")->Unit(benchmark::kMillisecond);

// The word table's alphabetical order and back to first appearance, on the whole-text table.
void BM_WordTableOrders(benchmark::State& state) {
  WordsProgram p;
  p.form.N13Click();
  for (auto _ : state) {
    p.words.RadioGroup1->UserClick(1);
    p.words.RadioGroup1->UserClick(0);
  }
  state.counters["words"] = p.words.StringGrid1->RowCount() - 1;
}
BENCHMARK(BM_WordTableOrders)->Unit(benchmark::kMillisecond);

}  // namespace
