// Text files: a file's bytes through the codecs.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <new>

#include "ui/text_file.h"

namespace ui {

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
