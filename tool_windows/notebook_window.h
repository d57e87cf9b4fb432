// Unit observation: the notebook, a window of free text kept in the notebook file from one run
// to the next. The file is loaded when the window is created at start-up and written back when
// the window closes, and when the program quits or the desktop session ends; the rules by which
// it is read and written, and where notes go that cannot be written to it, are in
// tool_windows/notebook_files.h.
#pragma once

#include <optional>
#include <string>

#include "main_window/program_forms.h"
#include "tool_windows/notebook_files.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/host.h"
#include "ui/menu.h"
#include "ui/rich_edit.h"
#include "ui/text_file.h"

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
  // Writes the notes under a name, in the notebook's encoding, a link at it followed or not.
  observation::NotebookFile::Write NotesWriter() const;
  // Writes the notes to the notebook file when they need it (tool_windows/notebook_files.h);
  // `tell` shows what was kept aside, else the next run tells it. Failures raise EFileError.
  void SaveNotebook(bool tell);
  // The text whose saving failed at the last close, while it failed.
  std::optional<std::u16string> unsaved_;
  // The notebook file as this run sees it.
  observation::NotebookFile file_{kInitialText};
};
