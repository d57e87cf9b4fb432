// What the file routines of ui/ share among themselves and show nobody else: the builders of
// the messages that no error number tells well enough, the POSIX layer's small tools, and the
// seam through which tests watch the safe writer's steps and make them fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ui/text_file.h"

namespace ui::files {

// What failed, as the messages begin.
inline constexpr const char16_t* kReading = u"تعذرت قراءة الملف";
inline constexpr const char16_t* kWriting = u"تعذرت كتابة الملف";

// "What failed" "the file": the reason; `code` is the system's error number nearest to it.
EFileError fileError(const char16_t* what, const std::u16string& name, const std::u16string& reason, int code);

// A device, a pipe or a socket where a file was meant; `what` is the reading or the writing.
EFileError NotAFileError(const char16_t* what, const std::u16string& name);
EFileError ForeignLinkError(const std::u16string& name);
EFileError DanglingLinkError(const std::u16string& name);
// Another user's file in a folder that others may write and that keeps their entries apart
// (the sticky bit): written into, it would hand the text to whoever planted it there.
EFileError ForeignFileError(const std::u16string& name);
// The write failed for `code` and the old text could not be put back either: it is kept whole
// in `backup`, which the message names.
EFileError KeptAsideError(const std::u16string& name, int code, const std::u16string& backup);

#ifndef _WIN32

// Closes a descriptor once.
struct Fd {
  int fd = -1;
  ~Fd() { close(); }
  int close() {
    int r = 0;
    if (fd >= 0) r = ::close(fd);
    fd = -1;
    return r;
  }
};

// The folder that holds `path`: "." for a bare name.
std::string folderOf(const std::string& path);

// A sticky folder that users other than its owner may write (such as /tmp, or a team folder
// of mode 1770): each entry in it belongs to whoever made it, and another user's link or file
// there may have been planted.
bool sharedFolder(const struct stat& folder);

// The steps of the safe writer, as a test sees them through `stepHook`. The writes are made
// in pieces of `writeChunk` bytes, each piece one step.
enum class Step {
  CreateTemp,    // the temporary file that is to replace the file
  WriteTemp,     // one piece of the new bytes into it
  SyncTemp,
  Rename,        // the temporary file takes the file's place
  SyncFolder,    // the folder, so that a new or removed name reaches the disk
  CreateBackup,  // in place: the backup of the old bytes
  WriteBackup,   // one piece of the old bytes into it
  SyncBackup,
  SyncBackupFolder,  // the backup's name on the disk, before the file changes
  Reserve,       // room for a longer text
  WriteInPlace,  // one piece of the new bytes over the old ones
  Cut,           // the file cut to the new size
  SyncFile,
  RemoveBackup,
  Restore,       // one piece of the old bytes put back from the backup
  RestoreCut,
  RestoreSync,
};
// Called before each step when set (by tests only): a result other than 0 makes the step fail
// with that error number. At SyncFolder and RemoveBackup it only watches: the new text is safe
// on the disk by then.
extern std::function<int(Step)> stepHook;
extern std::size_t writeChunk;

// Where a name leads for a write, link by link, as the kernel would follow it: a link that
// another user planted in a shared sticky folder is not followed (unless it is the folder
// owner's), and a link that leads nowhere, or round in a loop, is never replaced.
std::string followLinks(const std::u16string& name, std::string path);

#endif

}  // namespace ui::files
