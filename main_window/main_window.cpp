// The main window: its layout, creation, show, resize and close, and the window-state routines
// that the commands call at their end (tormel, bit, nigatif).
#include <algorithm>
#include <string_view>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "text/builtin_text.h"
#include "text/tri.h"

namespace {

constexpr ui::TColor kMaroon = ui::clMaroon;

}  // namespace

TForm1::TForm1(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form1"), Forms(forms) {
  Unit1.Form1 = this;
  forms.Form1 = this;
  Caption = u"Zendrik - الإصدار الثاني";
  ClientWidth = 916;
  ClientHeight = 561;
  WindowState = ui::TWindowState::wsMaximized;
  RightToLeft = true;
  ShowHint = true;
  KeyPreview = true;
  BuildUnit1Menus(*this, *this);
  BuildLayout();

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
  OnResize = [this] { FormResize(); };
  OnActionShortCut = [this](ui::TShortCut sc) {
    if (sc == ui::ShortCut('C', ui::ssCtrl)) { EditCopy1Execute(); return true; }
    if (sc == ui::ShortCut('A', ui::ssCtrl)) { EditSelectAll1Execute(); return true; }
    return false;
  };
  StringGrid1->OnSelectCell = [this](int c, int r, bool& can) { StringGrid1SelectCell(c, r, can); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  Edit1->OnEnter = [this] { Edit1Enter(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn3->OnClick = [this] { BitBtn3Click(); };
  BitBtn5->OnClick = [this] { BitBtn5Click(); };
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  wire_menus();
}

TForm1::~TForm1() = default;

void TForm1::BuildLayout() {
  Panel1 = &Make<ui::Panel>(u"Panel1");
  Panel1->Align = ui::TAlign::alClient;
  Panel1->Bevel = false;

  // The view bar. In this right-to-left bar alLeft stands at the right edge: from right to
  // left BitBtn1, the search box filling the middle, BitBtn5, BitBtn3, BitBtn2 and BitBtn4.
  Panel2 = &MakeStacked<ui::Panel>(u"Panel2", ui::TAlign::alTop, 60, Panel1);

  const ui::TFont buttonFont = ui::TimesNewRoman(19, kMaroon);
  auto button = [&](const char16_t* name, ui::TAlign align, int width) {
    ui::Button& b = MakeStacked<ui::Button>(name, align, width, Panel2);
    b.Height = 60;
    b.Font = buttonFont;
    return &b;
  };
  BitBtn1 = button(u"BitBtn1", ui::TAlign::alLeft, 91);
  BitBtn1->Glyph = u"search";
  BitBtn1->Popup = PopupMenu3;
  BitBtn4 = button(u"BitBtn4", ui::TAlign::alRight, 150);
  BitBtn4->Hint = u"الذهاب إلى آية معينة في جدول الآيات";
  BitBtn2 = button(u"BitBtn2", ui::TAlign::alRight, 140);
  BitBtn2->Hint = u"عرض كل سور القرآن الكريم 114 سورة";
  BitBtn3 = button(u"BitBtn3", ui::TAlign::alRight, 140);
  BitBtn3->Hint = u"عرض كل آيات القرآن الكريم 6236 آية";
  BitBtn3->Enabled = false;
  BitBtn5 = button(u"BitBtn5", ui::TAlign::alRight, 140);
  BitBtn5->Hint = u"عرض كل آيات وسور القرآن الكريم بدمج واو العطف أو فصلها حسب ما هو مكتوب على هذا الزر";

  Edit1 = &Make<ui::Edit>(u"Edit1", Panel2);
  Edit1->Align = ui::TAlign::alClient;
  Edit1->Alignment = ui::TAlignment::taCenter;
  Edit1->Font = ui::TimesNewRoman(37);
  Edit1->Text = kPlaceholder;
  Edit1->Hint = u"هذا مربع البحث :  أدخل الحرف أو الكلمة أو العبارة التي تريد البحث عنها";
  Edit1->Popup = PopupMenu5;

  // The display box.
  RichEdit1 = &MakeStacked<ui::RichEdit>(u"RichEdit1", ui::TAlign::alTop, 152, Panel1);
  RichEdit1->ReadOnly = true;
  RichEdit1->ScrollBars = true;
  RichEdit1->Font = ui::TFont{u"Arial", 37};
  RichEdit1->Popup = PopupMenu4;
  RichEdit1->SetText(u"بسم الله الرحمن الرحيم");

  // The status line, read left to right, with the gauge over its left end.
  Label2 = &MakeStacked<ui::Label>(u"Label2", ui::TAlign::alTop, 35, Panel1);
  Label2->Alignment = ui::TAlignment::taCenter;
  Label2->CenterVertically = true;
  Label2->RightToLeft = false;
  Label2->Font = ui::TimesNewRoman(24, kMaroon);

  // The letter box.
  ListBox1 = &MakeStacked<ui::ListBox>(u"ListBox1", ui::TAlign::alTop, 118, Panel1);
  ListBox1->Columns = 8;
  ListBox1->Font = ui::TimesNewRoman(16);
  ListBox1->Hint = u"هذا مربع الحروف : لمزيد من الخيارات إضغط زر الفأرة الأيمن";
  ListBox1->Popup = PopupMenu2;
  ListBox1->Items.Add(u"بسم الله");

  // The ordering selector.
  RadioGroup1 = &MakeStacked<ui::RadioGroup>(u"RadioGroup1", ui::TAlign::alTop, 66, Panel1);
  RadioGroup1->Font = ui::TimesNewRoman(19);
  RadioGroup1->Caption = u" الترتيب حسب ";
  RadioGroup1->Columns = 6;
  for (const char16_t* option : {u" ترتيب المصحف", u" بدايات الآيات", u" نهايات الآيات", u" عدد الكلمات", u" عدد الحروف"})
    RadioGroup1->Items.Add(option);
  RadioGroup1->SetItemIndex(0);  // no handler is connected yet: nothing runs

  // The table: 8 columns and 6237 rows at design.
  StringGrid1 = &Make<ui::StringGrid>(u"StringGrid1", Panel1);
  StringGrid1->Align = ui::TAlign::alClient;
  StringGrid1->Font = ui::TFont{u"Tahoma", 15};
  StringGrid1->Hint = u"هذا جدول الآيات - السور - : لمزيد من الخيارات إضغط زر الفأرة الأيمن";
  StringGrid1->Popup = PopupMenu1;
  StringGrid1->FixedRows = 1;
  StringGrid1->FixedCols = 1;
  StringGrid1->RowMoving = true;
  StringGrid1->SetColCount(8);
  StringGrid1->SetRowCount(6237);
  const int widths[8] = {64, 64, 99, 82, 484, 91, 83, 64};
  for (int c = 0; c < 8; ++c) StringGrid1->SetDesignColWidth(c, widths[c]);

  // Over the status line's left end; its top follows the status line at creation.
  Gauge1 = &Make<ui::Gauge>(u"Gauge1", Panel1);
  Gauge1->Align = ui::TAlign::alNone;
  Gauge1->SetBounds(0, 0, 100, 17);
  Gauge1->Visible = false;

  // Hidden parts.
  Lis = &Make<ui::ListBox>(u"Lis", Panel1);
  Lis->Visible = false;
  Lis->SetSorted(true);
  // The variants are read in when first used: the joined one by F2, exports, a restore; the
  // apart one by the first command that reads its lines (the table's rows need only the
  // compiled text).
  ValueListEditor1.AssignLater([] { return text::LoadVerseLines(true); });
  ValueListEditor2.AssignLater([] { return text::LoadVerseLines(false); });
  SaveDialog1.Filter = u"Word|*.doc";
  SaveDialog1.Save = true;

  FocusControl(StringGrid1);
}

// ------------------------------------------------------------------------ creation and events

void TForm1::FormCreate() {
  Unit1.ayat = true;
  Unit1.waw = false;
  Unit1.clos = true;
  Gauge1->Top = Label2->Top + 9;
  Unit1.nab = {u'ك', u'ل', u'م', u'ن', u'ه', u'ة'};
  BitBtn1->Hint = std::u16string(u"للبحث في الآيات الموجودة في الجدول   Ctrl+Enter") + u"\r" +
                  u"للبحث المستقل أي المطابق إضغط بزر الفأرة الأيمن وأشّر على المطابق";
  if (N6) N6->Caption = u"إحصاء حروف الجدول       ";
  App().HintPause = 0;
  App().HintHidePause = 20000;

  BitBtn1->Caption = u"بحث\nEnter";
  BitBtn2->Caption = u"عرض سور القرآن\nF4";
  BitBtn3->Caption = u"عرض آيات القرآن\nF3";
  BitBtn4->Caption = u"الإنتقال إلى الآية رقم\nF5";
  BitBtn5->Caption = u"دمج واو العطف\nF2";

  StringGrid1->SetColWidth(0, 0);
  StringGrid1->SetColWidth(7, 0);
  WriteVerseHeaders();
  // The rows of all verses are written as they are first read: the window shows its first
  // rows without computing the other six thousand.
  // They are the apart variant's lines (ValueListEditor2), read as compiled in.
  StringGrid1->SetRowsLater(1, text::kVerseCount, [](int k, std::vector<std::u16string>& cells) {
    cells = VerseRowCells(k, k, std::u16string(text::CompiledVerse(k, false)), u"0");
  });

  // The counts of the same column: those of the text compiled in.
  Unit1.ze = VersesStatus(text::kApartWords, text::kApartLetters);
  Label2->Caption = Unit1.ze;
}

void TForm1::FormShow() { tormel_show(); }

void TForm1::FormClose(ui::TCloseAction&) { Unit1.clos = false; }

void TForm1::FormResize() {
  if (Unit1.clos) tormel_5(StringGrid1->Row());
}

std::u16string TForm1::AllVersesStatus() const {
  std::vector<std::u16string_view> column(static_cast<size_t>(StringGrid1->RowCount()));
  for (int r = 0; r < StringGrid1->RowCount(); ++r) column[static_cast<size_t>(r)] = StringGrid1->Cell(4, r);
  return VersesStatus(column);
}

std::u16string TForm1::VersesStatus(std::span<const std::u16string_view> column) {
  // The counts of the whole text column (its cells joined, each followed by CR LF), taken
  // cell by cell.
  long long letters = 0;
  for (std::u16string_view cell : column) letters += Tri::nb_harf(cell);
  // Less the header's cell, "نص الآية الكريمة": 3 words, 14 letters.
  return VersesStatus(Tri::nb_kalimat_lines(column) - 3, letters - 14);
}

std::u16string TForm1::VersesStatus(long long words, long long letters) {
  return u"عدد الآيات 6236     مجموع الكلمات " + num::Str(words) + u"      مجموع الحروف " + num::Str(letters);
}

void TForm1::WriteVerseHeaders() {
  StringGrid1->SetRowCells(0, {u"index", u"الترتيب", u"إسم السورة", u"رقم الآية", u"نص الآية الكريمة",
                               u"عدد الكلمات", u"عدد الحروف", u"التكرار"});
}

void TForm1::WriteSurahHeaders() {
  StringGrid1->SetRowCells(0, {u"الترتيب", u"رقم السورة", u"إسم السورة", u"عدد الآيات", u"عدد الكلمات",
                               u"عدد الحروف", u"التكرار"});
}

void TForm1::WriteVerseRow(int r, int k, const std::u16string& text, const std::u16string& repetition) {
  // Copied into the row's own cells: rewriting a whole table needs no new room for its texts.
  StringGrid1->SetRowCells(r, {num::Str(k), num::Str(r), Tri::name_surah(k), num::Str(Tri::number_aya(k)), text,
                               num::Str(Tri::nb_kalimat(text)), num::Str(Tri::nb_harf(text)), repetition});
}

std::vector<std::u16string> TForm1::VerseRowCells(int r, int k, const std::u16string& text,
                                                  const std::u16string& repetition) {
  return {num::Str(k), num::Str(r), Tri::name_surah(k), num::Str(Tri::number_aya(k)), text,
          num::Str(Tri::nb_kalimat(text)), num::Str(Tri::nb_harf(text)), repetition};
}

// ------------------------------------------------------------------------ surah texts

void TForm1::tormel_show() {
  const auto& f = Tri::surah_souar();
  Tri::ism_soura();
  // The texts are cut when first read: the variants never change, so the one active now gives
  // the same texts then.
  const ui::Strings& variant = ActiveVariant();
  Unit1.souar.BuildLater([&variant, &f](SurahTexts::Texts& souar) {
    // The whole variant, every line followed by CR LF.
    const std::u16string whole = variant.Text();
    // Cut it into surahs: a CR ends a verse (and becomes its one blank); a surah is stored when
    // the verse counter reaches its last verse. After surah 114 nothing more is stored.
    for (auto& text : souar) text.clear();
    std::u16string current;
    current.reserve(40000);
    int v = 0;
    int i = 1;
    for (char16_t c : whole) {
      if (c == u'\r') {
        current += u' ';
        ++v;
      } else if (c != u'\n') {
        current += c;
      }
      if (i <= Tri::kSurahCount && v == f[static_cast<size_t>(i)]) {
        souar[static_cast<size_t>(i)] = std::move(current);
        current.clear();
        ++i;
      }
    }
  });
}

// ------------------------------------------------------------------------ window state

void TForm1::tormel() {
  Label2->Caption.clear();
  Label2->Changed();
  Unit1.ze.clear();
  Unit1.n = 0;
  Unit1.j = 0;

  StringGrid1->SetFocus();
  RichEdit1->Clear();
  Gauge1->Visible = false;
  Gauge1->Changed();

  if (N7) N7->Enabled = true;
  if (N6) N6->Enabled = true;
  if (N8) N8->Enabled = Unit1.ayat;
  if (N20) N20->Enabled = !Unit1.ayat;
  for (ui::MenuItem* item : {N26, N35, N42, N36, N38, N32, N39, N40, N41})
    if (item) item->Enabled = true;
}

void TForm1::bit(int a) {
  BitBtn3->Enabled = true;
  BitBtn3->Changed();
  BitBtn4->Enabled = a != 0;
  BitBtn4->Changed();
  if (N6) N6->Enabled = a != 0;
  RadioGroup1->Enabled = StringGrid1->RowCount() > 2;
  RadioGroup1->Changed();
  Label2->Caption = Unit1.ze;
  Label2->Changed();
  const bool scope = N88 && N88->Checked;
  if (N8) N8->Enabled = scope ? (Unit1.ayat && a != 0) : Unit1.ayat;
  if (N7) N7->Enabled = scope ? a != 0 : true;
  if (!Unit1.ayat && N20) N20->Enabled = a != 0 || !scope;
}

void TForm1::nigatif(int v) {
  StringGrid1->SetRowCount(v + 2);
  StringGrid1->SetRowCells(1, {});
  RichEdit1->Clear();
  ListBox1->Items.Clear();
  Unit1.ze = kNoResults;
}

// ------------------------------------------------------------------------ edit actions

void TForm1::EditCopy1Execute() {
  ui::Control* focused = ActiveControl();
  if (focused == RichEdit1) {
    RichEdit1->CopyToClipboard();
  } else if (focused == Edit1) {
    std::u16string sel = Edit1->SelText();
    if (!sel.empty()) host().SetClipboardText(sel);
  }
}

void TForm1::EditSelectAll1Execute() {
  ui::Control* focused = ActiveControl();
  if (focused == RichEdit1) RichEdit1->SelectAll();
  else if (focused == Edit1) Edit1->SelectAll();
}
