// The POSIX file layer: names, reading, what stands at a name, and the program's private folder.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

#include "ui/file_internals.h"
#include "ui/large_buffers.h"
#include "ui/utf.h"

namespace ui {

std::filesystem::path ToPath(const std::u16string& name) {
  std::string utf8 = ToUtf8(name);
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

bool FileExists(const std::u16string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(ToPath(name), ec);
}

bool DirectoryExists(const std::u16string& name) {
  std::error_code ec;
  return std::filesystem::is_directory(ToPath(name), ec);
}

void CreateDir(const std::u16string& name) {
  std::error_code ec;
  std::filesystem::create_directories(ToPath(name), ec);
  if (ec) throw FolderError(name, ec.value());
  if (!DirectoryExists(name)) throw FolderError(name, EEXIST);
}

#ifndef _WIN32

namespace files {

std::string folderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? std::string(".") : folder;
}

std::string followLinks(const std::u16string& name, std::string path) {
  for (int hops = 0;; ++hops) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    if (hops == 40) throw WriteError(name, ELOOP);
    const std::string folder = folderOf(path);
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) != 0) throw WriteError(name, errno);
    if (sharedFolder(dir) && link.st_uid != ::geteuid() && link.st_uid != dir.st_uid) throw ForeignLinkError(name);
    std::string to(static_cast<size_t>(link.st_size > 0 ? link.st_size : PATH_MAX) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
    if (n < 0) throw WriteError(name, errno);
    to.resize(static_cast<size_t>(n));
    path = (!to.empty() && to[0] == '/') ? to : (std::filesystem::path(folder) / to).string();
    struct stat end {};
    if (::stat(path.c_str(), &end) != 0) {
      if (errno == ELOOP) throw WriteError(name, ELOOP);
      if (errno == ENOENT) throw DanglingLinkError(name);
      throw WriteError(name, errno);
    }
  }
}

}  // namespace files

using namespace files;

namespace {

// Only a regular file is read: a folder, a device, a pipe or a socket gets the Arabic error,
// so that nothing can block the window or flood the memory.
void mustBeRegular(const std::u16string& name, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) throw ReadError(name, EISDIR);
  if (!S_ISREG(st.st_mode)) throw NotAFileError(kReading, name);
}

// Reads the regular file open on `fd`, `size` bytes by its own account, up to `limit` bytes
// whatever it claims.
std::string readAll(const std::u16string& name, int fd, std::uintmax_t size, std::uintmax_t limit) {
  if (size > limit) throw ReadError(name, EFBIG);
  // Read straight into the string, made at the size the file gives; one that shrank in between
  // ends where it ends.
  std::string bytes;
  try {
    ResizeLarge(bytes, static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    throw ReadError(name, ENOMEM);
  }
  size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw ReadError(name, errno);
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  if (have < bytes.size()) {
    bytes.resize(have);
    return bytes;
  }
  // A file that holds more than it claims (one that grows, or a file of the system's that
  // claims to be empty) is read on, up to the limit.
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw ReadError(name, errno);
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<size_t>(n) > limit) throw ReadError(name, EFBIG);
    try {
      bytes.append(buf, static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
      throw ReadError(name, ENOMEM);
    }
  }
  return bytes;
}

}  // namespace

std::string ReadFileBytes(const std::u16string& name, std::uintmax_t limit) {
  const std::string path = ToPath(name).string();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw ReadError(name, errno);
  mustBeRegular(name, st);
  Fd f;
  // Without blocking, should the name have become a pipe in between.
  f.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (f.fd < 0) throw ReadError(name, errno);
  if (::fstat(f.fd, &st) != 0) throw ReadError(name, errno);
  mustBeRegular(name, st);
  return readAll(name, f.fd, static_cast<std::uintmax_t>(st.st_size), limit);
}

bool NameTaken(const std::u16string& name) {
  struct stat st {};
  return ::lstat(ToPath(name).c_str(), &st) == 0;
}

void RemoveFile(const std::u16string& name) { ::unlink(ToPath(name).c_str()); }

std::optional<FileStamp> StampOf(const std::u16string& name) {
  struct stat st {};
  if (::stat(ToPath(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{static_cast<std::uintmax_t>(st.st_size),
                   static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                   static_cast<std::uintmax_t>(st.st_ino)};
}

namespace {

// Whether another user may write into a folder: its others' bits, and its group's where the
// group may hold other users. The user's own private group (named after the user, no other
// member) holds nobody else; with an access control list the group bits are its mask, which
// bounds what the named users and groups may do, so they count whatever the group.
bool othersMayWrite(const std::string& folder, const struct stat& st) {
  if (st.st_mode & S_IWOTH) return true;
  if (!(st.st_mode & S_IWGRP)) return false;
  if (::getxattr(folder.c_str(), "system.posix_acl_access", nullptr, 0) > 0) return true;
  const struct passwd* me = ::getpwuid(::geteuid());
  const std::string myName = me ? me->pw_name : "";
  const struct group* g = ::getgrgid(st.st_gid);
  if (!g || myName.empty() || st.st_gid != ::getegid() || myName != g->gr_name) return true;
  for (char** m = g->gr_mem; *m; ++m)
    if (myName != *m) return true;
  return false;
}

bool usersOrRoots(uid_t uid) { return uid == ::geteuid() || uid == 0; }

// The first name on the way to the folder `path` (absolute) that another user could move away,
// to put something else in its place: nothing when there is none. A name can be moved by whoever
// may write the folder holding it, and in a sticky folder only by its owner and the folder's;
// so every folder on the way must be the user's or root's, and open to no other writer or
// sticky. Links on the way are followed, and the way to what they name checked as well.
std::optional<std::string> openPoint(const std::string& path, int depth = 0) {
  if (depth > 40) return path;
  std::string at = "/";  // the real folder reached so far
  for (const std::filesystem::path& part : std::filesystem::path(path).relative_path()) {
    const std::string leaf = part.string();
    if (leaf.empty() || leaf == ".") continue;
    if (leaf == "..") {
      at = std::filesystem::path(at).parent_path().string();
      continue;
    }
    const std::string entry = (at == "/" ? "" : at) + "/" + leaf;
    struct stat folder {}, st {};
    if (::lstat(at.c_str(), &folder) != 0 || ::lstat(entry.c_str(), &st) != 0) return entry;
    if (!usersOrRoots(folder.st_uid)) return entry;
    if (othersMayWrite(at, folder) && (!(folder.st_mode & S_ISVTX) || !usersOrRoots(st.st_uid))) return entry;
    if (S_ISLNK(st.st_mode)) {
      char* real = ::realpath(entry.c_str(), nullptr);
      if (!real) return entry;
      at = real;
      std::free(real);
      if (auto open = openPoint(at, depth + 1)) return open;
    } else {
      at = entry;
    }
  }
  return std::nullopt;
}

}  // namespace

std::u16string PrivateCacheFolder() {
  std::string base;
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if (cache && cache[0] == '/') base = cache;
  else if (home && home[0] == '/') base = std::string(home) + "/.cache";
  else throw FolderError(u"~/.cache", ENOENT);
  const std::string folder = base + "/zendrik";
  const std::u16string name = FromUtf8(folder);
  std::error_code ec;
  std::filesystem::create_directories(base, ec);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) throw FolderError(name, errno);
  // Only a real folder of the user's own, and only the user may enter it.
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) throw FolderError(name, errno);
  if (!S_ISDIR(st.st_mode)) throw FolderError(name, ENOTDIR);
  if (st.st_uid != ::geteuid()) throw FolderError(name, EPERM);
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) throw FolderError(name, errno);
  // Nor may another user move it, or a folder on the way to it, away and put their own folder
  // in its place, whose files a viewer would then be given.
  if (const std::optional<std::string> open = openPoint(folder)) throw NotPrivateError(name, FromUtf8(*open));
  return name;
}

#else  // _WIN32: the same rules with the standard library

using namespace files;

std::string ReadFileBytes(const std::u16string& name, std::uintmax_t limit) {
  std::error_code ec;
  if (std::filesystem::is_directory(ToPath(name), ec)) throw ReadError(name, EISDIR);
  if (std::filesystem::exists(ToPath(name), ec) && !std::filesystem::is_regular_file(ToPath(name), ec))
    throw NotAFileError(kReading, name);
  const std::uintmax_t size = std::filesystem::file_size(ToPath(name), ec);
  if (!ec && size > limit) throw ReadError(name, EFBIG);
  std::ifstream in(ToPath(name), std::ios::binary);
  if (!in) throw ReadError(name, errno ? errno : ENOENT);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw ReadError(name, EIO);
  return bytes;
}

std::optional<FileStamp> StampOf(const std::u16string& name) {
  std::error_code ec;
  const std::filesystem::path p = ToPath(name);
  if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
  auto size = std::filesystem::file_size(p, ec);
  auto time = std::filesystem::last_write_time(p, ec);
  if (ec) return std::nullopt;
  return FileStamp{size, static_cast<std::int64_t>(time.time_since_epoch().count()), 0};
}

bool NameTaken(const std::u16string& name) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(ToPath(name), ec));
}

void RemoveFile(const std::u16string& name) {
  std::error_code ec;
  std::filesystem::remove(ToPath(name), ec);
}

std::u16string PrivateCacheFolder() {
  const char* local = std::getenv("LOCALAPPDATA");
  if (!local || !*local) throw FolderError(u"%LOCALAPPDATA%", ENOENT);
  const std::u16string name = FromUtf8(std::string(local) + "\\Zendrik");
  CreateDir(name);
  return name;
}

#endif

}  // namespace ui
