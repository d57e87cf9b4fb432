// Unit propse: the about box, with the product title, the emblem and the credits.
#pragma once

#include <string>

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/rich_edit.h"

class Tpropose : public ui::Form {
 public:
  Tpropose(ui::Application& app, ProgramForms& forms);

  // The name of the emblem among the program's built-in pictures. The program carries no
  // picture of that name yet: the front end then shows the emblem's place empty.
  static constexpr const char16_t* kEmblem = u"emblem";

  ui::Label* Label1 = nullptr;        // the product title
  ui::Image* Image1 = nullptr;        // the emblem
  ui::RichEdit* RichEdit1 = nullptr;  // the credits, read-only

  // Sets the title and puts the credits' caret at the start of their second line.
  void FormShow();

  // The credits text stored with the window, lines separated by CR LF; its first line holds
  // one blank.
  static std::u16string CreditsText();

  // The other windows of the program.
  ProgramForms& Forms;
};
