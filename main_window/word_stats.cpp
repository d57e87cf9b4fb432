// The word statistics of the main window: the word frequency table of the verse table or of
// the display box, and the eight statistics of the words that pass a test the user gives
// (begin, end, begin and end, letter count, contains, letters in order or in any order, the
// nabra sign). All of them cut a text into words, keep the distinct ones in the word table
// window and show it modally; the main window keeps its table and changes only its gauge and
// the highlight phrases of the word preview.
#include <string>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_frame.h"
#include "text/tri.h"
#include "tool_windows/word_table_builder.h"
#include "tool_windows/word_table_window.h"

namespace {

using word_table::WordTest;

// The builder from the scan to the hand-off: the main window's gauge shows the scan, the word
// table window gets the caption, the table and the highlight phrases, and is shown modally.
void BuildAndShow(TForm1& f, const word_table::Scope& scope, const WordTest& test, const std::u16string& caption,
                  const std::function<void()>& highlight) {
  TForm3& w = *f.Forms.Form3;
  f.Gauge1->Visible = true;
  f.Gauge1->Changed();
  const word_table::Words words = word_table::Scan(scope.text, scope.start, test, *f.Gauge1);
  w.Caption = caption;
  w.Changed();
  f.Gauge1->Visible = false;
  f.Gauge1->Changed();
  word_table::Fill(w, words, highlight);
  w.RadioGroup1->Enabled = w.StringGrid1->RowCount() > 2;
  w.RadioGroup1->Changed();
  w.ShowModal();
}

// One statistic of the words of the scope text.
void WordStatistic(TForm1& f, const WordTest& test, const std::u16string& head, const word_table::Tails& tails,
                   const std::function<void()>& highlight) {
  BuildAndShow(f, word_table::ScopeText(f), test, word_table::Caption(f, head, tails), highlight);
}

bool BeginsWith(const std::u16string& w, const std::u16string& s) {
  return w.size() >= s.size() && w.compare(0, s.size(), s) == 0;
}

bool EndsWith(const std::u16string& w, const std::u16string& s) {
  return w.size() >= s.size() && w.compare(w.size() - s.size(), s.size(), s) == 0;
}

// The characters of s occur in w in the same order (s is a subsequence of w).
bool InOrder(const std::u16string& w, const std::u16string& s) {
  size_t k = 0;
  for (char16_t c : w) {
    if (k == s.size()) break;
    if (c == s[k]) ++k;
  }
  return k == s.size();
}

// Every character of s can be taken from w, one occurrence of w for each.
bool AnyOrder(const std::u16string& w, const std::u16string& s) {
  std::u16string remaining = w;
  for (char16_t c : s) {
    const size_t at = remaining.find(c);
    if (at == std::u16string::npos) return false;
    remaining.erase(at, 1);
  }
  return true;
}

// The highlight phrases of a statistic with results: the search text as one phrase, or every
// character of it as a phrase of its own; either way the two-phrase mode is off afterwards.
std::function<void()> OnePhrase(TForm1& f, const std::u16string& s) {
  return [&f, s] {
    f.Unit1.na3am = false;
    f.tafkik(s);
  };
}
std::function<void()> EveryCharacter(TForm1& f, const std::u16string& s) {
  return [&f, s] {
    f.Unit1.na3am = true;
    f.tafkik(s);
    f.Unit1.na3am = false;
  };
}

}  // namespace

// ------------------------------------------------------------------------ highlight phrases

void TForm1::tafkik(const std::u16string& c) {
  if (!Unit1.na3am) {
    ka = 1;
    Unit1.ar3ibara3.assign(2, std::u16string());
    Unit1.ar3ibara3[1] = c;
    return;
  }
  ka = static_cast<int>(c.size());
  Unit1.ar3ibara3.assign(static_cast<size_t>(ka) + 3, std::u16string());
  for (int i = 1; i <= ka; ++i) Unit1.ar3ibara3[static_cast<size_t>(i)] = std::u16string(1, c[static_cast<size_t>(i - 1)]);
}

// ------------------------------------------------------------------------ word frequency table

void TForm1::farz(const std::u16string& ss, int r) {
  BuildAndShow(*this, {ss, r}, nullptr, Forms.Form3->Caption, [this] { ka = 0; });
}

void TForm1::N13Click() {
  if (StringGrid1->Cell(4, 1).empty()) {
    host().ShowMessage(u"لا يوجد أي نص لفرز كلماته");
    return;
  }
  const int rows = StringGrid1->RowCount();
  TForm3& w = *Forms.Form3;
  w.Caption = rows == 6237 ? std::u16string(u"فرز كلمات كل القرآن الكريم")
                           : u"فرز كلمات " + num::Str(rows - 1) + u" آية المعروضة في جدول الآيات";
  w.Changed();
  farz(StringGrid1->ColText(4), 17);
}

void TForm1::N15Click() {
  if (RichEdit1->Text().empty()) {
    host().ShowMessage(u"لا يوجد أي نص لفرز كلماته");
    return;
  }
  const int row = StringGrid1->Row();
  TForm3& w = *Forms.Form3;
  if (Unit1.ayat)
    w.Caption = u"فرز كلمات الآية رقم " + StringGrid1->Cell(3, row) + u" من سورة " + StringGrid1->Cell(2, row);
  else
    w.Caption = u"فرز كلمات سورة " + StringGrid1->Cell(2, row);
  w.Changed();
  farz(RichEdit1->Text(), 1);
}

// ------------------------------------------------------------------------ word selection statistics

// The search box text for a statistic; false after the message, with the search box focused
// and its text selected, when it is empty or the placeholder.
bool TForm1::WordTextGiven(const std::u16string& message) {
  const std::u16string& s = Edit1->Text;
  if (!s.empty() && s != kPlaceholder) return true;
  RefuseSearchBoxText(message);
  return false;
}

void TForm1::N9Click() {
  if (!WordTextGiven(u"أكتب بداية الكلمة في مربع البحث")) return;
  const std::u16string s = Edit1->Text;
  WordStatistic(
      *this, [&](const std::u16string& w) { return BeginsWith(w, s); }, u"إحصاء كل الكلمات التي تبدأ بـ *" + s + u"*",
      word_table::DefaultTails(), OnePhrase(*this, s));
}

void TForm1::N10Click() {
  if (!WordTextGiven(u"أكتب نهاية الكلمة في مربع البحث")) return;
  const std::u16string s = Edit1->Text;
  WordStatistic(
      *this, [&](const std::u16string& w) { return EndsWith(w, s); }, u"إحصاء كل الكلمات التي تنتهي بـ *" + s + u"*",
      word_table::DefaultTails(), OnePhrase(*this, s));
}

void TForm1::N11Click() {
  if (!BeginAndEndGiven(u"أكتب بداية الكلمة التي تبحث عنها", u"أكتب نهاية الكلمة التي تبحث عنها",
                        u"أكتب بداية الكلمة ونهايتها أيضا"))
    return;
  const std::u16string a = Unit1.a, b = Unit1.b;
  WordStatistic(
      *this, [&](const std::u16string& w) { return BeginsWith(w, a) && EndsWith(w, b); },
      u"إحصاء كل الكلمات التي تبدأ بـ *" + a + u"*   " + u"وتنتهي بـ " + u"*" + b + u"*", word_table::DefaultTails(),
      EveryCharacter(*this, a + b));
}

void TForm1::N17Click() {
  // The letter count is read by the one number reader: a count beyond the 32-bit range is
  // refused with the statistic's own message like any other bad count.
  const std::u16string s = Edit1->Text;
  const auto m = Tri::parse_number(s);
  if (!m) {
    RefuseSearchBoxText(u"أكتب عدد حروف الكلمة في مربع البحث");
    return;
  }
  ka = 0;
  const int length = *m;
  WordStatistic(
      *this, [length](const std::u16string& w) { return static_cast<int>(w.size()) == length; },
      u"إحصاء كل الكلمات التي عدد حروفها *" + s + u"*", word_table::DefaultTails(), nullptr);
}

void TForm1::N18Click() {
  if (!WordTextGiven(u"أكتب المطلوب في مربع البحث")) return;
  const std::u16string s = Edit1->Text;
  WordStatistic(
      *this, [&](const std::u16string& w) { return w.find(s) != std::u16string::npos; },
      u"إحصاء كل الكلمات التي يوجد بها *" + s + u"*", word_table::DefaultTails(), OnePhrase(*this, s));
}

void TForm1::N02Click() {
  const auto nab = Unit1.nab;
  WordStatistic(
      *this,
      [&nab](const std::u16string& w) {
        for (size_t i = 0; i + 1 < w.size(); ++i)
          if (w[i] == u'ى')
            for (char16_t c : nab)
              if (w[i + 1] == c) return true;
        return false;
      },
      u"إحصاء كل الكلمات التي يوجد بها رمز النبرة",
      {u" في كل القرآن الكريم", u" في ", u"  آية المعروضة في جدول الآيات", u" في سورة "}, [this] {
        ka = 6;
        search_frame::SetNabraPhrases(Unit1.ar3ibara3, 10);
      });
}

namespace {

// The words that hold the letters of the search text, as `holds` tells (in their order or in
// any order); the caption's tails say which.
void LettersStatistic(TForm1& f, bool (*holds)(const std::u16string&, const std::u16string&),
                      const word_table::Tails& tails) {
  if (!f.WordTextGiven(u"أكتب المطلوب في مربع البحث")) return;
  const std::u16string s = f.Edit1->Text;
  WordStatistic(
      f, [&](const std::u16string& w) { return holds(w, s); }, u"إحصاء كل الكلمات التي يوجد بها حروف كلمة  *" + s + u"*",
      tails, EveryCharacter(f, s));
}

}  // namespace

void TForm1::N43Click() {
  LettersStatistic(*this, InOrder,
                   {u"   بالترتيب في القرآن الكريم كله", u"   بالترتيب في ", u"  آية المعروضة في جدول الآيات",
                    u"   بالترتيب في سورة "});
}

void TForm1::N45Click() {
  LettersStatistic(*this, AnyOrder,
                   {u"  بدون مراعاة الترتيب في القرآن الكريم كله", u"  بدون مراعاة الترتيب في ",
                    u"  آية المعروضة في جدول الآيات", u"  بدون مراعاة الترتيب في سورة "});
}
