// What the text codecs share with the load and save glue and show nobody else.
#pragma once

#include <cstddef>
#include <string_view>

#include "ui/text_file.h"

namespace ui::codec {

// How much of a text is handed to ICU's converters at once. Their lengths are 32-bit (a
// converter takes at most 2^31 - 1 bytes and writes at most 2^30 - 1 code units in one call), so
// a long text goes through one converter in pieces, and the converter carries a character cut at
// a piece's end over to the next. Tests make the pieces small, to decode across their ends.
struct ConverterPieces {
  std::size_t bytes;  // of the bytes decoded, at most
  std::size_t units;  // of the UTF-16 code units written, at most
};
// The sizes in use, to be changed by tests only.
ConverterPieces& Pieces();

// The bytes that EncodeText makes of the text, its mark included; the most it can make (three
// bytes a code unit in UTF-8, two in UTF-16); and those bytes written at `out`, which holds
// either many, their number returned. The saver encodes straight into a buffer of its own, of
// the most: the system gives memory only to what is written.
std::size_t EncodedSize(std::u16string_view text, TextEncoding encoding);
std::size_t MostEncodedSize(std::u16string_view text, TextEncoding encoding);
std::size_t EncodeInto(char* out, std::u16string_view text, TextEncoding encoding);

}  // namespace ui::codec
