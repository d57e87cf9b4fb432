// The orderings of the table: by the ordering selector's option, by verse number, and the
// reversal of the current order.
//
// An ordering builds one key per row, lets the hidden sorted list Lis put the keys in order,
// and rebuilds every row in its new place from the row's identity (the global verse index, or
// the surah number) cut back out of its key. Number fields are zero-padded at fixed widths, so
// the numeric orders hold under the list's collation; the repetition count travels inside the
// key and comes back zero-padded.
#include <algorithm>
#include <string>
#include <vector>

#include "main_window/numbers.h"
#include "main_window/search_frame.h"
#include "main_window/tform1.h"
#include "text/tri.h"
#include "ui/utf.h"

namespace {

// What a field of a key holds.
enum class Role { Plain, Identity, Repetition };

// One field of a key: a cell's text (reversed for the verse endings), a zero-padded number of
// a cell, or the separator ":".
struct Field {
  enum Kind { Text, ReversedText, Number, Colon } kind;
  int col = 0;
  int width = 0;  // digits of a number field
  Role role = Role::Plain;
};

using Layout = std::vector<Field>;

Field Num(int col, int width, Role role = Role::Plain) { return {Field::Number, col, width, role}; }

// Verse table: 0 index, 3 verse number, 4 text, 5 words, 6 letters, 7 repetition.
const Field kIndex = Num(0, 4, Role::Identity);
const Field kVerseRep = Num(7, 3, Role::Repetition);
const Field kColon{Field::Colon};

Layout VerseLayout(int option) {
  switch (option) {
    case 0: return {kIndex, kVerseRep};
    case 1: return {{Field::Text, 4}, kVerseRep, kIndex};
    case 2: return {{Field::ReversedText, 4}, kVerseRep, kIndex};
    case 3: return {Num(5, 3), kColon, kIndex, kVerseRep};
    case 4: return {Num(6, 3), kColon, kIndex, kVerseRep};
    default: return {Num(7, 3), kColon, kIndex, kVerseRep};
  }
}
// The key of the verse-number ordering.
Layout VerseNumberLayout() { return {Num(3, 3), kIndex, kVerseRep}; }

// Surah table: 1 surah number, 2 name, 3 verses, 4 words, 5 letters, 6 repetition.
const Field kSurah = Num(1, 3, Role::Identity);
const Field kSurahRep = Num(6, 4, Role::Repetition);

Layout SurahLayout(int option) {
  switch (option) {
    case 0: return {kSurah, kSurahRep};
    case 1: return {{Field::Text, 2}, kSurah, kSurahRep};
    case 2: return {Num(3, 3), kSurah, kSurahRep};
    case 3: return {Num(4, 4), kSurah, kSurahRep};
    case 4: return {Num(5, 5), kSurah, kSurahRep};
    default: return {kSurahRep, kSurah};
  }
}

// A number cell read as a whole number; a cell that holds none stops the ordering with the
// conversion error, before any row has moved.
int CellInteger(const ui::StringGrid& g, int col, int row) {
  const std::u16string& cell = g.Cell(col, row);
  if (auto v = Tri::parse_number(cell)) return *v;
  throw ui::EConvertError("'" + ui::ToUtf8(cell) + "' is not a valid integer value");
}

int Digits(int v) { return static_cast<int>(num::Str(v).size()); }

// The keys of rows 1 to m in their present order. A count too long for its field widens that
// field in every key, so the fields stay at fixed positions and in numeric order. An identity
// outside 1..last is refused like a cell without a number.
class KeyBuilder {
 public:
  KeyBuilder(Layout layout, int last) : layout_(std::move(layout)), last_(last) {}

  // Reads the numbers of every row first: a faulty cell stops everything here.
  void Read(const ui::StringGrid& g, int m) {
    numbers_.assign(static_cast<size_t>(m) * layout_.size(), 0);
    for (int r = 1; r <= m; ++r) {
      for (size_t f = 0; f < layout_.size(); ++f) {
        Field& field = layout_[f];
        if (field.kind != Field::Number) continue;
        const int v = CellInteger(g, field.col, r);
        if (field.role == Role::Identity && (v < 1 || v > last_))
          throw ui::EConvertError("'" + ui::ToUtf8(g.Cell(field.col, r)) + "' is not a valid row identity");
        numbers_[static_cast<size_t>(r - 1) * layout_.size() + f] = v;
        field.width = std::max(field.width, Digits(v));
      }
    }
  }

  std::u16string Key(const ui::StringGrid& g, int r) const {
    std::u16string key;
    for (size_t f = 0; f < layout_.size(); ++f) {
      const Field& field = layout_[f];
      switch (field.kind) {
        case Field::Text: key += g.Cell(field.col, r); break;
        case Field::ReversedText: key += Tri::invers(g.Cell(field.col, r)); break;
        case Field::Colon: key += u':'; break;
        case Field::Number:
          key += num::Pad(numbers_[static_cast<size_t>(r - 1) * layout_.size() + f], field.width);
          break;
      }
    }
    return key;
  }

  // The field of a role cut back out of a key: counted from the start when the key begins
  // with numbers, from the end when it begins with a text.
  std::u16string Cut(const std::u16string& key, Role role) const {
    const bool fromEnd = layout_.front().kind == Field::Text || layout_.front().kind == Field::ReversedText;
    size_t offset = 0;
    if (!fromEnd) {
      for (const Field& field : layout_) {
        if (field.role == role) return key.substr(offset, static_cast<size_t>(field.width));
        offset += static_cast<size_t>(Width(field));
      }
    } else {
      for (auto it = layout_.rbegin(); it != layout_.rend(); ++it) {
        offset += static_cast<size_t>(Width(*it));
        if (it->role == role) return key.substr(key.size() - offset, static_cast<size_t>(it->width));
      }
    }
    return {};
  }

 private:
  static int Width(const Field& field) { return field.kind == Field::Colon ? 1 : field.width; }
  Layout layout_;
  int last_;
  std::vector<int> numbers_;  // the number fields of every row
};

// The gauge over the status line while an ordering runs.
struct Progress {
  ui::Gauge& gauge;
  Progress(ui::Gauge& g, int max) : gauge(g) {
    gauge.MaxValue = max;
    gauge.SetProgress(0);
    gauge.Visible = true;
    gauge.Changed();
    if (gauge.OnRepaint) gauge.OnRepaint();
  }
  // Hidden again however the ordering ends, a conversion error included.
  ~Progress() {
    gauge.SetProgress(0);
    gauge.Visible = false;
    gauge.Changed();
  }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
};

// Puts rows 1 to m in the order of their keys and rebuilds them. The gauge shows k while row
// k's key is built and m + k while row k is rebuilt, when `advance` is set.
template <class Rebuild>
void Reorder(TForm1& f, KeyBuilder& keys, int m, bool advance, Rebuild rebuild) {
  ui::StringGrid& g = *f.StringGrid1;
  ui::Strings& lis = f.Lis->Items;
  keys.Read(g, m);
  for (int k = 1; k <= m; ++k) {
    if (advance) f.Gauge1->SetProgress(k);
    lis.Add(keys.Key(g, k));
  }
  for (int k = 1; k <= m; ++k) {
    const std::u16string& key = lis[k - 1];
    if (advance) f.Gauge1->SetProgress(m + k);
    rebuild(k, Tri::parse_number(keys.Cut(key, Role::Identity)).value_or(0), keys.Cut(key, Role::Repetition));
  }
}

}  // namespace

void TForm1::RadioGroup1Click() {
  Lis->Items.Clear();
  const int m = StringGrid1->RowCount() - 1;
  if (m <= 1) return;
  const int option = RadioGroup1->ItemIndex();
  if (option < 0) return;

  {
    Progress progress(*Gauge1, 2 * m);
    if (Unit1.ayat) {
      KeyBuilder keys(VerseLayout(option), ActiveVariant().Count());
      const ui::Strings& variant = ActiveVariant();
      Reorder(*this, keys, m, true, [&](int k, int i, const std::u16string& rep) {
        WriteVerseRow(k, i, variant[i - 1], rep);
      });
      StringGrid1->SetRow(2);
      StringGrid1->SetRow(1);
      StringGrid1->SetFocus();
    } else {
      KeyBuilder keys(SurahLayout(option), Tri::kSurahCount);
      Reorder(*this, keys, m, false, [&](int k, int s, const std::u16string& rep) {
        const std::u16string& text = Unit1.souar[static_cast<size_t>(s)];
        StringGrid1->SetRowCells(k, {num::Str(s), num::Str(s), Tri::ff[static_cast<size_t>(s)],
                                     num::Pad(Tri::aya_count(s), 3), num::Pad(Tri::nb_kalimat(text), 4),
                                     num::Pad(Tri::nb_harf(text), 5), rep});
      });
      const int s = search_frame::CellNumber(*this, 1, 1);
      tormel_4(Unit1.souar[static_cast<size_t>(s)], u"0000", false);
      StringGrid1->SetRow(1);
    }
  }
  Label2->Caption = Unit1.ze;
  Label2->Changed();
}

void TForm1::N84Click() {
  Lis->Items.Clear();
  const int m = StringGrid1->RowCount() - 1;
  if (!Unit1.ayat || m < 1) return;
  {
    Progress progress(*Gauge1, 2 * m);
    KeyBuilder keys(VerseNumberLayout(), ActiveVariant().Count());
    const ui::Strings& variant = ActiveVariant();
    Reorder(*this, keys, m, true, [&](int k, int i, const std::u16string& rep) {
      WriteVerseRow(k, i, variant[i - 1], rep);
    });
  }
  RadioGroup1->SetItemIndex(-1);
  tormel_4(StringGrid1->Cell(4, 1), u"000", false);
  StringGrid1->SetRow(1);
  StringGrid1->SetFocus();
}

void TForm1::N73Click() {
  if (Unit1.ayat) {
    Tri::retri_aya(*StringGrid1);
    tormel_4(StringGrid1->Cell(4, 1), u"000", false);
  } else {
    Tri::retri_soura(*StringGrid1);
    const int s = search_frame::CellNumber(*this, 1, 1);
    if (s >= 1 && s <= Tri::kSurahCount) tormel_4(Unit1.souar[static_cast<size_t>(s)], u"0000", false);
  }
}
