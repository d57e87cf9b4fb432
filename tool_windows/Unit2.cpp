/*
 * Prepares this dialog with its caption and leaves it hidden.
 */
#include "tool_windows/Unit2.h"

TForm2::TForm2(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form2"), Forms(forms) {
  Caption = u"إختيار آية كريمة";
  Visible = false;
}
