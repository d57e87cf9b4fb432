// Unit Unit6: the prime factorisation window (no border, no title bar).
#pragma once

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/form.h"

class TForm6 : public ui::Form {
 public:
  TForm6(ui::Application& app, ProgramForms& forms);

  // The other windows of the program.
  ProgramForms& Forms;
};
