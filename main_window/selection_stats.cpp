// Quick statistics in the status line: the words and letters of a text selected in the display
// box with the ordinal of its last word and letter in the table, the count of a letter clicked
// in the letter box (optionally summed over several clicks), the letters of the whole table,
// and the small behaviours of the status line and the display box.
#include <limits>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "text/tri.h"

namespace {

// The letter box's summary lines and separator of the whole-table letters.
constexpr const char16_t* kWholeTableSeparator = u"-------------------";  // 19 hyphens

void SetCaption(ui::Label& label, std::u16string text) {
  label.Caption = std::move(text);
  label.Changed();
}

// Tally of the characters of a text in order of first appearance: every character (blank and
// line breaks included) takes a place; the letter lines list only the letters.
struct Tally {
  std::vector<char16_t> chars;
  std::vector<int> counts;

  void Count(const std::u16string& s, size_t from) {
    std::vector<int> slot(65536, -1);
    for (size_t i = from; i < s.size(); ++i) {
      char16_t c = s[i];
      int& k = slot[c];
      if (k < 0) {
        k = static_cast<int>(chars.size());
        chars.push_back(c);
        counts.push_back(0);
      }
      ++counts[static_cast<size_t>(k)];
    }
  }
};

// Separator and letter lines (count "00000", " = ", the letter); returns the number of letters.
int AddLetterLines(ui::ListBox& box, const Tally& tally) {
  box.Items.Add(kWholeTableSeparator);
  int letters = 0;
  for (size_t i = 0; i < tally.chars.size(); ++i) {
    if (!Tri::is_harf(tally.chars[i])) continue;
    box.Items.Add(num::Format(tally.counts[i], u"00000") + u" = " + std::u16string(1, tally.chars[i]));
    ++letters;
  }
  return letters;
}

// Summary lines at the top, in their order, outside the sorted order of the lines below.
void InsertSummary(ui::ListBox& box, const std::vector<std::u16string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) box.Items.Insert(static_cast<int>(i), lines[i]);
}

}  // namespace

// ------------------------------------------------------------------------ selection statistics

void TForm1::selectrich() {
  const std::u16string& text = RichEdit1->Text();
  if (text.empty() || text == u" " || RichEdit1->SelLength() <= 0) return;
  const std::u16string sel = RichEdit1->SelText();
  if (sel == u" ") return;

  std::u16string line = u"عدد الكلمات " + num::Str(Tri::nb_kalimat(sel)) + u"    عدد الحروف " +
                        num::Str(Tri::nb_harf(sel));
  if (N99->Checked) line += Tri::jomal(sel);
  if (N103->Checked) line += Tri::tabi3i(sel);

  // Ordinals in the table: the rows above the row shown in the display box, then the display
  // text up to the end of the selection.
  const size_t end = static_cast<size_t>(RichEdit1->SelStart() + RichEdit1->SelLength());
  const std::u16string upToEnd = text.substr(0, end);
  const int wordsCol = Unit1.ayat ? 5 : 4;
  const int lettersCol = Unit1.ayat ? 6 : 5;
  if (N105->Checked) {
    std::optional<int> before = RowsAboveShownRow(wordsCol);
    if (!before) return;  // the no-results row: nothing is shown
    long long w = static_cast<long long>(*before) + Tri::nb_kalimat(upToEnd);
    if (w > std::numeric_limits<int>::max()) return;
    line += u"    الكلمة رقم " + num::Str(w) + u" = " + Tri::analys(static_cast<int>(w));
  }
  if (N106->Checked) {
    std::optional<int> before = RowsAboveShownRow(lettersCol);
    if (!before) return;
    long long h = static_cast<long long>(*before) + Tri::nb_harf(upToEnd);
    if (h > std::numeric_limits<int>::max()) return;
    line += u"    الحرف رقم " + num::Str(h) + u" = " + Tri::analys(static_cast<int>(h));
  }
  SetCaption(*Label2, std::move(line));
}

std::optional<int> TForm1::RowsAboveShownRow(int col) const {
  // The display box shows the current row; with a range of rows selected that is the row the
  // selection was extended to, so the rows counted are those above the current row.
  return Tri::a3dad_sabika(*StringGrid1, col, StringGrid1->Row());
}

void TForm1::RichEdit1SelectionChange() {
  if (SelectionStatsMuted > 0) return;
  const bool empty = RichEdit1->SelLength() <= 0;
  if (!empty && RichEdit1->SelText() != u" ") {
    selectrich();
  } else {
    SetCaption(*Label2, Unit1.ze);
  }
}

void TForm1::RichEdit1MouseMove(ui::TShiftState, int, int) {
  if (SelectionStatsMuted > 0) return;
  selectrich();
}

void TForm1::RichEdit1Change() {
  if (!RichEdit1->Text().empty()) {
    RichEdit1->Hint = u"هذا مربع العرض : حدد نص لمعرفة عدد حروفه وعدد كلماته ورقم آخر كلمة محددة ورقم آخر حرف محدد";
    ListBox1->Hint = u"هذا مربع الحروف : لمزيد من الخيارات إضغط زر الفأرة الأيمن";
  } else {
    RichEdit1->Hint.clear();
    ListBox1->Hint.clear();
  }
  RichEdit1->Changed();
  ListBox1->Changed();
}

// ------------------------------------------------------------------------ letter box click

void TForm1::ListBox1Click() {
  const int index = ListBox1->ItemIndex();
  if (index < 0 || index >= ListBox1->Count()) return;
  const std::u16string line = ListBox1->Items[index];
  // A count that does not make a number leaves everything as it was.
  const std::optional<int> value = Tri::numberall(line);
  if (!value) return;

  if (!Unit1.ayat) SetCaption(*Label2, u"إنتظر قليلا من فضلك");

  const std::u16string letter = Tri::khalam(line);
  if (letter.size() == 1) {
    MuteSelectionStats mute(*this);
    style();
    const std::u16string& text = RichEdit1->Text();
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != letter[0]) continue;
      RichEdit1->Select(static_cast<int>(i), 1);
      RichEdit1->SetSelAttributes(ui::clRed, 0);
    }
    RichEdit1->Select(0, 0);
  }

  if (N89->Checked) {
    long long sum = static_cast<long long>(Unit1.p9) + *value;
    if (sum > std::numeric_limits<int>::max()) return;
    Unit1.p9 = static_cast<int>(sum);
    if (letter.size() == 1) Unit1.t += u" " + letter;
  } else {
    Unit1.p9 = *value;
    Unit1.t.clear();
  }
  SetCaption(*Label2, Tri::analys(Unit1.p9) + u"  =  " + num::Str(Unit1.p9) + std::u16string(13, u' ') + Unit1.t);
}

void TForm1::N89Click() {
  Unit1.p9 = 0;
  Unit1.t.clear();
}

void TForm1::Label2DblClick() {
  SetCaption(*Label2, {});
  Unit1.p9 = 0;
  Unit1.t.clear();
}

void TForm1::N107Click() { Label2DblClick(); }

void TForm1::Label2MouseMove(ui::TShiftState, int, int) { Label2->HintTheCaption(); }

// ------------------------------------------------------------------------ letters of the whole table

void TForm1::N6Click() {
  ListBox1->SetSorted(N87->Checked);
  if (RichEdit1->Text().empty()) return;
  if (Unit1.ayat) allayat();
  else allsouar();
}

void TForm1::allayat() {
  // The text column with its header cell, every cell followed by a line break.
  const std::u16string column = StringGrid1->ColText(4);
  Tally tally;
  tally.Count(column, 16);  // the first 16 characters are the header
  ListBox1->Items.Clear();
  const int letters = AddLetterLines(*ListBox1, tally);
  InsertSummary(*ListBox1, {u"عدد الآيات   " + num::Str(StringGrid1->RowCount() - 1),
                            u"عدد الكلمات  " + num::Str(Tri::nb_kalimat(column) - 3),
                            u"عدد الحروف " + num::Str(Tri::nb_harf(column) - 14),
                            u"الحروف الهجائية " + num::Str(letters)});
}

void TForm1::allsouar() {
  std::u16string joined;
  long long verses = 0;
  const int rows = StringGrid1->RowCount();
  for (int r = 1; r < rows; ++r) {
    std::optional<int> surah = Tri::parse_number(StringGrid1->Cell(1, r));
    std::optional<int> count = Tri::parse_number(StringGrid1->Cell(3, r));
    // A row that is not a surah leaves the letter box as it was.
    if (!surah || *surah < 1 || *surah > Tri::kSurahCount || !count) return;
    joined += Unit1.souar[static_cast<size_t>(*surah)];
    verses += *count;
  }
  Tally tally;
  tally.Count(joined, 0);
  ListBox1->Items.Clear();
  const int letters = AddLetterLines(*ListBox1, tally);
  InsertSummary(*ListBox1, {u"عدد السور   " + num::Str(rows - 1), u"عدد الآيات  " + num::Str(verses),
                            u"عدد الكلمات  " + num::Str(Tri::nb_kalimat(joined)),
                            u"عدد الحروف " + num::Str(Tri::nb_harf(joined)),
                            u"الحروف الهجائية " + num::Str(letters)});
}

void TForm1::N80Click() { Tri::trilistbox(*ListBox1); }
