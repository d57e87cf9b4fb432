// The text codecs at every size a file can have, reading a file into memory, and the private
// cache folder that the rules-of-counting document is opened from.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unicode/ucnv.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "main_window/rules_document.h"
#include "main_window_fixture.h"
#include "other_user.h"
#include "temp_home.h"
#include "ui/application.h"
#include "ui/large_buffers.h"
#include "ui/rich_edit.h"
#include "ui/scripted_host.h"
#include "ui/text_codec.h"
#include "ui/text_file.h"
#include "ui/utf.h"

using namespace ui;

namespace {

const TextEncoding kEncodings[] = {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE};

const char* IcuName(TextEncoding e) {
  return e == TextEncoding::Utf16LE ? "UTF-16LE" : e == TextEncoding::Utf16BE ? "UTF-16BE" : "UTF-8";
}

std::string MarkOf(TextEncoding e) {
  return e == TextEncoding::Utf16LE ? "\xFF\xFE" : e == TextEncoding::Utf16BE ? "\xFE\xFF" : "\xEF\xBB\xBF";
}

// ICU's converter in one call, as the program used it for every size it could: the model.
std::string IcuEncode(TextEncoding e, std::u16string_view text) {
  UErrorCode err = U_ZERO_ERROR;
  UConverter* c = ucnv_open(IcuName(e), &err);
  std::string out(text.size() * 4 + 4, '\0');
  const int32_t n = ucnv_fromUChars(c, out.data(), static_cast<int32_t>(out.size()),
                                    reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), &err);
  ucnv_close(c);
  EXPECT_TRUE(U_SUCCESS(err));
  out.resize(static_cast<size_t>(n));
  return out;
}

// Nothing when the bytes do not decode strictly; otherwise, or when not strict, the text with
// U+FFFD for what does not decode.
std::optional<std::u16string> IcuDecode(const char* converter, std::string_view bytes, bool strict) {
  UErrorCode err = U_ZERO_ERROR;
  UConverter* c = ucnv_open(converter, &err);
  if (strict) ucnv_setToUCallBack(c, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
  std::u16string out(bytes.size() + 2, u'\0');
  const int32_t n = ucnv_toUChars(c, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), bytes.data(),
                                  static_cast<int32_t>(bytes.size()), &err);
  ucnv_close(c);
  if (U_FAILURE(err)) return std::nullopt;
  out.resize(static_cast<size_t>(n));
  return out;
}

// Characters of every width: ASCII, Arabic (two bytes in UTF-8), three-byte ones, pairs of
// surrogates (four bytes) and, now and then, a surrogate without its partner.
std::u16string RandomText(std::mt19937& rng, size_t length) {
  std::u16string t;
  while (t.size() < length) {
    switch (rng() % 8) {
      case 0: t += static_cast<char16_t>(0x20 + rng() % 0x5F); break;
      case 1: t += u"\r\n"; break;
      case 2:
      case 3: t += static_cast<char16_t>(0x0621 + rng() % 0x2A); break;
      case 4: t += static_cast<char16_t>(0x0800 + rng() % 0xD000); break;  // up to U+D7FF
      case 5: t += static_cast<char16_t>(0xE000 + rng() % 0x2000); break;
      case 6: t += std::u16string{static_cast<char16_t>(0xD800 + rng() % 0x400), static_cast<char16_t>(0xDC00 + rng() % 0x400)}; break;
      case 7: t += static_cast<char16_t>(0xD800 + rng() % 0x800); break;  // a lone lead or trail
    }
  }
  return t;
}

// Bytes near UTF-8 and UTF-16: encoded text with a few bytes changed, dropped or cut.
std::string RandomBytes(std::mt19937& rng) {
  std::u16string text = RandomText(rng, 1 + rng() % 24);
  std::string bytes = IcuEncode(rng() % 2 ? TextEncoding::Utf8 : TextEncoding::Utf16LE, text);
  for (int k = rng() % 4; k > 0 && !bytes.empty(); --k) {
    const size_t at = rng() % bytes.size();
    switch (rng() % 3) {
      case 0: bytes[at] = static_cast<char>(rng()); break;
      case 1: bytes.erase(at, 1); break;
      case 2: bytes.resize(at); break;
    }
  }
  return bytes;
}

// Sets the converters' piece sizes while it lives.
class PieceSizes {
 public:
  PieceSizes(size_t bytes, size_t units) : old_(codec::Pieces()) { codec::Pieces() = {bytes, units}; }
  ~PieceSizes() { codec::Pieces() = old_; }

 private:
  codec::ConverterPieces old_;
};

// How many bytes of memory the system can still give.
uint64_t AvailableMemory() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  uint64_t kb = 0;
  std::string unit;
  while (in >> key >> kb >> unit)
    if (key == "MemAvailable:") return kb * 1024;
  return 0;
}

// Runs `check` in a child process (which may then lower its own limits); what it returns is
// what went wrong.
std::string InChild(const std::function<std::string()>& check) {
  return RunInChild(check).value_or("the child process did not finish");
}

}  // namespace

// ------------------------------------------------------------------------ encoding

// The encoder writes what ICU's converter wrote (a surrogate without its partner as U+FFFD),
// after the mark, and says its size before.
TEST(TextCodec, EveryEncodingWritesWhatTheConverterWrote) {
  std::mt19937 rng(24);
  for (int round = 0; round < 400; ++round) {
    const std::u16string text = RandomText(rng, rng() % 40);
    for (TextEncoding e : kEncodings) {
      SCOPED_TRACE(::testing::Message() << "round " << round << ", encoding " << static_cast<int>(e));
      const std::string mark = text.empty() && e == TextEncoding::Ansi ? "" : MarkOf(e);
      const std::string bytes = EncodeText(text, e);
      EXPECT_EQ(bytes, mark + IcuEncode(e, text));
      EXPECT_EQ(codec::EncodedSize(text, e), bytes.size());
    }
  }
}

// A text of 536,870,911 code units, one more than four bytes a unit fit in a 32-bit length, is
// encoded in every encoding, with surrogate pairs at its ends and deep inside; around each pair
// the bytes are the converter's. Its UTF-16 bytes, as many as the largest file that loads, are
// read back whole.
TEST(TextCodec, AHalfGigaUnitTextIsSavedInEveryEncodingAndReadBack) {
  constexpr size_t kUnits = 536870911;
  if (AvailableMemory() < (uint64_t{5} << 30)) GTEST_SKIP() << "this test needs 5 GB of free memory";
  const std::u16string period = u"بسم الله الرحمن الرحيم\r\n";
  const std::vector<size_t> pairs = {0, (size_t{1} << 28) - 1, (size_t{1} << 29) - 64, kUnits - 2};
  const char16_t pair[] = {0xD835, 0xDC00};  // U+1D400
  auto unitAt = [&](size_t i) { return period[i % period.size()]; };
  auto text = std::make_unique<std::u16string>();
  files::ResizeLarge(*text, kUnits);
  for (size_t at = 0; at < kUnits; at += period.size())
    std::memcpy(text->data() + at, period.data(), std::min(period.size(), kUnits - at) * sizeof(char16_t));
  for (size_t at : pairs) (*text)[at] = pair[0], (*text)[at + 1] = pair[1];
  // Where each window around a pair begins in UTF-8, and the UTF-8 size, worked out here from
  // the period's characters: two bytes for an Arabic letter, one for the rest, four for a pair.
  auto utf8Bytes = [](char16_t c) -> size_t { return c < 0x80 ? 1 : 2; };
  std::vector<size_t> prefix = {0};
  for (char16_t c : period) prefix.push_back(prefix.back() + utf8Bytes(c));
  auto utf8Offset = [&](size_t i) {
    size_t offset = i / period.size() * prefix.back() + prefix[i % period.size()];
    for (size_t at : pairs)
      if (at + 2 <= i) offset += 4 - utf8Bytes(unitAt(at)) - utf8Bytes(unitAt(at + 1));
    return offset;
  };
  std::vector<std::pair<size_t, size_t>> windows;  // units from, to
  for (size_t at : pairs) windows.emplace_back(at > 3 ? at - 3 : 0, std::min(kUnits, at + 5));
  const size_t utf8Size = utf8Offset(kUnits);
  // UTF-16 little-endian last: it is read back, in the memory the text leaves.
  for (TextEncoding e : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf16BE, TextEncoding::Utf16LE}) {
    SCOPED_TRACE(static_cast<int>(e));
    const bool utf16 = e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE;
    std::string bytes;
    try {
      bytes = EncodeText(*text, e);
    } catch (const std::exception& x) {
      FAIL() << x.what();
    }
    const size_t mark = MarkOf(e).size();
    EXPECT_EQ(bytes.size(), mark + (utf16 ? 2 * kUnits : utf8Size));
    EXPECT_EQ(bytes.substr(0, mark), MarkOf(e));
    for (size_t w = 0; w < windows.size(); ++w) {
      const auto [from, to] = windows[w];
      const std::string expected = IcuEncode(e, std::u16string_view(*text).substr(from, to - from));
      EXPECT_EQ(bytes.substr(mark + (utf16 ? 2 * from : utf8Offset(from)), expected.size()), expected) << "at " << pairs[w];
    }
    if (e != TextEncoding::Utf16LE) continue;
    text.reset();
    TextEncoding found{};
    bool damaged = true;
    std::u16string back = DecodeText(bytes, &found, &damaged);
    EXPECT_EQ(found, e);
    EXPECT_FALSE(damaged);
    ASSERT_EQ(back.size(), kUnits);
    for (size_t at : pairs) {
      EXPECT_TRUE(back[at] == pair[0] && back[at + 1] == pair[1]) << "at " << at;
      back[at] = unitAt(at), back[at + 1] = unitAt(at + 1);
    }
    bool same = true;
    for (size_t at = 0; at < kUnits && same; at += period.size())
      same = std::memcmp(back.data() + at, period.data(), std::min(period.size(), kUnits - at) * sizeof(char16_t)) == 0;
    EXPECT_TRUE(same) << "the text read back differs";
  }
}

// A text the memory cannot hold encoded is refused with the Arabic message, and the file it
// was to replace keeps its bytes.
TEST(TextCodec, ATextThatCannotBeEncodedForWantOfMemoryGetsTheArabicMessage) {
  const TempHome home;
  const std::u16string file = home.path("list.txt");
  WriteFileBytes(file, "old list");
  const std::string failure = InChild([&]() -> std::string {
    const std::u16string text(size_t{32} << 20, u'ب');  // 64 MB, and as many bytes in UTF-8
    // No more than 16 MB more address space from here on.
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    statm >> pages;
    const rlimit cap{pages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE)) + (uint64_t{16} << 20), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_AS, &cap) != 0) return "skip";
    std::string problems;
    for (TextEncoding e : kEncodings) {
      try {
        SaveTextFile(file, text, e);
        problems += "saved; ";
      } catch (const EFileError& x) {
        if (FromUtf8(x.what()) != u"تعذرت كتابة الملف " + QuotedName(file) + u": لا توجد ذاكرة كافية")
          problems += std::string("save: ") + x.what() + "; ";
      } catch (const std::exception& x) {
        problems += std::string("save: ") + x.what() + "; ";
      }
      try {
        EncodeText(text, e);
        problems += "encoded; ";
      } catch (const EFileError& x) {
        if (FromUtf8(x.what()) != u"تعذر ترميز النص: لا توجد ذاكرة كافية") problems += std::string("encode: ") + x.what() + "; ";
      } catch (const std::exception& x) {
        problems += std::string("encode: ") + x.what() + "; ";
      }
    }
    return problems;
  });
  const std::string kept = ReadFileBytes(file);
  if (failure == "skip") GTEST_SKIP() << "the address space cannot be limited here";
  EXPECT_EQ(failure, "");
  EXPECT_EQ(kept, "old list");
}

// ------------------------------------------------------------------------ decoding

// The decoder reads what ICU's converter read: a valid text as it is, anything else with
// U+FFFD where bytes do not decode and `damaged` set, and a text without a mark that is not
// UTF-8 as Windows-1256 or, when it is mostly UTF-8, as damaged UTF-8. The converter is given
// the bytes in pieces as small as one byte and one code unit, so every character and every
// surrogate pair is cut somewhere, and the text stays the same.
TEST(TextCodec, EveryEncodingReadsWhatTheConverterReadAcrossItsPieces) {
  std::mt19937 rng(1256);
  const std::pair<size_t, size_t> pieceSizes[] = {{1, 1}, {2, 1}, {3, 2}, {5, 3}, {7, 4}};
  for (int round = 0; round < 600; ++round) {
    const std::string body = RandomBytes(rng);
    for (TextEncoding e : kEncodings) {
      // Bytes that begin as a mark would be read as marked.
      if (e == TextEncoding::Ansi && (body.rfind("\xEF\xBB\xBF", 0) == 0 || body.rfind("\xFF\xFE", 0) == 0 ||
                                      body.rfind("\xFE\xFF", 0) == 0))
        continue;
      const std::string bytes = (e == TextEncoding::Ansi ? "" : MarkOf(e)) + body;
      SCOPED_TRACE(::testing::Message() << "round " << round << ", encoding " << static_cast<int>(e));
      std::u16string expected;
      bool expectDamaged = false;
      if (auto exact = IcuDecode(IcuName(e), body, true)) {
        expected = *exact;
      } else if (e != TextEncoding::Ansi) {
        expected = *IcuDecode(IcuName(e), body, false);
        expectDamaged = true;
      }
      TextEncoding found{};
      bool damaged = false;
      const std::u16string text = DecodeText(bytes, &found, &damaged);
      EXPECT_EQ(found, e);
      if (e == TextEncoding::Ansi && !IcuDecode("UTF-8", body, true)) {
        // Which of the two the rule chose: that one, whole.
        expected = damaged ? *IcuDecode("UTF-8", body, false) : *IcuDecode("windows-1256", body, false);
        expectDamaged = damaged;
      }
      EXPECT_EQ(text, expected);
      EXPECT_EQ(damaged, expectDamaged);
      for (auto [pieceBytes, pieceUnits] : pieceSizes) {
        PieceSizes small(pieceBytes, pieceUnits);
        bool damagedInPieces = false;
        EXPECT_EQ(DecodeText(bytes, nullptr, &damagedInPieces), text) << pieceBytes << " bytes, " << pieceUnits << " units";
        EXPECT_EQ(damagedInPieces, damaged);
      }
    }
  }
}

// ------------------------------------------------------------------------ reading

TEST(ReadingFiles, AFileIsReadWholeWhateverItClaims) {
  const TempHome home;
  const std::u16string file = home.path("notes");
  std::string bytes(300000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  WriteFileBytes(file, bytes);
  EXPECT_TRUE(ReadFileBytes(file) == bytes);
  EXPECT_TRUE(ReadFileBytes(file, bytes.size()) == bytes);  // exactly at the limit
  EXPECT_THROW(ReadFileBytes(file, bytes.size() - 1), EFileError);
  // A file of the system's that claims no size is read to its end.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string cmdline{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(ReadFileBytes(u"/proc/self/cmdline"), cmdline);
  // Loaded through the codecs, marks and all.
  for (TextEncoding e : kEncodings) {
    const std::u16string text = u"بسم الله\r\n\U0001D400 x";
    SaveTextFile(file, text, e);
    TextEncoding found{};
    EXPECT_EQ(LoadTextFile(file, &found), text);
    EXPECT_EQ(found, e == TextEncoding::Ansi ? TextEncoding::Utf8 : e);
  }
}

// The notebook saves its text with every line ended by CR LF, the last one too, whatever ends
// its lines; a text whose lines all end so already goes to the file as it is.
TEST(ReadingFiles, TheNotebookSavesEveryLineEndedByCrLf) {
  const TempHome home;
  const std::u16string file = home.path("obs");
  ScriptedHost host;
  Application app(host);
  Form form(app, u"Form5");
  auto& notes = form.Make<RichEdit>(u"RichEdit1");
  std::mt19937 rng(5);
  const char16_t pieces[] = {u'a', u'ب', u'\r', u'\n'};
  for (int round = 0; round < 60; ++round) {
    std::u16string text;
    for (int k = rng() % 10; k > 0; --k) text += pieces[rng() % 4];
    if (round % 3 == 0) text = JoinLines(SplitLines(text));  // already so
    notes.Encoding = round % 2 ? TextEncoding::Utf16BE : TextEncoding::Utf8;
    notes.SetText(text);
    notes.SaveToFile(file);
    EXPECT_EQ(ReadFileBytes(file), EncodeText(JoinLines(SplitLines(text)), notes.Encoding)) << ToUtf8(text);
    EXPECT_EQ(notes.Text(), text);
  }
}

// ------------------------------------------------------------------------ the private cache folder

namespace {

// A folder of the test's own under the system's temporary folder, and the user's cache setting
// as it was: Begin() makes the one and notes the other, End() removes the folder and puts the
// setting back.
class ScratchCache {
 protected:
  void Begin() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zendrik-cache-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    dir = pattern;
    if (const char* c = std::getenv("XDG_CACHE_HOME")) oldCache_ = c;
  }
  void End() {
    if (oldCache_) setenv("XDG_CACHE_HOME", oldCache_->c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;

 private:
  std::optional<std::string> oldCache_;
};

// The scratch folder open to everyone to pass through (so that another user can reach what is
// made in it).
class CacheFolders : public ::testing::Test, protected ScratchCache {
 protected:
  void SetUp() override {
    Begin();
    ::chmod(dir.c_str(), 0755);
  }
  void TearDown() override { End(); }
  // A folder in it with this mode, made now.
  std::filesystem::path Folder(const std::string& leaf, mode_t mode) const {
    const std::filesystem::path p = dir / leaf;
    std::filesystem::create_directories(p);
    ::chmod(p.c_str(), mode);
    return p;
  }
  // The refusal PrivateCacheFolder() gives for the cache under `base`, "" when it takes it.
  static std::u16string Refusal(const std::filesystem::path& base) {
    setenv("XDG_CACHE_HOME", base.c_str(), 1);
    try {
      EXPECT_EQ(PrivateCacheFolder(), FromUtf8((base / "zendrik").string()));
      return u"";
    } catch (const EFileError& e) {
      return FromUtf8(e.what());
    }
  }
  static std::u16string NotPrivate(const std::filesystem::path& base, const std::filesystem::path& open) {
    return u"مجلد الملفات المؤقتة " + QuotedName(FromUtf8((base / "zendrik").string())) +
           u" ليس خاصا بك: يستطيع مستخدم آخر أن ينقل " + QuotedName(FromUtf8(open.string())) + u" ويضع غيره مكانه";
  }
};

}  // namespace

// A cache folder that another user could move away, or whose way another user could change,
// is refused, naming it and what could be moved; one on a way of the user's own, of root's or
// through a sticky folder is taken.
TEST_F(CacheFolders, OnlyAFolderNoOtherUserCanMoveIsTaken) {
  struct Case {
    const char* what;
    std::function<std::filesystem::path()> base;  // XDG_CACHE_HOME
    std::function<std::filesystem::path()> open;  // what the refusal names, nothing when taken
  };
  const Case cases[] = {
      {"the user's own folder, closed", [&] { return Folder("own", 0700); }, nullptr},
      {"a folder open to everyone but sticky", [&] { return Folder("sticky", 01777); }, nullptr},
      {"inside the user's folder in a sticky folder", [&] { Folder("sticky2", 01777); return Folder("sticky2/mine", 0755); },
       nullptr},
      {"a folder open to everyone, not sticky", [&] { return Folder("open", 0777); },
       [&] { return dir / "open" / "zendrik"; }},
      {"the user's folder inside a folder open to everyone",
       [&] { Folder("open2", 0777); return Folder("open2/mine", 0700); }, [&] { return dir / "open2" / "mine"; }},
      {"a link of the user's to the user's folder", [&] {
         Folder("real", 0700);
         std::filesystem::create_directory_symlink(dir / "real", dir / "link");
         return dir / "link";
       },
       nullptr},
      {"a link of the user's to a folder open to everyone", [&] {
         Folder("open3", 0777);
         std::filesystem::create_directory_symlink(dir / "open3", dir / "link3");
         return dir / "link3";
       },
       [&] { return dir / "open3" / "zendrik"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path base = c.base();
    const std::u16string refusal = Refusal(base);
    if (!c.open) {
      EXPECT_EQ(refusal, u"");
      struct stat st {};
      ASSERT_EQ(::lstat((base / "zendrik").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u);
    } else {
      EXPECT_EQ(refusal, NotPrivate(base, c.open()));
    }
  }
}

// The same with folders of other users: one owned by another user, a folder shared with a group,
// and another user's link in a sticky folder, which its owner may swap.
TEST_F(CacheFolders, FoldersAndLinksOfOtherUsersOnTheWayAreRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root makes files of other users";
  const std::filesystem::path others = Folder("others", 0755);
  const std::filesystem::path group = Folder("group", 0770);
  const std::filesystem::path sticky = Folder("sticky", 01777);
  Folder("mine", 0700);
  std::filesystem::create_directory_symlink(dir / "mine", sticky / "link");
  if (::chown(others.c_str(), kOtherUser, kOtherUser) != 0 || ::chown(group.c_str(), 0, kSharedGroup) != 0 ||
      ::lchown((sticky / "link").c_str(), kOtherUser, kOtherUser) != 0)
    GTEST_SKIP() << "files cannot be given to other users here";
  EXPECT_EQ(Refusal(others), NotPrivate(others, others / "zendrik"));
  EXPECT_EQ(Refusal(group), NotPrivate(group, group / "zendrik"));
  EXPECT_EQ(Refusal(sticky / "link"), NotPrivate(sticky / "link", sticky / "link"));
  // The user's own link there, to the same folder, is taken.
  ::lchown((sticky / "link").c_str(), 0, 0);
  EXPECT_EQ(Refusal(sticky / "link"), u"");
}

// As an ordinary user: a folder of the user's own in a folder of root's is taken, and root's
// folder open to everyone is refused.
TEST_F(CacheFolders, AnOrdinaryUsersCacheFolder) {
  const std::filesystem::path mine = Folder("mine", 0700), open = Folder("open", 0777);
  if (::geteuid() == 0 && ::chown(mine.c_str(), kNobody, kNobody) != 0) GTEST_SKIP() << "files cannot be given away here";
  EXPECT_AS_USER(kNobody, kNobody, {}, ([&]() -> std::string {
                   std::string problems;
                   if (Refusal(mine) != u"") problems += "own folder refused; ";
                   if (Refusal(open) != NotPrivate(open, open / "zendrik")) problems += "open folder: " + ToUtf8(Refusal(open));
                   return problems;
                 }));
}

// Ctrl+K with a cache folder that is not private says so, naming it, and opens nothing.
class RulesDocumentCache : public ShownMainWindow, protected ScratchCache {
 protected:
  void SetUp() override {
    ShownMainWindow::SetUp();
    Begin();
  }
  void TearDown() override { End(); }
};

TEST_F(RulesDocumentCache, ACacheFolderOthersCanMoveIsNamedAndNothingIsOpened) {
  if (RulesOfCountingDocument().empty()) GTEST_SKIP() << "this build carries no rules-of-counting document";
  const std::filesystem::path open = dir / "open";
  std::filesystem::create_directory(open);
  ::chmod(open.c_str(), 0777);
  setenv("XDG_CACHE_HOME", open.c_str(), 1);
  f.KeyDown('K', ui::ssCtrl);
  EXPECT_TRUE(host.shellOpened.empty());
  const std::u16string folder = FromUtf8((open / "zendrik").string());
  EXPECT_EQ(host.errors, std::vector<std::u16string>{u"مجلد الملفات المؤقتة " + QuotedName(folder) +
                                                      u" ليس خاصا بك: يستطيع مستخدم آخر أن ينقل " + QuotedName(folder) +
                                                      u" ويضع غيره مكانه"});
  EXPECT_FALSE(std::filesystem::exists(open / "zendrik" / "Vantrel.pdf"));
  // Closed again, the folder is taken and the document opened from it.
  ::chmod(open.c_str(), 0755);
  host.errors.clear();
  f.KeyDown('K', ui::ssCtrl);
  EXPECT_TRUE(host.errors.empty());
  ASSERT_EQ(host.shellOpened.size(), 1u);
  EXPECT_EQ(std::filesystem::path(host.shellOpened[0]), open / "zendrik" / "Vantrel.pdf");
}
