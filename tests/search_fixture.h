// The shown main window of main_window_fixture.h with helpers for its grid, its entry box and its
// keys, for the suites of the phrase search, the verse statistics and the locators.
#pragma once

#include "main_window_fixture.h"

class MainWindowTest : public ShownMainWindow {
 protected:
  int rows() { return grid().RowCount(); }
  const std::u16string& cell(int col, int row) { return grid().Cell(col, row); }
  int number(int col, int row) { return Tri::parse_number(cell(col, row)).value_or(-1); }
  // The sum of a number column over the data rows.
  long long columnSum(int col) {
    long long s = 0;
    for (int r = 1; r < rows(); ++r) s += number(col, r);
    return s;
  }
  void type(const std::u16string& text) { f.Edit1->Text = text; }
  // A key as the front end delivers it: the key-down, then its character if it has one.
  void press(ui::Word key, ui::TShiftState shift = 0) { f.KeyDown(key, shift); }
  void pressChar(char16_t ch) { f.KeyPress(ch); }
  bool hasSixthOption() { return f.RadioGroup1->Items.Count() == 6; }
};
