// The notebook's file rules: where the notebook file lives, when it is read and written, where
// notes go that cannot be written to it, and what the next run is told about them. The window
// (tool_windows/notebook_window.h) shows the notes and calls in here; nothing in this file
// knows the window, so that the rules can be read and tested in one place.
//
// Nothing the user wrote is lost:
// - An unchanged notebook is never rewritten.
// - A file that could not be read, or only with bytes replaced, is left as it is until the user
//   changes the notes, and its old bytes are then kept beside the new ones ("obs.bak").
// - Notes that another running copy of the program saved since this one read the file are never
//   overwritten: ours are kept beside them.
// - Notes that cannot be written as the program quits are kept beside the file too.
// Kept notes go to "obs.bak", or, when that holds notes kept before which the user has not been
// told about or which are still there since the user was told, to the next free name:
// "obs.bak.1", "obs.bak.2" and so on. Notes once kept are never overwritten. A kept file is
// always a file of its own, never written through a link. The message names the file that holds
// the notes; when the notes are kept as the program quits, a note beside them
// ("obs.bak.unseen") has the next run say so when the notebook first shows.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/text_file.h"

namespace observation {

// Where the notebook lives on this platform: the folder "morvala" in the user's home folder
// (taken from HOME) and the file "obs" in it; on Windows "c:\morvala" and "c:\morvala\obs".
// Nothing when the home folder is not known (HOME unset, empty or not an absolute path).
struct NotebookPlace {
  std::u16string folder;
  std::u16string file;
};
std::optional<NotebookPlace> NotebookLocation();

// Why notes were kept beside the notebook file. The words are also what the note to the next
// run holds, one line per kept file: the word, then the file's name when it is not "obs.bak"
// ("unwritten obs.bak.1"); a line of the word alone is "obs.bak", as earlier versions wrote it.
inline const std::string kNotesKeptAside = "notes";     // another copy saved the notebook
inline const std::string kOldFileKept = "old";          // the file could not be read whole
inline const std::string kNotesNotWritten = "unwritten";  // the file could not be written

// The names of kept files: 0 is "obs.bak", n is "obs.bak.n".
std::u16string KeptName(const NotebookPlace& place, int index);
// The note to the next run, and the list of kept files the user has been told about.
std::u16string LeftNote(const NotebookPlace& place);   // "obs.bak.unseen"
std::u16string ToldList(const NotebookPlace& place);   // "obs.bak.kept"

// A kept file and why it was kept.
struct KeptFile {
  std::string kind;
  int index = 0;  // its name, as KeptName gives it
  bool operator==(const KeptFile&) const = default;
};

// The sentence that tells the user where the notes are and why.
std::u16string KeptMessage(const KeptFile& kept, const NotebookPlace& place);
// The notes the last run left for this one: the kept files it did not tell about. Nothing when
// there is no note or it cannot be read; lines that are not understood are passed over.
std::vector<KeptFile> ReadNote(const NotebookPlace& place);
// Adds a kept file to the note for the next run; nothing can be said when even that fails.
void LeaveNote(const NotebookPlace& place, const KeptFile& kept);
// Where notes are to be kept now, as KeptName's index: the first of obs.bak, obs.bak.1, ... that
// holds nothing to keep. "obs.bak" holds something to keep when it is a file the program kept
// notes in, by the note to the next run, the list of told files or `alsoKept` (those this run
// kept); a file that stands there without such a record (an older backup) is replaced, as it
// always was. The numbered names are taken only where no file and no folder stands. A link is
// replaced, never followed. Raises EFileError when every name is taken.
int NextKeptIndex(const NotebookPlace& place, const std::set<int>& alsoKept = {});

// The notebook file as one run of the program sees it.
class NotebookFile {
 public:
  // Writes the notes under a name, in the notebook's encoding and form; failures raise.
  using Write = std::function<void(const std::u16string& name, ui::LinkRule links)>;
  // Reads the notebook file into the window; gives back the text it shows and sets `replaced`
  // when bytes that do not decode were replaced. Failures raise.
  using Load = std::function<std::u16string(const std::u16string& name, bool& replaced)>;
  // Shows the user a message.
  using Tell = std::function<void(const std::u16string& message)>;

  explicit NotebookFile(std::u16string initialText) : savedText_(std::move(initialText)) {}

  // Start-up: a first run creates the folder and keeps the initial text; otherwise reads back
  // the note the last run left (what it kept as it quit), then loads the notebook file when
  // anything stands at its name (a link that leads nowhere fails, and is left alone).
  // Failures raise EFileError.
  void Start(const Load& load);

  // Tells the user, once, what the last run kept as it quit: when the notebook first shows.
  void TellWhatWasKept(const Tell& tell);

  // The notes differ from those loaded or last written.
  bool Changed(const std::u16string& text) const { return text != savedText_; }

  // Writes the notes to the notebook file when they need it, by the rules above. With `tell`,
  // what was kept is told now; without, the next run tells it. Failures raise EFileError.
  void Save(const std::u16string& text, const Write& write, const Tell* tell);

  // As the program quits: writes the notes only when the user changed them, shows nothing and
  // reports no failure. Notes that cannot be written to the notebook file are kept beside it.
  void SaveAtExit(const std::u16string& text, const Write& write);

 private:
  // Writes the notes to the next free kept name and records it as kept by this run.
  KeptFile keepAside(const NotebookPlace& place, const std::string& kind, const Write& write);
  // `kept` was told now, or is noted for the next run.
  void told(const NotebookPlace& place, const KeptFile& kept, const Tell* tell);

  // The text as loaded from the notebook file or last written to it (or kept aside).
  std::u16string savedText_;
  // The notebook file as it was then; nothing when there was none.
  std::optional<ui::FileStamp> stamp_;
  // The file could not be read, or only with bytes replaced: its bytes must be kept.
  bool damaged_ = false;
  // The backup of the old file made for a write that failed, until the write succeeds.
  std::optional<int> oldFileKept_;
  // What the last run kept as it quit, until the notebook first shows.
  std::vector<KeptFile> toTell_;
  // The kept files this run wrote or told about; kept even when no record can be written.
  std::set<int> keptThisRun_;
};

}  // namespace observation
