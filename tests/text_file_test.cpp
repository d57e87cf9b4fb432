// Text files: Windows-1256 without a mark, byte-order marks honoured, CR LF lines.
#include "ui/text_file.h"

#include "ui/application.h"
#include "ui/rich_edit.h"
#include "ui/scripted_host.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ui;

namespace {

const std::u16string kArabic = u"بسم الله الرحمن الرحيم";

struct TempDir : ::testing::Test {
  std::filesystem::path dir;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("zendrik_text_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::u16string name(const char* leaf) const {
    std::string s = (dir / leaf).string();
    return std::u16string(s.begin(), s.end());
  }
};

}  // namespace

TEST(TextEncoding, AnsiIsTheArabicCodePage) {
  // "بسم" in Windows-1256: ب C8, س D3, م E3.
  EXPECT_EQ(EncodeText(u"بسم", TextEncoding::Ansi), "\xC8\xD3\xE3");
  TextEncoding found = TextEncoding::Utf8;
  EXPECT_EQ(DecodeText("\xC8\xD3\xE3 1", &found), u"بسم 1");
  EXPECT_EQ(found, TextEncoding::Ansi);
  // A character the page lacks becomes a question mark; Arabic stays readable.
  EXPECT_EQ(EncodeText(u"ب\u4E2Dس", TextEncoding::Ansi), "\xC8?\xD3");
}

TEST(TextEncoding, MarksSelectTheEncodingAndRoundTrip) {
  struct Case { TextEncoding enc; std::string mark; };
  for (const Case& c : {Case{TextEncoding::Utf8, "\xEF\xBB\xBF"}, Case{TextEncoding::Utf16LE, "\xFF\xFE"},
                        Case{TextEncoding::Utf16BE, "\xFE\xFF"}, Case{TextEncoding::Ansi, ""}}) {
    std::string bytes = EncodeText(kArabic + u"\r\n", c.enc);
    EXPECT_EQ(bytes.substr(0, c.mark.size()), c.mark);
    TextEncoding found{};
    EXPECT_EQ(DecodeText(bytes, &found), kArabic + u"\r\n");
    EXPECT_EQ(found, c.enc);
  }
  // A mark alone is an empty text in that encoding.
  TextEncoding found{};
  EXPECT_EQ(DecodeText("\xFF\xFE", &found), u"");
  EXPECT_EQ(found, TextEncoding::Utf16LE);
  EXPECT_EQ(DecodeText("", &found), u"");
  EXPECT_EQ(found, TextEncoding::Ansi);
}

TEST(TextLines, SplitAtEveryKindOfLineEnd) {
  using V = std::vector<std::u16string>;
  EXPECT_EQ(SplitLines(u"a\r\nb\rc\nd"), (V{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(SplitLines(u"a\r\n"), (V{u"a"}));            // a final ending adds no empty line
  EXPECT_EQ(SplitLines(u"a\r\n\r\nb\r\n"), (V{u"a", u"", u"b"}));  // empty lines stay
  EXPECT_EQ(SplitLines(u"\r\n"), (V{u""}));
  EXPECT_EQ(SplitLines(u""), V{});
  EXPECT_EQ(JoinLines({u"a", u"", u"ب"}), u"a\r\n\r\nب\r\n");
}

TEST_F(TempDir, SaveAndLoadWholeFiles) {
  std::u16string f = name("obs");
  SaveTextFile(f, kArabic + u"\r\n", TextEncoding::Utf16LE);
  EXPECT_TRUE(FileExists(f));
  EXPECT_EQ(ReadFileBytes(f).substr(0, 2), "\xFF\xFE");
  TextEncoding found{};
  EXPECT_EQ(LoadTextFile(f, &found), kArabic + u"\r\n");
  EXPECT_EQ(found, TextEncoding::Utf16LE);

  // Saving again replaces the file as a whole.
  SaveTextFile(f, u"ب", TextEncoding::Ansi);
  EXPECT_EQ(ReadFileBytes(f), "\xC8");
}

TEST_F(TempDir, FailuresRaiseFileErrors) {
  EXPECT_THROW(LoadTextFile(name("missing.txt")), EFileError);
  EXPECT_THROW(SaveTextFile(name("no/such/folder/x.txt"), u"a", TextEncoding::Ansi), EFileError);
  std::u16string folder = name("morvala");
  EXPECT_FALSE(DirectoryExists(folder));
  CreateDir(folder);
  EXPECT_TRUE(DirectoryExists(folder));
  SaveTextFile(name("plain"), u"x", TextEncoding::Ansi);
  EXPECT_THROW(CreateDir(name("plain")), EFileError);
}

TEST_F(TempDir, RichEditRemembersTheEncodingOfItsFile) {
  ScriptedHost host;
  Application app(host);
  Form form(app, u"Form5");
  auto& notes = form.Make<RichEdit>(u"RichEdit1");
  std::u16string f = name("obs");

  // Nothing loaded: ANSI without a mark; every line, the last too, ends with CR LF.
  notes.SetText(u"بسم\r\nالله");
  notes.SaveToFile(f);
  EXPECT_EQ(ReadFileBytes(f), "\xC8\xD3\xE3\r\n\xC7\xE1\xE1\xE5\r\n");

  // A UTF-8 file with its mark: the same encoding and mark are written back.
  WriteFileBytes(f, "\xEF\xBB\xBF" + std::string("\xD8\xA8\r\n"));
  notes.LoadFromFile(f);
  EXPECT_EQ(notes.Text(), u"ب\r\n");
  EXPECT_EQ(notes.Encoding, TextEncoding::Utf8);
  notes.SetText(notes.Text() + u"x");
  notes.SaveToFile(f);
  EXPECT_EQ(ReadFileBytes(f), "\xEF\xBB\xBF\xD8\xA8\r\nx\r\n");
}
