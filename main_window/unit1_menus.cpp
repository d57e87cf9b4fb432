/*
 * Has the form create the main menu and five popup menus, keeping each one's address in the struct
 * for later use.
 */
#include "main_window/unit1_menus.h"

void BuildUnit1Menus(ui::Form& form, Unit1Menus& menus) {
  menus.MainMenu1 = &form.MakeMainMenu(u"MainMenu1");
  menus.PopupMenu1 = &form.MakePopupMenu(u"PopupMenu1");
  menus.PopupMenu2 = &form.MakePopupMenu(u"PopupMenu2");
  menus.PopupMenu3 = &form.MakePopupMenu(u"PopupMenu3");
  menus.PopupMenu4 = &form.MakePopupMenu(u"PopupMenu4");
  menus.PopupMenu5 = &form.MakePopupMenu(u"PopupMenu5");
}
