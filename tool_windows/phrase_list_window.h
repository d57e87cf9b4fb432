// Unit liste: the phrase list window. It keeps the phrases that the multi-phrase searches look
// for all at once: the user types and adds them, deletes or clears them, saves the list to a
// text file and loads one back, and chooses independent or substring matching. The main window
// and the word table window add letters and words to it and clear it.
//
// Layout, top to bottom: Label1 (the phrase count), RadioGroup1 (a frame holding the two
// matching buttons), Edit1 (the entry box), BitBtn1 (add), ListBox1 (the phrases, the rest),
// BitBtn2 (delete, at the bottom).
#pragma once

#include <string>
#include <vector>

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/host.h"
#include "ui/list_box.h"
#include "ui/menu.h"
#include "ui/text_file.h"

class TForm4 : public ui::Form {
 public:
  TForm4(ui::Application& app, ProgramForms& forms);

  // The entry box's placeholder, which counts as no text.
  static constexpr const char16_t* kPlaceholder = u"أكتب العبارة هنا (+)";

  // ------------------------------------------------------------------ components

  // The number of phrases as decimal text, empty after the list was cleared or emptied.
  ui::Label* Label1 = nullptr;
  // A frame without caption or items for the two matching buttons.
  ui::RadioGroup* RadioGroup1 = nullptr;
  ui::RadioButton* RadioButton1 = nullptr;  // "لا يَهُم": substring matching (left half)
  ui::RadioButton* RadioButton2 = nullptr;  // "مُستقلة": independent matching (right half)
  ui::Edit* Edit1 = nullptr;     // the entry box; context menu: the main window's empty one
  ui::Button* BitBtn1 = nullptr;  // add the entry box's phrase
  // The phrases, one per line, in the order added or loaded (not sorted); multi-select.
  ui::ListBox* ListBox1 = nullptr;
  ui::Button* BitBtn2 = nullptr;  // delete the selected phrases

  // The context menu of the list and of BitBtn1, in menu order.
  ui::PopupMenu* PopupMenu1 = nullptr;
  ui::MenuItem *N4 = nullptr, *N5 = nullptr, *N8 = nullptr, *N1 = nullptr, *N2 = nullptr, *N3 = nullptr,
               *N6 = nullptr, *N9 = nullptr, *N11 = nullptr, *N13 = nullptr, *N12 = nullptr, *N10 = nullptr,
               *N7 = nullptr;

  // Phrase list files: no filter, no default extension. FileName keeps the last chosen name.
  ui::FileDialogRequest OpenDialog1;
  ui::FileDialogRequest SaveDialog1;
  // The encoding the list is saved in: that of the last file loaded into it with a mark (its
  // mark included), otherwise the system code page (UTF-8 with its mark).
  ui::TextEncoding ListEncoding = ui::TextEncoding::Ansi;

  // ------------------------------------------------------------------ the phrase list

  // Adds s at the end of the list unless it is empty, the placeholder, or already there (then
  // that item is selected and a message says so).
  void idhafa(const std::u16string& s);
  // Clears the list and its count label, and stops the display box colouring the phrases.
  void N7Click();
  // The delete command, as the Delete key runs it.
  void N10Click();
  void BitBtn1Click();  // add the entry box's text
  void BitBtn2Click();  // delete the selected phrases
  void N9Click();       // save the list to a file (".txt" appended)
  void N11Click();      // replace the list by the lines of a file
  void N13Click();      // the main window shows all verses again
  void PopupMenu1Popup();
  void FormCreate();
  void FormShow();
  void FormKeyDown(ui::Word& Key, ui::TShiftState Shift);
  void FormKeyPress(char16_t& Key);
  void Edit1Enter();
  // The count label after a change: the number of phrases, or empty when none is left.
  void ShowCount();
  // The count label shows `count` (the hand-offs of letters and words write their own count).
  void WriteCount(long long count);

  // ------------------------------------------------------------------ multi-phrase searches

  // Verses in which at least one phrase matches, with the number of matches of a scan.
  void N4Click();
  // Verses in which every phrase matches, with the sum of all phrases' occurrences.
  void N5Click();
  // Verses that begin (N1) or end (N2) with one of the phrases.
  void N1Click();
  void N2Click();
  // Verses that begin with one of the phrases and end with one of them.
  void N3Click();
  // The begins search when u = 1, the ends search for any other value. The begins and ends
  // searches compare the list's own lines: they keep no copy of them.
  void bid(ui::Word u);

  // The other windows of the program.
  ProgramForms& Forms;

 private:
  void BuildLayout();
  void BuildMenu();
  // Independent matching is chosen.
  bool Independent() const { return RadioButton2->Checked; }
};
