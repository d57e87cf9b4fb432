// The safe writer: replace by rename only when the new file carries everything the old one had,
// otherwise write in place behind a whole, synced backup that puts the old bytes back when a step
// fails; never into another user's file in a shared sticky folder; a new file gets what the
// system gives it. Crashes and failing disks are played through the writer's step seam.
#include "ui/file_internals.h"
#include "ui/text_file.h"
#include "ui/utf.h"
#include "other_user.h"
#include "size_cap.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace ui;
using files::Step;

namespace {

namespace fs = std::filesystem;

struct SafeWriter : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("zendrik_safe_writer_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    files::stepHook = nullptr;
    fs::remove_all(dir);
  }
  std::u16string name(const std::string& leaf) const { return FromUtf8((dir / leaf).string()); }
  std::string path(const std::string& leaf) const { return (dir / leaf).string(); }
};

// Every step the writer takes, in order, while it lives; `fail` may make one fail.
struct Steps {
  std::vector<Step> seen;
  std::size_t oldChunk;
  explicit Steps(std::size_t chunk = 1024, std::function<int(std::size_t, Step)> fail = nullptr) {
    oldChunk = files::writeChunk;
    files::writeChunk = chunk;
    files::stepHook = [this, fail](Step step) {
      seen.push_back(step);
      return fail ? fail(seen.size() - 1, step) : 0;
    };
  }
  ~Steps() {
    files::stepHook = nullptr;
    files::writeChunk = oldChunk;
  }
  std::size_t count(Step step) const { return static_cast<std::size_t>(std::count(seen.begin(), seen.end(), step)); }
  std::ptrdiff_t first(Step step) const { return std::find(seen.begin(), seen.end(), step) - seen.begin(); }
  std::ptrdiff_t last(Step step) const {
    auto it = std::find(seen.rbegin(), seen.rend(), step);
    return it == seen.rend() ? -1 : seen.rend() - it - 1;
  }
};

// A text whose every stretch says which text it is, so that a mix of two is seen.
std::string Text(char letter, std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) text += (i % 61 == 60) ? '\n' : static_cast<char>(letter + i % 7);
  return text;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct stat StatOf(const fs::path& p) {
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st;
}

// The message of a failed write, or "" when it did not fail.
std::u16string Failure(const std::function<void()>& write) {
  try {
    write();
  } catch (const EFileError& e) {
    return FromUtf8(e.what());
  }
  return u"";
}

std::u16string WriteMessage(const std::u16string& file, int code) {
  return u"تعذرت كتابة الملف " + QuotedName(file) + u": " + ErrorReason(code);
}

// Access lists as the kernel keeps them in "system.posix_acl_access" (and "_default" for a
// folder's default list): a version, then (tag, permissions, id) entries in order of tag and id.
struct AclEntry {
  std::uint16_t tag, perm;
  std::uint32_t id = 0xFFFFFFFF;
};
constexpr std::uint16_t kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kMask = 0x10, kOther = 0x20;

std::string Acl(const std::vector<AclEntry>& entries) {
  std::string v;
  auto put = [&](std::uint32_t x, int bytes) {
    for (int i = 0; i < bytes; ++i) v += static_cast<char>((x >> (8 * i)) & 0xFF);
  };
  put(2, 4);
  for (const AclEntry& e : entries) {
    put(e.tag, 2);
    put(e.perm, 2);
    put(e.id, 4);
  }
  return v;
}

std::optional<std::string> Attribute(const fs::path& p, const char* attribute) {
  std::string value(4096, '\0');
  const ssize_t n = ::getxattr(p.c_str(), attribute, value.data(), value.size());
  if (n < 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(n));
  return value;
}

bool SetAttribute(const fs::path& p, const char* attribute, const std::string& value) {
  return ::setxattr(p.c_str(), attribute, value.data(), value.size(), 0) == 0;
}

// Whether this file system keeps access lists and user attributes (a tmpfs may not).
bool AttributesWork(const fs::path& dir) {
  const fs::path probe = dir / ".probe";
  Put(probe, "");
  const bool work = SetAttribute(probe, "user.probe", "1") &&
                    SetAttribute(probe, "system.posix_acl_access",
                                 Acl({{kUserObj, 6}, {kUser, 6, 12345}, {kGroupObj, 4}, {kMask, 6}, {kOther, 0}}));
  fs::remove(probe);
  return work;
}

// Runs `save` in a child process that the step seam kills at step `killAt`; true when it was
// killed there (false when the save finished first).
bool KilledAt(std::size_t killAt, const std::function<void()>& save) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    files::writeChunk = 1024;
    std::size_t step = 0;
    files::stepHook = [&](Step) {
      if (step++ == killAt) ::raise(SIGKILL);
      return 0;
    };
    try {
      save();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

// ------------------------------------------------------------------------ crashes and late failures

// A file with a second name is written in place. Killed at any step of that write, shorter or
// longer, the process leaves the old text or the new one whole: in the file, or the old one in
// the backup beside it.
TEST_F(SafeWriter, AKillAtAnyStepOfAWriteInPlaceLeavesOneTextWhole) {
  struct Case {
    const char* what;
    std::size_t oldSize, newSize;
  };
  for (const Case& c : {Case{"shorter", 9000, 4000}, Case{"longer", 4000, 9000}}) {
    SCOPED_TRACE(c.what);
    const std::string old = Text('a', c.oldSize), neu = Text('n', c.newSize);
    auto setUp = [&] {
      for (const std::string& leaf : Entries(dir)) fs::remove(dir / leaf);
      Put(dir / "obs", old);
      fs::create_hard_link(dir / "obs", dir / "twin");
    };
    auto save = [&] { WriteFileBytes(name("obs"), neu); };
    setUp();
    std::size_t steps = 0;
    {
      Steps dry;
      save();
      ASSERT_GT(dry.count(Step::WriteInPlace), 2u) << "not written in place";
      steps = dry.seen.size();
    }
    for (std::size_t k = 0; k < steps; ++k) {
      SCOPED_TRACE(k);
      setUp();
      ASSERT_TRUE(KilledAt(k, save));
      const std::string now = Bytes(dir / "obs");
      EXPECT_EQ(Bytes(dir / "twin"), now);
      if (now != old && now != neu) {
        EXPECT_TRUE(fs::exists(dir / "obs~") && Bytes(dir / "obs~") == old);
      }
    }
  }
}

// A step of the write in place that fails (a late fsync error after the file was cut, as a
// network file system reports a failed write-back; a write that is cut short and keeps failing;
// a failed cut) puts the whole old text back, size and bytes, and the message names the file and
// the reason. When putting it back fails too, the backup stays and the message says where.
TEST_F(SafeWriter, AFailedStepOfAWriteInPlacePutsTheOldBytesBack) {
  struct Case {
    const char* what;
    Step step;
    std::size_t nth;  // which of the steps of that kind fails
    int code;
    std::size_t newSize;
    bool restoreFails;
  };
  const Case cases[] = {
      {"fsync fails after the cut", Step::SyncFile, 0, EIO, 50000, false},
      {"fsync reports a full disk after the cut", Step::SyncFile, 0, ENOSPC, 50000, false},
      {"fsync reports a full quota after the cut", Step::SyncFile, 0, EDQUOT, 50000, false},
      {"a longer text's fsync fails", Step::SyncFile, 0, EIO, 150000, false},
      {"a write is cut short and keeps failing", Step::WriteInPlace, 3, ENOSPC, 150000, false},
      {"the cut fails", Step::Cut, 0, EIO, 50000, false},
      {"putting the old text back fails too", Step::SyncFile, 0, EIO, 50000, true},
  };
  const std::string old = Text('a', 100003);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& leaf : Entries(dir)) fs::remove(dir / leaf);
    Put(dir / "obs", old);
    ::chmod(path("obs").c_str(), 0640);
    fs::create_hard_link(dir / "obs", dir / "twin");
    std::size_t nth = 0;
    Steps steps(4096, [&](std::size_t, Step step) {
      if (step == c.step && nth++ == c.nth) return c.code;
      return c.restoreFails && step == Step::RestoreSync ? EIO : 0;
    });
    const std::u16string message = Failure([&] { WriteFileBytes(name("obs"), Text('n', c.newSize)); });
    if (!c.restoreFails) {
      EXPECT_EQ(message, WriteMessage(name("obs"), c.code));
      EXPECT_EQ(fs::file_size(dir / "obs"), old.size());
      EXPECT_TRUE(Bytes(dir / "obs") == old);
      EXPECT_TRUE(Bytes(dir / "twin") == old);
      EXPECT_EQ(Entries(dir), (std::vector<std::string>{"obs", "twin"}));
    } else {
      EXPECT_EQ(message, WriteMessage(name("obs"), c.code) + u"، وتعذرت إعادة نصه السابق إليه، فهو محفوظ كاملا في الملف " +
                             QuotedName(name("obs~")));
      EXPECT_TRUE(Bytes(dir / "obs~") == old);
      EXPECT_EQ(StatOf(dir / "obs~").st_mode & 07777, 0640u);
    }
  }
}

// The order that makes a crash or a power cut harmless: the new file is synced before it takes
// the old one's name; in place, the backup and its name are synced before the first byte of
// the file changes, and the file is synced before the backup goes.
TEST_F(SafeWriter, EveryTextIsSyncedBeforeTheStepThatReliesOnIt) {
  Put(dir / "obs", Text('a', 5000));
  {
    Steps s;
    WriteFileBytes(name("obs"), Text('n', 3000));
    EXPECT_EQ(s.count(Step::WriteTemp), 3u);
    EXPECT_EQ(s.last(Step::WriteTemp) + 1, s.first(Step::SyncTemp));
    EXPECT_EQ(s.first(Step::SyncTemp) + 1, s.first(Step::Rename));
    EXPECT_EQ(s.first(Step::Rename) + 1, s.first(Step::SyncFolder));
    EXPECT_EQ(s.count(Step::WriteInPlace), 0u);
  }
  fs::create_hard_link(dir / "obs", dir / "twin");
  {
    Steps s;
    WriteFileBytes(name("obs"), Text('b', 4000));
    EXPECT_EQ(s.count(Step::WriteBackup), 3u);
    EXPECT_LT(s.first(Step::CreateBackup), s.first(Step::WriteBackup));
    EXPECT_EQ(s.last(Step::WriteBackup) + 1, s.first(Step::SyncBackup));
    EXPECT_EQ(s.first(Step::SyncBackup) + 1, s.first(Step::SyncBackupFolder));
    EXPECT_LT(s.first(Step::SyncBackupFolder), s.first(Step::Reserve));
    EXPECT_LT(s.first(Step::Reserve), s.first(Step::WriteInPlace));
    EXPECT_EQ(s.last(Step::WriteInPlace) + 1, s.first(Step::Cut));
    EXPECT_EQ(s.first(Step::Cut) + 1, s.first(Step::SyncFile));
    EXPECT_EQ(s.first(Step::SyncFile) + 1, s.first(Step::RemoveBackup));
    EXPECT_EQ(s.count(Step::Rename), 0u);
  }
  EXPECT_EQ(Bytes(dir / "twin"), Text('b', 4000));
}

// On a full disk a write in place fails before the file changes (the backup does not fit), or
// puts it back (the longer text does not): either way the old text stays whole and no backup is
// left behind.
TEST_F(SafeWriter, AFullDiskLeavesAFileWrittenInPlaceWhole) {
  struct Case {
    const char* what;
    std::size_t oldSize, newSize, cap;
  };
  for (const Case& c : {Case{"the backup does not fit", 30000, 1000, 8192},
                        Case{"the new text does not fit", 6000, 30000, 16384}}) {
    SCOPED_TRACE(c.what);
    for (const std::string& leaf : Entries(dir)) fs::remove(dir / leaf);
    const std::string old = Text('a', c.oldSize);
    Put(dir / "obs", old);
    fs::create_hard_link(dir / "obs", dir / "twin");
    std::u16string message;
    {
      SizeCap cap(c.cap);
      message = Failure([&] { WriteFileBytes(name("obs"), Text('n', c.newSize)); });
    }
    EXPECT_EQ(message, WriteMessage(name("obs"), EFBIG));
    EXPECT_TRUE(Bytes(dir / "obs") == old);
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"obs", "twin"}));
  }
}

// Random saves, with and without a second name, with random failures at random steps (and
// sometimes while the old text is put back), against a model: the steps each save must take,
// and what the file, its second name and the backup must then hold.
TEST_F(SafeWriter, RandomSavesWithRandomFailuresMatchAModel) {
  constexpr std::size_t kChunk = 512;
  auto pieces = [](std::size_t size) { return (size + kChunk - 1) / kChunk; };
  const int codes[] = {EIO, ENOSPC, EDQUOT};
  std::mt19937 random(20261218);
  std::string model;  // what "obs" holds
  Put(dir / "obs", model);
  bool twin = false;
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(round);
    if (random() % 4 == 0) {
      if (twin) fs::remove(dir / "twin");
      else fs::create_hard_link(dir / "obs", dir / "twin");
      twin = !twin;
    }
    const std::string next = Text(static_cast<char>('a' + random() % 20), random() % 3000);
    // The steps of a save that nothing stops.
    std::vector<Step> plan;
    auto add = [&](Step step, std::size_t times = 1) { plan.insert(plan.end(), times, step); };
    if (!twin) {
      add(Step::CreateTemp), add(Step::WriteTemp, pieces(next.size())), add(Step::SyncTemp), add(Step::Rename),
          add(Step::SyncFolder);
    } else {
      add(Step::CreateBackup), add(Step::WriteBackup, pieces(model.size())), add(Step::SyncBackup),
          add(Step::SyncBackupFolder);
      if (next.size() > model.size()) add(Step::Reserve);
      add(Step::WriteInPlace, pieces(next.size())), add(Step::Cut), add(Step::SyncFile), add(Step::RemoveBackup);
    }
    const std::size_t failAt = random() % 2 ? random() % (plan.size() + 1) : SIZE_MAX;
    const int code = codes[random() % 3];
    const std::size_t restoreSteps = pieces(model.size()) + 2;
    const std::size_t restoreFailsAt = random() % 3 == 0 ? random() % restoreSteps : SIZE_MAX;
    // What must come of it.
    std::vector<Step> expected = plan;
    bool fails = false, keptAside = false;
    if (failAt < plan.size() && plan[failAt] != Step::SyncFolder && plan[failAt] != Step::RemoveBackup) {
      fails = true;
      expected.resize(failAt + 1);
      const Step failed = plan[failAt];
      if (failed == Step::WriteInPlace || failed == Step::Cut || failed == Step::SyncFile) {
        std::vector<Step> restore(pieces(model.size()), Step::Restore);
        restore.push_back(Step::RestoreCut);
        restore.push_back(Step::RestoreSync);
        if (restoreFailsAt < restore.size()) {
          keptAside = true;
          restore.resize(restoreFailsAt + 1);
        }
        expected.insert(expected.end(), restore.begin(), restore.end());
      }
    }
    std::u16string message;
    std::vector<Step> seen;
    {
      Steps steps(kChunk, [&](std::size_t i, Step) {
        if (i == failAt) return code;
        return i > failAt && i - failAt - 1 == restoreFailsAt ? EIO : 0;
      });
      message = Failure([&] { WriteFileBytes(name("obs"), next); });
      seen = steps.seen;
    }
    ASSERT_EQ(seen, expected);
    std::vector<std::string> entries{"obs"};
    if (twin) entries.push_back("twin");
    if (keptAside) {
      EXPECT_EQ(message, WriteMessage(name("obs"), code) + u"، وتعذرت إعادة نصه السابق إليه، فهو محفوظ كاملا في الملف " +
                             QuotedName(name("obs~")));
      ASSERT_EQ(Bytes(dir / "obs~"), model);
      // The user puts it back by hand.
      Put(dir / "obs", model);
      fs::remove(dir / "obs~");
    } else if (fails) {
      EXPECT_EQ(message, WriteMessage(name("obs"), code));
    } else {
      EXPECT_EQ(message, u"");
      model = next;
    }
    ASSERT_EQ(Entries(dir), entries);
    ASSERT_EQ(Bytes(dir / "obs"), model);
    if (twin) {
      ASSERT_EQ(Bytes(dir / "twin"), model);
    }
  }
}

// ------------------------------------------------------------------------ what decides rename or in place

// A file with two names saved through one of them stays one file: both names show the new text.
TEST_F(SafeWriter, AFileWithTwoNamesStaysOneFile) {
  Put(dir / "obs", "old");
  fs::create_hard_link(dir / "obs", dir / "twin");
  const ino_t ino = StatOf(dir / "obs").st_ino;
  WriteFileBytes(name("obs"), "new text");
  EXPECT_EQ(Bytes(dir / "obs"), "new text");
  EXPECT_EQ(Bytes(dir / "twin"), "new text");
  EXPECT_EQ(StatOf(dir / "obs").st_ino, ino);
  EXPECT_EQ(StatOf(dir / "obs").st_nlink, 2u);
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"obs", "twin"}));
}

// The backup is the saver's own new file, with the file's group and mode, under "name~" or,
// when something stands there (a link planted to lead elsewhere, an earlier backup), the next
// free name; whatever stood there is left as it was.
TEST_F(SafeWriter, TheBackupIsANewFileOfTheSaversOwnWithTheFilesGroupAndMode) {
  Put(dir / "obs", "old text");
  Put(dir / "victim", "victim");
  fs::create_hard_link(dir / "obs", dir / "twin");
  fs::create_symlink(dir / "victim", dir / "obs~");
  if (::chown(path("obs").c_str(), kNobody, kSharedGroup) != 0) GTEST_SKIP() << "files cannot be given to other users";
  ::chmod(path("obs").c_str(), 0640);
  std::optional<struct stat> backup;
  std::string held;
  {
    Steps s(1024, [&](std::size_t, Step step) {
      if (step == Step::WriteInPlace && !backup) {
        backup = StatOf(dir / "obs.~1~");
        held = Bytes(dir / "obs.~1~");
      }
      return 0;
    });
    WriteFileBytes(name("obs"), "new");
  }
  ASSERT_TRUE(backup);
  EXPECT_EQ(held, "old text");
  EXPECT_EQ(backup->st_uid, ::geteuid());
  EXPECT_EQ(backup->st_gid, kSharedGroup);
  EXPECT_EQ(backup->st_mode & 07777, 0640u);
  EXPECT_EQ(backup->st_nlink, 1u);
  EXPECT_EQ(Bytes(dir / "obs"), "new");
  EXPECT_EQ(Bytes(dir / "victim"), "victim");
  EXPECT_TRUE(fs::is_symlink(dir / "obs~"));
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"obs", "obs~", "twin", "victim"}));
  const struct stat after = StatOf(dir / "obs");
  EXPECT_EQ(after.st_uid, kNobody);
  EXPECT_EQ(after.st_gid, kSharedGroup);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// A file of the user's own that the user may write, in a folder the user may not write, is
// written in place, its backup kept meanwhile in the program's private folder.
TEST_F(SafeWriter, AnOwnFileInAFolderTheUserMayNotWriteIsSavedInPlace) {
  const fs::path folder = dir / "locked", cache = dir / "cache";
  fs::create_directories(folder);
  fs::create_directories(cache);
  Put(folder / "obs", "old text");
  for (const fs::path& p : {folder, folder / "obs", cache})
    if (::chown(p.c_str(), kOtherUser, kOtherUser) != 0) GTEST_SKIP() << "files cannot be given to other users";
  ::chmod(folder.c_str(), 0555);
  ::chmod((folder / "obs").c_str(), 0644);
  const ino_t ino = StatOf(folder / "obs").st_ino;
  EXPECT_AS_USER(kOtherUser, kOtherUser, {}, [&]() -> std::string {
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    std::string backup = "none";
    Steps s(1024, [&](std::size_t, Step step) {
      if (step == Step::WriteInPlace && backup == "none") backup = Bytes(cache / "zendrik" / "obs~");
      return 0;
    });
    const std::u16string failure = Failure([&] { WriteFileBytes(FromUtf8((folder / "obs").string()), "new text"); });
    if (!failure.empty()) return "not saved: " + ToUtf8(failure);
    if (backup != "old text") return "the old text was not kept in the private folder: " + backup;
    if (!Entries(cache / "zendrik").empty()) return "the backup was left behind";
    return "";
  });
  EXPECT_EQ(Bytes(folder / "obs"), "new text");
  EXPECT_EQ(StatOf(folder / "obs").st_ino, ino);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"obs"});
  ::chmod(folder.c_str(), 0755);
}

// ------------------------------------------------------------------------ access lists and attributes

// A file keeps its access list (an entry for one more user, and a mask narrower than that
// entry, which the group bits show) and its user attributes; a file without an access list in
// a folder with a default one stays without one. By rename, and in place.
TEST_F(SafeWriter, AFileKeepsItsAccessListAndAttributes) {
  if (!AttributesWork(dir)) GTEST_SKIP() << "this file system keeps no access lists or attributes";
  const std::string shared = Acl({{kUserObj, 6}, {kUser, 6, kOtherUser}, {kGroupObj, 4}, {kMask, 4}, {kOther, 0}});
  const std::string folderDefault = Acl({{kUserObj, 7}, {kUser, 6, kNobody}, {kGroupObj, 5}, {kMask, 7}, {kOther, 0}});
  struct Case {
    const char* what;
    bool accessList, folderList, twin;
  };
  const Case cases[] = {
      {"an access list and an attribute", true, false, false},
      {"the same in a folder with a default list", true, true, false},
      {"the same, written in place", true, false, true},
      {"no access list in a folder with a default list", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = dir / "team";
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (c.folderList) {
      ASSERT_TRUE(SetAttribute(folder, "system.posix_acl_default", folderDefault));
    }
    const fs::path obs = folder / "obs";
    Put(obs, "old");
    ::chmod(obs.c_str(), 0600);
    ::removexattr(obs.c_str(), "system.posix_acl_access");
    if (c.accessList) {
      ASSERT_TRUE(SetAttribute(obs, "system.posix_acl_access", shared));
    }
    ASSERT_TRUE(SetAttribute(obs, "user.origin", "the team's list"));
    if (c.twin) fs::create_hard_link(obs, folder / "twin");
    const mode_t mode = StatOf(obs).st_mode & 07777;
    const std::optional<std::string> acl = Attribute(obs, "system.posix_acl_access");
    WriteFileBytes(FromUtf8(obs.string()), "new");
    EXPECT_EQ(Bytes(obs), "new");
    EXPECT_EQ(StatOf(obs).st_mode & 07777, mode);
    EXPECT_EQ(Attribute(obs, "system.posix_acl_access"), acl);
    EXPECT_EQ(Attribute(obs, "user.origin"), std::optional<std::string>("the team's list"));
  }
}

TEST_F(SafeWriter, AFileWithAnAccessListKeepsItsMaskAsItsGroupBits) {
  if (!AttributesWork(dir)) GTEST_SKIP() << "this file system keeps no access lists or attributes";
  // One more user named with read and write, the mask narrowing everyone but the owner to read.
  const std::string shared = Acl({{kUserObj, 6}, {kUser, 6, kOtherUser}, {kGroupObj, 4}, {kMask, 4}, {kOther, 0}});
  Put(dir / "obs", "old");
  ASSERT_TRUE(SetAttribute(dir / "obs", "system.posix_acl_access", shared));
  ASSERT_EQ(StatOf(dir / "obs").st_mode & 07777, 0640u);
  WriteFileBytes(name("obs"), "new");
  EXPECT_EQ(StatOf(dir / "obs").st_mode & 07777, 0640u);
  EXPECT_EQ(Attribute(dir / "obs", "system.posix_acl_access"), shared);
  // The user the list names may still read it, and only read it: the mask allows no more.
  EXPECT_AS_USER(kOtherUser, kOtherUser, {}, [&]() -> std::string {
    if (Failure([&] { ReadFileBytes(name("obs")); }) != u"") return "the user of the list may not read";
    if (::access(path("obs").c_str(), W_OK) == 0) return "the user of the list may write";
    return "";
  });
}

// A new file gets what the system gives a new file there: the folder's default access list,
// or else the umask.
TEST_F(SafeWriter, ANewFileGetsTheFoldersDefaultAccessListOrTheUmask) {
  const mode_t mask = ::umask(022);
  WriteFileBytes(name("plain"), "x");
  EXPECT_EQ(StatOf(dir / "plain").st_mode & 07777, 0644u);
  if (!AttributesWork(dir)) {
    ::umask(mask);
    GTEST_SKIP() << "this file system keeps no access lists";
  }
  const fs::path team = dir / "team";
  fs::create_directories(team);
  // The team's folder: the group may read and write, others nothing, and one more user reads.
  ASSERT_TRUE(SetAttribute(team, "system.posix_acl_default",
                           Acl({{kUserObj, 7}, {kUser, 4, kNobody}, {kGroupObj, 6}, {kMask, 6}, {kOther, 0}})));
  WriteFileBytes(FromUtf8((team / "list").string()), "x");
  ::umask(mask);
  EXPECT_EQ(StatOf(team / "list").st_mode & 07777, 0660u);
  EXPECT_EQ(Attribute(team / "list", "system.posix_acl_access"),
            Acl({{kUserObj, 6}, {kUser, 4, kNobody}, {kGroupObj, 6}, {kMask, 6}, {kOther, 0}}));
}

// ------------------------------------------------------------------------ shared folders

// In a sticky folder that others may write (everyone, as /tmp, or a group, as a team folder of
// mode 1770), another user's file is never written into: it may have been planted to catch the
// export. The folder owner's files, and folders without the sticky bit or that only their
// owner may write, are written as usual.
TEST_F(SafeWriter, AnotherUsersFileInASharedStickyFolderIsNeverWrittenInto) {
  struct Case {
    const char* what;
    mode_t folderMode;
    uid_t fileOwner;
    bool refused;
  };
  const Case cases[] = {
      {"another user's file in a folder open to all", 01777, kNobody, true},
      {"another user's file in a sticky folder of the group", 01770, kNobody, true},
      {"the folder owner's file", 01777, 0, false},
      {"another user's file in a folder without the sticky bit", 0777, kNobody, false},
      {"another user's file in a sticky folder only its owner writes", 01755, kNobody, false},
  };
  const fs::path cache = dir / "cache";
  fs::create_directories(cache);
  if (::chown(cache.c_str(), kOtherUser, kOtherUser) != 0) GTEST_SKIP() << "files cannot be given to other users";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path shared = dir / "shared", table = shared / "table.doc";
    fs::remove_all(shared);
    fs::create_directories(shared);
    ASSERT_EQ(::chown(shared.c_str(), 0, kSharedGroup), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    Put(table, "planted");
    ASSERT_EQ(::chown(table.c_str(), c.fileOwner, c.fileOwner), 0);
    ASSERT_EQ(::chmod(table.c_str(), 0666), 0);
    EXPECT_AS_USER(kOtherUser, kOtherUser, {kSharedGroup}, [&]() -> std::string {
      ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
      const std::u16string file = FromUtf8(table.string());
      const std::u16string failure = Failure([&] { WriteFileBytes(file, "the table"); });
      if (!c.refused) return failure.empty() ? "" : "not written: " + ToUtf8(failure);
      if (failure != u"تعذرت كتابة الملف " + QuotedName(file) + u": ملف لمستخدم آخر في مجلد مشترك، فلا يُكتب فيه")
        return "not refused as it should be: " + ToUtf8(failure);
      return "";
    });
    EXPECT_EQ(Bytes(table), c.refused ? "planted" : "the table");
    EXPECT_EQ(StatOf(table).st_uid, c.fileOwner);
    EXPECT_EQ(Entries(shared), std::vector<std::string>{"table.doc"});
  }
  // Root is held to the rule too.
  const fs::path shared = dir / "shared", table = shared / "table.doc";
  ::chmod(shared.c_str(), 01777);
  ::chown(table.c_str(), kNobody, kNobody);
  Put(table, "planted");
  EXPECT_NE(Failure([&] { WriteFileBytes(FromUtf8(table.string()), "the table"); }), u"");
  EXPECT_EQ(Bytes(table), "planted");
}

// Another member's link in a sticky folder of the group is not followed either.
TEST_F(SafeWriter, ALinkAnotherMemberPlantedInAStickyGroupFolderIsNotFollowed) {
  const fs::path shared = dir / "shared", home = dir / "home";
  fs::create_directories(shared);
  fs::create_directories(home);
  Put(home / "diary.txt", "dear diary");
  fs::create_symlink(home / "diary.txt", shared / "table.doc");
  if (::chown(shared.c_str(), 0, kSharedGroup) != 0 || ::lchown((shared / "table.doc").c_str(), kNobody, kNobody) != 0 ||
      ::chown(home.c_str(), kOtherUser, kOtherUser) != 0 ||
      ::chown((home / "diary.txt").c_str(), kOtherUser, kOtherUser) != 0)
    GTEST_SKIP() << "files cannot be given to other users";
  ::chmod(shared.c_str(), 01770);
  EXPECT_AS_USER(kOtherUser, kOtherUser, {kSharedGroup}, [&]() -> std::string {
    const std::u16string failure = Failure([&] { WriteFileBytes(FromUtf8((shared / "table.doc").string()), "table"); });
    return failure.find(u"رابط رمزي وضعه مستخدم آخر") != std::u16string::npos ? "" : "followed: " + ToUtf8(failure);
  });
  EXPECT_EQ(Bytes(home / "diary.txt"), "dear diary");
  EXPECT_TRUE(fs::is_symlink(shared / "table.doc"));
}

// A chain of links is followed to its end: the file there is written, every link stays a link.
TEST_F(SafeWriter, AChainOfTwoLinksIsFollowedToTheFile) {
  fs::create_directories(dir / "real");
  Put(dir / "real" / "notes", "old");
  fs::create_symlink(dir / "real" / "notes", dir / "second");
  fs::create_symlink("second", dir / "first");
  WriteFileBytes(name("first"), "new");
  EXPECT_TRUE(fs::is_symlink(dir / "first"));
  EXPECT_TRUE(fs::is_symlink(dir / "second"));
  EXPECT_EQ(Bytes(dir / "real" / "notes"), "new");
  EXPECT_EQ(Entries(dir / "real"), std::vector<std::string>{"notes"});
}

// ------------------------------------------------------------------------ KeepBackup

// A backup is a copy of the bytes, never a second name of the file: not of another user's file
// (which the owner would then share with the saver), nor of the user's own (which a later save
// in place would change along with the backup).
TEST_F(SafeWriter, KeepBackupCopiesAndNeverLinks) {
  struct Case {
    const char* what;
    uid_t owner;
  };
  for (const Case& c : {Case{"the user's own file", kOtherUser}, Case{"another user's file", kNobody}}) {
    SCOPED_TRACE(c.what);
    for (const std::string& leaf : Entries(dir)) fs::remove_all(dir / leaf);
    Put(dir / "obs", "old notes");
    if (::chown(path("obs").c_str(), c.owner, c.owner) != 0 || ::chown(dir.c_str(), kOtherUser, kOtherUser) != 0)
      GTEST_SKIP() << "files cannot be given to other users";
    ::chmod(path("obs").c_str(), 0644);
    EXPECT_AS_USER(kOtherUser, kOtherUser, {}, [&]() -> std::string {
      const std::u16string failure = Failure([&] { KeepBackup(name("obs"), name("obs.bak")); });
      if (!failure.empty()) return "no backup: " + ToUtf8(failure);
      if (StatOf(dir / "obs").st_nlink != 1) return "the backup is a second name of the file";
      if (StatOf(dir / "obs.bak").st_uid != kOtherUser) return "the backup is not the saver's";
      return "";
    });
    EXPECT_EQ(Bytes(dir / "obs.bak"), "old notes");
  }
  ::chown(dir.c_str(), 0, 0);
}
