/*
 * Makes the window borderless and hidden, keeping the shared forms.
 */
#include "tool_windows/Unit6.h"

TForm6::TForm6(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form6"), Forms(forms) {
  BorderStyle = ui::TBorderStyle::bsNone;
  Visible = false;
}
