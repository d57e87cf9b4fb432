// The display box and the letter box: showing a verse or a surah with its letter counts, and
// colouring the hits red.
#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "text/tri.h"
#include "tool_windows/phrase_list_matching.h"

namespace {

constexpr const char16_t* kLillah = u"لله";
constexpr const char16_t* kSeparator = u"--------------";

}  // namespace

void TForm1::style() {
  MuteSelectionStats quiet(*this);
  RichEdit1->HideSelection = true;
  RichEdit1->SelectAll();
  RichEdit1->SetSelAttributes(ui::clBlack, 0);
}

void TForm1::ColourRange(int start, int length) {
  // A range that would begin before the text (a "لله" hit at the very first character) is
  // cut at the first character.
  if (start < 0) {
    length += start;
    start = 0;
  }
  if (length <= 0) return;
  RichEdit1->Select(start, length);
  RichEdit1->SetSelAttributes(ui::clRed, 0);
}

void TForm1::ColourPhrase(const std::u16string& text, const std::u16string& p, int len, bool lillah) {
  // A hit at position pos: the len characters from pos (fewer at the end of the text) equal p.
  if (len <= 0 || p.empty()) return;
  const int size = static_cast<int>(text.size());
  const int plen = static_cast<int>(p.size());
  for (int pos = 0; pos < size; ++pos) {
    const int have = std::min(len, size - pos);
    if (have != plen || text.compare(static_cast<size_t>(pos), static_cast<size_t>(plen), p) != 0) continue;
    if (lillah)
      ColourRange(pos - 1, 4);  // a hit inside "الله" colours the whole word
    else
      ColourRange(pos, len);
  }
}

void TForm1::FillLetterBox(const std::u16string& ss, const std::u16string& cv) {
  // Tally every character in order of first appearance. Where a character stands in the tally
  // is kept by blocks of 256 code units, a block made when its first character comes: a verse
  // or a surah has its characters in two or three blocks.
  struct Tally {
    char16_t ch;
    int count;
  };
  std::vector<Tally> tally;
  using Block = std::array<int, 256>;
  std::array<std::unique_ptr<Block>, 256> place;
  for (char16_t c : ss) {
    std::unique_ptr<Block>& block = place[c >> 8];
    if (!block) {
      block = std::make_unique<Block>();
      block->fill(-1);
    }
    int& at = (*block)[c & 0xFF];
    if (at < 0) {
      at = static_cast<int>(tally.size());
      tally.push_back({c, 0});
    }
    ++tally[static_cast<size_t>(at)].count;
  }

  ui::Strings& lines = ListBox1->Items;
  lines.Clear();
  ListBox1->SetSorted(N87 ? N87->Checked : true);
  lines.Add(kSeparator);
  int letters = 0;
  for (const Tally& t : tally) {
    if (!Tri::is_harf(t.ch)) continue;
    ++letters;
    lines.Add(num::Format(t.count, cv) + u" = " + std::u16string(1, t.ch));
  }
  lines.Insert(0, u"عدد الحروف " + num::Str(letters));
}

void TForm1::StartShowing(const std::u16string& ss, const std::u16string& cv) {
  style();
  RichEdit1->SetText(ss);
  FillLetterBox(ss, cv);
}

void TForm1::FinishShowing() {
  RichEdit1->SetSelStart(0);
  RichEdit1->SetFocus();
  Label2->Caption = Unit1.ze;
  Label2->Changed();
  StringGrid1->SetFocus();
}

void TForm1::tormel_2(const std::u16string& ss, const std::u16string& cv, bool two) {
  if (ss.empty()) return;
  Unit1.na3am = two;
  StartShowing(ss, cv);
  if (Unit1.ayat) {
    MuteSelectionStats quiet(*this);
    if (!two) {
      if (Unit1.j > 0 && Unit1.s != kPlaceholder) ColourPhrase(ss, Unit1.s, Unit1.j, Unit1.s == kLillah);
    } else {
      ColourPhrase(ss, Unit1.a, Unit1.X, Unit1.a == kLillah);
      if (Unit1.a != Unit1.b) ColourPhrase(ss, Unit1.b, Unit1.Y, Unit1.b == kLillah);
    }
  }
  FinishShowing();
}

void TForm1::tormel_3(const std::u16string& ss, const std::u16string& cv) {
  if (ss.empty()) return;
  StartShowing(ss, cv);
  {
    MuteSelectionStats quiet(*this);
    const int last = std::min(Unit1.n, static_cast<int>(Unit1.ar3ibara2.size()) - 1);
    if (last >= 1) {
      // Every occurrence of every phrase is red: the union of their ranges, found for all the
      // phrases at once, is coloured range by range. The search text is the last phrase after.
      const std::span<const std::u16string> phrases(Unit1.ar3ibara2.data() + 1, static_cast<size_t>(last));
      for (const auto& [start, length] : phrase_search::CoveredRanges(ss, phrases)) ColourRange(start, length);
      Unit1.s = Unit1.ar3ibara2[static_cast<size_t>(last)];
    }
  }
  FinishShowing();
}

void TForm1::tormel_4(const std::u16string& ss, const std::u16string& cv, bool) {
  if (Unit1.n > 0)
    tormel_3(ss, cv);
  else
    tormel_2(ss, cv, Unit1.na3am);
}

void TForm1::tormel_5(int n) {
  if (RichEdit1->Text().empty()) return;
  if (n < 1 || n >= StringGrid1->RowCount()) return;
  if (Unit1.ayat) {
    tormel_4(StringGrid1->Cell(4, n), u"000", Unit1.na3am);
  } else {
    std::optional<int> surah = Tri::parse_number(StringGrid1->Cell(1, n));
    if (!surah || *surah < 1 || *surah > Tri::kSurahCount) return;
    tormel_4(Unit1.souar[static_cast<size_t>(*surah)], u"0000", Unit1.na3am);
  }
}

void TForm1::StringGrid1SelectCell(int, int ARow, bool& CanSelect) {
  tormel_5(ARow);
  CanSelect = true;
}
