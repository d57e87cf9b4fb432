// The text codecs: the encodings a file is read and written in, and its lines.
#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "ui/text_file.h"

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

}  // namespace ui
