// The temporary save of the verse table with its restore, and the deletion of selected rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window/numbers.h"
#include "search_fixture.h"
#include "temp_home.h"
#include "ui/text_file.h"
#include "ui/types.h"

namespace {

const std::u16string kVariantsDiffer = u"النسختين من القرآن مختلفتين";

class SaveRestoreTest : public MainWindowTest {
 protected:
  std::vector<int> identities(int col) {
    std::vector<int> ids;
    for (int r = 1; r < rows(); ++r) ids.push_back(number(col, r));
    return ids;
  }
  void search(const std::u16string& phrase) {
    type(phrase);
    f.BitBtn1Click();
  }
  // The user drags over rows top to bottom and presses Delete.
  void deleteRows(int top, int bottom) {
    grid().UserSelectRange(top, bottom);
    press(ui::VK_DELETE);
  }
};

TEST_F(SaveRestoreTest, ASavedOrderedSearchComesBackRecounted) {
  search(u"المفلحون");
  f.RadioGroup1->UserClick(3);
  ASSERT_EQ(rows(), 13);
  const std::vector<int> saved = identities(0);
  const std::u16string searchStatus = status();
  f.N93Click();

  search(u"الله");
  f.BitBtn3Click();
  f.N94Click();

  EXPECT_EQ(identities(0), saved);
  EXPECT_EQ(f.RadioGroup1->ItemIndex(), 3);
  EXPECT_EQ(f.RadioGroup1->Items[f.RadioGroup1->ItemIndex()], u" عدد الكلمات");
  EXPECT_EQ(f.Edit1->Text, u"المفلحون");
  EXPECT_EQ(f.RadioGroup1->Items.Count(), 6);
  EXPECT_EQ(grid().ColWidth(7), 80);
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(cell(7, r), u"1");
  EXPECT_EQ(status(), searchStatus);
  EXPECT_EQ(f.RichEdit1->Text(), cell(4, 1));
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_TRUE(host.messages.empty());
  // The save stays: a second restore gives the same table.
  f.BitBtn3Click();
  f.N94Click();
  EXPECT_EQ(identities(0), saved);
}

TEST_F(SaveRestoreTest, RestoreAfterTheVariantSwitchShowsTheSavedVariant) {
  search(u"المفلحون");
  f.N93Click();
  f.BitBtn5Click();  // the joined variant
  ASSERT_TRUE(f.Unit1.waw);
  f.N94Click();
  ASSERT_EQ(host.messages, std::vector<std::u16string>{kVariantsDiffer});
  const ui::Strings& apart = f.ValueListEditor2;
  const ui::Strings& joined = f.ValueListEditor1;
  EXPECT_TRUE(f.Unit1.waw);
  // Verse 12: "... و اوليك هم المفلحون" apart, "... واوليك ..." joined.
  ASSERT_EQ(number(0, 1), 12);
  EXPECT_EQ(cell(4, 1), apart[11]);
  EXPECT_NE(apart[11], joined[11]);
  EXPECT_EQ(f.RichEdit1->Text(), apart[11]);
  // An ordering rebuilds the rows from the active variant.
  f.RadioGroup1->UserClick(3);
  for (int r = 1; r < rows(); ++r) EXPECT_EQ(cell(4, r), joined[number(0, r) - 1]);
}

TEST_F(SaveRestoreTest, NoRecountAfterAPhraseListSearchOrARefusedSearch) {
  struct Case {
    const char* name;
    bool phraseList;  // else the last search was refused
  };
  for (const Case& c : {Case{"phrase list", true}, Case{"refused search", false}}) {
    SCOPED_TRACE(c.name);
    search(u"المفلحون");
    if (c.phraseList) {
      f.Unit1.n = 1;
      f.Unit1.ar3ibara2 = {u"", u"المفلحون"};
    } else {
      type(std::u16string(TForm1::kPlaceholder));
      f.BitBtn1Click();
      host.messages.clear();
    }
    f.N93Click();
    f.BitBtn3Click();
    f.nigatif(0);
    f.bit(0);  // a command that found nothing: the selector is disabled
    f.N94Click();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(rows(), 13);
    EXPECT_EQ(f.Unit1.n, c.phraseList ? 1 : 0);
    EXPECT_EQ(f.RadioGroup1->Items.Count(), 5);
    EXPECT_EQ(grid().ColWidth(7), 0);
    EXPECT_EQ(f.Edit1->Text, std::u16string(TForm1::kPlaceholder));
    EXPECT_EQ(status(), u"عدد الآيات 12      مجموع الكلمات " + num::Str(columnSum(5)) + u"      مجموع الحروف " +
                            num::Str(columnSum(6)));
    // The restored rows are a result again: they can be ordered, and the hidden column reads 0.
    EXPECT_TRUE(f.RadioGroup1->Enabled);
    EXPECT_TRUE(f.BitBtn4->Enabled);
    for (int r = 1; r < rows(); ++r) EXPECT_EQ(cell(7, r), u"0");
    f.RadioGroup1->UserClick(4);
    EXPECT_EQ(rows(), 13);
    EXPECT_TRUE(host.errors.empty());
    f.Unit1.n = 0;
  }
}

TEST_F(SaveRestoreTest, DeletingRowsThreeToFiveOfTenRows) {
  deleteRows(11, 6236);
  ASSERT_EQ(rows(), 11);
  deleteRows(3, 5);
  EXPECT_EQ(identities(0), (std::vector<int>{1, 2, 6, 7, 8, 9, 10}));
  EXPECT_EQ(identities(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_EQ(f.RichEdit1->Text(), u"الحمد لله رب العلمين");
  EXPECT_EQ(status(), u"عدد الآيات 7    مجموع الكلمات 39    مجموع الحروف 172");
  EXPECT_EQ(f.Unit1.ze, status());
  EXPECT_TRUE(f.StringGrid1->Focused());

  // The first row: the former row 2 becomes current and is shown.
  deleteRows(1, 1);
  EXPECT_EQ(identities(0), (std::vector<int>{2, 6, 7, 8, 9, 10}));
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(f.RichEdit1->Text(), u"الحمد لله رب العلمين");
}

TEST_F(SaveRestoreTest, DeletingVersesSumsTheRemainingRepetitions) {
  search(u"الله");
  const long long all = columnSum(7);
  const int deleted = number(7, 1) + number(7, 2);
  const int left = rows() - 3;
  deleteRows(1, 2);
  EXPECT_EQ(rows() - 1, left);
  const std::u16string tail = u"    مجموع التكرار " + num::Str(all - deleted);
  ASSERT_GE(status().size(), tail.size());
  EXPECT_EQ(status().substr(status().size() - tail.size()), tail);

  // Down to one verse, then Delete on it: the no-results state.
  deleteRows(2, rows() - 1);
  ASSERT_EQ(rows(), 2);
  press(ui::VK_DELETE);
  EXPECT_EQ(rows(), 2);
  EXPECT_TRUE(cell(4, 1).empty());
  EXPECT_EQ(status(), u"لا يوجد نتائج");
  EXPECT_FALSE(f.RadioGroup1->Enabled);
}

TEST_F(SaveRestoreTest, DeletingSurahsRemovesExactlyTheSelectedRows) {
  struct Case {
    const char* name;
    int option;     // ordering chosen first, -1 for none
    bool reversed;  // reversal after it
  };
  for (const Case& c : {Case{"by name", 1, false}, Case{"reversed", 0, true}, Case{"by letters", 4, false}}) {
    SCOPED_TRACE(c.name);
    f.BitBtn2Click();
    f.RadioGroup1->UserClick(c.option);
    if (c.reversed) f.N73Click();
    std::vector<int> before = identities(1);
    const int gone1 = before[4], gone2 = before[5], gone3 = before[6];
    before.erase(before.begin() + 4, before.begin() + 7);
    deleteRows(5, 7);
    EXPECT_EQ(identities(1), before);
    for (int r = 1; r < rows(); ++r) ASSERT_EQ(cell(0, r), num::Str(r));
    EXPECT_EQ(grid().Row(), 4);
    EXPECT_EQ(f.RichEdit1->Text(), f.Unit1.souar[static_cast<size_t>(number(1, 4))]);
    const long long verses = 6236 - Tri::aya_count(gone1) - Tri::aya_count(gone2) - Tri::aya_count(gone3);
    const std::u16string head = u"عدد السور 111    مجموع الآيات " + num::Str(verses) + u"    مجموع الكلمات ";
    EXPECT_EQ(status().substr(0, head.size()), head);
    EXPECT_TRUE(f.BitBtn2->Enabled);
    EXPECT_FALSE(f.BitBtn4->Enabled);
  }
}

TEST_F(SaveRestoreTest, DeletingSurahsAfterASearchAddsTheRepetitions) {
  f.BitBtn2Click();
  search(u"الله");
  const long long all = columnSum(6);
  const int first = number(6, 1);
  deleteRows(1, 1);
  const std::u16string tail = u"    مجموع التكرار " + num::Str(all - first);
  EXPECT_EQ(status().substr(status().size() - tail.size()), tail);
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(f.RichEdit1->Text(), f.Unit1.souar[2]);
  // Every surah deleted: the no-results state.
  deleteRows(1, rows() - 1);
  EXPECT_EQ(status(), u"لا يوجد نتائج");
  EXPECT_EQ(rows(), 2);
}

// The temporary folder comes before the program, so the notebook looks for its file there.
struct HomeFirst {
  TempHome home;
};

class RestoreAndExportTest : public HomeFirst, public SaveRestoreTest {
 protected:
  // The ordering line of the table export with verse texts (Alt+F4).
  std::u16string exportedOrdering() {
    host.fileAnswers.push_back(home.path("table"));
    f.KeyDown(ui::VK_F4, ui::ssAlt);
    const auto lines = ui::SplitLines(ui::DecodeText(home.bytes("table.doc"), nullptr));
    return lines.size() > 2 ? lines[2] : u"";
  }
};

// A search result saved under an ordering, restored after a statistic that removed the sixth
// option: the rows come back in the saved order, and the saved option is the one chosen, in
// the selector and in the export.
TEST_F(RestoreAndExportTest, TheRestoredChoiceIsTheSavedOne) {
  struct Case {
    int option;
    std::u16string caption;
  };
  for (const Case& c : {Case{5, u" التكرار"}, Case{3, u" عدد الكلمات"}, Case{1, u" بدايات الآيات"}}) {
    SCOPED_TRACE(c.option);
    search(u"عليهن");
    f.RadioGroup1->UserClick(c.option);
    ASSERT_EQ(f.RadioGroup1->ItemIndex(), c.option);
    const std::vector<int> saved = identities(0);
    const std::vector<int> counts = identities(7);
    f.N93Click();
    f.KeyDown('L', ui::ssCtrl);  // the verses that are not repeated: the sixth option goes
    ASSERT_EQ(f.RadioGroup1->Items.Count(), 5);
    f.N94Click();
    EXPECT_EQ(identities(0), saved);
    EXPECT_EQ(identities(7), counts);
    EXPECT_EQ(f.RadioGroup1->Items.Count(), 6);
    EXPECT_EQ(f.RadioGroup1->ItemIndex(), c.option);
    EXPECT_EQ(f.RadioGroup1->Items[f.RadioGroup1->ItemIndex()], c.caption);
    EXPECT_EQ(exportedOrdering(), u"فرز حسب " + c.caption);
  }
}

}  // namespace
