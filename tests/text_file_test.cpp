// Text files: the system code page is UTF-8 (written with its mark), byte-order marks
// honoured, Windows-1256 read where the bytes are not UTF-8, CR LF lines; the safe writer that
// never leaves a cut file; the Arabic file errors.
#include "ui/text_file.h"

#include "ui/application.h"
#include "ui/rich_edit.h"
#include "ui/scripted_host.h"
#include "ui/utf.h"
#include "size_cap.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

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

TEST(TextEncoding, TheSystemCodePageIsUtf8WrittenWithItsMark) {
  // "بسم": ب D8 A8, س D8 B3, م D9 85.
  EXPECT_EQ(EncodeText(u"بسم", TextEncoding::Ansi), "\xEF\xBB\xBF\xD8\xA8\xD8\xB3\xD9\x85");
  // An empty text is an empty file.
  EXPECT_EQ(EncodeText(u"", TextEncoding::Ansi), "");
  // Nothing is lost: the wasla alif, the ligature of the name of God, the Arabic decimal
  // separator, a character outside the Arabic code page and one outside the 16-bit plane.
  for (std::u16string text : {u"ٱلله", u"\uFDF2", u"% 36\u066B84211", u"ب\u4E2Dس", u"\U0001D400"}) {
    TextEncoding found{};
    bool damaged = true;
    EXPECT_EQ(DecodeText(EncodeText(text, TextEncoding::Ansi), &found, &damaged), text);
    EXPECT_EQ(found, TextEncoding::Utf8);
    EXPECT_FALSE(damaged);
  }
}

TEST(TextEncoding, WithoutAMarkValidUtf8IsUtf8AndAnythingElseWindows1256) {
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  const Case cases[] = {
      {"\xD8\xA7\xD9\x84\xD9\x84\xD9\x87", u"الله"},  // what a Linux editor writes
      {"\xC7\xE1\xE1\xE5", u"الله"},                     // Windows-1256: ا C7, ل E1, ه E5
      {"\xC8\xD3\xE3 1", u"بسم 1"},
      {"abc 19\r\n", u"abc 19\r\n"},
      // Windows-1256 whose bytes happen to begin like UTF-8 but do not continue as it.
      {"\xD8\xC7", u"\u0637\u0627"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    TextEncoding found = TextEncoding::Utf8;
    bool damaged = true;
    EXPECT_EQ(DecodeText(c.bytes, &found, &damaged), c.text);
    EXPECT_EQ(found, TextEncoding::Ansi);
    EXPECT_FALSE(damaged);
  }
}

TEST(TextEncoding, BytesThatDoNotDecodeAreReplacedAndReported) {
  struct Case {
    std::string bytes;
    TextEncoding encoding;
    std::u16string text;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF\xD8\xA8\xFF\xD8\xA8", TextEncoding::Utf8, u"ب\uFFFDب"},  // invalid byte after a mark
      {"\xEF\xBB\xBF\xD8\xA8\xD8", TextEncoding::Utf8, u"ب\uFFFD"},           // a cut last character
      {std::string("\xFF\xFE\x28\x06\x27", 5), TextEncoding::Utf16LE, u"ب\uFFFD"},
      {std::string("\xFE\xFF\xD8\x3D", 4), TextEncoding::Utf16BE, u"\uFFFD"},  // a lone high surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.encoding));
    TextEncoding found{};
    bool damaged = false;
    EXPECT_EQ(DecodeText(c.bytes, &found, &damaged), c.text);
    EXPECT_EQ(found, c.encoding);
    EXPECT_TRUE(damaged);
  }
}

TEST(TextEncoding, MarksSelectTheEncodingAndRoundTrip) {
  struct Case { TextEncoding enc; std::string mark; TextEncoding read; };
  for (const Case& c : {Case{TextEncoding::Utf8, "\xEF\xBB\xBF", TextEncoding::Utf8},
                        Case{TextEncoding::Utf16LE, "\xFF\xFE", TextEncoding::Utf16LE},
                        Case{TextEncoding::Utf16BE, "\xFE\xFF", TextEncoding::Utf16BE},
                        Case{TextEncoding::Ansi, "\xEF\xBB\xBF", TextEncoding::Utf8}}) {
    std::string bytes = EncodeText(kArabic + u"\r\n", c.enc);
    EXPECT_EQ(bytes.substr(0, c.mark.size()), c.mark);
    TextEncoding found{};
    EXPECT_EQ(DecodeText(bytes, &found), kArabic + u"\r\n");
    EXPECT_EQ(found, c.read);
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
  EXPECT_EQ(ReadFileBytes(f), "\xEF\xBB\xBF\xD8\xA8");
}

TEST_F(TempDir, FailuresRaiseArabicFileErrorsNamingTheFileAndTheReason) {
  struct Case {
    std::function<void()> call;
    std::u16string file;
    const char16_t* what;
    const char16_t* reason;
  };
  std::filesystem::create_directory(dir / "folder");
  const Case cases[] = {
      {[&] { LoadTextFile(name("missing.txt")); }, name("missing.txt"), u"تعذرت قراءة الملف",
       u"الملف أو المجلد غير موجود"},
      {[&] { ReadFileBytes(name("folder")); }, name("folder"), u"تعذرت قراءة الملف", u"هذا الاسم لمجلد وليس لملف"},
      {[&] { SaveTextFile(name("no/such/folder/x.txt"), u"a", TextEncoding::Ansi); }, name("no/such/folder/x.txt"),
       u"تعذرت كتابة الملف", u"الملف أو المجلد غير موجود"},
      {[&] { WriteFileBytes(name("folder"), "x"); }, name("folder"), u"تعذرت كتابة الملف",
       u"هذا الاسم لمجلد وليس لملف"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.file));
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const EFileError& e) {
      const std::u16string text = FromUtf8(e.what());
      // The name isolated as left-to-right text, so that a path reads as written.
      EXPECT_EQ(text, std::u16string(c.what) + u" \"\u2066" + c.file + u"\u2069\": " + c.reason);
    }
  }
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

  // Nothing loaded: the system code page, UTF-8 with its mark; every line, the last too, ends
  // with CR LF.
  notes.SetText(u"بسم\r\nالله");
  notes.SaveToFile(f);
  EXPECT_EQ(ReadFileBytes(f), "\xEF\xBB\xBF\xD8\xA8\xD8\xB3\xD9\x85\r\n\xD8\xA7\xD9\x84\xD9\x84\xD9\x87\r\n");

  // A UTF-8 file with its mark: the same encoding and mark are written back.
  WriteFileBytes(f, "\xEF\xBB\xBF" + std::string("\xD8\xA8\r\n"));
  notes.LoadFromFile(f);
  EXPECT_EQ(notes.Text(), u"ب\r\n");
  EXPECT_EQ(notes.Encoding, TextEncoding::Utf8);
  notes.SetText(notes.Text() + u"x");
  notes.SaveToFile(f);
  EXPECT_EQ(ReadFileBytes(f), "\xEF\xBB\xBF\xD8\xA8\r\nx\r\n");
}

// ------------------------------------------------------------------------ the safe writer

namespace {

std::vector<std::string> FolderEntries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST_F(TempDir, AWriteThatFailsLeavesTheOldFileWholeAndNoCutFile) {
  const std::string old(54000, 'n');
  WriteFileBytes(name("obs"), old);
  {
    SizeCap cap(8192);
    // Over an existing file, and under a new name.
    for (const char* leaf : {"obs", "new.doc"}) {
      SCOPED_TRACE(leaf);
      try {
        WriteFileBytes(name(leaf), std::string(100000, 'x'));
        ADD_FAILURE() << "the write did not fail";
      } catch (const EFileError& e) {
        EXPECT_EQ(e.Code, EFBIG);
        EXPECT_EQ(FromUtf8(e.what()), u"تعذرت كتابة الملف " + QuotedName(name(leaf)) + u": الملف أكبر من الحجم المسموح به");
      }
    }
    // What fits is written whole.
    WriteFileBytes(name("small"), "fits");
  }
  EXPECT_TRUE(ReadFileBytes(name("obs")) == old);
  EXPECT_EQ(ReadFileBytes(name("small")), "fits");
  EXPECT_EQ(FolderEntries(dir), (std::vector<std::string>{"obs", "small"}));
}

TEST_F(TempDir, AReplacedFileKeepsItsPermissionsAndALinkStaysALink) {
  WriteFileBytes(name("shared"), "old");
  std::filesystem::permissions(dir / "shared", std::filesystem::perms(0640));
  WriteFileBytes(name("shared"), "new");
  EXPECT_EQ(ReadFileBytes(name("shared")), "new");
  EXPECT_EQ(std::filesystem::status(dir / "shared").permissions(), std::filesystem::perms(0640));

  // A new file gets the usual rights of the user's new files.
  const mode_t mask = umask(022);
  WriteFileBytes(name("fresh"), "x");
  umask(mask);
  EXPECT_EQ(std::filesystem::status(dir / "fresh").permissions(), std::filesystem::perms(0644));

  // Writing through a symbolic link replaces the file it names.
  std::filesystem::create_directory(dir / "real");
  WriteFileBytes(name("real/notes"), "old");
  std::filesystem::create_symlink(dir / "real" / "notes", dir / "link");
  WriteFileBytes(name("link"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
  EXPECT_EQ(ReadFileBytes(name("real/notes")), "new");
  EXPECT_EQ(FolderEntries(dir / "real"), std::vector<std::string>{"notes"});
}

TEST_F(TempDir, ABackupKeepsTheOldBytesAndReplacesAnOlderBackup) {
  WriteFileBytes(name("obs"), "first");
  WriteFileBytes(name("obs.bak"), "older backup");
  KeepBackup(name("obs"), name("obs.bak"));
  WriteFileBytes(name("obs"), "second");
  EXPECT_EQ(ReadFileBytes(name("obs.bak")), "first");
  EXPECT_EQ(ReadFileBytes(name("obs")), "second");
  EXPECT_EQ(FolderEntries(dir), (std::vector<std::string>{"obs", "obs.bak"}));
  EXPECT_THROW(KeepBackup(name("missing"), name("missing.bak")), EFileError);
}

TEST_F(TempDir, StampsTellARewrittenFile) {
  EXPECT_FALSE(StampOf(name("obs")));
  WriteFileBytes(name("obs"), "one");
  const auto first = StampOf(name("obs"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Size, 3u);
  EXPECT_EQ(StampOf(name("obs")), first);
  WriteFileBytes(name("obs"), "two");
  EXPECT_NE(StampOf(name("obs")), first);
  EXPECT_FALSE(StampOf(name("")));
}

TEST_F(TempDir, ThePrivateFolderIsTheUsersOwnAndClosedToOthers) {
  const char* oldCache = std::getenv("XDG_CACHE_HOME");
  const std::optional<std::string> saved = oldCache ? std::optional<std::string>(oldCache) : std::nullopt;
  setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
  const std::filesystem::path folder = dir / "cache" / "zendrik";
  EXPECT_EQ(PrivateCacheFolder(), name("cache/zendrik"));
  EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms(0700));
  // A folder that others may enter is closed again.
  std::filesystem::permissions(folder, std::filesystem::perms(0777));
  PrivateCacheFolder();
  EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms(0700));
  // A link in its place, planted to lead elsewhere, is refused.
  std::filesystem::remove(folder);
  std::filesystem::create_directory(dir / "elsewhere");
  std::filesystem::create_directory_symlink(dir / "elsewhere", folder);
  EXPECT_THROW(PrivateCacheFolder(), EFileError);
  // Without the variable, the cache folder under the home folder.
  unsetenv("XDG_CACHE_HOME");
  const std::string home = std::getenv("HOME");
  EXPECT_EQ(PrivateCacheFolder(), FromUtf8(home + "/.cache/zendrik"));
  if (saved) setenv("XDG_CACHE_HOME", saved->c_str(), 1);
}

TEST_F(TempDir, ANotebookReachedThroughALinkIsBackedUpWithItsOwnBytes) {
  // The notes live elsewhere (a synchronised folder) and the notebook file is a link to them.
  std::filesystem::create_directory(dir / "synced");
  WriteFileBytes(name("synced/obs"), "old notes");
  std::filesystem::create_symlink(dir / "synced" / "obs", dir / "obs");
  KeepBackup(name("obs"), name("obs.bak"));
  WriteFileBytes(name("obs"), "new notes");
  EXPECT_EQ(ReadFileBytes(name("synced/obs")), "new notes");
  // The backup holds the old bytes themselves, not a second link to the file that was replaced.
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "obs.bak"));
  EXPECT_EQ(ReadFileBytes(name("obs.bak")), "old notes");
}

TEST_F(TempDir, ANameAsLongAsTheSystemAllowsIsWritten) {
  // 255 bytes, the longest name of a file: ".doc" after 251 bytes of a name the user typed.
  for (size_t length : {size_t{200}, size_t{251}}) {
    SCOPED_TRACE(length);
    const std::string leaf = std::string(length, 'n') + ".doc";
    WriteFileBytes(name(leaf.c_str()), "first");
    WriteFileBytes(name(leaf.c_str()), "second");
    EXPECT_EQ(ReadFileBytes(name(leaf.c_str())), "second");
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{leaf});
    std::filesystem::remove(dir / leaf);
  }
}

TEST_F(TempDir, AFileTooLargeForATextIsRefusedInArabic) {
  // A file of 2 GB chosen by mistake (sparse: it takes no room on the disk).
  const std::u16string big = name("film.txt");
  std::ofstream(ToUtf8(big)).close();
  std::filesystem::resize_file(ToUtf8(big), std::uintmax_t{2} << 30);
  try {
    LoadTextFile(big);
    ADD_FAILURE() << "the file was taken";
  } catch (const EFileError& e) {
    EXPECT_EQ(FromUtf8(e.what()), u"تعذرت قراءة الملف " + QuotedName(big) + u": الملف أكبر من الحجم المسموح به");
  }
}
