// The program beside the tools a user would otherwise reach for, on the same text file and in
// the same run: the verse text of the variant with the waw written apart, one verse a line,
// written once to a temporary file. Each tool runs as a shell command with its process start
// (`grep -c` for a phrase, `tr -s ' ' '\n' | sort | uniq -c` for the word frequency table, `sort`
// for an ordering); the program runs the matching command in the running program, as the user
// gives it (the search for the phrase, F11 on all verses, the ordering by verse beginnings).
// Every pair is timed alternately, and each row shows both medians and their ratio; the row's
// own time is the program's median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "bench/run_folder.h"
#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "text/builtin_text.h"
#include "ui/scripted_host.h"
#include "ui/utf.h"

namespace {

constexpr int kSamples = 15;

// The verse text as a file, removed when the benchmarks end.
class TextFile {
 public:
  TextFile() {
    path_ = bench_files::InRunFolder("side-by-side.txt");
    std::ofstream out(path_, std::ios::binary);
    for (const auto& line : text::VerseLines(false)) out << ui::ToUtf8(line) << '\n';
  }
  ~TextFile() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  std::string quoted() const { return "'" + path_.string() + "'"; }

 private:
  std::filesystem::path path_;
};

const TextFile& File() {
  static const TextFile file;
  return file;
}

using ShownProgram = bench_program::ShownProgram;

double Millis(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Times the program's command (with `reset` untimed after it) and the shell command in turn.
void Pair(benchmark::State& state, const std::string& tool, const std::function<void()>& command,
          const std::function<void()>& reset) {
  const std::string shell = tool + " > /dev/null 2>&1";
  if (std::system(shell.c_str()) != 0) {
    state.SkipWithError(("the tool failed: " + tool).c_str());
    return;
  }
  std::vector<double> ours, theirs;
  for (auto _ : state) {
    for (int i = 0; i < kSamples; ++i) {
      ours.push_back(Millis(command));
      reset();
      theirs.push_back(Millis([&] { benchmark::DoNotOptimize(std::system(shell.c_str())); }));
    }
    state.SetIterationTime(Median(ours) / 1000.0);
  }
  const double a = Median(ours), b = Median(theirs);
  state.counters["zendrik_ms"] = a;
  state.counters["tool_ms"] = b;
  state.counters["tool/zendrik"] = b / a;
  // The tool's whole command, the temporary file's name left out.
  std::string label = tool;
  if (const size_t at = label.find(File().quoted()); at != std::string::npos)
    label.replace(at, File().quoted().size(), "FILE");
  state.SetLabel(label);
}

void BM_SideBySide_PhraseCount(benchmark::State& state) {
  ShownProgram p;
  Pair(
      state, "grep -c 'الله' " + File().quoted(), [&] { p.form.bahte(u"الله"); }, [] {});
}
BENCHMARK(BM_SideBySide_PhraseCount)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SideBySide_WordFrequency(benchmark::State& state) {
  ShownProgram p;
  Pair(
      state, "tr -s ' ' '\\n' < " + File().quoted() + " | sort | uniq -c", [&] { p.form.N13Click(); }, [] {});
}
BENCHMARK(BM_SideBySide_WordFrequency)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SideBySide_Ordering(benchmark::State& state) {
  ShownProgram p;
  Pair(
      state, "sort " + File().quoted(), [&] { p.form.RadioGroup1->UserClick(1); },
      [&] { p.form.RadioGroup1->UserClick(0); });
}
BENCHMARK(BM_SideBySide_Ordering)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
