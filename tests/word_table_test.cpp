// The word table window: the word preview, its context menu, the export, the hand-off to the
// phrase list, and its own orders, filters, deletion and complementary word table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "main_window/numbers.h"
#include "size_cap.h"
#include "text/tri.h"
#include "tool_windows/phrase_list_window.h"
#include "tool_windows/word_table_window.h"
#include "ui/collator.h"
#include "ui/text_file.h"
#include "ui/utf.h"
#include "word_table_fixture.h"

namespace {

class WordTableTest : public WordTableWindowTest {
 protected:
  TForm4& list = program.Form4();

  std::vector<std::u16string> column(int c) {
    std::vector<std::u16string> out;
    for (int r = 1; r < table().RowCount(); ++r) out.push_back(table().Cell(c, r));
    return out;
  }
  std::vector<std::u16string> letterList() { return w.ListBox1->Items.items(); }
  int count(int r) { return Tri::parse_number(table().Cell(4, r)).value_or(-1); }
  // The word table (F11) of the verse table cut to its rows first to last.
  void tableOfRows(int first, int last) {
    std::vector<std::vector<std::u16string>> keep;
    for (int r = first; r <= last; ++r) keep.push_back(grid().RowCells(r));
    grid().SetRowCount(static_cast<int>(keep.size()) + 1);
    for (size_t i = 0; i < keep.size(); ++i) grid().SetRowCells(static_cast<int>(i) + 1, keep[i]);
    if (grid().RowCount() > 2) grid().SetRow(2);
    grid().SetRow(1);
    press(ui::VK_F11);
  }
  void expectNoResults() {
    WordTableWindowTest::expectNoResults();
    EXPECT_FALSE(w.RadioGroup1->Enabled);
  }
  std::u16string summary() {
    long long T = 0, L = 0;
    for (int r = 1; r < table().RowCount(); ++r) {
      T += count(r);
      L += static_cast<long long>(count(r)) * Tri::parse_number(table().Cell(3, r)).value_or(0);
    }
    return u"الكلمات " + num::Str(T) + u"    النوع " + num::Str(wordRows()) + u"    الحروف " + num::Str(L);
  }
  void popup() { w.PopupMenu1->Opening(); }
};

// ------------------------------------------------------------------------ preview

TEST_F(WordTableTest, PreviewCountsTheLettersAndPaintsThePhrases) {
  f.ka = 0;
  w.vostrel(u"الله");
  EXPECT_EQ(letterList(), (std::vector<std::u16string>{u"عدد الحروف 3", u"--------------", u"1 = ا", u"1 = ه", u"2 = ل"}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.RichEdit1->AttributesAt(i).Color, ui::clBlack);
  EXPECT_EQ(w.RichEdit1->SelStart(), 0);
  EXPECT_EQ(w.RichEdit1->SelLength(), 0);

  // Overlapping occurrences are all red; a phrase longer than the word colours nothing.
  f.ka = 2;
  f.Unit1.ar3ibara3 = {u"", u"لل", u"اللهمم"};
  w.vostrel(u"اللله");
  const std::vector<ui::TColor> expected{ui::clBlack, ui::clRed, ui::clRed, ui::clRed, ui::clBlack};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.RichEdit1->AttributesAt(i).Color, expected[static_cast<size_t>(i)]) << i;

  w.vostrel(u"");
  EXPECT_EQ(letterList(), (std::vector<std::u16string>{u"عدد الحروف 0", u"--------------"}));
}

TEST_F(WordTableTest, SelectingARowPreviewsItsWordAndShowingResetsTheWindow) {
  tableOfRows(1, 7);
  ASSERT_GT(wordRows(), 5);
  table().UserSelectRow(3);
  EXPECT_EQ(w.RichEdit1->Text(), word(3));
  // The window was shown: the first order chosen, the export enabled, the two-line hint.
  EXPECT_TRUE(w.Unit3.awal);
  EXPECT_EQ(w.RadioGroup1->ItemIndex(), 0);
  EXPECT_TRUE(w.BitBtn1->Enabled);
  EXPECT_EQ(table().Hint, std::u16string(u"نقر مزدوج على الكلمة لإضافتها للقائمة أو  Enter") + u"\r" +
                              u"لمزيد من الخيارات إضغط زر الفأرة الأيمن");
}

TEST_F(WordTableTest, ReverseKeepsTheOrderNumbersAndTheSelection) {
  tableOfRows(1, 1);  // بسم الله الرحمن الرحيم
  table().SetRow(2);
  w.N1Click();
  EXPECT_EQ(words(), (std::vector<std::u16string>{u"الرحيم", u"الرحمن", u"الله", u"بسم"}));
  EXPECT_EQ(column(1), (std::vector<std::u16string>{u"1", u"2", u"3", u"4"}));
  EXPECT_EQ(column(0), (std::vector<std::u16string>{u"4", u"3", u"2", u"1"}));
  EXPECT_EQ(w.RichEdit1->Text(), u"الرحيم");
  EXPECT_EQ(table().Row(), 2);
}

// ------------------------------------------------------------------------ context menu

TEST_F(WordTableTest, ContextMenuFollowsTheTableAndThePhraseList) {
  grid().SetRow(8);  // الم: a one-word table
  press(ui::VK_F12);
  popup();
  EXPECT_FALSE(w.N1->Visible);
  for (ui::MenuItem* item : {w.N21, w.N3, w.N4, w.N5}) EXPECT_FALSE(item->Visible);
  EXPECT_TRUE(w.N23->Enabled);
  EXPECT_TRUE(w.N18->Visible);
  EXPECT_FALSE(w.N22->Enabled);
  EXPECT_FALSE(w.N25->Enabled);
  EXPECT_TRUE(w.N19->Visible);

  list.idhafa(u"قل");
  tableOfRows(1, 2);
  popup();
  EXPECT_TRUE(w.N1->Visible);
  for (ui::MenuItem* item : {w.N21, w.N3, w.N4, w.N5}) EXPECT_TRUE(item->Visible);
  EXPECT_TRUE(w.N22->Enabled);
  EXPECT_TRUE(w.N25->Enabled);

  w.NoResults();
  popup();
  EXPECT_FALSE(w.N23->Enabled);
  EXPECT_FALSE(w.N18->Visible);
  EXPECT_FALSE(w.N22->Enabled);

  f.BitBtn2Click();
  popup();
  EXPECT_FALSE(w.N19->Visible);
  EXPECT_EQ(w.PopupMenu1->Items.Count(), 16);
}

// ------------------------------------------------------------------------ export

class WordTableExportTest : public WordTableTest {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    WordTableTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("zendrik-words-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  static std::u16string pad(const std::u16string& s, size_t width) { return s + std::u16string(width - s.size(), u' '); }
  std::u16string path(const std::string& name) { return ui::FromUtf8((dir / name).string()); }
  std::vector<std::u16string> lines(const std::string& name) {
    const std::string bytes = ui::ReadFileBytes(path(name));
    ui::TextEncoding encoding = ui::TextEncoding::Ansi;
    const std::u16string text = ui::DecodeText(bytes, &encoding);
    // UTF-8 with its mark, so that a word processor reads the Arabic as written.
    EXPECT_EQ(encoding, ui::TextEncoding::Utf8);
    EXPECT_TRUE(text.ends_with(u"\r\n"));
    return ui::SplitLines(text);
  }
};

TEST_F(WordTableExportTest, WritesTheTitleLinesAndThePaddedColumns) {
  grid().SetRow(8);
  press(ui::VK_F12);
  host.fileAnswers = {path("t")};
  w.BitBtn1Click();
  const std::u16string dashes = std::u16string(43, u'-') + u" ";
  EXPECT_EQ(lines("t.doc"),
            (std::vector<std::u16string>{w.Caption, w.Label2->Caption, u"فرز حسب  ترتيب المصحف", dashes,
                                         pad(u"الترتيب", 9) + pad(u"الكلمة", 14) + pad(u"عدد الحروف", 12) + pad(u"التكرار", 8),
                                         dashes, pad(u"1", 9) + pad(u"الم", 14) + pad(u"3", 12) + pad(u"0001", 8),
                                         dashes}));
  EXPECT_EQ(f.SaveDialog1.FileName, path("t.doc"));
  EXPECT_EQ(host.fileDialogs.back().Filter, u"Word|*.doc");

  // No-results state: a line of 43 blanks between the dash lines.
  w.NoResults();
  host.fileAnswers = {path("e")};
  w.BitBtn1Click();
  const auto empty = lines("e.doc");
  ASSERT_EQ(empty.size(), 8u);
  EXPECT_EQ(empty[6], std::u16string(43, u' '));

  // A cancelled dialog writes nothing and keeps the name.
  host.fileAnswers = {u""};
  w.BitBtn1Click();
  EXPECT_EQ(f.SaveDialog1.FileName, path("e.doc"));
  EXPECT_FALSE(std::filesystem::exists(dir / "e.doc.doc"));
}

TEST_F(WordTableExportTest, AnExportOnAFullDiskLeavesTheOldFileWhole) {
  grid().SetRow(8);
  press(ui::VK_F12);
  const std::string old(65536, 'o');
  ui::WriteFileBytes(path("t.doc"), old);
  {
    SizeCap cap(256);
    host.fileAnswers = {path("t")};
    w.App().Guard([&] { w.BitBtn1Click(); });
  }
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_TRUE(ui::ReadFileBytes(path("t.doc")) == old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}), 1);
}

// ------------------------------------------------------------------------ phrase list

TEST_F(WordTableTest, DoubleClickAndEnterHandTheWordToTheSearchBoxAndTheList) {
  tableOfRows(1, 1);
  table().UserSelectRow(2);
  w.KeyPress(u'\r');
  EXPECT_EQ(f.Edit1->Text, u"الله");
  EXPECT_EQ(list.ListBox1->Items.items(), (std::vector<std::u16string>{u"الله"}));
  EXPECT_EQ(list.Label1->Caption, u"1");
  w.StringGrid1DblClick();
  EXPECT_EQ(host.messages.back(), u"هذه العبارة سبق وأن أضيفت");
  EXPECT_EQ(list.ListBox1->Count(), 1);
}

TEST_F(WordTableTest, AddingAllWordsSkipsListedOnesAndOpensTheListInTheVerseTableOnly) {
  tableOfRows(1, 1);
  list.idhafa(u"الله");
  list.idhafa(u"بسم");
  list.RadioButton1->SetChecked(true);
  host.modalForms.clear();
  w.N18Click();
  EXPECT_EQ(list.ListBox1->Items.items(), (std::vector<std::u16string>{u"الله", u"بسم", u"الرحمن", u"الرحيم"}));
  EXPECT_EQ(list.Label1->Caption, u"4");
  EXPECT_TRUE(list.RadioButton2->Checked);
  EXPECT_EQ(host.modalForms, (std::vector<std::u16string>{u"Form4"}));

  // Clear and add all, in the surah table: no window is opened.
  f.BitBtn2Click();
  host.modalForms.clear();
  w.N22Click();
  EXPECT_EQ(list.ListBox1->Items.items(), (std::vector<std::u16string>{u"بسم", u"الله", u"الرحمن", u"الرحيم"}));
  EXPECT_EQ(list.Label1->Caption, u"4");
  EXPECT_TRUE(host.modalForms.empty());

  w.N25Click();
  EXPECT_EQ(list.ListBox1->Count(), 0);
  EXPECT_EQ(list.Label1->Caption, u"");
}

// ------------------------------------------------------------------------ orders

TEST_F(WordTableTest, OrdersAndBackToFirstAppearance) {
  tableOfRows(1, 7);  // surah 1
  const std::vector<std::u16string> first = words();
  const int n = wordRows();

  w.RadioGroup1->UserClick(4);  // occurrences, ties in order of first appearance
  EXPECT_FALSE(w.Unit3.awal);
  for (int r = 2; r <= n; ++r) {
    ASSERT_LE(count(r - 1), count(r));
    if (count(r - 1) == count(r)) {
      EXPECT_LT(table().Cell(0, r - 1), table().Cell(0, r));
    }
  }
  EXPECT_EQ(table().Cell(0, 1).size(), 5u);
  EXPECT_EQ(table().Cell(4, 1).size(), 4u);
  EXPECT_EQ(w.RichEdit1->Text(), word(1));
  EXPECT_EQ(table().Row(), 1);

  w.RadioGroup1->UserClick(3);  // letters, ties in order of first appearance
  for (int r = 2; r <= n; ++r) {
    const int a = std::stoi(std::string(1, static_cast<char>(table().Cell(3, r - 1)[0])));
    const int b = std::stoi(std::string(1, static_cast<char>(table().Cell(3, r)[0])));
    ASSERT_LE(a, b);
    if (a == b) {
      EXPECT_LT(table().Cell(0, r - 1), table().Cell(0, r));
    }
  }

  w.RadioGroup1->UserClick(1);  // alphabetical
  EXPECT_EQ(word(1), u"الحمد");
  w.RadioGroup1->UserClick(2);  // by endings: the words ending in ين stand together
  const std::vector<std::u16string> byEnd = words();
  int last = -1;
  for (int r = 0; r < n; ++r)
    if (byEnd[static_cast<size_t>(r)].ends_with(u"ين")) {
      if (last >= 0) {
        EXPECT_EQ(last, r - 1);
      }
      last = r;
    }

  w.RadioGroup1->UserClick(0);
  EXPECT_TRUE(w.Unit3.awal);
  EXPECT_EQ(words(), first);
  EXPECT_EQ(table().Cell(0, 1), u"00001");
  for (int r = 1; r <= n; ++r) EXPECT_EQ(table().Cell(1, r), num::Str(r));
  EXPECT_EQ(w.Label2->Caption, summary());
}

// The word table of the whole text (F11 at start-up, then in the joined variant), ordered and
// filtered, against figures counted independently from the built-in text.
TEST_F(WordTableTest, OrdersAndFiltersOfTheWholeTextTable) {
  struct Row {
    int row;
    std::u16string index, word, occurrences;
  };
  struct Case {
    bool joined;
    int option;             // the order chosen
    std::vector<Row> rows;  // rows counted from the top, or from the bottom when negative
  };
  const Case cases[] = {
      // By occurrences: the first word found once comes first, the most frequent last.
      {false, 4, {{1, u"00015", u"نستعين", u"0001"}, {2, u"00024", u"المغضوب", u"0001"},
                  {-3, u"00002", u"الله", u"2395"}, {-2, u"00045", u"من", u"3105"}, {-1, u"00014", u"و", u"9534"}}},
      {true, 4, {{1, u"00012", u"اياك", u"0001"}, {-2, u"00002", u"الله", u"2155"}, {-1, u"00047", u"من", u"2763"}}},
      // By letters: the one-letter words in order of first appearance, the longest last.
      {false, 3, {{1, u"00014", u"و", u"9534"}, {2, u"10674", u"ص", u"0001"}, {3, u"11478", u"ق", u"0001"},
                  {4, u"12244", u"ن", u"0001"}, {5, u"00007", u"رب", u""}, {-1, u"09238", u"ليستخلفنهم", u"0001"}}},
      {true, 3, {{1, u"11760", u"ص", u"0001"}, {4, u"00007", u"رب", u""}, {-2, u"02324", u"والمستغفرين", u"0001"},
                 {-1, u"03532", u"والمستضعفين", u"0002"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + (c.joined ? " joined" : " apart"));
    if (f.Unit1.waw != c.joined) press(ui::VK_F2);
    press(ui::VK_F11);
    const int n = c.joined ? 14543 : 13144;
    ASSERT_EQ(wordRows(), n);
    w.RadioGroup1->UserClick(c.option);
    for (const Row& r : c.rows) {
      const int row = r.row > 0 ? r.row : n + 1 + r.row;
      EXPECT_EQ(table().Cell(0, row), r.index) << row;
      EXPECT_EQ(table().Cell(1, row), num::Str(row));
      EXPECT_EQ(word(row), r.word) << row;
      if (!r.occurrences.empty()) {
        EXPECT_EQ(table().Cell(4, row), r.occurrences) << row;
      }
    }
  }

  // Filters on the apart variant's table: the words found once, the words of ten letters.
  press(ui::VK_F2);
  press(ui::VK_F11);
  ASSERT_EQ(wordRows(), 13144);
  host.inputAnswers = {u"1", u"1"};
  w.N14->Click();
  EXPECT_EQ(wordRows(), 7407);
  press(ui::VK_F11);
  host.inputAnswers = {u"10", u"10"};
  w.N13->Click();
  EXPECT_EQ(wordRows(), 12);
  press(ui::VK_F11);
  host.inputAnswers = {u"100", u"9999"};
  w.N14->Click();
  EXPECT_EQ(wordRows(), 90);
  host.inputAnswers = {u"100", u"9999"};
  w.N11->Click();  // excluding the same bounds leaves nothing
  expectNoResults();
}

// Counts wider than the fields of the keys (occurrences above 9999, first appearances above
// 99999, words of 100 letters or more) still order as numbers and come back whole; counts that
// fit keep their fixed-width keys.
TEST_F(WordTableTest, OrdersCompareWideCountsAsNumbers) {
  tableOfRows(1, 7);
  const std::u16string longWord(120, u'ث');
  const std::vector<std::vector<std::u16string>> fixture = {
      {u"00001", u"1", u"ب", u"1", u"12000"},   {u"00002", u"2", u"ا", u"1", u"0005"},
      {u"100000", u"3", u"ت", u"1", u"9999"},   {u"00004", u"4", longWord, u"120", u"100000"},
      {u"00005", u"5", u"ج", u"1", u"0005"},
  };
  table().SetRowCount(6);
  for (size_t r = 0; r < fixture.size(); ++r) table().SetRowCells(static_cast<int>(r) + 1, fixture[r]);

  struct Case {
    int item;
    std::vector<int> rows;  // the fixture rows from the top after the order
  };
  const std::vector<Case> cases = {
      {4, {2, 5, 3, 1, 4}},  // occurrences: 5, 5, 9999, 12000, 100000
      {3, {1, 2, 5, 3, 4}},  // letters 1 (first appearances 1, 2, 5, 100000), then 120
      {0, {1, 2, 4, 5, 3}},  // first appearance: 1, 2, 4, 5, 100000
      {1, {2, 1, 3, 4, 5}},  // alphabetical
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    w.RadioGroup1->UserClick(c.item);
    for (size_t k = 0; k < c.rows.size(); ++k) {
      const auto& row = fixture[static_cast<size_t>(c.rows[k]) - 1];
      const int r = static_cast<int>(k) + 1;
      EXPECT_EQ(table().Cell(0, r), row[0]);
      EXPECT_EQ(table().Cell(1, r), num::Str(r));
      EXPECT_EQ(word(r), row[2]);
      EXPECT_EQ(table().Cell(3, r), row[3]);
      EXPECT_EQ(table().Cell(4, r), row[4]);
    }
  }

  // A table whose counts fit: the keys are the fixed-width ones, occurrences "0000" then the
  // first appearance "00000" then the word.
  tableOfRows(1, 7);
  w.RadioGroup1->UserClick(4);
  const ui::Strings& keys = f.Lis->Items;
  ASSERT_EQ(keys.Count(), wordRows());
  for (int r = 1; r <= wordRows(); ++r) EXPECT_EQ(keys[r - 1], table().Cell(4, r) + table().Cell(0, r) + word(r));
}

// Every order of the whole text's word table (13144 words): the hidden sorted list holds the
// rows' keys in the collator's order, row k is the one whose key stands at place k, and every
// row comes back whole.
TEST_F(WordTableTest, EveryOrderOfTheWholeTextMatchesItsKeysInCollatorOrder) {
  press(ui::VK_F11);
  const int n = wordRows();
  ASSERT_EQ(n, 13144);
  // A row as it stands in every order: first appearance (written plain by the word table and
  // with five digits by an order), word, letters, occurrences.
  auto rowsAsSet = [&] {
    std::vector<std::u16string> out;
    for (int r = 1; r <= n; ++r)
      out.push_back(num::Pad(Tri::parse_number(table().Cell(0, r)).value_or(-1), 5) + u"|" + word(r) + u"|" +
                    table().Cell(3, r) + u"|" + table().Cell(4, r));
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::u16string> whole = rowsAsSet();
  struct Case {
    int item;
    std::u16string (*key)(const std::u16string& first, const std::u16string& word, const std::u16string& letters,
                          const std::u16string& occurrences);
  };
  const std::vector<Case> cases = {
      {1, [](auto& i, auto& w, auto&, auto& o) { return w + o + i; }},
      {2, [](auto& i, auto& w, auto&, auto& o) { return Tri::invers(w) + o + i; }},
      {3, [](auto& i, auto& w, auto& l, auto& o) { return num::Pad(std::stoi(ui::ToUtf8(l)), 2) + i + o + w; }},
      {4, [](auto& i, auto& w, auto&, auto& o) { return o + i + w; }},
      {0, [](auto& i, auto& w, auto&, auto& o) { return i + o + w; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    w.RadioGroup1->UserClick(c.item);
    const std::vector<std::u16string>& keys = f.Lis->Items.items();
    ASSERT_EQ(static_cast<int>(keys.size()), n);
    for (int r = 1; r <= n; ++r) {
      ASSERT_EQ(keys[static_cast<size_t>(r - 1)],
                c.key(table().Cell(0, r), word(r), table().Cell(3, r), table().Cell(4, r)))
          << r;
      ASSERT_EQ(table().Cell(1, r), num::Str(r));
    }
    for (size_t k = 1; k < keys.size(); ++k) ASSERT_TRUE(ui::CollateLess(keys[k - 1], keys[k])) << k;
    EXPECT_EQ(rowsAsSet(), whole);
  }
  for (int r = 1; r <= n; ++r) ASSERT_EQ(table().Cell(0, r), num::Pad(r, 5));
}

// ------------------------------------------------------------------------ filters and deletion

TEST_F(WordTableTest, RangeFilters) {
  tableOfRows(1, 7);
  const std::vector<std::u16string> all = words();
  // Exclude 7..3 keeps every row.
  host.inputAnswers = {u"7", u"3"};
  w.N11->Click();
  EXPECT_EQ(words(), all);
  EXPECT_EQ(host.inputs[0].prompt, u": تكرار الكلمة أكبر من أو يساوي");
  EXPECT_EQ(host.inputs[1].prompt, u": وأصغر من أو يساوي ");

  // Keep 5..5 on the letters.
  host.inputAnswers = {u"5", u"5"};
  w.N13->Click();
  for (int r = 1; r <= wordRows(); ++r) EXPECT_EQ(table().Cell(3, r), u"5");
  EXPECT_EQ(column(1).back(), num::Str(wordRows()));
  EXPECT_EQ(w.Label2->Caption, summary());
  EXPECT_EQ(w.RichEdit1->Text(), word(1));

  // Bad bounds: the item's message, nothing changes; a bound beyond the 32-bit range too.
  const std::vector<std::u16string> kept = words();
  for (const auto& bad : std::vector<std::vector<std::u16string>>{{u"", u"3"}, {u"1", u"x"}, {u"1", u"99999999999"}}) {
    host.inputAnswers = {bad[0], bad[1]};
    w.N12->Click();
    EXPECT_EQ(host.messages.back(), u"يجب عليك كتابة حدي الحصر لرقم الترتيب");
    EXPECT_EQ(words(), kept);
  }
  EXPECT_TRUE(host.errors.empty());

  // Keep 7..3: nothing is left.
  host.inputAnswers = {u"7", u"3"};
  w.N14->Click();
  expectNoResults();
}

TEST_F(WordTableTest, DivisibilityAndDeletion) {
  tableOfRows(1, 7);
  const std::vector<std::u16string> all = words();
  host.inputAnswers = {u"1"};
  w.N7->Click();
  EXPECT_EQ(words(), all);
  host.inputAnswers = {u"0"};
  w.N6->Click();
  EXPECT_EQ(host.messages.back(), u"أدخل عددا طبيعيا أكبر من الصفر");
  EXPECT_EQ(host.inputs.back().prompt, u": قابلية القسمة على ");
  EXPECT_EQ(words(), all);
  host.inputAnswers = {u"2"};
  w.N8->Click();  // even order numbers
  EXPECT_EQ(words()[0], all[1]);
  EXPECT_EQ(wordRows(), static_cast<int>(all.size()) / 2);

  // Delete rows 3 to 5 of ten rows: seven left, row 2 selected and previewed.
  tableOfRows(1, 7);
  while (wordRows() > 10) {
    table().UserSelectRange(11, wordRows());
    w.N21Click();
  }
  ASSERT_EQ(wordRows(), 10);
  const std::vector<std::u16string> ten = words();
  table().UserSelectRange(3, 5);
  w.KeyDown(ui::VK_DELETE, 0);
  EXPECT_EQ(wordRows(), 7);
  EXPECT_EQ(column(1), (std::vector<std::u16string>{u"1", u"2", u"3", u"4", u"5", u"6", u"7"}));
  EXPECT_EQ(word(3), ten[5]);
  EXPECT_EQ(table().Row(), 2);
  EXPECT_EQ(w.RichEdit1->Text(), word(2));

  table().UserSelectRange(1, 7);
  w.N21Click();
  expectNoResults();
}

// ------------------------------------------------------------------------ complementary word table

TEST_F(WordTableTest, ComplementOfTheComplementGivesBackTheWordsOfTheScope) {
  f.N88->Checked = true;
  grid().SetRowCount(8);  // surah 1 in the verse table is the scope
  grid().SetRow(2);
  grid().SetRow(1);
  press(ui::VK_F12);  // بسم الله الرحمن الرحيم
  f.Unit1.na3am = true;
  w.N23Click();
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات المكم\u0651\u0650لة   في 7  آية المعروضة في جدول الآيات");
  EXPECT_EQ(word(1), u"الحمد");
  EXPECT_FALSE(f.Unit1.na3am);
  for (const char16_t* gone : {u"بسم", u"الله", u"الرحمن", u"الرحيم"})
    for (const auto& s : words()) EXPECT_NE(s, gone);
  EXPECT_EQ(w.Gauge1->Progress(), 0);

  w.N23Click();
  EXPECT_EQ(words(), (std::vector<std::u16string>{u"بسم", u"الله", u"الرحمن", u"الرحيم"}));
  EXPECT_EQ(column(4), (std::vector<std::u16string>{u"0001", u"0001", u"0002", u"0002"}));
  EXPECT_EQ(w.Label2->Caption, summary());

  // A table holding every word of its scope: the complement is empty.
  f.BitBtn2Click();
  press(ui::VK_F12);  // surah 1 in the surah table; the scope is the display box
  w.N23Click();
  EXPECT_EQ(w.Caption, u"إحصاء كل الكلمات المكم\u0651\u0650لة   في سورة الفاتحة");
  expectNoResults();
  w.N23Click();  // row 1 holds no word: nothing happens
  expectNoResults();
}

}  // namespace
