// Prime-factor text and the two letter-value sums of the status line.
#include <cstdint>
#include <string>

#include "text/tri.h"

namespace Tri {

namespace {

void append_number(std::u16string& out, std::int64_t n) {
  std::string digits = std::to_string(n);
  out.append(digits.begin(), digits.end());
}

// Values of the code points U+0621 to U+064A; everything else is worth 0.
constexpr char16_t kFirst = 0x0621;
constexpr int kSpan = 0x064A - 0x0621 + 1;

constexpr std::array<int, kSpan> kAbjad = {
    0,    1,  1,   6,   1,   10,  1,   2,   5,   400, 500,  // ء آ أ ؤ إ ئ ا ب ة ت ث
    3,    8,  600, 4,   700, 200, 7,   60,  300, 90,  800,  // ج ح خ د ذ ر ز س ش ص ض
    9,    900, 70, 1000,                                    // ط ظ ع غ
    0,    0,  0,   0,   0,   0,                             // U+063B to U+0640
    80,   100, 20, 30,  40,  50,  5,   6,   10,  10,        // ف ق ك ل م ن ه و ى ي
};

constexpr std::array<int, kSpan> kSequence = {
    22,   0,  13,  35,  19,  33,  1,   9,   25,  10,  30,  // ء آ أ ؤ إ ئ ا ب ة ت ث
    23,   21, 24,  18,  20,  8,   29,  17,  26,  27,  28,  // ج ح خ د ذ ر ز س ش ص ض
    31,   34, 12,  32,                                      // ط ظ ع غ
    0,    0,  0,   0,   0,   0,                             // U+063B to U+0640
    14,   15, 11,  2,   4,   3,   7,   5,   16,  6,         // ف ق ك ل م ن ه و ى ي
};

int letter_sum(const std::u16string& s, const std::array<int, kSpan>& values) {
  int sum = 0;
  for (char16_t c : s) {
    unsigned i = static_cast<unsigned>(c) - kFirst;
    if (i < static_cast<unsigned>(kSpan)) sum += values[i];
  }
  return sum;
}

std::u16string caption_sum(std::u16string_view caption, int sum) {
  std::u16string out(caption);
  append_number(out, sum);
  out += u" = ";
  out += analys(sum);
  return out;
}

}  // namespace

std::u16string analys(int number) {
  if (number <= 0) return u"0";
  if (number == 1) return u"1";
  std::int64_t n = number;
  std::int64_t d = 2;
  std::u16string out;
  for (;;) {
    if (n % d == 0) {
      n /= d;
      append_number(out, d);
      if (n == 1) return out;
      out += u'.';
    } else if (d * d > n) {
      append_number(out, n);
      return out;
    } else {
      d += d == 2 ? 1 : 2;
    }
  }
}

int jomal_sum(const std::u16string& s) { return letter_sum(s, kAbjad); }

int tabi3i_sum(const std::u16string& s) { return letter_sum(s, kSequence); }

std::u16string jomal(const std::u16string& s) { return caption_sum(u"     حساب الجمل ", jomal_sum(s)); }

std::u16string tabi3i(const std::u16string& s) { return caption_sum(u"     الحساب الطبيعي ", tabi3i_sum(s)); }

}  // namespace Tri
