// The verse statistics: verses that begin with, end with, begin and end with phrases, or have a
// number of letters or words.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "main_window/numbers.h"
#include "main_window/search_core.h"
#include "search_fixture.h"
#include "text/builtin_text.h"
#include "text/tri.h"
#include "ui/utf.h"

namespace {

using VerseStatsTest = MainWindowTest;

const std::vector<std::u16string>& Apart() { return text::VerseLines(false); }

// The global verse indexes of the verses of the apart variant that pass a test.
template <class Test>
std::vector<int> Expected(Test test) {
  std::vector<int> out;
  for (int k = 1; k <= 6236; ++k)
    if (test(Apart()[static_cast<size_t>(k) - 1])) out.push_back(k);
  return out;
}

class VerseStatsTableTest : public VerseStatsTest {
 protected:
  std::vector<int> listed() {
    std::vector<int> out;
    for (int r = 1; r < rows(); ++r) out.push_back(number(0, r));
    return out;
  }
  std::u16string phraseStatus() {
    return u"عدد الآيات " + num::Str(rows() - 1) + u"    مجموع التكرارات " + num::Str(columnSum(7)) +
           u"    مجموع الكلمات " + num::Str(columnSum(5)) + u"    مجموع الحروف " + num::Str(columnSum(6));
  }
};

TEST_F(VerseStatsTableTest, BeginsAndEndsInBothModes) {
  struct Case {
    bool ends, exact;
    const char16_t* phrase;
  };
  for (const Case c : {Case{false, false, u"بس"}, Case{false, true, u"بس"}, Case{false, true, u"قل"},
                       Case{true, false, u"حيم"}, Case{true, true, u"الرحيم"}, Case{true, true, u"حيم"}}) {
    SCOPED_TRACE(std::to_string(c.ends) + std::to_string(c.exact));
    f.N104->Checked = c.exact;
    type(c.phrase);
    if (c.ends) f.N2Click();
    else f.N1Click();
    const std::u16string p = c.phrase;
    auto expected = Expected([&](const std::u16string& T) {
      return c.ends ? search_core::Ends(T, p, c.exact) : search_core::Begins(T, p, c.exact);
    });
    if (expected.empty()) {
      EXPECT_EQ(rows(), 2);
      EXPECT_EQ(f.Label2->Caption, u"لا يوجد نتائج");
      continue;
    }
    EXPECT_EQ(listed(), expected);
    for (int r = 1; r < rows(); ++r) {
      EXPECT_EQ(number(1, r), r);
      EXPECT_EQ(number(7, r), search_core::CountOccurrences(cell(4, r), p, c.exact));
    }
    EXPECT_EQ(f.Unit1.ze, phraseStatus());
    EXPECT_EQ(f.Label2->Caption, f.Unit1.ze);
    EXPECT_EQ(f.Unit1.s, p);
    EXPECT_EQ(f.RichEdit1->Text(), cell(4, 1));
    EXPECT_TRUE(hasSixthOption());
    EXPECT_EQ(grid().ColWidth(7), 80);
  }
  // "بس" begins verse 1 only loosely; the whole first verse begins it in exact mode.
  f.N104->Checked = true;
  type(u"بسم الله الرحمن الرحيم");
  f.N1Click();
  ASSERT_GE(rows(), 2);
  EXPECT_EQ(number(0, 1), 1);
  EXPECT_GE(number(7, 1), 1);
}

TEST_F(VerseStatsTableTest, MissingPhraseSelectsTheSearchBox) {
  for (const std::u16string& text : {std::u16string(), std::u16string(TForm1::kPlaceholder)}) {
    type(text);
    f.N1Click();
    EXPECT_EQ(host.messages.back(), u"أكتب المُراد البحث عنه في مربع البحث");
    EXPECT_TRUE(f.Edit1->Focused());
    EXPECT_EQ(f.Edit1->SelLength, static_cast<int>(f.Edit1->Text.size()));
    EXPECT_EQ(rows(), 6237);
  }
}

TEST_F(VerseStatsTableTest, BeginAndEndWithTwoPhrases) {
  // The same phrase twice: a verse of one word equal to it counts it once.
  host.inputAnswers = {u"الم", u"الم"};
  f.N3Click();
  ASSERT_EQ(host.inputs.size(), 2u);
  EXPECT_EQ(host.inputs[0].caption, u"مربع الإدخال");
  EXPECT_EQ(host.inputs[0].prompt, u"أكتب العبارة التي تبحث عنها في بداية الآية");
  EXPECT_EQ(host.inputs[1].prompt, u"أكتب العبارة التي تبحث عنها في نهاية الآية");
  ASSERT_GE(rows(), 2);
  EXPECT_EQ(number(0, 1), 8);
  EXPECT_EQ(cell(7, 1), u"1");
  EXPECT_TRUE(f.Unit1.na3am);

  // Different phrases: the sum of both counts.
  host.inputAnswers = {u"ان", u"حكيم"};
  f.N3Click();
  auto expected = Expected([](const std::u16string& T) {
    return search_core::Begins(T, u"ان", false) && search_core::Ends(T, u"حكيم", false);
  });
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(listed(), expected);
  for (int r = 1; r < rows(); ++r)
    EXPECT_EQ(number(7, r), search_core::CountOccurrences(cell(4, r), u"ان", false) +
                                search_core::CountOccurrences(cell(4, r), u"حكيم", false));
  EXPECT_EQ(f.Unit1.ze, phraseStatus());
  EXPECT_EQ(f.Unit1.a, u"ان");
  EXPECT_EQ(f.Unit1.Y, 4);

  // The second box cancelled: the message and nothing else.
  const int before = rows();
  host.inputAnswers = {u"الله", u"x"};
  host.inputCancels = {false, true};
  f.N3Click();
  EXPECT_EQ(host.messages, std::vector<std::u16string>{u"أكتب البداية والنهاية للآية الكريمة"});
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(host.inputs.size(), 6u);  // both boxes were shown
}

TEST_F(VerseStatsTableTest, LetterAndWordCounts) {
  // The longest verse by its letters.
  const int longest = Tri::nb_harf(text::Verse(289, false));
  type(num::Str(longest));
  f.N5Click();
  auto expected = Expected([&](const std::u16string& T) { return Tri::nb_harf(T) == longest; });
  EXPECT_EQ(listed(), expected);
  EXPECT_NE(std::find(expected.begin(), expected.end(), 289), expected.end());
  EXPECT_EQ(f.Unit1.ze, u"عدد الآيات " + num::Str(rows() - 1) + u"    مجموع الكلمات " + num::Str(columnSum(5)) +
                            u"    مجموع الحروف " + num::Str(columnSum(6)));
  EXPECT_EQ(grid().ColWidth(7), 0);

  // After a search the sixth option goes; every row has a number in the repetition column.
  type(u"الله");
  f.BitBtn1Click();
  ASSERT_TRUE(hasSixthOption());
  type(u"4");
  f.N4Click();
  EXPECT_EQ(listed(), Expected([](const std::u16string& T) { return Tri::nb_kalimat(T) == 4; }));
  EXPECT_FALSE(hasSixthOption());
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(cell(7, r), u"0");

  // Arabic-Indic digits are read by their values.
  type(u"\u0664");
  f.N4Click();
  EXPECT_EQ(listed(), Expected([](const std::u16string& T) { return Tri::nb_kalimat(T) == 4; }));

  // No verse has no letters.
  type(u"0");
  f.N5Click();
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(f.Label2->Caption, u"لا يوجد نتائج");
  EXPECT_FALSE(f.BitBtn4->Enabled);
  EXPECT_FALSE(f.N6->Enabled);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VerseStatsTableTest, UnreadableNumbersAreRefusedBeforeAnythingChanges) {
  type(u"الله");
  f.BitBtn1Click();
  const int before = rows();
  struct Case {
    const char16_t* typed;
    bool letters;
  };
  for (const Case c : {Case{u"", true}, Case{u"12a", true}, Case{u"-3", false}, Case{u"99999999999", false},
                       Case{u"2147483648", true}}) {
    type(c.typed);
    if (c.letters) f.N5Click();
    else f.N4Click();
    EXPECT_EQ(host.messages.back(), c.letters ? u"أكتب عدد حروف الآية في مربع البحث" : u"أكتب عدد كلمات الآية في مربع البحث");
    EXPECT_TRUE(f.Edit1->Focused());
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(hasSixthOption());
    EXPECT_EQ(grid().ColWidth(7), 80);
  }
  EXPECT_EQ(host.messages.size(), 5u);
}

TEST_F(VerseStatsTableTest, ScopeSwitchTestsOnlyTheRowsInTheTable) {
  // Three verses in the table: 1, 2 and 3 hold "الرحيم"? Take the verses holding "الرحمن الرحيم".
  type(u"الرحمن الرحيم");
  f.BitBtn1Click();
  ASSERT_GE(rows(), 4);
  const std::vector<int> before = listed();
  f.N88->Checked = true;
  type(u"الرحيم");
  f.N2Click();
  std::vector<int> expected;
  for (int k : before)
    if (search_core::Ends(Apart()[static_cast<size_t>(k) - 1], u"الرحيم", false)) expected.push_back(k);
  ASSERT_FALSE(expected.empty());
  ASSERT_LT(expected.size(), Expected([](const std::u16string& T) { return search_core::Ends(T, u"الرحيم", false); }).size());
  EXPECT_EQ(listed(), expected);
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(number(1, r), r);

  // With the switch off again, the whole text, whatever the table showed.
  f.N88->Checked = false;
  type(u"5");
  f.N4Click();
  EXPECT_EQ(listed(), Expected([](const std::u16string& T) { return Tri::nb_kalimat(T) == 5; }));
}

TEST_F(VerseStatsTableTest, FunctionKeysRunTheStatisticsInTheVerseTableOnly) {
  type(u"الم");
  press(ui::VK_F6);
  EXPECT_EQ(number(0, 1), 8);
  press(ui::VK_F7);
  EXPECT_EQ(number(0, 1), 8);
  host.inputAnswers = {u"الم", u"الم"};
  press(ui::VK_F8);
  EXPECT_EQ(number(0, 1), 8);
  type(u"2");
  press(ui::VK_F9);
  EXPECT_EQ(listed(), Expected([](const std::u16string& T) { return Tri::nb_harf(T) == 2; }));
  type(u"1");
  press(ui::VK_F10);
  EXPECT_EQ(rows() - 1, 24);  // the one-word verses of the apart variant
  // In the surah table the verse statistics menu is disabled: F6 does nothing.
  f.BitBtn2Click();
  type(u"الم");
  press(ui::VK_F6);
  EXPECT_EQ(rows(), 115);
  EXPECT_FALSE(f.Unit1.ayat);
}

TEST_F(VerseStatsTableTest, NabraSignIsNeverFound) {
  f.N46Click();
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(f.Unit1.n, 6);
  EXPECT_EQ(f.Unit1.ar3ibara2[1], u"ىك");
  EXPECT_EQ(f.Label2->Caption, u"لا يوجد نتائج");
}

// A failure inside the statistics by letter or word count is not swallowed: it reaches the
// framework's error box.
TEST_F(VerseStatsTableTest, AFailureOfTheCountStatisticsShows) {
  struct Case {
    void (TForm1::*command)();
    const char16_t* typed;
  };
  for (const Case& c : {Case{&TForm1::N5Click, u"19"}, Case{&TForm1::N4Click, u"4"}}) {
    SCOPED_TRACE(ui::ToUtf8(c.typed));
    f.BitBtn3Click();
    grid().SetRow(5);
    auto select = grid().OnSelectCell;
    grid().OnSelectCell = [](int, int, bool&) { throw std::runtime_error("the row cannot be shown"); };
    host.errors.clear();
    type(c.typed);
    program.Application().Guard([&] { (f.*c.command)(); });
    grid().OnSelectCell = select;
    EXPECT_EQ(host.errors, std::vector<std::u16string>{u"the row cannot be shown"});
  }
}

// The status totals follow the text column alone, whatever the word and letter columns hold
// and however the texts begin and end: its words and letters as one text, less the header's.
TEST_F(VerseStatsTableTest, StatusTotalsCountTheTextColumn) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"count columns that do not match", [&] {
         grid().SetCell(5, 1, u"999");
         grid().SetCell(6, 2, u"x");
       }},
      {"texts with blanks at their ends", [&] {
         grid().SetCell(4, 1, u" بسم الله  ");
         grid().SetCell(4, 2, u"الحمد لله ");
       }},
      {"an empty text and one of blanks", [&] {
         grid().SetCell(4, 2, u"");
         grid().SetCell(4, 3, u"   ");
       }},
      {"a text of two lines", [&] { grid().SetCell(4, 1, u"قل\r\nهو الله"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    type(u"الرحمن");
    f.BitBtn1Click();
    ASSERT_GT(rows(), 6);
    c.change();
    // Deleting the last row writes the status again.
    grid().UserSelectRange(rows() - 1, rows() - 1);
    f.N97Click();
    const std::u16string column = grid().ColText(4);
    const std::u16string totals = u"    مجموع الكلمات " + num::Str(Tri::nb_kalimat(column) - 3) +
                                  u"    مجموع الحروف " + num::Str(Tri::nb_harf(column) - 14);
    EXPECT_EQ(f.Unit1.ze, u"عدد الآيات " + num::Str(rows() - 1) + totals + u"    مجموع التكرار " + num::Str(columnSum(7)));
  }
}

}  // namespace
