// The word table window's hand-off to the phrase list: the previewed word to the search box and
// the list, all words added (those not yet listed, or after clearing the list), the list
// cleared or shown.
#include <string>
#include <unordered_set>

#include "main_window/main_window.h"
#include "text/tri.h"
#include "tool_windows/phrase_list_window.h"
#include "tool_windows/word_table_window.h"

namespace {

// Independent matching, then the phrase list window while the verse table is on view.
void AfterAddingAll(TForm3& w) {
  TForm4& list = *w.Forms.Form4;
  list.RadioButton2->SetChecked(true);
  list.RadioButton2->Changed();
  if (w.Forms.Form1->Unit1.ayat) list.ShowModal();
}

}  // namespace

void TForm3::StringGrid1DblClick() {
  TForm1& f = *Forms.Form1;
  const std::u16string word = RichEdit1->Text();
  f.Edit1->Text = word;
  f.Edit1->Changed();
  Forms.Form4->idhafa(word);
}

void TForm3::N18Click() {
  TForm4& list = *Forms.Form4;
  const ui::StringGrid& g = *StringGrid1;
  const int n = g.RowCount() - 1;
  Gauge1->MaxValue = n;
  const int old = Tri::parse_number(list.Label1->Caption).value_or(0);
  // The phrases as they stand before the first word is added.
  const std::vector<std::u16string>& items = list.ListBox1->Items.items();
  const std::unordered_set<std::u16string> listed(items.begin(), items.end());
  int added = 0;
  for (int r = 1; r <= n; ++r) {
    Gauge1->SetProgress(r);
    const std::u16string& word = g.Cell(2, r);
    if (listed.count(word)) continue;
    list.ListBox1->Items.Add(word);
    ++added;
  }
  Gauge1->SetProgress(0);
  list.WriteCount(old == 0 ? n : old + added);
  AfterAddingAll(*this);
}

void TForm3::idafakol2() {
  TForm4& list = *Forms.Form4;
  const ui::StringGrid& g = *StringGrid1;
  const int n = g.RowCount() - 1;
  for (int r = 1; r <= n; ++r) list.ListBox1->Items.Add(g.Cell(2, r));
  list.WriteCount(n);
  AfterAddingAll(*this);
}

void TForm3::N22Click() {
  Forms.Form4->N7Click();
  idafakol2();
}

void TForm3::N25Click() { Forms.Form4->N7Click(); }

void TForm3::N19Click() { Forms.Form4->ShowModal(); }
