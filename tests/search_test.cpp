// The phrase search: the occurrence count on its own, then the commands of the main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window/numbers.h"
#include "main_window/search_core.h"
#include "search_fixture.h"
#include "text/builtin_text.h"
#include "text/tri.h"

namespace {

using search_core::CountOccurrences;

// The surah texts as the main window builds them: every verse followed by one blank.
std::vector<std::u16string> SurahTexts(bool joined) {
  const auto& lines = text::VerseLines(joined);
  std::vector<std::u16string> souar;
  for (int s = 1; s <= 114; ++s) {
    std::u16string t;
    for (int k = Tri::f[static_cast<size_t>(s) - 1] + 1; k <= Tri::f[static_cast<size_t>(s)]; ++k)
      t += lines[static_cast<size_t>(k) - 1] + u" ";
    souar.push_back(std::move(t));
  }
  return souar;
}

struct CountCase {
  const char16_t* text;
  const char16_t* phrase;
  int loose, exact;
};

TEST(OccurrenceCount, OverlapsWordEdgesAndBlanks) {
  const CountCase cases[] = {
      // Two equal letters in a run of three: two overlapping occurrences, none free-standing.
      {u"قال اللله اكبر", u"لل", 2, 0},
      // The first and the last word of a verse count in exact mode: the ends are non-letters.
      {u"الله لا اله الا هو الحي القيوم", u"الله", 1, 1},
      {u"بسم الله الرحمن الرحيم", u"الرحيم", 1, 1},
      {u"بسم الله الرحمن الرحيم", u"بسم", 1, 1},
      // A phrase equal to the whole text.
      {u"بسم الله الرحمن الرحيم", u"بسم الله الرحمن الرحيم", 1, 1},
      // Inside longer words: counted only loosely.
      {u"بسم الله الرحمن الرحيم", u"الرح", 2, 0},
      {u"بسم الله الرحمن الرحيم", u"رحم", 1, 0},
      // A phrase that ends with a blank needs a non-letter after that blank.
      {u"بسم الله الرحمن الرحيم", u"الله ", 1, 0},
      {u"بسم الله ", u"الله ", 1, 1},
      // Blanks inside the phrase are compared like any other code unit.
      {u"بسم الله الرحمن الرحيم", u"م ا", 1, 0},
      // Nothing runs past the end; an empty phrase occurs nowhere.
      {u"ابب", u"ببب", 0, 0},
      {u"ابب", u"", 0, 0},
      {u"", u"ا", 0, 0},
      // A non-letter neighbour (digit, punctuation) lets an exact match count.
      {u"1الله,", u"الله", 1, 1},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(i++);
    EXPECT_EQ(CountOccurrences(c.text, c.phrase, false), c.loose);
    EXPECT_EQ(CountOccurrences(c.text, c.phrase, true), c.exact);
  }
}

TEST(OccurrenceCount, BeginAndEndTests) {
  using search_core::Begins;
  using search_core::Ends;
  const std::u16string v = u"بسم الله الرحمن الرحيم";
  EXPECT_TRUE(Begins(v, u"بسم", true));
  EXPECT_TRUE(Begins(v, u"بس", false));
  EXPECT_FALSE(Begins(v, u"بس", true));  // the first part of the first word only
  EXPECT_TRUE(Begins(v, v, true));       // the whole verse begins and ends it
  EXPECT_TRUE(Ends(v, v, true));
  EXPECT_TRUE(Ends(v, u"الرحيم", true));
  EXPECT_TRUE(Ends(v, u"حيم", false));
  EXPECT_FALSE(Ends(v, u"حيم", true));
  EXPECT_FALSE(Begins(v, v + u" ", false));  // longer than the text
  EXPECT_FALSE(Ends(v, u" " + v, false));
  EXPECT_FALSE(Begins(v, u"الله", false));
  // The same phrase for both ends counts once.
  EXPECT_EQ(search_core::CountBoth(u"الله", u"الله", u"الله", true), 1);
  EXPECT_EQ(search_core::CountBoth(v, u"بسم", u"الرحيم", true), 2);
}

TEST(OccurrenceCount, AllahInTheBuiltInText) {
  struct Figure {
    bool joined, exact;
    size_t verses;
    long long occurrences;
  };
  for (const Figure f : {Figure{false, false, 1746, 2557}, Figure{false, true, 1661, 2395},
                         Figure{true, false, 1746, 2557}, Figure{true, true, 1567, 2155}}) {
    auto r = search_core::Scan(text::VerseLines(f.joined), u"الله", f.exact);
    EXPECT_EQ(r.hits.size(), f.verses) << f.joined << f.exact;
    EXPECT_EQ(r.total, f.occurrences) << f.joined << f.exact;
  }
  // The surah texts of the apart variant.
  auto souar = SurahTexts(false);
  auto loose = search_core::Scan(souar, u"الله", false);
  auto exact = search_core::Scan(souar, u"الله", true);
  EXPECT_EQ(loose.total, 2557);
  EXPECT_EQ(loose.hits.size(), 85u);
  EXPECT_EQ(exact.total, 2395);
  EXPECT_EQ(exact.hits.size(), 83u);
}

TEST(OccurrenceCount, BlankEndedPhraseInExactMode) {
  // Never in a verse line, and in a surah text only at its very end.
  auto verses = search_core::Scan(text::VerseLines(false), u"الله ", true);
  EXPECT_EQ(verses.total, 0);
  auto souar = SurahTexts(false);
  const std::u16string& fatiha = souar[0];
  // The last word of surah 1 followed by its final blank.
  const auto& last = text::Verse(7, false);
  const std::u16string lastWord = last.substr(last.rfind(u' ') + 1) + u" ";
  EXPECT_EQ(CountOccurrences(fatiha, lastWord, true), 1);
}

}  // namespace

// ---------------------------------------------------------------------------- the commands

namespace {

using SearchTest = MainWindowTest;

std::u16string VerseStatus(long long C, int r, long long W, long long L) {
  return u"عدد النتائج " + num::Str(C) + u"    عدد الآيات " + num::Str(r) + u"    مجموع الكلمات " + num::Str(W) +
         u"    مجموع الحروف " + num::Str(L);
}

TEST_F(SearchTest, AllahInTheVerseTableOfBothVariants) {
  struct Figure {
    bool joined, exact;
    int verses;
    long long occurrences;
  };
  for (const Figure fig : {Figure{false, false, 1746, 2557}, Figure{false, true, 1661, 2395},
                           Figure{true, false, 1746, 2557}, Figure{true, true, 1567, 2155}}) {
    SCOPED_TRACE(std::to_string(fig.joined) + std::to_string(fig.exact));
    if (f.Unit1.waw != fig.joined) f.BitBtn5Click();
    f.N104->Checked = fig.exact;
    type(u"الله");
    f.BitBtn1Click();
    ASSERT_EQ(rows(), fig.verses + 1);
    EXPECT_EQ(columnSum(7), fig.occurrences);
    // Every listed verse is the verse of its global index, renumbered from 1, with its count.
    const auto& lines = text::VerseLines(fig.joined);
    for (int r = 1; r < rows(); r += 97) {
      const int k = number(0, r);
      EXPECT_EQ(number(1, r), r);
      EXPECT_EQ(cell(2, r), Tri::name_surah(k));
      EXPECT_EQ(number(3, r), Tri::number_aya(k));
      EXPECT_EQ(cell(4, r), lines[static_cast<size_t>(k) - 1]);
      EXPECT_EQ(number(7, r), search_core::CountOccurrences(cell(4, r), u"الله", fig.exact));
    }
    EXPECT_EQ(f.Unit1.ze, VerseStatus(fig.occurrences, fig.verses, columnSum(5), columnSum(6)));
    EXPECT_EQ(f.Label2->Caption, f.Unit1.ze);
    EXPECT_EQ(f.RichEdit1->Text(), cell(4, 1));
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_TRUE(hasSixthOption());
    EXPECT_EQ(f.RadioGroup1->Items[5], u" التكرار");
    EXPECT_EQ(grid().ColWidth(7), 80);
    EXPECT_EQ(f.Unit1.s_hifdh, u"الله");
    EXPECT_EQ(f.Unit1.n, 0);
    EXPECT_TRUE(grid().Focused());
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SearchTest, SurahTableListsAll114WithCounts) {
  f.BitBtn2Click();
  for (bool exact : {false, true}) {
    f.N104->Checked = exact;
    type(u"الله");
    f.BitBtn1Click();
    ASSERT_EQ(rows(), 115);
    int holding = 0;
    for (int r = 1; r < rows(); ++r) {
      EXPECT_EQ(cell(0, r), num::Str(r));
      EXPECT_EQ(cell(1, r), num::Pad(r, 3));
      holding += number(6, r) > 0;
    }
    const long long total = exact ? 2395 : 2557;
    EXPECT_EQ(columnSum(6), total);
    EXPECT_EQ(holding, exact ? 83 : 85);
    EXPECT_EQ(f.Unit1.ze, u"عدد النتائج " + num::Str(total) + u"     عدد السور " + num::Str(holding));
    EXPECT_EQ(f.Label2->Caption, f.Unit1.ze);
    EXPECT_EQ(f.RichEdit1->Text(), f.Unit1.souar[1]);
    EXPECT_TRUE(f.RichEdit1->Runs().empty());  // the surah table is shown without colours
    EXPECT_TRUE(hasSixthOption());
    EXPECT_TRUE(f.N6->Enabled);
  }
  // A phrase found nowhere: still 114 rows, every count 0.
  type(u"قققق");
  f.BitBtn1Click();
  ASSERT_EQ(rows(), 115);
  EXPECT_EQ(columnSum(6), 0);
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(cell(6, r), u"0");
  EXPECT_EQ(f.Unit1.ze, u"عدد النتائج 0     عدد السور 0");
  EXPECT_EQ(f.Label2->Caption, f.Unit1.ze);
}

TEST_F(SearchTest, EmptyTextOrPlaceholderOnlySaysSo) {
  const std::u16string status = f.Label2->Caption;
  for (const std::u16string& text : {std::u16string(), std::u16string(TForm1::kPlaceholder)}) {
    type(text);
    f.StringGrid1->SetFocus();
    f.BitBtn1Click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages.back(), u"أكتب نصا للبحث عنه");
    host.messages.clear();
    EXPECT_TRUE(f.Edit1->Focused());
    EXPECT_EQ(rows(), 6237);
    EXPECT_EQ(f.Label2->Caption, status);
    EXPECT_FALSE(hasSixthOption());
  }
}

TEST_F(SearchTest, NothingFoundInTheVerseTable) {
  type(u"قققق");
  f.BitBtn1Click();
  EXPECT_EQ(rows(), 2);
  for (int c = 0; c < grid().ColCount(); ++c) EXPECT_TRUE(cell(c, 1).empty());
  EXPECT_TRUE(f.RichEdit1->Text().empty());
  EXPECT_EQ(f.ListBox1->Count(), 0);
  EXPECT_EQ(f.Unit1.ze, u"لا يوجد نتائج");
  EXPECT_EQ(f.Label2->Caption, u"لا يوجد نتائج");
  EXPECT_FALSE(hasSixthOption());  // the options stay as they were
  // A phrase longer than every verse ends the same way.
  type(text::Verse(289, false) + u" " + text::Verse(290, false));
  f.BitBtn1Click();
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(f.Label2->Caption, u"لا يوجد نتائج");
}

TEST_F(SearchTest, CtrlEListsEveryVerseHoldingTheShownOne) {
  f.StringGrid1->SetRow(289);
  const std::u16string verse = text::Verse(289, false);
  ASSERT_EQ(f.RichEdit1->Text(), verse);
  ASSERT_EQ(verse.size(), 688u);
  type(u"ابحث");
  f.N77Click();
  ASSERT_GE(rows(), 2);
  bool itself = false;
  for (int r = 1; r < rows(); ++r) {
    EXPECT_NE(cell(4, r).find(verse), std::u16string::npos);
    if (number(0, r) == 289) {
      itself = true;
      EXPECT_EQ(cell(7, r), u"1");
    }
  }
  EXPECT_TRUE(itself);
  EXPECT_EQ(f.Unit1.s, verse);
  EXPECT_EQ(f.Unit1.s_hifdh, u"ابحث");  // the search box's text is what is kept

  // A short verse is found inside longer ones too.
  f.BitBtn3Click();
  f.StringGrid1->SetRow(8);  // الم
  f.N77Click();
  EXPECT_EQ(f.Unit1.s, u"الم");
  EXPECT_EQ(rows() - 1, static_cast<int>(search_core::Scan(text::VerseLines(false), u"الم", false).hits.size()));

  // With the display box empty: the message and nothing else.
  type(u"قققق");
  f.BitBtn1Click();
  host.messages.clear();
  f.N77Click();
  EXPECT_EQ(host.messages, std::vector<std::u16string>{u"أكتب نصا للبحث عنه"});
  EXPECT_EQ(rows(), 2);
}

TEST_F(SearchTest, SearchInTheRowsOfTheTable) {
  type(u"الله");
  f.BitBtn1Click();
  const int first = rows() - 1;
  // With the scope switch on, Enter searches the listed verses only.
  f.N88->Checked = true;
  f.N88Click();
  type(u"الرحمن");
  f.BitBtn1Click();
  auto both = search_core::Scan(text::VerseLines(false), u"الرحمن", false);
  int expected = 0;
  long long occurrences = 0;
  for (const auto& h : both.hits)
    if (search_core::CountOccurrences(text::VerseLines(false)[static_cast<size_t>(h.index)], u"الله", false) > 0) {
      ++expected;
      occurrences += h.count;
    }
  ASSERT_LT(expected, first);
  EXPECT_EQ(rows() - 1, expected);
  EXPECT_EQ(columnSum(7), occurrences);
  for (int r = 1; r < rows(); ++r) {
    EXPECT_EQ(number(1, r), r);
    EXPECT_EQ(cell(4, r), text::Verse(number(0, r), false));
    EXPECT_NE(cell(4, r).find(u"الله"), std::u16string::npos);
  }
  EXPECT_EQ(f.Unit1.ze, VerseStatus(occurrences, expected, columnSum(5), columnSum(6)));

  // Nothing in the rows: the no-results state; then the display box is empty and the next
  // search in the rows only says so.
  type(u"قققق");
  f.N86Click();
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(f.Label2->Caption, u"لا يوجد نتائج");
  type(u"ققق");
  f.N86Click();
  EXPECT_EQ(host.messages, std::vector<std::u16string>{u"لا يوجد آيات لتبحث فيها"});
  EXPECT_EQ(f.Unit1.s_hifdh, u"قققق");  // nothing else changes
  EXPECT_EQ(f.Unit1.s, u"قققق");
}

TEST_F(SearchTest, CtrlEnterOnASubsetOfSurahsKeepsTheirOrderNumbers) {
  f.BitBtn2Click();
  type(u"الله");
  f.N86Click();  // the surahs that hold الله, with their order numbers
  ASSERT_EQ(rows(), 86);
  std::vector<int> listed;
  for (int r = 1; r < rows(); ++r) listed.push_back(number(1, r));
  // Surah 108 holds no الله: it is not searched again.
  ASSERT_EQ(std::count(listed.begin(), listed.end(), 108), 0);

  type(u"كوثر");
  f.N86Click();
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(f.Unit1.ze, u"عدد النتائج 0     عدد السور 0");
  EXPECT_EQ(f.Label2->Caption, f.Unit1.ze);  // not the no-results text

  f.BitBtn2Click();
  type(u"الله");
  f.N86Click();
  // Order numbers that differ from the surah numbers, as an ordering leaves them.
  for (int r = 1; r < rows(); ++r) grid().SetCell(0, r, num::Str(1000 + number(1, r)));
  type(u"رحيم");
  f.N86Click();
  ASSERT_GE(rows(), 2);
  long long total = 0;
  for (int r = 1; r < rows(); ++r) {
    const int g = number(1, r);
    EXPECT_NE(std::count(listed.begin(), listed.end(), g), 0);
    EXPECT_EQ(cell(0, r), num::Str(1000 + g));  // the hidden order number travels with its surah
    EXPECT_EQ(number(6, r), search_core::CountOccurrences(f.Unit1.souar[static_cast<size_t>(g)], u"رحيم", false));
    total += number(6, r);
  }
  EXPECT_EQ(f.Unit1.ze, u"عدد النتائج " + num::Str(total) + u"     عدد السور " + num::Str(rows() - 1));
  EXPECT_TRUE(f.BitBtn2->Enabled);
}

TEST_F(SearchTest, CountingAgainInARestoredTableKeepsEveryRow) {
  type(u"الله");
  f.BitBtn1Click();
  const int before = rows();
  const std::u16string index5 = cell(0, 5);
  f.bahte_3(u"قققق");
  EXPECT_EQ(rows(), before);
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(cell(7, r), u"0");
  EXPECT_EQ(cell(0, 5), index5);
  EXPECT_EQ(f.Unit1.ze, VerseStatus(0, before - 1, columnSum(5), columnSum(6)));
  EXPECT_EQ(f.RichEdit1->Text(), cell(4, 1));

  f.bahte_3(u"رحم");
  long long total = 0;
  for (int r = 1; r < rows(); ++r) {
    EXPECT_EQ(number(7, r), search_core::CountOccurrences(cell(4, r), u"رحم", false));
    total += number(7, r);
  }
  EXPECT_EQ(f.Unit1.ze, VerseStatus(total, before - 1, columnSum(5), columnSum(6)));
}

TEST_F(SearchTest, FocusingTheSearchBoxTakesTheDisplaySelection) {
  type(u"قديم");
  f.RichEdit1->UserSelect(4, 4);
  f.Edit1->SetFocus();
  EXPECT_EQ(f.Edit1->Text, u"الله");
  EXPECT_EQ(host.keyboardLayouts, std::vector<std::u16string>{u"00000401"});
  f.StringGrid1->SetFocus();
  f.RichEdit1->UserSelect(0, 0);
  f.Edit1->SetFocus();
  EXPECT_EQ(f.Edit1->Text, u"الله");
  EXPECT_EQ(host.keyboardLayouts.size(), 2u);
}

TEST_F(SearchTest, ASearchPutsTheOrderingBackToMushafOrder) {
  f.RadioGroup1->SetItemIndex(3);
  type(u"الله");
  f.BitBtn1Click();
  EXPECT_EQ(f.RadioGroup1->ItemIndex(), 0);
  ASSERT_EQ(rows(), 1747);
  for (int r = 2; r < rows(); ++r) ASSERT_LT(number(0, r - 1), number(0, r));
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(f.RichEdit1->Text(), text::Verse(1, false));
}

TEST_F(SearchTest, KeysReachTheSearches) {
  type(u"الله");
  pressChar(u'\r');  // Enter anywhere in the window
  ASSERT_EQ(rows(), 1747);
  type(u"الرحمن");
  press(ui::VK_RETURN, ui::ssCtrl);  // Ctrl+Enter: the rows in the table only
  const int inRows = rows();
  EXPECT_LT(inRows, 1 + static_cast<int>(search_core::Scan(text::VerseLines(false), u"الرحمن", false).hits.size()));
  for (int r = 1; r < rows(); ++r) EXPECT_NE(cell(4, r).find(u"الله"), std::u16string::npos);
  // Ctrl+E: every verse holding the one shown in row 1.
  const std::u16string shown = f.RichEdit1->Text();
  press('E', ui::ssCtrl);
  EXPECT_EQ(f.Unit1.s, shown);
  for (int r = 1; r < rows(); ++r) EXPECT_NE(cell(4, r).find(shown), std::u16string::npos);
  // The scope switch from its menu: Enter then searches the rows only.
  f.N88->Click();
  EXPECT_TRUE(f.N88->Checked);
  const int before = rows();
  type(u"ا");
  pressChar(u'\r');
  EXPECT_LE(rows(), before);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SearchTest, ScopeSwitchSetsTheStatisticsMenus) {
  type(u"قققق");
  f.BitBtn1Click();  // the display box is now empty
  f.N88->Checked = true;
  f.N88Click();
  EXPECT_FALSE(f.N8->Enabled);
  EXPECT_FALSE(f.N7->Enabled);
  f.N88->Checked = false;
  f.N88Click();
  EXPECT_TRUE(f.N8->Enabled);
  EXPECT_TRUE(f.N7->Enabled);
  f.BitBtn2Click();
  f.RichEdit1->Clear();
  f.N88->Checked = true;
  f.N88Click();
  EXPECT_FALSE(f.N8->Enabled);
  EXPECT_FALSE(f.N20->Enabled);
  f.N88->Checked = false;
  f.N88Click();
  EXPECT_TRUE(f.N20->Enabled);
}

}  // namespace
