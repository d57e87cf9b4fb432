#include "main_window/rules_document.h"

#include <cerrno>
#include <optional>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ui/text_file.h"
#include "ui/utf.h"

// The build makes the document's bytes into a generated header when it can.
#if __has_include("generated/rules_document_data.h")
#include "generated/rules_document_data.h"
std::string_view RulesOfCountingDocument() { return kRulesDocument; }
#else
std::string_view RulesOfCountingDocument() { return {}; }
#endif

namespace {

constexpr const char16_t* kLeaf = u"Vantrel.pdf";

// What was read back is not what was written.
ui::EFileError CheckError(const std::u16string& name) {
  return ui::EFileError(ui::ToUtf8(u"تعذر التحقق من الملف " + ui::QuotedName(name) +
                                   u": ما قُرئ منه يختلف عما كُتب فيه"));
}

#ifndef _WIN32

// Closes a descriptor once.
struct Fd {
  int fd = -1;
  ~Fd() { close(); }
  int close() {
    const int r = fd >= 0 ? ::close(fd) : 0;
    fd = -1;
    return r;
  }
};

// The bytes of the file at `path` when it is a regular file of the user's, reached without a
// link and no longer than `limit`; nothing otherwise, with the reason in `code`. Never blocks on
// a pipe planted at the name.
std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t limit, int& code) {
  Fd f;
  f.fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (f.fd < 0) {
    code = errno;
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    code = errno;
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    code = S_ISDIR(st.st_mode) ? EISDIR : EPERM;
    return std::nullopt;
  }
  if (static_cast<std::size_t>(st.st_size) > limit) {
    code = EFBIG;
    return std::nullopt;
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      code = errno;
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
    if (bytes.size() > limit) {
      code = EFBIG;
      return std::nullopt;
    }
  }
  return bytes;
}

// A new file of the user's with these bytes, put in place of whatever stands at `path`: renaming
// replaces a link itself, never the file it names, and a file of anyone else in the folder.
void ReplaceWithNewFile(const std::string& folder, const std::string& path, const std::u16string& name,
                        std::string_view bytes) {
  std::string temp = folder + "/.Vantrel.pdf.XXXXXX";
  Fd f;
  f.fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (f.fd < 0) throw ui::WriteError(name, errno);
  auto fail = [&](int code) {
    f.close();
    ::unlink(temp.c_str());
    return ui::WriteError(name, code);
  };
  while (!bytes.empty()) {
    const ssize_t n = ::write(f.fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw fail(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fsync(f.fd) != 0) throw fail(errno);
  if (f.close() != 0) throw fail(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) throw fail(errno);
}

#endif

}  // namespace

std::u16string WriteRulesDocumentCopy(std::string_view document) {
  const std::u16string folder = ui::PrivateCacheFolder();
  const std::u16string name = folder + u"/" + kLeaf;
#ifndef _WIN32
  const std::string folderPath = ui::ToUtf8(folder), path = ui::ToUtf8(name);
  int code = 0;
  // A whole copy of the user's from an earlier use is opened as it is.
  if (ReadOwnFile(path, document.size(), code) == document) return name;
  ReplaceWithNewFile(folderPath, path, name, document);
  const std::optional<std::string> written = ReadOwnFile(path, document.size(), code);
  if (!written) throw ui::ReadError(name, code);
#else
  if (ui::FileExists(name) && ui::ReadFileBytes(name) == document) return name;
  ui::WriteFileBytes(name, document);
  const std::optional<std::string> written = ui::ReadFileBytes(name);
#endif
  if (*written != document) throw CheckError(name);
  return name;
}

std::u16string NoViewerMessage(const std::u16string& file) {
  return u"تعذر فتح الملف " + ui::QuotedName(file) + u": لم يجد سطح المكتب برنامجا يفتح ملفات PDF";
}
