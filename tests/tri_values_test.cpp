// Prime-factor text and the letter-value sums.
#include <gtest/gtest.h>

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
