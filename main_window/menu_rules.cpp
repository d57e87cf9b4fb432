// The opening rules of the main window's menus: each menu sets the enabled state or the
// visibility of its items from the state of the window when it opens (or when one of its
// shortcuts is pressed). A rule touches only the items it names; the others keep their state.
#include "main_window/main_window.h"
#include "tool_windows/phrase_list_window.h"

namespace {

void Enable(ui::MenuItem* item, bool on) { item->Enabled = on; }
void SetVisible(ui::MenuItem* item, bool on) { item->Visible = on; }

}  // namespace

bool TForm1::DisplayHoldsText() const { return !RichEdit1->Text().empty(); }

void TForm1::N37Click() {
  const bool d = DisplayHoldsText();
  for (int i = 0; i <= 8; ++i) (*N37)[i].Enabled = d;
  if (!Unit1.ayat) {
    Enable(N38, false);
    Enable(N40, false);
  }
  Enable(N33, true);
  Enable(N34, true);
}

void TForm1::N8Click() {
  const int rows = StringGrid1->RowCount();
  const bool verseShown = Unit1.ayat && !StringGrid1->Cell(4, 1).empty();
  Enable(N51, verseShown);
  Enable(N77, verseShown);
  const bool repetition = N88->Checked ? Unit1.ayat && rows > 2 : Unit1.ayat;
  for (ui::MenuItem* item : {N48, N49, N210, N310}) Enable(item, repetition);
}

void TForm1::N7Click() {
  const bool d = DisplayHoldsText();
  for (int i = 9; i <= 17; ++i) (*N7)[i].Enabled = d;
  for (ui::MenuItem* item : {N13, N28, N30}) Enable(item, d && Unit1.ayat);
  Enable(N78, Unit1.ayat && (d || !N88->Checked));
}

void TForm1::N20Click() {}

void TForm1::PopupMenu1Popup() {
  const int rows = StringGrid1->RowCount();
  const bool ayat = Unit1.ayat;
  const bool partOfText = ayat && !StringGrid1->Cell(4, 1).empty() && rows < 6237;
  SetVisible(N79, partOfText);
  SetVisible(N93, partOfText);
  SetVisible(N94, ayat && Unit1.hifdh_ma3lomat[0] >= 1);
  SetVisible(N97, ayat && rows > 2);
  SetVisible(N98, !ayat && rows > 2);
  SetVisible(N96, ayat);
  for (ui::MenuItem* item : {N58, N59, N66, N73, N91}) SetVisible(item, rows > 2);
  if (rows <= 2) {
    SetVisible(N84, false);
    return;
  }
  const bool counts = RadioGroup1->Items.Count() > 5;
  for (ui::MenuItem* item : {N54, N65, N72}) SetVisible(item, counts);
  for (ui::MenuItem* item : {N55, N61, N68, N74, N75, N76, N84}) SetVisible(item, ayat);
  for (ui::MenuItem* item : {N57, N62, N69}) SetVisible(item, !ayat);
}

void TForm1::PopupMenu2Popup() {
  const bool d = DisplayHoldsText();
  const bool ayat = Unit1.ayat;
  const int c = Forms.Form4->ListBox1->Count();
  for (ui::MenuItem* item : {N80, N81, N87, N89}) SetVisible(item, d);
  Enable(N92, ayat && d);
  Enable(N90, ayat && c > 0 && d);
  Enable(N109, ayat && c > 0);
  Enable(N113, ayat);
  Enable(N107, Unit1.p9 > 0 && N89->Checked);
  SetVisible(N107, d);
}
