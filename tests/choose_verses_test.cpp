// The choose-verses window: picking verses surah by surah, deleting picked ones, and showing the
// picked verses in the main window's verse table in the order picked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/search_frame.h"
#include "main_window_fixture.h"
#include "tool_windows/choose_verses_window.h"

namespace {

using Lines = std::vector<std::u16string>;

class ChooseVersesTest : public ShownMainWindow {
 protected:
  TForm8& w = program.Form8();

  // Clicks surah s (1 to 114) and picks the given verse numbers with "-----> إضافة".
  void pick(int s, const std::vector<int>& verses) {
    w.ListBox1->UserClick(s - 1);
    for (int v : verses) w.ListBox2->UserClick(v - 1, ui::ssCtrl);
    w.BitBtn1->Click();
  }
  Lines picked() const { return w.ListBox3->Items.items(); }
  Lines indexes() const { return w.ListBox4->Items.items(); }
  int rows() { return grid().RowCount() - 1; }
  // Runs `script` while the window is shown modally; true when the window closed during it.
  bool whileShown(const std::function<void()>& script) {
    bool open = true;
    host.onModal = [&](ui::Form&) {
      script();
      open = w.Showing();
    };
    w.ShowModal();
    return !open;
  }
};

TEST_F(ChooseVersesTest, CopiesTheGoToVerseListAndListsTheVersesOfTheClickedSurah) {
  ASSERT_EQ(w.ListBox1->Count(), 114);
  EXPECT_EQ(w.ListBox1->Items[86], u"087-الاعلى");
  EXPECT_EQ(w.Height, host.screenHeight - 30);
  EXPECT_EQ(w.Label1->Caption, u"");

  w.ListBox1->UserClick(102);
  EXPECT_EQ(w.la, 102);
  EXPECT_EQ(w.ListBox2->Items.items(), (Lines{u"1", u"2", u"3"}));
  EXPECT_EQ(w.ListBox2->SelCount(), 0);
  w.ListBox1->UserClick(1);
  EXPECT_EQ(w.ListBox2->Count(), 286);

  w.BitBtn3->Click();
  EXPECT_EQ(w.ListBox2->SelCount(), 286);

  // Without Ctrl and Shift every click toggles one verse number.
  w.ListBox1->UserClick(0);
  w.CheckBox1->UserClick();
  EXPECT_FALSE(w.ListBox2->ExtendedSelect);
  w.ListBox2->UserClick(0);
  w.ListBox2->UserClick(2);
  w.ListBox2->UserClick(0);
  EXPECT_FALSE(w.ListBox2->Selected(0));
  EXPECT_TRUE(w.ListBox2->Selected(2));
}

TEST_F(ChooseVersesTest, PicksEachVerseOnceWithItsLabelAndHiddenIndex) {
  pick(1, {1, 2, 3});
  pick(114, {1});
  EXPECT_EQ(picked(), (Lines{u"001-الفاتحة 1", u"001-الفاتحة 2", u"001-الفاتحة 3", u"114-الناس 1"}));
  EXPECT_EQ(indexes(), (Lines{u"1", u"2", u"3", u"6231"}));
  EXPECT_EQ(w.Label1->Caption, u"4");

  pick(1, {2, 3});
  pick(114, {1});
  EXPECT_EQ(picked().size(), 4u);
  EXPECT_EQ(w.Label1->Caption, u"4");

  // The label of surah 21 is written with hamza, unlike the surah list.
  pick(21, {112});
  EXPECT_EQ(picked().back(), u"021-الأنبياء 112");
  EXPECT_EQ(indexes().back(), num::Str(Tri::surah(21) + 111));

  // Nothing selected: nothing is added.
  w.ListBox1->UserClick(4);
  w.BitBtn1->Click();
  EXPECT_EQ(w.Label1->Caption, u"5");
}

TEST_F(ChooseVersesTest, DeletingPickedLinesKeepsTheHiddenIndexesInStep) {
  pick(1, {1, 2, 3, 4});
  w.ListBox3->UserClick(1);
  w.ListBox3->UserClick(3, ui::ssCtrl);
  w.PopupMenu1->Opening();
  EXPECT_TRUE(w.N1->Enabled);
  EXPECT_TRUE(w.N2->Enabled);
  w.N1->Click();
  EXPECT_EQ(picked(), (Lines{u"001-الفاتحة 1", u"001-الفاتحة 3"}));
  EXPECT_EQ(indexes(), (Lines{u"1", u"3"}));
  EXPECT_EQ(w.Label1->Caption, u"2");

  w.PopupMenu1->Opening();
  EXPECT_FALSE(w.N1->Enabled);  // nothing selected now
  w.ListBox3->UserClick(0);
  w.ListBox3->UserClick(1, ui::ssCtrl);
  w.PopupMenu1->Opening();
  w.N1->Click();
  EXPECT_TRUE(picked().empty());
  EXPECT_TRUE(indexes().empty());
  EXPECT_EQ(w.Label1->Caption, u"");
  w.PopupMenu1->Opening();
  EXPECT_FALSE(w.N2->Enabled);

  pick(2, {255});
  w.PopupMenu1->Opening();
  w.N2->Click();
  EXPECT_TRUE(picked().empty());
  EXPECT_TRUE(indexes().empty());
  EXPECT_EQ(w.Label1->Caption, u"");
}

TEST_F(ChooseVersesTest, ShowsThePickedVersesInTheOrderPickedAndCloses) {
  f.Edit1->Text = u"الله";
  f.BitBtn1Click();
  ASSERT_EQ(f.RadioGroup1->Items.Count(), 6);
  ASSERT_GT(grid().ColWidth(7), 0);

  const bool closed = whileShown([&] {
    pick(114, {6});
    pick(2, {255});
    pick(1, {1});
    w.BitBtn2->Click();
  });
  EXPECT_TRUE(closed);
  ASSERT_EQ(rows(), 3);
  const int kursi = Tri::surah(2) + 254;
  const std::vector<std::vector<std::u16string>> expected = {
      {u"6236", u"1", u"114-الناس", u"6", u"من الجنه و الناس", u"4", u"13"},
      {num::Str(kursi), u"2", u"002-البقرة", u"255"},
      {u"1", u"3", u"001-الفاتحة", u"1", u"بسم الله الرحمن الرحيم", u"4", u"19"}};
  for (int r = 1; r <= 3; ++r)
    for (size_t c = 0; c < expected[static_cast<size_t>(r - 1)].size(); ++c)
      EXPECT_EQ(grid().Cell(static_cast<int>(c), r), expected[static_cast<size_t>(r - 1)][c]) << r << "," << c;
  EXPECT_EQ(grid().Cell(4, 2), f.ActiveVariant()[kursi - 1]);

  // The repetition column hides and its ordering option goes; row 1 is shown.
  EXPECT_EQ(grid().ColWidth(7), 0);
  EXPECT_EQ(f.RadioGroup1->Items.Count(), 5);
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(f.RichEdit1->Text(), u"من الجنه و الناس");
  const std::u16string words = num::Str(4 + search_frame::CellNumber(f, 5, 2) + 4);
  const std::u16string letters = num::Str(13 + search_frame::CellNumber(f, 6, 2) + 19);
  EXPECT_EQ(f.Unit1.ze, u"عدد الآيات 3    مجموع الكلمات " + words + u"    مجموع الحروف " + letters);
  EXPECT_EQ(f.Label2->Caption, f.Unit1.ze);

  // Closing emptied the picked list.
  EXPECT_TRUE(picked().empty());
  EXPECT_TRUE(indexes().empty());
  EXPECT_EQ(w.Label1->Caption, u"");
}

TEST_F(ChooseVersesTest, TheJoinedVariantGivesItsOwnTextAndCounts) {
  f.BitBtn5Click();
  ASSERT_TRUE(f.Unit1.waw);
  whileShown([&] {
    pick(114, {6});
    w.BitBtn2->Click();
  });
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(grid().Cell(4, 1), u"من الجنه والناس");
  EXPECT_EQ(grid().Cell(5, 1), u"3");
  EXPECT_EQ(grid().Cell(6, 1), u"13");
  EXPECT_EQ(f.Unit1.ze, u"عدد الآيات 1    مجموع الكلمات 3    مجموع الحروف 13");
}

TEST_F(ChooseVersesTest, NothingPickedIsRefusedAndClosingByTheTitleBarEmptiesThePickedList) {
  const bool closed = whileShown([&] { w.BitBtn2->Click(); });
  EXPECT_FALSE(closed);
  EXPECT_EQ(host.messages, Lines{u"لم يتم إختيار أي آية"});
  EXPECT_EQ(rows(), 6236);

  whileShown([&] { pick(3, {1, 2}); });  // closed by the title bar afterwards
  EXPECT_EQ(rows(), 6236);
  Lines atNextShowing{u"-"};
  std::u16string label = u"-";
  whileShown([&] {
    atNextShowing = picked();
    label = w.Label1->Caption;
  });
  EXPECT_TRUE(atNextShowing.empty());
  EXPECT_EQ(label, u"");
  // The surah list keeps its selection, the verse list its items.
  EXPECT_EQ(w.ListBox1->ItemIndex(), 2);
  EXPECT_EQ(w.ListBox2->Count(), 200);
}

}  // namespace
