// The text codecs: the encodings a file is read and written in, and its lines.
//
// UTF-8 and UTF-16 are written here directly, and read here directly where they are valid:
// their size is known before a byte is made, so the result is made once, at its size, and
// nothing is copied again; no length is 32-bit. ICU reads Windows-1256 and the texts with bytes
// that do not decode, which it replaces as it always has; its converters take 32-bit lengths,
// so a long text goes through them in pieces.
#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "ui/large_buffers.h"
#include "ui/text_codec.h"

namespace ui {

namespace codec {

ConverterPieces& Pieces() {
  static ConverterPieces pieces{std::size_t{1} << 30, std::size_t{1} << 29};
  return pieces;
}

}  // namespace codec

namespace {

bool isLead(char16_t c) { return (c & 0xFC00) == 0xD800; }
bool isTrail(char16_t c) { return (c & 0xFC00) == 0xDC00; }
bool isSurrogate(char16_t c) { return (c & 0xF800) == 0xD800; }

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

// ------------------------------------------------------------------------ writing

std::string_view markOf(TextEncoding e, bool emptyText) {
  switch (e) {
    case TextEncoding::Ansi: return emptyText ? "" : "\xEF\xBB\xBF";  // an empty text is an empty file
    case TextEncoding::Utf8: return "\xEF\xBB\xBF";
    case TextEncoding::Utf16LE: return "\xFF\xFE";
    case TextEncoding::Utf16BE: return "\xFE\xFF";
  }
  return {};
}

bool isUtf16(TextEncoding e) { return e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE; }

// A surrogate without its partner is written as U+FFFD, as ICU's converters always wrote it.
std::size_t utf8Size(std::u16string_view text) {
  const char16_t* s = text.data();
  const std::size_t n = text.size();
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = s[i];
    if (c < 0x80) bytes += 1;
    else if (c < 0x800) bytes += 2;
    else if (isLead(c) && i + 1 < n && isTrail(s[i + 1])) bytes += 4, ++i;
    else bytes += 3;
  }
  return bytes;
}

unsigned char* utf8Into(unsigned char* o, std::u16string_view text) {
  const char16_t* s = text.data();
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = s[i];
    if (c < 0x80) {
      *o++ = static_cast<unsigned char>(c);
    } else if (c < 0x800) {
      *o++ = static_cast<unsigned char>(0xC0 | (c >> 6));
      *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else if (!isSurrogate(c)) {
      *o++ = static_cast<unsigned char>(0xE0 | (c >> 12));
      *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else if (isLead(c) && i + 1 < n && isTrail(s[i + 1])) {
      const char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
      *o++ = static_cast<unsigned char>(0xF0 | (cp >> 18));
      *o++ = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
      *o++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    } else {
      *o++ = 0xEF, *o++ = 0xBF, *o++ = 0xBD;
    }
  }
  return o;
}

template <bool BigEndian>
unsigned char* utf16Into(unsigned char* o, std::u16string_view text) {
  auto put = [&o](char16_t c) {
    o[BigEndian ? 1 : 0] = static_cast<unsigned char>(c & 0xFF);
    o[BigEndian ? 0 : 1] = static_cast<unsigned char>(c >> 8);
    o += 2;
  };
  const char16_t* s = text.data();
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = s[i];
    if (!isSurrogate(c)) {
      put(c);
    } else if (isLead(c) && i + 1 < n && isTrail(s[i + 1])) {
      put(c);
      put(s[++i]);
    } else {
      put(0xFFFD);
    }
  }
  return o;
}

// ------------------------------------------------------------------------ reading

// The UTF-16 length of the bytes if they are valid UTF-8: every byte but a continuation byte
// begins a character, and those of four bytes take two code units.
std::size_t utf16LengthIfUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t units = 0;
  for (std::size_t i = 0, n = bytes.size(); i < n; ++i) units += ((s[i] & 0xC0) != 0x80) + (s[i] >= 0xF0);
  return units;
}

// Decodes UTF-8 into `o`, which holds utf16LengthIfUtf8 code units; false at the first byte that
// is not valid UTF-8 as ICU's converter takes it: no overlong form, no surrogate, nothing above
// U+10FFFF, no cut character. A valid beginning takes no more units than that count of it, so
// the writes stay inside `o` whatever follows.
bool decodeUtf8(char16_t* o, std::string_view bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    if (n - i >= 8) {  // eight plain ASCII bytes at a time
      std::uint64_t w;
      std::memcpy(&w, s + i, 8);
      if ((w & 0x8080808080808080ull) == 0) {
        for (int k = 0; k < 8; ++k) o[k] = s[i + k];
        o += 8, i += 8;
        continue;
      }
    }
    const unsigned b = s[i];
    if (b < 0x80) {
      *o++ = static_cast<char16_t>(b);
      i += 1;
    } else if (b < 0xC2) {
      return false;
    } else if (b < 0xE0) {
      if (n - i < 2 || (s[i + 1] & 0xC0) != 0x80) return false;
      *o++ = static_cast<char16_t>(((b & 0x1F) << 6) | (s[i + 1] & 0x3F));
      i += 2;
    } else if (b < 0xF0) {
      const unsigned low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED ? 0x9F : 0xBF;
      if (n - i < 3 || s[i + 1] < low || s[i + 1] > high || (s[i + 2] & 0xC0) != 0x80) return false;
      *o++ = static_cast<char16_t>(((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F));
      i += 3;
    } else if (b < 0xF5) {
      const unsigned low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
      if (n - i < 4 || s[i + 1] < low || s[i + 1] > high || (s[i + 2] & 0xC0) != 0x80 || (s[i + 3] & 0xC0) != 0x80)
        return false;
      const char32_t cp = (((b & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) |
                           (s[i + 3] & 0x3F)) - 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

std::optional<std::u16string> decodeExactUtf8(std::string_view bytes) {
  std::u16string out;
  files::ResizeLarge(out, utf16LengthIfUtf8(bytes));
  if (!decodeUtf8(out.data(), bytes)) return std::nullopt;
  return out;
}

// UTF-16 in either byte order, when every surrogate has its partner and no byte is left over.
std::optional<std::u16string> decodeExactUtf16(std::string_view bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size() / 2;
  std::u16string out;
  files::ResizeLarge(out, n);
  char16_t* o = out.data();
  const int high = bigEndian ? 0 : 1;
  for (std::size_t i = 0; i < n; ++i) o[i] = static_cast<char16_t>((s[2 * i + high] << 8) | s[2 * i + 1 - high]);
  for (std::size_t i = 0; i < n; ++i) {
    if (!isSurrogate(o[i])) continue;
    if (!isLead(o[i]) || i + 1 == n || !isTrail(o[i + 1])) return std::nullopt;
    ++i;
  }
  return out;
}

// Decodes with an ICU converter; bytes that do not decode become U+FFFD. The text is counted
// first, so that it is made once, at its size.
std::u16string decodeWithIcu(const char* converter, std::string_view bytes) {
  if (bytes.empty()) return std::u16string();
  Converter c = openConverter(converter);
  const codec::ConverterPieces pieces = codec::Pieces();
  // Decodes all the bytes into `out` (its size the text's), or only counts them without it.
  auto run = [&](char16_t* out, std::size_t size) {
    ucnv_resetToUnicode(c.get());
    UChar scratch[4096];
    const char* from = bytes.data();
    const char* const end = from + bytes.size();
    std::size_t written = 0;
    for (;;) {
      const char* const fromLimit = from + std::min(static_cast<std::size_t>(end - from), pieces.bytes);
      const bool last = fromLimit == end;
      UChar* const start = out ? reinterpret_cast<UChar*>(out) + written : scratch;
      const std::size_t room = out ? std::min(size - written, pieces.units) : std::size(scratch);
      UChar* to = start;
      UErrorCode err = U_ZERO_ERROR;
      ucnv_toUnicode(c.get(), &to, start + room, &from, fromLimit, nullptr, last, &err);
      written += static_cast<std::size_t>(to - start);
      if (err == U_BUFFER_OVERFLOW_ERROR && (!out || written < size)) continue;
      if (err == U_MEMORY_ALLOCATION_ERROR) throw std::bad_alloc();
      if (U_FAILURE(err)) throw std::logic_error(std::string("The converter failed: ") + u_errorName(err));
      if (last) return written;
    }
  };
  std::u16string out;
  files::ResizeLarge(out, run(nullptr, 0));
  if (!out.empty()) out.resize(run(out.data(), out.size()));
  return out;
}

// Whether the valid multi-byte UTF-8 sequences outnumber the bytes that are no UTF-8. Arabic
// Windows text has almost none of the first: its letters follow one another as lead bytes.
bool mostlyUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
  const std::int64_t length = static_cast<std::int64_t>(bytes.size());
  long long valid = 0, invalid = 0;
  for (std::int64_t i = 0; i < length;) {
    const std::int64_t start = i;
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    if (c < 0) ++invalid;
    else if (i - start > 1) ++valid;
  }
  return valid > invalid;
}

}  // namespace

// ------------------------------------------------------------------------ encodings

namespace codec {

std::size_t EncodedSize(std::u16string_view text, TextEncoding encoding) {
  return markOf(encoding, text.empty()).size() + (isUtf16(encoding) ? 2 * text.size() : utf8Size(text));
}

std::size_t MostEncodedSize(std::u16string_view text, TextEncoding encoding) {
  return markOf(encoding, text.empty()).size() + (isUtf16(encoding) ? 2 : 3) * text.size();
}

std::size_t EncodeInto(char* out, std::u16string_view text, TextEncoding encoding) {
  const std::string_view mark = markOf(encoding, text.empty());
  std::memcpy(out, mark.data(), mark.size());
  auto* const start = reinterpret_cast<unsigned char*>(out);
  unsigned char* const o = start + mark.size();
  switch (encoding) {
    case TextEncoding::Utf16LE: return static_cast<std::size_t>(utf16Into<false>(o, text) - start);
    case TextEncoding::Utf16BE: return static_cast<std::size_t>(utf16Into<true>(o, text) - start);
    default: return static_cast<std::size_t>(utf8Into(o, text) - start);
  }
}

}  // namespace codec

std::u16string DecodeText(std::string_view bytes, TextEncoding* found, bool* damaged) {
  // The encoding is the one whose mark the bytes begin with, the system code page without one.
  TextEncoding e = TextEncoding::Ansi;
  for (TextEncoding marked : {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
    const std::string_view mark = markOf(marked, false);
    if (bytes.starts_with(mark)) {
      e = marked;
      bytes.remove_prefix(mark.size());
      break;
    }
  }
  if (found) *found = e;
  if (damaged) *damaged = false;
  std::optional<std::u16string> exact =
      isUtf16(e) ? decodeExactUtf16(bytes, e == TextEncoding::Utf16BE) : decodeExactUtf8(bytes);
  if (exact) return std::move(*exact);
  // Valid UTF-8 is the system's own text, and so is a text that is mostly UTF-8 but for a
  // stray byte or a cut last character (read with those replaced); anything else comes from
  // Arabic Windows, whose code page gives every byte a character.
  if (e == TextEncoding::Ansi && !mostlyUtf8(bytes)) return decodeWithIcu("windows-1256", bytes);
  if (damaged) *damaged = true;
  return decodeWithIcu(converterName(e), bytes);
}

std::string EncodeText(std::u16string_view text, TextEncoding encoding) {
  try {
    std::string out;
    files::ResizeLarge(out, codec::EncodedSize(text, encoding));
    codec::EncodeInto(out.data(), text, encoding);
    return out;
  } catch (const std::bad_alloc&) {
    throw EncodingError(ENOMEM);
  } catch (const std::length_error&) {
    throw EncodingError(ENOMEM);
  }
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
