// The safe writer: every file the program writes goes through it.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ui/file_internals.h"

namespace ui {

using namespace files;

#ifndef _WIN32

namespace {

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Rewrites the file open on `fd` in place, for a file whose owner the process cannot give a
// replacement: its owner, group, mode and other names all stay. The room is taken first, so
// that a full disk fails before a byte changes, and what was overwritten is put back when the
// write fails all the same.
void rewriteInPlace(const std::u16string& name, int fd, std::string_view bytes, const std::string& old) {
  const off_t oldSize = static_cast<off_t>(old.size());
  const off_t newSize = static_cast<off_t>(bytes.size());
  if (newSize > oldSize) {
    const int err = ::posix_fallocate(fd, 0, newSize);
    if (err != 0 && err != EOPNOTSUPP && err != EINVAL) {
      [[maybe_unused]] int r = ::ftruncate(fd, oldSize);
      throw WriteError(name, err);
    }
  }
  auto writeAt = [fd](std::string_view what) {
    for (off_t at = 0; !what.empty();) {
      ssize_t n = ::pwrite(fd, what.data(), what.size(), at);
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      what.remove_prefix(static_cast<size_t>(n));
      at += n;
    }
    return true;
  };
  if (!writeAt(bytes) || ::ftruncate(fd, newSize) != 0 || ::fsync(fd) != 0) {
    const int code = errno;
    writeAt(std::string_view(old).substr(0, std::min(old.size(), bytes.size())));
    [[maybe_unused]] int r = ::ftruncate(fd, oldSize);
    ::fsync(fd);
    throw WriteError(name, code);
  }
}

// The safe writer. `target` is the name the bytes go to, its links followed or, with `replace`,
// not: then whatever stands there but a folder (a link, a pipe) is replaced by a new file.
// Otherwise a device, a pipe or a socket is refused, as nothing can replace it safely.
void writeFile(const std::u16string& name, const std::string& target, std::string_view bytes, bool replace) {
  struct stat old {};
  const bool existed = ::lstat(target.c_str(), &old) == 0;
  if (!existed && errno != ENOENT) throw WriteError(name, errno);
  if (existed && S_ISDIR(old.st_mode)) throw WriteError(name, EISDIR);
  if (existed && !S_ISREG(old.st_mode) && !replace) throw NotAFileError(kWriting, name);
  // Only a regular file is kept as it was.
  const bool keep = existed && S_ISREG(old.st_mode);
  // A file the user may not write stays as it is, as writing it in place would.
  if (keep && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) throw WriteError(name, errno);
  // The file keeps its protection, never the set-user and set-group bits.
  const mode_t mode = keep ? (old.st_mode & 07777 & ~(S_ISUID | S_ISGID)) : newFileMode();

  std::filesystem::path path(target);
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  // The temporary file is named after the target, cut so that its name is never too long
  // where the target's name is not.
  std::string leaf = path.filename().string();
  if (leaf.size() > 200) leaf.resize(200);
  std::string temp = (folder / ("." + leaf + ".XXXXXX")).string();
  Fd f;
  f.fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (f.fd < 0) throw WriteError(name, errno);
  auto fail = [&](int code) {
    f.close();
    ::unlink(temp.c_str());
    return WriteError(name, code);
  };
  // Written whole first: a full disk fails here, before the old file is touched.
  if (!writeAll(f.fd, bytes)) throw fail(errno);
  if (keep && ::fchown(f.fd, old.st_uid, old.st_gid) != 0) {
    if (old.st_uid != ::geteuid()) {
      // Another user's file (shared through its group): a replacement would become ours, so
      // the file is rewritten in place, its bytes now known to fit.
      f.close();
      ::unlink(temp.c_str());
      Fd in;
      in.fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (in.fd < 0) throw WriteError(name, errno);
      struct stat now {};
      if (::fstat(in.fd, &now) != 0) throw WriteError(name, errno);
      if (now.st_dev != old.st_dev || now.st_ino != old.st_ino) throw WriteError(name, EBUSY);
      std::string before;
      try {
        before = readAll(name, in.fd, static_cast<std::uintmax_t>(now.st_size), SIZE_MAX / 2);
      } catch (const EFileError& e) {
        throw WriteError(name, e.Code);
      }
      rewriteInPlace(name, in.fd, bytes, before);
      if (in.close() != 0) throw WriteError(name, errno);
      return;
    }
    // Our own file with a group we are not in: it keeps the owner, and takes our group.
  }
  if (::fchmod(f.fd, mode) != 0) throw fail(errno);
  if (::fsync(f.fd) != 0) throw fail(errno);
  if (f.close() != 0) throw fail(errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) throw fail(errno);
  // The new name itself reaches the disk too.
  Fd dir;
  dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd >= 0) ::fsync(dir.fd);
}


}  // namespace

void WriteFileBytes(const std::u16string& name, std::string_view bytes, LinkRule links) {
  const std::string path = ToPath(name).string();
  if (links == LinkRule::Follow) writeFile(name, followLinks(name, path), bytes, false);
  else writeFile(name, path, bytes, true);
}

void KeepBackup(const std::u16string& name, const std::u16string& backup) {
  const std::filesystem::path file = ToPath(name), kept = ToPath(backup);
  // A second name for the same bytes: no reading needed, and the file stays as it is.
  // A file reached through a symbolic link is linked itself, not the link, which would show
  // the new bytes once the file is replaced.
  // Only for a file of our own: another user's file is rewritten in place, which would change
  // the backup with it.
  std::filesystem::path link = kept;
  link += ".new";
  ::unlink(link.c_str());
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && st.st_uid == ::geteuid() &&
      ::linkat(AT_FDCWD, file.c_str(), AT_FDCWD, link.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    if (::rename(link.c_str(), kept.c_str()) == 0) return;
    const int code = errno;
    ::unlink(link.c_str());
    throw WriteError(backup, code);
  }
  WriteFileBytes(backup, ReadFileBytes(name), LinkRule::Replace);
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
