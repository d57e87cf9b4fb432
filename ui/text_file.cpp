#include "ui/text_file.h"

#include <unicode/ucnv.h>

#include <fstream>
#include <memory>
#include <system_error>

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
  if (U_FAILURE(err)) throw EFileError(std::string("No converter for ") + name);
  return c;
}

const char* converterName(TextEncoding e) {
  switch (e) {
    case TextEncoding::Ansi: return "windows-1256";
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16LE: return "UTF-16LE";
    case TextEncoding::Utf16BE: return "UTF-16BE";
  }
  return "windows-1256";
}

std::u16string decodeWith(TextEncoding e, std::string_view bytes) {
  if (bytes.empty()) return {};
  Converter c = openConverter(converterName(e));
  std::u16string out(bytes.size() * 2 + 2, u'\0');
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                            bytes.data(), static_cast<int32_t>(bytes.size()), &err);
  if (U_FAILURE(err)) throw EFileError("The text cannot be decoded");
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string encodeWith(TextEncoding e, std::u16string_view text) {
  if (text.empty()) return {};
  Converter c = openConverter(converterName(e));
  if (e == TextEncoding::Ansi) {
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setSubstChars(c.get(), "?", 1, &err);
  }
  std::string out(text.size() * 4 + 4, '\0');
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = ucnv_fromUChars(c.get(), out.data(), static_cast<int32_t>(out.size()),
                              reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), &err);
  if (U_FAILURE(err)) throw EFileError("The text cannot be encoded");
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace

std::u16string DecodeText(std::string_view bytes, TextEncoding* found) {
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
  return decodeWith(e, bytes.substr(skip));
}

std::string EncodeText(std::u16string_view text, TextEncoding encoding) {
  std::string out;
  switch (encoding) {
    case TextEncoding::Ansi: break;
    case TextEncoding::Utf8: out = "\xEF\xBB\xBF"; break;
    case TextEncoding::Utf16LE: out = "\xFF\xFE"; break;
    case TextEncoding::Utf16BE: out = "\xFE\xFF"; break;
  }
  out += encodeWith(encoding, text);
  return out;
}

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
  if (ec || !DirectoryExists(name))
    throw EFileError("Cannot create the folder \"" + ToUtf8(name) + "\". " + ec.message());
}

std::string ReadFileBytes(const std::u16string& name) {
  std::ifstream in(ToPath(name), std::ios::binary);
  if (!in) throw EFileError("Cannot open file \"" + ToUtf8(name) + "\".");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw EFileError("Cannot read file \"" + ToUtf8(name) + "\".");
  return bytes;
}

void WriteFileBytes(const std::u16string& name, std::string_view bytes) {
  std::ofstream out(ToPath(name), std::ios::binary | std::ios::trunc);
  if (!out) throw EFileError("Cannot create file \"" + ToUtf8(name) + "\".");
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw EFileError("Cannot write file \"" + ToUtf8(name) + "\".");
}

std::u16string LoadTextFile(const std::u16string& name, TextEncoding* found) {
  return DecodeText(ReadFileBytes(name), found);
}

void SaveTextFile(const std::u16string& name, std::u16string_view text, TextEncoding encoding) {
  WriteFileBytes(name, EncodeText(text, encoding));
}

}  // namespace ui
