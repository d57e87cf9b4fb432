// Tool launching: the tool windows shown modally, the desktop calculator, the rules-of-counting
// document, and the hand-off of the letter box's letters to the phrase list window.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "main_window/numbers.h"
#include "main_window/rules_document.h"
#include "main_window/tform1.h"
#include "text/tri.h"
#include "tool_windows/Ikhtiyar.h"
#include "tool_windows/Unit2.h"
#include "tool_windows/Unit6.h"
#include "tool_windows/ayats.h"
#include "tool_windows/liste.h"
#include "tool_windows/observation.h"
#include "tool_windows/propse.h"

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

namespace {

// Writes bytes into `file` through a neighbouring temporary file that then replaces it, so
// that a failure never leaves a cut document behind; a file that already holds these bytes is
// left alone (a viewer may have it open). Every failure is ignored.
void ReplaceQuietly(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == bytes.size()) {
    std::ifstream in(file, std::ios::binary);
    std::string old(bytes.size(), '\0');
    if (in.read(old.data(), static_cast<std::streamsize>(old.size())) && old == bytes) return;
  }
  std::filesystem::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(part, ec);
      return;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) std::filesystem::remove(part, ec);
}

}  // namespace

void TForm1::N27Click() {
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::current_path(ec) / "Vantrel.pdf";
  if (ec) return;
  const std::string_view document = RulesOfCountingDocument();
  if (!document.empty()) ReplaceQuietly(file, document);
  if (std::filesystem::is_regular_file(file, ec)) host().ShellOpen(file.u16string(), true);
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

void SetPhraseCount(TForm4& list, long long count) {
  list.Label1->Caption = num::Str(count);
  list.Label1->Changed();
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
  SetPhraseCount(list, static_cast<long long>(letters.size()));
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
  SetPhraseCount(list, old != 0 ? old + added : static_cast<long long>(letters.size()));
  list.RadioButton2->SetChecked(true);
  list.ShowModal();
}
