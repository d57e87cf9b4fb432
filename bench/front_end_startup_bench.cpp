// Start-up from exec to the first paint of the main window, beside a minimal Qt widgets program
// in the same run: each is started as a process of its own on the offscreen platform and quits
// after its first paint (bench/probes/). The row's time is the program's processor time less
// the minimal program's; the counters give both medians, processor and wall-clock time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/probes/run_probe.h"

namespace {

using probe::Median;

probe::Run RunProbe(const std::string& path) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return probe::RunProbe(path);
}

void BM_ExecToFirstPaint(benchmark::State& state) {
  const std::string dir = ZENDRIK_PROBES_DIR;
  const std::string program = dir + "/zendrik_first_paint";
  const std::string minimal = dir + "/minimal_first_paint";
  std::vector<double> cpu, cpuMinimal, wall, wallMinimal;
  for (auto _ : state) {
    const probe::Run m = RunProbe(minimal);
    const probe::Run z = RunProbe(program);
    if (!m.ok || !z.ok) {
      state.SkipWithError("a start-up probe failed");
      break;
    }
    cpu.push_back(z.cpuMs);
    cpuMinimal.push_back(m.cpuMs);
    wall.push_back(z.wallMs);
    wallMinimal.push_back(m.wallMs);
    state.SetIterationTime((z.cpuMs - m.cpuMs) / 1000.0);
  }
  state.counters["cpu_ms"] = Median(cpu);
  state.counters["minimal_cpu_ms"] = Median(cpuMinimal);
  state.counters["wall_ms"] = Median(wall);
  state.counters["minimal_wall_ms"] = Median(wallMinimal);
}
BENCHMARK(BM_ExecToFirstPaint)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace
