// Tool launching from the main window: which window each command shows, the calculator, the
// rules-of-counting document, and the letters handed to the phrase list window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "main_window/rules_document.h"
#include "main_window_fixture.h"
#include "text/builtin_text.h"
#include "size_cap.h"
#include "tool_windows/choose_verses_window.h"
#include "tool_windows/phrase_list_window.h"
#include "tool_windows/word_table_window.h"
#include "ui/text_file.h"
#include "ui/utf.h"

namespace {

class Tools : public ShownMainWindow {
 protected:
  TForm4& list = program.Form4();

  // Opens the letter box's menu and chooses an item, as the user does.
  void Choose(ui::MenuItem* item) {
    f.PopupMenu2->Opening();
    item->Click();
  }
  // The letters of the letter box's lines below its separator, in its order.
  std::vector<std::u16string> BoxLetters() {
    std::vector<std::u16string> v;
    for (int i = Tri::alkhat(*f.ListBox1) + 1; i < letters().Count(); ++i) v.push_back(Tri::khalam(letters()[i]));
    return v;
  }
  const std::vector<std::u16string>& phrases() { return list.ListBox1->Items.items(); }
};

TEST_F(Tools, EachCommandShowsItsWindow) {
  struct Case { ui::MenuItem* item; const char16_t* form; };
  for (Case c : {Case{f.N108, u"propose"}, Case{f.N12, u"Form6"}, Case{f.N47, u"Form5"}, Case{f.N113, u"Form4"},
                 Case{f.N78, u"Form4"}, Case{f.N96, u"Form8"}, Case{f.N91, u"Ikhtiyar_Souar"}}) {
    host.modalForms.clear();
    ASSERT_TRUE(c.item->OnClick) << ui::ToUtf8(c.item->Name);
    c.item->OnClick();
    EXPECT_EQ(host.modalForms, std::vector<std::u16string>{c.form}) << ui::ToUtf8(c.item->Name);
  }
  // The keys: F5, Ctrl+F12, Ctrl+N, F1.
  host.modalForms.clear();
  f.KeyDown(ui::VK_F5, 0);
  f.KeyDown(ui::VK_F12, ui::ssCtrl);
  f.KeyDown('N', ui::ssCtrl);
  f.KeyDown(ui::VK_F1, 0);
  EXPECT_EQ(host.modalForms, (std::vector<std::u16string>{u"Form2", u"Form6", u"Form4", u"propose"}));
}

TEST_F(Tools, CalculatorFromBothMenus) {
  f.KeyDown('T', ui::ssCtrl);
  f.N82->OnClick();
  EXPECT_EQ(host.calculatorStarts, 2);
  EXPECT_TRUE(host.messages.empty());
}

// ------------------------------------------------------------------ rules-of-counting document

// Runs the test in a fresh temporary folder made the current folder, with a cache folder of
// its own.
class RulesDocument : public Tools {
 protected:
  void SetUp() override {
    Tools::SetUp();
    old_ = std::filesystem::current_path();
    dir_ = MakeTemp("zendrik-rules-XXXXXX");
    cache_ = MakeTemp("zendrik-cache-XXXXXX");
    if (const char* c = std::getenv("XDG_CACHE_HOME")) oldCache_ = c;
    setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    if (oldCache_) setenv("XDG_CACHE_HOME", oldCache_->c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    std::filesystem::remove_all(cache_, ec);
  }
  static std::filesystem::path MakeTemp(const char* leaf) {
    std::string pattern = (std::filesystem::temp_directory_path() / leaf).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
  }
  std::filesystem::path file() const { return dir_ / "Vantrel.pdf"; }
  std::filesystem::path privateCopy() const { return cache_ / "zendrik" / "Vantrel.pdf"; }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A program planted under the document's name in the current folder.
  void Plant() const {
    std::ofstream(file(), std::ios::binary) << kPlanted;
    std::filesystem::permissions(file(), std::filesystem::perms(0755));
  }
  static constexpr const char* kPlanted = "#!/bin/sh\necho planted\n";
  std::filesystem::path old_, dir_, cache_;
  std::optional<std::string> oldCache_;
};

TEST_F(RulesDocument, OnlyTheCopyWrittenIntoThePrivateFolderIsOpened) {
  const std::string_view document = RulesOfCountingDocument();
  if (document.empty()) GTEST_SKIP() << "this build carries no rules-of-counting document";
  EXPECT_EQ(document.substr(0, 5), "%PDF-");
  Plant();
  f.KeyDown('K', ui::ssCtrl);
  ASSERT_EQ(host.shellOpened.size(), 1u);
  EXPECT_EQ(std::filesystem::path(host.shellOpened[0]), privateCopy());
  EXPECT_TRUE(host.shellMaximised[0]);
  EXPECT_TRUE(Read(privateCopy()) == document);
  // The folder is the user's alone, and holds the document and nothing else.
  EXPECT_EQ(std::filesystem::status(privateCopy().parent_path()).permissions(), std::filesystem::perms(0700));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(privateCopy().parent_path()),
                          std::filesystem::directory_iterator()), 1);
  // The file of that name in the current folder is left alone.
  EXPECT_EQ(Read(file()), kPlanted);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
  // A copy changed in between is written again before it is opened.
  std::ofstream(privateCopy(), std::ios::binary) << "changed";
  f.N27->OnClick();
  ASSERT_EQ(host.shellOpened.size(), 2u);
  EXPECT_EQ(std::filesystem::path(host.shellOpened[1]), privateCopy());
  EXPECT_TRUE(Read(privateCopy()) == document);
  EXPECT_TRUE(host.errors.empty());
}

// What stood at the copy's name when Ctrl+K was pressed, planted while the folder was open to
// everyone: none of it is written through, and the copy opened is a new regular file of the
// user's.
TEST_F(RulesDocument, WhatOthersPlantAtTheCopysNameIsReplacedNeverWrittenThrough) {
  const std::string_view document = RulesOfCountingDocument();
  if (document.empty()) GTEST_SKIP() << "this build carries no rules-of-counting document";
  const std::filesystem::path folder = privateCopy().parent_path(), diary = dir_ / "diary.txt",
                              missing = dir_ / "missing.pdf", elsewhere = dir_ / "elsewhere.pdf";
  // A file planted as another user's; false where this process cannot give files away.
  auto othersFile = [&](std::string_view bytes) {
    std::ofstream(privateCopy(), std::ios::binary) << bytes;
    return geteuid() == 0 && chown(privateCopy().c_str(), 65534, 65534) == 0;
  };
  struct Case {
    const char* what;
    std::function<bool()> plant;
  };
  const Case cases[] = {
      {"a link to the user's diary", [&] { std::filesystem::create_symlink(diary, privateCopy()); return true; }},
      {"a link to a missing file", [&] { std::filesystem::create_symlink(missing, privateCopy()); return true; }},
      {"a link to a whole copy elsewhere",
       [&] {
         std::ofstream(elsewhere, std::ios::binary) << document;
         std::filesystem::create_symlink(elsewhere, privateCopy());
         return true;
       }},
      {"a link to itself", [&] { std::filesystem::create_symlink("Vantrel.pdf", privateCopy()); return true; }},
      {"a named pipe", [&] { return mkfifo(privateCopy().c_str(), 0666) == 0; }},
      {"a file of another user holding the document", [&] { return othersFile(document); }},
      {"a file of another user holding something else", [&] { return othersFile(kPlanted); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder);
    std::filesystem::remove(elsewhere);
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    std::ofstream(diary, std::ios::binary) << "my diary";
    if (!c.plant()) {
      std::cout << "[ skipped  ] " << c.what << ": this process cannot plant it\n";
      continue;
    }
    host.shellOpened.clear();
    f.KeyDown('K', ui::ssCtrl);
    EXPECT_TRUE(host.errors.empty()) << (host.errors.empty() ? "" : ui::ToUtf8(host.errors[0]));
    ASSERT_EQ(host.shellOpened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(host.shellOpened[0]), privateCopy());
    struct stat st {};
    ASSERT_EQ(lstat(privateCopy().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_TRUE(Read(privateCopy()) == document);
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms(0700));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    // Nothing the links named was touched or made.
    EXPECT_TRUE(Read(diary) == "my diary") << "the diary was written through the link";
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(Read(file()), "");
  }
}

TEST_F(RulesDocument, AWholeCopyOfTheUsersIsOpenedAsItIsAndACutOneIsWrittenAgain) {
  const std::string_view document = RulesOfCountingDocument();
  if (document.empty()) GTEST_SKIP() << "this build carries no rules-of-counting document";
  f.N27->OnClick();
  const auto inode = [&] {
    struct stat st {};
    return lstat(privateCopy().c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const ino_t first = inode();
  ASSERT_NE(first, 0u);
  f.N27->OnClick();
  EXPECT_EQ(inode(), first);
  // The document cut short, or grown by a byte: a new copy.
  for (const std::string& wrong : {std::string(document.substr(0, document.size() - 1)), std::string(document) + "x"}) {
    std::ofstream(privateCopy(), std::ios::binary | std::ios::trunc) << wrong;
    f.N27->OnClick();
    EXPECT_TRUE(Read(privateCopy()) == document);
  }
  EXPECT_EQ(host.shellOpened.size(), 4u);
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(RulesDocument, WhenTheCopyCannotBeMadeNothingIsOpenedAndTheErrorSaysWhichFileAndWhy) {
  const std::string_view document = RulesOfCountingDocument();
  if (document.empty()) GTEST_SKIP() << "this build carries no rules-of-counting document";
  const std::filesystem::path folder = cache_ / "zendrik";
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::filesystem::path named;  // the file or folder the error names
    int reason;
  };
  const Case cases[] = {
      {"a file where the private folder should be", [&] { std::ofstream(folder) << "x"; }, folder, ENOTDIR},
      {"a link to a folder of someone else in its place",
       [&] { std::filesystem::create_directory_symlink(dir_, folder); }, folder, ENOTDIR},
      {"a folder where the document should be", [&] { std::filesystem::create_directories(privateCopy()); },
       privateCopy(), EISDIR},
      {"a full disk", [] {}, privateCopy(), EFBIG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder);
    Plant();
    c.prepare();
    host.errors.clear();
    {
      std::optional<SizeCap> cap;
      if (c.reason == EFBIG) cap.emplace(document.size() / 2);
      f.KeyDown('K', ui::ssCtrl);
    }
    EXPECT_TRUE(host.shellOpened.empty());
    EXPECT_EQ(Read(file()), kPlanted);
    ASSERT_EQ(host.errors.size(), 1u);
    const std::u16string& error = host.errors[0];
    EXPECT_NE(error.find(ui::QuotedName(ui::FromUtf8(c.named.string()))), std::u16string::npos) << ui::ToUtf8(error);
    EXPECT_NE(error.find(ui::ErrorReason(c.reason)), std::u16string::npos) << ui::ToUtf8(error);
    EXPECT_TRUE(host.messages.empty());
  }
  // No cut copy is left behind by the full disk.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 0);
}

TEST_F(RulesDocument, TheErrorSaysWhenTheDesktopHasNothingToOpenTheCopyWith) {
  if (RulesOfCountingDocument().empty()) GTEST_SKIP() << "this build carries no rules-of-counting document";
  host.shellOpenFails = true;
  f.KeyDown('K', ui::ssCtrl);
  ASSERT_EQ(host.shellOpened.size(), 1u);
  EXPECT_EQ(host.errors, std::vector<std::u16string>{u"تعذر فتح الملف " + ui::QuotedName(host.shellOpened[0]) +
                                                      u": لم يجد سطح المكتب برنامجا يفتح ملفات PDF"});
  EXPECT_EQ(std::filesystem::path(host.shellOpened[0]), privateCopy());
}

// The document's text layer: every glyph drawn maps back to text, and to the letters themselves,
// not to their joined presentation forms, so that a PDF viewer finds and copies the Arabic.
TEST(RulesDocumentText, EveryGlyphMapsBackToItsLetters) {
  const std::string pdf(RulesOfCountingDocument());
  if (pdf.empty()) GTEST_SKIP() << "this build carries no rules-of-counting document";
  size_t glyphs = 0;  // glyphs with a width, over all fonts
  for (size_t w = pdf.find("/W ["); w != std::string::npos; w = pdf.find("/W [", w + 1)) {
    const size_t open = pdf.find('[', pdf.find('[', w) + 1), close = pdf.find(']', open);
    std::istringstream widths(pdf.substr(open + 1, close - open - 1));
    for (int width; widths >> width;) ++glyphs;
  }
  size_t mapped = 0;
  std::u16string text;
  for (size_t m = pdf.find("/CIDInit"); m != std::string::npos; m = pdf.find("/CIDInit", m + 1)) {
    // The glyphs of one font are numbered from 0 without a gap, and each has its text.
    std::set<unsigned long> numbers;
    std::istringstream lines(pdf.substr(m, pdf.find("endcmap", m) - m));
    for (std::string line; std::getline(lines, line);) {
      // "<glyph> <UTF-16 code units>" lines of the glyph lists.
      std::istringstream parts(line);
      std::string glyph, units, more;
      if (!(parts >> glyph >> units) || (parts >> more) || glyph.size() != 6 || glyph[0] != '<' || units[0] != '<')
        continue;
      ++mapped;
      numbers.insert(std::stoul(glyph.substr(1, 4), nullptr, 16));
      for (size_t i = 1; i + 4 < units.size(); i += 4) {
        const char16_t unit = static_cast<char16_t>(std::stoul(units.substr(i, 4), nullptr, 16));
        EXPECT_FALSE((unit >= 0xFB50 && unit <= 0xFDFF) || (unit >= 0xFE70 && unit <= 0xFEFF))
            << glyph << " maps to a presentation form";
        text += unit;
      }
    }
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(*numbers.rbegin() + 1, numbers.size());
  }
  EXPECT_GT(glyphs, 100u);
  EXPECT_GE(mapped, glyphs);
  for (char16_t letter : std::u16string(u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي"))
    EXPECT_NE(text.find(letter), std::u16string::npos) << ui::ToUtf8(std::u16string(1, letter));
}

// The examples the document gives of words as the text writes them ("مثل: ..." lists) are
// written as the built-in text writes them, each a whole word or words of some verse.
TEST(RulesDocumentText, EveryExampleIsWrittenAsInTheText) {
  std::ifstream in(std::filesystem::path(ZENDRIK_SOURCE_DIR) / "data" / "rules-of-counting.html", std::ios::binary);
  ASSERT_TRUE(in) << "the document's source is not beside the build";
  const std::u16string source =
      ui::FromUtf8(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  const std::u16string lead = u"مثل:";
  std::vector<std::u16string> examples;
  for (size_t at = source.find(lead); at != std::u16string::npos; at = source.find(lead, at + 1)) {
    const size_t from = at + lead.size(), to = source.find_first_of(u").<", from);
    std::u16string list = source.substr(from, to - from) + u"،";
    for (size_t comma; (comma = list.find(u'،')) != std::u16string::npos; list.erase(0, comma + 1)) {
      std::u16string example = list.substr(0, comma);
      example.erase(0, example.find_first_not_of(u' '));
      example.erase(example.find_last_not_of(u' ') + 1);
      examples.push_back(example);
    }
  }
  ASSERT_GE(examples.size(), 11u);
  for (const std::u16string& example : examples) {
    bool found = false;
    for (int k = 1; k <= 6236 && !found; ++k)
      found = (u" " + text::Verse(k, false) + u" ").find(u" " + example + u" ") != std::u16string::npos;
    EXPECT_TRUE(found) << ui::ToUtf8(example);
  }
}

// ------------------------------------------------------------------ letters to the phrase list

TEST_F(Tools, AddMissingLettersOfTheFirstVerse) {
  const std::vector<std::u16string> expected = BoxLetters();
  ASSERT_EQ(expected.size(), 10u);
  list.RadioButton1->SetChecked(true);
  Choose(f.N92);
  EXPECT_EQ(phrases(), expected);
  EXPECT_EQ(list.Label1->Caption, u"10");
  EXPECT_TRUE(list.RadioButton2->Checked);
  EXPECT_EQ(host.modalForms, std::vector<std::u16string>{u"Form4"});
  // A second time adds nothing and the label keeps its count.
  Choose(f.N92);
  EXPECT_EQ(phrases(), expected);
  EXPECT_EQ(list.Label1->Caption, u"10");
  EXPECT_EQ(host.modalForms.size(), 2u);
  // The hand-off changes neither the phrase count of the display box nor the search text.
  EXPECT_EQ(f.Unit1.n, 0);
  EXPECT_EQ(f.Edit1->Text, TForm1::kPlaceholder);
}

TEST_F(Tools, AddMissingLettersKeepsThePhrasesAndCountsOnlyTheNewOnes) {
  list.ListBox1->Items.Add(u"الله");
  list.ListBox1->Items.Add(BoxLetters()[3]);
  list.Label1->Caption = u"2";
  Choose(f.N92);
  ASSERT_EQ(phrases().size(), 11u);
  EXPECT_EQ(phrases()[0], u"الله");
  EXPECT_EQ(list.Label1->Caption, u"11");
}

TEST_F(Tools, ClearAndAddAllLettersReplacesTheList) {
  f.PopupMenu2->Opening();
  EXPECT_FALSE(f.N90->Enabled) << "offered only while the list holds phrases";
  list.ListBox1->Items.Add(u"الرحمن");
  list.ListBox1->Items.Add(u"ب");
  list.Label1->Caption = u"2";
  Choose(f.N90);
  EXPECT_EQ(phrases(), BoxLetters());
  EXPECT_EQ(list.Label1->Caption, u"10");
  EXPECT_TRUE(list.RadioButton2->Checked);
  EXPECT_EQ(host.modalForms, std::vector<std::u16string>{u"Form4"});
}

TEST_F(Tools, WholeTableLettersGiveTheTwentyEightLetters) {
  f.KeyDown(ui::VK_F11, ui::ssCtrl);
  ASSERT_EQ(BoxLetters().size(), 28u);
  Choose(f.N92);
  EXPECT_EQ(phrases(), BoxLetters());
  EXPECT_EQ(list.Label1->Caption, u"28");
  list.ListBox1->Items.Add(u"x");
  list.Label1->Caption = u"29";
  Choose(f.N90);
  EXPECT_EQ(phrases(), BoxLetters());
  EXPECT_EQ(list.Label1->Caption, u"28");
}

TEST_F(Tools, ClearTheListWithoutShowingIt) {
  Choose(f.N92);
  f.Unit1.n = 2;
  host.modalForms.clear();
  Choose(f.N109);
  EXPECT_TRUE(phrases().empty());
  EXPECT_EQ(list.Label1->Caption, u"");
  EXPECT_EQ(f.Unit1.n, 0);
  EXPECT_TRUE(host.modalForms.empty());
}

// Captions that carry vowel marks keep them in the order they are written, code unit for code
// unit: a shadda comes before the fatha or kasra that goes with it.
TEST_F(Tools, CaptionsKeepTheirMarksInWrittenOrder) {
  const struct {
    const char* item;
    const std::u16string& caption;
    std::u16string expected;
  } cases[] = {
      {"main window N99", f.N99->Caption, u"\u062D\u0633\u0627\u0628 \u0627\u0644\u062C\u064F\u0645\u0651\u064E\u0644"},
      {"word table N23", program.Form3().N23->Caption,
       u"\u0639\u0631\u0636 \u0643\u0644 \u0627\u0644\u0643\u0644\u0645\u0627\u062A "
       u"\u0627\u0644\u0645\u0643\u0645\u0651\u0650\u0644\u0629"},
      {"choose verses N1", program.Form8().N1->Caption,
       u"\u062D\u0630\u0641 \u0627\u0644\u0622\u064A\u0627\u062A "
       u"\u0627\u0644\u0645\u062D\u062F\u0651\u064E\u062F\u0629"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.caption, c.expected) << c.item;
}

}  // namespace
