// Unit observation: the notebook.
#pragma once

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/form.h"

class TForm5 : public ui::Form {
 public:
  TForm5(ui::Application& app, ProgramForms& forms);

  // The other windows of the program.
  ProgramForms& Forms;
};
