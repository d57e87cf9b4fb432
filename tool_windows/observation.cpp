/*
 * Builds a hidden notebook window that keeps the forms reference.
 */
#include "tool_windows/observation.h"

TForm5::TForm5(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form5"), Forms(forms) {
  Caption = u"دفتر الملاحظات";
  Visible = false;
}
