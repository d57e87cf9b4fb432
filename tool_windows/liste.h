// Unit liste: the phrase list window.
#pragma once

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/list_box.h"

class TForm4 : public ui::Form {
 public:
  TForm4(ui::Application& app, ProgramForms& forms);

  // The phrases, one per line (the multi-phrase searches and the letter box read them).
  ui::ListBox* ListBox1 = nullptr;

  // The other windows of the program.
  ProgramForms& Forms;
};
