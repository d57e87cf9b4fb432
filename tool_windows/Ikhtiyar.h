// Unit Ikhtiyar: the choose-surahs window.
#pragma once

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/form.h"

class TIkhtiyar_Souar : public ui::Form {
 public:
  TIkhtiyar_Souar(ui::Application& app, ProgramForms& forms);

  // The other windows of the program.
  ProgramForms& Forms;
};
