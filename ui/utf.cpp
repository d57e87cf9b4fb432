/*
 * Converts text in both directions through a temporary ICU string.
 */
#include "ui/utf.h"

#include <unicode/unistr.h>

namespace ui {

std::u16string FromUtf8(std::string_view utf8) {
  // Ill-formed bytes become U+FFFD instead of raising an error.
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  return std::u16string(reinterpret_cast<const char16_t*>(u.getBuffer()), static_cast<size_t>(u.length()));
}

std::string ToUtf8(std::u16string_view utf16) {
  // Borrows the view's buffer without copying; false means no terminating NUL is promised.
  icu::UnicodeString u(false, reinterpret_cast<const UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()));
  std::string out;
  u.toUTF8String(out);
  return out;
}

}  // namespace ui
