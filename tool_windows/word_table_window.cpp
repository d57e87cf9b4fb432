/*
 * Builds the word table window, shows details of the selected word, packs the table after a filter
 * or deletion, and exports it as a document. The grid is the shared state: row 0 holds the
 * headers, and columns 0 to 4 the first-appearance number, order, word, letter count and
 * occurrences. Selecting a row sends its word to vostrel, which fills RichEdit1 and ListBox1 and
 * takes the phrases to colour from the main window. An empty RichEdit1 and an empty word in row 1
 * both stand for a table without words, so NoResults clears the two together.
 */
#include "tool_windows/word_table_window.h"

#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "text/tri.h"
#include "tool_windows/factorisation_window.h"
#include "tool_windows/notebook_window.h"
#include "tool_windows/phrase_list_window.h"
#include "tool_windows/word_table_builder.h"

namespace {

constexpr const char16_t* kGridHint = u"لمزيد من الخيارات إضغط زر الفأرة الأيمن";

}  // namespace

TForm3::TForm3(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form3"), Forms(forms) {
  Caption = u"فرز الكلمات";
  Visible = false;
  BorderStyle = ui::TBorderStyle::bsDialog;
  Position = ui::TPosition::poMainFormCenter;
  RightToLeft = true;
  KeyPreview = true;
  ClientWidth = 520;
  ClientHeight = 700;

  RichEdit1 = &MakeStacked<ui::RichEdit>(u"RichEdit1", ui::TAlign::alTop, 72);
  RichEdit1->ReadOnly = true;
  RichEdit1->Alignment = ui::TAlignment::taCenter;
  RichEdit1->Font = ui::TimesNewRoman(45);
  RichEdit1->Color = ui::RGB(255, 255, 225);
  RichEdit1->HideSelection = false;
  RichEdit1->ScrollBars = false;

  Label2 = &MakeStacked<ui::Label>(u"Label2", ui::TAlign::alTop, 24);
  Label2->Alignment = ui::TAlignment::taCenter;
  Label2->RightToLeft = false;
  Label2->Font = ui::TimesNewRoman(17, ui::clMaroon);

  ListBox1 = &MakeStacked<ui::ListBox>(u"ListBox1", ui::TAlign::alTop, 86);
  ListBox1->Columns = 3;
  ListBox1->Enabled = false;
  ListBox1->SetSorted(true);
  ListBox1->Font = ui::TimesNewRoman(16);

  BitBtn1 = &MakeStacked<ui::Button>(u"BitBtn1", ui::TAlign::alTop, 32);
  BitBtn1->Caption = u"نسخ الجدول إلى ملف وورد";
  BitBtn1->Font = ui::TimesNewRoman(17, ui::clMaroon);

  Gauge1 = &MakeStacked<ui::Gauge>(u"Gauge1", ui::TAlign::alTop, 14);

  // At the left side: in this right-to-left window alRight stands at the left edge.
  RadioGroup1 = &MakeStacked<ui::RadioGroup>(u"RadioGroup1", ui::TAlign::alRight, 145);
  RadioGroup1->Caption = u"  الترتيب حسب  ";
  RadioGroup1->Font = ui::TimesNewRoman(17);
  // RadioGroup1Click switches on these positions: 0 first appearance, 1 word, 2 reversed word, 3
  // letter count, 4 occurrences. A new or moved item needs the same change there.
  for (const char16_t* item : {u" ترتيب المصحف", u" بداية الكلمة", u" نهاية الكلمة", u" عدد الحروف", u" التكرار"})
    RadioGroup1->Items.Add(item);
  RadioGroup1->SetItemIndex(0);  // before its handler is connected: nothing runs

  PopupMenu1 = &MakePopupMenu(u"PopupMenu1");
  ui::MenuItem& root = PopupMenu1->Items;
  N1 = &root.Add(u"N1", u"عكس الترتيب الحالي");
  // Shadda before kasra, as written (escaped, so that no editor reorders the marks).
  N23 = &root.Add(u"N23", u"عرض كل الكلمات المكم\u0651\u0650لة");
  N24 = &root.Add(u"N24", u"-");
  N18 = &root.Add(u"N18", u"إضافة كل الكلمات إلى القائمة");
  N22 = &root.Add(u"N22", u"مسح القائمة وإضافة كل الكلمات إليها");
  N25 = &root.Add(u"N25", u"مسح القائمة");
  N19 = &root.Add(u"N19", u"عرض القائمة");
  N15 = &root.Add(u"N15", u"-");
  N21 = &root.Add(u"N21", u"حذف الكلمات المحددة");
  N3 = &root.Add(u"N3", u"الحصر بين عددين");
  N12 = &N3->Add(u"N12", u"الترتيب");
  N13 = &N3->Add(u"N13", u"عدد حروف الكلمة");
  N14 = &N3->Add(u"N14", u"تكرار الكلمة");
  N4 = &root.Add(u"N4", u"إستثناء حصر العددين");
  N9 = &N4->Add(u"N9", u"الترتيب");
  N10 = &N4->Add(u"N10", u"عدد حروف الكلمة");
  N11 = &N4->Add(u"N11", u"تكرار الكلمة");
  N5 = &root.Add(u"N5", u"قابلية القسمة");
  N8 = &N5->Add(u"N8", u"الترتيب");
  N6 = &N5->Add(u"N6", u"عدد حروف الكلمات");
  N7 = &N5->Add(u"N7", u"تكرار الكلمة");
  N16 = &root.Add(u"N16", u"-");
  N17 = &root.Add(u"N17", u"تحليل عدد إلى جداء عوامل أولية");
  N2 = &root.Add(u"N2", u"الحاسبة");
  N20 = &root.Add(u"N20", u"دفتر الملاحظات");

  StringGrid1 = &Make<ui::StringGrid>(u"StringGrid1");
  StringGrid1->Align = ui::TAlign::alClient;
  StringGrid1->Font = ui::TFont{u"Tahoma", 15};
  StringGrid1->Hint = kGridHint;
  StringGrid1->Popup = PopupMenu1;
  StringGrid1->FixedRows = 1;
  StringGrid1->FixedCols = 1;
  StringGrid1->SetColCount(5);
  // The header and one row are the smallest table, with or without a word; a row count above 2
  // therefore means at least two words.
  StringGrid1->SetRowCount(2);
  // The word column is as wide as the widest word of either text variant needs in the grid's
  // face ("والمستضعفين", 87 pixels, and the cell's margins): a word is never cut. The others
  // keep their widths.
  const int widths[5] = {64, 63, 96, 89, 79};
  for (int c = 0; c < 5; ++c) StringGrid1->SetDesignColWidth(c, widths[c]);

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnKeyPress = [this](char16_t& key) { FormKeyPress(key); };
  StringGrid1->OnSelectCell = [this](int c, int r, bool& can) { StringGrid1SelectCell(c, r, can); };
  StringGrid1->OnDblClick = [this] { StringGrid1DblClick(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  PopupMenu1->OnPopup = [this] { PopupMenu1Popup(); };

  auto on = [](ui::MenuItem* item, std::function<void()> command) { item->OnClick = std::move(command); };
  on(N1, [this] { N1Click(); });
  on(N23, [this] { N23Click(); });
  on(N18, [this] { N18Click(); });
  on(N22, [this] { N22Click(); });
  on(N25, [this] { N25Click(); });
  on(N19, [this] { N19Click(); });
  on(N21, [this] { N21Click(); });
  // The code picks both column and sense: (q - 1) % 3 selects order, letters or occurrences, and q
  // above 3 keeps the rows outside the bounds. Code 5 gives 4 % 3 = 1, the letters column, with
  // the rows outside kept.
  on(N12, [this] { farz_kalimat(1, u": رقم الترتيب أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لرقم الترتيب"); });
  on(N13, [this] { farz_kalimat(2, u": عدد حروف الكلمة أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لعدد حروف الكلمة"); });
  on(N14, [this] { farz_kalimat(3, u": تكرار الكلمة أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لتكرار الكلمة"); });
  on(N9, [this] { farz_kalimat(4, u": رقم الترتيب أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لرقم الترتيب"); });
  on(N10, [this] { farz_kalimat(5, u": عدد حروف الكلمة أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لعدد حروف الكلمة"); });
  on(N11, [this] { farz_kalimat(6, u": تكرار الكلمة أكبر من أو يساوي", u"يجب عليك كتابة حدي الحصر لتكرار الكلمة"); });
  on(N8, [this] { qabilia_kisma(1); });
  on(N6, [this] { qabilia_kisma(2); });
  on(N7, [this] { qabilia_kisma(3); });
  on(N17, [this] { N17Click(); });
  on(N2, [this] { N2Click(); });
  on(N20, [this] { N20Click(); });
}

// ------------------------------------------------------------------------ window

void TForm3::FormCreate() {
  FitScreenHeight();
}

void TForm3::FormShow() {
  // Set before the order selector goes back to 0: should that run RadioGroup1Click, item 0 with
  // awal true skips the rewriting of the rows.
  Unit3.awal = true;
  if (StringGrid1->RowCount() > 2) {
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->Enabled = true;
    RadioGroup1->Changed();
  }
  BitBtn1->Enabled = !RichEdit1->Text().empty();
  BitBtn1->Changed();
  StringGrid1->Hint = std::u16string(u"نقر مزدوج على الكلمة لإضافتها للقائمة أو  Enter") + u"\r" + kGridHint;
  StringGrid1->Changed();
}

void TForm3::FormKeyDown(ui::Word& Key, ui::TShiftState) {
  // The key bypasses the menu, where N21 is hidden for a single row, so this test is what keeps
  // the command off an empty table; a one-word table can still be emptied by key.
  if (Key == ui::VK_DELETE && !RichEdit1->Text().empty()) N21Click();
}

void TForm3::FormKeyPress(char16_t& Key) {
  if (Key == u'\r') {
    StringGrid1DblClick();
    // Zero marks the key as handled, so the focused control does not act on it as well.
    Key = 0;
  }
}

void TForm3::StringGrid1SelectCell(int, int ARow, bool& CanSelect) {
  CanSelect = true;
  if (ARow >= 0 && ARow < StringGrid1->RowCount()) vostrel(StringGrid1->Cell(2, ARow));
}

void TForm3::PopupMenu1Popup() {
  // Tells a one-word table from an empty one, which has the same row count.
  const bool filled = !StringGrid1->Cell(2, 1).empty();
  const bool rows = StringGrid1->RowCount() > 2;
  const bool phrases = Forms.Form4 && Forms.Form4->ListBox1->Count() > 0;
  N1->Visible = rows;
  N23->Enabled = filled;
  N18->Visible = filled;
  N22->Enabled = filled && phrases;
  N25->Enabled = phrases;
  N19->Visible = Forms.Form1->Unit1.ayat;
  for (ui::MenuItem* item : {N21, N3, N4, N5}) item->Visible = rows;
}

// ------------------------------------------------------------------------ word preview

void TForm3::vostrel(const std::u16string& ss) {
  ListBox1->Items.Clear();
  RichEdit1->SetText(ss);

  struct Tally {
    char16_t c;
    int count;
  };
  // Kept in order of first appearance; a linear search is enough for the few distinct characters
  // of a word.
  std::vector<Tally> tally;
  for (char16_t c : ss) {
    bool found = false;
    for (Tally& t : tally)
      if (t.c == c) {
        ++t.count;
        found = true;
        break;
      }
    if (!found) tally.push_back({c, 1});
  }
  ListBox1->Items.Add(u"--------------");
  // Counts distinct letters, not the length of the word: "الله" gives 3, its repeated letter being
  // one line with the count 2.
  int letters = 0;
  for (const Tally& t : tally) {
    if (!Tri::is_harf(t.c)) continue;
    ListBox1->Items.Add(num::Str(t.count) + u" = " + std::u16string(1, t.c));
    ++letters;
  }
  // Inserted last, at index 0, so that it heads the list instead of being sorted among the lines
  // added above.
  ListBox1->Items.Insert(0, u"عدد الحروف " + num::Str(letters));

  // Everything black, then every occurrence of every highlight phrase red.
  const int length = static_cast<int>(ss.size());
  RichEdit1->Select(0, length);
  RichEdit1->SetSelAttributes(ui::clBlack, 0);
  const TForm1& f = *Forms.Form1;
  const auto& phrases = f.Unit1.ar3ibara3;
  // Phrases are numbered from 1, so slot 0 is skipped; the size test covers a ka that runs past
  // the vector.
  for (int j = 1; j <= f.ka && j < static_cast<int>(phrases.size()); ++j) {
    const std::u16string& phrase = phrases[static_cast<size_t>(j)];
    if (phrase.empty()) continue;
    const int len = static_cast<int>(phrase.size());
    // Steps by one code unit, so overlapping matches are coloured too; a phrase longer than the
    // word never enters the loop.
    for (int p = 0; p + len <= length; ++p) {
      if (ss.compare(static_cast<size_t>(p), static_cast<size_t>(len), phrase) != 0) continue;
      RichEdit1->Select(p, len);
      RichEdit1->SetSelAttributes(ui::clRed, 0);
    }
  }
  RichEdit1->Select(0, 0);
}

void TForm3::NoResults() {
  // The one remaining row is blanked because PopupMenu1Popup and N23Click read an empty word in
  // row 1 as a table without words.
  StringGrid1->SetRowCells(1, {});
  StringGrid1->SetRowCount(2);
  RichEdit1->Clear();
  ListBox1->Items.Clear();
  Label2->Caption = kNoResults;
  Label2->Changed();
}

// Packs the rows in place from top to bottom. Since k never exceeds r, writing row k cannot
// overwrite a row still to be read, and keep sees row r with its old contents. Keeping rows 2 and
// 5 of 5 puts them in rows 1 and 2 with order numbers 1 and 2, while column 0 stays with its word
// so that the first order can be restored.
void TForm3::Compact(const std::function<bool(int)>& keep, int select) {
  ui::StringGrid& g = *StringGrid1;
  const int n = g.RowCount() - 1;
  long long T = 0, L = 0;
  int k = 0;
  for (int r = 1; r <= n; ++r) {
    if (!keep(r)) continue;
    ++k;
    std::vector<std::u16string> cells = g.RowCells(r);
    cells[1] = num::Str(k);
    const long long count = Tri::parse_number(cells[4]).value_or(0);
    T += count;
    L += Tri::parse_number(cells[3]).value_or(0) * count;
    if (k != r || cells != g.RowCells(r)) g.SetRowCells(k, std::move(cells));
  }
  if (k > 0) {
    g.SetRowCount(k + 1);
    vostrel(g.Cell(2, 1));
    // A requested row beyond the k that are left, such as 4 of 3, falls back to row 1.
    const int row = select >= 1 && select <= k ? select : 1;
    const int before = g.Row();
    g.SetRow(row);
    // Setting the row that is already current may leave the preview alone, so it is refreshed by
    // hand; row 1 was previewed above.
    if (before == row && row != 1) vostrel(g.Cell(2, row));
    Label2->Caption = word_table::SummaryLine(T, k, L);
    Label2->Changed();
  } else {
    NoResults();
  }
  RadioGroup1->Enabled = k > 1;
  RadioGroup1->Changed();
  g.SetFocus();
}

// ------------------------------------------------------------------------ commands

void TForm3::N1Click() {
  Tri::retri_aya(*StringGrid1);
  // The rows changed without a new selection, so the preview is set to the new first word by hand.
  vostrel(StringGrid1->Cell(2, 1));
}

void TForm3::N17Click() { Forms.Form6->ShowModal(); }

void TForm3::N2Click() { App().host().StartCalculator(); }

void TForm3::N20Click() { Forms.Form5->ShowModal(); }

void TForm3::BitBtn1Click() {
  TForm1& f = *Forms.Form1;
  const auto name = f.AskDocName();
  if (!name) return;

  const ui::StringGrid& g = *StringGrid1;
  // The widths 9 + 14 + 12 + 8 make 43, the number of dashes in the rule below, so the two have to
  // change together. Column 0 is left out, and row 0 gives the header line.
  auto line = [&](int r) {
    return Tri::ikmal_jomla(g.Cell(1, r), 9) + Tri::ikmal_jomla(g.Cell(2, r), 14) +
           Tri::ikmal_jomla(g.Cell(3, r), 12) + Tri::ikmal_jomla(g.Cell(4, r), 8);
  };
  const std::u16string dashes = std::u16string(43, u'-') + u" ";
  const int item = RadioGroup1->ItemIndex();
  ui::Strings& out = f.ValueListEditor3;
  out.Clear();
  out.Add(Caption);
  out.Add(Label2->Caption);
  out.Add(u"فرز حسب " + (item >= 0 ? RadioGroup1->Items[item] : std::u16string()));
  out.Add(dashes);
  out.Add(line(0));
  out.Add(dashes);
  for (int r = 1; r < g.RowCount(); ++r) out.Add(line(r));
  out.Add(dashes);
  TForm1::WriteDocLines(*name, out.items());
}
