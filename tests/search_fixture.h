// A fresh program with its main window shown, driven by a scripted host, for the suites of the
// phrase search, the verse statistics and the locators.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/project1.h"
#include "main_window/tform1.h"
#include "text/tri.h"
#include "ui/scripted_host.h"

class MainWindowTest : public ::testing::Test {
 protected:
  ui::ScriptedHost host;
  app::Project1 program{host};
  TForm1& f = program.Form1();

  void SetUp() override {
    f.Show();
    f.Resized(1600, 1000);
  }

  ui::StringGrid& grid() { return *f.StringGrid1; }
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
