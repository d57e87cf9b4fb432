// Text files as the windows read and write them: the system ANSI code page (Windows-1256, the
// Arabic page) unless a byte-order mark says UTF-8 or UTF-16; whole-file load and save; lines
// ended by CR LF. Failures raise EFileError, which ends in the default error box unless the
// caller catches it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct EFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Decodes a file's bytes: a byte-order mark selects its encoding and is dropped; without one
// the bytes are Windows-1256. `found` receives the encoding.
std::u16string DecodeText(std::string_view bytes, TextEncoding* found = nullptr);
// Encodes text, the encoding's mark first (none for ANSI). A character the ANSI page lacks is
// written as "?".
std::string EncodeText(std::u16string_view text, TextEncoding encoding);

// Every line followed by CR LF.
std::u16string JoinLines(const std::vector<std::u16string>& lines);
// Splits at CR LF, CR or LF; a last line without an ending is kept, a final line ending adds
// no empty line, every other line (empty ones too) is one line.
std::vector<std::u16string> SplitLines(std::u16string_view text);

// File names are the program's UTF-16 strings.
std::filesystem::path ToPath(const std::u16string& name);
bool FileExists(const std::u16string& name);
bool DirectoryExists(const std::u16string& name);
// Creates the folder (and missing parents); raises EFileError when it cannot.
void CreateDir(const std::u16string& name);

std::string ReadFileBytes(const std::u16string& name);
// Creates or replaces the file with exactly these bytes.
void WriteFileBytes(const std::u16string& name, std::string_view bytes);

// Whole-file load with encoding detection, and save in a given encoding (mark included).
std::u16string LoadTextFile(const std::u16string& name, TextEncoding* found = nullptr);
void SaveTextFile(const std::u16string& name, std::u16string_view text, TextEncoding encoding);

}  // namespace ui
