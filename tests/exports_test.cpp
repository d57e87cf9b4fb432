// The main window's exports to files: the naming rule of the save dialog, the table exports'
// line layout, the letter box and display box exports and the whole text variants.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "main_window/numbers.h"
#include "main_window_fixture.h"
#include "size_cap.h"
#include "temp_home.h"
#include "text/builtin_text.h"
#include "ui/text_file.h"

namespace {

// The temporary folder is made before the program, so the notebook looks for its file there.
struct TempHomeFirst {
  TempHome home;
};

const std::u16string kDash71 = std::u16string(71, u'-') + u" ";
const std::u16string kDash66 = std::u16string(66, u'-') + u" ";
const std::u16string kVerseHeader = u"الترتيب  إسم السورة     رقم الآية   عدد الكلمات   عدد الحروف  ";
const std::u16string kSurahHeader = u"رقم السورة  إسم السورة    عدد الآيات   عدد الكلمات   عدد الحروف  ";

class ExportsTest : public TempHomeFirst, public ShownMainWindow {
 protected:
  // The next save dialog is confirmed with this name (inside the temporary folder).
  void answer(const std::string& name) { host.fileAnswers.push_back(home.path(name)); }
  void cancel() { host.fileAnswers.push_back(u""); }
  // The doc text file's lines: UTF-8 with its mark, every line ended by CR LF.
  std::vector<std::u16string> docLines(const std::string& name) {
    const std::string bytes = home.bytes(name);
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    ui::TextEncoding found;
    const std::u16string text = ui::DecodeText(bytes, &found);
    EXPECT_EQ(found, ui::TextEncoding::Utf8);
    EXPECT_EQ(ui::EncodeText(text, ui::TextEncoding::Ansi), bytes);
    return ui::SplitLines(text);
  }
  void search(const std::u16string& phrase) {
    f.Edit1->Text = phrase;
    f.BitBtn1Click();
  }
  // A shortcut as the user presses it.
  void altF(int n) { f.KeyDown(static_cast<ui::Word>(ui::VK_F1 + n - 1), ui::ssAlt); }
};

TEST_F(ExportsTest, TheDialogNamesTheFileAndKeepsTheFullName) {
  answer("x");
  altF(7);
  ASSERT_EQ(host.fileDialogs.size(), 1u);
  EXPECT_EQ(host.fileDialogs[0].Filter, u"Word|*.doc");
  EXPECT_TRUE(host.fileDialogs[0].Save);
  EXPECT_TRUE(home.exists("x.doc"));
  EXPECT_FALSE(home.exists("x"));
  // The next export starts with the full name; confirming it appends ".doc" again.
  host.fileAnswers.push_back(home.path("x.doc"));
  altF(8);
  EXPECT_EQ(host.fileDialogs[1].FileName, home.path("x.doc"));
  EXPECT_TRUE(home.exists("x.doc.doc"));
  // Cancelled: nothing written, the dialog keeps its name.
  cancel();
  altF(3);
  EXPECT_EQ(f.SaveDialog1.FileName, home.path("x.doc.doc"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.dir()), {}), 3);  // morvala, x.doc, x.doc.doc
  EXPECT_TRUE(f.ValueListEditor3.empty());
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(ExportsTest, WholeVariantsWhicheverIsActive) {
  f.BitBtn5Click();  // the joined variant is now active
  ASSERT_TRUE(f.Unit1.waw);
  answer("apart");
  altF(7);
  answer("joined");
  altF(8);
  for (bool joined : {false, true}) {
    const auto lines = docLines(joined ? "joined.doc" : "apart.doc");
    ASSERT_EQ(lines.size(), 6236u);
    EXPECT_EQ(lines, text::VerseLines(joined));
  }
  EXPECT_NE(text::VerseLines(true), text::VerseLines(false));
}

TEST_F(ExportsTest, VerseTableWithVerseTextsAfterASearch) {
  search(u"الحجاره");  // verses 31, 81 (twice) and 5235
  ASSERT_EQ(grid().RowCount(), 4);
  ASSERT_EQ(f.RadioGroup1->Items.Count(), 6);
  const std::u16string statusLine = status();
  answer("with");
  altF(4);
  const auto lines = docLines("with.doc");
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], u"الحجاره");
  EXPECT_EQ(lines[1], statusLine);
  EXPECT_EQ(lines[2], u"فرز حسب  ترتيب المصحف");
  EXPECT_EQ(lines[3], kDash71);
  EXPECT_EQ(lines[4], kVerseHeader + u"التكرار ");
  EXPECT_EQ(lines[5], kDash71);
  const int verses[] = {31, 81, 5235};
  const char16_t* repetitions[] = {u"1       ", u"2       ", u"1       "};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::u16string& row = lines[6 + 3 * static_cast<size_t>(i)];
    ASSERT_EQ(row.size(), 70u);
    EXPECT_EQ(row.substr(0, 9), num::Str(i + 1) + std::u16string(8, u' '));
    EXPECT_EQ(row.substr(9, 15), Tri::ikmal_jomla(Tri::name_surah(verses[i]), 15));
    EXPECT_EQ(row.substr(62), repetitions[i]);
    EXPECT_EQ(lines[7 + 3 * static_cast<size_t>(i)], u"         " + text::Verse(verses[i], false));
    EXPECT_EQ(lines[8 + 3 * static_cast<size_t>(i)], kDash71);
  }

  // Without the verse texts: the three row lines and one closing dash line.
  answer("without");
  altF(3);
  const auto plain = docLines("without.doc");
  ASSERT_EQ(plain.size(), 10u);
  EXPECT_EQ(plain[6], lines[6]);
  EXPECT_EQ(plain[7], lines[9]);
  EXPECT_EQ(plain[8], lines[12]);
  EXPECT_EQ(plain[9], kDash71);
  // The export changed nothing in the window.
  EXPECT_EQ(grid().RowCount(), 4);
  EXPECT_EQ(status(), statusLine);
}

TEST_F(ExportsTest, TheSearchTextLine) {
  search(u"الحجاره");
  // An emptied search box gives an empty first line; the placeholder gives none.
  f.Edit1->Text.clear();
  answer("empty");
  altF(3);
  const auto empty = docLines("empty.doc");
  ASSERT_EQ(empty.size(), 10u);
  EXPECT_EQ(empty[0], u"");
  f.Edit1->Text = TForm1::kPlaceholder;
  answer("placeholder");
  altF(3);
  const auto none = docLines("placeholder.doc");
  ASSERT_EQ(none.size(), 9u);
  EXPECT_EQ(none[0], status());
  EXPECT_EQ(none[3], kVerseHeader + u"التكرار ");
}

TEST_F(ExportsTest, SelectedVersesWithoutTheRepetitionColumn) {
  ASSERT_EQ(f.RadioGroup1->Items.Count(), 5);
  f.Edit1->Text = u"ما لا يكتب";  // never written without the sixth option
  grid().UserSelectRange(4, 6);
  answer("sel");
  altF(6);
  const auto lines = docLines("sel.doc");
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], u"عدد الآيات المحددة : 3");
  EXPECT_EQ(lines[1], u"فرز حسب  ترتيب المصحف");
  EXPECT_EQ(lines[2], kDash66);
  EXPECT_EQ(lines[3], kVerseHeader);
  EXPECT_EQ(lines[4], kDash66);
  EXPECT_EQ(lines[5].substr(0, 9), u"4        ");
  EXPECT_EQ(lines[5].size(), 62u);
  EXPECT_EQ(lines[6], u"         " + text::Verse(4, false));
  EXPECT_EQ(lines[7], kDash66);
  EXPECT_EQ(lines[11].size(), 62u);
  EXPECT_EQ(lines[11].substr(0, 1), u"6");
  EXPECT_EQ(lines[12], u"         " + text::Verse(6, false));
  EXPECT_EQ(lines[13], kDash66);
}

TEST_F(ExportsTest, AllVersesFitTheirColumns) {
  answer("all");
  altF(3);
  const auto lines = docLines("all.doc");
  ASSERT_EQ(lines.size(), 6236u + 6);
  EXPECT_EQ(lines[0], f.AllVersesStatus());
  EXPECT_EQ(lines.back(), kDash66);
  // The surah labels (at most 13 characters) and every count fit their widths.
  for (size_t i = 5; i < lines.size() - 1; ++i) ASSERT_EQ(lines[i].size(), 62u) << i;
}

TEST_F(ExportsTest, OrderingLineAndLongCells) {
  f.RadioGroup1->SetItemIndex(-1);
  grid().SetCell(2, 1, u"اسم اطول من خمسة عشر حرفا");
  grid().SelectRows(1, 1);
  answer("rows");
  altF(5);
  const auto lines = docLines("rows.doc");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], u"فرز حسب ترتيب رقم الآيات");
  // The long cell is written whole and pushes the later cells to the right.
  const std::u16string& row = lines[5];
  EXPECT_EQ(row.substr(9, 25), u"اسم اطول من خمسة عشر حرفا");
  EXPECT_EQ(row.substr(34, 12), u"1           ");
  EXPECT_EQ(row.size(), 62u + 10);
}

TEST_F(ExportsTest, SurahTableExports) {
  f.BitBtn2Click();
  ASSERT_FALSE(f.Unit1.ayat);
  ASSERT_EQ(f.RadioGroup1->Items.Count(), 5);
  grid().UserSelectRange(4, 6);
  // The exports with the verse texts are disabled here; their keys do nothing.
  ui::OpenSubmenu(*f.N37);
  EXPECT_FALSE(f.N38->Enabled);
  EXPECT_FALSE(f.N40->Enabled);
  EXPECT_TRUE(f.N39->Enabled);
  altF(6);
  altF(4);
  EXPECT_TRUE(host.fileDialogs.empty());

  answer("surahs");
  altF(5);
  const auto lines = docLines("surahs.doc");
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], u"عدد السور المحددة : 3");
  EXPECT_EQ(lines[3], kSurahHeader);
  EXPECT_EQ(lines[5], Tri::ikmal_jomla(u"004", 12) + Tri::ikmal_jomla(Tri::ff[4], 14) + u"176          " +
                          Tri::ikmal_jomla(grid().Cell(4, 4), 14) + Tri::ikmal_jomla(grid().Cell(5, 4), 12));
  EXPECT_EQ(lines[8], kDash66);

  // With counts, and b asked for: the surah table still writes no verse texts.
  search(u"الله");
  ASSERT_EQ(f.RadioGroup1->Items.Count(), 6);
  answer("counts");
  f.bitikrar(true, false);
  const auto counts = docLines("counts.doc");
  ASSERT_EQ(counts.size(), 6u + 114 + 1);
  EXPECT_EQ(counts[0], u"الله");
  EXPECT_EQ(counts[4], kSurahHeader + u"التكرار ");
  EXPECT_EQ(counts[6].size(), 73u);
  EXPECT_EQ(counts.back(), kDash71);
}

TEST_F(ExportsTest, LetterBoxOfOneVerseAndOfTheWholeTable) {
  ASSERT_EQ(f.RichEdit1->Text(), u"بسم الله الرحمن الرحيم");
  const std::vector<std::u16string> box = letters().items();
  answer("verse");
  altF(2);
  const auto lines = docLines("verse.doc");
  ASSERT_EQ(lines.size(), 4u + box.size());
  EXPECT_EQ(lines[0], u"سورة " + grid().Cell(2, 1) + u" الآية رقم 1 مجموع الكلمات 4 مجموع الحروف 19");
  EXPECT_EQ(lines[1], u" ");
  EXPECT_EQ(lines[2], u"بسم الله الرحمن الرحيم");
  EXPECT_EQ(lines[3], u"--------------");
  EXPECT_EQ(std::vector<std::u16string>(lines.begin() + 4, lines.end()), box);
  EXPECT_TRUE(f.Lis->Sorted());

  // The letters of the whole table, from the letter box's own menu.
  f.N6Click();
  f.PopupMenu2->Opening();
  ASSERT_TRUE(f.N81->Visible);
  answer("table");
  f.N81->Click();
  const auto table = docLines("table.doc");
  EXPECT_EQ(table[0], u"إحصاء حروف 6236 آية الموجودة في جدول الآيات");
  EXPECT_EQ(table[1], u"--------------");
  EXPECT_EQ(std::vector<std::u16string>(table.begin() + 2, table.end()), letters().items());
}

TEST_F(ExportsTest, LetterBoxOfTheSurahTable) {
  f.BitBtn2Click();
  answer("surah");
  altF(2);
  const auto one = docLines("surah.doc");
  EXPECT_EQ(one[0], u"سورة " + Tri::ff[1] + u" عدد الآيات 007 مجموع الكلمات " + grid().Cell(4, 1) +
                        u" مجموع الحروف " + grid().Cell(5, 1));
  EXPECT_EQ(one[1], u"--------------");
  EXPECT_EQ(one.size(), 2u + letters().Count());
  f.N6Click();
  answer("all");
  altF(2);
  EXPECT_EQ(docLines("all.doc")[0], u"إحصاء حروف 114 سورة الموجودة في جدول السور");
}

// The rich text of a string: every character outside ASCII as a Unicode escape.
std::string Escaped(const std::u16string& s) {
  std::string out;
  for (char16_t c : s)
    out += c < 0x80 ? std::string(1, static_cast<char>(c)) : "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
  return out;
}

TEST_F(ExportsTest, DisplayBoxAsRichTextWithItsRedHits) {
  search(u"الحجاره");
  grid().SetRow(2);  // verse 81, two hits
  const std::u16string verse = text::Verse(81, false);
  ASSERT_EQ(f.RichEdit1->Text(), verse);
  answer("display");
  altF(1);
  const std::string rtf = home.bytes("display.doc");
  EXPECT_TRUE(rtf.starts_with("{\\rtf1"));
  EXPECT_NE(rtf.find("Arial"), std::string::npos);
  EXPECT_NE(rtf.find("\\fcharset178"), std::string::npos);
  // Right-to-left paragraphs that start at the right, and the box's font and size (37 pixels,
  // 55 half points) for right-to-left text as well as for left-to-right text.
  EXPECT_NE(rtf.find("\\pard\\rtlpar\\qr\\ltrch\\f0\\fs55\\rtlch\\af0\\afs55 "), std::string::npos);
  EXPECT_NE(rtf.find("\\red255\\green0\\blue0;"), std::string::npos);
  // Both hits in red, the second colour of the table.
  const std::string hit = "\\cf2 " + Escaped(u"الحجاره");
  const size_t first = rtf.find(hit);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(rtf.find(hit, first + 1), std::string::npos);
  // Every character of the verse is there, in order.
  std::string plain;
  for (size_t i = 0; i < rtf.size(); ++i)
    if (rtf.compare(i, 5, "\\cf1 ") == 0 || rtf.compare(i, 5, "\\cf2 ") == 0) i += 4;
    else plain += rtf[i];
  EXPECT_NE(plain.find(Escaped(verse)), std::string::npos);
}

TEST_F(ExportsTest, AFileThatCannotBeWrittenIsReported) {
  search(u"الحجاره");
  host.fileAnswers.push_back(home.path("missing-folder/x"));
  altF(3);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(grid().RowCount(), 4);
  // The letter box export gets the sort buffer's sorting back even when writing fails.
  host.fileAnswers.push_back(home.path("missing-folder/y"));
  altF(2);
  EXPECT_EQ(host.errors.size(), 2u);
  EXPECT_TRUE(f.Lis->Sorted());
}

TEST_F(ExportsTest, AnExportOnAFullDiskLeavesTheOldFileWholeAndNoCutFile) {
  search(u"الحجاره");
  const std::string old(65536, 'o');
  struct Case {
    const char* what;
    int altKey;
  };
  const Case cases[] = {{"display box", 1}, {"letter box", 2}, {"table", 3}, {"table with verses", 4},
                        {"whole text", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    home.write("earlier.doc", old);
    host.errors.clear();
    {
      SizeCap cap(256);
      answer("earlier");
      altF(c.altKey);
      answer("new");
      altF(c.altKey);
    }
    ASSERT_EQ(host.errors.size(), 2u);
    EXPECT_EQ(host.errors[0], u"تعذرت كتابة الملف " + ui::QuotedName(home.path("earlier.doc")) + u": الملف أكبر من الحجم المسموح به");
    EXPECT_TRUE(home.bytes("earlier.doc") == old);
    EXPECT_FALSE(home.exists("new.doc"));
    // Only the notebook folder and the earlier export are there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.dir()), {}), 2);
  }
}

// An export never goes through a link that another user planted in a shared folder such as
// /tmp, nor replaces a link that leads nowhere or round in a loop: each is refused, naming the
// file and why, and the diary the link names stays as it was.
TEST_F(ExportsTest, AnExportIsNeverRedirectedNorCutsALinkLoose) {
  search(u"الحجاره");
  const std::filesystem::path shared = home.dir() / "shared";
  std::filesystem::create_directory(shared);
  ::chmod(shared.c_str(), 01777);
  home.write("diary.txt", "dear diary");
  struct Case {
    const char* what;
    std::function<bool()> plant;  // false when it cannot be planted here
    const char16_t* reason;
  };
  const std::filesystem::path doc = shared / "table.doc";
  const Case cases[] = {
      {"another user's link in a shared folder",
       [&] {
         std::filesystem::create_symlink(home.dir() / "diary.txt", doc);
         return ::geteuid() == 0 && ::lchown(doc.c_str(), 65534, 65534) == 0;
       },
       u"رابط رمزي وضعه مستخدم آخر في مجلد مشترك، فلا يُتبع"},
      {"a link that leads nowhere",
       [&] {
         std::filesystem::create_symlink(home.dir() / "usb" / "table.doc", doc);
         return true;
       },
       u"رابط رمزي إلى مكان غير موجود"},
      {"a loop",
       [&] {
         std::filesystem::create_symlink(doc, doc);
         return true;
       },
       u"روابط رمزية كثيرة في المسار"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(doc);
    if (!c.plant()) continue;
    host.errors.clear();
    answer("shared/table");
    altF(3);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0], u"تعذرت كتابة الملف " + ui::QuotedName(home.path("shared/table.doc")) + u": " + c.reason);
    EXPECT_TRUE(std::filesystem::is_symlink(doc));
    EXPECT_EQ(home.bytes("diary.txt"), "dear diary");
    EXPECT_FALSE(home.exists("usb"));
  }
}

TEST_F(ExportsTest, CharactersOutsideTheArabicCodePageReachTheFile) {
  // The locator's percentage under Arabic number settings, with the Arabic decimal separator.
  search(u"الحجاره");
  const std::u16string status = u"% 36\u066B84211 ٱلله \uFDF2";
  f.Label2->Caption = status;
  answer("status");
  altF(3);
  EXPECT_EQ(docLines("status.doc").at(1), status);  // after the search text
}

}  // namespace
