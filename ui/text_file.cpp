// Text files: a file's bytes through the codecs.
#include <cerrno>
#include <cstdint>
#include <memory>
#include <new>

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

namespace {

// A buffer of `size` bytes that nothing fills first; empty when the memory cannot give it.
std::unique_ptr<char[]> Buffer(std::size_t size) {
  try {
    std::unique_ptr<char[]> buffer(new char[size]);
    files::AskLargePages(buffer.get(), size);
    return buffer;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void SaveTextFile(const std::u16string& name, std::u16string_view text, TextEncoding encoding, LinkRule links) {
  // The bytes are made in one pass, straight into a buffer that nothing fills first, and handed
  // to the writer as they are. The buffer holds the most they can take, as the system gives
  // memory only to the part written; where it will not promise that much, the bytes are
  // counted first and the buffer made at their size.
  std::unique_ptr<char[]> bytes = Buffer(codec::MostEncodedSize(text, encoding));
  if (!bytes) bytes = Buffer(codec::EncodedSize(text, encoding));
  if (!bytes) throw WriteError(name, ENOMEM);
  const std::size_t size = codec::EncodeInto(bytes.get(), text, encoding);
  WriteFileBytes(name, std::string_view(bytes.get(), size), links);
}

}  // namespace ui
