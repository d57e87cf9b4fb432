// The safe writer: every file the program writes goes through it, and it saves as a careful
// editor does. Its steps, in order:
//  1. A file is replaced by renaming a new, whole and synced file over it only when the new file
//     carries everything the old one had: its owner and group, its mode, its access list and
//     other extended attributes, a single name, in a folder the user may write.
//  2. Otherwise it is written in place, behind a whole backup: the old bytes are first copied to
//     a synced backup of the user's own (beside the file, or in the program's private folder when
//     the file's folder may not be written), then the new bytes go over them, the file is cut to
//     size and synced, and only then is the backup removed. A crash or a power cut at any moment
//     leaves one text whole: the old one, in the file or in the backup, or the new one.
//  3. When a step of that write fails, the old bytes are put back from the backup and synced; when
//     even that fails, the backup stays and the message says where the old text is.
//  4. Another user's file in a shared sticky folder is never written into, as it may have been
//     planted there to catch what the user writes.
//  5. A new file gets what the system gives any new file there: the umask, or the folder's
//     default access list. A file that is to replace another is open to nobody else until it has
//     the old one's mode and access list.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

#include "ui/file_internals.h"
#include "ui/utf.h"

namespace ui {

using namespace files;

#ifndef _WIN32

namespace files {

std::function<int(Step)> stepHook;
std::size_t writeChunk = std::size_t{8} << 20;

bool sharedFolder(const struct stat& folder) {
  return (folder.st_mode & S_ISVTX) && (folder.st_mode & (S_IWGRP | S_IWOTH));
}

}  // namespace files

namespace {

// The access list of a file, as the kernel keeps it among the extended attributes.
constexpr const char* kAccessList = "system.posix_acl_access";

// False, with errno set, when a test makes the step fail.
bool go(Step step) {
  if (!stepHook) return true;
  if (const int code = stepHook(step)) {
    errno = code;
    return false;
  }
  return true;
}

// A file's name as the start of the names of the writer's own files beside it, cut so that
// theirs are never too long where the file's is not.
std::string leafOf(const std::string& path) {
  std::string leaf = std::filesystem::path(path).filename().string();
  if (leaf.size() > 200) leaf.resize(200);
  return leaf;
}

// Syncs a folder, so that the names made or removed in it reach the disk; false with errno set
// when it cannot.
bool syncFolder(const std::string& folder) {
  Fd dir;
  dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd < 0 || ::fsync(dir.fd) != 0) {
    const int code = errno;
    dir.close();
    errno = code;
    return false;
  }
  return true;
}

// The kernel's name for an open descriptor, which reaches the very file it is open on.
std::string descriptorName(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Writes all the bytes at `at`; false with errno set when a write fails.
bool writeAllAt(int fd, std::string_view bytes, off_t at) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
    at += static_cast<off_t>(n);
  }
  return true;
}

// Writes the bytes at `at`, a piece of at most `writeChunk` bytes at a time, each piece a step.
bool writeAt(int fd, std::string_view bytes, off_t at, Step step) {
  while (!bytes.empty()) {
    const size_t piece = std::min(bytes.size(), writeChunk);
    if (!go(step) || !writeAllAt(fd, bytes.substr(0, piece), at)) return false;
    bytes.remove_prefix(piece);
    at += static_cast<off_t>(piece);
  }
  return true;
}

// Copies the first `size` bytes of `from` over the start of `to`, a piece at a time, each piece
// a step: by the kernel where it can, else through a buffer. A source that ends early is a file
// that someone else is changing.
bool copyBytes(int from, int to, off_t size, Step step) {
  std::vector<char> buffer;
  bool byKernel = true;
  for (off_t at = 0; at < size;) {
    const size_t piece = static_cast<size_t>(std::min<off_t>(size - at, static_cast<off_t>(writeChunk)));
    if (!go(step)) return false;
    for (size_t done = 0; done < piece;) {
      const off_t here = at + static_cast<off_t>(done);
      ssize_t n = -1;
      if (byKernel) {
        loff_t in = here, out = here;
        n = ::copy_file_range(from, &in, to, &out, piece - done, 0);
        if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
          byKernel = false;
          continue;
        }
      } else {
        if (buffer.empty()) buffer.resize(std::min<size_t>(writeChunk, size_t{1} << 20));
        n = ::pread(from, buffer.data(), std::min(buffer.size(), piece - done), here);
        // Within the piece's own step.
        if (n > 0 && !writeAllAt(to, std::string_view(buffer.data(), static_cast<size_t>(n)), here)) return false;
      }
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (n == 0) {
        errno = EBUSY;
        return false;
      }
      done += static_cast<size_t>(n);
    }
    at += static_cast<off_t>(piece);
  }
  return true;
}

// The old file as the writer reads its attributes: through a descriptor, or, for a file the
// user may write but not read, through the kernel's name for a descriptor that only locates it.
struct Source {
  int fd = -1;
  bool locateOnly = false;
  std::string path() const { return descriptorName(fd); }
};

ssize_t listAttributes(const Source& s, char* list, size_t size) {
  return s.locateOnly ? ::listxattr(s.path().c_str(), list, size) : ::flistxattr(s.fd, list, size);
}

ssize_t readAttribute(const Source& s, const char* name, void* value, size_t size) {
  return s.locateOnly ? ::getxattr(s.path().c_str(), name, value, size) : ::fgetxattr(s.fd, name, value, size);
}

// The value of an attribute; false with errno set when it cannot be read.
template <class Read>
bool attributeValue(Read read, std::string& value) {
  for (int tries = 0; tries < 8; ++tries) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return false;
    value.resize(static_cast<size_t>(size));
    const ssize_t n = read(value.data(), value.size());
    if (n >= 0) {
      value.resize(static_cast<size_t>(n));
      return true;
    }
    if (errno != ERANGE) return false;
  }
  errno = EBUSY;
  return false;
}

// The names of the file's extended attributes that the process may see.
bool attributeNames(const Source& s, std::vector<std::string>& names) {
  std::string list;
  if (!attributeValue([&](void* to, size_t size) { return listAttributes(s, static_cast<char*>(to), size); }, list)) {
    if (errno == ENOTSUP) return true;  // a file system without them
    return false;
  }
  for (size_t at = 0; at < list.size();) {
    const size_t end = list.find('\0', at);
    names.push_back(list.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return true;
}

// Copies one attribute; true also when the new file already holds the same value (a label the
// system gives every file there, which the process may not set).
bool copyAttribute(const Source& from, int to, const std::string& name) {
  std::string value, there;
  if (!attributeValue([&](void* v, size_t size) { return readAttribute(from, name.c_str(), v, size); }, value))
    return false;
  if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) == 0) return true;
  const int code = errno;
  if (attributeValue([&](void* v, size_t size) { return ::fgetxattr(to, name.c_str(), v, size); }, there) &&
      there == value)
    return true;
  errno = code;
  return false;
}

// Step 1: gives the new file open on `to` everything the old file has but its bytes and its
// names: owner and group where a new file gets others, every extended attribute the process may
// see (the access list among them, and none that the folder's default list gave the new file
// alone), and last the mode, which sets the access list's mask back to the old group bits, as
// it was. False, with errno set, when any of it cannot be given.
bool carry(const Source& from, int to, const struct stat& old, mode_t mode) {
  struct stat now {};
  if (::fstat(to, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      ::fchown(to, now.st_uid != old.st_uid ? old.st_uid : static_cast<uid_t>(-1),
               now.st_gid != old.st_gid ? old.st_gid : static_cast<gid_t>(-1)) != 0)
    return false;
  std::vector<std::string> names;
  if (!attributeNames(from, names)) return false;
  if (std::find(names.begin(), names.end(), kAccessList) == names.end() && ::fremovexattr(to, kAccessList) != 0 &&
      errno != ENODATA && errno != ENOTSUP)
    return false;
  for (const std::string& attribute : names)
    if (!copyAttribute(from, to, attribute)) return false;
  return ::fchmod(to, mode) == 0;
}

// A new file of the writer's own beside the target, under a random name, made by an exclusive
// create so that nothing standing there is written through. `mode` as for open(): with 0666 the
// kernel applies the umask or the folder's default access list.
int createTemp(const std::string& folder, const std::string& leaf, mode_t mode, std::string& temp) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int tries = 0; tries < 100; ++tries) {
    unsigned char random[8];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
    std::string suffix;
    for (unsigned char r : random) suffix += kLetters[r % (sizeof kLetters - 1)];
    temp = folder + "/." + leaf + "." + suffix;
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Step 1 and step 5: the new bytes in a new file that then takes the target's name. `from` is
// the old file, none for a new one. False, having changed nothing, when the new file cannot be
// made beside the target or cannot carry the old one's attributes and `orInPlace` allows the
// write in place instead; the failure otherwise.
bool replaceByRename(const std::u16string& name, const std::string& target, std::string_view bytes,
                     const Source* from, const struct stat& old, mode_t mode, bool orInPlace) {
  const std::string folder = folderOf(target);
  std::string temp;
  Fd f;
  if (go(Step::CreateTemp)) f.fd = createTemp(folder, leafOf(target), from ? 0600 : 0666, temp);
  if (f.fd < 0) {
    if (orInPlace && (errno == EACCES || errno == EPERM)) return false;
    throw WriteError(name, errno);
  }
  auto fail = [&](int code) {
    f.close();
    ::unlink(temp.c_str());
    return WriteError(name, code);
  };
  if (from && !carry(*from, f.fd, old, mode)) {
    const EFileError error = fail(errno);
    if (orInPlace) return false;
    throw error;
  }
  // Written whole and synced first: a full disk fails here, before the old file is touched.
  if (!writeAt(f.fd, bytes, 0, Step::WriteTemp)) throw fail(errno);
  if (!go(Step::SyncTemp) || ::fsync(f.fd) != 0) throw fail(errno);
  if (f.close() != 0) throw fail(errno);
  if (!go(Step::Rename) || ::rename(temp.c_str(), target.c_str()) != 0) throw fail(errno);
  // The new name itself reaches the disk too.
  go(Step::SyncFolder);
  syncFolder(folder);
  return true;
}

// The whole old bytes of the file, synced under a name of their own before the file changes.
struct Backup {
  std::string path, folder;
  Fd fd;
  off_t size = 0;
  void remove() {
    fd.close();
    ::unlink(path.c_str());
  }
};

// Step 2: the backup of the file open on `file`: beside it when its folder may be written, else
// in the program's private folder; under the file's name with "~" after it, or the next free
// name of the kind ("notes.~1~"). A new file of the user's own, made by an exclusive create (so
// never written through a link, nor a second name of someone's file), with the old file's group
// and mode where the user may give them, so that whoever could read the file can read it, and
// nobody else.
void makeBackup(const std::u16string& name, const std::string& target, int file, const struct stat& old,
                bool besideIt, Backup& b) {
  try {
    b.folder = besideIt ? folderOf(target) : ToUtf8(PrivateCacheFolder());
  } catch (const EFileError& e) {
    throw WriteError(name, e.Code);
  }
  if (!go(Step::CreateBackup)) throw WriteError(name, errno);
  const std::string leaf = leafOf(target);
  for (int n = 0; b.fd.fd < 0; ++n) {
    b.path = b.folder + "/" + leaf + (n == 0 ? std::string("~") : ".~" + std::to_string(n) + "~");
    b.fd.fd = ::open(b.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (b.fd.fd < 0 && (errno != EEXIST || n == 999)) throw WriteError(name, errno);
  }
  auto fail = [&](int code) {
    b.remove();
    return WriteError(name, code);
  };
  mode_t mode = old.st_mode & 0777;
  struct stat now {};
  if (::fstat(b.fd.fd, &now) != 0) throw fail(errno);
  if (now.st_gid != old.st_gid && ::fchown(b.fd.fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    mode &= ~static_cast<mode_t>(070);  // the bits would be another group's
  } else {
    copyAttribute(Source{file}, b.fd.fd, kAccessList);  // where the file has one
  }
  ::fchmod(b.fd.fd, mode);
  b.size = old.st_size;
  if (!copyBytes(file, b.fd.fd, b.size, Step::WriteBackup)) throw fail(errno);
  if (!go(Step::SyncBackup) || ::fsync(b.fd.fd) != 0) throw fail(errno);
  if (!go(Step::SyncBackupFolder) || !syncFolder(b.folder)) throw fail(errno);
  // The private folder may have been made just now.
  if (!besideIt) syncFolder(folderOf(b.folder));
}

// Steps 2 and 3: the file rewritten in place behind its backup; its owner, group, mode,
// attributes and other names all stay.
void writeInPlace(const std::u16string& name, const std::string& target, const struct stat& old, bool besideIt,
                  std::string_view bytes) {
  Fd f;
  f.fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (f.fd < 0) throw WriteError(name, errno);
  struct stat now {};
  if (::fstat(f.fd, &now) != 0) throw WriteError(name, errno);
  if (now.st_dev != old.st_dev || now.st_ino != old.st_ino) throw WriteError(name, EBUSY);
  Backup b;
  makeBackup(name, target, f.fd, now, besideIt, b);
  // Room for a longer text first, so that a full disk fails before a byte changes (where the
  // file system can promise room at all).
  const off_t newSize = static_cast<off_t>(bytes.size());
  if (newSize > b.size) {
    if (!go(Step::Reserve) ||
        (::fallocate(f.fd, FALLOC_FL_KEEP_SIZE, 0, newSize) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)) {
      const int code = errno;
      b.remove();
      throw WriteError(name, code);
    }
  }
  if (writeAt(f.fd, bytes, 0, Step::WriteInPlace) && go(Step::Cut) && ::ftruncate(f.fd, newSize) == 0 &&
      go(Step::SyncFile) && ::fsync(f.fd) == 0) {
    go(Step::RemoveBackup);
    b.remove();
    syncFolder(b.folder);
    return;
  }
  // Step 3: the whole old text back, its size too, and synced.
  const int code = errno;
  if (copyBytes(b.fd.fd, f.fd, b.size, Step::Restore) && go(Step::RestoreCut) && ::ftruncate(f.fd, b.size) == 0 &&
      go(Step::RestoreSync) && ::fsync(f.fd) == 0) {
    b.remove();
    throw WriteError(name, code);
  }
  throw KeptAsideError(name, code, FromUtf8(b.path));
}

// The safe writer. `target` is the name the bytes go to, its links followed or, with `replace`,
// not: then whatever stands there but a folder (a link, a pipe) is replaced by a new file, and a
// regular file there by a file of its own even when it has other names. Otherwise a device, a
// pipe or a socket is refused, as nothing can replace it safely.
void writeFile(const std::u16string& name, const std::string& target, std::string_view bytes, bool replace) {
  struct stat old {};
  const bool existed = ::lstat(target.c_str(), &old) == 0;
  if (!existed && errno != ENOENT) throw WriteError(name, errno);
  if (existed && S_ISDIR(old.st_mode)) throw WriteError(name, EISDIR);
  if (existed && !S_ISREG(old.st_mode) && !replace) throw NotAFileError(kWriting, name);
  // Only a regular file is kept as it was.
  const bool keep = existed && S_ISREG(old.st_mode);
  if (!keep) {
    replaceByRename(name, target, bytes, nullptr, old, 0, false);
    return;
  }
  // A file the user may not write stays as it is, as writing it in place would.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) throw WriteError(name, errno);
  Fd in;
  Source from;
  in.fd = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (in.fd < 0 && errno == EACCES) {
    // Writable but not readable: its attributes can still be copied, its bytes not.
    in.fd = ::open(target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    from.locateOnly = true;
  }
  if (in.fd < 0) throw WriteError(name, errno);
  from.fd = in.fd;
  struct stat now {};
  if (::fstat(in.fd, &now) != 0) throw WriteError(name, errno);
  if (now.st_dev != old.st_dev || now.st_ino != old.st_ino || !S_ISREG(now.st_mode)) throw WriteError(name, EBUSY);
  // Step 4: never into another user's file in a shared sticky folder, unless it is the folder
  // owner's.
  const std::string folder = folderOf(target);
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) != 0) throw WriteError(name, errno);
  if (sharedFolder(dir) && now.st_uid != ::geteuid() && now.st_uid != dir.st_uid) throw ForeignFileError(name);

  // The file keeps its protection, never the set-user and set-group bits.
  const mode_t mode = now.st_mode & 07777 & ~(S_ISUID | S_ISGID);
  const bool folderWritable = ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
  // A file whose bytes cannot be read cannot be backed up: it can only be replaced, and then its
  // other names keep the old text.
  const bool readable = !from.locateOnly;
  if (!readable || (folderWritable && (now.st_nlink == 1 || replace))) {
    if (replaceByRename(name, target, bytes, &from, now, mode, readable)) return;
  }
  in.close();
  writeInPlace(name, target, now, folderWritable, bytes);
}

}  // namespace

void WriteFileBytes(const std::u16string& name, std::string_view bytes, LinkRule links) {
  const std::string path = ToPath(name).string();
  if (links == LinkRule::Follow) writeFile(name, followLinks(name, path), bytes, false);
  else writeFile(name, path, bytes, true);
}

namespace {

// Keeps a file of the user's own that the user may not read under a second name: a hard link,
// to the very file whose owner was checked, never to another user's.
bool linkOwnFile(const std::u16string& name, const std::u16string& backup) {
  const std::filesystem::path file = ToPath(name), kept = ToPath(backup);
  Fd f;
  f.fd = ::open(file.c_str(), O_PATH | O_CLOEXEC);
  struct stat st {};
  if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
  std::filesystem::path link = kept;
  link += ".new";
  ::unlink(link.c_str());
  const std::string located = descriptorName(f.fd);
  if (::linkat(AT_FDCWD, located.c_str(), AT_FDCWD, link.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
      ::linkat(f.fd, "", AT_FDCWD, link.c_str(), AT_EMPTY_PATH) != 0)
    return false;
  struct stat made {};
  if (::lstat(link.c_str(), &made) != 0 || made.st_dev != st.st_dev || made.st_ino != st.st_ino) {
    ::unlink(link.c_str());
    return false;
  }
  if (::rename(link.c_str(), kept.c_str()) == 0) return true;
  const int code = errno;
  ::unlink(link.c_str());
  throw WriteError(backup, code);
}

}  // namespace

void KeepBackup(const std::u16string& name, const std::u16string& backup) {
  // A copy of the bytes, not a second name of the file, which would then be written in place
  // and change with it. A file reached through a symbolic link is copied itself.
  std::string bytes;
  try {
    bytes = ReadFileBytes(name);
  } catch (const EFileError& e) {
    if (e.Code != EACCES || !linkOwnFile(name, backup)) throw;
    return;
  }
  WriteFileBytes(backup, bytes, LinkRule::Replace);
}

#else  // _WIN32: the same rules with the standard library

void WriteFileBytes(const std::u16string& name, std::string_view bytes, LinkRule) {
  const std::filesystem::path target = ToPath(name);
  std::filesystem::path temp = target;
  temp += ".zendrik-part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw WriteError(name, errno ? errno : EACCES);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      throw WriteError(name, ENOSPC);
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw WriteError(name, ec.value());
  }
}

void KeepBackup(const std::u16string& name, const std::u16string& backup) {
  WriteFileBytes(backup, ReadFileBytes(name));
}

#endif

}  // namespace ui
