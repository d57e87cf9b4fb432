// Start-up from exec to the first paint of the main window, beside a minimal Qt widgets program
// in the same run: each is started as a process of its own on the offscreen platform and quits
// after its first paint (bench/probes/). The row's time is the program's processor time less
// the minimal program's; the counters give both medians, processor and wall-clock time.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double cpuMs = 0, wallMs = 0;
  bool ok = false;
};

// Starts the probe and waits for it: its processor time (user and system) and wall time.
Run RunProbe(const std::string& path) {
  Run r;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::vector<char*> argv{const_cast<char*>(path.c_str()), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return r;
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid) return r;
  r.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  r.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_ExecToFirstPaint(benchmark::State& state) {
  const std::string dir = ZENDRIK_PROBES_DIR;
  const std::string program = dir + "/zendrik_first_paint";
  const std::string minimal = dir + "/minimal_first_paint";
  std::vector<double> cpu, cpuMinimal, wall, wallMinimal;
  for (auto _ : state) {
    const Run m = RunProbe(minimal);
    const Run z = RunProbe(program);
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
