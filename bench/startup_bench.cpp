// Start-up without a screen as a fresh process does it, from exec to the main window shown at
// a usual size (bench/probes/headless_start.cpp): everything the program computes once, the
// built-in text read in and the collation order prepared, is paid here, as at a real start.
// The time is the process's processor time; the counter gives its wall-clock time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/probes/run_probe.h"

namespace {

void BM_StartUpFreshProcess(benchmark::State& state) {
  const std::string path = std::string(ZENDRIK_PROBES_DIR) + "/headless_start";
  std::vector<double> wall;
  for (auto _ : state) {
    const probe::Run r = probe::RunProbe(path);
    if (!r.ok) {
      state.SkipWithError("the start-up probe failed");
      break;
    }
    wall.push_back(r.wallMs);
    state.SetIterationTime(r.cpuMs / 1000.0);
  }
  state.counters["wall_ms"] = probe::Median(wall);
}
BENCHMARK(BM_StartUpFreshProcess)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
