#include "ui/collator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/tblcoll.h>
#include <unicode/ucol.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>

namespace ui {

namespace {

// Where the quick comparison applies: ASCII and the Arabic block.
constexpr char16_t kSimpleLimit = 0x0700;

// For "simple" code units, the rank of their primary weight (1 and up), 0 for all others. A
// simple unit stands alone in the collation: one collation element with a primary weight, in
// no contraction among simple units, without decomposition. Two texts made of simple units
// compare as their primary rank sequences do, then as their secondary ones, so the collator is
// asked only about the others.
struct Ranks {
  std::array<std::uint16_t, kSimpleLimit> rank{};
  // The rank of the secondary weight among the units of one primary weight.
  std::array<std::uint16_t, kSimpleLimit> secondary{};
};

std::unique_ptr<icu::Collator> makeCollator() {
  // Arabic rules (the root order where they are not installed), compared up to the secondary
  // level so that case is ignored while hamza forms and other accents still count, and with
  // blanks and punctuation taking part (blank < punctuation < digits < letters), so that a
  // text that begins another sorts by what follows it.
  for (const icu::Locale& locale : {icu::Locale("ar"), icu::Locale::getRoot()}) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status) || !made) continue;
    made->setStrength(icu::Collator::SECONDARY);
    made->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
    made->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_OFF, status);
    made->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_OFF, status);
    made->setAttribute(UCOL_FRENCH_COLLATION, UCOL_OFF, status);
    if (U_SUCCESS(status)) return made;
  }
  return nullptr;
}

UCollationResult compareUnits(const icu::Collator& c, const char16_t* a, int32_t na, const char16_t* b, int32_t nb) {
  UErrorCode status = U_ZERO_ERROR;
  return c.compare(reinterpret_cast<const UChar*>(a), na, reinterpret_cast<const UChar*>(b), nb, status);
}

void rankSimpleUnits(const icu::Collator& collator, Ranks& order) {
  auto* rules = dynamic_cast<const icu::RuleBasedCollator*>(&collator);
  if (!rules) return;
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeSet contractions, expansions;
  ucol_getContractionsAndExpansions(rules->toUCollator(), contractions.toUSet(), expansions.toUSet(), true, &status);
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  std::unique_ptr<icu::Collator> primary(collator.clone());
  if (U_FAILURE(status) || !nfd || !primary) return;
  primary->setStrength(icu::Collator::PRIMARY);

  std::array<bool, kSimpleLimit> candidate{};
  for (char16_t c = 0x20; c < kSimpleLimit; ++c) {
    if (c == 0x7F) c = 0x600;
    if (expansions.contains(c) || !nfd->isInert(c)) continue;
    // A primary weight of its own: not ignorable at the primary level.
    if (compareUnits(*primary, &c, 1, nullptr, 0) != UCOL_GREATER) continue;
    candidate[c] = true;
  }
  // A contraction made of candidates only could occur in a text of simple units: its units
  // cannot be simple. (Contractions with other units, such as alef and a combining madda,
  // never occur in a text that is simple throughout.)
  std::vector<icu::UnicodeString> inRange;
  for (icu::UnicodeSetIterator it(contractions); it.next();) {
    const icu::UnicodeString& s = it.getString();
    bool all = s.length() > 0;
    for (int32_t i = 0; i < s.length() && all; ++i) all = s.charAt(i) < kSimpleLimit && candidate[s.charAt(i)];
    if (all) inRange.push_back(s);
  }
  for (bool removed = true; removed;) {
    removed = false;
    for (const icu::UnicodeString& s : inRange) {
      bool allCandidates = s.length() > 0;
      for (int32_t i = 0; i < s.length() && allCandidates; ++i)
        allCandidates = s.charAt(i) < kSimpleLimit && candidate[s.charAt(i)];
      if (!allCandidates) continue;
      for (int32_t i = 0; i < s.length(); ++i) candidate[s.charAt(i)] = false;
      removed = true;
    }
  }

  std::vector<char16_t> units;
  for (char16_t c = 0x20; c < kSimpleLimit; ++c)
    if (candidate[c]) units.push_back(c);
  std::stable_sort(units.begin(), units.end(), [&](char16_t a, char16_t b) {
    return compareUnits(collator, &a, 1, &b, 1) == UCOL_LESS;
  });
  // Units with one primary weight form a group (a letter and its variants, such as teh and
  // teh marbuta); within it the secondary weight ranks them.
  std::uint16_t group = 0, level2 = 0;
  char16_t last = 0;
  for (char16_t c : units) {
    if (group == 0 || compareUnits(*primary, &last, 1, &c, 1) == UCOL_LESS) {
      ++group;
      level2 = 0;
    } else if (compareUnits(collator, &last, 1, &c, 1) == UCOL_LESS) {
      ++level2;
    }
    order.rank[c] = group;
    order.secondary[c] = level2;
    last = c;
  }
}

// The collator, made once.
const icu::Collator* collator() {
  static const std::unique_ptr<icu::Collator> c = makeCollator();
  return c.get();
}

std::atomic<const Ranks*>& publishedRanks() {
  static std::atomic<const Ranks*> ranks{nullptr};
  return ranks;
}

// The ranks as they stand: none at all (every unit then goes to the collator, which orders
// exactly as the ranks do, only more slowly) until sorting first asks for them.
const Ranks& ranks() {
  static const Ranks none;
  const Ranks* r = publishedRanks().load(std::memory_order_acquire);
  return r ? *r : none;
}

// The ranks, worked out now if they were not yet. Their scan of the collator's contractions is
// the longest part of preparing the order, and a small sorted list (the letter box) never
// needs it.
const Ranks& rankedNow() {
  static const Ranks* const made = [] {
    auto* r = new Ranks();  // kept for the program's life
    if (const icu::Collator* c = collator()) rankSimpleUnits(*c, *r);
    publishedRanks().store(r, std::memory_order_release);
    return r;
  }();
  return *made;
}

// A sort of this many texts, or this many keys made one by one (a long list being filled),
// asks for the ranks.
constexpr size_t kSortWithRanks = 64;
constexpr int kKeysBeforeRanks = 1024;

bool allSimple(const Ranks& o, const char16_t* p, size_t n) {
  std::uint16_t missing = 1;
  for (size_t i = 0; i < n; ++i) missing &= static_cast<std::uint16_t>(p[i] < kSimpleLimit && o.rank[p[i] & 0x7FF] != 0);
  return missing != 0;
}

// The weights of a text that is simple throughout, into w[0, 2 * size + 1): the primary ranks,
// a 0 (below every rank, so a text sorts before its continuations), then the secondary ranks
// plus 1.
template <class Weight>
void writeWeights(const Ranks& o, const std::u16string& s, Weight* w) {
  for (size_t i = 0; i < s.size(); ++i) {
    w[i] = static_cast<Weight>(o.rank[s[i]]);
    w[s.size() + 1 + i] = static_cast<Weight>(o.secondary[s[i]] + 1);
  }
  w[s.size()] = 0;
}

// The quick comparison of two texts that are simple throughout: <0 or >0, or 0 when it cannot
// decide (a unit that is not simple, or texts the collator finds equal).
int quickCompare(const Ranks& o, const std::u16string& a, const std::u16string& b) {
  const size_t n = std::min(a.size(), b.size());
  // Up to the first differing unit both texts are the same.
  const size_t from = static_cast<size_t>(std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), b.begin()).first - a.begin());
  if (!allSimple(o, a.data(), a.size()) || !allSimple(o, b.data() + from, b.size() - from)) return 0;
  int second = 0;  // the first secondary difference
  for (size_t i = from; i < n; ++i) {
    std::uint16_t ra = o.rank[a[i]], rb = o.rank[b[i]];
    if (ra != rb) return ra < rb ? -1 : 1;
    if (second == 0 && o.secondary[a[i]] != o.secondary[b[i]]) second = o.secondary[a[i]] < o.secondary[b[i]] ? -1 : 1;
  }
  // One text begins the other at the primary level: the longer one sorts after it.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return second;
}

}  // namespace

int CollateCompare(const std::u16string& a, const std::u16string& b) {
  if (int r = quickCompare(ranks(), a, b); r != 0) return r;
  if (a == b) return 0;
  if (const icu::Collator* c = collator()) {
    UCollationResult r = compareUnits(*c, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                      static_cast<int32_t>(b.size()));
    if (r != UCOL_EQUAL) return r == UCOL_LESS ? -1 : 1;
  }
  // Equal to the collator (or no collator at all): code units decide, so the order is total.
  return a.compare(b) < 0 ? -1 : 1;
}

std::vector<std::uint32_t> CollationOrder(const std::vector<std::u16string>& items) {
  const Ranks& o = items.size() >= kSortWithRanks ? rankedNow() : ranks();
  const size_t n = items.size();
  // The weights of every text that is simple throughout, as a collation key holds them, all in
  // one buffer; its first eight weights, as two numbers, decide most comparisons, the rest of
  // the weights or, for a text that is not simple, the collator decide the others.
  struct Entry {
    std::uint64_t head[2];
    std::uint32_t index;
    bool quick;
  };
  std::vector<Entry> entries(n);
  std::vector<size_t> from(n + 1, 0);
  size_t total = 0;
  for (size_t i = 0; i < n; ++i) {
    entries[i].quick = allSimple(o, items[i].data(), items[i].size());
    if (entries[i].quick) total += 2 * items[i].size() + 1;
  }
  std::vector<std::uint16_t> weights(total);
  size_t at = 0;
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries[i];
    e.index = static_cast<std::uint32_t>(i);
    e.head[0] = e.head[1] = 0;
    from[i] = at;
    if (!e.quick) continue;
    const std::u16string& s = items[i];
    std::uint16_t* w = weights.data() + at;
    writeWeights(o, s, w);
    const size_t count = 2 * s.size() + 1;
    for (size_t k = 0; k < 8 && k < count; ++k) e.head[k / 4] |= static_cast<std::uint64_t>(w[k]) << (16 * (3 - k % 4));
    at += count;
  }
  from[n] = at;
  auto less = [&](const Entry& x, const Entry& y) {
    if (x.quick && y.quick) {
      if (x.head[0] != y.head[0]) return x.head[0] < y.head[0];
      if (x.head[1] != y.head[1]) return x.head[1] < y.head[1];
      const std::uint16_t *pa = weights.data() + from[x.index], *ea = weights.data() + from[x.index + 1];
      const std::uint16_t *pb = weights.data() + from[y.index], *eb = weights.data() + from[y.index + 1];
      pa += std::min<std::ptrdiff_t>(8, ea - pa);
      pb += std::min<std::ptrdiff_t>(8, eb - pb);
      for (; pa != ea && pb != eb; ++pa, ++pb)
        if (*pa != *pb) return *pa < *pb;
      if ((pa == ea) != (pb == eb)) return pa == ea;
    }
    return CollateCompare(items[x.index], items[y.index]) < 0;
  };
  const bool allQuick = std::all_of(entries.begin(), entries.end(), [](const Entry& e) { return e.quick; });
  if (!allQuick) {
    std::stable_sort(entries.begin(), entries.end(), less);
  } else {
    // The heads first, by a stable radix sort on their bytes, the lowest first (a byte that
    // every head shares moves nothing and is skipped); then each run of equal heads, still in
    // the order of the items, by the rest of its weights. The result is the stable sort's.
    std::vector<Entry> moved(n);
    for (int byte = 0; byte < 16; ++byte) {
      const int word = byte < 8 ? 1 : 0;
      const int shift = 8 * (byte % 8);
      std::array<size_t, 257> start{};
      for (const Entry& e : entries) ++start[((e.head[word] >> shift) & 0xFF) + 1];
      if (std::find(start.begin(), start.end(), n) != start.end()) continue;
      for (size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
      for (const Entry& e : entries) moved[start[(e.head[word] >> shift) & 0xFF]++] = e;
      entries.swap(moved);
    }
    for (size_t i = 0; i < n;) {
      size_t j = i + 1;
      while (j < n && entries[j].head[0] == entries[i].head[0] && entries[j].head[1] == entries[i].head[1]) ++j;
      if (j - i > 1) std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(i), entries.begin() + static_cast<std::ptrdiff_t>(j), less);
      i = j;
    }
  }
  std::vector<std::uint32_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = entries[i].index;
  return order;
}

CollateKey MakeCollateKey(const std::u16string& s) {
  static std::atomic<int> made{0};
  if (made.load(std::memory_order_relaxed) < kKeysBeforeRanks && ++made == kKeysBeforeRanks) rankedNow();
  const Ranks& o = ranks();
  CollateKey key;
  if (!allSimple(o, s.data(), s.size())) return key;
  key.weights.resize(2 * s.size() + 1);
  writeWeights(o, s, key.weights.data());
  key.quick = true;
  return key;
}

int CollateCompare(const std::u16string& a, const CollateKey& ka, const std::u16string& b, const CollateKey& kb) {
  if (ka.quick && kb.quick) {
    int r = ka.weights.compare(kb.weights);
    if (r != 0) return r < 0 ? -1 : 1;
  }
  return CollateCompare(a, b);
}

}  // namespace ui
