// Unit liste: the phrase list window.
#pragma once

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/form.h"

class TForm4 : public ui::Form {
 public:
  TForm4(ui::Application& app, ProgramForms& forms);

  // The other windows of the program.
  ProgramForms& Forms;
};
