// Text files as the windows read and write them. The system code page here is UTF-8: a text in
// it is written as UTF-8 with a byte-order mark, so that word processors on any system and the
// Windows program recognise it, and nothing typed can be lost. Reading: a byte-order mark
// decides (UTF-8, UTF-16 little- or big-endian); without one, valid UTF-8 is UTF-8 and anything
// else Windows-1256, the Arabic code page of files written on Arabic Windows. Lines end with
// CR LF.
//
// Every file is written through one safe writer: a temporary file in the target's folder,
// synced, then renamed over the target with the target's permissions, so that a failed or
// interrupted write leaves the old file whole and no cut file behind.
//
// Failures raise EFileError, whose text (UTF-8) is an Arabic message naming the file and the
// system's reason; it ends in the default error box unless the caller catches it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Ansi is the system code page: written as UTF-8 with its mark (an empty text as an empty
// file); a file without a mark is read as Ansi.
enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct EFileError : std::runtime_error {
  explicit EFileError(const std::string& message, int code = 0) : std::runtime_error(message), Code(code) {}
  int Code;  // the system's error number, 0 when there is none
};

// The Arabic messages of the file routines: "cannot read", "cannot write", "cannot create the
// folder", each naming the file and the system's reason for `code` (an errno value).
EFileError ReadError(const std::u16string& name, int code);
EFileError WriteError(const std::u16string& name, int code);
EFileError FolderError(const std::u16string& name, int code);
// The system's reason for an errno value, in Arabic.
std::u16string ErrorReason(int code);
// A file name as the messages show it: in quotes, isolated as left-to-right text so that a
// path reads as written inside a right-to-left message.
std::u16string QuotedName(const std::u16string& name);

// Decodes a file's bytes by the rules above; a mark is dropped. `found` receives the encoding;
// `damaged` is set when bytes that do not decode had to be replaced by U+FFFD (invalid bytes
// after a mark, a cut last character).
std::u16string DecodeText(std::string_view bytes, TextEncoding* found = nullptr, bool* damaged = nullptr);
// Encodes text, the encoding's mark first.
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
// Creates or replaces the file with exactly these bytes, through the safe writer. A symbolic
// link stays a link: the file it names is replaced.
void WriteFileBytes(const std::u16string& name, std::string_view bytes);

// Whole-file load with encoding detection, and save in a given encoding (mark included). A file
// too large to be a text (over a gigabyte) is refused with the system's "file too large".
std::u16string LoadTextFile(const std::u16string& name, TextEncoding* found = nullptr, bool* damaged = nullptr);
void SaveTextFile(const std::u16string& name, std::u16string_view text, TextEncoding encoding);

// What a file is at one moment, to see whether someone else rewrote it in between: its size,
// its time and, where the system has one, the identity of its data (a file replaced by the
// safe writer is a new one, even within the clock's tick).
struct FileStamp {
  std::uintmax_t Size = 0;
  std::int64_t Time = 0;  // last write time, in the file system's finest unit
  std::uintmax_t Id = 0;
  bool operator==(const FileStamp&) const = default;
};
// Nothing when the name is not a regular file.
std::optional<FileStamp> StampOf(const std::u16string& name);

// Keeps the file's present bytes under `backup`, replacing an older backup; the file itself is
// untouched. Works for a file that cannot be read when the file system can link it.
void KeepBackup(const std::u16string& name, const std::u16string& backup);

// The program's private folder for files it writes for itself (the user's cache folder for the
// program), created when missing, owned by the user and open to nobody else.
std::u16string PrivateCacheFolder();

}  // namespace ui
