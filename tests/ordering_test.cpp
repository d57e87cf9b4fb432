// The orderings of the main window's table: by the ordering selector, by verse number, and the
// reversal of the current order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "main_window/numbers.h"
#include "search_fixture.h"
#include "tool_windows/choose_verses_window.h"
#include "tool_windows/phrase_list_window.h"
#include "ui/types.h"

namespace {

class OrderingTest : public MainWindowTest {
 protected:
  // The global verse indexes (verse table) or surah numbers (surah table) from the top.
  std::vector<int> identities(int col) {
    std::vector<int> ids;
    for (int r = 1; r < rows(); ++r) ids.push_back(number(col, r));
    return ids;
  }
  void choose(int option) { f.RadioGroup1->UserClick(option); }
  std::vector<std::u16string> column(int col) {
    std::vector<std::u16string> cells;
    for (int r = 1; r < rows(); ++r) cells.push_back(cell(col, r));
    return cells;
  }
  // Every repaint of the gauge: its progress and whether it is shown.
  struct Paint {
    int progress, max;
    bool visible;
  };
  std::vector<Paint> paints;
  void watchGauge() {
    f.Gauge1->OnRepaint = [this] { paints.push_back({f.Gauge1->Progress(), f.Gauge1->MaxValue, f.Gauge1->Visible}); };
  }
  void search(const std::u16string& phrase) {
    type(phrase);
    f.BitBtn1Click();
  }
};

TEST_F(OrderingTest, OneRowOrNoResultsOrdersNothing) {
  watchGauge();
  // One verse holds this phrase: the ordering has nothing to move.
  search(u"اهدنا الصرط المستقيم");
  ASSERT_EQ(rows(), 2);
  const std::vector<std::u16string> before = grid().RowCells(1);
  f.Label2->Caption = u"probe";
  f.RadioGroup1->SetItemIndex(3);
  EXPECT_EQ(grid().RowCells(1), before);
  EXPECT_EQ(f.Label2->Caption, u"probe");

  search(u"لا يوجد هذا");
  ASSERT_EQ(f.Unit1.ze, u"لا يوجد نتائج");
  f.RadioGroup1->SetItemIndex(4);
  EXPECT_EQ(rows(), 2);
  EXPECT_TRUE(cell(4, 1).empty());
  EXPECT_FALSE(f.Gauge1->Visible);
  EXPECT_TRUE(paints.empty());
}

TEST_F(OrderingTest, SearchResultByWordCountKeepsEveryRowsValues) {
  search(u"المفلحون");
  ASSERT_EQ(rows(), 13);
  const std::u16string status = f.Label2->Caption;
  std::map<int, std::vector<std::u16string>> before;
  for (int r = 1; r < rows(); ++r) before[number(0, r)] = grid().RowCells(r);

  watchGauge();
  choose(3);
  ASSERT_EQ(rows(), 13);
  int lastWords = 0, lastIndex = 0;
  for (int r = 1; r < rows(); ++r) {
    SCOPED_TRACE(r);
    const auto& old = before.at(number(0, r));
    EXPECT_EQ(cell(1, r), num::Str(r));
    for (int c : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(cell(c, r), old[static_cast<size_t>(c)]);
    EXPECT_EQ(old[7], u"1");
    EXPECT_EQ(cell(7, r), u"001");
    // Ascending word counts; equal counts in mushaf order.
    const int words = number(5, r);
    EXPECT_TRUE(words > lastWords || (words == lastWords && number(0, r) > lastIndex));
    lastWords = words;
    lastIndex = number(0, r);
  }
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(f.RichEdit1->Text(), cell(4, 1));
  EXPECT_EQ(f.Label2->Caption, status);
  // The gauge counts both passes up to 2m, then hides.
  ASSERT_FALSE(paints.empty());
  int highest = 0;
  for (const Paint& p : paints) {
    EXPECT_EQ(p.max, 24);
    if (p.progress > 0) {
      EXPECT_TRUE(p.visible);
    }
    highest = std::max(highest, p.progress);
  }
  EXPECT_EQ(highest, 24);
  EXPECT_FALSE(f.Gauge1->Visible);
  EXPECT_EQ(f.Gauge1->Progress(), 0);
}

TEST_F(OrderingTest, WholeTableByCountsFallsBackToMushafOrder) {
  struct Case {
    int option, col;
  };
  for (const Case& c : {Case{3, 5}, Case{4, 6}}) {
    SCOPED_TRACE(c.option);
    choose(c.option);
    ASSERT_EQ(rows(), 6237);
    for (int r = 2; r < rows(); ++r) {
      const int a = number(c.col, r - 1), b = number(c.col, r);
      ASSERT_TRUE(a < b || (a == b && number(0, r - 1) < number(0, r))) << r;
    }
    EXPECT_EQ(cell(7, 1), u"000");
    choose(0);
    EXPECT_EQ(identities(0).front(), 1);
    EXPECT_EQ(identities(0).back(), 6236);
  }
  // The first one-word verse is the first verse of surah 2.
  choose(3);
  EXPECT_EQ(number(0, 1), 8);
  EXPECT_EQ(cell(4, 1), u"الم");
}

TEST_F(OrderingTest, IdenticalVersesFallInRepetitionThenIndexOrder) {
  // Verses 12 and 3474 read the same; the ten other verses hold the word too.
  search(u"المفلحون");
  for (int option : {1, 2}) {
    SCOPED_TRACE(option);
    choose(0);
    auto position = [&](int index) {
      for (int r = 1; r < rows(); ++r)
        if (number(0, r) == index) return r;
      return -1;
    };
    choose(option);
    EXPECT_EQ(position(3474), position(12) + 1);
    // A higher repetition count puts verse 12 after its twin.
    choose(0);
    grid().SetCell(7, position(12), u"2");
    choose(option);
    EXPECT_EQ(position(12), position(3474) + 1);
    EXPECT_EQ(cell(7, position(12)), u"002");
    grid().SetCell(7, position(12), u"1");
  }
}

// The verses of the last three surahs ordered by their endings. The order was worked out by hand
// from each text reversed letter by letter (shown beside it), compared letter by letter in the
// order of the alphabet, a blank before every letter.
TEST_F(OrderingTest, ByEndingsFollowsTheTextsReadFromTheirEnd) {
  TForm8& pick = program.Form8();
  for (int surah : {112, 113, 114}) {
    pick.ListBox1->UserClick(surah - 1);
    pick.BitBtn3Click();
    pick.BitBtn1Click();
  }
  pick.BitBtn2Click();
  ASSERT_EQ(rows(), 16);
  ASSERT_EQ(number(0, 1), 6222);
  struct Row {
    int index;
    const char16_t* text;  // reversed in the comment
  };
  const Row expected[] = {
      {6228, u"و من شر غاسق اذا وقب"},              // بقو اذا قساغ رش نم و
      {6225, u"و لم يكن له كفوا احد"},              // دحا اوفك هل نكي مل و
      {6222, u"قل هو الله احد"},                    // دحا هللا وه لق
      {6230, u"و من شر حاسد اذا حسد"},              // دسح اذا دساح رش نم و
      {6229, u"و من شر النفثت في العقد"},           // دقعلا يف تثفنلا رش نم و
      {6224, u"لم يلد و لم يولد"},                  // دلوي مل و دلي مل
      {6223, u"الله الصمد"},                        // دمصلا هللا
      {6234, u"من شر الوسواس الخناس"},              // سانخلا ساوسولا رش نم
      {6231, u"قل اعوذ برب الناس"},                 // سانلا برب ذوعا لق
      {6235, u"الذي يوسوس في صدور الناس"},          // سانلا رودص يف سوسوي يذلا
      {6232, u"ملك الناس"},                         // سانلا كلم
      {6233, u"اله الناس"},                         // سانلا هلا
      {6236, u"من الجنه و الناس"},                  // سانلا و هنجلا نم
      {6227, u"من شر ما خلق"},                      // قلخ ام رش نم
      {6226, u"قل اعوذ برب الفلق"},                 // قلفلا برب ذوعا لق
  };
  choose(2);
  ASSERT_EQ(rows(), 16);
  for (int r = 1; r < rows(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(number(0, r), expected[r - 1].index);
    EXPECT_EQ(cell(4, r), expected[r - 1].text);
    EXPECT_EQ(cell(1, r), num::Str(r));
  }
}

TEST_F(OrderingTest, SurahTableEveryOptionRewritesNumbersAndRepetitions) {
  f.BitBtn2Click();
  ASSERT_EQ(cell(1, 2), u"002");
  ASSERT_EQ(cell(6, 2), u"0");
  for (int option : {1, 2, 3, 4, 0}) {
    SCOPED_TRACE(option);
    choose(option);
    ASSERT_EQ(rows(), 115);
    for (int r = 1; r < rows(); ++r) {
      const int s = number(1, r);
      ASSERT_EQ(cell(0, r), num::Str(s));
      ASSERT_EQ(cell(1, r), num::Str(s));
      ASSERT_EQ(cell(2, r), Tri::ff[static_cast<size_t>(s)]);
      ASSERT_EQ(cell(6, r), u"0000");
    }
  }
  EXPECT_EQ(identities(1).front(), 1);
  EXPECT_EQ(identities(1).back(), 114);

  // By verse count: the three surahs of 3 verses in mushaf order first, surah 2 last.
  choose(2);
  const std::vector<int> byVerses = identities(1);
  EXPECT_EQ(std::vector<int>(byVerses.begin(), byVerses.begin() + 3), (std::vector<int>{103, 108, 110}));
  EXPECT_EQ(byVerses.back(), 2);
  EXPECT_EQ(cell(3, 1), u"003");
  EXPECT_EQ(f.RichEdit1->Text(), f.Unit1.souar[103]);
  EXPECT_EQ(grid().Row(), 1);
  // The gauge is shown but never advanced in the surah table.
  watchGauge();
  choose(4);
  for (const Paint& p : paints) EXPECT_EQ(p.progress, 0);
  EXPECT_FALSE(f.Gauge1->Visible);
}

TEST_F(OrderingTest, SurahTableByRepetitionAfterASearch) {
  f.BitBtn2Click();
  search(u"الله");
  ASSERT_EQ(f.RadioGroup1->Items.Count(), 6);
  std::map<int, int> counts;
  for (int r = 1; r < rows(); ++r) counts[number(1, r)] = number(6, r);
  choose(5);
  for (int r = 1; r < rows(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(cell(6, r), num::Pad(counts.at(number(1, r)), 4));
    if (r > 1) {
      const int a = number(6, r - 1), b = number(6, r);
      EXPECT_TRUE(a < b || (a == b && number(1, r - 1) < number(1, r)));
    }
  }
  // Surah 2 holds more "الله" than any other surah.
  EXPECT_EQ(number(1, 114), 2);
}

TEST_F(OrderingTest, VerseNumberOrderClearsTheChoiceAndMushafOrderComesBack) {
  f.N84Click();
  EXPECT_EQ(f.RadioGroup1->ItemIndex(), -1);
  // Every surah's first verse, in mushaf order, then every second verse, ...
  EXPECT_EQ(number(0, 1), 1);
  EXPECT_EQ(number(0, 2), 8);
  EXPECT_EQ(number(0, 114), 6231);
  EXPECT_EQ(number(0, 115), 2);
  EXPECT_EQ(number(0, 6236), Tri::f[2]);  // verse 2:286, the last one
  EXPECT_EQ(cell(3, 6236), u"286");
  EXPECT_EQ(cell(7, 1), u"000");
  EXPECT_EQ(f.RichEdit1->Text(), cell(4, 1));
  // No option is chosen now: choosing the first one orders again.
  choose(0);
  EXPECT_EQ(identities(0), [] {
    std::vector<int> all;
    for (int k = 1; k <= 6236; ++k) all.push_back(k);
    return all;
  }());
}

TEST_F(OrderingTest, ReversalMovesRowsAndLeavesTheChoice) {
  search(u"المفلحون");
  const std::vector<int> before = identities(0);
  f.N73Click();
  std::vector<int> reversed(before.rbegin(), before.rend());
  EXPECT_EQ(identities(0), reversed);
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(cell(1, r), num::Str(r));
  EXPECT_EQ(f.RichEdit1->Text(), cell(4, 1));
  // The option still shown runs nothing; another one in between orders again.
  choose(0);
  EXPECT_EQ(identities(0), reversed);
  choose(3);
  choose(0);
  EXPECT_EQ(identities(0), before);

  f.BitBtn2Click();
  f.N73Click();
  EXPECT_EQ(number(1, 1), 114);
  EXPECT_EQ(cell(1, 1), u"114");  // the reversal moves the cells as they are
  EXPECT_EQ(f.RichEdit1->Text(), f.Unit1.souar[114]);
}

TEST_F(OrderingTest, ACountCellWithoutANumberCountsZeroAndABadIdentityStopsBeforeAnyRowMoves) {
  search(u"المفلحون");
  f.RadioGroup1->SetItemIndex(3);
  // An empty repetition cell is read as 0: its row comes first and gets "000".
  grid().SetCell(7, 5, u"");
  const int emptied = number(0, 5);
  f.RadioGroup1->SetItemIndex(5);
  EXPECT_EQ(number(0, 1), emptied);
  EXPECT_EQ(cell(7, 1), u"000");
  for (int r = 2; r < rows(); ++r) EXPECT_EQ(cell(7, r), u"001");

  // A row identity that is no verse's stops the ordering before any row moves.
  grid().SetCell(0, 5, u"x");
  const std::vector<std::u16string> before = column(0);
  EXPECT_THROW(f.RadioGroup1->SetItemIndex(3), ui::EConvertError);
  EXPECT_EQ(column(0), before);
  EXPECT_FALSE(f.Gauge1->Visible);
  // Through the framework the error ends in the default error box.
  grid().SetCell(0, 5, u"9999");
  f.RadioGroup1->SetItemIndex(-1);
  program.Application().Guard([&] { f.RadioGroup1->SetItemIndex(4); });
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(column(0), [&] {
    std::vector<std::u16string> now = before;
    now[4] = u"9999";
    return now;
  }());
}

// The commands that write verse rows without counts after a search that found nothing: their
// repetition cells hold 0, so an ordering by word count runs without an error box.
TEST_F(OrderingTest, RowsWrittenWithoutCountsAfterAFruitlessSearchOrderByWords) {
  TForm4& list = program.Form4();
  TForm8& choose = program.Form8();
  struct Case {
    const char* route;
    std::function<void()> write;
  };
  list.RadioButton1->UserClick();  // substring matching
  const std::vector<Case> cases = {
      {"verses beginning with a phrase", [&] {
         list.ListBox1->Items.Assign({u"قل"});
         list.ShowCount();
         list.N1Click();
       }},
      {"verses ending with a phrase", [&] {
         list.ListBox1->Items.Assign({u"ون"});
         list.ShowCount();
         list.N2Click();
       }},
      {"chosen verses of surah 1", [&] {
         choose.ListBox1->UserClick(0);
         choose.BitBtn3Click();
         choose.BitBtn1Click();
         choose.BitBtn2Click();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    search(u"لا يوجد هذا");
    ASSERT_EQ(f.Unit1.ze, u"لا يوجد نتائج");
    c.write();
    ASSERT_GT(rows(), 3);
    for (int r = 1; r < rows(); ++r) EXPECT_EQ(cell(7, r), u"0");
    host.errors.clear();
    program.Application().Guard([&] { f.RadioGroup1->SetItemIndex(3); });
    EXPECT_TRUE(host.errors.empty());
    for (int r = 2; r < rows(); ++r) {
      EXPECT_LE(number(5, r - 1), number(5, r));
      if (number(5, r - 1) == number(5, r)) {
        EXPECT_LT(number(0, r - 1), number(0, r));
      }
    }
    for (int r = 1; r < rows(); ++r) EXPECT_EQ(cell(7, r), u"000");
  }
}

TEST_F(OrderingTest, RepetitionsBeyondTheirFieldStillOrderNumerically) {
  search(u"المفلحون");
  grid().SetCell(7, 1, u"1000");
  grid().SetCell(7, 2, u"999");
  grid().SetCell(7, 3, u"5");
  const int a = number(0, 1), b = number(0, 2), c = number(0, 3);
  choose(5);
  EXPECT_EQ(number(0, 10), c);
  EXPECT_EQ(number(0, 11), b);
  EXPECT_EQ(number(0, 12), a);
  EXPECT_EQ(number(7, 12), 1000);
  EXPECT_EQ(number(7, 11), 999);
  EXPECT_EQ(cell(4, 12), f.ActiveVariant()[a - 1]);
}

TEST_F(OrderingTest, RowsComeBackFromTheActiveVariant) {
  // A row whose text is not the active variant's gets it back: rows are rebuilt from the index.
  search(u"المفلحون");
  grid().SetCell(4, 1, u"نص اخر");
  grid().SetCell(5, 1, u"2");
  const int index = number(0, 1);
  choose(3);
  for (int r = 1; r < rows(); ++r) {
    if (number(0, r) != index) continue;
    EXPECT_EQ(cell(4, r), f.ActiveVariant()[index - 1]);
    EXPECT_EQ(number(5, r), Tri::nb_kalimat(f.ActiveVariant()[index - 1]));
  }
}

TEST_F(OrderingTest, TheTableMenuOffersAndRunsTheOrderings) {
  search(u"المفلحون");
  f.PopupMenu1->Opening();
  ASSERT_TRUE(f.N73->Visible);
  ASSERT_TRUE(f.N84->Visible);
  const std::vector<int> before = identities(0);
  f.N73->Click();
  EXPECT_EQ(identities(0), std::vector<int>(before.rbegin(), before.rend()));
  f.N84->Click();
  EXPECT_EQ(f.RadioGroup1->ItemIndex(), -1);
  // Verses 2:5 and 31:5 (the twins 12 and 3474) hold the lowest verse number; the rest follow.
  EXPECT_EQ(number(0, 1), 12);
  EXPECT_EQ(cell(3, 1), u"5");
  for (int r = 2; r < rows(); ++r) {
    const int a = number(3, r - 1), b = number(3, r);
    EXPECT_TRUE(a < b || (a == b && number(0, r - 1) < number(0, r))) << r;
  }
}

TEST_F(OrderingTest, TheAllSurahsViewComesBackInMushafOrder) {
  // Another option chosen before: the fresh surah table is ordered, so its numbers come back
  // plain and its repetitions as "0000".
  f.RadioGroup1->UserClick(3);
  f.BitBtn2Click();
  EXPECT_EQ(f.RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(identities(1).front(), 1);
  EXPECT_EQ(cell(1, 2), u"2");
  EXPECT_EQ(cell(6, 2), u"0000");
  // Already in the first option: the view's own cells stay.
  f.BitBtn2Click();
  EXPECT_EQ(cell(1, 2), u"002");
  EXPECT_EQ(cell(6, 2), u"0");
  // The all-verses view and a search cut the table to one row before they choose it.
  f.RadioGroup1->UserClick(2);
  f.BitBtn3Click();
  EXPECT_EQ(identities(0).back(), 6236);
  EXPECT_EQ(cell(7, 1), u"0");
  f.RadioGroup1->UserClick(4);
  search(u"المفلحون");
  EXPECT_EQ(cell(7, 1), u"1");
  EXPECT_EQ(number(0, 1), 12);
}

}  // namespace
