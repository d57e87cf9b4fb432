// Letters, words and numbers: the character classes and the two measures every count rests on.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include <unicode/uchar.h>

#include "text/tri.h"
#include "ui/list_box.h"

namespace Tri {

namespace {

enum : std::uint8_t { kHarf = 1, kRaqm = 2 };

// The class of every 16-bit code unit, worked out once from the Unicode general categories,
// so the counting loops over the whole text test one byte per code unit.
const std::array<std::uint8_t, 0x10000>& classes() {
  static const auto table = [] {
    auto t = std::make_unique<std::array<std::uint8_t, 0x10000>>();
    for (UChar32 c = 0; c < 0x10000; ++c) {
      std::uint8_t k = 0;
      switch (u_charType(c)) {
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
      (*t)[static_cast<size_t>(c)] = k;
    }
    return t;
  }();
  return *table;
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

// Four code units at a time in one 64-bit word (lanes of 16 bits). The whole text is scanned
// by every table and statistic, so the two measures go through their common case, Arabic
// letters and blanks, four units per step.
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

}  // namespace

int nb_harf(const std::u16string& s) {
  const auto& k = classes();
  const char16_t* p = s.data();
  const size_t size = s.size();
  int n = 0;
  size_t i = 0;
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
  for (; i < last; ++i) n += static_cast<int>(((p[i] == u' ') & (p[i + 1] != u' ')) | (p[i] == u'\r'));
  return n;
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
  value = value * 10 + u_charDigitValue(c);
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
