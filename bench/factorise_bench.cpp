// The prime factorisation window's run, with the message loop hand-over at every trial divisor
// (the scripted host only counts it): a prime near 2^31, which runs to its square root, and a
// 63-bit semiprime whose smaller factor is found after a million steps.
#include <benchmark/benchmark.h>

#include <string>

#include "app/program.h"
#include "tool_windows/factorisation_window.h"
#include "ui/scripted_host.h"

namespace {

void Factorise(benchmark::State& state, const std::u16string& number, const std::u16string& expected) {
  ui::ScriptedHost host;
  app::Project1 program{host};
  TForm6& w = program.Form6();
  for (auto _ : state) {
    w.Edit1->Text = number;
    w.tormel2();
    benchmark::DoNotOptimize(w.Label2->Caption);
  }
  if (w.Label2->Caption != expected) state.SkipWithError("wrong factorisation");
  state.counters["steps"] = benchmark::Counter(static_cast<double>(host.processMessagesCalls) / state.iterations());
}

void BM_FactorisePrimeNear2To31(benchmark::State& state) {
  Factorise(state, u"2147483629", u"2147483629");
}
BENCHMARK(BM_FactorisePrimeNear2To31)->Unit(benchmark::kMillisecond);

void BM_Factorise63BitSemiprime(benchmark::State& state) {
  Factorise(state, u"9223372036832100397", u"1000003.9223344366799");
}
BENCHMARK(BM_Factorise63BitSemiprime)->Unit(benchmark::kMillisecond);

}  // namespace
