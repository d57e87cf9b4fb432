// The main window's heavy commands: start-up with the full verse table, the variant switch,
// the two whole-table views, and showing the longest surah in the display box.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/program.h"
#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "ui/scripted_host.h"

namespace {

using Program = bench_program::ShownProgram;

void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    ui::ScriptedHost host;
    app::Project1 program(host);
    program.Form1().Show();
    program.Form1().Resized(1280, 800);
    benchmark::DoNotOptimize(program.Form1().Unit1.ze);
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_VariantSwitchF2(benchmark::State& state) { bench_program::RepeatCommand(state, &TForm1::BitBtn5Click); }
BENCHMARK(BM_VariantSwitchF2)->Unit(benchmark::kMillisecond);

void BM_AllVersesF3(benchmark::State& state) { bench_program::RepeatCommand(state, &TForm1::BitBtn3Click); }
BENCHMARK(BM_AllVersesF3)->Unit(benchmark::kMillisecond);

void BM_AllSurahsF4(benchmark::State& state) { bench_program::RepeatCommand(state, &TForm1::BitBtn2Click); }
BENCHMARK(BM_AllSurahsF4)->Unit(benchmark::kMillisecond);

void BM_ShowSurah2(benchmark::State& state) {
  Program p;
  p.form.BitBtn2Click();
  const std::u16string text = p.form.Unit1.souar[2];
  for (auto _ : state) p.form.tormel_4(text, u"0000", false);
}
BENCHMARK(BM_ShowSurah2)->Unit(benchmark::kMillisecond);

// Surah 2 with a phrase list in force: every position is tested against every phrase.
void BM_ShowSurah2PhraseList(benchmark::State& state) {
  Program p;
  p.form.BitBtn2Click();
  p.form.Unit1.ar3ibara2 = {u"", u"الله", u"ا", u"قال"};
  p.form.Unit1.n = 3;
  const std::u16string text = p.form.Unit1.souar[2];
  for (auto _ : state) p.form.tormel_4(text, u"0000", false);
}
BENCHMARK(BM_ShowSurah2PhraseList)->Unit(benchmark::kMillisecond);

}  // namespace
