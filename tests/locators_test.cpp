// The word and letter locators: finding word or letter k, the percentage text, and the four
// commands of the words menu.
#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <string>

#include "main_window/locate_core.h"
#include "text/builtin_text.h"

namespace {

using locate_core::FindLetter;
using locate_core::FindWord;
using locate_core::PercentText;

const std::u16string kVerse1 = u"بسم الله الرحمن الرحيم";

TEST(LocateCore, WordsOfAVerse) {
  const std::u16string T = kVerse1 + u" ";
  struct Case { int k, start, length, letters; };
  for (const Case c : {Case{1, 0, 3, 3}, Case{2, 4, 4, 7}, Case{3, 9, 6, 13}, Case{4, 16, 6, 19}}) {
    auto w = FindWord(T, c.k);
    ASSERT_TRUE(w) << c.k;
    EXPECT_EQ(w->start, c.start) << c.k;
    EXPECT_EQ(w->length, c.length) << c.k;
    EXPECT_EQ(w->lettersThrough, c.letters) << c.k;
  }
  EXPECT_FALSE(FindWord(T, 5));
  EXPECT_FALSE(FindWord(T, 0));
  EXPECT_FALSE(FindWord(T, -1));
}

TEST(LocateCore, LastWordOfASurahTextTakesItsBlank) {
  // A surah text ends with a blank; the scan appends another.
  const std::u16string T = kVerse1 + u" " + u"الحمد لله" + u" " + u" ";
  auto w = FindWord(T, 6);
  ASSERT_TRUE(w);
  EXPECT_EQ(T.substr(static_cast<size_t>(w->start), static_cast<size_t>(w->length)), u"لله ");
  EXPECT_FALSE(FindWord(T, 7));
}

TEST(LocateCore, LettersSkipBlanks) {
  const std::u16string T = kVerse1 + u" ";
  EXPECT_EQ(FindLetter(T, 1), 0);
  EXPECT_EQ(FindLetter(T, 4), 4);  // the alif of الله, after the blank
  EXPECT_EQ(FindLetter(T, 19), 21);
  EXPECT_FALSE(FindLetter(T, 20));
  EXPECT_FALSE(FindLetter(T, 0));
  for (int k = 1; k <= 19; ++k) EXPECT_NE(T[static_cast<size_t>(*FindLetter(T, k))], u' ');
}

TEST(LocateCore, PercentText) {
  struct Case { double value; const char16_t* text; };
  for (const Case c : {Case{7.5, u"% 07.50000"}, Case{100, u"% 100.00000"},
                       Case{7 * 100.0 / 19, u"% 36.84211"}, Case{4 * 100.0 / 19, u"% 21.05263"},
                       Case{24 * 100.0 / 322604, u"% 00.00744"}, Case{20 * 100.0 / 322604, u"% 00.00620"},
                       Case{0, u"% 00.00000"}})
    EXPECT_EQ(PercentText(c.value, u"."), c.text);
  EXPECT_EQ(PercentText(7.5, u","), u"% 07,50000");
}

TEST(LocateCore, PercentFollowsTheLocale) {
  const icu::Locale before = icu::Locale::getDefault();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("de_DE"), status);
  EXPECT_EQ(PercentText(7.5), u"% 07,50000");
  icu::Locale::setDefault(icu::Locale("en_US"), status);
  EXPECT_EQ(PercentText(7.5), u"% 07.50000");
  icu::Locale::setDefault(before, status);
}

}  // namespace
