// The phrase list window's searches with a long list: every word of the whole-text word table
// handed to the list by the word table window (13,144 phrases, independent matching), and the
// word table's export loaded back as the list (13,151 lines: the title lines, the dash lines and
// one padded line per word).
// The counting searches (N4, N5) match all phrases in one pass over each verse. The commands'
// cold rows run each command first in a program just given its list; the warm rows repeat it
// (their counter `median_ms` is the median); the rule alone is timed warm.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/program.h"
#include "bench/cold_warm.h"
#include "bench/run_folder.h"
#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "text/builtin_text.h"
#include "tool_windows/phrase_list_matching.h"
#include "tool_windows/phrase_list_window.h"
#include "tool_windows/word_table_window.h"
#include "ui/scripted_host.h"
#include "ui/utf.h"

namespace {

struct LongListProgram : bench_program::ShownProgram {
  TForm3& words = program->Form3();
  TForm4& list = program->Form4();
  LongListProgram() {
    form.N13Click();  // F11: the whole text's word table
    words.N22Click();  // clear the phrase list, then add all words (independent matching)
  }
  // The word table exported and loaded back into the phrase list.
  void LoadExport() {
    const std::filesystem::path file = bench_files::InRunFolder("words");
    host.fileAnswers = {ui::FromUtf8(file.string())};
    words.BitBtn1Click();
    const std::string written = file.string() + ".doc";
    host.fileAnswers = {ui::FromUtf8(written)};
    list.N11Click();
    std::error_code ec;
    std::filesystem::remove(written, ec);
  }
};

void Report(benchmark::State& state, LongListProgram& p) {
  state.counters["phrases"] = p.list.ListBox1->Count();
  state.counters["rows"] = p.form.StringGrid1->RowCount() - 1;
}

// A search command with the list a program has just been given (cold: every run in a program
// of its own, the list handed over or loaded just before), or repeated (warm).
void SearchRows(benchmark::State& state, bool cold, const std::function<void(LongListProgram&)>& setUp,
                void (TForm4::*command)()) {
  std::unique_ptr<LongListProgram> p;
  auto renew = [&] {
    p.reset();
    phrase_search::ForgetCover();  // nothing kept from the program before
    p = std::make_unique<LongListProgram>();
    setUp(*p);
  };
  auto run = [&] { return bench_timing::MsOf([&] { (p->list.*command)(); }); };
  bench_timing::ColdOrWarm(state, cold, renew, run);
  Report(state, *p);
}

void NoMore(LongListProgram&) {}

// N4 "verses with at least one phrase" with every word of the text in the list.
void BM_AtLeastOneOfAllWords(benchmark::State& state, bool cold) { SearchRows(state, cold, NoMore, &TForm4::N4Click); }
BENCHMARK_CAPTURE(BM_AtLeastOneOfAllWords, cold, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_AtLeastOneOfAllWords, warm, false)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same with the word table's export as the list, in either matching mode.
void BM_AtLeastOneOfExportLines(benchmark::State& state, bool independent, bool cold) {
  SearchRows(state, cold, [independent](LongListProgram& p) {
    p.LoadExport();
    (independent ? p.list.RadioButton2 : p.list.RadioButton1)->UserClick();
  }, &TForm4::N4Click);
}
BENCHMARK_CAPTURE(BM_AtLeastOneOfExportLines, Independent_cold, true, true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_AtLeastOneOfExportLines, Independent_warm, true, false)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AtLeastOneOfExportLines, Substring_cold, false, true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_AtLeastOneOfExportLines, Substring_warm, false, false)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// The other searches with every word of the text in the list: every phrase (N5), begins with one
// (N1), begins and ends with one (N3).
void BM_OtherSearchOfAllWords(benchmark::State& state, void (TForm4::*command)(), bool cold) {
  SearchRows(state, cold, NoMore, command);
}
BENCHMARK_CAPTURE(BM_OtherSearchOfAllWords, All_cold, &TForm4::N5Click, true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_OtherSearchOfAllWords, All_warm, &TForm4::N5Click, false)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OtherSearchOfAllWords, Begins_cold, &TForm4::N1Click, true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_OtherSearchOfAllWords, Begins_warm, &TForm4::N1Click, false)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OtherSearchOfAllWords, BeginsAndEnds_cold, &TForm4::N3Click, true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_OtherSearchOfAllWords, BeginsAndEnds_warm, &TForm4::N3Click, false)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// The begins-and-ends rule alone with every word of the text, phrase by phrase and with the
// verses' beginnings and endings prepared once for the whole list.
void BM_BeginsAndEndsRuleOfAllWords(benchmark::State& state, bool prepared) {
  LongListProgram p;
  const std::vector<std::u16string>& phrases = p.list.ListBox1->Items.items();
  const auto& lines = text::VerseLines(false);
  for (auto _ : state) {
    int listed = 0;
    if (prepared) {
      const std::vector<std::u16string_view> texts(lines.begin(), lines.end());
      const phrase_search::EdgeTests edges(phrases, texts, true, true, true);
      for (size_t i = 0; i < texts.size(); ++i) listed += edges.Begins(i) && edges.Ends(i);
    } else {
      for (const auto& line : lines)
        listed += phrase_search::BeginsWithAny(line, phrases, true) && phrase_search::EndsWithAny(line, phrases, true);
    }
    benchmark::DoNotOptimize(listed);
  }
}
BENCHMARK_CAPTURE(BM_BeginsAndEndsRuleOfAllWords, PhraseByPhrase_warm, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BeginsAndEndsRuleOfAllWords, Prepared_warm, true)->Unit(benchmark::kMillisecond);

}  // namespace
