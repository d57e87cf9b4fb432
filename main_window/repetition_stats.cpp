// The repetition of whole verse texts in the verse table: each distinct text once with its
// count, the later occurrences of repeated texts, the repeated texts with their counts, the
// texts that occur once, every verse equal to the shown verse; and the complement view, the
// verses that are not in the table. Two verses repeat each other when their texts are equal
// character for character.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "main_window/search_frame.h"
#include "text/builtin_text.h"

using search_frame::AddRepetitionOption;
using search_frame::CellNumber;
using search_frame::TotalsText;

namespace {

struct Verse {
  int index;  // global verse index
  std::u16string text;
};

// The scope of the statistics: the active text variant in mushaf order, or with the scope
// switch on the rows now in the table, in their order.
std::vector<Verse> ScopeSources(const TForm1& f) {
  std::vector<Verse> out;
  if (f.N88 && f.N88->Checked) {
    for (int i = 1; i < f.StringGrid1->RowCount(); ++i) out.push_back({CellNumber(f, 0, i), f.StringGrid1->Cell(4, i)});
  } else {
    const ui::Strings& variant = f.ActiveVariant();
    for (int k = 1; k <= variant.Count(); ++k) out.push_back({k, variant[k - 1]});
  }
  return out;
}

// The distinct texts of the sources in order of first occurrence: the source position of the
// first occurrence and the number of occurrences; and for every source the entry of its text.
struct Distinct {
  std::vector<size_t> first;
  std::vector<int> count;
  std::vector<size_t> entry;
};

// One pass over the sources, the gauge advancing by one per source.
Distinct DistinctTexts(TForm1& f, const std::vector<Verse>& sources) {
  Distinct d;
  d.entry.reserve(sources.size());
  std::unordered_map<std::u16string_view, size_t> seen;
  seen.reserve(sources.size());
  f.Gauge1->MaxValue = static_cast<int>(sources.size());
  f.Gauge1->Visible = true;
  f.Gauge1->Changed();
  for (size_t i = 0; i < sources.size(); ++i) {
    f.Gauge1->SetProgress(static_cast<int>(i) + 1);
    auto [at, added] = seen.try_emplace(sources[i].text, d.first.size());
    if (added) {
      d.first.push_back(i);
      d.count.push_back(0);
    }
    ++d.count[at->second];
    d.entry.push_back(at->second);
  }
  return d;
}

void HideGauge(TForm1& f) {
  f.Gauge1->Visible = false;
  f.Gauge1->Changed();
}

// Writes the listed verses from row 1 down, each with its repetition count.
void WriteListed(TForm1& f, const std::vector<Verse>& listed, const std::vector<int>& counts) {
  f.StringGrid1->SetRowCount(static_cast<int>(listed.size()) + 1);
  for (size_t r = 0; r < listed.size(); ++r)
    f.WriteVerseRow(static_cast<int>(r) + 1, listed[r].index, listed[r].text, num::Str(counts[r]));
}

// Shows row 1 and sets the status text, or the no-results state when nothing is listed.
void ShowListed(TForm1& f, int rows, const std::u16string& head, const std::u16string& tail = u"") {
  if (rows > 0) {
    f.tormel_4(f.StringGrid1->Cell(4, 1), u"000", false);
    f.StringGrid1->SetRow(1);
    f.Unit1.ze = head + num::Str(rows) + TotalsText(f) + tail;
  } else {
    f.nigatif(0);
  }
}

void ShowRepetitionColumn(TForm1& f) {
  AddRepetitionOption(f);
  f.StringGrid1->SetColWidth(7, 80);
}

void HideRepetitionColumn(TForm1& f) {
  search_frame::RemoveRepetitionOption(f);
  f.StringGrid1->SetColWidth(7, 0);
}

// The commands listing distinct texts: those whose count passes `keep`, at their first
// occurrence, in order of first occurrence, with their counts.
struct Kept {
  std::vector<Verse> verses;
  std::vector<int> counts;
  long long total = 0;
};
template <class Keep>
Kept KeepDistinct(const std::vector<Verse>& sources, const Distinct& d, Keep keep) {
  Kept k;
  for (size_t e = 0; e < d.first.size(); ++e) {
    if (!keep(d.count[e])) continue;
    k.verses.push_back(sources[d.first[e]]);
    k.counts.push_back(d.count[e]);
    k.total += d.count[e];
  }
  return k;
}

constexpr const char16_t* kVerses = u"عدد الآيات ";

// The end of a scan that lists verses with their counts: the rows written with the repetition
// column shown or hidden, row 1 shown with the status text (tail after the totals), the
// commands set, the gauge hidden and the table focused.
void PublishListed(TForm1& f, const std::vector<Verse>& listed, const std::vector<int>& counts,
                   bool repetitionColumn, const std::u16string& tail = u"") {
  const int r = static_cast<int>(listed.size());
  if (r > 0) {
    WriteListed(f, listed, counts);
    if (repetitionColumn) ShowRepetitionColumn(f);
    else HideRepetitionColumn(f);
  }
  ShowListed(f, r, kVerses, tail);
  f.bit(r);
  HideGauge(f);
  f.StringGrid1->SetFocus();
}

}  // namespace

void TForm1::N48Click() {
  const std::vector<Verse> sources = ScopeSources(*this);
  const Distinct d = DistinctTexts(*this, sources);
  const Kept k = KeepDistinct(sources, d, [](int) { return true; });
  const int q = static_cast<int>(k.verses.size());
  if (q > 0) WriteListed(*this, k.verses, k.counts);
  ShowListed(*this, q, kVerses);
  bit(q);
  ShowRepetitionColumn(*this);
  HideGauge(*this);
  StringGrid1->SetFocus();
}

void TForm1::N49Click() {
  const std::vector<Verse> sources = ScopeSources(*this);
  const Distinct d = DistinctTexts(*this, sources);
  // Every occurrence after the first, in source order, with the count of its text.
  std::vector<Verse> later;
  std::vector<int> counts;
  for (size_t i = 0; i < sources.size(); ++i) {
    const size_t e = d.entry[i];
    if (d.first[e] == i) continue;
    later.push_back(sources[i]);
    counts.push_back(d.count[e]);
  }
  PublishListed(*this, later, counts, true);
}

void TForm1::N210Click() {
  const std::vector<Verse> sources = ScopeSources(*this);
  const Distinct d = DistinctTexts(*this, sources);
  const Kept k = KeepDistinct(sources, d, [](int c) { return c > 1; });
  PublishListed(*this, k.verses, k.counts, true, u"    مجموع التكرار " + num::Str(k.total));
}

void TForm1::N310Click() {
  const std::vector<Verse> sources = ScopeSources(*this);
  const Distinct d = DistinctTexts(*this, sources);
  const Kept k = KeepDistinct(sources, d, [](int c) { return c == 1; });
  PublishListed(*this, k.verses, k.counts, false);
}

void TForm1::N51Click() {
  Unit1.s = RichEdit1->Text();
  // The ordering that choosing the first option may start works on these ten rows only; they
  // are overwritten next.
  if (StringGrid1->RowCount() > 11) StringGrid1->SetRowCount(11);
  RadioGroup1->SetItemIndex(0);

  const ui::Strings& variant = ActiveVariant();
  std::vector<Verse> equal;
  for (int k = 1; k <= variant.Count(); ++k)
    if (variant[k - 1] == Unit1.s) equal.push_back({k, variant[k - 1]});
  const int i = static_cast<int>(equal.size());
  // Each of them carries the number of occurrences of its text in the whole text.
  if (i > 0) WriteListed(*this, equal, std::vector<int>(equal.size(), i));
  ShowListed(*this, i, u"    عدد الآيات ");
  bit(i);
  HideRepetitionColumn(*this);
}

void TForm1::N79Click() {
  RichEdit1->SetSelStart(0);
  RadioGroup1->SetItemIndex(0);
  HideRepetitionColumn(*this);

  std::vector<bool> inTable(static_cast<size_t>(text::kVerseCount) + 1, false);
  for (int r = 1; r < StringGrid1->RowCount(); ++r) {
    const int k = CellNumber(*this, 0, r);
    if (k >= 1 && k <= text::kVerseCount) inTable[static_cast<size_t>(k)] = true;
  }
  const ui::Strings& variant = ActiveVariant();
  std::vector<Verse> complement;
  for (int k = 1; k <= text::kVerseCount; ++k)
    if (!inTable[static_cast<size_t>(k)]) complement.push_back({k, variant[k - 1]});
  const int c = static_cast<int>(complement.size());

  if (c > 0) {
    WriteListed(*this, complement, std::vector<int>(complement.size(), 0));
    tormel_4(StringGrid1->Cell(4, 1), u"000", false);
    StringGrid1->SetRow(1);
    const search_frame::Totals t = search_frame::VerseTableTotals(*this);
    Unit1.ze = kVerses + num::Str(c) + u"     مجموع الكلمات " + num::Str(t.words) + u"      مجموع الحروف " +
               num::Str(t.letters);
  } else {
    nigatif(0);
  }
  Label2->Caption = Unit1.ze;
  Label2->Changed();
  RadioGroup1->Enabled = StringGrid1->RowCount() > 2;
  RadioGroup1->Changed();
}
