/*
 * Builds a two-list dialog and moves the main window's grid to the chosen verse. A click in the
 * surah list stores its position and refills the verse list; a click there stores the verse
 * offset. The button adds that offset to the surah's starting index and searches the grid for the
 * sum.
 */
#include "tool_windows/goto_verse_dialog.h"

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "text/tri.h"

std::u16string TForm2::ListLabel(int s) {
  if (s == 21) return u"021-الانبياء";
  if (s == 87) return u"087-الاعلى";
  return Tri::name_surah(Tri::surah(s));
}

TForm2::TForm2(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form2"), Forms(forms) {
  Caption = u"إختيار آية كريمة";
  Visible = false;
  BorderStyle = ui::TBorderStyle::bsDialog;
  Position = ui::TPosition::poMainFormCenter;
  RightToLeft = true;
  MinimizeButton = false;
  ClientWidth = 274;
  ClientHeight = 544;

  const ui::TFont listFont = ui::TimesNewRoman(19);
  // In this right-to-left window alLeft stands at the right edge.
  ListBox1 = &MakeStacked<ui::ListBox>(u"ListBox1", ui::TAlign::alLeft, 138);
  ListBox1->Font = listFont;
  ListBox1->ItemHeight = 21;
  // Surah s lands at item s - 1, which is why ListBox1Click adds 1 back.
  for (int s = 1; s <= Tri::kSurahCount; ++s) ListBox1->Items.Add(ListLabel(s));

  Button1 = &MakeStacked<ui::Button>(u"Button1", ui::TAlign::alLeft, 64);
  Button1->Font = listFont;
  Button1->Caption = u"موافق";

  ListBox2 = &Make<ui::ListBox>(u"ListBox2");
  ListBox2->Align = ui::TAlign::alClient;
  ListBox2->Font = listFont;
  ListBox2->ItemHeight = 21;

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  ListBox1->OnClick = [this] { ListBox1Click(); };
  ListBox2->OnClick = [this] { ListBox2Click(); };
  Button1->OnClick = [this] { Button1Click(); };
}

void TForm2::FormCreate() {
  FitScreenHeight();
}

void TForm2::FormShow() {
  // Only the highlights are cleared; a, b and the verse list keep their earlier values.
  ListBox1->SetItemIndex(-1);
  ListBox2->SetItemIndex(-1);
}

void TForm2::ListBox1Click() {
  // Without this check, -1 for no selection would be stored as 65535.
  if (ListBox1->ItemIndex() < 0) return;
  a = static_cast<std::uint16_t>(ListBox1->ItemIndex());
  b = 0;
  ListBox2->Items.Clear();
  const int verses = Tri::aya_count(a + 1);
  for (int v = 1; v <= verses; ++v) ListBox2->Items.Add(num::Str(v));
  ListBox2->SetItemIndex(-1);
}

void TForm2::ListBox2Click() {
  if (ListBox2->ItemIndex() < 0) return;
  b = static_cast<std::uint16_t>(ListBox2->ItemIndex());
}

void TForm2::Button1Click() {
  // With a = 1 and b = 4 this is Tri::surah(2) + 4, the second surah's fifth verse.
  g = static_cast<std::uint16_t>(Tri::surah(a + 1) + b);
  const std::u16string wanted = num::Str(g);
  ui::StringGrid& grid = *Forms.Form1->StringGrid1;
  // Row 0 is skipped; column 0 is compared as text.
  for (int r = 1; r < grid.RowCount(); ++r) {
    if (grid.Cell(0, r) != wanted) continue;
    grid.SetRow(r);
    grid.SetFocus();
    b = 0;
    Close();
    return;
  }
  App().host().ShowMessage(u"لا يوجد هذه الآية في نتائج البحث");
}
