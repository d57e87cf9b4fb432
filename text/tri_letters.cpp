// Letters, words and numbers: the character classes and the two measures every count rests on.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include <unicode/uchar.h>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define ZENDRIK_SSE2 1
#else
#define ZENDRIK_SSE2 0
#endif

#include "text/tri.h"
#include "ui/list_box.h"

namespace Tri {

namespace {

enum : std::uint8_t { kHarf = 1, kRaqm = 2 };

// ICU's report of one range of code points of one general category: letters and digits among
// the 16-bit code units get their class. The ranges come in order; past U+FFFF, no more.
UBool classRange(const void* context, UChar32 start, UChar32 limit, UCharCategory type) {
  auto& classes = *static_cast<std::array<std::uint8_t, 0x10000>*>(const_cast<void*>(context));
  std::uint8_t k = 0;
  switch (type) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
      k = kHarf;
      break;
    case U_DECIMAL_DIGIT_NUMBER:
      // Below U+0100 only "0" to "9" are digits (they are the only Nd there).
      k = kRaqm;
      break;
    default:
      break;
  }
  const UChar32 end = std::min<UChar32>(limit, 0x10000);
  if (k != 0 && start < end) std::fill(classes.begin() + start, classes.begin() + end, k);
  return limit < 0x10000;
}

// The class of every 16-bit code unit, worked out once from the Unicode general categories,
// so the counting loops over the whole text test one byte per code unit. ICU hands the
// categories over as ranges of code points, a few thousand of them.
const std::array<std::uint8_t, 0x10000>& classes() {
  static std::array<std::uint8_t, 0x10000> table{};
  static const bool filled = (u_enumCharTypes(classRange, &table), true);
  (void)filled;
  return table;
}

}  // namespace

bool is_harf(char16_t c) { return classes()[c] == kHarf; }

bool is_raqm(char16_t c) { return classes()[c] == kRaqm; }

const std::array<bool, 0x10000>& harf_table() {
  static const auto table = [] {
    auto t = std::make_unique<std::array<bool, 0x10000>>();
    const auto& k = classes();
    for (size_t c = 0; c < t->size(); ++c) (*t)[c] = k[c] == kHarf;
    return t;
  }();
  return *table;
}

namespace {

#if ZENDRIK_SSE2
// Eight code units at a time in one vector (lanes of 16 bits), the two measures' common case,
// Arabic letters and blanks, counted in lane counters.
constexpr size_t kFlush = 8 * 0x7FFF;  // code units per counter, before a lane could overflow

// The sum of the lane counters.
int lane_sum(__m128i acc) {
  __m128i pairs = _mm_madd_epi16(acc, _mm_set1_epi16(1));  // four sums of two lanes
  pairs = _mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(1, 0, 3, 2)));
  pairs = _mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(pairs);
}
#else

// Four code units at a time in one 64-bit word (lanes of 16 bits), where the processor offers
// no vector of eight. The whole text is scanned by every table and statistic, so the two
// measures go through their common case, Arabic letters and blanks, several units per step.
constexpr std::uint64_t kHigh = 0x8000800080008000ull;
constexpr std::uint64_t kLow = 0x7FFF7FFF7FFF7FFFull;

constexpr std::uint64_t lanes(std::uint16_t v) { return 0x0001000100010001ull * v; }

std::uint64_t load4(const char16_t* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// 0x8000 in every lane of w that equals the lane of pat, 0 elsewhere.
std::uint64_t lanes_equal(std::uint64_t w, std::uint64_t pat) {
  std::uint64_t x = w ^ pat;
  return ~(((x & kLow) + kLow) | x | kLow);
}

// 0x8000 in every lane of w from lo to hi - 1 (lanes below U+8000 only).
std::uint64_t lanes_in(std::uint64_t w, std::uint16_t lo, std::uint16_t hi) {
  std::uint64_t v = w | kHigh;
  return (v - lanes(lo)) & ~(v - lanes(hi)) & kHigh;
}

// The number of lanes set in a lane counter (each lane below 0x4000).
int lane_sum(std::uint64_t acc) { return static_cast<int>((acc * 0x0001000100010001ull) >> 48); }

constexpr size_t kFlush = 4 * 0x3FFF;  // code units per counter, before a lane could overflow
#endif

}  // namespace

int nb_harf(std::u16string_view s) {
  const auto& k = classes();
  const char16_t* p = s.data();
  const size_t size = s.size();
  int n = 0;
  size_t i = 0;
#if ZENDRIK_SSE2
  // Eight code units per step: U+0621 to U+064A are all letters, a blank is none; a block with
  // any other unit takes the table.
  const __m128i base = _mm_set1_epi16(0x0621), top = _mm_set1_epi16(0x064A - 0x0621), blank = _mm_set1_epi16(0x20);
  while (i + 8 <= size) {
    __m128i acc = _mm_setzero_si128();  // letters per lane
    const size_t stop = std::min(size, i + kFlush);
    for (; i + 8 <= stop; i += 8) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i arabic = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(v, base), top), _mm_setzero_si128());
      if (_mm_movemask_epi8(_mm_or_si128(arabic, _mm_cmpeq_epi16(v, blank))) == 0xFFFF) {
        acc = _mm_sub_epi16(acc, arabic);  // a set lane is -1
      } else {
        for (size_t j = i; j < i + 8; ++j) n += k[p[j]] == kHarf;
      }
    }
    n += lane_sum(acc);
  }
#else
  while (i + 4 <= size) {
    std::uint64_t acc = 0;
    const size_t stop = std::min(size, i + kFlush);
    for (; i + 4 <= stop; i += 4) {
      std::uint64_t w = load4(p + i);
      // U+0621 to U+064A are all letters; a blank is none. Other units take the table.
      std::uint64_t arabic = (w & kHigh) ? 0 : lanes_in(w, 0x0621, 0x064B);
      if ((arabic | lanes_equal(w, lanes(u' '))) == kHigh) {
        acc += arabic >> 15;
      } else {
        n += (k[p[i]] == kHarf) + (k[p[i + 1]] == kHarf) + (k[p[i + 2]] == kHarf) + (k[p[i + 3]] == kHarf);
      }
    }
    n += lane_sum(acc);
  }
#endif
  for (; i < size; ++i) n += k[p[i]] == kHarf;
  return n;
}

bool includ_harf(const std::u16string& s) {
  const auto& k = classes();
  for (char16_t c : s)
    if (k[c] == kHarf) return true;
  return false;
}

int nb_kalimat(const std::u16string& s) {
  const auto& k = classes();
  size_t first = 0;
  while (first < s.size() && k[s[first]] != kHarf) ++first;
  if (first == s.size()) return 0;
  size_t last = s.size() - 1;
  while (k[s[last]] != kHarf) --last;
  // Between the first and the last letter: a blank followed by a non-blank, or a CR. The last
  // code unit is a letter, so every blank in range has a successor in range.
  const char16_t* p = s.data();
  int n = 1;
  size_t i = first;
#if ZENDRIK_SSE2
  // Eight units and their eight successors per step (the successors reach `last` at most).
  const __m128i blank = _mm_set1_epi16(u' '), cr = _mm_set1_epi16(u'\r');
  while (i + 8 <= last) {
    __m128i acc = _mm_setzero_si128();  // separators per lane
    const size_t stop = std::min(last, i + kFlush);
    for (; i + 8 <= stop; i += 8) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
      const __m128i counted = _mm_or_si128(_mm_andnot_si128(_mm_cmpeq_epi16(next, blank), _mm_cmpeq_epi16(v, blank)),
                                           _mm_cmpeq_epi16(v, cr));
      acc = _mm_sub_epi16(acc, counted);  // a set lane is -1
    }
    n += lane_sum(acc);
  }
#else
  while (i + 4 <= last) {
    std::uint64_t acc = 0;
    const size_t stop = std::min(last, i + kFlush);
    for (; i + 4 <= stop; i += 4) {
      // Units i to i+3 and their successors i+1 to i+4 (at most `last`).
      std::uint64_t w = load4(p + i), next = load4(p + i + 1);
      acc += ((lanes_equal(w, lanes(u' ')) & ~lanes_equal(next, lanes(u' '))) | lanes_equal(w, lanes(u'\r'))) >> 15;
    }
    n += lane_sum(acc);
  }
#endif
  for (; i < last; ++i) n += static_cast<int>(((p[i] == u' ') & (p[i + 1] != u' ')) | (p[i] == u'\r'));
  return n;
}

namespace {

// The word separators of line[from, to): a blank followed by a non-blank, or a CR. The unit
// after `to` is no blank: a letter, or the CR that ends the line.
int separators(std::u16string_view line, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from; i < to; ++i)
    n += static_cast<int>((line[i] == u' ' && (i + 1 == to || line[i + 1] != u' ')) || line[i] == u'\r');
  return n;
}

}  // namespace

int nb_kalimat_lines(std::span<const std::u16string_view> lines) {
  const auto& k = classes();
  // The first letter (line, place) and the last.
  size_t firstLine = 0, first = 0;
  for (; firstLine < lines.size(); ++firstLine) {
    const std::u16string_view l = lines[firstLine];
    for (first = 0; first < l.size() && k[l[first]] != kHarf; ++first) {
    }
    if (first < l.size()) break;
  }
  if (firstLine == lines.size()) return 0;
  size_t lastLine = lines.size() - 1, last = 0;
  for (;; --lastLine) {
    const std::u16string_view l = lines[lastLine];
    for (last = l.size(); last > 0 && k[l[last - 1]] != kHarf; --last) {
    }
    if (last > 0) break;
  }
  --last;  // the place of the last letter
  if (firstLine == lastLine) return 1 + separators(lines[firstLine], first, last);
  // Every line before the last one ends with a CR that counts.
  int n = 1 + separators(lines[firstLine], first, lines[firstLine].size()) + 1;
  for (size_t i = firstLine + 1; i < lastLine; ++i) n += separators(lines[i], 0, lines[i].size()) + 1;
  return n + separators(lines[lastLine], 0, last);
}

std::u16string khalam(const std::u16string& s) {
  const auto& k = classes();
  std::u16string out;
  for (char16_t c : s)
    if (k[c] == kHarf) out += c;
  return out;
}

namespace {

// Appends the digit c to value; false once the value leaves the 32-bit range.
bool push_digit(std::int64_t& value, char16_t c) {
  // The ASCII digits, which nearly every number cell holds, without asking ICU.
  value = value * 10 + (c >= u'0' && c <= u'9' ? c - u'0' : u_charDigitValue(c));
  return value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::optional<int> numberall(const std::u16string& s) {
  const auto& k = classes();
  std::int64_t value = 0;
  for (char16_t c : s)
    if (k[c] == kRaqm && !push_digit(value, c)) return std::nullopt;
  return static_cast<int>(value);
}

bool number_only(const std::u16string& s) {
  if (s.empty()) return false;
  const auto& k = classes();
  for (char16_t c : s)
    if (k[c] != kRaqm) return false;
  return true;
}

std::optional<int> parse_number(const std::u16string& s) {
  if (!number_only(s)) return std::nullopt;
  std::int64_t value = 0;
  for (char16_t c : s)
    if (!push_digit(value, c)) return std::nullopt;
  return static_cast<int>(value);
}

std::u16string ikmal_jomla(const std::u16string& s, int width) {
  std::u16string out = s;
  if (width > 0 && out.size() < static_cast<size_t>(width)) out.append(static_cast<size_t>(width) - out.size(), u' ');
  return out;
}

std::u16string invers(const std::u16string& s) { return std::u16string(s.rbegin(), s.rend()); }

bool if_inclu(const std::u16string& s, const ui::ListBox& list) {
  for (const auto& item : list.Items.items())
    if (item == s) return true;
  return false;
}

}  // namespace Tri
