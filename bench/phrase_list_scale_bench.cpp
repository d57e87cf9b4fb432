// The phrase list window at a scale no one types: deleting many selected phrases at once, the
// five searches with a million phrases, and moving from row to row after a search with a
// hundred thousand phrases coloured in the display box.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/cold_warm.h"
#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "text/builtin_text.h"
#include "tool_windows/phrase_list_matching.h"
#include "tool_windows/phrase_list_window.h"

namespace {

// `count` phrases cut from the whole text at pseudo-random places, 2 to 11 code units long, so
// that many of them begin, end or occur in verses; the same list at every run.
std::vector<std::u16string> CutPhrases(size_t count) {
  const auto& lines = text::VerseLines(false);
  std::vector<std::u16string> phrases;
  phrases.reserve(count);
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
  };
  while (phrases.size() < count) {
    const std::u16string& line = lines[next() % lines.size()];
    const size_t length = 2 + next() % 10;
    if (line.size() < length) continue;
    // Every fourth phrase from the start of its verse, so the begins searches find some.
    const size_t at = phrases.size() % 4 == 0 ? 0 : next() % (line.size() - length + 1);
    phrases.push_back(line.substr(at, length));
  }
  return phrases;
}

struct ListProgram : bench_program::ShownProgram {
  TForm4& list = program->Form4();
  void Fill(const std::vector<std::u16string>& phrases) {
    list.ListBox1->Items.Assign(phrases);
    list.WriteCount(list.ListBox1->Count());
  }
};

// Delete (BitBtn2) with 100,000 phrases, every other one selected, or the first 50,000 selected
// as one range. Every run is the first after the list is filled (cold).
void BM_DeletePhrases(benchmark::State& state, bool everyOther) {
  ListProgram p;
  const std::vector<std::u16string> phrases = CutPhrases(100000);
  for (auto _ : state) {
    state.PauseTiming();
    p.Fill(phrases);
    for (int i = 0; i < 100000; ++i)
      if (everyOther ? i % 2 == 0 : i < 50000) p.list.ListBox1->SetSelected(i, true);
    state.ResumeTiming();
    p.list.BitBtn2Click();
  }
  state.counters["left"] = p.list.ListBox1->Count();
}
BENCHMARK_CAPTURE(BM_DeletePhrases, EveryOtherOf100000_cold, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeletePhrases, First50000Of100000_cold, false)->Unit(benchmark::kMillisecond);

// Each search with 1,000,000 phrases, substring matching, as the front end shows it: the gauge
// is painted at most once a frame (16 ms) and not in the first frame after the user's command,
// so a paint is a call of the gauge's repaint that comes at least a frame after the start and
// after the paint before. Counters: `first_paint_ms`, the first such paint (the command's time
// when none comes); `paint_share`, that over the command's time (the median of the rows); and
// `longest_gap_ms`, the longest time without a paint, from the start to the end. The cold row
// runs the command first after the list is filled in a program just started; the warm row
// repeats it.
struct PaintClock {
  using Clock = std::chrono::steady_clock;
  static constexpr double kFrameMs = 16;
  Clock::time_point start;
  double last = 0, first = -1, longestGap = 0;
  explicit PaintClock(ui::Gauge& gauge) {
    gauge.OnRepaint = [this] {
      const double now = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (now < kFrameMs || now - last < kFrameMs) return;
      if (first < 0) first = now;
      longestGap = std::max(longestGap, now - last);
      last = now;
    };
  }
  // Times the command.
  template <class F>
  double Run(F&& command) {
    last = 0;
    first = -1;
    longestGap = 0;
    start = Clock::now();
    command();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    longestGap = std::max(longestGap, ms - last);
    if (first < 0) first = ms;
    return ms;
  }
};

const std::vector<std::u16string>& MillionPhrases() {
  static const std::vector<std::u16string> phrases = CutPhrases(1000000);
  return phrases;
}

void BM_MillionPhraseSearch(benchmark::State& state, void (TForm4::*command)(), bool cold) {
  std::unique_ptr<ListProgram> p;
  std::unique_ptr<PaintClock> clock;
  std::vector<double> firsts, shares, gaps;
  auto renew = [&] {
    clock.reset();
    p.reset();
    phrase_search::ForgetCover();  // nothing kept from the program before
    p = std::make_unique<ListProgram>();
    p->Fill(MillionPhrases());
    p->list.RadioButton1->UserClick();
    clock = std::make_unique<PaintClock>(*p->form.Gauge1);
  };
  auto run = [&] {
    const double ms = clock->Run([&] { (p->list.*command)(); });
    firsts.push_back(clock->first);
    shares.push_back(clock->first / ms);
    gaps.push_back(clock->longestGap);
    return ms;
  };
  bench_timing::ColdOrWarm(state, cold, renew, run);
  state.counters["first_paint_ms"] = bench_timing::Median(firsts);
  state.counters["paint_share"] = bench_timing::Median(shares);
  state.counters["longest_gap_ms"] = bench_timing::Median(gaps);
  state.counters["rows"] = p->form.StringGrid1->RowCount() - 1;
  clock.reset();
  p.reset();
}
#define MILLION_SEARCH(name, item)                                                                                   \
  BENCHMARK_CAPTURE(BM_MillionPhraseSearch, name##_cold, &TForm4::item, true)                                        \
      ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);                                               \
  BENCHMARK_CAPTURE(BM_MillionPhraseSearch, name##_warm, &TForm4::item, false)                                       \
      ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)
MILLION_SEARCH(AtLeastOneN4, N4Click);
MILLION_SEARCH(AllN5, N5Click);
MILLION_SEARCH(BeginsN1, N1Click);
MILLION_SEARCH(EndsN2, N2Click);
MILLION_SEARCH(BeginsAndEndsN3, N3Click);
#undef MILLION_SEARCH

// After a search with 100,000 phrases (N4, substring matching), the table's current row moves
// to another row (rows far apart in turn, so verses of every length come): the display box
// shows the verse with every phrase in red. Cold: the first move after the search; warm: the
// moves that follow.
void BM_RowMoveAfterSearch(benchmark::State& state, bool cold) {
  ListProgram p;
  p.Fill(CutPhrases(100000));
  p.list.RadioButton1->UserClick();
  ui::StringGrid& grid = *p.form.StringGrid1;
  int row = 1;
  auto move = [&] {
    const int rows = grid.RowCount() - 1;
    row = (row + 613) % rows + 1;
    return bench_timing::MsOf([&] { grid.UserSelectRow(row); });
  };
  if (cold) {
    bench_timing::Cold(state, [&] { p.list.N4Click(); }, move);
  } else {
    p.list.N4Click();
    bench_timing::Warm(state, move);
  }
  state.counters["rows"] = grid.RowCount() - 1;
}
BENCHMARK_CAPTURE(BM_RowMoveAfterSearch, cold, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_RowMoveAfterSearch, warm, false)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
