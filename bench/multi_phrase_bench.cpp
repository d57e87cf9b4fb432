// The phrase list window's searches over the whole text: the scan rule alone, and the whole
// command with the table rebuilt, row 1 shown with every phrase in red, and the gauge driven,
// first in a program just given its list (cold) and repeated (warm).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "bench/cold_warm.h"
#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "text/builtin_text.h"
#include "tool_windows/phrase_list_matching.h"
#include "tool_windows/phrase_list_window.h"
#include "ui/scripted_host.h"

namespace {

// The 28 letters, as the letter box hands them to the phrase list.
const std::vector<std::u16string> kLetters = {u"ا", u"ب", u"ت", u"ث", u"ج", u"ح", u"خ", u"د", u"ذ", u"ر",
                                              u"ز", u"س", u"ش", u"ص", u"ض", u"ط", u"ظ", u"ع", u"غ", u"ف",
                                              u"ق", u"ك", u"ل", u"م", u"ن", u"ه", u"و", u"ي"};
const std::vector<std::u16string> kWords = {u"الله", u"الرحمن", u"الرحيم", u"رب", u"العالمين"};

struct PhraseProgram : bench_program::ShownProgram {
  TForm4& list = program->Form4();
  explicit PhraseProgram(const std::vector<std::u16string>& phrases, bool independent) {
    list.ListBox1->Items.Assign(phrases);
    list.ShowCount();
    (independent ? list.RadioButton2 : list.RadioButton1)->UserClick();
  }
};

// The scan rule alone over the 6236 verses of the apart variant, the list prepared once as the
// command prepares it.
void BM_ScanRuleOnly(benchmark::State& state, const std::vector<std::u16string>* phrases, bool independent) {
  const auto& lines = text::VerseLines(false);
  for (auto _ : state) {
    const phrase_search::PhraseSet set(*phrases, independent);
    long long total = 0;
    for (const auto& line : lines) total += set.ScanCount(line);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK_CAPTURE(BM_ScanRuleOnly, Letters_warm, &kLetters, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanRuleOnly, WordsIndependent_warm, &kWords, true)->Unit(benchmark::kMillisecond);

// A whole search command from the phrase list window's menu: cold, the first in a program just
// given its list (a program of its own for every run); warm, repeated.
void BM_Command(benchmark::State& state, const std::vector<std::u16string>* phrases, bool independent,
                void (TForm4::*command)(), bool cold) {
  std::unique_ptr<PhraseProgram> p;
  auto renew = [&] {
    p.reset();
    phrase_search::ForgetCover();  // nothing kept from the program before
    p = std::make_unique<PhraseProgram>(*phrases, independent);
  };
  auto run = [&] { return bench_timing::MsOf([&] { (p->list.*command)(); }); };
  bench_timing::ColdOrWarm(state, cold, renew, run);
  state.counters["rows"] = p->form.StringGrid1->RowCount() - 1;
}
#define COMMAND_ROWS(name, list, independent, item)                                                      \
  BENCHMARK_CAPTURE(BM_Command, name##_cold, list, independent, &TForm4::item, true)                     \
      ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);                                   \
  BENCHMARK_CAPTURE(BM_Command, name##_warm, list, independent, &TForm4::item, false)                    \
      ->UseManualTime()->Unit(benchmark::kMillisecond)
COMMAND_ROWS(AtLeastOneLetter, &kLetters, false, N4Click);
COMMAND_ROWS(AtLeastOneWord, &kWords, true, N4Click);
COMMAND_ROWS(AllLetters, &kLetters, false, N5Click);
COMMAND_ROWS(BeginsAndEndsWords, &kWords, true, N3Click);
#undef COMMAND_ROWS

}  // namespace
