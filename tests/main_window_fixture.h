// A fresh program with its main window shown (the first verse in the display box), driven by a
// scripted host, for the suites of the menus, keys and selection statistics.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "main_window/main_window.h"
#include "text/tri.h"
#include "ui/scripted_host.h"

class ShownMainWindow : public ::testing::Test {
 protected:
  ui::ScriptedHost host;
  app::Project1 program{host};
  TForm1& f = program.Form1();

  void SetUp() override {
    f.Show();
    f.Resized(1600, 1000);
  }

  ui::StringGrid& grid() { return *f.StringGrid1; }
  const std::u16string& status() { return f.Label2->Caption; }
  const ui::Strings& letters() { return f.ListBox1->Items; }
  // The index of the letter box line of a letter, -1 when none.
  int letterLine(char16_t letter) {
    for (int i = 0; i < letters().Count(); ++i)
      if (Tri::khalam(letters()[i]) == std::u16string(1, letter)) return i;
    return -1;
  }
  // Replaces an item's command by a probe that counts its runs.
  void probe(ui::MenuItem* item, int& runs) { item->OnClick = [&runs] { ++runs; }; }
  // The no-results state as a command that found nothing leaves it.
  void noResults() {
    f.nigatif(0);
    f.bit(0);
  }
};
