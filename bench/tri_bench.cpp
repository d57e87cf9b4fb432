// Unit Tri on the whole built-in text: counts, verse labels, prime factors and the sorted order.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "text/builtin_text.h"
#include "text/tri.h"
#include "ui/strings.h"

namespace {

// Letters and words of the whole apart variant (403,334 characters).
void BM_TriCountWholeText(benchmark::State& state) {
  const auto& lines = text::VerseLines(false);
  for (auto _ : state) {
    long letters = 0, words = 0;
    for (const auto& line : lines) {
      letters += Tri::nb_harf(line);
      words += Tri::nb_kalimat(line);
    }
    benchmark::DoNotOptimize(letters);
    benchmark::DoNotOptimize(words);
  }
}
BENCHMARK(BM_TriCountWholeText)->Unit(benchmark::kMicrosecond);

// Surah label and verse number of every global verse index, as a full verse table writes them.
void BM_TriLabelsAllVerses(benchmark::State& state) {
  for (auto _ : state) {
    size_t total = 0;
    for (int k = 1; k <= text::kVerseCount; ++k) {
      std::u16string label = Tri::name_surah(k);
      total += label.size() + static_cast<size_t>(Tri::number_aya(k));
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_TriLabelsAllVerses)->Unit(benchmark::kMicrosecond);

void BM_TriAnalysTo100000(benchmark::State& state) {
  for (auto _ : state) {
    size_t total = 0;
    for (int n = 1; n <= 100000; ++n) total += Tri::analys(n).size();
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_TriAnalysTo100000)->Unit(benchmark::kMillisecond);

// The ordering by verse beginnings: 6236 keys (verse text, repetition, index) added one by one
// to a sorted list.
void BM_SortedAdd6236VerseKeys(benchmark::State& state) {
  std::vector<std::u16string> keys;
  for (int k = 1; k <= text::kVerseCount; ++k) {
    std::string tail = "000" + std::to_string(10000 + k).substr(1);
    keys.push_back(text::Verse(k, false) + std::u16string(tail.begin(), tail.end()));
  }
  for (auto _ : state) {
    ui::Strings s;
    s.SetSorted(true);
    for (const auto& key : keys) s.Add(key);
    benchmark::DoNotOptimize(s.Count());
  }
}
BENCHMARK(BM_SortedAdd6236VerseKeys)->Unit(benchmark::kMillisecond);

// The same with verse endings (reversed texts).
void BM_SortedAdd6236EndingKeys(benchmark::State& state) {
  std::vector<std::u16string> keys;
  for (int k = 1; k <= text::kVerseCount; ++k) {
    std::string tail = "000" + std::to_string(10000 + k).substr(1);
    keys.push_back(Tri::invers(text::Verse(k, false)) + std::u16string(tail.begin(), tail.end()));
  }
  for (auto _ : state) {
    ui::Strings s;
    s.SetSorted(true);
    for (const auto& key : keys) s.Add(key);
    benchmark::DoNotOptimize(s.Count());
  }
}
BENCHMARK(BM_SortedAdd6236EndingKeys)->Unit(benchmark::kMillisecond);

// Numeric keys: mushaf order (index and repetition), added in reverse.
void BM_SortedAdd6236NumericKeys(benchmark::State& state) {
  std::vector<std::u16string> keys;
  for (int k = text::kVerseCount; k >= 1; --k) {
    std::string key = std::to_string(10000 + k).substr(1) + "000";
    keys.emplace_back(key.begin(), key.end());
  }
  for (auto _ : state) {
    ui::Strings s;
    s.SetSorted(true);
    for (const auto& key : keys) s.Add(key);
    benchmark::DoNotOptimize(s.Count());
  }
}
BENCHMARK(BM_SortedAdd6236NumericKeys)->Unit(benchmark::kMillisecond);

}  // namespace
