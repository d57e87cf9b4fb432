// The choose-surahs window: narrowing the verse table or the surah table to the rows of the
// chosen surahs, with the status line recomputed and the window's own list, label and messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/search_frame.h"
#include "main_window_fixture.h"
#include "tool_windows/choose_surahs_window.h"
#include "tool_windows/goto_verse_dialog.h"
#include "tool_windows/phrase_list_window.h"
#include "ui/list_box.h"

namespace {

class ChooseSurahsTest : public ShownMainWindow {
 protected:
  TIkhtiyar_Souar& w = program.Ikhtiyar_Souar();

  // Selects exactly these surahs (1 to 114), as Ctrl-clicks do.
  void select(const std::vector<int>& surahs) {
    w.ListBox1->SetItemIndex(-1);
    for (int s : surahs) w.ListBox1->UserClick(s - 1, ui::ssCtrl);
  }
  // Opens the window, chooses the surahs and presses "موافق"; true when the window closed.
  bool apply(const std::vector<int>& surahs) {
    bool open = true;
    host.onModal = [&](ui::Form&) {
      select(surahs);
      w.BitBtn1->Click();
      open = w.Showing();
    };
    w.ShowModal();
    return !open;
  }
  int rows() { return grid().RowCount() - 1; }
  std::vector<int> column(int col) {
    std::vector<int> v;
    for (int r = 1; r <= rows(); ++r) v.push_back(search_frame::CellNumber(f, col, r));
    return v;
  }
};

TEST_F(ChooseSurahsTest, CopiesTheGoToVerseListAndCountsTheChosenSurahsInItsLabel) {
  ASSERT_EQ(w.ListBox1->Count(), 114);
  EXPECT_EQ(w.ListBox1->Items[0], u"001-الفاتحة");
  EXPECT_EQ(w.ListBox1->Items[20], u"021-الانبياء");
  EXPECT_EQ(w.ListBox1->Items[113], u"114-الناس");
  EXPECT_EQ(w.Label1->Caption, u"حدد السُور التي تريدها في الجدول");
  EXPECT_TRUE(w.ListBox1->MultiSelect);
  EXPECT_EQ(w.ListBox1->Columns, 8);
  EXPECT_TRUE(w.CheckBox1->Checked);

  w.ListBox1->UserClick(0);
  w.ListBox1->UserClick(4, ui::ssCtrl);
  EXPECT_EQ(w.Label1->Caption, u"حدد السُور التي تريدها في الجدول   2");

  // Without extended selection the label loses its count; the selection stays.
  w.CheckBox1->UserClick();
  EXPECT_FALSE(w.ListBox1->ExtendedSelect);
  EXPECT_EQ(w.Label1->Caption, u"حدد السُور التي تريدها في الجدول");
  EXPECT_EQ(w.ListBox1->SelCount(), 2);
  w.CheckBox1->UserClick();
  EXPECT_TRUE(w.ListBox1->ExtendedSelect);
}

TEST_F(ChooseSurahsTest, VerseTableKeepsTheVersesOfTheChosenSurahsRenumbered) {
  // Al-Fatiha (7 verses, 31 words, 139 letters) and Al-Asr (3 verses, 18 words, 70 letters).
  ASSERT_TRUE(apply({1, 103}));
  EXPECT_EQ(column(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 6177, 6178, 6179}));
  EXPECT_EQ(column(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(grid().Cell(2, 8), u"103-العصر");
  EXPECT_EQ(grid().Cell(3, 8), u"1");
  EXPECT_EQ(f.Unit1.ze, u"عدد الآيات 10    مجموع الكلمات 49    مجموع الحروف 209");
  EXPECT_EQ(f.Label2->Caption, f.Unit1.ze);
  EXPECT_EQ(f.RichEdit1->Text(), grid().Cell(4, 1));
  EXPECT_EQ(grid().Row(), 1);
}

TEST_F(ChooseSurahsTest, KeptRowsKeepTheTablesOrderAndTheirRepetitionsAreSummed) {
  f.Edit1->Text = u"الناس";
  f.BitBtn1Click();
  ASSERT_EQ(f.RadioGroup1->Items.Count(), 6);
  f.RadioGroup1->SetItemIndex(2);  // verse endings: surah 114's verses are no longer together
  std::vector<int> expected;
  long long repetitions = 0;
  for (int r = 1; r <= rows(); ++r)
    if (grid().Cell(2, r).substr(0, 3) == u"114" || grid().Cell(2, r).substr(0, 3) == u"002") {
      expected.push_back(search_frame::CellNumber(f, 0, r));
      repetitions += search_frame::CellNumber(f, 7, r);
    }
  ASSERT_TRUE(apply({2, 114}));
  EXPECT_EQ(column(0), expected);
  const std::u16string tail = u"    مجموع التكرار " + num::Str(repetitions);
  EXPECT_EQ(f.Unit1.ze.substr(f.Unit1.ze.size() - tail.size()), tail);
  EXPECT_EQ(f.RadioGroup1->Items.Count(), 6);  // the option and the column are left alone
}

// After a search the status line ends with the kept rows' occurrences: figures counted
// independently from the built-in text, in both tables and both variants.
TEST_F(ChooseSurahsTest, StatusAfterASearchInBothTablesAndVariants) {
  struct Case {
    bool joined, surahTable;
    std::vector<int> surahs;
    std::u16string status;
  };
  const Case cases[] = {
      {false, false, {1, 2}, u"عدد الآيات 166    مجموع الكلمات 4857    مجموع الحروف 17705    مجموع التكرار 270"},
      {true, false, {1, 2}, u"عدد الآيات 166    مجموع الكلمات 4287    مجموع الحروف 17705    مجموع التكرار 270"},
      {false, true, {1, 2, 112},
       u"عدد السور 3    مجموع الآيات 297    مجموع الكلمات 6996    مجموع الحروف 25799    مجموع التكرار 272"},
      {true, true, {1, 2, 112},
       u"عدد السور 3    مجموع الآيات 297    مجموع الكلمات 6161    مجموع الحروف 25799    مجموع التكرار 272"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joined * 2 + c.surahTable);
    if (f.Unit1.waw != c.joined) f.BitBtn5Click();
    if (c.surahTable) f.BitBtn2Click();
    else f.BitBtn3Click();
    f.Edit1->Text = u"الله";
    f.BitBtn1Click();
    ASSERT_EQ(f.RadioGroup1->Items.Count(), 6);
    ASSERT_TRUE(apply(c.surahs));
    EXPECT_EQ(f.Unit1.ze, c.status);
  }
}

TEST_F(ChooseSurahsTest, SurahTableTotalsComeFromTheSurahTextsAndTheButtonsFollow) {
  f.BitBtn2Click();
  ASSERT_FALSE(f.BitBtn2->Enabled);
  grid().SetCell(0, 2, u"77");  // the hidden order number travels unchanged
  ASSERT_TRUE(apply({1, 2}));
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(grid().Cell(0, 2), u"77");
  EXPECT_EQ(f.Unit1.ze, u"عدد السور 2    مجموع الآيات 293    مجموع الكلمات 6979    مجموع الحروف 25752");
  EXPECT_TRUE(f.BitBtn2->Enabled);
  EXPECT_FALSE(f.BitBtn4->Enabled);
  EXPECT_EQ(f.RichEdit1->Text(), f.Unit1.souar[1]);

  // Every surah of the joined variant: the whole text's totals, nothing moved.
  f.BitBtn5Click();
  f.BitBtn2Click();
  std::vector<int> all;
  for (int s = 1; s <= 114; ++s) all.push_back(s);
  const std::vector<int> before = column(1);
  ASSERT_TRUE(apply(all));
  EXPECT_EQ(column(1), before);
  EXPECT_EQ(f.Unit1.ze, u"عدد السور 114    مجموع الآيات 6236    مجموع الكلمات 77432    مجموع الحروف 322604");
}

TEST_F(ChooseSurahsTest, RefusedChoicesSayWhyAndLeaveTableAndWindowAsTheyWere) {
  // Nothing selected.
  EXPECT_FALSE(apply({}));
  EXPECT_EQ(host.messages.back(), u"لم يتم تحديد أي سورة");
  EXPECT_EQ(rows(), 6236);

  // A table without the chosen surah.
  f.Edit1->Text = u"الرحمن الرحيم";
  f.BitBtn1Click();
  const std::vector<int> before = column(0);
  const std::u16string status = f.Unit1.ze;
  EXPECT_FALSE(apply({114}));
  EXPECT_EQ(host.messages.back(), u"السور التي قمت بتحديدها لا وجود لها في جدول الآيات");
  EXPECT_EQ(column(0), before);
  EXPECT_EQ(f.Unit1.ze, status);

  f.Edit1->Text = u"الرحمن الرحيم";
  f.BitBtn2Click();
  f.N86Click();  // the surahs that hold it
  ASSERT_LT(rows(), 114);
  EXPECT_FALSE(apply({114}));
  EXPECT_EQ(host.messages.back(), u"السور التي قمت بتحديدها لا وجود لها في الجدول");
}

TEST_F(ChooseSurahsTest, TheSelectionAndTheLabelStayForTheNextShowing) {
  host.onModal = [&](ui::Form&) {
    w.ListBox1->UserClick(2);
    w.BitBtn2->Click();  // "إلغاء"
  };
  w.ShowModal();
  EXPECT_EQ(rows(), 6236);
  bool selected = false;
  std::u16string label;
  host.onModal = [&](ui::Form&) {
    selected = w.ListBox1->Selected(2);
    label = w.Label1->Caption;
  };
  w.ShowModal();
  EXPECT_TRUE(selected);
  EXPECT_EQ(label, u"حدد السُور التي تريدها في الجدول   1");
}

}  // namespace

TEST_F(ChooseSurahsTest, ListsOfTheToolWindowsHaveTheirLineHeights) {
  // The choose-surahs list: 344 pixels of 22-pixel lines hold 15 surahs to a column, so the
  // 114 surahs fill its 8 columns.
  ASSERT_EQ(w.ListBox1->Height, 344);
  EXPECT_EQ(w.ListBox1->LinesPerColumn(), 15);
  EXPECT_EQ((w.ListBox1->Count() + 14) / 15, w.ListBox1->Columns);
  struct Case { const char* list; const ui::ListBox* box; int height; };
  for (const Case& c : {Case{"choose-surahs", w.ListBox1, 22}, Case{"go-to-verse surahs", program.Form2().ListBox1, 21},
                        Case{"go-to-verse verses", program.Form2().ListBox2, 21}, Case{"phrase list", program.Form4().ListBox1, 31},
                        Case{"letter box", f.ListBox1, 0}}) {
    EXPECT_EQ(c.box->ItemHeight, c.height) << c.list;
  }
}
