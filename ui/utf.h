// Conversions between the program's UTF-16 strings and UTF-8 (source literals, file names,
// messages of the standard library).
#pragma once

#include <string>
#include <string_view>

namespace ui {

std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace ui
