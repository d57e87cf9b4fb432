#include "text/builtin_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
