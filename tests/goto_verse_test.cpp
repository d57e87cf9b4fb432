// The go-to-verse dialog: its surah list, its verse list, and the jump to the row of the chosen
// verse in the main window's table, opened with F5 as the user opens it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "main_window/numbers.h"
#include "main_window_fixture.h"
#include "tool_windows/goto_verse_dialog.h"

namespace {

class GoToVerse : public ShownMainWindow {
 protected:
  TForm2& d = program.Form2();

  // Opens the dialog with F5 and lets `inside` act in it; the dialog is closed afterwards if
  // it is still open.
  void OpenWith(std::function<void(TForm2&)> inside) {
    bool stillOpen = false;
    host.onModal = [&](ui::Form&) {
      inside(d);
      stillOpen = d.Showing();
    };
    f.KeyDown(ui::VK_F5, 0);
    dialogStayedOpen = stillOpen;
    host.onModal = nullptr;
  }
  // The global verse index of the table's current row.
  std::u16string CurrentVerse() { return grid().Cell(0, grid().Row()); }
  bool dialogStayedOpen = false;
};

TEST_F(GoToVerse, SurahListHoldsTheLabelsTwoWithoutHamza) {
  const ui::Strings& items = d.ListBox1->Items;
  ASSERT_EQ(items.Count(), 114);
  EXPECT_EQ(items[20], u"021-الانبياء");
  EXPECT_EQ(items[86], u"087-الاعلى");
  for (int s = 1; s <= 114; ++s) {
    if (s == 21 || s == 87) continue;
    EXPECT_EQ(items[s - 1], Tri::name_surah(Tri::surah(s))) << s;
  }
  EXPECT_EQ(items[0], u"001-الفاتحة");
  EXPECT_EQ(d.Caption, u"إختيار آية كريمة");
  EXPECT_EQ(d.Height, host.screenHeight - 30);
  // From right to left: the surah list, the button, the verse list.
  d.Resized(274, 544);
  EXPECT_EQ(d.ListBox1->Width, 138);
  EXPECT_EQ(d.ListBox1->Right(), 274);
  EXPECT_EQ(d.Button1->Right(), d.ListBox1->Left);
  EXPECT_EQ(d.ListBox2->Left, 0);
  EXPECT_EQ(d.ListBox2->Right(), d.Button1->Left);
}

TEST_F(GoToVerse, VerseListFollowsTheClickedSurah) {
  d.ListBox1->UserClick(102);
  const ui::Strings& verses = d.ListBox2->Items;
  EXPECT_EQ(verses.items(), (std::vector<std::u16string>{u"1", u"2", u"3"}));
  EXPECT_EQ(d.ListBox2->ItemIndex(), -1);
  d.ListBox1->UserClick(1);
  ASSERT_EQ(verses.Count(), 286);
  EXPECT_EQ(verses[285], u"286");
}

TEST_F(GoToVerse, OkAtOnceLooksForTheFirstVerse) {
  grid().SetRow(50);
  OpenWith([](TForm2& dlg) {
    EXPECT_EQ(dlg.ListBox1->ItemIndex(), -1);
    dlg.Button1->Click();
  });
  EXPECT_EQ(d.g, 1);
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_TRUE(grid().Focused());
  EXPECT_FALSE(dialogStayedOpen);
  EXPECT_EQ(host.modalForms, std::vector<std::u16string>{u"Form2"});
}

TEST_F(GoToVerse, JumpsToTheChosenVerseAndShowsIt) {
  struct Case { int surahIndex, verseIndex, g; };
  for (Case c : {Case{1, 4, 12}, Case{113, 5, 6236}, Case{102, 2, Tri::surah(103) + 2}}) {
    OpenWith([&](TForm2& dlg) {
      dlg.ListBox1->UserClick(c.surahIndex);
      dlg.ListBox2->UserClick(c.verseIndex);
      dlg.Button1->Click();
    });
    EXPECT_EQ(d.g, c.g);
    EXPECT_EQ(CurrentVerse(), num::Str(c.g));
    EXPECT_EQ(f.RichEdit1->Text(), grid().Cell(4, grid().Row()));
    EXPECT_EQ(d.b, 0) << "a jump resets the verse to the first";
    EXPECT_EQ(d.a, c.surahIndex);
  }
  // The surah stays remembered, the verse is back to the first.
  OpenWith([](TForm2& dlg) { dlg.Button1->Click(); });
  EXPECT_EQ(CurrentVerse(), num::Str(Tri::surah(103)));
}

TEST_F(GoToVerse, AnotherSurahResetsTheVerse) {
  OpenWith([](TForm2& dlg) {
    dlg.ListBox1->UserClick(1);
    dlg.ListBox2->UserClick(9);
    dlg.ListBox1->UserClick(2);
    dlg.Button1->Click();
  });
  EXPECT_EQ(CurrentVerse(), num::Str(Tri::surah(3)));
}

TEST_F(GoToVerse, VerseMissingFromTheResultsKeepsTheDialogOpen) {
  // "بسم الله الرحمن الرحيم" stands in 1:1 and in 27:30 only.
  f.Edit1->Text = u"بسم الله الرحمن الرحيم";
  f.BitBtn1Click();
  ASSERT_EQ(grid().RowCount(), 3);
  const int row = grid().Row();
  OpenWith([](TForm2& dlg) {
    dlg.ListBox1->UserClick(1);
    dlg.ListBox2->UserClick(4);
    dlg.Button1->Click();
  });
  EXPECT_EQ(host.messages.back(), u"لا يوجد هذه الآية في نتائج البحث");
  EXPECT_TRUE(dialogStayedOpen);
  EXPECT_EQ(grid().Row(), row);
  EXPECT_EQ(d.g, 12);
  EXPECT_EQ(d.b, 4) << "choices stay after a failed look-up";
  // Another choice that is in the table then jumps to it.
  const size_t messages = host.messages.size();
  OpenWith([](TForm2& dlg) {
    dlg.ListBox1->UserClick(26);
    dlg.ListBox2->UserClick(29);
    dlg.Button1->Click();
  });
  EXPECT_EQ(host.messages.size(), messages);
  EXPECT_FALSE(dialogStayedOpen);
  EXPECT_EQ(CurrentVerse(), num::Str(Tri::surah(27) + 29));
}

TEST_F(GoToVerse, EmptyResultTableHasNoVerse) {
  noResults();
  d.ListBox1->UserClick(0);
  d.Button1->Click();
  EXPECT_EQ(host.messages.back(), u"لا يوجد هذه الآية في نتائج البحث");
}

TEST_F(GoToVerse, FindsTheVerseAfterTheRowsWereReordered) {
  Tri::retri_aya(grid());
  OpenWith([](TForm2& dlg) {
    dlg.ListBox1->UserClick(1);
    dlg.ListBox2->UserClick(4);
    dlg.Button1->Click();
  });
  EXPECT_EQ(grid().Row(), 6236 - 12 + 1);
  EXPECT_EQ(CurrentVerse(), u"12");
}

TEST_F(GoToVerse, ShowingClearsTheSelectionsButKeepsTheChoice) {
  d.ListBox1->UserClick(5);
  d.ListBox2->UserClick(3);
  OpenWith([](TForm2& dlg) {
    EXPECT_EQ(dlg.ListBox1->ItemIndex(), -1);
    EXPECT_EQ(dlg.ListBox2->ItemIndex(), -1);
    EXPECT_EQ(dlg.a, 5);
    EXPECT_EQ(dlg.b, 3);
  });
}

TEST_F(GoToVerse, F5DoesNothingInTheSurahTable) {
  f.BitBtn2Click();
  f.KeyDown(ui::VK_F5, 0);
  EXPECT_TRUE(host.modalForms.empty());
}

}  // namespace
