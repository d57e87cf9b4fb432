/*
 * Sets up the hidden about box with its title caption.
 */
#include "tool_windows/propse.h"

Tpropose::Tpropose(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"propose"), Forms(forms) {
  Caption = u"حول البرنامج - الإصدار الثاني";
  Visible = false;
}
