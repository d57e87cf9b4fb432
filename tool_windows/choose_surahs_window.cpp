/*
 * Filters the main window's table in place by a set of surahs. The list is filled once on
 * creation, and clicks in it only update the count shown above. Confirming turns the selection
 * into a lookup array, moves the matching rows up, cuts off the rest and then refreshes the text
 * and status line from the rows that remain. The same handler serves both kinds of table, which
 * keep the surah number in different columns.
 */
#include "tool_windows/choose_surahs_window.h"

#include <array>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_frame.h"
#include "text/tri.h"
#include "tool_windows/goto_verse_dialog.h"

TIkhtiyar_Souar::TIkhtiyar_Souar(ui::Application& app, ProgramForms& forms)
    : ui::Form(app, u"Ikhtiyar_Souar"), Forms(forms) {
  Caption = u"إختيار سُور من الجدول";
  Visible = false;
  BorderStyle = ui::TBorderStyle::bsToolWindow;
  MinimizeButton = true;
  Position = ui::TPosition::poMainFormCenter;
  ClientWidth = 994;
  ClientHeight = 421;
  ShowHint = true;

  const ui::TFont maroon = ui::TimesNewRoman(24, ui::clMaroon);
  Label1 = &MakeStacked<ui::Label>(u"Label1", ui::TAlign::alTop, 36);
  Label1->Alignment = ui::TAlignment::taCenter;
  Label1->Font = maroon;

  ListBox1 = &MakeStacked<ui::ListBox>(u"ListBox1", ui::TAlign::alTop, 344);
  ListBox1->Cursor = ui::TCursor::crHandPoint;
  ListBox1->Columns = 8;
  ListBox1->ItemHeight = 22;
  ListBox1->MultiSelect = true;
  ListBox1->ExtendedSelect = true;
  ListBox1->Font = ui::TimesNewRoman(17);

  Panel1 = &Make<ui::Panel>(u"Panel1");
  Panel1->Align = ui::TAlign::alClient;
  // In this right-to-left panel alLeft stands at the right edge.
  BitBtn1 = &MakeStacked<ui::Button>(u"BitBtn1", ui::TAlign::alLeft, 269, Panel1);
  BitBtn1->Font = maroon;
  BitBtn1->Caption = u"موافق";
  BitBtn2 = &MakeStacked<ui::Button>(u"BitBtn2", ui::TAlign::alRight, 269, Panel1);
  BitBtn2->Font = maroon;
  BitBtn2->Caption = u"إلغاء";
  CheckBox1 = &Make<ui::CheckBox>(u"CheckBox1", Panel1);
  CheckBox1->SetBounds(360, 10, 274, 22);
  CheckBox1->Font = ui::TimesNewRoman(17);
  CheckBox1->Caption = u"إتاحة مفتاحي الكنترول و الشيفت";
  CheckBox1->Checked = true;

  OnCreate = [this] { FormCreate(); };
  ListBox1->OnClick = [this] { ListBox1Click(); };
  CheckBox1->OnClick = [this] { CheckBox1Click(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

void TIkhtiyar_Souar::FormCreate() {
  // The go-to-verse dialog must already exist and have its list filled at this point; without that
  // dialog the list here stays empty.
  if (Forms.Form2) ListBox1->Items.Assign(Forms.Form2->ListBox1->Items.items());
  Label1->Caption = kPrompt;
}

void TIkhtiyar_Souar::ListBox1Click() {
  Label1->Caption = std::u16string(kPrompt) + u"   " + num::Str(ListBox1->SelCount());
  Label1->Changed();
}

void TIkhtiyar_Souar::CheckBox1Click() {
  // The label drops the count here, and the next click in the list writes it again.
  ListBox1->ExtendedSelect = CheckBox1->Checked;
  ListBox1->Changed();
  Label1->Caption = kPrompt;
  Label1->Changed();
}

void TIkhtiyar_Souar::BitBtn2Click() { Close(); }

// Works in three stages: collect the choice, move the matching rows up, then shorten the grid and
// refresh what depends on it. An empty choice, or one that matches no row, shows a message and
// leaves the rows and the window as they are.
void TIkhtiyar_Souar::BitBtn1Click() {
  // The chosen set: chosen[k] for surah k.
  std::array<bool, Tri::kSurahCount + 1> chosen{};
  bool any = false;
  // List item i is surah i + 1, so the first item sets chosen[1]. The second bound keeps the index
  // inside the array even if the list were longer.
  for (int i = 0; i < ListBox1->Count() && i < Tri::kSurahCount; ++i)
    if (ListBox1->Selected(i)) any = chosen[static_cast<size_t>(i) + 1] = true;
  if (!any) {
    App().host().ShowMessage(u"لم يتم تحديد أي سورة");
    return;
  }
  // The checks run left to right, so a cell that holds no number or an impossible surah is
  // rejected before the array is indexed.
  auto isChosen = [&](std::optional<int> k) { return k && *k >= 1 && *k <= Tri::kSurahCount && chosen[static_cast<size_t>(*k)]; };

  TForm1& f = *Forms.Form1;
  ui::StringGrid& grid = *f.StringGrid1;
  const bool verses = f.Unit1.ayat;
  // Row 0 is the heading, so the data rows are 1 to m.
  const int m = grid.RowCount() - 1;
  int r = 0;
  long long V = 0, W = 0, L = 0, R = 0;
  if (verses) {
    // A verse row belongs to the surah whose number begins its label ("002-البقرة").
    for (int p = 1; p <= m; ++p) {
      if (!isChosen(Tri::parse_number(grid.Cell(2, p).substr(0, 3)))) continue;
      // r counts the rows kept and never passes p, so writing row r cannot overwrite a row still
      // to be read. If rows 1 to 3 belong to surahs 2, 5 and 2 and only 2 is chosen, row 3 moves
      // to row 2.
      ++r;
      std::vector<std::u16string> cells = grid.RowCells(p);
      // Column 1 is written with the new row number and column 7 is the repetition count, so the
      // row is brought to exactly eight cells first.
      cells.resize(8);
      cells[1] = num::Str(r);
      R += search_frame::CellNumber(f, 7, p);
      grid.SetRowCells(r, std::move(cells));
    }
  } else {
    f.BitBtn2->Enabled = true;
    f.BitBtn2->Changed();
    for (int p = 1; p <= m; ++p) {
      const std::optional<int> k = Tri::parse_number(grid.Cell(1, p));
      if (!isChosen(k)) continue;
      ++r;
      const std::u16string& text = f.Unit1.souar[static_cast<size_t>(*k)];
      V += Tri::aya_count(*k);
      W += Tri::nb_kalimat(text);
      L += Tri::nb_harf(text);
      R += search_frame::CellNumber(f, 6, p);
      // Column 1 holds the surah number in this table, so the row moves unchanged, with no
      // renumbering.
      grid.SetRowCells(r, std::vector<std::u16string>(grid.RowCells(p)));
    }
  }
  if (r == 0) {
    App().host().ShowMessage(verses ? u"السور التي قمت بتحديدها لا وجود لها في جدول الآيات"
                                    : u"السور التي قمت بتحديدها لا وجود لها في الجدول");
    return;
  }

  // Cuts the leftover rows only after all matches have moved up; the extra one is the heading. The
  // steps below read row 1, which exists because r is at least 1.
  grid.SetRowCount(r + 1);
  if (verses) {
    f.tormel_4(grid.Cell(4, 1), u"000", false);
  } else {
    // Row 1 passed isChosen, so k is a valid index into souar.
    const int k = search_frame::CellNumber(f, 1, 1);
    f.tormel_4(f.Unit1.souar[static_cast<size_t>(k)], u"0000", false);
  }
  grid.SetRow(1);

  if (verses)
    f.Unit1.ze = u"عدد الآيات " + num::Str(r) + search_frame::TotalsText(f);
  else
    f.Unit1.ze = u"عدد السور " + num::Str(r) + u"    مجموع الآيات " + num::Str(V) + u"    مجموع الكلمات " +
                 num::Str(W) + u"    مجموع الحروف " + num::Str(L);
  // R is summed in both branches but shown only when the radio group holds six options.
  if (f.RadioGroup1->Items.Count() == 6) f.Unit1.ze += u"    مجموع التكرار " + num::Str(R);

  f.bit(r);
  if (!verses) {
    f.BitBtn4->Enabled = false;
    f.BitBtn4->Changed();
  }
  Close();
}
