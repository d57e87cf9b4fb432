/*
 * Sets up the window hidden, with a caption and the shared forms.
 */
#include "tool_windows/Ikhtiyar.h"

TIkhtiyar_Souar::TIkhtiyar_Souar(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Ikhtiyar_Souar"), Forms(forms) {
  Caption = u"إختيار سُور من الجدول";
  Visible = false;
}
