// The unit-level state of the main window's unit: the flags, texts and lists that every
// command of the main window and of the tool windows shares. One object per program, held by
// the main window (TForm1::Unit1), so a fresh program starts from a fresh state.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class TForm1;

// The surah texts: souar[1] to souar[114], the other entries empty. A rebuild is asked for
// when the main window is shown and at each variant switch, and made when a text is first read
// after it, from what the variant held when it was asked for.
class SurahTexts {
 public:
  using Texts = std::array<std::u16string, 156>;
  std::u16string& operator[](size_t i) {
    build();
    return texts_[i];
  }
  const std::u16string& operator[](size_t i) const {
    build();
    return texts_[i];
  }
  static constexpr size_t size() { return std::tuple_size_v<Texts>; }
  // `fill` writes every text anew when they are next read.
  void BuildLater(std::function<void(Texts&)> fill) { pending_ = std::move(fill); }

 private:
  void build() const {
    if (pending_) std::exchange(pending_, nullptr)(texts_);
  }
  mutable Texts texts_;
  mutable std::function<void(Texts&)> pending_;
};

struct Unit1State {
  // True while the table shows the verse table, False while it shows the surah table.
  bool ayat = false;
  // The active text variant: True = waw joined (ValueListEditor1), False = apart (ValueListEditor2).
  bool waw = false;
  // True from creation until the main window closes; resizes act only while it is True.
  bool clos = false;

  // The surah texts of the active variant: souar[1] to souar[114], every verse followed by one
  // blank; the other entries stay empty.
  SurahTexts souar;

  // The status text: what the status line shows after a command.
  std::u16string ze;

  // The search text (coloured in the verse table while n is 0) and its length; j = 0 means
  // nothing to colour.
  std::u16string s;
  int j = 0;
  // Begin and end phrases of the two-phrase commands, with their lengths.
  std::u16string a, b;
  int X = 0, Y = 0;
  // Two-phrase highlight mode of the display box (colour a and b instead of s); also the
  // letter-split flag of the word statistics.
  bool na3am = false;
  // The phrase-list highlight: ar3ibara2[1] to ar3ibara2[n] (entry 0 unused). While n > 0 the
  // display box colours these phrases instead of s, a, b.
  int n = 0;
  std::vector<std::u16string> ar3ibara2;
  // Highlight phrases of the word preview: ar3ibara3[1] to ar3ibara3[TForm1::ka] (entry 0 unused).
  std::vector<std::u16string> ar3ibara3;

  // Running sum of the letter summation and the letters summed so far (each after one blank).
  int p9 = 0;
  std::u16string t;

  // The letters of the hidden nabra commands.
  std::array<char16_t, 6> nab{};

  // The search box text at the last search.
  std::u16string s_hifdh;
  // The temporary save: search text, text variant, global verse indexes of the rows, and its
  // row count, ordering choice and phrase count.
  std::u16string ss_hifdh;
  bool waw_hifdh = false;
  std::vector<std::u16string> hifdh_jadwal;
  std::array<int, 3> hifdh_ma3lomat{0, 0, 0};

  // The main window; the tool windows reach its controls and methods through it.
  TForm1* Form1 = nullptr;
};
