// Unit Unit2: the go-to-verse dialog.
#pragma once

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/form.h"

class TForm2 : public ui::Form {
 public:
  TForm2(ui::Application& app, ProgramForms& forms);

  // The other windows of the program.
  ProgramForms& Forms;
};
