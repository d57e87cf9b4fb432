// The menus of the main window as data: MainMenu1, PopupMenu1 to PopupMenu5 and every item,
// reachable by its own name (TForm1 inherits these members).
#pragma once

#include "ui/form.h"
#include "ui/menu.h"

struct Unit1Menus {
  ui::MainMenu* MainMenu1 = nullptr;
  ui::PopupMenu* PopupMenu1 = nullptr;  // the table's context menu
  ui::PopupMenu* PopupMenu2 = nullptr;  // the letter box's context menu
  ui::PopupMenu* PopupMenu3 = nullptr;  // the search button's context menu
  ui::PopupMenu* PopupMenu4 = nullptr;  // the display box's context menu
  ui::PopupMenu* PopupMenu5 = nullptr;  // the search box's (empty) context menu
};

// Builds every menu and item onto the form, with names, captions, shortcuts and starting
// states; the commands are connected by the window afterwards.
void BuildUnit1Menus(ui::Form& form, Unit1Menus& menus);
