// The status-line statistics: a selection on the last verse of the full table, the letters of
// the whole verse table (Ctrl+F11), and a letter-box click on the longest surah.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "main_window/main_window.h"
#include "text/tri.h"
#include "ui/scripted_host.h"

namespace {

// Each benchmark builds its own program, so none inherits another's table or selection. Choosing
// the table, row or text happens before the loop and stays untimed; the loop then repeats the
// command on the state the last run left. The host is declared first because the program is
// constructed on it, and f refers into that program.
struct ShownProgram {
  ui::ScriptedHost host;
  app::Project1 program{host};
  TForm1& f = program.Form1();
  ShownProgram() {
    f.Show();
    f.Resized(1600, 1000);
  }
  // The first line whose Tri::khalam result equals the one-letter string wins; -1 means no line
  // matched.
  int letterLine(char16_t letter) {
    for (int i = 0; i < f.ListBox1->Count(); ++i)
      if (Tri::khalam(f.ListBox1->Items[i]) == std::u16string(1, letter)) return i;
    return -1;
  }
};

void BM_SelectionStatisticsOnLastVerse(benchmark::State& state) {
  ShownProgram p;
  p.f.StringGrid1->UserSelectRow(6236);
  const int length = static_cast<int>(p.f.RichEdit1->Text().size());
  // The whole verse is selected once, so the loop measures selectrich and not the selecting.
  p.f.RichEdit1->UserSelect(0, length);
  for (auto _ : state) {
    p.f.selectrich();
    benchmark::DoNotOptimize(p.f.Label2->Caption);
  }
}
BENCHMARK(BM_SelectionStatisticsOnLastVerse)->Unit(benchmark::kMicrosecond);

void BM_WholeTableLettersAllVerses(benchmark::State& state) {
  ShownProgram p;
  for (auto _ : state) {
    p.f.KeyDown(ui::VK_F11, ui::ssCtrl);
    benchmark::DoNotOptimize(p.f.ListBox1->Count());
  }
}
BENCHMARK(BM_WholeTableLettersAllVerses)->Unit(benchmark::kMillisecond);

void BM_LetterClickOnSurah2(benchmark::State& state) {
  ShownProgram p;
  p.f.BitBtn2->Click();
  p.f.StringGrid1->UserSelectRow(2);
  const int lam = p.letterLine(u'ل');
  for (auto _ : state) {
    // Clearing the choice makes every click start from no chosen line; this reset is timed with
    // the click.
    p.f.ListBox1->SetItemIndex(-1);
    p.f.ListBox1->UserClick(lam);
    benchmark::DoNotOptimize(p.f.Label2->Caption);
  }
}
BENCHMARK(BM_LetterClickOnSurah2)->Unit(benchmark::kMillisecond);

}  // namespace
