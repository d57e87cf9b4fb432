// Prime-factor text and the letter-value sums.
#include <gtest/gtest.h>

#include <iterator>
#include <map>

#include "text/builtin_text.h"
#include "text/tri.h"

namespace {

TEST(TriValues, Analys) {
  const struct {
    int n;
    const char16_t* text;
  } cases[] = {
      {1, u"1"}, {0, u"0"}, {-7, u"0"}, {-2147483647 - 1, u"0"}, {2, u"2"}, {3, u"3"}, {4, u"2.2"},
      {12, u"2.2.3"}, {8, u"2.2.2"}, {97, u"97"}, {999, u"3.3.3.37"}, {1024, u"2.2.2.2.2.2.2.2.2.2"},
      {2147483647, u"2147483647"}, {2147483646, u"2.3.3.7.11.31.151.331"}, {49, u"7.7"},
      {46337 * 46337, u"46337.46337"}, {65536 * 32767, u"2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.7.31.151"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tri::analys(c.n), c.text) << c.n;
}

TEST(TriValues, AnalysMultipliesBack) {
  for (int n = 2; n <= 5000; ++n) {
    std::u16string t = Tri::analys(n);
    long long product = 1, factor = 0, last = 0;
    for (char16_t c : t + u".") {
      if (c == u'.') {
        EXPECT_GE(factor, last) << n;
        product *= factor;
        last = factor;
        factor = 0;
      } else {
        factor = factor * 10 + (c - u'0');
      }
    }
    EXPECT_EQ(product, n);
  }
}

TEST(TriValues, LetterSums) {
  EXPECT_EQ(Tri::jomal_sum(u"بسم"), 102);
  EXPECT_EQ(Tri::jomal(u"بسم"), u"     حساب الجمل 102 = 2.3.17");
  EXPECT_EQ(Tri::tabi3i_sum(u"بسم"), 30);
  EXPECT_EQ(Tri::tabi3i(u"بسم"), u"     الحساب الطبيعي 30 = 2.3.5");
  for (const char16_t* none : {u"", u"   ", u"abc", u"123", u"\u0640\u064B\u0660"}) {
    EXPECT_EQ(Tri::jomal(none), u"     حساب الجمل 0 = 0");
    EXPECT_EQ(Tri::tabi3i(none), u"     الحساب الطبيعي 0 = 0");
  }
  // Hamza forms, ta marbuta and alif maqsura have values of their own.
  EXPECT_EQ(Tri::jomal_sum(u"ءآأؤإئةى"), 0 + 1 + 1 + 6 + 1 + 10 + 5 + 10);
  EXPECT_EQ(Tri::tabi3i_sum(u"ءآأؤإئةى"), 22 + 0 + 13 + 35 + 19 + 33 + 25 + 16);
  EXPECT_EQ(Tri::jomal_sum(u"اوي"), 1 + 6 + 10);
  EXPECT_EQ(Tri::tabi3i_sum(u"اوي"), 1 + 5 + 6);
}

// Every code unit's two values: the 42 code points from hamza to ya as the table gives them,
// the six between ghain and fa (tatweel among them) and every other code unit worth 0.
TEST(TriValues, EveryLetterHasItsValueInBothTables) {
  struct Value {
    char16_t letter;
    int abjad, sequence;
  };
  const Value table[] = {
      {u'\u0621', 0, 22},     // ء
      {u'\u0622', 1, 0},      // آ
      {u'\u0623', 1, 13},     // أ
      {u'\u0624', 6, 35},     // ؤ
      {u'\u0625', 1, 19},     // إ
      {u'\u0626', 10, 33},    // ئ
      {u'\u0627', 1, 1},      // ا
      {u'\u0628', 2, 9},      // ب
      {u'\u0629', 5, 25},     // ة
      {u'\u062A', 400, 10},   // ت
      {u'\u062B', 500, 30},   // ث
      {u'\u062C', 3, 23},     // ج
      {u'\u062D', 8, 21},     // ح
      {u'\u062E', 600, 24},   // خ
      {u'\u062F', 4, 18},     // د
      {u'\u0630', 700, 20},   // ذ
      {u'\u0631', 200, 8},    // ر
      {u'\u0632', 7, 29},     // ز
      {u'\u0633', 60, 17},    // س
      {u'\u0634', 300, 26},   // ش
      {u'\u0635', 90, 27},    // ص
      {u'\u0636', 800, 28},   // ض
      {u'\u0637', 9, 31},     // ط
      {u'\u0638', 900, 34},   // ظ
      {u'\u0639', 70, 12},    // ع
      {u'\u063A', 1000, 32},  // غ
      {u'\u063B', 0, 0},      {u'\u063C', 0, 0}, {u'\u063D', 0, 0}, {u'\u063E', 0, 0}, {u'\u063F', 0, 0},
      {u'\u0640', 0, 0},      // tatweel
      {u'\u0641', 80, 14},    // ف
      {u'\u0642', 100, 15},   // ق
      {u'\u0643', 20, 11},    // ك
      {u'\u0644', 30, 2},     // ل
      {u'\u0645', 40, 4},     // م
      {u'\u0646', 50, 3},     // ن
      {u'\u0647', 5, 7},      // ه
      {u'\u0648', 6, 5},      // و
      {u'\u0649', 10, 16},    // ى
      {u'\u064A', 10, 6},     // ي
  };
  ASSERT_EQ(std::size(table), 42u);
  std::map<char16_t, Value> values;
  for (const Value& v : table) values[v.letter] = v;
  for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const std::u16string one(1, static_cast<char16_t>(unit));
    const auto v = values.find(static_cast<char16_t>(unit));
    const int abjad = v == values.end() ? 0 : v->second.abjad, sequence = v == values.end() ? 0 : v->second.sequence;
    ASSERT_EQ(Tri::jomal_sum(one), abjad) << std::hex << static_cast<unsigned>(unit);
    ASSERT_EQ(Tri::tabi3i_sum(one), sequence) << std::hex << static_cast<unsigned>(unit);
  }
}

TEST(TriValues, SequenceValuesNumberTheLettersOneTo35) {
  const std::u16string expected = u"النموي" u"هربتكعأفقىسدإذحءجخةشصضزثطغئظؤ";
  ASSERT_EQ(expected.size(), 35u);
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(Tri::tabi3i_sum(std::u16string(1, expected[i])), static_cast<int>(i + 1)) << i;
}

TEST(TriValues, SumsOfABuiltInVerse) {
  // Verse 1: بسم الله الرحمن الرحيم
  const std::u16string& v = text::Verse(1, false);
  int abjad = 102 + (1 + 30 + 30 + 5) + (1 + 30 + 200 + 8 + 40 + 50) + (1 + 30 + 200 + 8 + 10 + 40);
  EXPECT_EQ(Tri::jomal_sum(v), abjad);
  EXPECT_EQ(Tri::jomal(v), u"     حساب الجمل 786 = 2.3.131");
}

}  // namespace
