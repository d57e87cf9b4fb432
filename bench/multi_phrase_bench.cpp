// The phrase list window's searches over the whole text: the scan rule alone, and the whole
// command with the table rebuilt, row 1 shown with every phrase in red, and the gauge driven.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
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
BENCHMARK_CAPTURE(BM_ScanRuleOnly, Letters, &kLetters, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanRuleOnly, WordsIndependent, &kWords, true)->Unit(benchmark::kMillisecond);

// A whole search command from the phrase list window's menu.
void BM_Command(benchmark::State& state, const std::vector<std::u16string>* phrases, bool independent,
                void (TForm4::*command)()) {
  PhraseProgram p(*phrases, independent);
  for (auto _ : state) (p.list.*command)();
  state.counters["rows"] = p.form.StringGrid1->RowCount() - 1;
}
BENCHMARK_CAPTURE(BM_Command, AtLeastOneLetter, &kLetters, false, &TForm4::N4Click)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, AtLeastOneWord, &kWords, true, &TForm4::N4Click)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, AllLetters, &kLetters, false, &TForm4::N5Click)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, BeginsAndEndsWords, &kWords, true, &TForm4::N3Click)->Unit(benchmark::kMillisecond);

}  // namespace
