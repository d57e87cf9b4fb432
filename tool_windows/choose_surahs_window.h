// Unit Ikhtiyar: the choose-surahs window. The user picks surahs from the list of all 114, and
// "موافق" narrows the main window's table, verse table or surah table, to the rows of those
// surahs in their current order and recomputes the status line. The list is a copy of the
// go-to-verse dialog's, taken when the window is created; the selection stays between showings.
//
// Layout, top to bottom: Label1, ListBox1 (8 columns), Panel1 with BitBtn1 (right), CheckBox1
// and BitBtn2 (left).
#pragma once

#include <string>

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/list_box.h"

class TIkhtiyar_Souar : public ui::Form {
 public:
  TIkhtiyar_Souar(ui::Application& app, ProgramForms& forms);

  // The label's text without a count.
  static constexpr const char16_t* kPrompt = u"حدد السُور التي تريدها في الجدول";

  ui::Label* Label1 = nullptr;
  ui::ListBox* ListBox1 = nullptr;  // the surah labels, item k-1 = surah k; multi-select
  ui::Panel* Panel1 = nullptr;
  ui::Button* BitBtn1 = nullptr;      // "موافق": apply the choice
  ui::Button* BitBtn2 = nullptr;      // "إلغاء": close
  ui::CheckBox* CheckBox1 = nullptr;  // Ctrl and Shift extend the selection while ticked

  void FormCreate();
  void ListBox1Click();   // the label shows the number of chosen surahs
  void CheckBox1Click();  // extended selection follows the check box
  void BitBtn1Click();
  void BitBtn2Click();

  // The other windows of the program.
  ProgramForms& Forms;
};
