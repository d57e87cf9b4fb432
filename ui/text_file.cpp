// Text files: a file's bytes through the codecs.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>

#include "ui/large_buffers.h"
#include "ui/text_codec.h"
#include "ui/text_file.h"

namespace ui {

std::u16string LoadTextFile(const std::u16string& name, TextEncoding* found, bool* damaged) {
  // A text takes two bytes a character: a larger file (chosen by mistake) is refused before it
  // is read, and one that does not fit in memory is reported as such.
  constexpr std::uintmax_t kLargest = (INT32_MAX - 2) / 2;
  try {
    std::string bytes = ReadFileBytes(name, kLargest);
    return DecodeText(bytes, found, damaged);
  } catch (const std::bad_alloc&) {
    throw ReadError(name, ENOMEM);
  }
}

void SaveTextFile(const std::u16string& name, std::u16string_view text, TextEncoding encoding, LinkRule links) {
  // The bytes are made once, at their size, straight into a buffer that nothing fills first,
  // and handed to the writer as they are.
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  try {
    size = codec::EncodedSize(text, encoding);
    bytes.reset(new char[size]);
    files::AskLargePages(bytes.get(), size);
  } catch (const std::bad_alloc&) {
    throw WriteError(name, ENOMEM);
  } catch (const std::length_error&) {
    throw WriteError(name, ENOMEM);
  }
  codec::EncodeInto(bytes.get(), text, encoding);
  WriteFileBytes(name, std::string_view(bytes.get(), size), links);
}

}  // namespace ui
