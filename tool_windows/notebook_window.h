// Unit observation: the notebook, a window of free text kept in the notebook file from one run
// to the next. The file is loaded when the window is created at start-up and written back when
// the window closes, and when the program quits or the desktop session ends.
//
// Nothing the user wrote is lost: an unchanged notebook is never rewritten; a file that could
// not be read, or only with bytes replaced, is left as it is until the user changes the notes,
// and is then kept beside the new one as "obs.bak"; and notes that another running copy of the
// program saved since this one loaded them are never overwritten (ours go to "obs.bak").
// "obs.bak" is always a file of its own, never written through a link. When that happens as the
// program quits, a note beside it ("obs.bak.unseen") has the next run tell the user.
#pragma once

#include <optional>
#include <string>

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/host.h"
#include "ui/menu.h"
#include "ui/rich_edit.h"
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

}  // namespace observation

class TForm5 : public ui::Form {
 public:
  TForm5(ui::Application& app, ProgramForms& forms);

  // The text shown when no notebook file has been loaded.
  static constexpr const char16_t* kInitialText = u"بسم الله الرحمن الرحيم";

  // ------------------------------------------------------------------ components

  ui::RichEdit* RichEdit1 = nullptr;  // the notes, plain text; context menu PopupMenu1
  ui::FileDialogRequest SaveDialog1;  // the export's own dialog, without a filter
  ui::PopupMenu* PopupMenu1 = nullptr;
  // PopupMenu1, in menu order: the edit actions, then export and clear.
  ui::MenuItem *Copy1 = nullptr, *Cut1 = nullptr, *Paste1 = nullptr, *SelectAll1 = nullptr, *N2 = nullptr,
               *N1 = nullptr, *N5 = nullptr;

  // ------------------------------------------------------------------ events

  void FormCreate();
  void FormShow();
  void FormClose(ui::TCloseAction& Action);
  void PopupMenu1Popup();  // export and clear only while the notebook holds text
  void N1Click();          // export under a name of the user's choice, ".doc" appended
  void N5Click();          // clear, after a confirmation

  // Writes the notes, when the user changed them, as the program quits or the desktop session
  // ends; shows nothing and reports no failure.
  void SaveBeforeExit();

  // The standard edit actions on the notes (ActionList1).
  void EditCut1Execute() { RichEdit1->CutToClipboard(); }
  void EditCopy1Execute() { RichEdit1->CopyToClipboard(); }
  void EditPaste1Execute() { RichEdit1->PasteFromClipboard(); }
  void EditSelectAll1Execute() { RichEdit1->SelectAll(); }
  void EditUndo1Execute() { RichEdit1->Undo(); }

  // The other windows of the program.
  ProgramForms& Forms;

 private:
  // Writes the notes to a file in the notebook's encoding.
  void SaveNotes(const std::u16string& name);
  // Writes the notes to the notebook file when they need it, by the rules above; `tell` shows
  // what was kept aside. Failures raise EFileError.
  void SaveNotebook(bool tell);
  // The text whose saving failed at the last close, while it failed.
  std::optional<std::u16string> unsaved_;
  // The text as loaded from the notebook file or last written to it.
  std::u16string savedText_ = kInitialText;
  // The notebook file as it was then; nothing when there was none.
  std::optional<ui::FileStamp> stamp_;
  // The file could not be read, or only with bytes replaced: its bytes must be kept.
  bool damaged_ = false;
  // What the last run kept in "obs.bak" as it quit, until the notebook first shows.
  std::string toTell_;
};
