// Exports of the main window to files for a word processor: the table (all rows or the
// selected ones, with or without the verse texts), the display box as rich text, the letter box
// under a heading, and either text variant as a whole. Every file is named in SaveDialog1 and
// gets ".doc" appended.
#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "text/tri.h"
#include "ui/text_file.h"

namespace {

constexpr const char16_t* kDash71 = u"----------------------------------------------------------------------- ";
constexpr const char16_t* kDash66 = u"------------------------------------------------------------------ ";
constexpr const char16_t* kVerseIndent = u"         ";
constexpr const char16_t* kLetterDash = u"--------------";

// A column of a table line and its width.
struct Column {
  int col;
  int width;
};

// The verse table's exported columns, the repetition column last.
constexpr Column kVerseColumns[] = {{1, 9}, {2, 15}, {3, 12}, {5, 14}, {6, 12}, {7, 8}};
// The surah table's exported columns, the repetition column last.
constexpr Column kSurahColumns[] = {{1, 12}, {2, 14}, {3, 13}, {4, 14}, {5, 12}, {6, 8}};

// Row r of the table as one line: each cell padded to its width, never cut, joined without a
// separator.
std::u16string RowLine(const ui::StringGrid& g, int r, bool verseTable, bool repetition) {
  const Column* cols = verseTable ? kVerseColumns : kSurahColumns;
  const int count = repetition ? 6 : 5;
  std::u16string line;
  for (int i = 0; i < count; ++i) line += Tri::ikmal_jomla(g.Cell(cols[i].col, r), cols[i].width);
  return line;
}

// Switches the sorting of a list off for a while and on again, whatever happens in between.
class UnsortedWhile {
 public:
  explicit UnsortedWhile(ui::ListBox& list) : list_(list) { list_.SetSorted(false); }
  ~UnsortedWhile() { list_.SetSorted(true); }
  UnsortedWhile(const UnsortedWhile&) = delete;
  UnsortedWhile& operator=(const UnsortedWhile&) = delete;

 private:
  ui::ListBox& list_;
};

}  // namespace

// ------------------------------------------------------------------------ naming and writing

std::optional<std::u16string> TForm1::AskDocName() {
  std::u16string chosen;
  if (!host().FileDialog(SaveDialog1, chosen)) return std::nullopt;
  SaveDialog1.FileName = chosen + u".doc";
  return SaveDialog1.FileName;
}

void TForm1::WriteDocLines(const std::u16string& name, const std::vector<std::u16string>& lines) {
  ui::SaveTextFile(name, ui::JoinLines(lines), ui::TextEncoding::Ansi);
}

// ------------------------------------------------------------------------ the table

void TForm1::TableExportLines(bool repetition, bool b, bool t) {
  const ui::StringGrid& g = *StringGrid1;
  const bool verseTable = Unit1.ayat;
  const std::u16string dash = repetition ? kDash71 : kDash66;
  ui::Strings& out = ValueListEditor3;
  out.Clear();

  if (repetition && Edit1->Text != kPlaceholder) out.Add(Edit1->Text);

  const ui::TGridRect sel = g.Selection();
  int first = 1, last = g.RowCount() - 1;
  if (t) {
    first = sel.Top;
    last = sel.Bottom;
    out.Add(std::u16string(verseTable ? u"عدد الآيات المحددة : " : u"عدد السور المحددة : ") +
            num::Str(last - first + 1));
  } else {
    out.Add(Label2->Caption);
  }

  const int chosen = RadioGroup1->ItemIndex();
  if (chosen < 0 || chosen >= RadioGroup1->Items.Count())
    out.Add(u"فرز حسب ترتيب رقم الآيات");
  else
    out.Add(u"فرز حسب " + RadioGroup1->Items[chosen]);

  out.Add(dash);
  out.Add(RowLine(g, 0, verseTable, repetition));
  out.Add(dash);

  const bool withVerses = b && verseTable;
  for (int r = first; r <= last && r < g.RowCount(); ++r) {
    out.Add(RowLine(g, r, verseTable, repetition));
    if (withVerses) {
      out.Add(kVerseIndent + g.Cell(4, r));
      out.Add(dash);
    }
  }
  if (!withVerses) out.Add(dash);
}

void TForm1::bitikrar(bool b, bool t) {
  auto name = AskDocName();
  if (!name) return;
  TableExportLines(true, b, t);
  WriteDocLines(*name, ValueListEditor3.items());
}

void TForm1::dountikrar(bool b, bool t) {
  auto name = AskDocName();
  if (!name) return;
  TableExportLines(false, b, t);
  WriteDocLines(*name, ValueListEditor3.items());
}

namespace {

// The table exports choose their form by the sixth ordering option, the sign that the
// repetition column holds counts.
void TableExport(TForm1& f, bool b, bool t) {
  if (f.RadioGroup1->Items.Count() > 5)
    f.bitikrar(b, t);
  else
    f.dountikrar(b, t);
}

}  // namespace

void TForm1::N36Click() { TableExport(*this, false, false); }
void TForm1::N38Click() { TableExport(*this, true, false); }
void TForm1::N39Click() { TableExport(*this, false, true); }
void TForm1::N40Click() { TableExport(*this, true, true); }

// ------------------------------------------------------------------------ the boxes and the variants

void TForm1::N26Click() {
  auto name = AskDocName();
  if (!name) return;
  ui::WriteFileBytes(*name, RichEdit1->ToRtf());
}

void TForm1::N35Click() {
  auto name = AskDocName();
  if (!name) return;
  const ui::StringGrid& g = *StringGrid1;
  const ui::Strings& letters = ListBox1->Items;
  // The letter box shows one verse or surah when its header stands over the separator.
  const bool one = letters.Count() > 1 && letters[1].starts_with(u"---");
  const int r = g.Row();
  const std::u16string data = num::Str(g.RowCount() - 1);

  UnsortedWhile unsorted(*Lis);
  ui::Strings& out = Lis->Items;
  out.Clear();
  if (Unit1.ayat && one) {
    out.Add(u"سورة " + g.Cell(2, r) + u" الآية رقم " + g.Cell(3, r) + u" مجموع الكلمات " + g.Cell(5, r) +
            u" مجموع الحروف " + g.Cell(6, r));
    out.Add(u" ");
    out.Add(g.Cell(4, r));
  } else if (Unit1.ayat) {
    out.Add(u"إحصاء حروف " + data + u" آية الموجودة في جدول الآيات");
  } else if (one) {
    out.Add(u"سورة " + g.Cell(2, r) + u" عدد الآيات " + g.Cell(3, r) + u" مجموع الكلمات " + g.Cell(4, r) +
            u" مجموع الحروف " + g.Cell(5, r));
  } else {
    out.Add(u"إحصاء حروف " + data + u" سورة الموجودة في جدول السور");
  }
  out.Add(kLetterDash);
  for (const std::u16string& line : letters.items()) out.Add(line);
  WriteDocLines(*name, out.items());
}

void TForm1::N33Click() {
  auto name = AskDocName();
  if (!name) return;
  WriteDocLines(*name, ValueListEditor2.items());
}

void TForm1::N34Click() {
  auto name = AskDocName();
  if (!name) return;
  WriteDocLines(*name, ValueListEditor1.items());
}
