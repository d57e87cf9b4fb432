// Letters, words and numbers: the character classes and the two measures every count rests on.
#include <array>
#include <cstdint>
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

int nb_harf(const std::u16string& s) {
  const auto& k = classes();
  int n = 0;
  for (char16_t c : s) n += k[c] == kHarf;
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
  int n = 1;
  for (size_t i = first; i < last; ++i) {
    char16_t c = s[i];
    if ((c == u' ' && s[i + 1] != u' ') || c == u'\r') ++n;
  }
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
