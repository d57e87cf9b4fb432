// Letters, words and numbers: the character classes, the two measures and number reading.
#include <gtest/gtest.h>

#include <unicode/uchar.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "text/builtin_text.h"
#include "text/tri.h"
#include "ui/list_box.h"

namespace {

TEST(TriLetters, CharacterClassesFollowTheGeneralCategories) {
  // Letters: Latin, Latin-1 letters, Arabic letters, tatweel, small waw and yeh, presentation forms.
  for (char16_t c : {u'A', u'z', u'\u00AA', u'\u00B5', u'\u00BA', u'\u00C0', u'\u00F8', u'\u00FF', u'\u0621',
                     u'\u063F', u'\u0640', u'\u0641', u'\u064A', u'\u06E5', u'\u06E6', u'\uFEFB'})
    EXPECT_TRUE(Tri::is_harf(c)) << std::hex << int(c);
  // Not letters: harakat, superscript alef, blanks, controls, digits, punctuation, marks, surrogates.
  for (char16_t c : {u'\u064B', u'\u0652', u'\u0670', u' ', u'\u00A0', u'\t', u'\r', u'\n', u'0', u'\u0663',
                     u'\u060C', u'-', u'\u200C', u'\u200F', u'\u00D7', u'\u00F7', u'\xD83D', u'\xDE00'})
    EXPECT_FALSE(Tri::is_harf(c)) << std::hex << int(c);
  // Digits: "0" to "9" and, above U+00FF, every decimal digit; not the Latin-1 superscripts.
  for (char16_t c : {u'0', u'9', u'\u0660', u'\u0669', u'\u06F0', u'\u06F9', u'\u0966'})
    EXPECT_TRUE(Tri::is_raqm(c)) << std::hex << int(c);
  for (char16_t c : {u'\u00B2', u'\u00B3', u'\u00B9', u'\u00BC', u'a', u'\u0627', u' ', u'\u2160'})
    EXPECT_FALSE(Tri::is_raqm(c)) << std::hex << int(c);
}

TEST(TriLetters, EveryCodeUnitIsClassedAsItsGeneralCategorySays) {
  // The classes are read from ICU's ranges of categories: each of the 65536 code units against
  // its own category, the last one included.
  int letters = 0, digits = 0;
  for (UChar32 u = 0; u <= 0xFFFF; ++u) {
    const auto c = static_cast<char16_t>(u);
    const int8_t type = u_charType(u);
    const bool letter = type == U_UPPERCASE_LETTER || type == U_LOWERCASE_LETTER || type == U_TITLECASE_LETTER ||
                        type == U_MODIFIER_LETTER || type == U_OTHER_LETTER;
    ASSERT_EQ(Tri::is_harf(c), letter) << std::hex << u;
    ASSERT_EQ(Tri::is_raqm(c), type == U_DECIMAL_DIGIT_NUMBER) << std::hex << u;
    ASSERT_EQ(Tri::harf_table()[c], letter) << std::hex << u;
    letters += letter;
    digits += type == U_DECIMAL_DIGIT_NUMBER;
  }
  EXPECT_GT(letters, 40000);
  EXPECT_GT(digits, 300);
}

TEST(TriLetters, EmptyText) {
  const std::u16string e;
  EXPECT_EQ(Tri::nb_harf(e), 0);
  EXPECT_EQ(Tri::nb_kalimat(e), 0);
  EXPECT_FALSE(Tri::includ_harf(e));
  EXPECT_FALSE(Tri::number_only(e));
  EXPECT_EQ(Tri::khalam(e), u"");
  EXPECT_EQ(Tri::invers(e), u"");
  EXPECT_EQ(Tri::numberall(e), 0);
  EXPECT_EQ(Tri::parse_number(e), std::nullopt);
}

TEST(TriLetters, LetterCount) {
  EXPECT_EQ(Tri::nb_harf(u"قال الله"), 7);
  EXPECT_EQ(Tri::nb_harf(u"كـتب"), 4);              // the tatweel is a letter
  EXPECT_EQ(Tri::nb_harf(u"كَتَبَ"), 3);             // harakat are not
  EXPECT_EQ(Tri::nb_harf(u"a1 \u00B5-\U0001F600"), 2);  // a and micro; the surrogates are not letters
  EXPECT_EQ(Tri::khalam(u"00012 = ب"), u"ب");
  EXPECT_EQ(Tri::khalam(u" كَتَبَ 12"), u"كتب");
  EXPECT_TRUE(Tri::includ_harf(u"12 ب"));
  EXPECT_FALSE(Tri::includ_harf(u"12 - \u064E"));
}

struct WordCase {
  const char16_t* text;
  int words;
};

class TriWordCount : public ::testing::TestWithParam<WordCase> {};

TEST_P(TriWordCount, CountsSeparatorsBetweenFirstAndLastLetter) {
  EXPECT_EQ(Tri::nb_kalimat(GetParam().text), GetParam().words) << std::u16string(GetParam().text).size();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriWordCount,
    ::testing::Values(
        // Texts without letters.
        WordCase{u"12", 0}, WordCase{u"   ", 0}, WordCase{u"\r\n", 0}, WordCase{u"- - -", 0},
        // Blanks: a run counts once; blanks at the ends never count.
        WordCase{u"قال الله", 2}, WordCase{u" قال  الله ", 2}, WordCase{u"قال", 1},
        // Line ends: CR counts, LF alone does not, a blank before a CR counts as well.
        WordCase{u"قال\r\nالله", 2}, WordCase{u"قال \r\nالله", 3}, WordCase{u"قال\r\n\r\nالله", 3},
        WordCase{u"قال\nالله", 1}, WordCase{u"\r\nقال\r\n", 1},
        // Tab, Arabic comma and hyphen do not separate; blanks around a hyphen do.
        WordCase{u"قال\tالله", 1}, WordCase{u"قال\u060Cالله", 1}, WordCase{u"قال\u00A0الله", 1},
        WordCase{u"قال - الله", 3}, WordCase{u"قال-الله", 1},
        // Digits and punctuation at the ends are trimmed; a digit group between blanks is a word.
        WordCase{u"(قال)", 1}, WordCase{u"12 قال", 1}, WordCase{u"قال 12 الله", 3}, WordCase{u"قال12الله", 1}));

// The counts take several code units at a time; they must agree with the plain rules for every
// mix of units, at every length and alignment.
TEST(TriLetters, CountsAgreeWithThePlainRulesOnRandomTexts) {
  const std::u16string alphabet = u"  \r\n\tابي\u0620\u0621\u064A\u064B\u0640\u0660aZ1-\u00A0\u8000\uFB50\uFEFB\xD83D\xDE00\u4E00";
  auto words = [](const std::u16string& s) {
    size_t first = 0, last = s.size();
    while (first < s.size() && !Tri::is_harf(s[first])) ++first;
    if (first == s.size()) return 0;
    while (!Tri::is_harf(s[last - 1])) --last;
    int n = 1;
    for (size_t i = first; i + 1 < last; ++i) n += (s[i] == u' ' && s[i + 1] != u' ') || s[i] == u'\r';
    return n;
  };
  std::mt19937 random(1);
  for (int i = 0; i < 5000; ++i) {
    std::u16string s;
    for (int n = static_cast<int>(random() % 40); n > 0; --n) s += alphabet[random() % alphabet.size()];
    int letters = 0;
    for (char16_t c : s) letters += Tri::is_harf(c);
    ASSERT_EQ(Tri::nb_harf(s), letters) << i;
    ASSERT_EQ(Tri::nb_kalimat(s), words(s)) << i;
    ASSERT_EQ(Tri::includ_harf(s), letters > 0) << i;
  }
  // A long text: counters must not overflow.
  std::u16string longText;
  for (int i = 0; i < 40000; ++i) longText += u"ب  ";
  EXPECT_EQ(Tri::nb_harf(longText), 40000);
  EXPECT_EQ(Tri::nb_kalimat(longText), 40000);
  std::u16string blanks(200000, u' ');
  blanks.front() = blanks.back() = u'ب';
  EXPECT_EQ(Tri::nb_kalimat(blanks), 2);
  std::u16string crs(200000, u'\r');
  crs.front() = crs.back() = u'ب';
  EXPECT_EQ(Tri::nb_kalimat(crs), 200000 - 1);
  // Longer than any counter holds before it is emptied: every unit counts.
  const std::u16string manyLetters(600000, u'ب');
  EXPECT_EQ(Tri::nb_harf(manyLetters), 600000);
  std::u16string manyCrs(600000, u'\r');
  manyCrs.front() = manyCrs.back() = u'ب';
  EXPECT_EQ(Tri::nb_kalimat(manyCrs), 600000 - 1);
  // The whole built-in text, one verse a line, joined and line by line.
  for (bool joined : {false, true}) {
    std::u16string whole;
    for (const auto& line : text::VerseLines(joined)) whole += line + u"\r\n";
    EXPECT_EQ(Tri::nb_harf(whole), 322604);
    EXPECT_EQ(Tri::nb_kalimat(whole), joined ? 77432 : 86966);
    const std::vector<std::u16string_view> lines(text::VerseLines(joined).begin(), text::VerseLines(joined).end());
    EXPECT_EQ(Tri::nb_kalimat_lines(lines), joined ? 77432 : 86966);
  }
}

// Counting lines one by one gives the count of the lines joined, each followed by CR LF: on
// random lines (empty ones, lines without letters, blanks and CRs at their ends) and a table.
TEST(TriLetters, WordCountOfLinesEqualsThatOfTheirJoinedText) {
  const std::u16string alphabet = u"  \r\nاب1-";
  std::mt19937 random(3);
  for (int i = 0; i < 5000; ++i) {
    std::vector<std::u16string> lines(random() % 6);
    for (auto& line : lines)
      for (int n = static_cast<int>(random() % 8); n > 0; --n) line += alphabet[random() % alphabet.size()];
    std::u16string joined;
    for (const auto& line : lines) joined += line + u"\r\n";
    const std::vector<std::u16string_view> views(lines.begin(), lines.end());
    ASSERT_EQ(Tri::nb_kalimat_lines(views), Tri::nb_kalimat(joined)) << i;
  }
  struct Case {
    std::vector<std::u16string_view> lines;
    int words;
  };
  const std::vector<Case> cases = {
      {{}, 0}, {{u"", u" 1 "}, 0}, {{u"بسم"}, 1}, {{u" بسم الله "}, 2}, {{u"بسم ", u"", u" الله"}, 5},
      {{u"-", u"ب", u"-"}, 1}, {{u"ب", u"ب"}, 2}, {{u"ب  ", u"  ب"}, 4}, {{u"ب\rب"}, 2}};
  for (const Case& c : cases) EXPECT_EQ(Tri::nb_kalimat_lines(c.lines), c.words) << c.lines.size();
}

TEST(TriLetters, NumberAll) {
  EXPECT_EQ(Tri::numberall(u"00012 = ب"), 12);
  EXPECT_EQ(Tri::numberall(u"بسم"), 0);
  EXPECT_EQ(Tri::numberall(u"1 2"), 12);
  EXPECT_EQ(Tri::numberall(u"2147483647"), 2147483647);
  EXPECT_EQ(Tri::numberall(u"\u0661\u0662 = ب"), 12);  // Arabic-Indic digits read by value
  // Above the 32-bit range: a rejected value, not an error.
  EXPECT_EQ(Tri::numberall(u"2147483648"), std::nullopt);
  EXPECT_EQ(Tri::numberall(u"99999999999999999999999 = ب"), std::nullopt);
  EXPECT_EQ(Tri::numberall(u"000000000000000000000012"), 12);
}

TEST(TriLetters, NumberOnlyAndParseNumberAgree) {
  struct Case {
    const char16_t* text;
    std::optional<int> value;  // nullopt: rejected
    bool digitsOnly;
  };
  const Case cases[] = {
      {u"12", 12, true},
      {u"007", 7, true},
      {u"0", 0, true},
      {u"\u0663", 3, true},                     // Arabic-Indic three
      {u"\u06F1\u06F2\u06F3", 123, true},       // Extended Arabic-Indic 123
      {u"1\u0662", 12, true},                   // mixed scripts, each by its value
      {u"2147483647", 2147483647, true},
      {u"2147483648", std::nullopt, true},      // digits, but out of range
      {u"4294967308", std::nullopt, true},      // would wrap to 12 in 32 bits
      {u"1 2", std::nullopt, false},
      {u"-5", std::nullopt, false},
      {u"+5", std::nullopt, false},
      {u"1.5", std::nullopt, false},
      {u"\u00B2", std::nullopt, false},         // superscript two is not a digit
      {u" 12", std::nullopt, false},
      {u"", std::nullopt, false},
  };
  for (const auto& c : cases) {
    std::u16string s = c.text;
    EXPECT_EQ(Tri::number_only(s), c.digitsOnly) << s.size();
    EXPECT_EQ(Tri::parse_number(s), c.value) << s.size();
  }
}

TEST(TriLetters, FillAndReverse) {
  EXPECT_EQ(Tri::ikmal_jomla(u"اب", 5), u"اب   ");
  EXPECT_EQ(Tri::ikmal_jomla(u"ابتثجح", 5), u"ابتثجح");
  EXPECT_EQ(Tri::ikmal_jomla(u"اب", 0), u"اب");
  EXPECT_EQ(Tri::ikmal_jomla(u"اب", -3), u"اب");
  EXPECT_EQ(Tri::ikmal_jomla(u"", 2), u"  ");
  EXPECT_EQ(Tri::invers(u"بسم الله"), u"هللا مسب");
  EXPECT_EQ(Tri::invers(Tri::invers(u"a\U0001F600b")), u"a\U0001F600b");
}

TEST(TriLetters, IfIncluMatchesWholeItemsExactly) {
  ui::ListBox list(u"ListBox1");
  EXPECT_FALSE(Tri::if_inclu(u"ب", list));
  list.Items.Add(u"ب ");
  list.Items.Add(u"اب");
  list.Items.Add(u"A");
  EXPECT_FALSE(Tri::if_inclu(u"ب", list));
  EXPECT_FALSE(Tri::if_inclu(u"a", list));  // case matters
  list.Items.Add(u"ب");
  EXPECT_TRUE(Tri::if_inclu(u"ب", list));
  EXPECT_TRUE(Tri::if_inclu(u"A", list));
}

}  // namespace
