// The phrase list window: adding, deleting and clearing phrases, its keys and context menu, and
// phrase list files with the encoding of the last file loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "foreign_files.h"
#include "main_window_fixture.h"
#include "size_cap.h"
#include "tool_windows/phrase_list_window.h"
#include "ui/text_file.h"
#include "ui/utf.h"

namespace {

class PhraseListTest : public ShownMainWindow {
 protected:
  TForm4& w = program.Form4();
  std::filesystem::path dir;

  void SetUp() override {
    ShownMainWindow::SetUp();
    dir = std::filesystem::temp_directory_path() /
          ("zendrik_phrase_list_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::u16string file(const char* leaf) const {
    const std::string s = (dir / leaf).string();
    return std::u16string(s.begin(), s.end());
  }
  std::string bytes(const char* leaf) const { return ui::ReadFileBytes(file(leaf)); }
  void writeBytes(const char* leaf, const std::string& content) const { ui::WriteFileBytes(file(leaf), content); }

  std::vector<std::u16string> phrases() const { return w.ListBox1->Items.items(); }
  const std::u16string& count() const { return w.Label1->Caption; }
  void add(const std::u16string& s) {
    w.Edit1->Text = s;
    w.BitBtn1->Click();
  }
  // Chooses a menu item the way the user does: the menu opens (its rule runs), then the item.
  bool choose(ui::MenuItem* item) {
    w.PopupMenu1->Opening();
    if (!item->Visible || !item->Enabled) return false;
    program.Application().Guard([&] { item->Click(); });
    return true;
  }
  std::vector<std::u16string> visibleItems() {
    w.PopupMenu1->Opening();
    std::vector<std::u16string> names;
    for (int i = 0; i < w.PopupMenu1->Items.Count(); ++i)
      if (w.PopupMenu1->Items[i].Visible) names.push_back(w.PopupMenu1->Items[i].Name);
    return names;
  }
};

TEST_F(PhraseListTest, StartsEmptyWithIndependentMatchingAndTheMenuInItsOrder) {
  EXPECT_EQ(w.Caption, u"قائمة العبارات");
  EXPECT_TRUE(w.KeyPreview);
  EXPECT_EQ(w.ClientWidth, 285);
  EXPECT_EQ(w.Height, host.screenHeight - 30);
  EXPECT_EQ(count(), u"");
  EXPECT_TRUE(w.RadioButton2->Checked);
  EXPECT_FALSE(w.RadioButton1->Checked);
  EXPECT_EQ(w.RadioButton1->Caption, u"لا يَهُم");
  EXPECT_EQ(w.RadioButton2->Caption, u"مُستقلة");
  // The two buttons exclude each other.
  w.RadioButton1->UserClick();
  EXPECT_FALSE(w.RadioButton2->Checked);
  w.RadioButton2->UserClick();
  EXPECT_FALSE(w.RadioButton1->Checked);

  EXPECT_EQ(w.Edit1->Text, TForm4::kPlaceholder);
  EXPECT_EQ(w.Edit1->Popup, f.PopupMenu5);
  EXPECT_EQ(w.ListBox1->Popup, w.PopupMenu1);
  EXPECT_EQ(w.BitBtn1->Popup, w.PopupMenu1);
  EXPECT_TRUE(w.ListBox1->MultiSelect);
  EXPECT_FALSE(w.ListBox1->Sorted());
  EXPECT_FALSE(w.PopupMenu1->AutoHotkeys);

  const std::vector<std::pair<std::u16string, std::u16string>> menu = {
      {u"N4", u"عرض الآيات التي يوجد بها إحدى العبارات على الأقل"},
      {u"N5", u"عرض الآيات التي يوجد بها كل العبارات معا"},
      {u"N8", u"-"},
      {u"N1", u"عرض الآيات التي تبدأ بإحدى العبارات"},
      {u"N2", u"عرض الآيات التي تنتهي بإحدى العبارات"},
      {u"N3", u"عرض الآيات التي تبدأ و تنتهي بإحدى العبارات"},
      {u"N6", u"-"},
      {u"N9", u"حفظ القائمة الحالية تحت إسم ..."},
      {u"N11", u"فتح قائمة محفوظة سابقا"},
      {u"N13", u"عرض كل آيات القرآن الكريم في الجدول"},
      {u"N12", u"-"},
      {u"N10", u"حذف العبارة المختارة"},
      {u"N7", u"مسح كل ما في القائمة"}};
  ASSERT_EQ(w.PopupMenu1->Items.Count(), 13);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(w.PopupMenu1->Items[i].Name, menu[static_cast<size_t>(i)].first);
    EXPECT_EQ(w.PopupMenu1->Items[i].Caption, menu[static_cast<size_t>(i)].second);
  }
}

TEST_F(PhraseListTest, AddsPhrasesOnceAndSelectsTheCopyAlreadyThere) {
  add(u"الله");
  EXPECT_EQ(phrases(), std::vector<std::u16string>{u"الله"});
  EXPECT_EQ(count(), u"1");
  EXPECT_EQ(w.Edit1->Text, u"");

  add(u"الرحمن");
  add(u"الله");
  EXPECT_EQ(host.messages, std::vector<std::u16string>{u"هذه العبارة سبق وأن أضيفت"});
  EXPECT_EQ(count(), u"2");
  EXPECT_TRUE(w.ListBox1->Selected(0));
  EXPECT_EQ(w.Edit1->Text, u"الله");  // the entry box keeps the refused text

  // A blank makes another phrase; nothing is trimmed.
  add(u"الله ");
  EXPECT_EQ(phrases(), (std::vector<std::u16string>{u"الله", u"الرحمن", u"الله "}));
  EXPECT_EQ(count(), u"3");

  // Empty text and the placeholder add nothing and say nothing.
  add(u"");
  add(TForm4::kPlaceholder);
  EXPECT_EQ(phrases().size(), 3u);
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(PhraseListTest, EnterAddsAndPlusSelectsTheEntryBox) {
  w.Edit1->Text = u"بسم";
  EXPECT_TRUE(w.KeyPress(u'\r'));
  EXPECT_EQ(phrases(), std::vector<std::u16string>{u"بسم"});

  w.Edit1->Text = u"الرحيم";
  w.ListBox1->SetFocus();
  host.keyboardLayouts.clear();
  EXPECT_TRUE(w.KeyPress(u'+'));  // consumed: "+" never reaches a phrase
  EXPECT_EQ(w.ActiveControl(), w.Edit1);
  EXPECT_EQ(w.Edit1->SelStart, 0);
  EXPECT_EQ(w.Edit1->SelLength, static_cast<int>(std::u16string(u"الرحيم").size()));
  EXPECT_EQ(host.keyboardLayouts, std::vector<std::u16string>{u"00000401"});
  // Other characters go on to the entry box.
  EXPECT_FALSE(w.KeyPress(u'ب'));
}

TEST_F(PhraseListTest, ShowingResetsTheEntryBoxAndFocusesTheList) {
  add(u"بسم");
  w.Edit1->Text = u"نص";
  host.onModal = [&](ui::Form&) {
    EXPECT_EQ(w.Edit1->Text, TForm4::kPlaceholder);
    EXPECT_EQ(w.ActiveControl(), w.ListBox1);
  };
  w.ShowModal();
  EXPECT_EQ(phrases(), std::vector<std::u16string>{u"بسم"});
  EXPECT_EQ(count(), u"1");
}

TEST_F(PhraseListTest, DeletesEverySelectedPhraseAndEmptiesTheLabelWithTheLast) {
  for (const char16_t* p : {u"ا", u"ب", u"ت", u"ث"}) add(p);
  w.ListBox1->UserClick(1);
  w.ListBox1->UserClick(3, ui::ssCtrl);
  w.BitBtn2->Click();
  EXPECT_EQ(phrases(), (std::vector<std::u16string>{u"ا", u"ت"}));
  EXPECT_EQ(count(), u"2");

  // Nothing selected: nothing changes.
  w.BitBtn2->Click();
  EXPECT_EQ(phrases().size(), 2u);

  w.ListBox1->UserClick(0);
  w.ListBox1->UserClick(1, ui::ssCtrl);
  EXPECT_TRUE(choose(w.N10));
  EXPECT_TRUE(phrases().empty());
  EXPECT_EQ(count(), u"");
  EXPECT_EQ(visibleItems(), std::vector<std::u16string>{u"N11"});
  add(u"ا");
  EXPECT_EQ(visibleItems().size(), 13u);
}

TEST_F(PhraseListTest, DeleteKeyDeletesTheSelectedPhrasesAndStillReachesTheEntryBox) {
  add(u"ا");
  add(u"ب");
  w.ListBox1->UserClick(0);
  w.Edit1->SetFocus();
  EXPECT_FALSE(w.KeyDown(ui::VK_DELETE, 0));  // not consumed
  EXPECT_EQ(phrases(), std::vector<std::u16string>{u"ب"});
  // With an empty list the key does nothing to it.
  w.N7Click();
  EXPECT_FALSE(w.KeyDown(ui::VK_DELETE, 0));
  EXPECT_EQ(count(), u"");
}

TEST_F(PhraseListTest, ClearingEmptiesListAndLabelAndStopsThePhraseColouring) {
  add(u"الله");
  f.Unit1.n = 1;
  f.Unit1.ar3ibara2 = {u"", u"الله"};
  EXPECT_TRUE(choose(w.N7));
  EXPECT_TRUE(phrases().empty());
  EXPECT_EQ(count(), u"");
  EXPECT_EQ(f.Unit1.n, 0);
}

TEST_F(PhraseListTest, ShowAllVersesFromTheMenuKeepsTheWindowOpen) {
  add(u"الله");
  f.StringGrid1->SetRowCount(3);
  bool stillShowing = false;
  host.onModal = [&](ui::Form&) {
    choose(w.N13);
    stillShowing = w.Showing();
  };
  w.ShowModal();
  EXPECT_TRUE(stillShowing);
  EXPECT_EQ(f.StringGrid1->RowCount(), 6237);
}

TEST_F(PhraseListTest, SavesWithTxtAlwaysAppendedInUtf8WithItsMarkAndNothingWhenCancelled) {
  add(u"اب");
  add(u"");
  add(u"بسم الله");
  host.fileAnswers = {file("list"), file("list.txt"), u""};
  EXPECT_TRUE(choose(w.N9));
  EXPECT_TRUE(host.fileDialogs.back().Save);
  EXPECT_EQ(host.fileDialogs.back().Filter, u"");
  // The system code page, UTF-8, with its mark: ا D8 A7, ب D8 A8, س D8 B3, م D9 85, ل D9 84,
  // ه D9 87; every line ends with CR LF.
  EXPECT_EQ(bytes("list.txt"),
            "\xEF\xBB\xBF\xD8\xA7\xD8\xA8\r\n\xD8\xA8\xD8\xB3\xD9\x85 \xD8\xA7\xD9\x84\xD9\x84\xD9\x87\r\n");

  EXPECT_TRUE(choose(w.N9));
  EXPECT_TRUE(std::filesystem::exists(dir / "list.txt.txt"));

  EXPECT_TRUE(choose(w.N9));  // cancelled
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}), 2);
}

TEST_F(PhraseListTest, LoadsEveryLineAsItStandsAndRewritesTheCountEvenWhenCancelled) {
  // CR LF, CR and LF all end lines; an empty line in the middle is a phrase; duplicates stay;
  // the final line end adds no phrase; a last line without an end is read.
  writeBytes("a.txt", "\xC7\r\n\r\n\xC8\r\xC7\n\xC7\r\n");
  writeBytes("b.txt", "\xC8\xD3\xE3");
  writeBytes("empty.txt", "");
  add(u"ث");

  host.fileAnswers = {file("a.txt")};
  EXPECT_TRUE(choose(w.N11));
  EXPECT_EQ(phrases(), (std::vector<std::u16string>{u"ا", u"", u"ب", u"ا", u"ا"}));
  EXPECT_EQ(count(), u"5");

  host.fileAnswers = {file("b.txt")};
  choose(w.N11);
  EXPECT_EQ(phrases(), std::vector<std::u16string>{u"بسم"});
  EXPECT_EQ(count(), u"1");

  // Cancelled: the list stays, the label is written again.
  w.Label1->Caption = u"";
  host.fileAnswers = {u""};
  choose(w.N11);
  EXPECT_EQ(phrases().size(), 1u);
  EXPECT_EQ(count(), u"1");

  host.fileAnswers = {file("empty.txt")};
  choose(w.N11);
  EXPECT_TRUE(phrases().empty());
  EXPECT_EQ(count(), u"0");

  // With an empty list a cancelled dialog writes "0".
  w.N7Click();
  host.fileAnswers = {u""};
  choose(w.N11);
  EXPECT_EQ(count(), u"0");
}

TEST_F(PhraseListTest, AListLoadedWithAMarkIsSavedInThatEncodingAfterAdditionsToo) {
  writeBytes("utf8.txt", "\xEF\xBB\xBF" "\xD8\xA7\r\n");  // mark, "ا"
  writeBytes("ansi.txt", "\xC8\r\n");
  writeBytes("utf16.txt", std::string("\xFF\xFE\x27\x06\r\x00\n\x00", 8));
  struct Case {
    const char* load;
    std::string saved;  // after adding "ب"
  };
  const std::vector<Case> cases = {
      {"utf8.txt", "\xEF\xBB\xBF" "\xD8\xA7\r\n\xD8\xA8\r\n"},
      {"ansi.txt", "\xEF\xBB\xBF\xD8\xA8\r\n"},  // Windows-1256 read; "ب" is there already
      {"utf16.txt", std::string("\xFF\xFE\x27\x06\r\x00\n\x00\x28\x06\r\x00\n\x00", 14)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    host.fileAnswers = {file(c.load), file("out")};
    choose(w.N11);
    add(u"ب");
    choose(w.N9);
    EXPECT_EQ(bytes("out.txt"), c.saved);
  }
  // Clearing the list keeps the encoding of the last file loaded.
  w.N7Click();
  add(u"ب");
  host.fileAnswers = {file("out")};
  choose(w.N9);
  EXPECT_EQ(bytes("out.txt"), std::string("\xFF\xFE\x28\x06\r\x00\n\x00", 8));
}

TEST_F(PhraseListTest, AListNeverLoadedIsSavedInUtf8WithItsMark) {
  add(u"بسم");
  host.fileAnswers = {file("plain")};
  choose(w.N9);
  EXPECT_EQ(bytes("plain.txt"), "\xEF\xBB\xBF\xD8\xA8\xD8\xB3\xD9\x85\r\n");
}

TEST_F(PhraseListTest, AFileThatCannotBeReadOrWrittenEndsInTheErrorBoxAndChangesNothing) {
  add(u"ا");
  host.fileAnswers = {file("missing.txt"), file("no_such_folder/list")};
  choose(w.N11);
  choose(w.N9);
  EXPECT_EQ(host.errors.size(), 2u);
  EXPECT_EQ(phrases(), std::vector<std::u16string>{u"ا"});
  EXPECT_EQ(count(), u"1");
}

TEST_F(PhraseListTest, ListsFromOtherSystemsAreReadAndEveryCharacterComesBack) {
  for (const foreign_files::Case& c : foreign_files::kAllah) {
    SCOPED_TRACE(c.what);
    writeBytes("in.txt", c.bytes);
    host.fileAnswers = {file("in.txt")};
    choose(w.N11);
    EXPECT_EQ(phrases(), std::vector<std::u16string>{u"الله"});
  }
  // The wasla alif, the ligature of the name of God and the Arabic decimal separator survive a
  // save and a load.
  const std::vector<std::u16string> typed = {u"ٱلله", u"\uFDF2", u"36\u066B84211"};
  w.N7Click();
  for (const std::u16string& p : typed) add(p);
  host.fileAnswers = {file("out"), file("out.txt")};
  choose(w.N9);
  w.N7Click();
  choose(w.N11);
  EXPECT_EQ(phrases(), typed);
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(PhraseListTest, ASaveOnAFullDiskKeepsTheOldList) {
  const std::string old = ui::EncodeText(std::u16string(3000, u'ب') + u"\r\n", ui::TextEncoding::Utf8);
  writeBytes("list.txt", old);
  add(std::u16string(3000, u'ن'));
  {
    SizeCap cap(4096);
    host.fileAnswers = {file("list")};
    choose(w.N9);
  }
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], u"تعذرت كتابة الملف " + ui::QuotedName(file("list.txt")) + u": الملف أكبر من الحجم المسموح به");
  EXPECT_TRUE(bytes("list.txt") == old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}), 1);
}

// Saving the list as "list" in a folder open to everyone, where another user planted
// "list.txt" as a link to the user's diary, is refused: the diary stays as it was.
TEST_F(PhraseListTest, ASaveNeverGoesThroughALinkAnotherUserPlanted) {
  std::filesystem::create_directory(dir / "shared");
  ::chmod((dir / "shared").c_str(), 01777);
  writeBytes("diary.txt", "dear diary");
  std::filesystem::create_symlink(dir / "diary.txt", dir / "shared" / "list.txt");
  if (::geteuid() != 0 || ::lchown((dir / "shared" / "list.txt").c_str(), 65534, 65534) != 0)
    GTEST_SKIP() << "no link of another user can be planted here";
  add(u"ا");
  host.fileAnswers = {file("shared/list")};
  choose(w.N9);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], u"تعذرت كتابة الملف " + ui::QuotedName(file("shared/list.txt")) +
                                u": رابط رمزي وضعه مستخدم آخر في مجلد مشترك، فلا يُتبع");
  EXPECT_EQ(bytes("diary.txt"), "dear diary");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "shared" / "list.txt"));
}

// A list whose bytes had to be replaced to be read says so once, naming the file; a list read
// whole says nothing.
TEST_F(PhraseListTest, ALoadThatHadToReplaceBytesSaysSoOnce) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::u16string> phrases;
    bool told;
  };
  const std::string allah = "\xD8\xA7\xD9\x84\xD9\x84\xD9\x87";  // الله in UTF-8
  const Case cases[] = {
      {"UTF-8 but for one stray byte", allah + "\r\n" + allah + " caf\xE9\r\n", {u"الله", u"الله caf\uFFFD"}, true},
      {"UTF-16 with a lone surrogate", std::string("\xFF\xFE\x28\x06\r\x00\n\x00\x3D\xD8", 10), {u"ب", u"\uFFFD"}, true},
      {"marked UTF-8 with a bad byte", "\xEF\xBB\xBF\xD8\xA8\xFF\r\n", {u"ب\uFFFD"}, true},
      {"UTF-8 read whole", allah + "\r\n", {u"الله"}, false},
      {"Windows-1256 read whole", "\xC7\xE1\xE1\xE5\r\n", {u"الله"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.messages.clear();
    writeBytes("in.txt", c.bytes);
    host.fileAnswers = {file("in.txt")};
    choose(w.N11);
    EXPECT_EQ(phrases(), c.phrases);
    if (c.told) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0], u"في الملف " + ui::QuotedName(file("in.txt")) +
                                      u" بايتات لا تُقرأ نصا، فوُضعت مكانها العلامة \uFFFD في القائمة.");
    } else {
      EXPECT_TRUE(host.messages.empty());
    }
  }
  EXPECT_TRUE(host.errors.empty());
}

// A device or a pipe chosen in the open dialog gets the error at once: nothing is read without
// end and nothing waits for a writer. (Should that ever hang, the alarm ends the test.)
TEST_F(PhraseListTest, ADeviceOrAPipeChosenToLoadIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  add(u"ا");
  const unsigned before = ::alarm(60);
  for (const std::u16string& chosen : {std::u16string(u"/dev/zero"), file("pipe")}) {
    SCOPED_TRACE(ui::ToUtf8(chosen));
    host.errors.clear();
    host.fileAnswers = {chosen};
    choose(w.N11);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0], u"تعذرت قراءة الملف " + ui::QuotedName(chosen) + u": هذا الاسم ليس لملف عادي بل لجهاز أو قناة");
    EXPECT_EQ(phrases(), std::vector<std::u16string>{u"ا"});
    EXPECT_EQ(count(), u"1");
  }
  ::alarm(before);
}

}  // namespace
