// The phrase search: the occurrence count on its own, then the commands of the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/search_core.h"
#include "text/builtin_text.h"
#include "text/tri.h"

namespace {

using search_core::CountOccurrences;

// The surah texts as the main window builds them: every verse followed by one blank.
std::vector<std::u16string> SurahTexts(bool joined) {
  const auto& lines = text::VerseLines(joined);
  std::vector<std::u16string> souar;
  for (int s = 1; s <= 114; ++s) {
    std::u16string t;
    for (int k = Tri::f[static_cast<size_t>(s) - 1] + 1; k <= Tri::f[static_cast<size_t>(s)]; ++k)
      t += lines[static_cast<size_t>(k) - 1] + u" ";
    souar.push_back(std::move(t));
  }
  return souar;
}

struct CountCase {
  const char16_t* text;
  const char16_t* phrase;
  int loose, exact;
};

TEST(OccurrenceCount, OverlapsWordEdgesAndBlanks) {
  const CountCase cases[] = {
      // Two equal letters in a run of three: two overlapping occurrences, none free-standing.
      {u"قال اللله اكبر", u"لل", 2, 0},
      // The first and the last word of a verse count in exact mode: the ends are non-letters.
      {u"الله لا اله الا هو الحي القيوم", u"الله", 1, 1},
      {u"بسم الله الرحمن الرحيم", u"الرحيم", 1, 1},
      {u"بسم الله الرحمن الرحيم", u"بسم", 1, 1},
      // A phrase equal to the whole text.
      {u"بسم الله الرحمن الرحيم", u"بسم الله الرحمن الرحيم", 1, 1},
      // Inside longer words: counted only loosely.
      {u"بسم الله الرحمن الرحيم", u"الرح", 2, 0},
      {u"بسم الله الرحمن الرحيم", u"رحم", 1, 0},
      // A phrase that ends with a blank needs a non-letter after that blank.
      {u"بسم الله الرحمن الرحيم", u"الله ", 1, 0},
      {u"بسم الله ", u"الله ", 1, 1},
      // Blanks inside the phrase are compared like any other code unit.
      {u"بسم الله الرحمن الرحيم", u"م ا", 1, 0},
      // Nothing runs past the end; an empty phrase occurs nowhere.
      {u"ابب", u"ببب", 0, 0},
      {u"ابب", u"", 0, 0},
      {u"", u"ا", 0, 0},
      // A non-letter neighbour (digit, punctuation) lets an exact match count.
      {u"1الله,", u"الله", 1, 1},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(i++);
    EXPECT_EQ(CountOccurrences(c.text, c.phrase, false), c.loose);
    EXPECT_EQ(CountOccurrences(c.text, c.phrase, true), c.exact);
  }
}

TEST(OccurrenceCount, BeginAndEndTests) {
  using search_core::Begins;
  using search_core::Ends;
  const std::u16string v = u"بسم الله الرحمن الرحيم";
  EXPECT_TRUE(Begins(v, u"بسم", true));
  EXPECT_TRUE(Begins(v, u"بس", false));
  EXPECT_FALSE(Begins(v, u"بس", true));  // the first part of the first word only
  EXPECT_TRUE(Begins(v, v, true));       // the whole verse begins and ends it
  EXPECT_TRUE(Ends(v, v, true));
  EXPECT_TRUE(Ends(v, u"الرحيم", true));
  EXPECT_TRUE(Ends(v, u"حيم", false));
  EXPECT_FALSE(Ends(v, u"حيم", true));
  EXPECT_FALSE(Begins(v, v + u" ", false));  // longer than the text
  EXPECT_FALSE(Ends(v, u" " + v, false));
  EXPECT_FALSE(Begins(v, u"الله", false));
  // The same phrase for both ends counts once.
  EXPECT_EQ(search_core::CountBoth(u"الله", u"الله", u"الله", true), 1);
  EXPECT_EQ(search_core::CountBoth(v, u"بسم", u"الرحيم", true), 2);
}

TEST(OccurrenceCount, AllahInTheBuiltInText) {
  struct Figure {
    bool joined, exact;
    size_t verses;
    long long occurrences;
  };
  for (const Figure f : {Figure{false, false, 1746, 2557}, Figure{false, true, 1661, 2395},
                         Figure{true, false, 1746, 2557}, Figure{true, true, 1567, 2155}}) {
    auto r = search_core::Scan(text::VerseLines(f.joined), u"الله", f.exact);
    EXPECT_EQ(r.hits.size(), f.verses) << f.joined << f.exact;
    EXPECT_EQ(r.total, f.occurrences) << f.joined << f.exact;
  }
  // The surah texts of the apart variant.
  auto souar = SurahTexts(false);
  auto loose = search_core::Scan(souar, u"الله", false);
  auto exact = search_core::Scan(souar, u"الله", true);
  EXPECT_EQ(loose.total, 2557);
  EXPECT_EQ(loose.hits.size(), 85u);
  EXPECT_EQ(exact.total, 2395);
  EXPECT_EQ(exact.hits.size(), 83u);
}

TEST(OccurrenceCount, BlankEndedPhraseInExactMode) {
  // Never in a verse line, and in a surah text only at its very end.
  auto verses = search_core::Scan(text::VerseLines(false), u"الله ", true);
  EXPECT_EQ(verses.total, 0);
  auto souar = SurahTexts(false);
  const std::u16string& fatiha = souar[0];
  // The last word of surah 1 followed by its final blank.
  const auto& last = text::Verse(7, false);
  const std::u16string lastWord = last.substr(last.rfind(u' ') + 1) + u" ";
  EXPECT_EQ(CountOccurrences(fatiha, lastWord, true), 1);
}

}  // namespace
