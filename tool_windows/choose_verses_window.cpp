/*
 * Collects verses from several surahs and writes them into the main window's verse table. Clicking
 * a surah lists its verse numbers, and adding puts the selected ones at the end of two parallel
 * lists: a visible label and a hidden global index. Every change to one of these lists must be
 * made to the other, since line i of both describes the same verse. Showing the result reads the
 * hidden list row by row, then closes the window, which empties both.
 */
#include "tool_windows/choose_verses_window.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_frame.h"
#include "text/tri.h"
#include "tool_windows/goto_verse_dialog.h"

TForm8::TForm8(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form8"), Forms(forms) {
  Caption = u"إختيار آيات لعرضها في الجدول";
  Visible = false;
  BorderStyle = ui::TBorderStyle::bsSizeable;
  // Shown modally: the title bar offers no minimise or maximise button.
  MinimizeButton = false;
  MaximizeButton = false;
  Position = ui::TPosition::poMainFormCenter;
  ClientWidth = 484;
  ClientHeight = 542;
  // Set before the lists are made, because the loop further down copies this font to them.
  Font = ui::TimesNewRoman(19);
  const ui::TFont maroon = ui::TimesNewRoman(19, ui::clMaroon);
  const ui::TColor green = ui::RGB(0, 128, 0);

  PopupMenu1 = &MakePopupMenu(u"PopupMenu1");
  // Shadda before fatha, as written (escaped, so that no editor reorders the marks).
  N1 = &PopupMenu1->Items.Add(u"N1", u"حذف الآيات المحد\u0651\u064Eدة");
  N2 = &PopupMenu1->Items.Add(u"N2", u"مسح كل الآيات");

  // The panel's controls stand where they were placed (physical pixels from the left).
  Panel1 = &MakeStacked<ui::Panel>(u"Panel1", ui::TAlign::alTop, 54);
  BitBtn3 = &Make<ui::Button>(u"BitBtn3", Panel1);
  BitBtn3->SetBounds(284, 2, 196, 26);
  BitBtn3->Font = maroon;
  BitBtn3->Caption = u"تحديد كل آيات السورة";
  CheckBox1 = &Make<ui::CheckBox>(u"CheckBox1", Panel1);
  CheckBox1->SetBounds(254, 30, 226, 22);
  CheckBox1->Font = ui::TimesNewRoman(15);
  CheckBox1->Caption = u"إتاحة مفتاحي الكنترول و الشيفت";
  CheckBox1->Checked = true;
  Label1 = &Make<ui::Label>(u"Label1", Panel1);
  Label1->SetBounds(170, 14, 80, 26);
  Label1->Alignment = ui::TAlignment::taCenter;
  Label1->Font = ui::TimesNewRoman(20, green);
  BitBtn2 = &Make<ui::Button>(u"BitBtn2", Panel1);
  BitBtn2->SetBounds(4, 6, 162, 42);
  BitBtn2->Font = maroon;
  BitBtn2->Caption = u"عرض الآيات المختارة";

  // In this right-to-left window alLeft stands at the right edge: ListBox1 is the rightmost.
  ListBox1 = &MakeStacked<ui::ListBox>(u"ListBox1", ui::TAlign::alLeft, 121);
  ListBox2 = &MakeStacked<ui::ListBox>(u"ListBox2", ui::TAlign::alLeft, 121);
  ListBox2->MultiSelect = true;
  ListBox2->ExtendedSelect = true;
  BitBtn1 = &MakeStacked<ui::Button>(u"BitBtn1", ui::TAlign::alLeft, 75);
  BitBtn1->Font = ui::TimesNewRoman(19, green);
  BitBtn1->Caption = u"-----> إضافة";
  BitBtn1->WordWrap = true;
  ListBox3 = &Make<ui::ListBox>(u"ListBox3");
  ListBox3->Align = ui::TAlign::alClient;
  ListBox3->MultiSelect = true;
  ListBox3->Popup = PopupMenu1;
  // Never shown; it spares BitBtn2Click from working out the verse index from the label text.
  ListBox4 = &Make<ui::ListBox>(u"ListBox4");
  ListBox4->Visible = false;
  // The lists write in the form's font, as the go-to-verse lists do.
  for (ui::ListBox* list : {ListBox1, ListBox2, ListBox3}) list->Font = Font;

  OnCreate = [this] { FormCreate(); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
  ListBox1->OnClick = [this] { ListBox1Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  CheckBox1->OnClick = [this] { CheckBox1Click(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  PopupMenu1->OnPopup = [this] { PopupMenu1Popup(); };
  N1->OnClick = [this] { N1Click(); };
  N2->OnClick = [this] { N2Click(); };
}

void TForm8::FormCreate() {
  FitScreenHeight();
  // Copied once, so the go-to-verse dialog has to be created and filled first.
  if (Forms.Form2) ListBox1->Items.Assign(Forms.Form2->ListBox1->Items.items());
}

void TForm8::ShowCount() {
  Label1->Caption = ListBox3->Count() > 0 ? num::Str(ListBox3->Count()) : u"";
  Label1->Changed();
}

// Runs on each close, whether or not the verses were shown in the table, so the next showing
// starts with nothing picked.
void TForm8::FormClose(ui::TCloseAction&) {
  ListBox3->Items.Clear();
  ListBox4->Items.Clear();
  ShowCount();
}

void TForm8::ListBox1Click() {
  // With no item selected ItemIndex is negative, and surah 1 (la = 0) is used instead.
  la = static_cast<std::uint16_t>(ListBox1->ItemIndex() < 0 ? 0 : ListBox1->ItemIndex());
  std::vector<std::u16string> numbers;
  // The count arrives as text; an empty text becomes 0 and leaves the verse list empty.
  const int verses = Tri::parse_number(Tri::adad_ayat(la + 1)).value_or(0);
  for (int v = 1; v <= verses; ++v) numbers.push_back(num::Str(v));
  ListBox2->Items.Assign(numbers);
  // Nothing is preselected, so adding straight after a surah click should pick no verse.
  ListBox2->SetItemIndex(-1);
}

void TForm8::BitBtn3Click() {
  for (int i = 0; i < ListBox2->Count(); ++i) ListBox2->SetSelected(i, true);
}

void TForm8::CheckBox1Click() {
  ListBox2->ExtendedSelect = CheckBox1->Checked;
  ListBox2->Changed();
}

// Items count from 0 and g is the surah's first verse, so item k is global verse g + k and verse
// number k + 1. With la = 1, g is 8; item 4 is then index 12, verse 5 of surah 2. Before any surah
// is clicked the verse list is empty and nothing is added.
void TForm8::BitBtn1Click() {
  g = static_cast<std::uint16_t>(Tri::surah(la + 1));
  const std::vector<int> chosen = ListBox2->SelectedIndexes();
  for (int k : chosen) {
    const std::u16string line = Tri::name_surah(g + k) + u" " + num::Str(k + 1);
    // A verse is picked at most once.
    if (ListBox3->Items.IndexOf(line) >= 0) continue;
    // The label names both surah and verse, so comparing labels is enough to find a duplicate.
    // Skipping one skips both additions, which keeps the lists in step.
    ListBox4->Items.Add(num::Str(g + k));
    ListBox3->Items.Add(line);
    ShowCount();
  }
}

void TForm8::BitBtn2Click() {
  const int n = ListBox3->Count();
  if (n == 0) {
    App().host().ShowMessage(u"لم يتم إختيار أي آية");
    return;
  }
  TForm1& f = *Forms.Form1;
  ui::StringGrid& grid = *f.StringGrid1;
  const ui::Strings& variant = f.ActiveVariant();
  // Only grows the grid here, so that rows 1 to n exist before they are written and CountCell can
  // still read their old numbers. Surplus rows are cut after the loop.
  if (grid.RowCount() < n + 1) grid.SetRowCount(n + 1);
  for (int i = 1; i <= n; ++i) {
    // List items count from 0 and grid rows from 1, hence i - 1; in the same way variant[v - 1] is
    // the text of verse v.
    const int v = Tri::parse_number(ListBox4->Items[i - 1]).value_or(1);
    // The picked verses carry no counts: a repetition cell keeps the number it held, or gets 0.
    f.WriteVerseRow(i, v, variant[v - 1], search_frame::CountCell(grid, 7, i));
  }
  grid.SetRowCount(n + 1);

  // The rows carry no counts: the repetition column hides and its ordering option goes.
  grid.SetColWidth(7, 0);
  search_frame::RemoveRepetitionOption(f);

  f.tormel_4(grid.Cell(4, 1), u"000", false);
  grid.SetRow(1);
  f.Unit1.ze = u"عدد الآيات " + num::Str(n) + search_frame::TotalsText(f);
  f.bit(n);
  // Closing comes last because FormClose empties the lists the loop reads.
  Close();
}

// Removing needs a selected line, while clearing needs just a non-empty list.
void TForm8::PopupMenu1Popup() {
  N1->Enabled = ListBox3->SelCount() > 0;
  N2->Enabled = ListBox3->Count() > 0;
}

void TForm8::N1Click() {
  // The hidden index goes with its line.
  const std::vector<int> chosen = ListBox3->SelectedIndexes();
  // The positions were read before either list changed, so the same set applies to both. Reading
  // them again after the first deletion would lose the selection.
  ListBox3->Items.DeleteIndexes(chosen);
  ListBox4->Items.DeleteIndexes(chosen);
  ShowCount();
}

void TForm8::N2Click() {
  ListBox3->Items.Clear();
  ListBox4->Items.Clear();
  ShowCount();
}
