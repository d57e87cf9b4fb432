#include "tool_windows/notebook_files.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string_view>
#include <utility>

#include "ui/utf.h"

namespace observation {

std::optional<NotebookPlace> NotebookLocation() {
#ifdef _WIN32
  return NotebookPlace{u"c:\\morvala", u"c:\\morvala\\obs"};
#else
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') return std::nullopt;
  std::u16string folder = ui::FromUtf8(home);
  while (folder.size() > 1 && folder.back() == u'/') folder.pop_back();
  if (folder != u"/") folder += u'/';
  folder += u"morvala";
  return NotebookPlace{folder, folder + u"/obs"};
#endif
}

namespace {

// More kept files than anyone keeps: past it the notes are not kept aside.
constexpr int kMostKept = 10000;
// The note and the list hold a line per kept file; more than this is no note of ours.
constexpr std::uintmax_t kLongestNote = 1024 * 1024;

ui::EFileError NoHomeFolder() {
  return ui::EFileError(ui::ToUtf8(u"لا يُعرف مجلد المستخدم، فليس لدفتر الملاحظات مكان يُحفظ فيه"));
}

// The name of a file in the notebook's folder, without the folder.
std::u16string LeafOf(const std::u16string& name) {
  const size_t cut = name.find_last_of(u"/\\");
  return cut == std::u16string::npos ? name : name.substr(cut + 1);
}

// The kept file a name in a note stands for; nothing for any other name, so that a note can
// never lead the program to another file.
std::optional<int> KeptIndex(const NotebookPlace& place, std::u16string_view leaf) {
  const std::u16string first = LeafOf(KeptName(place, 0));
  if (leaf == first) return 0;
  if (leaf.size() <= first.size() + 1 || leaf.substr(0, first.size()) != first || leaf[first.size()] != u'.')
    return std::nullopt;
  const std::u16string_view digits = leaf.substr(first.size() + 1);
  if (digits.size() > 5 || digits[0] == u'0') return std::nullopt;
  int index = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    index = index * 10 + (c - u'0');
  }
  if (index >= kMostKept) return std::nullopt;
  return index;
}

// The lines of a note or list; nothing when there is none or it cannot be read.
std::vector<std::u16string> ReadLines(const std::u16string& name) {
  try {
    if (!ui::NameTaken(name)) return {};
    return ui::SplitLines(ui::FromUtf8(ui::ReadFileBytes(name, kLongestNote)));
  } catch (const std::exception&) {
    return {};
  }
}

// Writes the lines as a file of its own (never through a link), or removes it when there are
// none. Returns whether it could.
bool WriteLines(const std::u16string& name, const std::vector<std::u16string>& lines) {
  try {
    if (lines.empty()) {
      ui::RemoveFile(name);
      return !ui::NameTaken(name);
    }
    std::u16string text;
    for (const std::u16string& line : lines) text += line + u"\n";
    ui::WriteFileBytes(name, ui::ToUtf8(text), ui::LinkRule::Replace);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::u16string NoteLine(const NotebookPlace& place, const KeptFile& kept) {
  const std::u16string kind = ui::FromUtf8(kept.kind);
  return kept.index == 0 ? kind : kind + u" " + LeafOf(KeptName(place, kept.index));
}

std::optional<KeptFile> ParseNoteLine(const NotebookPlace& place, const std::u16string& line) {
  const size_t space = line.find(u' ');
  const std::string kind = ui::ToUtf8(line.substr(0, space));
  if (kind != kNotesKeptAside && kind != kOldFileKept && kind != kNotesNotWritten) return std::nullopt;
  if (space == std::u16string::npos) return KeptFile{kind, 0};
  const auto index = KeptIndex(place, std::u16string_view(line).substr(space + 1));
  if (!index) return std::nullopt;
  return KeptFile{kind, *index};
}

// The kept files the user has been told about, as the list on disk names them.
std::set<int> ReadTold(const NotebookPlace& place) {
  std::set<int> told;
  for (const std::u16string& line : ReadLines(ToldList(place)))
    if (const auto index = KeptIndex(place, line)) told.insert(*index);
  return told;
}

// A file of its own (not a link) stands at the kept name: the kept notes, or what the user
// made of them, are still there.
bool StillThere(const NotebookPlace& place, int index) {
  std::error_code ec;
  return std::filesystem::symlink_status(ui::ToPath(KeptName(place, index)), ec).type() ==
         std::filesystem::file_type::regular;
}

// Records that the user was told about these kept files; the list keeps those still there.
void RecordTold(const NotebookPlace& place, const std::set<int>& indexes) {
  const std::set<int> before = ReadTold(place);
  std::set<int> told = before;
  told.insert(indexes.begin(), indexes.end());
  std::vector<std::u16string> lines;
  std::set<int> there;
  for (int index : told)
    if (StillThere(place, index)) {
      lines.push_back(LeafOf(KeptName(place, index)));
      there.insert(index);
    }
  if (there != before) WriteLines(ToldList(place), lines);
}

// Takes these files off the note to the next run, keeping what another copy added since.
void ForgetNoted(const NotebookPlace& place, const std::vector<KeptFile>& seen) {
  std::vector<std::u16string> lines;
  bool changed = false;
  for (const std::u16string& line : ReadLines(LeftNote(place))) {
    const auto kept = ParseNoteLine(place, line);
    bool wasSeen = !kept;
    for (const KeptFile& s : seen) wasSeen = wasSeen || s.index == kept->index;
    if (!wasSeen) lines.push_back(line);
    changed = changed || wasSeen;
  }
  if (changed || lines.empty()) WriteLines(LeftNote(place), lines);
}

}  // namespace

std::u16string KeptName(const NotebookPlace& place, int index) {
  std::u16string name = place.file + u".bak";
  if (index > 0) name += u"." + ui::FromUtf8(std::to_string(index));
  return name;
}

std::u16string LeftNote(const NotebookPlace& place) { return place.file + u".bak.unseen"; }
std::u16string ToldList(const NotebookPlace& place) { return place.file + u".bak.kept"; }

std::u16string KeptMessage(const KeptFile& kept, const NotebookPlace& place) {
  const std::u16string file = ui::QuotedName(KeptName(place, kept.index));
  if (kept.kind == kNotesNotWritten)
    return u"تعذرت كتابة ملف الملاحظات " + ui::QuotedName(place.file) + u"، فحُفظت ملاحظاتك في الملف " + file + u".";
  if (kept.kind == kNotesKeptAside)
    return u"تغير ملف الملاحظات " + ui::QuotedName(place.file) +
           u" بعد أن قرأه البرنامج، ربما حفظه برنامج آخر، فلم تُكتب الملاحظات فوقه: "
           u"حُفظت ملاحظاتك في الملف " + file + u".";
  return u"لم يُقرأ ملف الملاحظات " + ui::QuotedName(place.file) +
         u" كما هو عند بدء البرنامج، فحُفظت نسخته السابقة في الملف " + file + u" قبل كتابة ملاحظاتك.";
}

std::vector<KeptFile> ReadNote(const NotebookPlace& place) {
  std::vector<KeptFile> kept;
  for (const std::u16string& line : ReadLines(LeftNote(place)))
    if (const auto k = ParseNoteLine(place, line)) kept.push_back(*k);
  return kept;
}

void LeaveNote(const NotebookPlace& place, const KeptFile& kept) {
  std::vector<std::u16string> lines;
  for (const KeptFile& k : ReadNote(place))
    if (k.index != kept.index) lines.push_back(NoteLine(place, k));
  lines.push_back(NoteLine(place, kept));
  WriteLines(LeftNote(place), lines);
}

int NextKeptIndex(const NotebookPlace& place, const std::set<int>& alsoKept) {
  using Type = std::filesystem::file_type;
  for (int index = 0; index < kMostKept; ++index) {
    std::error_code ec;
    const Type type = std::filesystem::symlink_status(ui::ToPath(KeptName(place, index)), ec).type();
    if (type == Type::not_found) return index;
    if (type == Type::none || type == Type::directory) continue;  // cannot be told, or cannot be replaced
    if (type != Type::regular) return index;                      // a link, a pipe: replaced
    if (index > 0) continue;
    // "obs.bak" is replaced unless notes were kept in it.
    if (alsoKept.count(0) || ReadTold(place).count(0)) continue;
    bool noted = false;
    for (const KeptFile& k : ReadNote(place)) noted = noted || k.index == 0;
    if (!noted) return index;
  }
  throw ui::WriteError(KeptName(place, 0), EEXIST);
}

// ------------------------------------------------------------------ one run

void NotebookFile::Start(const Load& load) {
  const auto place = NotebookLocation();
  if (!place) throw NoHomeFolder();
  // A first run creates the folder and keeps the initial text.
  if (!ui::DirectoryExists(place->folder)) {
    ui::CreateDir(place->folder);
    return;
  }
  toTell_ = ReadNote(*place);
  if (!ui::NameTaken(place->file)) return;
  stamp_ = ui::StampOf(place->file);
  damaged_ = true;  // until the whole file has been read as it is
  bool replaced = false;
  savedText_ = load(place->file, replaced);
  damaged_ = replaced;
}

void NotebookFile::TellWhatWasKept(const Tell& tell) {
  if (toTell_.empty()) return;
  const std::vector<KeptFile> noted = std::exchange(toTell_, {});
  const auto place = NotebookLocation();
  if (!place) return;
  // Told only about files still there; they stay kept, told or not.
  std::vector<KeptFile> there;
  std::set<int> indexes;
  for (const KeptFile& k : noted) {
    if (!StillThere(*place, k.index) || indexes.count(k.index)) continue;
    there.push_back(k);
    indexes.insert(k.index);
  }
  keptThisRun_.insert(indexes.begin(), indexes.end());
  RecordTold(*place, indexes);
  ForgetNoted(*place, noted);
  if (there.empty()) return;
  std::u16string message = u"عند الخروج من البرنامج في المرة السابقة: ";
  for (size_t i = 0; i < there.size(); ++i) message += (i ? u"\n" : u"") + KeptMessage(there[i], *place);
  tell(message);
}

KeptFile NotebookFile::keepAside(const NotebookPlace& place, const std::string& kind, const Write& write) {
  const KeptFile kept{kind, NextKeptIndex(place, keptThisRun_)};
  write(KeptName(place, kept.index), ui::LinkRule::Replace);
  keptThisRun_.insert(kept.index);
  return kept;
}

void NotebookFile::told(const NotebookPlace& place, const KeptFile& kept, const Tell* tell) {
  keptThisRun_.insert(kept.index);
  if (tell) {
    RecordTold(place, {kept.index});
    (*tell)(KeptMessage(kept, place));
  } else {
    LeaveNote(place, kept);
  }
}

void NotebookFile::Save(const std::u16string& text, const Write& write, const Tell* tell) {
  const auto place = NotebookLocation();
  if (!place) throw NoHomeFolder();
  // An unchanged notebook is never rewritten, nor a file that could not be read as it is. The
  // initial text of a run without a notebook file is written, so that the file exists.
  if (text == savedText_ && (stamp_ || damaged_)) return;

  const std::optional<ui::FileStamp> now = ui::StampOf(place->file);
  if (now && now != stamp_) {
    // Another running copy of the program saved its notes since this one read the file: they
    // stay, and ours, when the user wrote any, are kept beside them.
    if (text == savedText_) return;
    const KeptFile kept = keepAside(*place, kNotesKeptAside, write);
    savedText_ = text;
    told(*place, kept, tell);
    return;
  }
  std::optional<KeptFile> backup;
  if (damaged_ && now) {
    // The old bytes are kept first. A backup made for a write that then failed holds the same
    // bytes and is made again in its place.
    backup = KeptFile{kOldFileKept, 0};
    if (oldFileKept_ && StillThere(*place, *oldFileKept_))
      backup->index = *oldFileKept_;
    else
      backup->index = NextKeptIndex(*place, keptThisRun_);
    ui::KeepBackup(place->file, KeptName(*place, backup->index));
    oldFileKept_ = backup->index;
  }
  write(place->file, ui::LinkRule::Follow);
  savedText_ = text;
  stamp_ = ui::StampOf(place->file);
  damaged_ = false;
  oldFileKept_.reset();
  if (backup) told(*place, *backup, tell);
}

void NotebookFile::SaveAtExit(const std::u16string& text, const Write& write) {
  // Only notes the user changed are written here: a notebook that was never used leaves the
  // disk as it is, as closing the main window does.
  if (text == savedText_) return;
  try {
    Save(text, write, nullptr);
  } catch (const std::exception&) {
    // Nothing can be shown any more and the notebook file is as it was: the notes go to a file
    // of their own beside it, and the next run says where.
    const auto place = NotebookLocation();
    if (!place) return;
    KeptFile kept;
    try {
      kept = keepAside(*place, kNotesNotWritten, write);
    } catch (const std::exception&) {
      return;
    }
    // Kept once: a second call as the program quits keeps them no second time.
    savedText_ = text;
    told(*place, kept, nullptr);
  }
}

}  // namespace observation
