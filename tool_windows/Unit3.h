// Unit Unit3: the word table window.
#pragma once

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/form.h"

class TForm3 : public ui::Form {
 public:
  TForm3(ui::Application& app, ProgramForms& forms);

  // The other windows of the program.
  ProgramForms& Forms;
};
