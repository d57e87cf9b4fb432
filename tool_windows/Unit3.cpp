/*
 * Gives the window its caption and keeps it initially hidden.
 */
#include "tool_windows/Unit3.h"

TForm3::TForm3(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form3"), Forms(forms) {
  Caption = u"فرز الكلمات";
  Visible = false;
}
