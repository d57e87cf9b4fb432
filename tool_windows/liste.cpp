/*
 * Builds the window hidden, with one list box filling its client area.
 */
#include "tool_windows/liste.h"

TForm4::TForm4(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form4"), Forms(forms) {
  Caption = u"قائمة العبارات";
  Visible = false;
  ListBox1 = &Make<ui::ListBox>(u"ListBox1");
  ListBox1->Align = ui::TAlign::alClient;
}
