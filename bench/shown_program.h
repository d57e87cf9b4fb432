// The program as the benchmarks run it: every window created with a scripted host, the main
// window shown at a usual size.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "app/program.h"
#include "main_window/main_window.h"
#include "ui/scripted_host.h"

namespace bench_program {

struct ShownProgram {
  ui::ScriptedHost host;
  std::unique_ptr<app::Project1> program = std::make_unique<app::Project1>(host);
  TForm1& form = program->Form1();
  ShownProgram() {
    form.Show();
    form.Resized(1280, 800);
  }
};

// Runs one command of the main window in every run, each on the table the run before left.
inline void RepeatCommand(benchmark::State& state, void (TForm1::*command)()) {
  ShownProgram p;
  for (auto _ : state) (p.form.*command)();
}

}  // namespace bench_program
