// The repetition of whole verse texts (Ctrl+F, Ctrl+G, Ctrl+H, Ctrl+L, Ctrl+D) and the
// complement view of the table's menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "main_window/numbers.h"
#include "search_fixture.h"
#include "text/builtin_text.h"

namespace {

// Drives the verse table through its Ctrl shortcuts and complement menu item, then checks the
// rows, counts, status line and option state left behind. The fixture's helpers read the grid
// back, and expected values come from the verse lines of the active variant, so a row is checked
// against its source text. The figures fit together: 6056 distinct texts plus 180 later
// occurrences make 6236 verses, and 96 repeated texts plus 5960 single ones make 6056. With N88
// checked, counting is confined to the rows already in the table, so what was listed before
// matters.
constexpr const char16_t* kMostRepeated = u"فباي الا ربكما تكذبان";

// Column 0 holds the verse's 1-based number in the whole text, 1 the row number, 2 and 3 the surah
// name and aya, 4 the text, 5 and 6 the word and letter counts, 7 the repetition. Row 0 is the
// header, so loops start at 1 and a listing has rows() - 1 verses.
class RepetitionTest : public MainWindowTest {
 protected:
  void ctrl(char key) { press(static_cast<ui::Word>(key), ui::ssCtrl); }
  std::vector<int> indexes() {
    std::vector<int> out;
    for (int r = 1; r < rows(); ++r) out.push_back(number(0, r));
    return out;
  }
  std::u16string totals() {
    return u"    مجموع الكلمات " + num::Str(columnSum(5)) + u"    مجموع الحروف " + num::Str(columnSum(6));
  }
  // Every row is the written row of its verse in the active variant, numbered in order.
  void expectWrittenRows() {
    const auto& lines = text::VerseLines(f.Unit1.waw);
    for (int r = 1; r < rows(); ++r) {
      const int k = number(0, r);
      // A failed ASSERT leaves this helper, not the calling test.
      ASSERT_EQ(cell(4, r), lines[static_cast<size_t>(k) - 1]);
      EXPECT_EQ(number(1, r), r);
      EXPECT_EQ(cell(2, r), Tri::name_surah(k));
      EXPECT_EQ(number(3, r), Tri::number_aya(k));
      EXPECT_EQ(number(5, r), Tri::nb_kalimat(cell(4, r)));
      EXPECT_EQ(number(6, r), Tri::nb_harf(cell(4, r)));
      EXPECT_GE(number(7, r), 0);
    }
  }
};

TEST_F(RepetitionTest, WholeTextFiguresInBothVariants) {
  for (bool joined : {false, true}) {
    SCOPED_TRACE(joined);
    // The button toggles the variant, so it is clicked only when the wanted one is not active.
    if (f.Unit1.waw != joined) f.BitBtn5Click();
    const auto& lines = text::VerseLines(joined);
    std::map<std::u16string, int> count;
    for (const auto& l : lines) ++count[l];

    ctrl('F');
    ASSERT_EQ(rows() - 1, 6056);
    expectWrittenRows();
    EXPECT_EQ(status(), u"عدد الآيات 6056" + totals());
    EXPECT_TRUE(hasSixthOption());
    EXPECT_EQ(grid().ColWidth(7), 80);
    EXPECT_FALSE(f.Gauge1->Visible);
    EXPECT_EQ(f.Gauge1->MaxValue, 6236);
    int largest = 0, at = 0;
    for (int r = 1; r < rows(); ++r) {
      EXPECT_EQ(number(7, r), count[cell(4, r)]);
      // The strict comparison keeps the earliest row among equals.
      if (number(7, r) > largest) largest = number(7, r), at = r;
    }
    EXPECT_EQ(largest, 31);
    EXPECT_EQ(cell(4, at), kMostRepeated);
    EXPECT_EQ(number(0, at), 4914);

    ctrl('G');
    EXPECT_EQ(rows() - 1, 180);
    expectWrittenRows();
    for (int r = 1; r < rows(); ++r) EXPECT_EQ(number(7, r), count[cell(4, r)]);
    EXPECT_EQ(status(), u"عدد الآيات 180" + totals());

    ctrl('H');
    EXPECT_EQ(rows() - 1, 96);
    expectWrittenRows();
    // The 96 first occurrences and the 180 later ones add up to 276 verses.
    EXPECT_EQ(columnSum(7), 276);
    EXPECT_EQ(status(), u"عدد الآيات 96" + totals() + u"    مجموع التكرار 276");
    EXPECT_TRUE(hasSixthOption());

    ctrl('L');
    EXPECT_EQ(rows() - 1, 5960);
    expectWrittenRows();
    for (int r = 1; r < rows(); ++r) EXPECT_EQ(number(7, r), 1);
    EXPECT_FALSE(hasSixthOption());
    // Zero width hides the repetition column, though its cells still hold the 1 checked above.
    EXPECT_EQ(grid().ColWidth(7), 0);
    EXPECT_EQ(status(), u"عدد الآيات 5960" + totals());
    EXPECT_EQ(f.RichEdit1->Text(), cell(4, 1));
  }
}

TEST_F(RepetitionTest, VersesEqualToTheShownVerse) {
  f.StringGrid1->SetRow(4914);
  ASSERT_EQ(f.RichEdit1->Text(), kMostRepeated);
  type(u"الله");
  f.BitBtn1Click();  // a search leaves the sixth option
  f.StringGrid1->SetRow(1);
  f.BitBtn3Click();
  // Row and verse numbers agree only in the full table, so it has to be back before row 4914 is
  // chosen.
  f.StringGrid1->SetRow(4914);
  ctrl('D');
  ASSERT_EQ(rows() - 1, 31);
  const auto listed = indexes();
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  EXPECT_EQ(listed.front(), 4914);
  expectWrittenRows();
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(cell(4, r), kMostRepeated);
  EXPECT_EQ(status(), u"    عدد الآيات 31" + totals());
  EXPECT_EQ(f.Unit1.s, kMostRepeated);
  EXPECT_FALSE(hasSixthOption());
  EXPECT_EQ(grid().ColWidth(7), 0);

  // The first verse is listed alone: the verses that only contain it are not.
  f.BitBtn3Click();
  ctrl('D');
  EXPECT_EQ(indexes(), std::vector<int>{1});
}

TEST_F(RepetitionTest, ScopeSwitchCountsOnlyTheRowsInTheTableInTheirOrder) {
  f.StringGrid1->SetRow(4914);
  ctrl('D');  // the 31 occurrences
  f.N88->Click();
  ASSERT_TRUE(f.N88->Checked);
  // All 31 rows share one text, so its count within the table is 31.
  ctrl('L');  // no text occurs once among them
  EXPECT_EQ(status(), TForm1::kNoResults);
  f.N88->Click();
  f.BitBtn3Click();
  f.StringGrid1->SetRow(4914);
  ctrl('D');
  f.N88->Click();
  ctrl('F');
  ASSERT_EQ(rows(), 2);
  EXPECT_EQ(number(0, 1), 4914);
  EXPECT_EQ(number(7, 1), 31);

  // The first occurrence is the first in the table's order.
  f.BitBtn3Click();
  f.StringGrid1->SetRow(4914);
  ctrl('D');
  // Saved before the swap below overwrites it.
  const std::u16string last = cell(0, 31);
  // Row 1 now carries the last occurrence's number and row 31 gets 4914. An implementation that
  // picked the lowest verse number would return 4914 instead of the saved one.
  grid().SetRowCells(1, grid().RowCells(31));
  grid().SetCell(0, 31, u"4914");
  ctrl('H');
  ASSERT_EQ(rows(), 2);
  EXPECT_EQ(cell(0, 1), last);
  EXPECT_EQ(status(), u"عدد الآيات 1" + totals() + u"    مجموع التكرار 31");
}

TEST_F(RepetitionTest, ComplementOfTheRepeatedVerses) {
  ctrl('H');
  const auto repeated = indexes();
  f.PopupMenu1->Opening();
  ASSERT_TRUE(f.N79->Visible);
  f.N79->OnClick();
  // 6236 verses less the 96 listed ones.
  ASSERT_EQ(rows() - 1, 6140);
  expectWrittenRows();
  const auto listed = indexes();
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  for (int k : repeated) EXPECT_FALSE(std::binary_search(listed.begin(), listed.end(), k));
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(cell(7, r), u"0");
  // The gaps here are wider than those of totals(), so the text is spelled out.
  EXPECT_EQ(status(), u"عدد الآيات 6140     مجموع الكلمات " + num::Str(columnSum(5)) + u"      مجموع الحروف " +
                          num::Str(columnSum(6)));
  EXPECT_FALSE(hasSixthOption());
  EXPECT_EQ(grid().ColWidth(7), 0);
  EXPECT_TRUE(f.RadioGroup1->Enabled);
  EXPECT_EQ(f.RichEdit1->Text(), cell(4, 1));
  // The complement of the complement is the repeated verses again, in mushaf order.
  f.N79->OnClick();
  // Sorted as a copy because the complement comes back in verse order, whatever order Ctrl+H
  // listed.
  std::vector<int> sorted = repeated;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(indexes(), sorted);
}

TEST_F(RepetitionTest, LaterOccurrencesCarryTheirOwnCounts) {
  // Ctrl+G after Ctrl+F: the rows' repetition cells are their own, not the rows' before.
  ctrl('F');
  f.N88->Click();
  ctrl('G');
  EXPECT_EQ(status(), TForm1::kNoResults);  // the distinct texts hold no repetition
  f.N88->Click();
  // With the scope switch off, the whole text is counted again although the table still holds the
  // Ctrl+F rows.
  ctrl('G');
  ASSERT_EQ(rows() - 1, 180);
  EXPECT_TRUE(hasSixthOption());
  EXPECT_EQ(grid().ColWidth(7), 80);
  int most = 0;
  for (int r = 1; r < rows(); ++r) most += cell(4, r) == kMostRepeated;
  // The first of the 31 occurrences is left out, yet each remaining row below shows the full count
  // of 31.
  EXPECT_EQ(most, 30);
  for (int r = 1; r < rows(); ++r)
    if (cell(4, r) == kMostRepeated) {
      EXPECT_EQ(number(7, r), 31);
    }
}

TEST_F(RepetitionTest, ShortcutsActOnlyInTheVerseTable) {
  f.BitBtn2Click();
  for (char key : {'F', 'G', 'H', 'L', 'D'}) {
    ctrl(key);
    // The header and 114 rows must survive every key.
    EXPECT_EQ(rows(), 115);
  }
}

}  // namespace
