#include "text/builtin_text.h"

#include <gtest/gtest.h>

TEST(BuiltinText, BothVariantsHoldEveryVerse) {
  EXPECT_EQ(text::VerseLines(false).size(), 6236u);
  EXPECT_EQ(text::VerseLines(true).size(), 6236u);
  EXPECT_EQ(text::Verse(1, false), u"بسم الله الرحمن الرحيم");
}
