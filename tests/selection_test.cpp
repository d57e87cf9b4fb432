// Selection statistics of the display box, the letter box click with the letter summation,
// the status line's small behaviours and the letters of the whole table.
#include <gtest/gtest.h>

#include <string>

#include "main_window/numbers.h"
#include "tests/main_window_fixture.h"

namespace {

using SelectionTest = ShownMainWindow;

const std::u16string kBlanks13(13, u' ');

TEST_F(SelectionTest, WordAndLetterOrdinalsOfASelection) {
  ASSERT_EQ(f.RichEdit1->Text(), u"بسم الله الرحمن الرحيم");
  f.RichEdit1->UserSelect(0, 3);
  EXPECT_EQ(status(), u"عدد الكلمات 1    عدد الحروف 3    الكلمة رقم 1 = 1    الحرف رقم 3 = 3");
  // The first word of verse 2 comes after the 4 words and 19 letters of verse 1.
  grid().UserSelectRow(2);
  ASSERT_EQ(f.RichEdit1->Text(), u"الحمد لله رب العلمين");
  f.RichEdit1->UserSelect(0, 5);
  EXPECT_EQ(status(), u"عدد الكلمات 1    عدد الحروف 5    الكلمة رقم 5 = 5    الحرف رقم 24 = 2.2.2.3");
  // Ending inside a word counts that word and the letters up to the end of the selection.
  f.RichEdit1->UserSelect(4, 4);
  EXPECT_EQ(status(), u"عدد الكلمات 2    عدد الحروف 3    الكلمة رقم 6 = 2.3    الحرف رقم 26 = 2.13");
}

TEST_F(SelectionTest, OrdinalsCountTheRowsAboveTheRowShownWhenRowsAreRangeSelected) {
  // Dragging from row 1 down to row 3 shows verse 3; its first word is word 4 + 4 + 1 = 9 and
  // its sixth letter is letter 19 + 17 + 6 = 42 (not 1 and 6, counted from the selection's top).
  grid().UserSelectRange(1, 3);
  ASSERT_EQ(f.RichEdit1->Text(), u"الرحمن الرحيم");
  f.RichEdit1->UserSelect(0, 6);
  EXPECT_EQ(status(), u"عدد الكلمات 1    عدد الحروف 6    الكلمة رقم 9 = 3.3    الحرف رقم 42 = 2.3.7");
}

TEST_F(SelectionTest, SwitchesChooseWhatTheStatisticsShow) {
  f.N105->Click();  // word ordinal off
  f.RichEdit1->UserSelect(0, 3);
  EXPECT_EQ(status(), u"عدد الكلمات 1    عدد الحروف 3    الحرف رقم 3 = 3");
  f.N106->Click();
  f.N99->Checked = true;
  f.N103->Checked = true;
  f.RichEdit1->UserSelect(0, 3);
  EXPECT_EQ(status(), u"عدد الكلمات 1    عدد الحروف 3" + Tri::jomal(u"بسم") + Tri::tabi3i(u"بسم"));
}

TEST_F(SelectionTest, SurahTableCountsItsOwnColumns) {
  f.BitBtn2->Click();
  grid().UserSelectRow(2);
  f.RichEdit1->UserSelect(0, 2);  // the first two letters of surah 2, after the 31 words and
                                  // 139 letters of surah 1 (waw apart)
  EXPECT_EQ(status(), u"عدد الكلمات 1    عدد الحروف 2    الكلمة رقم 32 = 2.2.2.2.2    الحرف رقم 141 = 3.47");
}

TEST_F(SelectionTest, ABlankOrNoSelectionShowsTheStatusText) {
  f.RichEdit1->UserSelect(0, 3);
  f.RichEdit1->UserSelect(3, 1);  // the blank after the first word
  EXPECT_EQ(status(), f.Unit1.ze);
  f.RichEdit1->UserSelect(0, 3);
  f.RichEdit1->UserSelect(2, 0);
  EXPECT_EQ(status(), f.Unit1.ze);
  // The mouse over the display box follows a selection, and leaves the line alone without one.
  f.Label2->Caption = u"x";
  f.RichEdit1->OnMouseMove(0, 1, 1);
  EXPECT_EQ(status(), u"x");
}

TEST_F(SelectionTest, NoResultsRowShowsNothing) {
  f.RichEdit1->SetText(u"كلمة");
  f.nigatif(0);
  f.RichEdit1->SetText(u"بسم");  // text without a table row under it
  grid().SetRowCount(3);        // rows 1 and 2 are empty
  grid().UserSelectRow(2);
  f.Label2->Caption = u"before";
  f.RichEdit1->UserSelect(0, 3);
  EXPECT_EQ(status(), u"before");
}

TEST_F(SelectionTest, LetterClickShowsItsCountAndColoursTheLetter) {
  const int lam = letterLine(u'ل');
  ASSERT_GE(lam, 0);
  EXPECT_EQ(letters()[lam], u"004 = ل");
  f.ListBox1->UserClick(lam);
  EXPECT_EQ(status(), u"2.2  =  4" + kBlanks13);
  const std::u16string& text = f.RichEdit1->Text();
  for (size_t i = 0; i < text.size(); ++i)
    EXPECT_EQ(f.RichEdit1->AttributesAt(static_cast<int>(i)).Color, text[i] == u'ل' ? ui::clRed : ui::clBlack);
  EXPECT_EQ(f.RichEdit1->SelLength(), 0);
  EXPECT_NE(f.Unit1.ze, status());

  // The header line gives its number and colours nothing.
  f.ListBox1->UserClick(0);
  EXPECT_EQ(status(), u"2.5  =  10" + kBlanks13);
  EXPECT_EQ(f.RichEdit1->AttributesAt(5).Color, ui::clRed);  // the previous colouring stays
}

TEST_F(SelectionTest, LetterSummationAddsUpClicksUntilItIsToggledOrCleared) {
  f.ListBox1->UserClick(letterLine(u'ل'));
  f.N89->Click();  // summation on: the sum starts again
  EXPECT_TRUE(f.N89->Checked);
  EXPECT_EQ(f.Unit1.p9, 0);
  f.ListBox1->UserClick(letterLine(u'ل'));
  f.ListBox1->UserClick(letterLine(u'م'));
  EXPECT_EQ(status(), u"7  =  7" + kBlanks13 + u" ل م");
  // The separator adds 0 and no letter.
  f.ListBox1->UserClick(1);
  EXPECT_EQ(status(), u"7  =  7" + kBlanks13 + u" ل م");

  f.N89->Click();
  f.N89->Click();
  EXPECT_EQ(f.Unit1.p9, 0);
  EXPECT_EQ(f.Unit1.t, u"");
  f.ListBox1->UserClick(letterLine(u'م'));
  EXPECT_EQ(status(), u"3  =  3" + kBlanks13 + u" م");

  f.Label2->OnDblClick();
  EXPECT_EQ(status(), u"");
  EXPECT_EQ(f.Unit1.p9, 0);
  f.ListBox1->UserClick(letterLine(u'ل'));
  f.N107->Click();
  EXPECT_EQ(status(), u"");
  EXPECT_EQ(f.Unit1.t, u"");
}

TEST_F(SelectionTest, SurahTableLetterClick) {
  f.BitBtn2->Click();
  grid().UserSelectRow(2);
  const int alif = letterLine(u'ا');
  ASSERT_GE(alif, 0);
  f.ListBox1->UserClick(alif);
  const int count = Tri::numberall(letters()[alif]).value();
  EXPECT_EQ(status(), Tri::analys(count) + u"  =  " + num::Str(count) + kBlanks13);
  int red = 0;
  for (const ui::TextRun& run : f.RichEdit1->Runs()) red += run.Color == ui::clRed ? run.Length : 0;
  EXPECT_EQ(red, count);
}

TEST_F(SelectionTest, StatusLineHintAndDisplayBoxHints) {
  f.Label2->OnMouseMove(0, 3, 3);
  EXPECT_EQ(f.Label2->Hint, status());
  EXPECT_FALSE(f.RichEdit1->Hint.empty());
  f.RichEdit1->Clear();
  EXPECT_TRUE(f.RichEdit1->Hint.empty());
  EXPECT_TRUE(f.ListBox1->Hint.empty());
  f.RichEdit1->SetText(u"بسم");
  EXPECT_EQ(f.RichEdit1->Hint,
            u"هذا مربع العرض : حدد نص لمعرفة عدد حروفه وعدد كلماته ورقم آخر كلمة محددة ورقم آخر حرف محدد");
  EXPECT_EQ(f.ListBox1->Hint, u"هذا مربع الحروف : لمزيد من الخيارات إضغط زر الفأرة الأيمن");
}

// ---- Letters of the whole table ----

// Sums the counts of the letter lines below the separator.
long long letterLineSum(const ui::Strings& lines, int from) {
  long long s = 0;
  for (int i = from; i < lines.Count(); ++i) s += Tri::numberall(lines[i]).value();
  return s;
}

TEST_F(SelectionTest, WholeTableLettersOfAllVerses) {
  const std::u16string ze = f.Unit1.ze;
  f.Label2->Caption = u"kept";
  EXPECT_TRUE(f.KeyDown(ui::VK_F11, ui::ssCtrl));
  ASSERT_EQ(letters().Count(), 5 + 28);
  EXPECT_EQ(letters()[0], u"عدد الآيات   6236");
  EXPECT_EQ(letters()[1], u"عدد الكلمات  86966");
  EXPECT_EQ(letters()[2], u"عدد الحروف 322604");
  EXPECT_EQ(letters()[3], u"الحروف الهجائية 28");
  EXPECT_EQ(letters()[4], u"-------------------");
  EXPECT_EQ(letterLineSum(letters(), 5), 322604);
  // Sorted: ascending counts.
  for (int i = 6; i < letters().Count(); ++i) EXPECT_LE(letters()[i - 1].substr(0, 5), letters()[i].substr(0, 5));
  EXPECT_EQ(status(), u"kept");
  EXPECT_EQ(f.Unit1.ze, ze);

  // Reversing turns them to descending counts and stops the sorting; the switch stays on.
  f.N80->Click();
  EXPECT_FALSE(f.ListBox1->Sorted());
  EXPECT_TRUE(f.N87->Checked);
  EXPECT_EQ(letters()[3], u"الحروف الهجائية 28");
  EXPECT_EQ(letters()[4], u"-------------------");
  for (int i = 6; i < letters().Count(); ++i) EXPECT_GE(letters()[i - 1].substr(0, 5), letters()[i].substr(0, 5));

  // With the switch off the letters follow their first appearance: ب of the first verse first.
  f.N87->Click();
  f.KeyDown(ui::VK_F11, ui::ssCtrl);
  EXPECT_EQ(Tri::khalam(letters()[5]), u"ب");
  EXPECT_EQ(Tri::khalam(letters()[6]), u"س");
}

TEST_F(SelectionTest, WholeTableLettersOfAllSurahs) {
  f.BitBtn2->Click();
  f.KeyDown(ui::VK_F11, ui::ssCtrl);
  ASSERT_EQ(letters().Count(), 6 + 28);
  EXPECT_EQ(letters()[0], u"عدد السور   114");
  EXPECT_EQ(letters()[1], u"عدد الآيات  6236");
  EXPECT_EQ(letters()[2], u"عدد الكلمات  86966");
  EXPECT_EQ(letters()[3], u"عدد الحروف 322604");
  EXPECT_EQ(letters()[4], u"الحروف الهجائية 28");
  EXPECT_EQ(letters()[5], u"-------------------");
  EXPECT_EQ(letterLineSum(letters(), 6), 322604);
  // A header line of the whole-table box is clicked like any other: its number.
  f.ListBox1->UserClick(1);
  EXPECT_EQ(status(), Tri::analys(6236) + u"  =  6236" + kBlanks13);
}

TEST_F(SelectionTest, WholeTableLettersOfAPartOfTheTable) {
  grid().SetRowCount(3);  // verses 1 and 2
  f.N6->Click();
  EXPECT_EQ(letters()[0], u"عدد الآيات   2");
  EXPECT_EQ(letters()[1], u"عدد الكلمات  8");
  EXPECT_EQ(letters()[2], u"عدد الحروف 36");
}

TEST_F(SelectionTest, WholeTableLettersDoNothingInTheNoResultsState) {
  noResults();
  f.N6->Enabled = true;
  f.KeyDown(ui::VK_F11, ui::ssCtrl);
  EXPECT_EQ(letters().Count(), 0);
}

}  // namespace
