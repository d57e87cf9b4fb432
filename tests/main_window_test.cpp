// The program's start-up, the main window's state routines, the verse and surah views, the
// display box and the letter box, driven as the front end drives them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "main_window/main_window.h"
#include "main_window/program_forms.h"
#include "text/tri.h"
#include "tool_windows/about_box.h"
#include "tool_windows/choose_surahs_window.h"
#include "tool_windows/choose_verses_window.h"
#include "tool_windows/factorisation_window.h"
#include "tool_windows/goto_verse_dialog.h"
#include "tool_windows/notebook_window.h"
#include "tool_windows/phrase_list_window.h"
#include "tool_windows/word_table_window.h"
#include "ui/scripted_host.h"
#include "ui/utf.h"

namespace {

// The two texts differ in the word count alone. Joining the conjunction to the next word removes a
// blank and no letter, so the words fall from 86966 to 77432 while verses and letters stay. The
// comparisons are exact, so the runs of blanks between the parts count as well.
const std::u16string kStartStatus = u"عدد الآيات 6236     مجموع الكلمات 86966      مجموع الحروف 322604";
const std::u16string kJoinedStatus = u"عدد الآيات 6236     مجموع الكلمات 77432      مجموع الحروف 322604";

// A fresh program, its main window shown maximised as the front end shows it.
class MainWindow : public ::testing::Test {
 protected:
  // Show comes before Resized because the first showing is what cuts the surah texts, and the
  // layout test relies on the 1280 by 800 given here. The form pointer is borrowed from the
  // program and is valid as long as the program lives.
  void SetUp() override {
    program = std::make_unique<app::Project1>(host);
    form = &program->Form1();
    form->Show();
    form->Resized(1280, 800);
  }

  // The positions of the display box that are red.
  std::vector<int> RedPositions() const {
    // Walks the text one UTF-16 code unit at a time and returns the red positions in rising order,
    // counted from 0. Expected lists must therefore be in rising order too, since vectors are
    // compared element by element.
    std::vector<int> red;
    const int size = static_cast<int>(form->RichEdit1->Text().size());
    for (int i = 0; i < size; ++i)
      if (form->RichEdit1->AttributesAt(i).Color == ui::clRed) red.push_back(i);
    return red;
  }
  // Gives the positions from the start up to, but not including, start plus length: Span(4, 4) is
  // 4, 5, 6, 7. A length of 0 gives an empty list.
  static std::vector<int> Span(int from, int length) {
    std::vector<int> v;
    for (int i = 0; i < length; ++i) v.push_back(from + i);
    return v;
  }
  std::vector<std::u16string> Letters() const { return form->ListBox1->Items.items(); }
  const ui::Strings& Options() const { return form->RadioGroup1->Items; }
  // A reference, not a copy, so a test can set search fields directly and the window's routines
  // see them at the next call.
  Unit1State& U() { return form->Unit1; }

  // The host is declared before the program and so is destroyed after it. The program keeps
  // writing to this host, as the clipboard test shows, so swapping the two members would leave it
  // with a dead host during its teardown.
  ui::ScriptedHost host;
  std::unique_ptr<app::Project1> program;
  TForm1* form = nullptr;
};

// ---------------------------------------------------------------------------- start-up

TEST_F(MainWindow, ProgramCreatesNineWindowsInOrder) {
  ui::Application& app = program->Application();
  EXPECT_EQ(app.Title, u"Zendrik");
  EXPECT_EQ(app.HintPause, 0);
  EXPECT_EQ(app.HintHidePause, 20000);
  std::vector<std::u16string> names;
  for (ui::Form* f : app.Forms()) names.push_back(f->Name);
  // The list is compared in order, so creating a window earlier or later fails here even when the
  // set of windows is the same. Note that propose stands between Form4 and Form5.
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Form1", u"Form2", u"Form3", u"Form4", u"propose", u"Form5",
                                                u"Form6", u"Ikhtiyar_Souar", u"Form8"}));
  EXPECT_EQ(app.MainForm(), form);
  ProgramForms& forms = program->Forms();
  // The main window is reached by several routes: the program, the application, the forms record
  // and the window's own state. Comparing addresses makes sure they lead to one object and not to
  // a second instance.
  EXPECT_EQ(forms.Form1, form);
  EXPECT_EQ(forms.Form8, &program->Form8());
  EXPECT_EQ(U().Form1, form);
  EXPECT_EQ(form->Caption, u"Zendrik - الإصدار الثاني");
  EXPECT_EQ(program->Form2().Caption, u"إختيار آية كريمة");
  EXPECT_EQ(program->Form3().Caption, u"فرز الكلمات");
  EXPECT_EQ(program->Form4().Caption, u"قائمة العبارات");
  EXPECT_EQ(program->propose().Caption, u"حول البرنامج - الإصدار الثاني");
  EXPECT_EQ(program->Form5().Caption, u"دفتر الملاحظات");
  EXPECT_EQ(program->Ikhtiyar_Souar().Caption, u"إختيار سُور من الجدول");
  EXPECT_EQ(program->Form8().Caption, u"إختيار آيات لعرضها في الجدول");
}

TEST_F(MainWindow, CreationFillsTheVerseTableAndTheStatusLine) {
  // These three flags steer much of what follows. ayat is true while the table holds verses and
  // false for surahs, waw is true once the conjunction is joined, and clos stays true until the
  // window is closed.
  EXPECT_TRUE(U().ayat);
  EXPECT_FALSE(U().waw);
  EXPECT_TRUE(U().clos);
  EXPECT_EQ(U().ze, kStartStatus);
  EXPECT_EQ(form->Label2->Caption, kStartStatus);
  EXPECT_EQ(form->AllVersesStatus(), kStartStatus);  // what the table's text column counts
  EXPECT_EQ(U().nab, (std::array<char16_t, 6>{u'ك', u'ل', u'م', u'ن', u'ه', u'ة'}));

  ui::StringGrid& g = *form->StringGrid1;
  ASSERT_EQ(g.ColCount(), 8);
  // Row 0 is the header, so 6236 verses need 6237 rows and verse k stands in row k.
  ASSERT_EQ(g.RowCount(), 6237);
  EXPECT_EQ(g.RowCells(0), (std::vector<std::u16string>{u"index", u"الترتيب", u"إسم السورة", u"رقم الآية",
                                                         u"نص الآية الكريمة", u"عدد الكلمات", u"عدد الحروف", u"التكرار"}));
  EXPECT_EQ(g.RowCells(1), (std::vector<std::u16string>{u"1", u"1", u"001-الفاتحة", u"1", u"بسم الله الرحمن الرحيم",
                                                         u"4", u"19", u"0"}));
  EXPECT_EQ(g.RowCells(5)[4], u"اياك نعبد و اياك نستعين");  // the apart variant
  // The conjunction standing apart counts as a word of its own, which makes five here. The joined
  // variant of the same verse counts four.
  EXPECT_EQ(g.RowCells(5)[5], u"5");
  EXPECT_EQ(g.RowCells(6236), (std::vector<std::u16string>{u"6236", u"6236", u"114-الناس", u"6", u"من الجنه و الناس",
                                                            u"4", u"13", u"0"}));
  // A width of 0 is how a column is hidden: the index in column 0 and the repetition count in
  // column 7 are present in the row data but not seen.
  EXPECT_EQ(g.ColWidths(), (std::vector<int>{0, 64, 99, 82, 484, 91, 83, 0}));

  // The first list holds the joined variant and the second the apart one. Both count from 0 while
  // the table counts from 1, so entry 6235 is the verse of row 6236.
  EXPECT_EQ(form->ValueListEditor1.Count(), 6236);
  EXPECT_EQ(form->ValueListEditor2.Count(), 6236);
  EXPECT_EQ(form->ValueListEditor1[6235], u"من الجنه والناس");
  EXPECT_EQ(form->ValueListEditor3.Count(), 0);
  EXPECT_FALSE(form->Lis->Visible);
  EXPECT_TRUE(form->Lis->Sorted());
  EXPECT_EQ(form->SaveDialog1.Filter, u"Word|*.doc");
  EXPECT_EQ(form->ActiveControl(), form->StringGrid1);
}

TEST_F(MainWindow, CreationSetsCaptionsHintsAndStates) {
  EXPECT_EQ(form->BitBtn1->Caption, u"بحث\nEnter");
  EXPECT_EQ(form->BitBtn2->Caption, u"عرض سور القرآن\nF4");
  EXPECT_EQ(form->BitBtn3->Caption, u"عرض آيات القرآن\nF3");
  EXPECT_EQ(form->BitBtn4->Caption, u"الإنتقال إلى الآية رقم\nF5");
  EXPECT_EQ(form->BitBtn5->Caption, u"دمج واو العطف\nF2");
  EXPECT_EQ(form->BitBtn1->Hint, u"للبحث في الآيات الموجودة في الجدول   Ctrl+Enter\r"
                                 u"للبحث المستقل أي المطابق إضغط بزر الفأرة الأيمن وأشّر على المطابق");
  EXPECT_EQ(form->BitBtn5->Hint, u"عرض كل آيات وسور القرآن الكريم بدمج واو العطف أو فصلها حسب ما هو مكتوب على هذا الزر");
  EXPECT_EQ(form->Edit1->Text, u" ابحث حسب الرسم الأول (+)");
  EXPECT_EQ(form->Edit1->Popup, form->PopupMenu5);
  EXPECT_EQ(form->BitBtn1->Popup, form->PopupMenu3);
  EXPECT_EQ(form->StringGrid1->Popup, form->PopupMenu1);
  EXPECT_EQ(form->N6->Caption, u"إحصاء حروف الجدول       ");
  EXPECT_FALSE(form->BitBtn3->Enabled);
  EXPECT_TRUE(form->BitBtn2->Enabled);
  EXPECT_TRUE(form->BitBtn4->Enabled);
  EXPECT_TRUE(form->BitBtn5->Enabled);
  EXPECT_EQ(form->RadioGroup1->Caption, u" الترتيب حسب ");
  EXPECT_EQ(Options().items(), (std::vector<std::u16string>{u" ترتيب المصحف", u" بدايات الآيات", u" نهايات الآيات",
                                                             u" عدد الكلمات", u" عدد الحروف"}));
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
  EXPECT_FALSE(form->Gauge1->Visible);
  EXPECT_EQ(form->Gauge1->Top, form->Label2->Top + 9);
}

TEST_F(MainWindow, ViewBarReadsRightToLeft) {
  // From right to left: search button, search box, variant, all verses, all surahs, go to verse.
  auto* p = form->Panel2;
  // Each right edge must equal the left edge of the control before it, and the last control ends
  // at 0. Together the checks prove that the six controls fill the bar with no gap and no overlap.
  EXPECT_EQ(form->BitBtn1->Right(), p->ClientW());
  EXPECT_EQ(form->Edit1->Right(), form->BitBtn1->Left);
  EXPECT_EQ(form->BitBtn5->Right(), form->Edit1->Left);
  EXPECT_EQ(form->BitBtn3->Right(), form->BitBtn5->Left);
  EXPECT_EQ(form->BitBtn2->Right(), form->BitBtn3->Left);
  EXPECT_EQ(form->BitBtn4->Right(), form->BitBtn2->Left);
  EXPECT_EQ(form->BitBtn4->Left, 0);
  EXPECT_EQ(form->BitBtn4->Width, 150);

  // Top to bottom: view bar, display box, status line, letter box, ordering selector, table.
  struct Band { ui::Control* c; int top, height; };
  // Each top is the sum of the heights above it: 60, then 60 + 152 = 212, 212 + 35 = 247, 247 +
  // 118 = 365. Changing one height moves every band below it, so the later tops must be changed
  // along with it.
  for (Band b : {Band{p, 0, 60}, Band{form->RichEdit1, 60, 152}, Band{form->Label2, 212, 35},
                 Band{form->ListBox1, 247, 118}, Band{form->RadioGroup1, 365, 66}}) {
    EXPECT_EQ(b.c->Top, b.top) << ui::ToUtf8(b.c->Name);
    EXPECT_EQ(b.c->Height, b.height) << ui::ToUtf8(b.c->Name);
  }
  // The table begins where the last band ends, 365 + 66 = 431, and takes whatever height the panel
  // has left.
  EXPECT_EQ(form->StringGrid1->Top, 431);
  EXPECT_EQ(form->StringGrid1->Bottom(), form->Panel1->ClientH());
}

TEST_F(MainWindow, FirstShowingShowsVerseOneWithItsLetters) {
  EXPECT_EQ(form->RichEdit1->Text(), u"بسم الله الرحمن الرحيم");
  EXPECT_TRUE(RedPositions().empty());
  EXPECT_EQ(form->RichEdit1->SelStart(), 0);
  EXPECT_EQ(form->RichEdit1->SelLength(), 0);
  // Ten is the number of different letters. The verse has 19 letters in all, which is the figure
  // in the table's letter column.
  EXPECT_EQ(Letters().front(), u"عدد الحروف 10");
}

TEST_F(MainWindow, SurahTextsAreCutFromTheActiveVariant) {
  std::u16string first;
  // A surah text is its verses in order, each followed by one blank, so the text also ends in a
  // blank. The seven verses of the first surah are taken from the apart list because that variant
  // is active at the start.
  for (int k = 1; k <= 7; ++k) first += form->ValueListEditor2[k - 1] + u" ";
  EXPECT_EQ(U().souar[1], first);
  // The last verse has 16 characters in the apart variant and its closing blank makes 17. In the
  // joined variant one blank fewer leaves 16.
  EXPECT_EQ(U().souar[114].substr(U().souar[114].size() - 17), u"من الجنه و الناس ");
  // Surah numbers are used as indices without an offset, so entry 0 must stay empty, as must the
  // entries past 114.
  EXPECT_TRUE(U().souar[0].empty());
  for (size_t i = 115; i < U().souar.size(); ++i) EXPECT_TRUE(U().souar[i].empty()) << i;
  EXPECT_EQ(Tri::nb_kalimat(U().souar[2]), 6948);
  EXPECT_EQ(Tri::nb_harf(U().souar[2]), 25613);
  size_t total = 0;
  for (int k = 1; k <= 114; ++k) total += U().souar[static_cast<size_t>(k)].size();
  EXPECT_EQ(total, 403334u + 6236u);  // every verse and its one blank
}

TEST(MainWindowBeforeShowing, SurahTextsWaitForTheFirstShowing) {
  // The fixture is no use here because its SetUp already shows the window. This test builds its
  // own program to look at the state between creation and first showing.
  ui::ScriptedHost host;
  app::Project1 program(host);
  TForm1& form = program.Form1();
  EXPECT_TRUE(form.Unit1.souar[1].empty());
  EXPECT_EQ(form.RichEdit1->Text(), u"بسم الله الرحمن الرحيم");
  // Until the first showing the letter box still carries one starting line and no tally, although
  // the display box already has the verse text.
  EXPECT_EQ(form.ListBox1->Items.items(), std::vector<std::u16string>{u"بسم الله"});
  // The other windows are created along with the main one but must stay hidden until they are
  // asked for.
  for (ui::Form* f : program.Application().Forms()) {
    if (f != &form) {
      EXPECT_FALSE(f->Visible) << ui::ToUtf8(f->Name);
    }
  }
  form.Show();
  EXPECT_FALSE(form.Unit1.souar[1].empty());
  EXPECT_FALSE(form.Unit1.souar[114].empty());
}

// ---------------------------------------------------------------------------- views

TEST_F(MainWindow, VariantSwitchInTheVerseTable) {
  // The button toggles between the variants, and its caption names what the next click will do,
  // not what is shown: it offers to join while the conjunction is apart and to separate once it is
  // joined.
  form->BitBtn5->Click();
  EXPECT_TRUE(U().waw);
  EXPECT_EQ(form->BitBtn5->Caption, u"فصل واو العطف\nF2");
  EXPECT_EQ(U().ze, kJoinedStatus);
  EXPECT_EQ(form->Label2->Caption, kJoinedStatus);
  // Cell takes the column first and then the row, so this is the text column of verse 5. RowCells
  // goes the other way round, row first and then an index into the columns.
  EXPECT_EQ(form->StringGrid1->Cell(4, 5), u"اياك نعبد واياك نستعين");
  EXPECT_EQ(form->StringGrid1->Cell(5, 5), u"4");
  EXPECT_EQ(U().souar[114].substr(U().souar[114].size() - 16), u"من الجنه والناس ");

  form->BitBtn5->Click();
  EXPECT_FALSE(U().waw);
  EXPECT_EQ(form->BitBtn5->Caption, u"دمج واو العطف\nF2");
  EXPECT_EQ(U().ze, kStartStatus);
}

TEST_F(MainWindow, AllSurahs) {
  form->BitBtn2->Click();
  EXPECT_FALSE(U().ayat);
  ui::StringGrid& g = *form->StringGrid1;
  ASSERT_EQ(g.ColCount(), 7);
  ASSERT_EQ(g.RowCount(), 115);
  EXPECT_EQ(g.RowCells(0), (std::vector<std::u16string>{u"الترتيب", u"رقم السورة", u"إسم السورة", u"عدد الآيات",
                                                         u"عدد الكلمات", u"عدد الحروف", u"التكرار"}));
  // Apart from the running number in the first column, the figures are padded with zeros to a
  // fixed width: three digits for surah and verse numbers, four for words, five for letters.
  // Figures of equal width compare as text in the same order as the numbers.
  EXPECT_EQ(g.RowCells(1), (std::vector<std::u16string>{u"1", u"001", u"الفاتحة", u"007", u"0031", u"00139", u"0"}));
  EXPECT_EQ(g.RowCells(2), (std::vector<std::u16string>{u"2", u"002", u"البقرة", u"286", u"6948", u"25613", u"0"}));
  EXPECT_EQ(g.RowCells(114), (std::vector<std::u16string>{u"114", u"114", u"الناس", u"006", u"0021", u"00080", u"0"}));
  EXPECT_EQ(g.ColWidth(4), 90);
  EXPECT_EQ(g.ColWidth(6), 0);
  EXPECT_EQ(g.Row(), 1);

  EXPECT_TRUE(U().ze.empty());
  EXPECT_TRUE(form->Label2->Caption.empty());
  // The button of the view on screen is disabled and the other one enabled. Going to a verse needs
  // verse rows, so that button is off here as well.
  EXPECT_TRUE(form->BitBtn3->Enabled);
  EXPECT_TRUE(form->BitBtn5->Enabled);
  EXPECT_FALSE(form->BitBtn2->Enabled);
  EXPECT_FALSE(form->BitBtn4->Enabled);
  EXPECT_TRUE(form->RadioGroup1->Enabled);
  EXPECT_FALSE(form->N8->Enabled);
  EXPECT_TRUE(form->N20->Enabled);
  // Options 1 and 2 change their wording with the view, while the list keeps its five entries.
  EXPECT_EQ(Options()[1], u" إسم السورة");
  EXPECT_EQ(Options()[2], u" عدد الآيات");
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);

  // Filling the table selects row 1, so the display box already shows the first surah without a
  // click.
  EXPECT_EQ(form->RichEdit1->Text(), U().souar[1]);
  EXPECT_EQ(Letters()[1], u"--------------");
  // A line is four digits, the three characters of the equals sign with its blanks, and the
  // letter: 4 + 3 + 1 = 8. Verse tallies use three digits.
  EXPECT_EQ(Letters()[2].size(), 8u) << "counts of a surah are written 0000";
}

TEST_F(MainWindow, VariantSwitchInTheSurahTableChangesWordsNotLetters) {
  form->BitBtn2->Click();
  form->BitBtn5->Click();
  ui::StringGrid& g = *form->StringGrid1;
  EXPECT_FALSE(U().ayat);
  EXPECT_EQ(g.RowCount(), 115);
  // Two conjunctions of the first surah merge with the next word, so 31 words become 29. In the
  // second surah 6948 becomes 6117, a drop of 831, and the letter columns stay as they were.
  EXPECT_EQ(g.RowCells(1)[4], u"0029");
  EXPECT_EQ(g.RowCells(1)[5], u"00139");
  EXPECT_EQ(g.RowCells(2)[4], u"6117");
  EXPECT_EQ(g.RowCells(2)[5], u"25613");
  EXPECT_EQ(form->RichEdit1->Text(), U().souar[1]);
  EXPECT_EQ(form->BitBtn5->Caption, u"فصل واو العطف\nF2");
}

TEST_F(MainWindow, ReturningToTheVerseTableRestoresItsLayout) {
  form->BitBtn2->Click();
  form->BitBtn3->Click();
  ui::StringGrid& g = *form->StringGrid1;
  EXPECT_TRUE(U().ayat);
  ASSERT_EQ(g.ColCount(), 8);
  EXPECT_EQ(g.RowCount(), 6237);
  EXPECT_EQ(g.RowCells(0)[4], u"نص الآية الكريمة");
  EXPECT_EQ(g.RowCells(0)[7], u"التكرار");
  // The return sets 560 and 80, not the 484 and 83 found after creation, so the two layouts must
  // not be expected to match.
  EXPECT_EQ(g.ColWidth(4), 560);
  EXPECT_EQ(g.ColWidth(6), 80);
  EXPECT_EQ(g.ColWidth(7), 0);
  EXPECT_EQ(g.RowCells(6236)[2], u"114-الناس");
  EXPECT_EQ(U().ze, kStartStatus);
  EXPECT_FALSE(form->BitBtn3->Enabled);
  EXPECT_TRUE(form->BitBtn2->Enabled);
  EXPECT_TRUE(form->BitBtn4->Enabled);
  EXPECT_TRUE(form->N8->Enabled);
  EXPECT_FALSE(form->N20->Enabled);
  EXPECT_EQ(Options()[1], u" بدايات الآيات");
  EXPECT_EQ(Options()[2], u" نهايات الآيات");
  EXPECT_EQ(form->RichEdit1->Text(), u"بسم الله الرحمن الرحيم");
}

TEST_F(MainWindow, AllVersesAgainKeepsTheUsersColumnWidths) {
  ui::StringGrid& g = *form->StringGrid1;
  g.SetColWidth(4, 300);
  g.SetColWidth(6, 50);
  // A changed cell, a shortened table and a foreign status text are planted first. If the command
  // left any of them alone, the checks below would find it, while the column widths set above must
  // survive.
  g.SetCell(4, 3, u"x");
  g.SetRowCount(10);
  U().ze = u"something else";
  form->BitBtn3Click();  // F3 runs the command whether or not the button is enabled
  EXPECT_EQ(g.ColWidth(4), 300);
  EXPECT_EQ(g.ColWidth(6), 50);
  EXPECT_EQ(g.RowCount(), 6237);
  EXPECT_EQ(g.Cell(4, 3), form->ValueListEditor2[2]);
  EXPECT_EQ(U().ze, kStartStatus);
  EXPECT_EQ(form->Label2->Caption, kStartStatus);
}

TEST_F(MainWindow, ViewsDropTheSixthOptionAndHideTheRepetitionColumn) {
  for (bool surahs : {false, true}) {
    SCOPED_TRACE(surahs ? "all surahs" : "all verses");
    // Each pass adds a sixth option, so the count goes from 5 to 6 and must come back to 5. The
    // second pass starts from the state that the first one left.
    form->RadioGroup1->Items.Add(u" التكرار");
    form->StringGrid1->SetColWidth(surahs ? 7 : 6, 80);
    U().n = 2;
    U().j = 3;
    // The handlers are called directly because the button for all verses is disabled while the
    // verse table is shown.
    if (surahs) form->BitBtn2Click(); else form->BitBtn3Click();
    EXPECT_EQ(Options().Count(), 5);
    EXPECT_EQ(form->StringGrid1->ColWidth(form->StringGrid1->ColCount() - 1), 0);
    EXPECT_EQ(U().n, 0);
    EXPECT_EQ(U().j, 0);
    EXPECT_FALSE(form->Gauge1->Visible);
  }
}

TEST_F(MainWindow, ViewsChooseMushafOrderAtTheRightMoment) {
  // The ordering that choosing option 0 starts sees a fresh surah table (all surahs, last
  // step), and only the two rows of a cut table (all verses, before the rows are written).
  std::vector<int> rowsSeen;
  // The recorder replaces the window's own ordering handler, so nothing is sorted in this test. It
  // notes how many rows the table had at the moment the option changed.
  form->RadioGroup1->OnClick = [&] { rowsSeen.push_back(form->StringGrid1->RowCount()); };
  form->RadioGroup1->SetItemIndex(3);
  // Choosing option 3 has already fired the recorder, so its entry is dropped before the command
  // under test runs.
  rowsSeen.clear();
  form->BitBtn2Click();
  EXPECT_EQ(rowsSeen, std::vector<int>{115});
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);

  form->BitBtn2Click();  // option 0 already chosen: nothing runs
  EXPECT_EQ(rowsSeen, std::vector<int>{115});

  form->RadioGroup1->SetItemIndex(4);
  rowsSeen.clear();
  form->BitBtn3Click();
  // Two rows are the header and one data row. Ordering at this point costs next to nothing,
  // whereas after the fill it would have 6236 rows to work on.
  EXPECT_EQ(rowsSeen, std::vector<int>{2});
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
}

// ---------------------------------------------------------------------------- window state

TEST_F(MainWindow, BitSetsTheCommandsThatNeedAResult) {
  struct Case {
    bool surahs, scope;
    int a;
    bool n8, n7, n20, bitBtn4, n6;
  };
  // With the scope switch off and no result, the statistics of the current view stay open, but
  // going to a verse and counting the table's letters are closed. With the switch on, a result of
  // 0 closes all five commands, and a result above 0 opens those that suit the view.
  const Case cases[] = {
      {false, false, 0, true, true, false, false, false},
      {false, true, 0, false, false, false, false, false},
      {false, true, 5, true, true, false, true, true},
      {true, false, 0, false, true, true, false, false},
      {true, true, 0, false, false, false, false, false},
      {true, true, 3, false, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "surahs " << c.surahs << " scope " << c.scope << " a " << c.a);
    if (c.surahs) form->BitBtn2Click(); else form->BitBtn3Click();
    // The view command runs first because it sets these items itself. The switch, the item forced
    // off and the status text must come after it, or bit would be judged on leftovers of the view
    // change.
    form->N88->Checked = c.scope;
    form->N20->Enabled = false;
    U().ze = u"نتيجة";
    form->bit(c.a);
    EXPECT_TRUE(form->BitBtn3->Enabled);
    EXPECT_EQ(form->BitBtn4->Enabled, c.bitBtn4);
    EXPECT_EQ(form->N6->Enabled, c.n6);
    EXPECT_EQ(form->N8->Enabled, c.n8);
    EXPECT_EQ(form->N7->Enabled, c.n7);
    EXPECT_EQ(form->N20->Enabled, c.n20) << "left alone in the verse table";
    EXPECT_EQ(form->Label2->Caption, u"نتيجة");
    EXPECT_TRUE(form->RadioGroup1->Enabled);
  }
}

TEST_F(MainWindow, NoResultsState) {
  // Starts from a selected row far beyond the two rows that remain, so the selection has to cope
  // with the table shrinking under it.
  form->StringGrid1->SetRow(40);
  const std::u16string before = form->Label2->Caption;
  form->nigatif(0);
  ui::StringGrid& g = *form->StringGrid1;
  // The table is not cut down to its header: one blank data row stays, so row 1 can still be read.
  EXPECT_EQ(g.RowCount(), 2);
  for (const auto& cell : g.RowCells(1)) EXPECT_TRUE(cell.empty());
  EXPECT_TRUE(form->RichEdit1->Text().empty());
  EXPECT_EQ(form->ListBox1->Count(), 0);
  EXPECT_EQ(U().ze, u"لا يوجد نتائج");
  EXPECT_EQ(form->Label2->Caption, before) << "the status line waits for bit";

  form->bit(0);
  EXPECT_EQ(form->Label2->Caption, u"لا يوجد نتائج");
  EXPECT_FALSE(form->RadioGroup1->Enabled) << "two rows: nothing to order";
  EXPECT_FALSE(form->BitBtn4->Enabled);
  EXPECT_FALSE(form->N6->Enabled);
  EXPECT_TRUE(form->N8->Enabled);
  EXPECT_TRUE(form->N7->Enabled);

  // Neither a resize nor a selection brings a row back into the empty display box.
  g.SetCell(4, 1, u"قال");
  form->Resized(1000, 700);
  EXPECT_TRUE(form->RichEdit1->Text().empty());
  // A third row makes it possible to select a row other than the current one, which tries the
  // selection path as well as the resize.
  g.SetRowCount(3);
  g.SetCell(4, 2, u"قال");
  g.UserSelectRow(2);
  EXPECT_TRUE(form->RichEdit1->Text().empty());
  EXPECT_EQ(form->ListBox1->Count(), 0);
}

TEST_F(MainWindow, ViewResetEmptiesAndEnables) {
  // The items are switched off by hand first, so finding them on afterwards can be credited to
  // tormel.
  for (ui::MenuItem* item : {form->N7, form->N6, form->N26, form->N38, form->N41}) item->Enabled = false;
  form->tormel();
  EXPECT_TRUE(form->RichEdit1->Text().empty());
  EXPECT_TRUE(form->Label2->Caption.empty());
  EXPECT_TRUE(U().ze.empty());
  for (ui::MenuItem* item : {form->N7, form->N6, form->N26, form->N38, form->N41}) EXPECT_TRUE(item->Enabled);
  EXPECT_TRUE(form->N8->Enabled);
  EXPECT_FALSE(form->N20->Enabled);
}

TEST_F(MainWindow, CloseStopsResizesFromShowingRows) {
  form->nigatif(0);
  form->bit(0);
  form->Close();
  EXPECT_FALSE(U().clos);
  EXPECT_TRUE(program->Application().Terminated());
  // The box is given a text because an empty box stops a resize from showing a row in any case.
  // With text in the box and in row 1, the closed flag is what keeps the x in place.
  form->RichEdit1->SetText(u"x");
  form->StringGrid1->SetCell(4, 1, u"قال");
  form->Resized(800, 600);
  EXPECT_EQ(form->RichEdit1->Text(), u"x");
}

// ---------------------------------------------------------------------------- rows in the display box

TEST_F(MainWindow, SelectingARowShowsItsVerseOrSurah) {
  form->StringGrid1->UserSelectRow(5);
  EXPECT_EQ(form->RichEdit1->Text(), u"اياك نعبد و اياك نستعين");
  // Selecting a row changes the display box and leaves the counts of the whole table in the status
  // line.
  EXPECT_EQ(form->Label2->Caption, kStartStatus);

  form->BitBtn2Click();
  form->StringGrid1->UserSelectRow(114);
  EXPECT_EQ(form->RichEdit1->Text(), U().souar[114]);
  // A resize shows the current row again. In the surah view it has to take the surah text, not a
  // cell of the table.
  form->Resized(900, 600);
  EXPECT_EQ(form->RichEdit1->Text(), U().souar[114]);
}

TEST_F(MainWindow, LetterBoxOfVerseOneSorted) {
  const std::vector<std::u16string> lines = Letters();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], u"عدد الحروف 10");
  EXPECT_EQ(lines[1], u"--------------");
  std::vector<std::u16string> counts;
  for (size_t i = 2; i < lines.size(); ++i) counts.push_back(lines[i].substr(0, 3));
  // The counts rise because the ascending switch is on at the start. They add up to 5 x 1 + 2 x 2
  // + 2 x 3 + 4 = 19, the letters of the verse.
  EXPECT_EQ(counts, (std::vector<std::u16string>{u"001", u"001", u"001", u"001", u"001", u"002", u"002", u"003",
                                                 u"003", u"004"}));
  EXPECT_EQ(lines.back(), u"004 = ل");
}

TEST_F(MainWindow, LetterBoxOfVerseOneInOrderOfAppearance) {
  // Setting the mark directly does not rebuild the list, so the verse is shown again by the next
  // call with the switch off.
  form->N87->Checked = false;
  form->tormel_2(u"بسم الله الرحمن الرحيم", u"000", false);
  const std::vector<std::u16string> lines = Letters();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], u"عدد الحروف 10");
  EXPECT_EQ(lines[1], u"--------------");
  std::u16string order;
  for (size_t i = 2; i < lines.size(); ++i) order += lines[i].back();
  EXPECT_EQ(order, u"بسمالهرحني");
  EXPECT_EQ(lines[2], u"001 = ب");
  // Index 5 is the fourth letter met, after the two heading lines. It occurs three times in the
  // verse.
  EXPECT_EQ(lines[5], u"003 = ا");
}

TEST_F(MainWindow, LetterBoxTalliesLettersOfEveryBlockAndForgetsThemAfterwards) {
  form->N87->Checked = false;
  // Letters from the first block, the Arabic one, the Arabic presentation forms and the last
  // block of 16-bit code units, interleaved.
  form->tormel_2(u"a\uFEFBب\uFF41 بa\uFF41\uFEFB", u"000", false);
  EXPECT_EQ(Letters(), (std::vector<std::u16string>{u"عدد الحروف 4", u"--------------", u"002 = a", u"002 = \uFEFB",
                                                    u"002 = ب", u"002 = \uFF41"}));
  // The next text counts afresh: nothing of the one before stays.
  form->tormel_2(u"\uFF41ب", u"000", false);
  EXPECT_EQ(Letters(), (std::vector<std::u16string>{u"عدد الحروف 2", u"--------------", u"001 = \uFF41", u"001 = ب"}));
}

TEST_F(MainWindow, LetterBoxListsLettersOnlyAndLongCountsInFull) {
  form->N87->Checked = false;
  // Digits, blanks and the dash are left out, so one letter remains. The pattern of three zeros is
  // a minimum width: 1200 is written with its four digits and is not cut.
  std::u16string text(1200, u'ب');
  text += u" 12 - ";
  form->tormel_2(text, u"000", false);
  EXPECT_EQ(Letters(), (std::vector<std::u16string>{u"عدد الحروف 1", u"--------------", u"1200 = ب"}));
}

TEST_F(MainWindow, ColouringInTheVerseTable) {
  const std::u16string verse1 = u"بسم الله الرحمن الرحيم";
  const std::u16string verse2 = u"الحمد لله رب العلمين";
  struct Case {
    const char* what;
    std::u16string text, s;
    std::vector<int> red;
  };
  // In the first verse the searched beginning is found at 9 and at 16. Overlapping finds at 0 and
  // 1 merge into 0 to 2. The three-letter word is found at 5, but the colour starts one position
  // earlier and covers 4 to 7. After a blank that earlier position is the blank itself, giving 5
  // to 8, and at the first character there is nothing before it, so only 0 to 2 turn red.
  const std::vector<Case> cases = {
      {"one phrase", verse1, u"الله", Span(4, 4)},
      {"every occurrence", verse1, u"الر", [] { auto v = Span(9, 3); auto w = Span(16, 3); v.insert(v.end(), w.begin(), w.end()); return v; }()},
      {"overlapping occurrences", u"ففف", u"فف", Span(0, 3)},
      {"lillah inside allah", verse1, u"لله", Span(4, 4)},
      {"lillah after a blank", verse2, u"لله", Span(5, 4)},
      {"lillah at the first character", u"لله ما في السموت", u"لله", Span(0, 3)},
      {"the placeholder colours nothing", u" ابحث حسب الرسم الأول (+) x", u" ابحث حسب الرسم الأول (+)", {}},
      {"no occurrence", verse1, u"قال", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    U().s = c.s;
    U().j = static_cast<int>(c.s.size());
    form->tormel_2(c.text, u"000", false);
    EXPECT_EQ(form->RichEdit1->Text(), c.text);
    EXPECT_EQ(RedPositions(), c.red);
    // Whatever the colouring does, each call must end with an empty selection at the start of the
    // text and the focus on the table.
    EXPECT_EQ(form->RichEdit1->SelLength(), 0);
    EXPECT_EQ(form->RichEdit1->SelStart(), 0);
    EXPECT_EQ(form->ActiveControl(), form->StringGrid1);
  }
}

TEST_F(MainWindow, LillahVersesOfTheTextColourTheirFirstWord) {
  // Row 291 is verse 284 of the second surah, since the first surah takes up seven rows: 7 + 284 =
  // 291.
  for (int k : {291, Tri::surah(42) + 48}) {
    SCOPED_TRACE(k);
    const std::u16string& verse = form->StringGrid1->Cell(4, k);
    // Makes sure the chosen row really begins with the word and a blank. Without this the
    // positions checked below would say nothing about a find at the first character.
    ASSERT_EQ(verse.substr(0, 4), u"لله ");
    U().s = u"لله";
    U().j = 3;
    form->StringGrid1->UserSelectRow(k);
    EXPECT_EQ(form->RichEdit1->Text(), verse);
    ASSERT_FALSE(RedPositions().empty());
    EXPECT_EQ(RedPositions().front(), 0);
    // Position 3 is the blank after the word. It stays black because a find at position 0 is not
    // widened to four characters.
    EXPECT_EQ(form->RichEdit1->AttributesAt(3).Color, ui::clBlack);
  }
}

TEST_F(MainWindow, ColouringTwoPhrases) {
  const std::u16string verse2 = u"الحمد لله رب العلمين";
  U().a = u"الحمد";
  U().X = 5;
  U().b = u"العلمين";
  U().Y = 7;
  form->tormel_2(verse2, u"000", true);
  // The first phrase covers 0 to 4 and the second 13 to 19. What lies between them stays black.
  std::vector<int> both = Span(0, 5);
  for (int i : Span(13, 7)) both.push_back(i);
  EXPECT_EQ(RedPositions(), both);
  EXPECT_TRUE(U().na3am);

  // The same phrase as begin and end is coloured once; "لله" keeps its rule in this mode too.
  U().a = U().b = u"لله";
  U().X = U().Y = 3;
  form->tormel_2(verse2, u"000", true);
  EXPECT_EQ(RedPositions(), Span(5, 4));

  // The mode stays for every later row: tormel_4 ignores its third argument.
  U().a = u"رب";
  U().X = 2;
  U().b = u"رب";
  form->tormel_4(verse2, u"000", false);
  EXPECT_TRUE(U().na3am);
  EXPECT_EQ(RedPositions(), Span(10, 2));
}

TEST_F(MainWindow, ColouringThePhraseList) {
  const std::u16string verse1 = u"بسم الله الرحمن الرحيم";
  // The phrases are counted from 1, with an unused empty entry at index 0, so three phrases need a
  // list of four.
  U().ar3ibara2 = {u"", u"بسم", u"لله", u"رحيم"};
  U().n = 3;
  U().s = u"search";
  U().j = 6;
  form->tormel_4(verse1, u"000", false);
  std::vector<int> red = Span(0, 3);
  for (int i : Span(5, 3)) red.push_back(i);  // no "لله" rule in the phrase list
  for (int i : Span(18, 4)) red.push_back(i);
  EXPECT_EQ(RedPositions(), red);
  // The pass leaves the last phrase in s, while j keeps the 6 set above.
  EXPECT_EQ(U().s, u"رحيم");
  EXPECT_EQ(U().j, 6);

  // The phrase list colours the surah table too; a single search text does not.
  form->BitBtn2Click();
  U().ar3ibara2 = {u"", u"الحمد"};
  U().n = 1;
  form->tormel_5(1);
  // The first verse has 22 characters and its blank makes 23, so the second verse, and the phrase
  // at its start, begins at position 23.
  EXPECT_EQ(RedPositions(), Span(23, 5));
  U().n = 0;
  U().s = u"الحمد";
  U().j = 5;
  form->tormel_5(1);
  EXPECT_EQ(form->RichEdit1->Text(), U().souar[1]);
  EXPECT_TRUE(RedPositions().empty());
}

TEST_F(MainWindow, ShowingTheEmptyTextChangesNothing) {
  // The call passes true for the two-phrase mode, yet the flag must stay false. The empty text has
  // to be turned away before any state is touched.
  U().na3am = false;
  form->tormel_2(u"", u"000", true);
  EXPECT_FALSE(U().na3am);
  EXPECT_EQ(form->RichEdit1->Text(), u"بسم الله الرحمن الرحيم");
  EXPECT_EQ(Letters().front(), u"عدد الحروف 10");
  form->tormel_3(u"", u"000");
  EXPECT_EQ(form->RichEdit1->Text(), u"بسم الله الرحمن الرحيم");
}

TEST_F(MainWindow, ColourResetMakesTheWholeTextBlackAndPlain) {
  U().s = u"الله";
  U().j = 4;
  form->tormel_2(u"بسم الله الرحمن الرحيم", u"000", false);
  // There must be red text before the reset, or the checks after it would pass without the reset
  // doing anything.
  ASSERT_FALSE(RedPositions().empty());
  form->style();
  EXPECT_TRUE(form->RichEdit1->Runs().empty());
  EXPECT_TRUE(form->RichEdit1->HideSelection);
}

TEST_F(MainWindow, EditActionsWorkOnTheFocusedBox) {
  form->RichEdit1->SetFocus();
  // Four characters from position 4 are the second word of the first verse. The copy is checked
  // before Ctrl+A, which replaces this selection.
  form->RichEdit1->Select(4, 4);
  EXPECT_TRUE(form->KeyDown('C', ui::ssCtrl));
  EXPECT_EQ(host.clipboard, u"الله");
  EXPECT_TRUE(form->KeyDown('A', ui::ssCtrl));
  EXPECT_EQ(form->RichEdit1->SelLength(), static_cast<int>(form->RichEdit1->Text().size()));
}

}  // namespace
