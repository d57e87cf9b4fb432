/*
 * Turns a text into the table of its distinct words with their counts. ScopeText picks the text
 * and the start position, Scan cuts it into words and hands those that pass the test to a
 * WordIndex, and Fill writes the resulting entries into the window's grid. Caption reads the same
 * scope switch and view state as ScopeText, so both have to run against the same state for the
 * title to fit the table.
 */
#include "tool_windows/word_table_builder.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "text/tri.h"
#include "tool_windows/word_table_window.h"

namespace word_table {

Scope ScopeText(const TForm1& f) {
  if (f.N88 && f.N88->Checked) {
    if (f.Unit1.ayat) return {f.StringGrid1->ColText(4), 17};
    return {f.RichEdit1->Text(), 1};
  }
  return {f.ActiveVariant().Text(), 1};
}

std::u16string Caption(const TForm1& f, const std::u16string& head, const Tails& tails) {
  const bool scope = f.N88 && f.N88->Checked;
  const ui::StringGrid& g = *f.StringGrid1;
  if (f.Unit1.ayat) {
    // A row count of 6237 is the header plus 6236 rows and gets the whole-text tail; 101 gives the
    // rows tail with 100.
    if (!scope || g.RowCount() == 6237) return head + tails.whole;
    return head + tails.rows + num::Str(g.RowCount() - 1) + tails.rowsEnd;
  }
  if (scope) return head + tails.surah + g.Cell(2, g.Row());
  return head + tails.whole;
}

Tails DefaultTails() {
  return {u"  في القرآن الكريم كله", u"  في ", u"  آية المعروضة في جدول الآيات", u"  في سورة "};
}

namespace {

// The distinct words found so far, by their code units: open addressing over the entries.
class WordIndex {
 public:
  // The slot count stays a power of two so that hash & mask picks a slot. Slots hold entry numbers
  // rather than pointers, so entries_ may reallocate.
  explicit WordIndex(std::vector<Entry>& entries) : entries_(entries), slots_(1024, 0), hashes_(1024, 0) {}
  // Counts one more occurrence of the word, appending it as a new entry the first time.
  void Add(std::u16string_view word) {
    const std::uint32_t h = Hash(word);
    size_t mask = slots_.size() - 1;
    for (size_t at = h & mask;; at = (at + 1) & mask) {
      const std::uint32_t slot = slots_[at];
      if (slot == 0) {
        entries_.push_back({std::u16string(word), 1});
        slots_[at] = static_cast<std::uint32_t>(entries_.size());
        hashes_[at] = h;
        // Add starts with at most half the slots in use, so its probe loop is sure to reach a
        // match or an empty slot. The 513th entry (1026 > 1024) doubles the table to 2048.
        if (entries_.size() * 2 > slots_.size()) Grow();
        return;
      }
      if (hashes_[at] == h && entries_[slot - 1].word == word) {
        ++entries_[slot - 1].count;
        return;
      }
    }
  }

 private:
  static std::uint32_t Hash(std::u16string_view w) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ w.size();
    for (char16_t c : w) h = (h ^ c) * 0x100000001B3ull;
    return static_cast<std::uint32_t>(h ^ (h >> 29));
  }
  // The stored words are distinct, so moving them needs only their saved hashes and no word
  // comparison.
  void Grow() {
    std::vector<std::uint32_t> slots(slots_.size() * 2, 0), hashes(slots_.size() * 2, 0);
    const size_t mask = slots.size() - 1;
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i] == 0) continue;
      size_t at = hashes_[i] & mask;
      while (slots[at] != 0) at = (at + 1) & mask;
      slots[at] = slots_[i];
      hashes[at] = hashes_[i];
    }
    slots_.swap(slots);
    hashes_.swap(hashes);
  }
  std::vector<Entry>& entries_;
  std::vector<std::uint32_t> slots_;  // entry number + 1, 0 for an empty slot
  std::vector<std::uint32_t> hashes_;
};

}  // namespace

Words Scan(const std::u16string& text, int start, const WordTest& test, ui::Gauge& gauge) {
  Words out;
  const auto& harf = Tri::harf_table();
  const size_t length = text.size();
  gauge.MaxValue = static_cast<int>(length);
  WordIndex index(out.entries);
  std::u16string word;  // the word as the test takes it
  const char16_t* const t = text.data();
  // Start 17 becomes index 16; 0 or less becomes index 0.
  size_t p = static_cast<size_t>(std::max(start, 1) - 1);  // 0-based
  for (;;) {
    while (p < length && !harf[t[p]]) ++p;
    if (p >= length) break;
    const size_t begin = p;
    while (p < length && harf[t[p]]) ++p;
    // The word runs from begin to p - 1; the non-letter at p (or the end) completes it.
    const std::u16string_view w(t + begin, p - begin);
    bool passes = true;
    if (test) {
      word.assign(w);
      passes = test(word);
    }
    if (passes) {
      ++out.T;
      index.Add(w);
    }
    gauge.SetProgress(static_cast<int>(p + 1));
  }
  return out;
}

std::u16string SummaryLine(long long T, long long n, long long L) {
  return u"الكلمات " + num::Str(T) + u"    النوع " + num::Str(n) + u"    الحروف " + num::Str(L);
}

void Fill(TForm3& w, const Words& words, const std::function<void()>& highlight) {
  ui::StringGrid& g = *w.StringGrid1;
  w.ListBox1->Items.Clear();
  w.RichEdit1->Clear();
  g.SetColWidth(0, 0);
  g.SetRowCells(0, {u"index", u"الترتيب", u"الكلمة", u"عدد الحروف", u"التكرار"});
  const int n = static_cast<int>(words.entries.size());
  if (n == 0) {
    w.NoResults();
    return;
  }
  long long L = 0;
  g.SetRowCount(n + 1);
  for (int i = 1; i <= n; ++i) {
    const Entry& e = words.entries[static_cast<size_t>(i - 1)];
    const int letters = Tri::nb_harf(e.word);
    // Columns 0 and 1 start equal; a later sort renumbers column 1 and keeps column 0, from which
    // the order of first appearance is restored.
    g.SetRowCells(i, {num::Str(i), num::Str(i), e.word, num::Str(letters), num::Pad(e.count, 4)});
    // A word of 4 letters found 3 times adds 12.
    L += static_cast<long long>(letters) * e.count;
  }
  // vostrel colours the word with the main window's phrases, so highlight has to run before it.
  if (highlight) highlight();
  w.vostrel(g.Cell(2, 1));
  g.SetRow(1);
  w.Label2->Caption = SummaryLine(words.T, n, L);
  w.Label2->Changed();
}

}  // namespace word_table
