// Text files as the windows read and write them. The system code page here is UTF-8: a text in
// it is written as UTF-8 with a byte-order mark, so that word processors on any system and the
// Windows program recognise it, and nothing typed can be lost. Reading: a byte-order mark
// decides (UTF-8, UTF-16 little- or big-endian); without one, UTF-8 is UTF-8 (also when a few
// bytes in it are not: its valid multi-byte sequences outnumber them) and anything else
// Windows-1256, the Arabic code page of files written on Arabic Windows. Lines end with CR LF.
//
// Every file is written through one safe writer, which saves as a careful editor does. A file
// is replaced by renaming a new, whole and synced file over it only when the new file carries
// everything the old one had (owner, group, mode, access list and other extended attributes, a
// single name, in a folder the user may write); otherwise the old bytes are first copied to a
// synced backup ("name~" beside the file, or in the program's private folder), the new bytes are
// written in place and synced, and only then is the backup removed; a failure on the way puts the
// old bytes back. So a crash, a full disk or a late error of the disk leaves the old text or the
// new one whole. It follows a link only where the kernel would (never one that another user
// planted in a shared sticky folder such as /tmp, never one that leads nowhere or round in a
// loop), never writes into another user's file in such a folder, keeps a file's protection
// without the set-user and set-group bits, refuses a file the user may not write, and lets a new
// file take what the system gives it there (the umask or the folder's default access list).
//
// Only regular files are read; a read stops at its size limit whatever the file claims.
//
// Failures raise EFileError, whose text (UTF-8) is an Arabic message naming the file and the
// system's reason; it ends in the default error box unless the caller catches it.
#pragma once

#include <cstdint>
#include <cstddef>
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
// after a mark or in a text that is mostly UTF-8, a cut last character, a lone surrogate).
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

// The whole file; a folder, a device, a pipe or a socket is refused at once, and so is a file
// larger than `limit`.
std::string ReadFileBytes(const std::u16string& name, std::uintmax_t limit = SIZE_MAX / 2);

// What the writer does with a symbolic link at the name: follow it by the rules above (it
// stays a link and the file it names is replaced), or replace the link itself by a file.
enum class LinkRule { Follow, Replace };
// Creates or replaces the file with exactly these bytes, through the safe writer.
void WriteFileBytes(const std::u16string& name, std::string_view bytes, LinkRule links = LinkRule::Follow);

// Something stands at the name (a file, a folder, a link, even one that leads nowhere).
bool NameTaken(const std::u16string& name);
// Removes a file (a link itself, not what it names); nothing happens when it cannot.
void RemoveFile(const std::u16string& name);

// Whole-file load with encoding detection, and save in a given encoding (mark included). A file
// too large to be a text (over a gigabyte) is refused with the system's "file too large".
std::u16string LoadTextFile(const std::u16string& name, TextEncoding* found = nullptr, bool* damaged = nullptr);
void SaveTextFile(const std::u16string& name, std::u16string_view text, TextEncoding encoding,
                  LinkRule links = LinkRule::Follow);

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

// Keeps the file's present bytes under `backup`, replacing whatever stood there (never writing
// through a link); the file itself is untouched. Works for a file of the user's that cannot be
// read when the file system can link it.
void KeepBackup(const std::u16string& name, const std::u16string& backup);

// The program's private folder for files it writes for itself (the user's cache folder for the
// program), created when missing, owned by the user and open to nobody else.
std::u16string PrivateCacheFolder();

// A text that cannot be encoded (for want of memory): the Arabic message and the reason.
EFileError EncodingError(int code);
// The private cache folder is not private: another user may move `open` (the folder itself or
// one on the way to it) and put another in its place. PrivateCacheFolder() raises it: the folder
// is taken only when every folder on the way to it is the user's or root's, and open to no other
// writer or sticky.
EFileError NotPrivateError(const std::u16string& folder, const std::u16string& open);

}  // namespace ui
