// Text files: the system code page is UTF-8 (written with its mark), byte-order marks
// honoured, Windows-1256 read where the bytes are not UTF-8, CR LF lines; the safe writer that
// never leaves a cut file; the Arabic file errors.
#include "ui/text_file.h"

#include "ui/application.h"
#include "ui/rich_edit.h"
#include "ui/scripted_host.h"
#include "ui/utf.h"
#include "other_user.h"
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

// ------------------------------------------------------------------------ links, owners, modes

namespace {

// The message of a failed write of `file`, with the reason it gives.
std::string WriteFailure(const std::function<void()>& write, const std::u16string& file) {
  try {
    write();
  } catch (const EFileError& e) {
    const std::u16string text = FromUtf8(e.what());
    const std::u16string head = u"تعذرت كتابة الملف " + QuotedName(file) + u": ";
    if (text.rfind(head, 0) != 0) return "the message does not name the file: " + std::string(e.what());
    return ToUtf8(text.substr(head.size()));
  }
  return "";
}

mode_t ModeOf(const std::filesystem::path& p) {
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st.st_mode & 07777;
}

}  // namespace

// In a sticky folder open to everyone (such as /tmp) a link is followed only when it is the
// writer's own or the folder owner's, as the kernel does: another user's link, planted to lead
// to the writer's diary, is refused.
TEST_F(TempDir, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
  const std::filesystem::path shared = dir / "shared", home = dir / "home", diary = home / "diary.txt";
  std::filesystem::create_directory(shared);
  ::chmod(shared.c_str(), 01777);
  std::filesystem::create_directory(home);
  WriteFileBytes(name("home/diary.txt"), "dear diary");
  if (::chown(home.c_str(), kOtherUser, kOtherUser) != 0 || ::chown(diary.c_str(), kOtherUser, kOtherUser) != 0)
    GTEST_SKIP() << "files cannot be given to other users here";
  struct Case {
    const char* what;
    uid_t linkOwner;
    bool followed;
  };
  const Case cases[] = {
      {"another user's link", kNobody, false},
      {"the writer's own link", kOtherUser, true},
      {"the folder owner's link", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path link = shared / "table.doc";
    std::filesystem::remove(link);
    std::filesystem::create_symlink(diary, link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
    ::chown(diary.c_str(), kOtherUser, kOtherUser);
    ::chmod(diary.c_str(), 0600);
    WriteFileBytes(name("home/diary.txt"), "dear diary");
    ::chown(diary.c_str(), kOtherUser, kOtherUser);
    EXPECT_AS_USER(kOtherUser, kOtherUser, {}, [&]() -> std::string {
      const std::string failure = WriteFailure([&] { WriteFileBytes(name("shared/table.doc"), "table"); },
                                               name("shared/table.doc"));
      if (c.followed) return failure;
      if (failure.empty()) return "the link was followed";
      if (failure.find("رابط رمزي وضعه مستخدم آخر") == std::string::npos) return "the reason is not said: " + failure;
      return "";
    });
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(name("home/diary.txt")), c.followed ? "table" : "dear diary");
  }
}

// A link that leads nowhere or round in a loop is never replaced by a file: the write fails,
// naming the file and the reason, and nothing is created where it points.
TEST_F(TempDir, ALinkThatLeadsNowhereIsNeverReplaced) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // name, where it points
    const char16_t* reason;
  };
  const Case cases[] = {
      {"dangling", {{"obs", "usb/obs"}}, u"رابط رمزي إلى مكان غير موجود"},
      {"dangling through a second link", {{"obs", "second"}, {"second", "missing"}}, u"رابط رمزي إلى مكان غير موجود"},
      {"a loop", {{"obs", "other"}, {"other", "obs"}}, u"روابط رمزية كثيرة في المسار"},
      {"itself", {{"obs", "obs"}}, u"روابط رمزية كثيرة في المسار"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [from, to] : c.links) std::filesystem::create_symlink(to, dir / from);
    EXPECT_EQ(WriteFailure([&] { WriteFileBytes(name("obs"), "new"); }, name("obs")), ToUtf8(c.reason));
    for (const auto& [from, to] : c.links) EXPECT_TRUE(std::filesystem::is_symlink(dir / from)) << from;
    EXPECT_FALSE(std::filesystem::exists(dir / "usb"));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    for (const auto& [from, to] : c.links) std::filesystem::remove(dir / from);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
  }
}

// What stands at a name written with LinkRule::Replace is replaced by a regular file, never
// written through: a link to another file, a dangling link, a pipe.
TEST_F(TempDir, ReplacingANameNeverWritesThroughIt) {
  WriteFileBytes(name("important.txt"), "important");
  std::filesystem::create_symlink(dir / "important.txt", dir / "to-important");
  std::filesystem::create_symlink(dir / "nowhere", dir / "to-nowhere");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  // Followed, a pipe is no file to write.
  EXPECT_EQ(WriteFailure([&] { WriteFileBytes(name("pipe"), "notes"); }, name("pipe")),
            ToUtf8(u"هذا الاسم ليس لملف عادي بل لجهاز أو قناة"));
  for (const char* leaf : {"to-important", "to-nowhere", "pipe"}) {
    SCOPED_TRACE(leaf);
    WriteFileBytes(name(leaf), "notes", LinkRule::Replace);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / leaf)));
    EXPECT_EQ(ReadFileBytes(name(leaf)), "notes");
  }
  EXPECT_EQ(ReadFileBytes(name("important.txt")), "important");
  EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
  // A folder is still no file.
  std::filesystem::create_directory(dir / "folder");
  EXPECT_EQ(WriteFailure([&] { WriteFileBytes(name("folder"), "x", LinkRule::Replace); }, name("folder")),
            ToUtf8(u"هذا الاسم لمجلد وليس لملف"));
}

// The replaced file is the old one's in all but its bytes: owner, group and mode, without the
// set-user and set-group bits. Root keeps another user's file that user's, and writes a file
// it may write even when its mode says read-only, keeping that mode.
TEST_F(TempDir, AReplacedFileKeepsItsOwnerGroupAndModeButNotItsSetIdBits) {
  struct Case {
    mode_t before, after;
  };
  for (const Case& c : {Case{06755, 0755}, Case{02640, 0640}, Case{0600, 0600}}) {
    SCOPED_TRACE(c.before);
    WriteFileBytes(name("f"), "old");
    ASSERT_EQ(::chmod((dir / "f").c_str(), c.before), 0);
    WriteFileBytes(name("f"), "new");
    EXPECT_EQ(ModeOf(dir / "f"), c.after);
    std::filesystem::remove(dir / "f");
  }
  if (::geteuid() != 0) GTEST_SKIP() << "only root writes another user's file";
  WriteFileBytes(name("obs"), "old");
  ASSERT_EQ(::chown((dir / "obs").c_str(), kNobody, kSharedGroup), 0);
  ASSERT_EQ(::chmod((dir / "obs").c_str(), 0444), 0);
  WriteFileBytes(name("obs"), "new");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "obs").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kSharedGroup);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(ReadFileBytes(name("obs")), "new");
}

// A list shared with a group (mode 0660) and saved by another member of the group stays its
// owner's and the group's; on a full disk it stays whole.
TEST_F(TempDir, AGroupSharedFileSavedByAMemberKeepsItsOwnerAndGroup) {
  const std::filesystem::path list = dir / "list.txt";
  ::chmod(dir.c_str(), 0777);
  const std::string old(20000, 'o');
  WriteFileBytes(name("list.txt"), old);
  if (::chown(list.c_str(), kNobody, kSharedGroup) != 0) GTEST_SKIP() << "files cannot be given to other users here";
  ::chmod(list.c_str(), 0660);
  EXPECT_AS_USER(kOtherUser, kOtherUser, {kSharedGroup}, [&]() -> std::string {
    {
      SizeCap cap(8192);
      if (WriteFailure([&] { WriteFileBytes(name("list.txt"), std::string(30000, 'x')); }, name("list.txt")) !=
          ToUtf8(u"الملف أكبر من الحجم المسموح به"))
        return "the write on a full disk did not fail as such";
    }
    if (ReadFileBytes(name("list.txt")) != old) return "a failed write changed the file";
    const std::string failure = WriteFailure([&] { WriteFileBytes(name("list.txt"), "new list"); }, name("list.txt"));
    if (!failure.empty()) return "the member could not save: " + failure;
    return "";
  });
  struct stat st {};
  ASSERT_EQ(::stat(list.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kSharedGroup);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  EXPECT_EQ(ReadFileBytes(name("list.txt")), "new list");
  EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"list.txt"});
}

// A file its owner made read-only, in a folder the owner may write, is refused as writing it in
// place would be: bytes and mode unchanged.
TEST_F(TempDir, AFileTheUserMayNotWriteIsNotReplaced) {
  const std::filesystem::path notes = dir / "notes";
  if (::chown(dir.c_str(), kOtherUser, kOtherUser) != 0) GTEST_SKIP() << "files cannot be given to other users here";
  for (mode_t mode : {0444, 0400}) {
    SCOPED_TRACE(mode);
    WriteFileBytes(name("notes"), "kept");
    ASSERT_EQ(::chown(notes.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::chmod(notes.c_str(), mode), 0);
    EXPECT_AS_USER(kOtherUser, kOtherUser, {}, [&]() -> std::string {
      const std::string failure = WriteFailure([&] { WriteFileBytes(name("notes"), "new"); }, name("notes"));
      return failure == ToUtf8(u"ليس لديك إذن بذلك") ? "" : "not refused as it should be: " + failure;
    });
    EXPECT_EQ(ModeOf(notes), mode);
    EXPECT_EQ(ReadFileBytes(name("notes")), "kept");
    ::chmod(notes.c_str(), 0600);
  }
}

// ------------------------------------------------------------------------ only regular files are read

TEST_F(TempDir, OnlyRegularFilesAreReadAndNeverPastTheLimit) {
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  const std::u16string notAFile = u"هذا الاسم ليس لملف عادي بل لجهاز أو قناة";
  struct Case {
    std::u16string file;
    std::u16string reason;
  };
  const Case cases[] = {
      {u"/dev/zero", notAFile},  // endless
      {name("pipe"), notAFile},  // would wait for a writer for ever
      {name(""), u"هذا الاسم لمجلد وليس لملف"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.file));
    for (const std::function<void()>& read : std::initializer_list<std::function<void()>>{
             [&] { ReadFileBytes(c.file); }, [&] { LoadTextFile(c.file); }}) {
      try {
        read();
        ADD_FAILURE() << "read";
      } catch (const EFileError& e) {
        EXPECT_EQ(FromUtf8(e.what()), u"تعذرت قراءة الملف " + QuotedName(c.file) + u": " + c.reason);
      }
    }
  }
  // A file that claims to be empty but is not stops at the limit all the same.
  EXPECT_THROW(ReadFileBytes(u"/proc/self/maps", 16), EFileError);
  WriteFileBytes(name("small"), "0123456789");
  EXPECT_EQ(ReadFileBytes(name("small"), 10), "0123456789");
  EXPECT_THROW(ReadFileBytes(name("small"), 9), EFileError);
}

TEST(TextEncoding, AMostlyUtf8TextIsReadAsUtf8WithItsBadBytesReplaced) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u16string text;
    bool damaged;
  };
  const std::string allah = "\xD8\xA7\xD9\x84\xD9\x84\xD9\x87";  // الله in UTF-8
  const Case cases[] = {
      {"a stray Latin-1 letter", allah + " caf\xE9 " + allah, u"الله caf\uFFFD الله", true},
      {"a cut last character", allah + "\r\n\xD8", u"الله\r\n\uFFFD", true},
      {"as many bad bytes as good letters", "\xD8\xA7\xE9", u"\u0637\u00A7\u00E9", false},  // Windows-1256
      // Windows-1256 with one pair that happens to be UTF-8 (a hamza): still Windows-1256.
      {"Windows-1256 with a chance pair", "\xD8\xA1\xC7\xE1\xE1\xE5", u"\u0637\u060C\u0627\u0644\u0644\u0647", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextEncoding found = TextEncoding::Utf8;
    bool damaged = !c.damaged;
    EXPECT_EQ(DecodeText(c.bytes, &found, &damaged), c.text);
    EXPECT_EQ(found, TextEncoding::Ansi);
    EXPECT_EQ(damaged, c.damaged);
  }
}
