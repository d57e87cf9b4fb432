// The range, exclusion and divisibility filters of the table's menu, in the verse table and in
// the surah table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/numbers.h"
#include "search_fixture.h"
#include "text/builtin_text.h"
#include "ui/utf.h"

namespace {

// Drives the filter commands of the table's menu with scripted answers and checks the rows, status
// line, display box and buttons they leave. A filter works on the rows now in the table, so a
// second one narrows the result of the first. Tests that need the full table again click BitBtn3
// for the verses or BitBtn2 for the surahs. Expected values come from the built-in text, from sums
// over the visible rows or from fixed figures.
constexpr const char16_t* kDivisorMessage = u"أدخل عددا طبيعيا أكبر من الصفر";
constexpr const char16_t* kWordsMessage = u"يجب عليك كتابة حدي الحصر لعدد الكلمات";

// Row 0 of the grid is the header, so data rows run from 1 to rows() - 1. Column meanings differ
// between the two tables: words are column 5 for verses and 4 for surahs.
class FiltersTest : public MainWindowTest {
 protected:
  // Runs an item of the table's menu with the typed answers.
  void choose(ui::MenuItem* item, std::vector<std::u16string> answers) {
    // Replaces any answers still queued, so each call starts with its own: two for a range, one
    // for a divisor.
    host.inputAnswers.assign(answers.begin(), answers.end());
    // Runs the handler directly, so an item works here even when the menu would hide it.
    item->OnClick();
  }
  // The global verse indexes (verse table) or surah numbers (surah table) of the rows.
  std::vector<int> keys() {
    std::vector<int> out;
    // Unit1.ayat tells which table is showing, and with it which column identifies a row.
    for (int r = 1; r < rows(); ++r) out.push_back(number(f.Unit1.ayat ? 0 : 1, r));
    return out;
  }
  std::vector<std::vector<std::u16string>> table() {
    std::vector<std::vector<std::u16string>> out;
    // Starts at row 0, so comparing two tables also compares their headers.
    for (int r = 0; r < rows(); ++r) out.push_back(grid().RowCells(r));
    return out;
  }
  std::u16string verseStatus() {
    // Sums the rows as shown, so it proves that the status agrees with the table but not that the
    // columns themselves are right.
    return u"عدد الآيات " + num::Str(rows() - 1) + u"    مجموع الكلمات " + num::Str(columnSum(5)) +
           u"    مجموع الحروف " + num::Str(columnSum(6));
  }
  // The status of a surah table from the surahs' own figures.
  std::u16string surahStatus(bool withRepetition) {
    long long v = 0, w = 0, l = 0;
    for (int r = 1; r < rows(); ++r) {
      // Only the surah number is read from the row. Verses, words and letters are counted anew, so
      // a wrong figure in those columns cannot hide a wrong total.
      const std::u16string& t = f.Unit1.souar[static_cast<size_t>(number(1, r))];
      v += Tri::aya_count(number(1, r));
      w += Tri::nb_kalimat(t);
      l += Tri::nb_harf(t);
    }
    std::u16string s = u"عدد السور " + num::Str(rows() - 1) + u"    مجموع الآيات " + num::Str(v) +
                       u"    مجموع الكلمات " + num::Str(w) + u"    مجموع الحروف " + num::Str(l);
    // The repetition total has no source outside the table, so it is summed from column 6.
    if (withRepetition) s += u"    مجموع التكرار " + num::Str(columnSum(6));
    return s;
  }
};

TEST_F(FiltersTest, KeepingAndExcludingTheSameBoundsSplitTheTable) {
  const auto& lines = text::VerseLines(false);
  std::vector<int> three, others;
  // Verse indexes count from 1 and the text lines from 0, hence the - 1.
  for (int k = 1; k <= 6236; ++k) (Tri::nb_kalimat(lines[static_cast<size_t>(k) - 1]) == 3 ? three : others).push_back(k);

  // Both bounds are inclusive, so 3 and 3 keep exactly the verses of three words.
  choose(f.N52, {u"3", u"3"});
  EXPECT_EQ(host.inputs[0].caption, u"مربع الإدخال");
  EXPECT_EQ(host.inputs[0].prompt, u": عدد الكلمات أكبر من أو يساوي");
  EXPECT_EQ(host.inputs[1].prompt, u": وأصغر من أو يساوي ");
  EXPECT_EQ(keys(), three);
  // The order column is renumbered without gaps after the filter.
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(number(1, r), r);
  EXPECT_EQ(status(), verseStatus());
  EXPECT_EQ(f.RichEdit1->Text(), cell(4, 1));

  // Without refilling the table, excluding three-word verses from a table that holds nothing else
  // would leave no rows.
  f.BitBtn3Click();
  choose(f.N63, {u"3", u"3"});
  EXPECT_EQ(keys(), others);
  EXPECT_EQ(three.size() + others.size(), 6236u);
  EXPECT_EQ(status(), verseStatus());
}

// Status lines of filters on the whole verse table and the whole surah table, in both
// variants, against figures counted independently from the built-in text.
TEST_F(FiltersTest, FiguresOfTheBuiltInText) {
  struct Case {
    bool joined;
    bool surahTable;
    // A member pointer lets the case name an item without a form, and the loop binds it to the
    // fixture's f.
    ui::MenuItem* TForm1::*item;
    std::vector<std::u16string> answers;
    std::u16string status;
  };
  // Some figures check each other: 293 kept and 5943 excluded make 6236 verses, and 293 verses of
  // three words make 879. Between the joined and apart variants the letters of the same rows stay
  // equal while the words differ, as in 19627 letters with 5294 or 4739 words. The bounds 999 and
  // 255 are reversed on purpose: only surah 2 reaches verse 255, and 255 to 286 gives 32 verses.
  const Case cases[] = {
      {false, false, &TForm1::N52, {u"3", u"3"}, u"عدد الآيات 293    مجموع الكلمات 879    مجموع الحروف 3748"},
      {false, false, &TForm1::N63, {u"3", u"3"}, u"عدد الآيات 5943    مجموع الكلمات 86087    مجموع الحروف 318856"},
      {true, false, &TForm1::N52, {u"3", u"3"}, u"عدد الآيات 401    مجموع الكلمات 1203    مجموع الحروف 5583"},
      {true, false, &TForm1::N56, {u"2", u"2"}, u"عدد الآيات 286    مجموع الكلمات 6117    مجموع الحروف 25613"},
      {false, false, &TForm1::N71, {u"19"}, u"عدد الآيات 381    مجموع الكلمات 5294    مجموع الحروف 19627"},
      {true, false, &TForm1::N71, {u"19"}, u"عدد الآيات 381    مجموع الكلمات 4739    مجموع الحروف 19627"},
      {false, false, &TForm1::N55, {u"999", u"255"}, u"عدد الآيات 32    مجموع الكلمات 1096    مجموع الحروف 3953"},
      {false, true, &TForm1::N57, {u"7", u"7"},
       u"عدد السور 2    مجموع الآيات 14    مجموع الكلمات 58    مجموع الحروف 251"},
      {true, true, &TForm1::N57, {u"7", u"7"},
       u"عدد السور 2    مجموع الآيات 14    مجموع الكلمات 54    مجموع الحروف 251"},
      {false, true, &TForm1::N71, {u"19"},
       u"عدد السور 4    مجموع الآيات 163    مجموع الكلمات 2577    مجموع الحروف 9367"},
      {false, true, &TForm1::N63, {u"100", u"1000"},
       u"عدد السور 56    مجموع الآيات 3708    مجموع الكلمات 61094    مجموع الحروف 226245"},
      {true, true, &TForm1::N63, {u"1000", u"100"},
       u"عدد السور 55    مجموع الآيات 3498    مجموع الكلمات 51704    مجموع الحروف 215196"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ui::ToUtf8((f.*c.item)->Name) + (c.joined ? " joined" : " apart"));
    // BitBtn5 toggles the variant, so it is clicked only when the case needs the other one. The
    // refill that follows also undoes the filter of the previous case.
    if (f.Unit1.waw != c.joined) f.BitBtn5Click();
    if (c.surahTable) f.BitBtn2Click();
    else f.BitBtn3Click();
    ASSERT_EQ(f.Unit1.waw, c.joined);
    choose(f.*c.item, c.answers);
    EXPECT_EQ(status(), c.status);
  }
}

TEST_F(FiltersTest, BoundsInEitherOrderKeepTheSameRows) {
  choose(f.N53, {u"10", u"20"});
  const auto forward = table();
  f.BitBtn3Click();
  choose(f.N53, {u"20", u"10"});
  EXPECT_EQ(table(), forward);
  for (int r = 1; r < rows(); ++r) {
    EXPECT_GE(number(6, r), 10);
    EXPECT_LE(number(6, r), 20);
  }
}

TEST_F(FiltersTest, SurahNumberOfTheVerseTableIsReadFromTheLabel) {
  choose(f.N56, {u"2", u"2"});
  ASSERT_EQ(rows(), 287);
  for (int r = 1; r < rows(); ++r) {
    // Surah 1 has seven verses, so row 1 must hold index 8, row 2 index 9 and so on.
    EXPECT_EQ(number(0, r), 7 + r);  // surah 2 begins at global verse index 8
    EXPECT_EQ(number(1, r), r);
    EXPECT_EQ(number(3, r), r);
  }
  EXPECT_EQ(f.RichEdit1->Text(), text::VerseLines(false)[7]);
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(status(), verseStatus());
  // The fifteen characters end with the blank after 286, so a longer number that merely starts
  // with 286 would fail.
  EXPECT_EQ(status().substr(0, 15), u"عدد الآيات 286 ");
}

TEST_F(FiltersTest, DivisibilityRenumbersTheOrderInTheCurrentOrder) {
  choose(f.N68, {u"2"});
  EXPECT_EQ(host.inputs[0].prompt, u": قابلية القسمة على ");
  for (int r = 1; r < rows(); ++r) {
    EXPECT_EQ(number(3, r) % 2, 0);
    EXPECT_EQ(number(1, r), r);
  }
  // By 1 every row stays, with the status line composed again.
  const auto before = keys();
  f.Unit1.ze.clear();
  choose(f.N76, {u"1"});
  EXPECT_EQ(keys(), before);
  EXPECT_EQ(status(), verseStatus());
  // "رقم الترتيب" keeps or drops rows by their place in the table.
  choose(f.N74, {u"5", u"7"});
  // Places 5 to 7 are offsets 4 to 6, and the end iterator at offset 7 is exclusive.
  EXPECT_EQ(keys(), std::vector<int>(before.begin() + 4, before.begin() + 7));
  choose(f.N75, {u"2", u"3"});
  // The three rows left were renumbered 1 to 3, so dropping places 2 and 3 leaves the one that was
  // fifth before.
  EXPECT_EQ(keys(), std::vector<int>{before[4]});
}

TEST_F(FiltersTest, SurahTableKeepsOrderNumbersAndTotalsTheKeptSurahs) {
  f.BitBtn2Click();
  choose(f.N56, {u"114", u"110"});
  EXPECT_EQ(keys(), (std::vector<int>{110, 111, 112, 113, 114}));
  // Unlike the verse table, the surah table is not renumbered: row 1 still shows 110.
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(number(0, r), 109 + r);
  EXPECT_EQ(cell(1, 1), u"110");
  EXPECT_EQ(status(), surahStatus(false));
  EXPECT_EQ(f.RichEdit1->Text(), f.Unit1.souar[110]);
  EXPECT_TRUE(f.BitBtn2->Enabled);
  EXPECT_FALSE(f.BitBtn4->Enabled);

  // Chained: surahs of seven verses among all but the first ten.
  f.BitBtn2Click();
  choose(f.N60, {u"1", u"10"});
  // Two surahs have seven verses, and the first filter has already removed surah 1, so the result
  // depends on both filters.
  choose(f.N57, {u"7", u"7"});
  EXPECT_EQ(host.inputs.back().prompt, u": وأصغر من أو يساوي ");
  ASSERT_GE(rows(), 2);
  for (int r = 1; r < rows(); ++r) {
    EXPECT_EQ(number(3, r), 7);
    EXPECT_GT(number(1, r), 10);
  }
  EXPECT_EQ(status(), surahStatus(false));
}

TEST_F(FiltersTest, RepetitionColumnAfterASearchInTheSurahTable) {
  f.BitBtn2Click();
  type(u"ق");
  f.BitBtn1Click();
  ASSERT_TRUE(hasSixthOption());
  int withHits = 0;
  // The comparison adds 1 for a row with hits and 0 for one without.
  for (int r = 1; r < rows(); ++r) withHits += number(6, r) > 0;
  // If every surah had a hit, the later filter from 1 upwards would drop nothing and its row count
  // would prove nothing.
  ASSERT_LT(withHits, 114);

  choose(f.N72, {u"7"});  // 0 is divisible by every number
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(number(6, r) % 7, 0);
  EXPECT_EQ(status(), surahStatus(true));

  // The divisibility filter has thinned the table, so it is refilled and the search repeated
  // before the next filter.
  f.BitBtn2Click();
  type(u"ق");
  f.BitBtn1Click();
  // The lower bound 1 drops the surahs without a hit, and the upper one is meant to be out of
  // reach.
  choose(f.N54, {u"1", u"1000000"});
  EXPECT_EQ(rows() - 1, withHits);
  EXPECT_EQ(status(), surahStatus(true));
}

TEST_F(FiltersTest, RepetitionTotalOnlyWhileTheSixthOptionExists) {
  type(u"الله");
  f.BitBtn1Click();
  ASSERT_TRUE(hasSixthOption());
  choose(f.N54, {u"2", u"3"});
  // Repetition is column 7 in the verse table but column 6 in the surah table.
  EXPECT_EQ(status(), verseStatus() + u"    مجموع التكرار " + num::Str(columnSum(7)));
  // Showing all verses ends the search result, so the next status must carry no repetition total.
  f.BitBtn3Click();
  choose(f.N52, {u"2", u"3"});
  EXPECT_EQ(status(), verseStatus());
}

TEST_F(FiltersTest, RejectedAnswersLeaveTheTableUnchanged) {
  const auto before = table();
  struct Case {
    ui::MenuItem* item;
    std::vector<std::u16string> answers;
    const char16_t* message;
  };
  // 2147483648 is one more than the largest signed 32-bit number. The range cases put the bad
  // answer first, second or in both places.
  const std::vector<Case> cases = {
      {f.N70, {u"0"}, kDivisorMessage},
      {f.N70, {u"00"}, kDivisorMessage},
      {f.N70, {u""}, kDivisorMessage},
      {f.N70, {u"-3"}, kDivisorMessage},
      {f.N70, {u"3a"}, kDivisorMessage},
      // Beyond the 32-bit range: refused like any other wrong number.
      {f.N70, {u"99999999999"}, kDivisorMessage},
      {f.N70, {u"2147483648"}, kDivisorMessage},
      {f.N52, {u"", u"5"}, kWordsMessage},
      {f.N52, {u"5", u""}, kWordsMessage},
      {f.N52, {u"5", u"x"}, kWordsMessage},
      {f.N52, {u"1", u"12345678901"}, kWordsMessage},
      {f.N56, {u"1", u""}, u"يجب عليك كتابة حدي الحصر لرقم السورة"},
      {f.N55, {u"", u""}, u"يجب عليك كتابة حدي الحصر لرقم الآية"},
      {f.N74, {u"", u""}, u"يجب عليك كتابة حدي الحصر لرقم الترتيب"},
      {f.N53, {u"", u""}, u"يجب عليك كتابة حدي الحصر لعدد الحروف"},
      {f.N65, {u"", u""}, u"يجب عليك كتابة حدي الحصر للتكرار"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    // Cleared for each case, so that the checks below count only its own message and input boxes.
    host.messages.clear();
    host.inputs.clear();
    choose(c.item, c.answers);
    EXPECT_EQ(host.messages, std::vector<std::u16string>{c.message});
    // Both bounds are asked for even when the first answer is already unusable.
    EXPECT_EQ(host.inputs.size(), c.answers.size());
    // The table is never refilled in this loop, so a change made by one case would show up in the
    // later ones too.
    EXPECT_EQ(table(), before);
  }
  // The cancel button of the divisor box gives the empty answer.
  host.messages.clear();
  // The typed 3 would be a valid divisor, so the message can only come from the cancelled box.
  host.inputCancels = {true};
  choose(f.N70, {u"3"});
  EXPECT_EQ(host.messages, std::vector<std::u16string>{kDivisorMessage});
  EXPECT_EQ(table(), before);
}

TEST_F(FiltersTest, ArabicIndicDigitsAreNumbers) {
  choose(f.N52, {u"٣", u"٣"});
  const auto arabic = keys();
  f.BitBtn3Click();
  choose(f.N52, {u"3", u"3"});
  EXPECT_EQ(keys(), arabic);
  // Checked after both runs, so neither kind of digit may cause a message.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(FiltersTest, KeepingNothingGivesTheNoResultsState) {
  choose(f.N52, {u"1000", u"2000"});
  // An empty result keeps one blank data row under the header, so the row count alone cannot tell
  // it from a single hit.
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(cell(4, 1), u"");
  EXPECT_TRUE(f.RichEdit1->Text().empty());
  EXPECT_EQ(f.ListBox1->Items.Count(), 0);
  EXPECT_EQ(status(), TForm1::kNoResults);
  EXPECT_FALSE(f.BitBtn4->Enabled);

  f.BitBtn2Click();
  // Disabled by hand so that the later check shows the filter itself enabling the button.
  f.BitBtn2->Enabled = false;
  // The whole text has 322604 letters, so no surah's letter count can be a multiple of a million.
  choose(f.N71, {u"1000000"});
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(status(), TForm1::kNoResults);
  EXPECT_TRUE(f.BitBtn2->Enabled);
  EXPECT_FALSE(f.BitBtn4->Enabled);
}

TEST_F(FiltersTest, ItemsReachTheirTableThroughTheMenu) {
  // The submenus are shown only while the table holds two data rows or more; the table-bound
  // items only in their table.
  f.PopupMenu1->Opening();
  EXPECT_TRUE(f.N58->Visible);
  EXPECT_TRUE(f.N55->Visible);
  EXPECT_FALSE(f.N57->Visible);
  EXPECT_FALSE(f.N54->Visible);
  f.BitBtn2Click();
  f.PopupMenu1->Opening();
  EXPECT_FALSE(f.N55->Visible);
  EXPECT_TRUE(f.N69->Visible);
  // "عدد آيات السور" filters the surah table by its verses.
  choose(f.N69, {u"100"});
  // Only surah 3, with 200 verses, has a verse count divisible by 100.
  EXPECT_EQ(keys(), std::vector<int>{3});
  // In the surah table "عدد الكلمات" reads the surah's word column.
  f.BitBtn2Click();
  choose(f.N70, {u"10"});
  ASSERT_GE(rows(), 2);
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(number(4, r) % 10, 0);
}

}  // namespace
