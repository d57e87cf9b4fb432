// The word statistics of the main window: the word frequency tables (F11, F12) and the word
// selection statistics, as they fill the word table window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/numbers.h"
#include "text/tri.h"
#include "tool_windows/word_table_window.h"
#include "word_table_fixture.h"

namespace {

class WordStatsTest : public WordTableWindowTest {
 protected:
  int rowOf(const std::u16string& s) {
    for (int r = 1; r < table().RowCount(); ++r)
      if (word(r) == s) return r;
    return -1;
  }
  static std::u16string summary(long long T, long long n, long long L) {
    return u"الكلمات " + num::Str(T) + u"    النوع " + num::Str(n) + u"    الحروف " + num::Str(L);
  }
  int shownTimes() {
    int n = 0;
    for (const auto& name : host.modalForms) n += name == u"Form3";
    return n;
  }
};

TEST_F(WordStatsTest, WholeTextWordFrequencyInBothVariants) {
  press(ui::VK_F11);
  ASSERT_EQ(shownTimes(), 1);
  EXPECT_EQ(w.Caption, u"فرز كلمات كل القرآن الكريم");
  EXPECT_EQ(wordRows(), 13144);
  EXPECT_EQ(w.Label2->Caption, summary(86966, 13144, 322604));
  // The header "نص الآية الكريمة" is scanned but not counted: the first word is the first verse's.
  EXPECT_EQ(word(1), u"بسم");
  EXPECT_EQ(rowOf(u"الكريمة"), -1);
  const int waw = rowOf(u"و");
  ASSERT_GT(waw, 0);
  EXPECT_EQ(table().Cell(4, waw), u"9534");
  EXPECT_EQ(table().Cell(3, waw), u"1");
  EXPECT_EQ(table().Cell(0, 5), u"5");
  EXPECT_EQ(table().Cell(1, 5), u"5");
  EXPECT_EQ(table().ColWidth(0), 0);
  EXPECT_EQ(table().Cell(4, 0), u"التكرار");
  EXPECT_EQ(table().Cell(4, rowOf(u"بسم")).size(), 4u);  // zero-filled to four digits
  EXPECT_EQ(f.ka, 0);
  EXPECT_TRUE(w.RadioGroup1->Enabled);
  EXPECT_FALSE(f.Gauge1->Visible);
  EXPECT_EQ(f.Gauge1->MaxValue, static_cast<int>(grid().ColText(4).size()));
  EXPECT_EQ(rows(), 6237);  // the main table is not touched

  press(ui::VK_F2);
  press(ui::VK_F11);
  EXPECT_EQ(wordRows(), 14543);
  EXPECT_EQ(w.Label2->Caption, summary(77432, 14543, 322604));
  EXPECT_EQ(rowOf(u"و"), -1);
}

// The gauge follows the scan as if every completed word wrote its position: it repaints at the
// same moments and ends at the same position, on long and short texts and from where the last
// scan left it.
TEST_F(WordStatsTest, TheGaugeRepaintsAsIfEveryWordMovedIt) {
  for (int verses : {6236, 3, 1}) {
    SCOPED_TRACE(verses);
    press(ui::VK_F3);
    grid().SetRowCount(verses + 1);
    for (int run = 0; run < 2; ++run) {
      // The expected course: a gauge of the same range written at every completed word.
      const std::u16string column = grid().ColText(4);
      ui::Gauge expected(u"expected");
      expected.MaxValue = static_cast<int>(column.size());
      expected.SetProgress(f.Gauge1->Progress());
      std::vector<int> expectedPaints;
      expected.OnRepaint = [&] { expectedPaints.push_back(expected.Progress()); };
      bool inWord = false;
      for (size_t p = 16; p <= column.size(); ++p) {
        const bool letter = p < column.size() && Tri::is_harf(column[p]);
        if (!letter && inWord) expected.SetProgress(static_cast<int>(p + 1));
        inWord = letter;
      }

      std::vector<int> paints;
      f.Gauge1->OnRepaint = [&] { paints.push_back(f.Gauge1->Progress()); };
      press(ui::VK_F11);
      f.Gauge1->OnRepaint = nullptr;
      EXPECT_EQ(paints, expectedPaints);
      EXPECT_EQ(f.Gauge1->Progress(), expected.Progress());
      EXPECT_EQ(f.Gauge1->MaxValue, expected.MaxValue);
    }
  }
}

TEST_F(WordStatsTest, PartOfTheVerseTableInItsRowOrder) {
  grid().SetRowCount(13);  // the first twelve verses
  Tri::retri_aya(grid());   // last verse first
  press(ui::VK_F11);
  EXPECT_EQ(w.Caption, u"فرز كلمات 12 آية المعروضة في جدول الآيات");
  // Verse 12 is the fifth of surah 2; its first word comes first now.
  const std::u16string first = cell(4, 1).substr(0, cell(4, 1).find(u' '));
  EXPECT_EQ(word(1), first);
  // The last word of the last row is counted although no blank follows it.
  const std::u16string& last = cell(4, 12);
  EXPECT_GT(rowOf(last.substr(last.rfind(u' ') + 1)), 0);
  // "الله" and "لله" are two words.
  EXPECT_GT(rowOf(u"الله"), 0);
  EXPECT_GT(rowOf(u"لله"), 0);
}

TEST_F(WordStatsTest, OrderedVerseTableGivesTheSameWordsInItsNewOrder) {
  f.RadioGroup1->UserClick(2);  // verse endings
  press(ui::VK_F11);
  EXPECT_EQ(wordRows(), 13144);
  EXPECT_EQ(w.Label2->Caption, summary(86966, 13144, 322604));
  const std::u16string& text = cell(4, 1);
  EXPECT_EQ(word(1), text.substr(0, text.find(u' ')));
}

TEST_F(WordStatsTest, OneWordVerseOfTheDisplayBox) {
  grid().SetRow(8);  // surah 2, verse 1: الم
  ASSERT_EQ(f.RichEdit1->Text(), u"الم");
  press(ui::VK_F12);
  ASSERT_EQ(shownTimes(), 1);
  EXPECT_EQ(w.Caption, u"فرز كلمات الآية رقم 1 من سورة 002-البقرة");
  ASSERT_EQ(wordRows(), 1);
  EXPECT_EQ(table().RowCells(1), (std::vector<std::u16string>{u"1", u"1", u"الم", u"3", u"0001"}));
  EXPECT_EQ(w.Label2->Caption, summary(1, 1, 3));
  EXPECT_FALSE(w.RadioGroup1->Enabled);
  EXPECT_EQ(w.RichEdit1->Text(), u"الم");
  EXPECT_EQ(w.RichEdit1->AttributesAt(0).Color, ui::clBlack);

  // In the surah table the caption names the surah.
  f.BitBtn2Click();
  ASSERT_FALSE(f.RichEdit1->Text().empty());
  press(ui::VK_F12);
  EXPECT_EQ(w.Caption, u"فرز كلمات سورة الفاتحة");
  const std::u16string surah = f.RichEdit1->Text();
  EXPECT_EQ(w.Label2->Caption.substr(0, w.Label2->Caption.find(u"    ")),
            u"الكلمات " + num::Str(Tri::nb_kalimat(surah)));
  EXPECT_EQ(w.Label2->Caption.substr(w.Label2->Caption.rfind(u' ') + 1), num::Str(Tri::nb_harf(surah)));
}

TEST_F(WordStatsTest, NothingToCountShowsTheMessageOnly) {
  press(ui::VK_F12);
  const std::u16string caption = w.Caption;
  const int before = wordRows();
  f.nigatif(0);
  f.N13Click();
  f.N15Click();
  EXPECT_EQ(host.messages, (std::vector<std::u16string>{u"لا يوجد أي نص لفرز كلماته", u"لا يوجد أي نص لفرز كلماته"}));
  EXPECT_EQ(shownTimes(), 1);
  EXPECT_EQ(w.Caption, caption);
  EXPECT_EQ(wordRows(), before);
}

TEST_F(WordStatsTest, LetterCountOneInBothVariants) {
  type(u"1");
  press(ui::VK_F9, ui::ssCtrl);
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات التي عدد حروفها *1*  في القرآن الكريم كله");
  EXPECT_EQ(words(), (std::vector<std::u16string>{u"و", u"ص", u"ق", u"ن"}));
  EXPECT_EQ(table().Cell(4, 1), u"9534");
  EXPECT_EQ(table().Cell(4, 2), u"0001");
  EXPECT_EQ(w.Label2->Caption, summary(9537, 4, 9537));
  EXPECT_EQ(f.ka, 0);

  press(ui::VK_F2);
  press(ui::VK_F9, ui::ssCtrl);
  EXPECT_EQ(words(), (std::vector<std::u16string>{u"ص", u"ق", u"ن"}));
}

TEST_F(WordStatsTest, LetterCountInputs) {
  type(u"007");
  press(ui::VK_F9, ui::ssCtrl);
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات التي عدد حروفها *007*  في القرآن الكريم كله");
  ASSERT_GT(wordRows(), 1);
  for (int r = 1; r < table().RowCount(); ++r) EXPECT_EQ(table().Cell(3, r), u"7");

  type(u"0");
  press(ui::VK_F9, ui::ssCtrl);
  expectNoResults();
  EXPECT_EQ(shownTimes(), 2);

  // Arabic-Indic digits are read by their value.
  type(u"٣");
  press(ui::VK_F9, ui::ssCtrl);
  EXPECT_EQ(table().Cell(3, 1), u"3");

  // Not a number, or beyond the 32-bit range: the statistic's own message, nothing shown.
  int i = 0;
  for (const char16_t* bad : {u"", u"x1", u"2147483648", u"99999999999"}) {
    SCOPED_TRACE(i++);
    host.messages.clear();
    type(bad);
    f.N17Click();
    EXPECT_EQ(host.messages, (std::vector<std::u16string>{u"أكتب عدد حروف الكلمة في مربع البحث"}));
    EXPECT_TRUE(f.Edit1->Focused());
    EXPECT_EQ(f.Edit1->SelLength, static_cast<int>(f.Edit1->Text.size()));
  }
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(shownTimes(), 3);
}

// The summary line and the first two words of every selection statistic over the whole text,
// in both variants, against figures counted independently from the built-in text.
TEST_F(WordStatsTest, SummaryFiguresOfTheWholeText) {
  struct Case {
    bool joined;
    ui::Word key;
    ui::TShiftState shift;
    std::vector<std::u16string> input;  // the search text, or the begin and end texts
    std::u16string first, second;
    long long T, n, L;
  };
  const ui::TShiftState ctrl = ui::ssCtrl, alt = ui::ssAlt;
  const Case cases[] = {
      {false, ui::VK_F6, ctrl, {u"الرح"}, u"الرحمن", u"الرحيم", 91, 4, 552},
      {false, ui::VK_F7, ctrl, {u"ون"}, u"يومنون", u"يقيمون", 3406, 920, 20062},
      {true, ui::VK_F7, ctrl, {u"ون"}, u"يومنون", u"ويقيمون", 3406, 1004, 20328},
      {false, ui::VK_F8, ctrl, {u"ال", u"ين"}, u"العلمين", u"الدين", 1992, 194, 12208},
      {true, ui::VK_F8, ctrl, {u"ال", u"ين"}, u"العلمين", u"الدين", 1757, 180, 10869},
      {false, ui::VK_F9, ctrl, {u"10"}, u"فليستجيبوا", u"المستغفرين", 15, 12, 150},
      {true, ui::VK_F9, ctrl, {u"10"}, u"فليستجيبوا", u"المستضعفين", 20, 17, 200},
      {false, ui::VK_F5, ctrl, {u"الله"}, u"الله", u"بالله", 2557, 8, 10391},
      {true, ui::VK_F5, ctrl, {u"الله"}, u"الله", u"بالله", 2557, 10, 10632},
      {false, ui::VK_F10, ctrl, {u"قل"}, u"قبلك", u"قلوبهم", 2523, 248, 10401},
      {true, ui::VK_F10, ctrl, {u"قل"}, u"قبلك", u"قلوبهم", 2523, 284, 10723},
      {false, ui::VK_F12, alt, {u"لل"}, u"الله", u"لله", 5308, 663, 25823},
      {false, ui::VK_F12, alt, {u"ملك"}, u"ملك", u"كمثل", 1617, 321, 8100},
      {true, ui::VK_F12, alt, {u"ملك"}, u"ملك", u"كمثل", 1617, 355, 8260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.joined ? "joined " : "apart ") + std::to_string(c.key) + " " +
                 std::to_string(c.input[0].size()));
    if (f.Unit1.waw != c.joined) f.BitBtn5Click();
    ASSERT_EQ(f.Unit1.waw, c.joined);
    if (c.input.size() == 2) host.inputAnswers = {c.input[0], c.input[1]};
    else type(c.input[0]);
    press(c.key, c.shift);
    EXPECT_EQ(wordRows(), c.n);
    EXPECT_EQ(word(1), c.first);
    EXPECT_EQ(word(2), c.second);
    EXPECT_EQ(w.Label2->Caption, summary(c.T, c.n, c.L));
  }
}

TEST_F(WordStatsTest, ContainsHighlightsTheText) {
  f.Unit1.na3am = true;
  type(u"الله");
  press(ui::VK_F5, ui::ssCtrl);
  EXPECT_EQ(words(), (std::vector<std::u16string>{u"الله", u"بالله", u"فالله", u"اللهم", u"ابالله", u"تالله",
                                                 u"اللهو", u"اللهب"}));
  EXPECT_EQ(w.Label2->Caption.substr(0, 13), u"الكلمات 2557 ");
  EXPECT_EQ(f.ka, 1);
  EXPECT_EQ(f.Unit1.ar3ibara3[1], u"الله");
  EXPECT_FALSE(f.Unit1.na3am);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.RichEdit1->AttributesAt(i).Color, ui::clRed);
}

TEST_F(WordStatsTest, LettersInOrderAndInAnyOrder) {
  type(u"قل");
  press(ui::VK_F10, ui::ssCtrl);
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات التي يوجد بها حروف كلمة  *قل*   بالترتيب في القرآن الكريم كله");
  EXPECT_GT(rowOf(u"قال"), 0);
  EXPECT_EQ(rowOf(u"لقد"), -1);
  EXPECT_EQ(f.ka, 2);
  EXPECT_EQ(f.Unit1.ar3ibara3[1], u"ق");
  EXPECT_EQ(f.Unit1.ar3ibara3[2], u"ل");
  EXPECT_FALSE(f.Unit1.na3am);

  press(ui::VK_F12, ui::ssAlt);
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات التي يوجد بها حروف كلمة  *قل*  بدون مراعاة الترتيب في القرآن الكريم كله");
  EXPECT_GT(rowOf(u"قال"), 0);
  EXPECT_GT(rowOf(u"لقد"), 0);

  type(u"لل");
  press(ui::VK_F12, ui::ssAlt);
  EXPECT_GT(rowOf(u"الله"), 0);
  EXPECT_EQ(rowOf(u"قال"), -1);
  for (const auto& s : words()) EXPECT_NE(s.find(u'ل'), s.rfind(u'ل')) << std::string(s.begin(), s.end());
}

TEST_F(WordStatsTest, BeginsAndEndsWithTheSearchText) {
  type(u"ال ");
  press(ui::VK_F6, ui::ssCtrl);
  EXPECT_EQ(shownTimes(), 1);
  expectNoResults();

  type(u"الرح");
  press(ui::VK_F6, ui::ssCtrl);
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات التي تبدأ بـ *الرح*  في القرآن الكريم كله");
  EXPECT_EQ(word(1), u"الرحمن");
  for (const auto& s : words()) EXPECT_EQ(s.substr(0, 4), u"الرح");

  type(u"يم");
  press(ui::VK_F7, ui::ssCtrl);
  EXPECT_EQ(word(1), u"الرحيم");
  for (const auto& s : words()) EXPECT_EQ(s.substr(s.size() - 2), u"يم");
  EXPECT_EQ(f.Unit1.ar3ibara3[1], u"يم");

  // The search box's placeholder counts as no text.
  host.messages.clear();
  type(TForm1::kPlaceholder);
  f.N9Click();
  f.N10Click();
  f.N18Click();
  f.N43Click();
  f.N45Click();
  EXPECT_EQ(host.messages, (std::vector<std::u16string>{u"أكتب بداية الكلمة في مربع البحث", u"أكتب نهاية الكلمة في مربع البحث",
                                                       u"أكتب المطلوب في مربع البحث", u"أكتب المطلوب في مربع البحث",
                                                       u"أكتب المطلوب في مربع البحث"}));
  EXPECT_EQ(shownTimes(), 3);
}

TEST_F(WordStatsTest, BeginAndEndTexts) {
  host.inputAnswers = {u"ال", u"لم"};
  press(ui::VK_F8, ui::ssCtrl);
  ASSERT_EQ(host.inputs.size(), 2u);
  EXPECT_EQ(host.inputs[0].caption, u"مربع الإدخال");
  EXPECT_EQ(host.inputs[1].prompt, u"أكتب نهاية الكلمة التي تبحث عنها");
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات التي تبدأ بـ *ال*   وتنتهي بـ *لم*  في القرآن الكريم كله");
  EXPECT_GT(rowOf(u"الم"), 0);  // the two parts overlap
  EXPECT_EQ(f.ka, 4);
  EXPECT_FALSE(f.Unit1.na3am);
  EXPECT_EQ(f.Unit1.X, 2);

  // A cancelled first box still asks for the end text, keeps both and refuses.
  host.inputs.clear();
  host.inputAnswers = {u"", u"ون"};
  f.N11Click();
  EXPECT_EQ(host.inputs.size(), 2u);
  EXPECT_EQ(host.messages.back(), u"أكتب بداية الكلمة ونهايتها أيضا");
  EXPECT_EQ(f.Unit1.b, u"ون");
  EXPECT_EQ(f.Unit1.Y, 2);
  EXPECT_EQ(shownTimes(), 1);
}

TEST_F(WordStatsTest, ScopeSwitchScansTheShownSurahOrTheTableColumn) {
  f.N88->Checked = true;
  type(u"ال");
  f.N9Click();  // all 6236 verses in the table: still the whole-text tail
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات التي تبدأ بـ *ال*  في القرآن الكريم كله");

  grid().SetRowCount(8);  // surah 1 only
  f.N9Click();
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات التي تبدأ بـ *ال*  في 7  آية المعروضة في جدول الآيات");
  EXPECT_EQ(words(), (std::vector<std::u16string>{u"الله", u"الرحمن", u"الرحيم", u"الحمد", u"العلمين", u"الدين",
                                                 u"الصرط", u"المستقيم", u"الذين", u"المغضوب", u"الضالين"}));

  f.BitBtn2Click();
  grid().SetRow(112);  // surah 112 in the display box
  type(u"ا");
  f.N18Click();
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات التي يوجد بها *ا*  في سورة الإخلاص");
  EXPECT_EQ(words(), (std::vector<std::u16string>{u"الله", u"احد", u"الصمد", u"كفوا"}));
}

TEST_F(WordStatsTest, TafkikSplitsIntoCharactersInTwoPhraseMode) {
  f.Unit1.na3am = true;
  f.tafkik(u"ابا");
  EXPECT_EQ(f.ka, 3);
  EXPECT_EQ(f.Unit1.ar3ibara3.size(), 6u);
  EXPECT_EQ(f.Unit1.ar3ibara3[3], u"ا");
  f.tafkik(u"");
  EXPECT_EQ(f.ka, 0);
  f.Unit1.na3am = false;
  f.tafkik(u"ابا");
  EXPECT_EQ(f.ka, 1);
  EXPECT_EQ(f.Unit1.ar3ibara3[1], u"ابا");
}

TEST_F(WordStatsTest, NabraStatisticFindsNothingInTheBuiltInText) {
  f.Unit1.na3am = true;
  f.ka = 3;
  f.N02Click();
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات التي يوجد بها رمز النبرة في كل القرآن الكريم");
  expectNoResults();
  EXPECT_EQ(f.ka, 3);  // no word: the highlight phrases stay
  EXPECT_TRUE(f.Unit1.na3am);
}

}  // namespace
