/*
 * Creates the window hidden, storing its caption and forms reference.
 */
#include "tool_windows/ayats.h"

TForm8::TForm8(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form8"), Forms(forms) {
  Caption = u"إختيار آيات لعرضها في الجدول";
  Visible = false;
}
