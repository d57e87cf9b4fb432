// Runs a start-up probe as a process of its own and measures it from exec to its exit: its
// processor time (user and system, as the kernel counts it) and the wall-clock time. Each probe
// starts with an empty home folder of its own, as on a first run: what another benchmark of the
// same run left in the home folder (a notebook of 10 MB, say) is not read at its start.
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "bench/run_folder.h"

extern char** environ;

namespace probe {

struct Run {
  double cpuMs = 0, wallMs = 0;
  bool ok = false;  // started, and ended with status 0
};

inline Run RunProbe(const std::string& path) {
  Run r;
  std::vector<char*> argv{const_cast<char*>(path.c_str()), nullptr};
  std::optional<bench_files::RunFolder> home;
  try {
    home.emplace();
  } catch (const std::exception&) {
    return r;
  }
  const std::string homeVar = "HOME=" + home->path().string();
  std::vector<char*> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "HOME=", 5) != 0) env.push_back(*e);
  env.push_back(const_cast<char*>(homeVar.c_str()));
  env.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool started = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), env.data()) == 0;
  int status = 0;
  struct rusage usage {};
  const bool ended = started && wait4(pid, &status, 0, &usage) == pid;
  home.reset();
  if (!ended) return r;
  r.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; };
  r.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace probe
