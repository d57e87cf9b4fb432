// The whole-table views: all verses (F3), all surahs (F4) and the variant switch (F2).
#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_frame.h"
#include "text/builtin_text.h"
#include "text/tri.h"

using search_frame::SetEnabled;

void TForm1::BitBtn3Click() {
  style();
  SetEnabled(RadioGroup1, true);
  SetEnabled(BitBtn2, true);
  SetEnabled(BitBtn4, true);
  SetEnabled(BitBtn5, true);
  SetEnabled(BitBtn3, false);

  // With two rows the ordering that this choice may start has nothing to order.
  StringGrid1->SetRowCount(2);
  RadioGroup1->SetItemIndex(0);

  // Unit1.ayat still describes the table shown until now, so the columns and headers are redone
  // only when coming from the surah table; it must not be set before this test.
  if (!Unit1.ayat) {
    if (N8) N8->Enabled = true;
    StringGrid1->SetColCount(8);
    StringGrid1->SetColWidth(6, 80);
    StringGrid1->SetColWidth(4, 560);
    WriteVerseHeaders();
  }
  StringGrid1->SetRowCount(text::kVerseCount + 1);
  StringGrid1->SetColWidth(7, 0);
  Unit1.ayat = true;

  tormel();

  const ui::Strings& variant = ActiveVariant();
  // The verse's global index k is also its row, as row 0 holds the headers; the variant list
  // counts from 0, so row 1 takes variant[0].
  for (int k = 1; k <= text::kVerseCount; ++k) WriteVerseRow(k, k, variant[k - 1]);

  tormel_2(StringGrid1->Cell(4, 1), u"000", false);
  StringGrid1->SetRow(1);
  RichEdit1->SetSelStart(0);

  RadioGroup1->Items.Put(1, u" بدايات الآيات");
  RadioGroup1->Items.Put(2, u" نهايات الآيات");
  search_frame::RemoveRepetitionOption(*this);

  Unit1.ze = AllVersesStatus();
  Label2->Caption = Unit1.ze;
  Label2->Changed();
}

// Clears Unit1.ayat first, so whatever reads it during the rebuild already sees the surah table.
void TForm1::BitBtn2Click() {
  Unit1.ayat = false;
  tormel();
  style();

  SetEnabled(BitBtn3, true);
  SetEnabled(BitBtn5, true);
  SetEnabled(RadioGroup1, true);
  SetEnabled(BitBtn2, false);
  SetEnabled(BitBtn4, false);

  RadioGroup1->Items.Put(1, u" إسم السورة");
  RadioGroup1->Items.Put(2, u" عدد الآيات");

  StringGrid1->SetColCount(7);
  StringGrid1->SetColWidth(4, 90);
  search_frame::RemoveRepetitionOption(*this);
  // Seven columns end at index 6, the repetition count, which is hidden here because no phrase is
  // being counted; its cells are filled with "0".
  StringGrid1->SetColWidth(6, 0);

  WriteSurahHeaders();
  StringGrid1->SetRowCount(Tri::kSurahCount + 1);
  for (int k = 1; k <= Tri::kSurahCount; ++k) {
    // The first read after a variant switch runs the pending rebuild of the surah texts, so the
    // word and letter counts below belong to the new variant.
    const std::u16string& text = Unit1.souar[static_cast<size_t>(k)];
    StringGrid1->SetRowCells(k, {num::Str(k), num::Pad(k, 3), Tri::ff[static_cast<size_t>(k)],
                                 num::Pad(Tri::aya_count(k), 3), num::Pad(Tri::nb_kalimat(text), 4),
                                 num::Pad(Tri::nb_harf(text), 5), u"0"});
  }

  tormel_2(Unit1.souar[1], u"0000", false);
  StringGrid1->SetRow(1);

  // Last: a fresh surah table is put in mushaf order when another option was chosen before.
  RadioGroup1->SetItemIndex(0);
}

// Flips the variant, then refills whichever table is showing, since Unit1.ayat is left unchanged.
// The caption offers the opposite action: once waw turns true (joined), the button proposes
// separating it.
void TForm1::BitBtn5Click() {
  Unit1.waw = !Unit1.waw;
  BitBtn5->Caption = Unit1.waw ? u"فصل واو العطف\nF2" : u"دمج واو العطف\nF2";
  BitBtn5->Changed();
  tormel_show();
  if (Unit1.ayat)
    BitBtn3Click();
  else
    BitBtn2Click();
}
