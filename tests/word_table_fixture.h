// The shown main window with the word table window it fills, for the suites of the word statistics
// and of the word table window.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search_fixture.h"
#include "tool_windows/word_table_window.h"

class WordTableWindowTest : public MainWindowTest {
 protected:
  TForm3& w = program.Form3();

  ui::StringGrid& table() { return *w.StringGrid1; }
  int wordRows() { return table().RowCount() - 1; }
  const std::u16string& word(int r) { return table().Cell(2, r); }
  std::vector<std::u16string> words() {
    std::vector<std::u16string> out;
    for (int r = 1; r < table().RowCount(); ++r) out.push_back(word(r));
    return out;
  }
  // The word table's no-results state: one empty row, the message, nothing shown or listed.
  void expectNoResults() {
    EXPECT_EQ(table().RowCount(), 2);
    EXPECT_EQ(word(1), u"");
    EXPECT_EQ(w.Label2->Caption, u"لا يوجد نتائج");
    EXPECT_TRUE(w.RichEdit1->Text().empty());
    EXPECT_EQ(w.ListBox1->Count(), 0);
  }
};
