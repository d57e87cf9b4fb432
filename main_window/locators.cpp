// The word and letter locators of the main window: word number k or letter number k of the
// display box, or of the verse table in its current row order. The found word or letter is
// selected and marked blue and underlined in the display box; the status line shows the typed
// number, its prime factors and the position as a percentage of the letters of the scope.
#include <optional>
#include <string>

#include "main_window/locate_core.h"
#include "main_window/main_window.h"
#include "main_window/search_frame.h"
#include "text/tri.h"

using search_frame::CellNumber;
using search_frame::SignedNumber;

namespace {

constexpr const char16_t* kWordCaption = u"الكلمة ذات الرقم";
constexpr const char16_t* kWordPrompt = u"أدخل رقم الكلمة المراد البحث عنها";
constexpr const char16_t* kLetterCaption = u" البحث عن الحرف ذو الرقم ";
constexpr const char16_t* kLetterPrompt = u"أدخل رقم الحرف المراد البحث عنه ";
constexpr const char16_t* kBadNumber = u"هناك خطأ في كتابة الرقم";
constexpr const char16_t* kTooManyWords = u"قد تجاوزت عدد الكلمات الموجودة في النص";
constexpr const char16_t* kTooManyLetters = u"لا يوجد هذا الرقم لقد تجاوزت الحدود";

// Asks for the number; nothing on an empty answer, the error message and nothing on an answer
// that is no integer.
std::optional<int> AskNumber(TForm1& f, const char16_t* caption, const char16_t* prompt, std::u16string& typed) {
  typed = f.host().InputBox(caption, prompt, u"");
  if (typed.empty()) return std::nullopt;
  auto k = SignedNumber(typed);
  if (!k) f.host().ShowMessage(kBadNumber);
  return k;
}

// Selects the range in the display box and marks it blue and underlined; the selection stays
// visible without the focus.
void Mark(TForm1& f, int start, int length) {
  f.RichEdit1->Select(start, length);
  f.RichEdit1->SetSelAttributes(ui::clBlue, ui::fsUnderline);
}

void ShowStatus(TForm1& f, std::u16string text) {
  f.Label2->Caption = std::move(text);
  f.Label2->Changed();
}

std::u16string WordStatus(const std::u16string& typed, int k, const std::u16string& word, double percent) {
  return u"الكلمة رقم " + typed + u"=" + Tri::analys(k) + u"   هي كلمة  '" + word + u"'   موقعها  " +
         locate_core::PercentText(percent);
}

std::u16string LetterStatus(const std::u16string& typed, int k, char16_t letter, double percent) {
  return u"الحرف رقم " + typed + u" = " + Tri::analys(k) + u"   هو الحرف '" + std::u16string(1, letter) +
         u"'   موقعه " + locate_core::PercentText(percent);
}

// The first data row at which the running sum of column `col` reaches k, with the sum of the
// rows before it; nothing when the column never reaches k.
struct RowFound {
  int row = 0;
  long long before = 0;  // sum of `col` over the rows above
  long long lettersBefore = 0;
};
std::optional<RowFound> WalkRows(const TForm1& f, int col, int k) {
  long long S = 0, P = 0;
  for (int r = 1; r < f.StringGrid1->RowCount(); ++r) {
    const int v = CellNumber(f, col, r);
    if (S + v >= k) return RowFound{r, S, P};
    S += v;
    P += CellNumber(f, 6, r);
  }
  return std::nullopt;
}

// The verse table's row where the running sum of column `col` reaches k, selected (the display
// box shows it): the display box text with a blank after it, k's place within that row, and
// the letters of the rows above; nothing when no row reaches k.
struct ShownRow {
  std::u16string text;
  int inRow = 0;
  long long lettersBefore = 0;
};
std::optional<ShownRow> ShowRowHolding(TForm1& f, int col, int k) {
  const auto found = WalkRows(f, col, k);
  if (!found) return std::nullopt;
  f.StringGrid1->SetRow(found->row);
  const int inRow = static_cast<int>(k - found->before);
  f.RichEdit1->HideSelection = false;
  return ShownRow{f.RichEdit1->Text() + u" ", inRow, found->lettersBefore};
}

}  // namespace

void TForm1::N22Click() {
  const std::u16string T = RichEdit1->Text() + u" ";
  std::u16string typed;
  const auto k = AskNumber(*this, kWordCaption, kWordPrompt, typed);
  if (!k) return;
  if (*k < 1 || *k > Tri::nb_kalimat(T)) {
    host().ShowMessage(kTooManyWords);
    return;
  }
  RichEdit1->HideSelection = false;
  Unit1.n = 0;
  const auto word = locate_core::FindWord(T, *k);
  if (!word) return;
  Mark(*this, word->start, word->length);
  const double percent = word->lettersThrough * 100.0 / Tri::nb_harf(T);
  ShowStatus(*this, WordStatus(typed, *k, T.substr(static_cast<size_t>(word->start), static_cast<size_t>(word->length)),
                               percent));
}

void TForm1::N28Click() {
  std::u16string typed;
  const auto k = AskNumber(*this, kWordCaption, kWordPrompt, typed);
  if (!k) return;
  const auto totals = search_frame::VerseTableTotals(*this);
  if (*k < 1 || *k > totals.words) {
    host().ShowMessage(kTooManyWords);
    return;
  }
  Unit1.n = 0;
  const auto row = ShowRowHolding(*this, 5, *k);
  if (!row) return;
  const std::u16string& T = row->text;
  const auto word = locate_core::FindWord(T, row->inRow);
  if (!word) return;
  Mark(*this, word->start, word->length);
  const double percent = static_cast<double>(row->lettersBefore + word->lettersThrough) * 100.0 / totals.letters;
  ShowStatus(*this, WordStatus(typed, *k, T.substr(static_cast<size_t>(word->start), static_cast<size_t>(word->length)),
                               percent));
}

void TForm1::N29Click() {
  if (RichEdit1->Text().empty()) {
    host().ShowMessage(u"لايوجد نص لتبحث فيه");
    return;
  }
  const std::u16string T = RichEdit1->Text() + u" ";
  std::u16string typed;
  const auto k = AskNumber(*this, kLetterCaption, kLetterPrompt, typed);
  if (!k) return;
  const int letters = Tri::nb_harf(T);
  if (*k < 1 || *k > letters) {
    host().ShowMessage(kTooManyLetters);
    return;
  }
  RichEdit1->HideSelection = false;
  const auto pos = locate_core::FindLetter(T, *k);
  if (!pos) return;
  Mark(*this, *pos, 1);
  ShowStatus(*this, LetterStatus(typed, *k, T[static_cast<size_t>(*pos)], *k * 100.0 / letters));
}

void TForm1::N30Click() {
  std::u16string typed;
  const auto k = AskNumber(*this, kLetterCaption, kLetterPrompt, typed);
  if (!k) return;
  const auto totals = search_frame::VerseTableTotals(*this);
  if (*k < 1 || *k > totals.letters) {
    host().ShowMessage(kTooManyLetters);
    return;
  }
  const auto row = ShowRowHolding(*this, 6, *k);
  if (!row) return;
  const std::u16string& T = row->text;
  const auto pos = locate_core::FindLetter(T, row->inRow);
  if (!pos) return;
  Mark(*this, *pos, 1);
  ShowStatus(*this, LetterStatus(typed, *k, T[static_cast<size_t>(*pos)], *k * 100.0 / totals.letters));
}
