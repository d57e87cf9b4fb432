// Unit Unit3: the word table window. The word statistics of the main window fill its table of
// distinct words (first-appearance number, order number, word, letters, occurrences) and show
// it modally; the window previews the selected word with its letters counted and the looked-for
// parts in red, orders and filters its rows, builds the complementary word table, hands its
// words to the phrase list and exports the table.
#pragma once

#include <functional>
#include <string>

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/menu.h"
#include "ui/rich_edit.h"
#include "ui/string_grid.h"

// The unit-level state of Unit3.
struct Unit3State {
  // True while the table is known to be in first-appearance order.
  bool awal = false;
};

class TForm3 : public ui::Form {
 public:
  TForm3(ui::Application& app, ProgramForms& forms);

  // The summary line of a table without words.
  static constexpr const char16_t* kNoResults = u"لا يوجد نتائج";

  // ------------------------------------------------------------------ components
  // From the top: RichEdit1 (word preview), Label2 (summary line), ListBox1 (letters of the
  // previewed word), BitBtn1 (export), Gauge1; below them RadioGroup1 at the left side and
  // StringGrid1 filling the rest.
  ui::RichEdit* RichEdit1 = nullptr;
  ui::Label* Label2 = nullptr;
  ui::ListBox* ListBox1 = nullptr;
  ui::Button* BitBtn1 = nullptr;
  ui::Gauge* Gauge1 = nullptr;
  ui::RadioGroup* RadioGroup1 = nullptr;  // word order selector
  ui::StringGrid* StringGrid1 = nullptr;  // word table; context menu PopupMenu1

  // The grid's context menu and its items, in menu order.
  ui::PopupMenu* PopupMenu1 = nullptr;
  ui::MenuItem *N1 = nullptr, *N23 = nullptr, *N24 = nullptr, *N18 = nullptr, *N22 = nullptr,
               *N25 = nullptr, *N19 = nullptr, *N15 = nullptr, *N21 = nullptr, *N3 = nullptr,
               *N4 = nullptr, *N5 = nullptr, *N16 = nullptr, *N17 = nullptr, *N2 = nullptr,
               *N20 = nullptr;
  // Keep a range (N3), exclude a range (N4), divisibility (N5): order number, letters, occurrences.
  ui::MenuItem *N12 = nullptr, *N13 = nullptr, *N14 = nullptr;
  ui::MenuItem *N9 = nullptr, *N10 = nullptr, *N11 = nullptr;
  ui::MenuItem *N8 = nullptr, *N6 = nullptr, *N7 = nullptr;

  Unit3State Unit3;
  // The other windows of the program.
  ProgramForms& Forms;

  // ------------------------------------------------------------------ window

  void FormCreate();
  void FormShow();
  void FormKeyDown(ui::Word& Key, ui::TShiftState Shift);
  void FormKeyPress(char16_t& Key);
  void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
  void PopupMenu1Popup();

  // Shows ss in the word preview: its letters counted in the letter list, the highlight
  // phrases of the main window's word statistics in red.
  void vostrel(const std::u16string& ss);
  // The no-results state: one empty row, no preview, "لا يوجد نتائج".
  void NoResults();
  // Keeps the data rows for which keep(row) holds, renumbered from 1, and recomputes the
  // summary line; selects `select` (row 1 when 0) among the rows that remain.
  void Compact(const std::function<bool(int)>& keep, int select = 0);

  // ------------------------------------------------------------------ commands

  void N1Click();              // reverse the rows
  void StringGrid1DblClick();  // the previewed word to the search box and the phrase list
  void N18Click();             // add the words not yet in the phrase list
  void idafakol2();            // add all words to the phrase list
  void N22Click();             // clear the phrase list, then add all words
  void N25Click();             // clear the phrase list
  void N19Click();             // show the phrase list window
  void N17Click();             // the prime factorisation window
  void N2Click();              // the calculator
  void N20Click();             // the notebook
  void BitBtn1Click();         // export the table

  // ------------------------------------------------------------------ orders, filters, complement

  void RadioGroup1Click();
  // Range keep (codes 1 to 3) or exclusion (4 to 6) on the order number, letters or occurrences.
  void farz_kalimat(ui::Word q, const std::u16string& v, const std::u16string& c);
  // Divisibility (codes 1 to 3) of the order number, letters or occurrences.
  void qabilia_kisma(ui::Word q);
  void N21Click();  // delete the selected words
  void N23Click();  // the complementary word table
};
