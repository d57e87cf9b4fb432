// The word and letter locators: finding word or letter k, the percentage text, and the four
// commands of the words menu.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "main_window/locate_core.h"
#include "main_window/numbers.h"
#include "search_fixture.h"
#include "text/builtin_text.h"
#include "ui/utf.h"

namespace {

using locate_core::FindLetter;
using locate_core::FindWord;
using locate_core::PercentText;

const std::u16string kVerse1 = u"بسم الله الرحمن الرحيم";

TEST(LocateCore, WordsOfAVerse) {
  const std::u16string T = kVerse1 + u" ";
  struct Case { int k, start, length, letters; };
  for (const Case c : {Case{1, 0, 3, 3}, Case{2, 4, 4, 7}, Case{3, 9, 6, 13}, Case{4, 16, 6, 19}}) {
    auto w = FindWord(T, c.k);
    ASSERT_TRUE(w) << c.k;
    EXPECT_EQ(w->start, c.start) << c.k;
    EXPECT_EQ(w->length, c.length) << c.k;
    EXPECT_EQ(w->lettersThrough, c.letters) << c.k;
  }
  EXPECT_FALSE(FindWord(T, 5));
  EXPECT_FALSE(FindWord(T, 0));
  EXPECT_FALSE(FindWord(T, -1));
}

TEST(LocateCore, LastWordOfASurahTextTakesItsBlank) {
  // A surah text ends with a blank; the scan appends another.
  const std::u16string T = kVerse1 + u" " + u"الحمد لله" + u" " + u" ";
  auto w = FindWord(T, 6);
  ASSERT_TRUE(w);
  EXPECT_EQ(T.substr(static_cast<size_t>(w->start), static_cast<size_t>(w->length)), u"لله ");
  EXPECT_FALSE(FindWord(T, 7));
}

TEST(LocateCore, LettersSkipBlanks) {
  const std::u16string T = kVerse1 + u" ";
  EXPECT_EQ(FindLetter(T, 1), 0);
  EXPECT_EQ(FindLetter(T, 4), 4);  // the alif of الله, after the blank
  EXPECT_EQ(FindLetter(T, 19), 21);
  EXPECT_FALSE(FindLetter(T, 20));
  EXPECT_FALSE(FindLetter(T, 0));
  for (int k = 1; k <= 19; ++k) EXPECT_NE(T[static_cast<size_t>(*FindLetter(T, k))], u' ');
}

TEST(LocateCore, PercentText) {
  struct Case { double value; const char16_t* text; };
  for (const Case c : {Case{7.5, u"% 07.50000"}, Case{100, u"% 100.00000"},
                       Case{7 * 100.0 / 19, u"% 36.84211"}, Case{4 * 100.0 / 19, u"% 21.05263"},
                       Case{24 * 100.0 / 322604, u"% 00.00744"}, Case{20 * 100.0 / 322604, u"% 00.00620"},
                       Case{0, u"% 00.00000"}, Case{17 * 100.0 / 4352, u"% 00.39063"},
                       Case{0.000005, u"% 00.00001"}, Case{0.000004999, u"% 00.00000"},
                       Case{99.999995, u"% 100.00000"}, Case{9.999995, u"% 10.00000"}})
    EXPECT_EQ(PercentText(c.value, u"."), c.text);
  EXPECT_EQ(PercentText(7.5, u","), u"% 07,50000");
}

#ifndef _WIN32
TEST(LocateCore, PercentFollowsTheLocale) {
  // The user's number settings decide the decimal separator: those of the C locale once the
  // program has set one, else those of the locale that the environment names. Arabic settings
  // write the Arabic decimal separator, as before the C locale took part.
  const std::string savedLocale = std::setlocale(LC_ALL, nullptr);
  const char* saved = std::getenv("LC_ALL");
  const std::string before = saved ? saved : "";
  struct Case { const char* environment; const char* cLocale; const char16_t* text; };
  for (const Case c : {Case{"de_DE.UTF-8", "C", u"% 07,50000"}, Case{"ar_EG.UTF-8", "C", u"% 07\u066B50000"},
                       Case{"ar_SA.UTF-8", "C", u"% 07\u066B50000"}, Case{"en_US.UTF-8", "C", u"% 07.50000"},
                       Case{"C", "C", u"% 07.50000"}, Case{"C", "fr_FR.UTF-8", u"% 07,50000"},
                       Case{"C", "ru_RU.UTF-8", u"% 07,50000"}, Case{"de_DE.UTF-8", "ar_EG.UTF-8", u"% 07\u066B50000"}}) {
    SCOPED_TRACE(std::string(c.environment) + " / " + c.cLocale);
    setenv("LC_ALL", c.environment, 1);
    if (!std::setlocale(LC_ALL, c.cLocale)) {
      std::setlocale(LC_ALL, savedLocale.c_str());
      GTEST_SKIP() << "the locale " << c.cLocale << " is not installed (Debian package locales-all)";
    }
    EXPECT_EQ(PercentText(7.5), c.text);
  }
  std::setlocale(LC_ALL, savedLocale.c_str());
  if (saved) setenv("LC_ALL", before.c_str(), 1);
  else unsetenv("LC_ALL");
}
#endif

}  // namespace

// ---------------------------------------------------------------------------- the commands

namespace {

class LocatorTest : public MainWindowTest {
 protected:
  // The marked range: the positions coloured blue and underlined.
  std::vector<int> marked() {
    std::vector<int> out;
    for (int p = 0; p < static_cast<int>(f.RichEdit1->Text().size()); ++p) {
      auto a = f.RichEdit1->AttributesAt(p);
      if (a.Color == ui::clBlue && a.Style == ui::fsUnderline) out.push_back(p);
    }
    return out;
  }
  std::vector<int> range(int start, int length) {
    std::vector<int> out;
    for (int p = start; p < start + length; ++p) out.push_back(p);
    return out;
  }
  void answer(const std::u16string& typed) { host.inputAnswers = {typed}; }
};

TEST_F(LocatorTest, WordAndLetterOfTheFirstVerse) {
  ASSERT_EQ(f.RichEdit1->Text(), kVerse1);
  answer(u"2");
  f.N22Click();
  ASSERT_EQ(host.inputs.size(), 1u);
  EXPECT_EQ(host.inputs[0].caption, u"الكلمة ذات الرقم");
  EXPECT_EQ(host.inputs[0].prompt, u"أدخل رقم الكلمة المراد البحث عنها");
  EXPECT_EQ(marked(), range(4, 4));
  EXPECT_EQ(f.RichEdit1->SelStart(), 4);
  EXPECT_EQ(f.RichEdit1->SelLength(), 4);
  EXPECT_FALSE(f.RichEdit1->HideSelection);
  EXPECT_EQ(f.Label2->Caption, u"الكلمة رقم 2=2   هي كلمة  'الله'   موقعها  % 36.84211");

  f.Unit1.n = 2;  // the letter locators leave the phrase count, the word locators end it
  answer(u"4");
  f.N29Click();
  EXPECT_EQ(f.Unit1.n, 2);
  EXPECT_EQ(host.inputs[1].caption, u" البحث عن الحرف ذو الرقم ");
  EXPECT_EQ(host.inputs[1].prompt, u"أدخل رقم الحرف المراد البحث عنه ");
  EXPECT_EQ(f.RichEdit1->SelStart(), 4);
  EXPECT_EQ(f.RichEdit1->SelLength(), 1);
  EXPECT_EQ(f.Label2->Caption, u"الحرف رقم 4 = 2.2   هو الحرف 'ا'   موقعه % 21.05263");
  // The word mark of the same showing stays beside the letter mark.
  EXPECT_EQ(marked(), range(4, 4));

  answer(u"4");
  f.N22Click();
  EXPECT_EQ(f.Unit1.n, 0);
  EXPECT_EQ(f.Label2->Caption, u"الكلمة رقم 4=2.2   هي كلمة  'الرحيم'   موقعها  % 100.00000");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(LocatorTest, WordAndLetterOfTheWholeTable) {
  const std::u16string ze = f.Unit1.ze;
  answer(u"5");
  f.N28Click();
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_EQ(f.RichEdit1->Text(), text::Verse(2, false));
  EXPECT_EQ(marked(), range(0, 5));  // الحمد
  EXPECT_EQ(f.Label2->Caption, u"الكلمة رقم 5=5   هي كلمة  'الحمد'   موقعها  % 00.00744");

  answer(u"20");
  f.N30Click();
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_EQ(f.RichEdit1->SelStart(), 0);
  EXPECT_EQ(f.RichEdit1->SelLength(), 1);
  EXPECT_EQ(f.Label2->Caption, u"الحرف رقم 20 = 2.2.5   هو الحرف 'ا'   موقعه % 00.00620");
  // Row 2 was already current: the earlier word mark stays.
  EXPECT_EQ(marked(), range(0, 5));

  // Another row becomes current: only the new mark shows.
  answer(u"1");
  f.N28Click();
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(marked(), range(0, 3));
  EXPECT_EQ(f.Label2->Caption, u"الكلمة رقم 1=1   هي كلمة  'بسم'   موقعها  % 00.00093");

  // The last letter of the table.
  answer(u"322604");
  f.N30Click();
  EXPECT_EQ(grid().Row(), 6237 - 1);
  EXPECT_NE(f.Label2->Caption.find(u"% 100.00000"), std::u16string::npos);
  EXPECT_EQ(f.Unit1.ze, ze);  // the status text stays
  EXPECT_EQ(rows(), 6237);
}

TEST_F(LocatorTest, TheTypedNumberIsShownAsTyped) {
  answer(u"007");
  f.N28Click();  // word 3 of verse 2
  EXPECT_EQ(f.Label2->Caption.rfind(u"الكلمة رقم 007=7   هي كلمة  'رب'", 0), 0u) << ui::ToUtf8(f.Label2->Caption);
}

TEST_F(LocatorTest, RangeAndNumberMessages) {
  const std::u16string words = u"قد تجاوزت عدد الكلمات الموجودة في النص";
  const std::u16string letters = u"لا يوجد هذا الرقم لقد تجاوزت الحدود";
  const std::u16string bad = u"هناك خطأ في كتابة الرقم";
  struct Case {
    void (TForm1::*command)();
    const char16_t* typed;
    std::u16string message;
  };
  const Case cases[] = {
      {&TForm1::N22Click, u"0", words},        {&TForm1::N22Click, u"-1", words},
      {&TForm1::N22Click, u"5", words},        {&TForm1::N28Click, u"86967", words},
      {&TForm1::N28Click, u"0", words},        {&TForm1::N29Click, u"20", letters},
      {&TForm1::N29Click, u"-3", letters},     {&TForm1::N30Click, u"322605", letters},
      {&TForm1::N30Click, u"0", letters},      {&TForm1::N22Click, u"abc", bad},
      {&TForm1::N28Click, u"2.5", bad},        {&TForm1::N29Click, u"99999999999", bad},
      {&TForm1::N30Click, u"1 2", bad},        {&TForm1::N22Click, u"-2147483648", words},
      {&TForm1::N30Click, u"-2147483648", letters}, {&TForm1::N29Click, u"-2147483649", bad},
      {&TForm1::N28Click, u"2147483648", bad}, {&TForm1::N29Click, u"-", bad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ui::ToUtf8(c.typed));
    host.messages.clear();
    answer(c.typed);
    (f.*c.command)();
    EXPECT_EQ(host.messages, std::vector<std::u16string>{c.message});
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(grid().Row(), 1);
  }
  // An empty or cancelled answer ends the command quietly.
  host.messages.clear();
  for (auto command : {&TForm1::N22Click, &TForm1::N28Click, &TForm1::N29Click, &TForm1::N30Click}) (f.*command)();
  EXPECT_TRUE(host.messages.empty());
  // Arabic-Indic digits are a number.
  answer(u"\u0662");
  f.N22Click();
  EXPECT_EQ(marked(), range(4, 4));
}

// A letter at exactly half a unit of the fifth decimal is rounded up: the 68 verses of 64
// letters hold 4352 letters, and letter 17 lies at 0.390625 %.
TEST_F(LocatorTest, APercentageHalfwayIsRoundedUp) {
  std::vector<int> verses;
  for (int i = 1; i <= 6236; ++i)
    if (Tri::nb_harf(f.ActiveVariant()[i - 1]) == 64) verses.push_back(i);
  ASSERT_EQ(verses.size(), 68u);
  grid().SetRowCount(69);
  for (int r = 1; r <= 68; ++r) f.WriteVerseRow(r, verses[static_cast<size_t>(r) - 1], f.ActiveVariant()[verses[static_cast<size_t>(r) - 1] - 1]);
  grid().SetRow(2);
  grid().SetRow(1);
  answer(u"17");
  f.N30Click();
  EXPECT_EQ(f.Label2->Caption, u"الحرف رقم 17 = 17   هو الحرف '" + std::u16string(1, cell(4, 1)[static_cast<size_t>(*FindLetter(cell(4, 1), 17))]) +
                                   u"'   موقعه % 00.39063");
}

// Under a locale that writes a decimal comma, set for the C library as the Qt application sets
// it and for the number settings of the environment, the percentage has one comma.
TEST_F(LocatorTest, ThePercentageUnderADecimalCommaLocale) {
  const std::string savedLocale = std::setlocale(LC_ALL, nullptr);
  const char* savedEnv = std::getenv("LC_ALL");
  const std::string before = savedEnv ? savedEnv : "";
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8", "ru_RU.UTF-8"}) {
    SCOPED_TRACE(name);
    if (!std::setlocale(LC_ALL, name)) {
      std::setlocale(LC_ALL, savedLocale.c_str());
      GTEST_SKIP() << "the locale " << name << " is not installed (Debian package locales-all)";
    }
    setenv("LC_ALL", name, 1);
    answer(u"2");
    f.N22Click();
    EXPECT_EQ(f.Label2->Caption, u"الكلمة رقم 2=2   هي كلمة  'الله'   موقعها  % 36,84211");
    answer(u"4");
    f.N29Click();
    EXPECT_EQ(f.Label2->Caption, u"الحرف رقم 4 = 2.2   هو الحرف 'ا'   موقعه % 21,05263");
  }
  std::setlocale(LC_ALL, savedLocale.c_str());
  if (savedEnv) setenv("LC_ALL", before.c_str(), 1);
  else unsetenv("LC_ALL");
}

TEST_F(LocatorTest, ShortcutsWorkOnlyWhileTheirItemsAreEnabled) {
  answer(u"2");
  press(ui::VK_F1, ui::ssCtrl);
  EXPECT_EQ(marked(), range(4, 4));
  answer(u"5");
  press(ui::VK_F2, ui::ssCtrl);
  EXPECT_EQ(grid().Row(), 2);
  answer(u"1");
  press(ui::VK_F3, ui::ssCtrl);
  EXPECT_EQ(f.RichEdit1->SelLength(), 1);
  answer(u"20");
  press(ui::VK_F4, ui::ssCtrl);
  EXPECT_NE(f.Label2->Caption.find(u"% 00.00620"), std::u16string::npos);
  // In the surah table the table locators are disabled; the display-box ones work.
  f.BitBtn2Click();
  host.inputs.clear();
  press(ui::VK_F2, ui::ssCtrl);
  press(ui::VK_F4, ui::ssCtrl);
  EXPECT_TRUE(host.inputs.empty());
  answer(u"1");
  press(ui::VK_F1, ui::ssCtrl);
  EXPECT_EQ(host.inputs.size(), 1u);
  // With an empty display box none of them runs.
  type(u"قققق");
  f.BitBtn1Click();
  f.BitBtn3Click();
  type(u"قققق");
  f.BitBtn1Click();
  host.inputs.clear();
  for (int k = 1; k <= 4; ++k) press(static_cast<ui::Word>(ui::VK_F1 + k - 1), ui::ssCtrl);
  EXPECT_TRUE(host.inputs.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(LocatorTest, LetterOfAnEmptyDisplayBox) {
  type(u"قققق");
  f.BitBtn1Click();
  ASSERT_TRUE(f.RichEdit1->Text().empty());
  const size_t asked = host.inputs.size();
  f.N29Click();
  EXPECT_EQ(host.messages, std::vector<std::u16string>{u"لايوجد نص لتبحث فيه"});
  EXPECT_EQ(host.inputs.size(), asked);
}

TEST_F(LocatorTest, LastWordOfASurahTextIsMarkedWithItsBlank) {
  f.BitBtn2Click();
  const std::u16string& fatiha = f.Unit1.souar[1];
  ASSERT_EQ(f.RichEdit1->Text(), fatiha);
  const int words = Tri::nb_kalimat(fatiha);
  answer(num::Str(words));
  f.N22Click();
  const int start = static_cast<int>(fatiha.rfind(u' ', fatiha.size() - 2)) + 1;
  EXPECT_EQ(marked(), range(start, static_cast<int>(fatiha.size()) - start));
  EXPECT_NE(f.Label2->Caption.find(u"'الضالين '"), std::u16string::npos);
  // Letter k never falls on a blank.
  answer(num::Str(Tri::nb_harf(fatiha)));
  f.N29Click();
  EXPECT_EQ(f.RichEdit1->SelLength(), 1);
  EXPECT_EQ(f.RichEdit1->SelText(), u"ن");
  EXPECT_NE(f.Label2->Caption.find(u"% 100.00000"), std::u16string::npos);
}

}  // namespace
