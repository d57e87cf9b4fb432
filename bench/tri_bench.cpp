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

// Verse k's place in four digits, as the ordering keys end.
std::u16string Index4(int k) {
  const std::string digits = std::to_string(10000 + k).substr(1);
  return std::u16string(digits.begin(), digits.end());
}

// The keys of a text ordering, one per verse: the verse text as `shaped` gives it, repetition
// "000" and the verse's place.
template <class Shape>
std::vector<std::u16string> TextKeys(Shape shaped) {
  std::vector<std::u16string> keys;
  for (int k = 1; k <= text::kVerseCount; ++k) keys.push_back(shaped(text::Verse(k, false)) + u"000" + Index4(k));
  return keys;
}

// Each run adds the keys one by one to a new sorted list.
void AddAllSorted(benchmark::State& state, const std::vector<std::u16string>& keys) {
  for (auto _ : state) {
    ui::Strings s;
    s.SetSorted(true);
    for (const auto& key : keys) s.Add(key);
    benchmark::DoNotOptimize(s.Count());
  }
}

// The ordering by verse beginnings: 6236 keys (verse text, repetition, index) added one by one
// to a sorted list.
void BM_SortedAdd6236VerseKeys(benchmark::State& state) {
  AddAllSorted(state, TextKeys([](const std::u16string& text) { return text; }));
}
BENCHMARK(BM_SortedAdd6236VerseKeys)->Unit(benchmark::kMillisecond);

// The same with verse endings (reversed texts).
void BM_SortedAdd6236EndingKeys(benchmark::State& state) {
  AddAllSorted(state, TextKeys([](const std::u16string& text) { return Tri::invers(text); }));
}
BENCHMARK(BM_SortedAdd6236EndingKeys)->Unit(benchmark::kMillisecond);

// Numeric keys: mushaf order (index and repetition), added in reverse.
void BM_SortedAdd6236NumericKeys(benchmark::State& state) {
  std::vector<std::u16string> keys;
  for (int k = text::kVerseCount; k >= 1; --k) keys.push_back(Index4(k) + u"000");
  AddAllSorted(state, keys);
}
BENCHMARK(BM_SortedAdd6236NumericKeys)->Unit(benchmark::kMillisecond);

}  // namespace
