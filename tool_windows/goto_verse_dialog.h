// Unit Unit2: the go-to-verse dialog. The user picks a surah and a verse number, and "موافق"
// moves the main window's table to the row of that verse when the verse is among its rows.
// Its surah list is the one the choose-surahs and choose-verses windows copy when they are
// created, so it is filled in the constructor.
#pragma once

#include <cstdint>
#include <string>

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/list_box.h"

class TForm2 : public ui::Form {
 public:
  TForm2(ui::Application& app, ProgramForms& forms);

  // From right to left, each as tall as the window.
  ui::ListBox* ListBox1 = nullptr;  // the 114 surah labels
  ui::Button* Button1 = nullptr;    // "موافق" (not a default button: Enter does not press it)
  ui::ListBox* ListBox2 = nullptr;  // the verse numbers of the chosen surah

  // The surah (from 0) and the verse (from 0) last clicked, and the global verse index last
  // looked for; kept for the whole run.
  std::uint16_t a = 0;
  std::uint16_t b = 0;
  std::uint16_t g = 0;

  // The label of surah s (1 to 114) as the surah list stores it: the label of the surah
  // tables, except two written without hamza ("021-الانبياء", "087-الاعلى").
  static std::u16string ListLabel(int s);

  void FormCreate();
  void FormShow();
  void ListBox1Click();
  void ListBox2Click();
  void Button1Click();

  // The other windows of the program.
  ProgramForms& Forms;
};
