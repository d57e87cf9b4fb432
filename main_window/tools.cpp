// Tool launching: the tool windows shown modally, the desktop calculator, the rules-of-counting
// document, and the hand-off of the letter box's letters to the phrase list window.
#include <string>
#include <string_view>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/rules_document.h"
#include "text/tri.h"
#include "tool_windows/about_box.h"
#include "tool_windows/choose_surahs_window.h"
#include "tool_windows/choose_verses_window.h"
#include "tool_windows/factorisation_window.h"
#include "tool_windows/goto_verse_dialog.h"
#include "tool_windows/notebook_window.h"
#include "tool_windows/phrase_list_window.h"
#include "ui/text_file.h"
#include "ui/utf.h"

// ---------------------------------------------------------------- tool windows

void TForm1::BitBtn4Click() { Forms.Form2->ShowModal(); }
void TForm1::N108Click() { Forms.propose->ShowModal(); }
void TForm1::N12Click() { Forms.Form6->ShowModal(); }
void TForm1::N47Click() { Forms.Form5->ShowModal(); }
void TForm1::N113Click() { Forms.Form4->ShowModal(); }
void TForm1::N78Click() { Forms.Form4->ShowModal(); }
void TForm1::N96Click() { Forms.Form8->ShowModal(); }
void TForm1::N91Click() { Forms.Ikhtiyar_Souar->ShowModal(); }

// ---------------------------------------------------------------- calculator

void TForm1::N44Click() { host().StartCalculator(); }
void TForm1::N82Click() { host().StartCalculator(); }

// ---------------------------------------------------------------- rules-of-counting document

// The document is written into the program's private folder, never into a folder that others
// may write, and only a whole copy there of the user's own is opened. A "Vantrel.pdf" of the
// user's in the current folder is left alone. When the copy cannot be made, or the desktop has
// nothing to open it with, the error box says which file and why.
void TForm1::N27Click() {
  const std::string_view document = RulesOfCountingDocument();
  if (document.empty()) return;
  std::u16string file;
  try {
    file = WriteRulesDocumentCopy(document);
  } catch (const ui::EFileError& e) {
    host().ShowError(ui::FromUtf8(e.what()));
    return;
  }
  if (!host().ShellOpen(file, true)) host().ShowError(NoViewerMessage(file));
}

// ---------------------------------------------------------------- letters to the phrase list

namespace {

// The letters of the letter box's lines below its separator, in the box's order.
std::vector<std::u16string> LetterBoxLetters(const ui::ListBox& box) {
  std::vector<std::u16string> letters;
  const int separator = Tri::alkhat(box);
  if (separator < 0) return letters;
  for (int i = separator + 1; i < box.Count(); ++i) letters.push_back(Tri::khalam(box.Items[i]));
  return letters;
}

}  // namespace

void TForm1::N109Click() { Forms.Form4->N7Click(); }

void TForm1::N90Click() {
  Forms.Form4->N7Click();
  idafakol();
}

void TForm1::idafakol() {
  TForm4& list = *Forms.Form4;
  const std::vector<std::u16string> letters = LetterBoxLetters(*ListBox1);
  for (const std::u16string& letter : letters) list.ListBox1->Items.Add(letter);
  list.WriteCount(static_cast<long long>(letters.size()));
  list.RadioButton2->SetChecked(true);
  list.ShowModal();
}

void TForm1::N92Click() {
  TForm4& list = *Forms.Form4;
  const long long old = Tri::parse_number(list.Label1->Caption).value_or(0);
  // The phrases already present; letters added by this run are not looked up again.
  Lis->Items.Clear();
  for (const std::u16string& phrase : list.ListBox1->Items.items()) Lis->Items.Add(phrase);
  const std::vector<std::u16string> letters = LetterBoxLetters(*ListBox1);
  long long added = 0;
  for (const std::u16string& letter : letters) {
    if (Tri::if_inclu(letter, *Lis)) continue;
    list.ListBox1->Items.Add(letter);
    ++added;
  }
  list.WriteCount(old != 0 ? old + added : static_cast<long long>(letters.size()));
  list.RadioButton2->SetChecked(true);
  list.ShowModal();
}
