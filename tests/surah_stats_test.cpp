// The surah statistics: the surahs that begin with the search text (Alt+F9), end with it
// (Alt+F10), or begin with one phrase and end with another (Alt+F11).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window/numbers.h"
#include "main_window/search_core.h"
#include "search_fixture.h"
#include "ui/utf.h"

namespace {

// Runs the surah statistics through the main window and checks the table, status line and buttons
// they leave. SetUp opens the surah table; a test then picks the matching mode, types a phrase or
// queues answers for two input boxes, presses the shortcut and reads the rows back. Expected
// values come from the surah texts, from the sums of the table's own columns or from fixed
// figures. The form keeps its mode, variant and last result between searches, so the order of
// steps inside a test matters.
class SurahStatsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    f.BitBtn2Click();  // the surah statistics work on the surah table
  }
  const std::u16string& surah(int g) { return f.Unit1.souar[static_cast<size_t>(g)]; }
  // Starts at row 1 because row 0 is the header. A search without results still leaves one blank
  // data row, so the size of this list does not tell that state; rows() and cell(1, 1) do.
  std::vector<int> listed() {
    std::vector<int> out;
    for (int r = 1; r < rows(); ++r) out.push_back(number(1, r));
    return out;
  }
  // In exact mode the phrase has to stand as whole words; in loose mode it may be part of a longer
  // word.
  void exact(bool on) { f.N104->Checked = on; }
  void altF(ui::Word key) { press(key, ui::ssAlt); }
  // The status text of the listed rows, from the table's own columns.
  std::u16string statusOfRows() {
    // Fits only a search that found something, since an empty one shows a fixed text instead of
    // sums. The gaps, three blanks twice and then four blanks twice, are part of the expected
    // text.
    return u"عدد السور " + num::Str(rows() - 1) + u"   مجموع الآيات " + num::Str(columnSum(3)) +
           u"   مجموع الكلمات " + num::Str(columnSum(4)) + u"    مجموع الحروف " + num::Str(columnSum(5)) +
           u"    مجموع التكرار " + num::Str(columnSum(6));
  }
};

TEST_F(SurahStatsTest, BismBeginsTheFirstSurahOnlyInBothModes) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    exact(on);
    type(u"بسم");
    altF(ui::VK_F9);
    EXPECT_EQ(listed(), std::vector<int>{1});
    EXPECT_EQ(cell(0, 1), u"1");
    // Surah and verse numbers are padded to three digits, words to four and letters to five, while
    // the row number and the repetitions are not padded.
    EXPECT_EQ(cell(1, 1), u"001");
    EXPECT_EQ(cell(3, 1), u"007");
    EXPECT_EQ(cell(4, 1), u"0031");
    EXPECT_EQ(cell(5, 1), u"00139");
    EXPECT_EQ(cell(6, 1), u"1");
    EXPECT_EQ(status(), u"عدد السور 1   مجموع الآيات 7   مجموع الكلمات 31    مجموع الحروف 139    مجموع التكرار 1");
    EXPECT_EQ(f.RichEdit1->Text(), surah(1));
    EXPECT_TRUE(hasSixthOption());
    EXPECT_EQ(grid().ColWidth(6), 80);
    EXPECT_FALSE(f.BitBtn4->Enabled);
    EXPECT_TRUE(f.BitBtn2->Enabled);
    EXPECT_FALSE(f.Unit1.na3am);
    EXPECT_EQ(f.Unit1.s, u"بسم");
    EXPECT_EQ(f.Unit1.j, 3);
  }
}

TEST_F(SurahStatsTest, AlmListsTenSurahsLooselyAndEightFreeStanding) {
  const std::u16string p = u"الم";
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    exact(on);
    type(p);
    altF(ui::VK_F9);
    // Surahs 7 and 13 make the difference: their opening word runs on after these three letters,
    // so exact mode drops them and 10 becomes 8.
    ASSERT_EQ(rows() - 1, on ? 8 : 10);
    for (int r = 1; r < rows(); ++r) {
      EXPECT_EQ(number(0, r), r);
      // The repetitions are counted through the whole surah in the same mode, not just at its
      // beginning.
      EXPECT_EQ(number(6, r), search_core::CountOccurrences(surah(number(1, r)), p, on));
    }
    EXPECT_EQ(status(), statusOfRows());
  }
}

// Figures counted independently from the built-in text: the surahs listed (in mushaf order)
// and the whole status line, for each statistic, in both variants and both matching modes.
TEST_F(SurahStatsTest, FiguresOfTheBuiltInText) {
  struct Case {
    // The variant that writes the waw together with the next word. Surah 1 then has 29 words
    // instead of 31, with 139 letters either way.
    bool joined;
    bool exact;
    ui::Word key;  // Alt+F9 begins, Alt+F10 ends, Alt+F11 begins and ends
    std::u16string a, b;  // the search text, or the begin and end phrases
    // Left empty when the case expects no results, which selects the other set of checks below.
    std::vector<int> surahs;
    std::u16string status;
  };
  const Case cases[] = {
      {false, false, ui::VK_F9, u"الم", u"", {2, 3, 7, 13, 29, 30, 31, 32, 94, 105},
       u"عدد السور 10   مجموع الآيات 941   مجموع الكلمات 18660    مجموع الحروف 69169    مجموع التكرار 263"},
      {false, true, ui::VK_F9, u"الم", u"", {2, 3, 29, 30, 31, 32, 94, 105},
       u"عدد السور 8   مجموع الآيات 692   مجموع الكلمات 13990    مجموع الحروف 51648    مجموع التكرار 19"},
      {false, false, ui::VK_F9, u"يا", u"", {4, 5, 22, 33, 49, 60, 65, 66, 73, 74},
       u"عدد السور 10   مجموع الآيات 578   مجموع الكلمات 12247    مجموع الحروف 45747    مجموع التكرار 187"},
      {true, true, ui::VK_F9, u"بسم الله", u"", {1},
       u"عدد السور 1   مجموع الآيات 7   مجموع الكلمات 29    مجموع الحروف 139    مجموع التكرار 1"},
      {false, false, ui::VK_F10, u"ون", u"",
       {3, 7, 11, 12, 16, 21, 26, 27, 28, 30, 32, 36, 40, 43, 44, 46, 49, 51, 58, 63, 70, 77, 83, 84, 107},
       u"عدد السور 25   مجموع الآيات 2002   مجموع الكلمات 27215    مجموع الحروف 101244    مجموع التكرار 1500"},
      {false, true, ui::VK_F10, u"الناس", u"", {114},
       u"عدد السور 1   مجموع الآيات 6   مجموع الكلمات 21    مجموع الحروف 80    مجموع التكرار 5"},
      {true, false, ui::VK_F10, u"الناس", u"", {114},
       u"عدد السور 1   مجموع الآيات 6   مجموع الكلمات 20    مجموع الحروف 80    مجموع التكرار 5"},
      {true, true, ui::VK_F10, u"الناس", u"", {}, u"لا يوجد نتائج"},  // والناس: no blank before it
      {false, false, ui::VK_F11, u"ال", u"ون", {3, 7, 11, 12, 30, 32},
       u"عدد السور 6   مجموع الآيات 730   مجموع الكلمات 13056    مجموع الحروف 48345    مجموع التكرار 2846"},
      {true, false, ui::VK_F11, u"ب", u"ن", {1},
       u"عدد السور 1   مجموع الآيات 7   مجموع الكلمات 29    مجموع الحروف 139    مجموع التكرار 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ui::ToUtf8(c.a + u" / " + c.b));
    // F2 toggles the variant and the choice lasts into the next case, so it is pressed only when
    // the wanted one is not already set.
    if (f.Unit1.waw != c.joined) press(ui::VK_F2);
    ASSERT_EQ(f.Unit1.waw, c.joined);
    exact(c.exact);
    // Alt+F11 asks for its phrases in two input boxes, beginning first; the other two keys read
    // the search box.
    if (c.key == ui::VK_F11) host.inputAnswers = {c.a, c.b};
    else type(c.a);
    altF(c.key);
    if (c.surahs.empty()) {
      EXPECT_EQ(rows(), 2);
      EXPECT_EQ(cell(1, 1), u"");
    } else {
      EXPECT_EQ(listed(), c.surahs);
    }
    EXPECT_EQ(status(), c.status);
    EXPECT_EQ(hasSixthOption(), !c.surahs.empty());
  }
}

TEST_F(SurahStatsTest, EndsCompareWithTheEndOfTheLastVerse) {
  // The last word of surah 1, and a tail of it that is no word of its own.
  const std::u16string& t = surah(1);
  // Each surah text ends in a blank; without cutting it, the search for the last blank would yield
  // an empty word.
  const std::u16string body = t.substr(0, t.size() - 1);
  const std::u16string word = body.substr(body.rfind(u' ') + 1);
  // The word must be longer than three letters, or the tail would be the word itself and the last
  // case would fail.
  const std::u16string tail = word.substr(word.size() - 3);
  struct Case {
    std::u16string phrase;
    bool exact, listsFirst;
  };
  for (const Case& c : {Case{word, false, true}, Case{word, true, true}, Case{tail, false, true},
                        Case{tail, true, false}}) {
    SCOPED_TRACE(std::string(c.exact ? "exact " : "loose ") + std::to_string(c.phrase.size()));
    exact(c.exact);
    type(c.phrase);
    altF(ui::VK_F10);
    const std::vector<int> l = listed();
    // Only surah 1 is looked for, because other surahs may end in the same letters.
    EXPECT_EQ(std::find(l.begin(), l.end(), 1) != l.end(), c.listsFirst);
  }
}

TEST_F(SurahStatsTest, WholeSurahWithoutFinalBlankBeginsButDoesNotEndInExactMode) {
  exact(true);
  const std::u16string whole = surah(108).substr(0, surah(108).size() - 1);
  type(whole);
  altF(ui::VK_F9);
  EXPECT_EQ(listed(), std::vector<int>{108});
  type(whole);
  altF(ui::VK_F10);
  // Exact mode wants a blank before an ending phrase, and here the phrase starts at the surah's
  // first letter. As a beginning it passed, since the final blank of the text follows it.
  EXPECT_EQ(status(), TForm1::kNoResults);
  // Loosely it ends the surah too.
  exact(false);
  altF(ui::VK_F10);
  EXPECT_EQ(listed(), std::vector<int>{108});
}

TEST_F(SurahStatsTest, SamePhraseForBeginningAndEndIsCountedOnce) {
  // A letter that begins and ends some surah.
  std::u16string letter;
  for (int g = 1; g <= 114 && letter.empty(); ++g) {
    const std::u16string& t = surah(g);
    // The last letter is at size() - 2, before the final blank.
    if (t.front() == t[t.size() - 2]) letter = t.substr(0, 1);
  }
  ASSERT_FALSE(letter.empty());
  host.inputAnswers = {letter, letter};
  altF(ui::VK_F11);
  ASSERT_EQ(host.inputs.size(), 2u);
  EXPECT_EQ(host.inputs[0].prompt, u"أكتب العبارة التي تبحث عنها في بداية السورة");
  EXPECT_EQ(host.inputs[1].prompt, u"أكتب العبارة التي تبحث عنها في نهاية السورة");
  ASSERT_GE(rows(), 2);
  for (int r = 1; r < rows(); ++r) {
    const std::u16string& t = surah(number(1, r));
    EXPECT_EQ(t.substr(0, 1), letter);
    // Two different phrases have their counts added: ب and ن in surah 1 give 4 + 11 = 15. With the
    // same letter twice, adding would double the figure.
    EXPECT_EQ(number(6, r), search_core::CountOccurrences(t, letter, false));
  }
  EXPECT_TRUE(f.Unit1.na3am);
  EXPECT_EQ(f.Unit1.X, 1);
  EXPECT_EQ(status(), statusOfRows());
}

TEST_F(SurahStatsTest, ScopeSwitchExaminesOnlyTheListedSurahsAndNumbersFromOne) {
  type(u"الم");
  altF(ui::VK_F9);
  // Copied now because the next search replaces the rows.
  const std::vector<int> first = listed();
  ASSERT_EQ(first.size(), 10u);
  // From here a search looks only at the surahs in the table, so it must be set after the first
  // one.
  f.N88->Checked = true;
  type(u"ن");
  altF(ui::VK_F10);
  std::vector<int> expected;
  for (int g : first) {
    const std::u16string& t = surah(g);
    if (t[t.size() - 2] == u'ن') expected.push_back(g);
  }
  // Without a match the comparison below would meet the blank row of an empty result.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(listed(), expected);
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(number(0, r), r);
}

TEST_F(SurahStatsTest, NoSurahPassesGivesTheNoResultsState) {
  // A successful search comes first, so that there are rows, text and a sixth option for the
  // failing one to clear.
  type(u"بسم");
  altF(ui::VK_F9);
  ASSERT_TRUE(hasSixthOption());
  type(u"ززز");
  altF(ui::VK_F9);
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(cell(1, 1), u"");
  EXPECT_EQ(status(), TForm1::kNoResults);
  EXPECT_FALSE(hasSixthOption());
  EXPECT_FALSE(f.BitBtn4->Enabled);
  EXPECT_TRUE(f.BitBtn2->Enabled);
  EXPECT_TRUE(f.RichEdit1->Text().empty());
}

TEST_F(SurahStatsTest, MissingPhrasesAreRefusedBeforeAnythingChanges) {
  for (const std::u16string& text : {std::u16string(), std::u16string(TForm1::kPlaceholder)}) {
    type(text);
    f.N24Click();
    EXPECT_EQ(host.messages.back(), u"أكتب نصا للبحث عنه");
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
    // 114 surahs and the header: the full table is still there.
    EXPECT_EQ(rows(), 115);
  }
  host.inputAnswers = {u"بسم", u""};
  f.N31Click();
  EXPECT_EQ(host.inputs.size(), 2u);
  EXPECT_EQ(host.messages.back(), u"أكتب البداية والنهاية للسور");
  EXPECT_EQ(rows(), 115);
  EXPECT_EQ(f.Unit1.a, u"بسم");
  // A cancelled first box still shows the second.
  host.inputs.clear();
  // The first answer is not empty, so only its cancelling can cause the refusal.
  host.inputAnswers = {u"x", u"بسم"};
  host.inputCancels = {true, false};
  f.N31Click();
  EXPECT_EQ(host.inputs.size(), 2u);
  EXPECT_EQ(host.messages.back(), u"أكتب البداية والنهاية للسور");
}

TEST_F(SurahStatsTest, HiddenNabraItemFindsNothingInTheBuiltInText) {
  EXPECT_FALSE(f.N01->Visible);
  type(u"بسم");
  // Leaves a result in place, so the checks below show that the item's own search replaced it.
  altF(ui::VK_F9);
  f.N01Click();
  EXPECT_EQ(f.Unit1.n, 6);
  EXPECT_EQ(f.Unit1.ar3ibara2[1], u"ىك");
  EXPECT_EQ(status(), TForm1::kNoResults);
  EXPECT_EQ(rows(), 2);
  EXPECT_FALSE(hasSixthOption());
  EXPECT_TRUE(f.BitBtn2->Enabled);
}

TEST_F(SurahStatsTest, ShortcutsActOnlyInTheSurahTable) {
  f.BitBtn3Click();
  type(u"بسم");
  altF(ui::VK_F9);
  // 6236 verses and the header: the key left the verse table as it was.
  EXPECT_EQ(rows(), 6237);
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
