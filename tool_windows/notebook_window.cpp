/*
 * Builds the notebook window and connects its text control to the notebook file. The constructor
 * makes the controls and handlers, FormCreate loads the text, and FormClose and SaveBeforeExit
 * hand the current text and a writer to file_, which does the saving. Export goes straight from
 * the control to the chosen file and bypasses file_.
 */
#include "tool_windows/notebook_window.h"

#include <exception>

#include "ui/text_file.h"
#include "ui/utf.h"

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
  // Set before FormCreate loads anything; file_ is constructed with the same constant.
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
  // The text is read back from the control after loading, the same source that later saves pass to
  // file_.
  file_.Start([this](const std::u16string& name, bool& replaced) {
    RichEdit1->LoadFromFile(name, &replaced);
    return RichEdit1->Text();
  });
}

void TForm5::FormShow() {
  RichEdit1->SetFocus();
  RichEdit1->SetSelStart(0);
  // FormCreate shows no message itself; whatever file_ has to tell about loading comes up when the
  // window is shown.
  file_.TellWhatWasKept([this](const std::u16string& message) { App().host().ShowMessage(message); });
}

void TForm5::FormClose(ui::TCloseAction& Action) {
  try {
    SaveNotebook(true);
    // A successful save forgets the earlier failure, so a later one holds the window open again,
    // even with the same text.
    unsaved_.reset();
  } catch (const std::exception& e) {
    // The error box, and the window stays open with its text, so that the user can export it.
    // Closing again without changing the text gives up saving it: the notes then stay in the
    // window for the rest of the run.
    const bool again = unsaved_ && *unsaved_ == RichEdit1->Text();
    // Stored after the comparison above, which would otherwise always find equal text and let the
    // first failed close through.
    unsaved_ = RichEdit1->Text();
    App().host().ShowError(ui::FromUtf8(e.what()));
    if (!again) Action = ui::TCloseAction::caNone;
  }
}

observation::NotebookFile::Write TForm5::NotesWriter() const {
  // The returned function captures this form, so it must not be called after the form is gone.
  return [this](const std::u16string& name, ui::LinkRule links) { RichEdit1->SaveToFile(name, links); };
}

void TForm5::SaveBeforeExit() { file_.SaveAtExit(RichEdit1->Text(), NotesWriter()); }

void TForm5::SaveNotebook(bool tell) {
  const observation::NotebookFile::Tell show = [this](const std::u16string& message) {
    App().host().ShowMessage(message);
  };
  // The pointer is to a local function object, valid only until this call returns.
  file_.Save(RichEdit1->Text(), NotesWriter(), tell ? &show : nullptr);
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
  // The name is remembered without the suffix: choosing "notes" writes "notes.doc" but keeps
  // "notes" for the next dialog.
  SaveDialog1.FileName = chosen;
  SaveNotes(chosen + u".doc");
}

void TForm5::N5Click() {
  // Only the control is emptied here; the notebook file stays as it is until a later save.
  if (App().host().AskYesNo(u"هل تريد فعلا مسح كل ما في الدفتر من معلومات ؟")) RichEdit1->Clear();
}
