#include "main_window/rules_document.h"

#include <optional>

#ifndef _WIN32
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

// The name holds a regular file of the user's, itself and not through a link. The private
// folder is open to nobody else, so what stands there now still stands there when it is read.
bool OwnRegularFile(const std::u16string& name) {
#ifndef _WIN32
  struct stat st {};
  return ::lstat(ui::ToUtf8(name).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
#else
  return ui::FileExists(name);
#endif
}

// The file's bytes when it is a regular file of the user's no longer than `limit`.
std::optional<std::string> ReadOwnFile(const std::u16string& name, std::size_t limit) {
  if (!OwnRegularFile(name)) return std::nullopt;
  try {
    return ui::ReadFileBytes(name, limit);
  } catch (const ui::EFileError&) {
    return std::nullopt;
  }
}

}  // namespace

std::u16string WriteRulesDocumentCopy(std::string_view document) {
  const std::u16string name = ui::PrivateCacheFolder() + u"/" + kLeaf;
  // A whole copy of the user's from an earlier use is opened as it is.
  if (ReadOwnFile(name, document.size()) == document) return name;
  // Anything else standing at the name goes, and a new file of the user's takes its place.
  ui::RemoveFile(name);
  ui::WriteFileBytes(name, document, ui::LinkRule::Replace);
  if (!OwnRegularFile(name)) throw CheckError(name);
  if (ui::ReadFileBytes(name, document.size()) != document) throw CheckError(name);
  return name;
}

std::u16string NoViewerMessage(const std::u16string& file) {
  return u"تعذر فتح الملف " + ui::QuotedName(file) + u": لم يجد سطح المكتب برنامجا يفتح ملفات PDF";
}
