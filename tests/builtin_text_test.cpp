/*
 * Checks the built-in verse text in its joined and apart variants: the number of lines,
 * single-verse reading against the full list, and the stored word and letter totals against a
 * fresh count.
 */
#include "text/builtin_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "text/tri.h"

TEST(BuiltinText, BothVariantsHoldEveryVerse) {
  EXPECT_EQ(text::VerseLines(false).size(), 6236u);
  EXPECT_EQ(text::VerseLines(true).size(), 6236u);
  EXPECT_EQ(text::Verse(1, false), u"بسم الله الرحمن الرحيم");
}

TEST(BuiltinText, EachVerseReadAloneIsTheLineOfItsVariant) {
  for (bool joined : {false, true}) {
    SCOPED_TRACE(joined ? "joined" : "apart");
    const auto& lines = text::VerseLines(joined);
    for (int k = 1; k <= text::kVerseCount; ++k)
      ASSERT_EQ(text::CompiledVerse(k, joined), lines[static_cast<size_t>(k - 1)]) << k;
    EXPECT_THROW(text::CompiledVerse(0, joined), std::out_of_range);
    EXPECT_THROW(text::CompiledVerse(text::kVerseCount + 1, joined), std::out_of_range);
  }
}

// The words and letters the program knows its apart verses by are those counted in them.
TEST(BuiltinText, ItsCountsAreThoseOfItsApartVerses) {
  const auto& lines = text::VerseLines(false);
  // The views point into the strings of lines without copying them.
  const std::vector<std::u16string_view> views(lines.begin(), lines.end());
  long long letters = 0;
  for (std::u16string_view line : views) letters += Tri::nb_harf(line);
  EXPECT_EQ(Tri::nb_kalimat_lines(views), text::kApartWords);
  EXPECT_EQ(letters, text::kApartLetters);
}
