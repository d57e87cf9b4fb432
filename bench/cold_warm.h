// Rows that time what a user meets: a "cold" row times the first run of a command after its
// list (or window, or text) is new, each iteration making it new again untimed; a "warm" row
// times the runs that follow one untimed run, and says their median besides the mean. Both use
// manual time, so only the run itself counts, and the counter `median_ms` is in every row; a
// cold row also gives its very first run as `first_ms`.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace bench_timing {

template <class F>
double MsOf(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t h = v.size() / 2;
  return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

// Every iteration: `renew` (untimed) makes the next run the first one, then `run` is timed.
// `run` returns its time in milliseconds (so that it may time part of what it does).
inline std::vector<double> Cold(benchmark::State& state, const std::function<void()>& renew,
                                const std::function<double()>& run) {
  std::vector<double> ms;
  for (auto _ : state) {
    renew();
    ms.push_back(run());
    state.SetIterationTime(ms.back() / 1000);
  }
  state.counters["median_ms"] = Median(ms);
  // The very first run of the row, when nothing of the kind ran in the program before.
  if (!ms.empty()) state.counters["first_ms"] = ms.front();
  return ms;
}

// One untimed run, then every iteration timed.
inline std::vector<double> Warm(benchmark::State& state, const std::function<double()>& run) {
  run();
  std::vector<double> ms;
  for (auto _ : state) {
    ms.push_back(run());
    state.SetIterationTime(ms.back() / 1000);
  }
  state.counters["median_ms"] = Median(ms);
  return ms;
}

// A cold row renews before every timed run; a warm row renews once, then times the runs that
// follow a first, untimed one.
inline std::vector<double> ColdOrWarm(benchmark::State& state, bool cold, const std::function<void()>& renew,
                                      const std::function<double()>& run) {
  if (cold) return Cold(state, renew, run);
  renew();
  return Warm(state, run);
}

}  // namespace bench_timing
