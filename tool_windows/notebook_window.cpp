#include "tool_windows/notebook_window.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include "ui/text_file.h"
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

}  // namespace observation

namespace {

ui::EFileError NoHomeFolder() {
  return ui::EFileError(ui::ToUtf8(u"لا يُعرف مجلد المستخدم، فليس لدفتر الملاحظات مكان يُحفظ فيه"));
}

// What was kept in "obs.bak", and why. The kinds are also the notes left for the next run when
// it happened as the program quit.
const std::string kNotesKeptAside = "notes";
const std::string kOldFileKept = "old";
const std::string kNotesNotWritten = "unwritten";

std::u16string KeptMessage(const std::string& kind, const observation::NotebookPlace& place) {
  const std::u16string backup = place.file + u".bak";
  if (kind == kNotesNotWritten)
    return u"تعذرت كتابة ملف الملاحظات " + ui::QuotedName(place.file) + u"، فحُفظت ملاحظاتك في الملف " +
           ui::QuotedName(backup) + u".";
  if (kind == kNotesKeptAside)
    return u"تغير ملف الملاحظات " + ui::QuotedName(place.file) +
           u" بعد أن قرأه البرنامج، ربما حفظه برنامج آخر، فلم تُكتب الملاحظات فوقه: "
           u"حُفظت ملاحظاتك في الملف " + ui::QuotedName(backup) + u".";
  return u"لم يُقرأ ملف الملاحظات " + ui::QuotedName(place.file) +
         u" كما هو عند بدء البرنامج، فحُفظت نسخته السابقة في الملف " + ui::QuotedName(backup) +
         u" قبل كتابة ملاحظاتك.";
}

// The note left for the next run, beside the notebook file.
std::u16string LeftNote(const observation::NotebookPlace& place) { return place.file + u".bak.unseen"; }

// Leaves the next run the note that `kind` went to "obs.bak" as the program quit; nothing can
// be said when even that fails.
void LeaveNote(const observation::NotebookPlace& place, const std::string& kind) {
  try {
    ui::WriteFileBytes(LeftNote(place), kind, ui::LinkRule::Replace);
  } catch (const std::exception&) {
  }
}

}  // namespace

TForm5::TForm5(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form5"), Forms(forms) {
  Caption = u"دفتر الملاحظات";
  Visible = false;
  BorderStyle = ui::TBorderStyle::bsSizeable;
  Position = ui::TPosition::poDesktopCenter;
  RightToLeft = true;
  ShowHint = true;
  ClientWidth = 786;
  ClientHeight = 373;

  PopupMenu1 = &MakePopupMenu(u"PopupMenu1");
  ui::MenuItem& root = PopupMenu1->Items;
  Copy1 = &root.Add(u"Copy1", u"نسخ", ui::ShortCut('C', ui::ssCtrl));
  Cut1 = &root.Add(u"Cut1", u"قص", ui::ShortCut('X', ui::ssCtrl));
  Paste1 = &root.Add(u"Paste1", u"لصق", ui::ShortCut('V', ui::ssCtrl));
  root.Add(u"", u"-");
  SelectAll1 = &root.Add(u"SelectAll1", u"تحديد الكل", ui::ShortCut('A', ui::ssCtrl));
  N2 = &root.Add(u"N2", u"التراجع عن آخر عملية", ui::ShortCut('Z', ui::ssCtrl));
  root.Add(u"", u"-");
  N1 = &root.Add(u"N1", u"تصدير إلى ملف وورد");
  N5 = &root.Add(u"N5", u"مسح ما في الدفتر كله");

  RichEdit1 = &Make<ui::RichEdit>(u"RichEdit1");
  RichEdit1->Align = ui::TAlign::alClient;
  RichEdit1->PlainText = true;
  RichEdit1->Alignment = ui::TAlignment::taRightJustify;
  RichEdit1->Font.Name = u"Arial";
  RichEdit1->Font.Height = 29;
  RichEdit1->ScrollBars = true;
  RichEdit1->Hint = u"لخيارات متعددة إضغط على زر الفأرة الأيمن";
  RichEdit1->Popup = PopupMenu1;
  RichEdit1->SetText(kInitialText);
  FocusControl(RichEdit1);

  SaveDialog1.Save = true;

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
  PopupMenu1->OnPopup = [this] { PopupMenu1Popup(); };
  Copy1->OnClick = [this] { EditCopy1Execute(); };
  Cut1->OnClick = [this] { EditCut1Execute(); };
  Paste1->OnClick = [this] { EditPaste1Execute(); };
  SelectAll1->OnClick = [this] { EditSelectAll1Execute(); };
  N2->OnClick = [this] { EditUndo1Execute(); };
  N1->OnClick = [this] { N1Click(); };
  N5->OnClick = [this] { N5Click(); };
}

void TForm5::FormCreate() {
  const auto place = observation::NotebookLocation();
  if (!place) throw NoHomeFolder();
  // A first run creates the folder and keeps the initial line.
  if (!ui::DirectoryExists(place->folder)) {
    ui::CreateDir(place->folder);
    return;
  }
  // What the last run kept in "obs.bak" as it quit, told when the notebook first shows.
  try {
    const std::u16string note = LeftNote(*place);
    if (ui::NameTaken(note)) {
      const std::string kind = ui::ReadFileBytes(note, 16);
      if (kind == kNotesKeptAside || kind == kOldFileKept || kind == kNotesNotWritten) toTell_ = kind;
    }
  } catch (const std::exception&) {
  }
  // Whatever stands at the name is read: a link that leads nowhere fails, and is left alone.
  if (!ui::NameTaken(place->file)) return;
  stamp_ = ui::StampOf(place->file);
  damaged_ = true;  // until the whole file has been read as it is
  bool replaced = false;
  RichEdit1->LoadFromFile(place->file, &replaced);
  savedText_ = RichEdit1->Text();
  damaged_ = replaced;
}

void TForm5::FormShow() {
  RichEdit1->SetFocus();
  RichEdit1->SetSelStart(0);
  if (toTell_.empty()) return;
  const std::string kind = std::exchange(toTell_, {});
  if (const auto place = observation::NotebookLocation()) {
    ui::RemoveFile(LeftNote(*place));
    App().host().ShowMessage(u"عند الخروج من البرنامج في المرة السابقة: " + KeptMessage(kind, *place));
  }
}

void TForm5::FormClose(ui::TCloseAction& Action) {
  try {
    SaveNotebook(true);
    unsaved_.reset();
  } catch (const std::exception& e) {
    // The error box, and the window stays open with its text, so that the user can export it.
    // Closing again without changing the text gives up saving it: the notes then stay in the
    // window for the rest of the run.
    const bool again = unsaved_ && *unsaved_ == RichEdit1->Text();
    unsaved_ = RichEdit1->Text();
    App().host().ShowError(ui::FromUtf8(e.what()));
    if (!again) Action = ui::TCloseAction::caNone;
  }
}

void TForm5::SaveBeforeExit() {
  // Only notes the user changed are written here: a notebook that was never used leaves the
  // disk as it is, as closing the main window does.
  if (RichEdit1->Text() == savedText_) return;
  try {
    SaveNotebook(false);
  } catch (const std::exception&) {
    // Nothing can be shown any more and the notebook file is as it was: the notes go to a file
    // of their own beside it, and the next run says where.
    const auto place = observation::NotebookLocation();
    if (!place) return;
    try {
      RichEdit1->SaveToFile(place->file + u".bak", ui::LinkRule::Replace);
    } catch (const std::exception&) {
      return;
    }
    LeaveNote(*place, kNotesNotWritten);
  }
}

void TForm5::SaveNotebook(bool tell) {
  const auto place = observation::NotebookLocation();
  if (!place) throw NoHomeFolder();
  const std::u16string& text = RichEdit1->Text();
  // An unchanged notebook is never rewritten, nor a file that could not be read as it is. The
  // initial line of a run without a notebook file is written, so that the file exists.
  if (text == savedText_ && (stamp_ || damaged_)) return;

  const std::u16string backup = place->file + u".bak";
  // Told now, or at the next run when the program is quitting.
  auto told = [&](const std::string& kind) {
    if (tell) App().host().ShowMessage(KeptMessage(kind, *place));
    else LeaveNote(*place, kind);
  };
  const std::optional<ui::FileStamp> now = ui::StampOf(place->file);
  if (now && now != stamp_) {
    // Another running copy of the program saved its notes since this one read the file: they
    // stay, and ours, when the user wrote any, are kept beside them, in a file of their own
    // whatever stands at that name.
    if (text == savedText_) return;
    RichEdit1->SaveToFile(backup, ui::LinkRule::Replace);
    savedText_ = text;
    told(kNotesKeptAside);
    return;
  }
  const bool keep = damaged_ && now;
  if (keep) ui::KeepBackup(place->file, backup);
  RichEdit1->SaveToFile(place->file);
  savedText_ = text;
  stamp_ = ui::StampOf(place->file);
  damaged_ = false;
  if (keep) told(kOldFileKept);
}

void TForm5::SaveNotes(const std::u16string& name) { RichEdit1->SaveToFile(name); }

void TForm5::PopupMenu1Popup() {
  const bool text = !RichEdit1->Text().empty();
  N1->Enabled = text;
  N5->Enabled = text;
}

void TForm5::N1Click() {
  std::u16string chosen;
  if (!App().host().FileDialog(SaveDialog1, chosen)) return;
  SaveDialog1.FileName = chosen;
  SaveNotes(chosen + u".doc");
}

void TForm5::N5Click() {
  if (App().host().AskYesNo(u"هل تريد فعلا مسح كل ما في الدفتر من معلومات ؟")) RichEdit1->Clear();
}
