#include "ui/text_file.h"

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ui/utf.h"

namespace ui {

namespace {

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(const char* name) {
  UErrorCode err = U_ZERO_ERROR;
  Converter c(ucnv_open(name, &err));
  if (U_FAILURE(err)) throw std::runtime_error(std::string("No converter for ") + name);
  return c;
}

const char* converterName(TextEncoding e) {
  switch (e) {
    case TextEncoding::Ansi: return "UTF-8";  // the system code page
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16LE: return "UTF-16LE";
    case TextEncoding::Utf16BE: return "UTF-16BE";
  }
  return "UTF-8";
}

// Decodes with one converter. Strict: nothing when a byte sequence does not decode; otherwise
// such sequences become U+FFFD.
std::optional<std::u16string> decodeWith(const char* converter, std::string_view bytes, bool strict) {
  if (bytes.empty()) return std::u16string();
  Converter c = openConverter(converter);
  UErrorCode err = U_ZERO_ERROR;
  if (strict) ucnv_setToUCallBack(c.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
  std::u16string out(bytes.size() * 2 + 2, u'\0');
  err = U_ZERO_ERROR;
  int32_t n = ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                            bytes.data(), static_cast<int32_t>(bytes.size()), &err);
  if (U_FAILURE(err)) return std::nullopt;
  out.resize(static_cast<size_t>(n));
  return out;
}

// Whether the valid multi-byte UTF-8 sequences outnumber the bytes that are no UTF-8. Arabic
// Windows text has almost none of the first: its letters follow one another as lead bytes.
bool mostlyUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
  const int32_t length = static_cast<int32_t>(bytes.size());
  long long valid = 0, invalid = 0;
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    if (c < 0) ++invalid;
    else if (i - start > 1) ++valid;
  }
  return valid > invalid;
}

std::string encodeWith(TextEncoding e, std::u16string_view text) {
  if (text.empty()) return {};
  Converter c = openConverter(converterName(e));
  std::string out(text.size() * 4 + 4, '\0');
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = ucnv_fromUChars(c.get(), out.data(), static_cast<int32_t>(out.size()),
                              reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), &err);
  if (U_FAILURE(err)) throw std::runtime_error("The text cannot be encoded");
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace

// ------------------------------------------------------------------------ messages

std::u16string QuotedName(const std::u16string& name) { return u"\"\u2066" + name + u"\u2069\""; }

namespace {

// What failed, as the messages begin.
constexpr const char16_t* kReading = u"تعذرت قراءة الملف";
constexpr const char16_t* kWriting = u"تعذرت كتابة الملف";

// "What failed" "the file": the reason; `code` is the system's error number nearest to it.
EFileError fileError(const char16_t* what, const std::u16string& name, const std::u16string& reason, int code) {
  return EFileError(ToUtf8(std::u16string(what) + u" " + QuotedName(name) + u": " + reason), code);
}

}  // namespace

std::u16string ErrorReason(int code) {
  switch (code) {
    case ENOENT: return u"الملف أو المجلد غير موجود";
    case EACCES:
    case EPERM: return u"ليس لديك إذن بذلك";
    case ENOSPC: return u"لا توجد مساحة كافية على القرص";
#ifdef EDQUOT
    case EDQUOT: return u"تجاوزت المساحة المسموح لك بها على القرص";
#endif
    case EFBIG: return u"الملف أكبر من الحجم المسموح به";
    case ENOMEM: return u"لا توجد ذاكرة كافية";
    case EROFS: return u"القرص للقراءة فقط";
    case EISDIR: return u"هذا الاسم لمجلد وليس لملف";
    case ENOTDIR: return u"جزء من المسار ليس مجلدا";
    case EEXIST: return u"يوجد ملف بهذا الاسم";
    case ENAMETOOLONG: return u"الاسم طويل جدا";
    case EIO: return u"خطأ في القراءة أو الكتابة على القرص";
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
      return u"الملف مستعمل من برنامج آخر";
    case ELOOP: return u"روابط رمزية كثيرة في المسار";
    case EMFILE:
    case ENFILE: return u"ملفات مفتوحة كثيرة";
    case EINVAL: return u"الاسم غير صالح";
    case 0: return u"سبب غير معروف";
  }
  std::string n = std::to_string(code);
  return u"خطأ في النظام رقم " + std::u16string(n.begin(), n.end());
}

EFileError ReadError(const std::u16string& name, int code) {
  return fileError(kReading, name, ErrorReason(code), code);
}

EFileError WriteError(const std::u16string& name, int code) {
  return fileError(kWriting, name, ErrorReason(code), code);
}

EFileError FolderError(const std::u16string& name, int code) {
  return fileError(u"تعذر إنشاء المجلد", name, ErrorReason(code), code);
}

namespace {

// Failures that no error number tells well enough.

// A device, a pipe or a socket where a file was meant; `what` is the reading or the writing.
[[maybe_unused]] EFileError NotAFileError(const char16_t* what, const std::u16string& name) {
  return fileError(what, name, u"هذا الاسم ليس لملف عادي بل لجهاز أو قناة", EINVAL);
}

[[maybe_unused]] EFileError ForeignLinkError(const std::u16string& name) {
  return fileError(kWriting, name, u"رابط رمزي وضعه مستخدم آخر في مجلد مشترك، فلا يُتبع", EACCES);
}

[[maybe_unused]] EFileError DanglingLinkError(const std::u16string& name) {
  return fileError(kWriting, name, u"رابط رمزي إلى مكان غير موجود", ENOENT);
}

}  // namespace

// ------------------------------------------------------------------------ encodings

std::u16string DecodeText(std::string_view bytes, TextEncoding* found, bool* damaged) {
  TextEncoding e = TextEncoding::Ansi;
  size_t skip = 0;
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    e = TextEncoding::Utf8;
    skip = 3;
  } else if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") {
    e = TextEncoding::Utf16LE;
    skip = 2;
  } else if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") {
    e = TextEncoding::Utf16BE;
    skip = 2;
  }
  if (found) *found = e;
  if (damaged) *damaged = false;
  bytes = bytes.substr(skip);
  if (e == TextEncoding::Ansi) {
    // Valid UTF-8 is the system's own text, and so is a text that is mostly UTF-8 but for a
    // stray byte or a cut last character (read with those replaced); anything else comes from
    // Arabic Windows, whose code page gives every byte a character.
    if (auto utf8 = decodeWith("UTF-8", bytes, true)) return std::move(*utf8);
    if (!mostlyUtf8(bytes)) return *decodeWith("windows-1256", bytes, false);
    if (damaged) *damaged = true;
    return *decodeWith("UTF-8", bytes, false);
  }
  if (auto exact = decodeWith(converterName(e), bytes, true)) return std::move(*exact);
  if (damaged) *damaged = true;
  return *decodeWith(converterName(e), bytes, false);
}

std::string EncodeText(std::u16string_view text, TextEncoding encoding) {
  std::string out;
  switch (encoding) {
    case TextEncoding::Ansi:
      if (text.empty()) return out;  // an empty text is an empty file
      out = "\xEF\xBB\xBF";
      break;
    case TextEncoding::Utf8: out = "\xEF\xBB\xBF"; break;
    case TextEncoding::Utf16LE: out = "\xFF\xFE"; break;
    case TextEncoding::Utf16BE: out = "\xFE\xFF"; break;
  }
  out += encodeWith(encoding, text);
  return out;
}

// ------------------------------------------------------------------------ lines

std::u16string JoinLines(const std::vector<std::u16string>& lines) {
  size_t n = 0;
  for (const auto& l : lines) n += l.size() + 2;
  std::u16string out;
  out.reserve(n);
  for (const auto& l : lines) {
    out += l;
    out += u"\r\n";
  }
  return out;
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  size_t start = 0, i = 0, n = text.size();
  while (i < n) {
    char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      lines.emplace_back(text.substr(start, i - start));
      i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < n) lines.emplace_back(text.substr(start));
  return lines;
}

// ------------------------------------------------------------------------ files and folders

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

namespace {

// Closes a descriptor once.
struct Fd {
  int fd = -1;
  ~Fd() { close(); }
  int close() {
    int r = 0;
    if (fd >= 0) r = ::close(fd);
    fd = -1;
    return r;
  }
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Only a regular file is read: a folder, a device, a pipe or a socket gets the Arabic error,
// so that nothing can block the window or flood the memory.
void mustBeRegular(const std::u16string& name, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) throw ReadError(name, EISDIR);
  if (!S_ISREG(st.st_mode)) throw NotAFileError(kReading, name);
}

// Where a name leads for a write, link by link, as the kernel would follow it: a link that
// another user planted in a shared sticky folder is not followed (unless it is the folder
// owner's), and a link that leads nowhere, or round in a loop, is never replaced.
std::string followLinks(const std::u16string& name, std::string path) {
  for (int hops = 0;; ++hops) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    if (hops == 40) throw WriteError(name, ELOOP);
    const std::string folder = std::filesystem::path(path).parent_path().empty()
                                   ? std::string(".")
                                   : std::filesystem::path(path).parent_path().string();
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) != 0) throw WriteError(name, errno);
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    if (shared && link.st_uid != ::geteuid() && link.st_uid != dir.st_uid) throw ForeignLinkError(name);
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

// Reads the regular file open on `fd`, `size` bytes by its own account, up to `limit` bytes
// whatever it claims.
std::string readAll(const std::u16string& name, int fd, std::uintmax_t size, std::uintmax_t limit) {
  if (size > limit) throw ReadError(name, EFBIG);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw ReadError(name, errno);
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<size_t>(n) > limit) throw ReadError(name, EFBIG);
    bytes.append(buf, static_cast<size_t>(n));
  }
  return bytes;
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

void WriteFileBytes(const std::u16string& name, std::string_view bytes, LinkRule links) {
  const std::string path = ToPath(name).string();
  if (links == LinkRule::Follow) writeFile(name, followLinks(name, path), bytes, false);
  else writeFile(name, path, bytes, true);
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
  return name;
}

#else  // _WIN32: the same rules with the standard library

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

std::optional<FileStamp> StampOf(const std::u16string& name) {
  std::error_code ec;
  const std::filesystem::path p = ToPath(name);
  if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
  auto size = std::filesystem::file_size(p, ec);
  auto time = std::filesystem::last_write_time(p, ec);
  if (ec) return std::nullopt;
  return FileStamp{size, static_cast<std::int64_t>(time.time_since_epoch().count()), 0};
}

void KeepBackup(const std::u16string& name, const std::u16string& backup) {
  WriteFileBytes(backup, ReadFileBytes(name));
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

std::u16string LoadTextFile(const std::u16string& name, TextEncoding* found, bool* damaged) {
  // The converters count in 32-bit lengths and a text takes two bytes a character: a larger
  // file (chosen by mistake) is refused before it is read, and one that does not fit in memory
  // is reported as such.
  constexpr std::uintmax_t kLargest = (INT32_MAX - 2) / 2;
  try {
    std::string bytes = ReadFileBytes(name, kLargest);
    return DecodeText(bytes, found, damaged);
  } catch (const std::bad_alloc&) {
    throw ReadError(name, ENOMEM);
  }
}

void SaveTextFile(const std::u16string& name, std::u16string_view text, TextEncoding encoding, LinkRule links) {
  WriteFileBytes(name, EncodeText(text, encoding), links);
}

}  // namespace ui
