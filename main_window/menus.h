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

  // MainMenu1, top level.
  ui::MenuItem *N108 = nullptr, *N27 = nullptr, *N44 = nullptr, *N12 = nullptr, *N37 = nullptr,
               *N6 = nullptr, *N20 = nullptr, *N8 = nullptr, *N7 = nullptr;
  // N37: copying to files.
  ui::MenuItem *N26 = nullptr, *N35 = nullptr, *N42 = nullptr, *N36 = nullptr, *N38 = nullptr,
               *N32 = nullptr, *N39 = nullptr, *N40 = nullptr, *N41 = nullptr, *N33 = nullptr,
               *N34 = nullptr;
  // N20: surah statistics.
  ui::MenuItem *N24 = nullptr, *N25 = nullptr, *N31 = nullptr, *N01 = nullptr;
  // N8: verse statistics.
  ui::MenuItem *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N16 = nullptr, *N5 = nullptr,
               *N4 = nullptr, *N46 = nullptr, *N51 = nullptr, *N77 = nullptr, *N50 = nullptr,
               *N48 = nullptr, *N49 = nullptr, *N210 = nullptr, *N310 = nullptr;
  // N7: word and letter statistics.
  ui::MenuItem *N9 = nullptr, *N10 = nullptr, *N11 = nullptr, *N19 = nullptr, *N17 = nullptr,
               *N18 = nullptr, *N02 = nullptr, *N43 = nullptr, *N45 = nullptr, *N14 = nullptr,
               *N13 = nullptr, *N15 = nullptr, *N21 = nullptr, *N22 = nullptr, *N28 = nullptr,
               *N23 = nullptr, *N29 = nullptr, *N30 = nullptr, *N78 = nullptr;

  // PopupMenu1, the table.
  ui::MenuItem *N73 = nullptr, *N79 = nullptr, *N84 = nullptr, *N83 = nullptr, *N97 = nullptr,
               *N98 = nullptr, *N58 = nullptr, *N59 = nullptr, *N66 = nullptr, *N85 = nullptr,
               *N93 = nullptr, *N94 = nullptr, *N95 = nullptr, *N91 = nullptr, *N96 = nullptr,
               *N101 = nullptr, *N82 = nullptr, *N47 = nullptr;
  // N58: keep a range.
  ui::MenuItem *N74 = nullptr, *N56 = nullptr, *N55 = nullptr, *N57 = nullptr, *N52 = nullptr,
               *N53 = nullptr, *N54 = nullptr;
  // N59: exclude a range.
  ui::MenuItem *N75 = nullptr, *N60 = nullptr, *N61 = nullptr, *N62 = nullptr, *N63 = nullptr,
               *N64 = nullptr, *N65 = nullptr;
  // N66: divisible by.
  ui::MenuItem *N76 = nullptr, *N67 = nullptr, *N68 = nullptr, *N69 = nullptr, *N70 = nullptr,
               *N71 = nullptr, *N72 = nullptr;

  // PopupMenu2, the letter box.
  ui::MenuItem *N80 = nullptr, *N87 = nullptr, *N111 = nullptr, *N92 = nullptr, *N90 = nullptr,
               *N109 = nullptr, *N113 = nullptr, *N110 = nullptr, *N81 = nullptr, *N112 = nullptr,
               *N89 = nullptr, *N107 = nullptr;

  // PopupMenu3, the search button.
  ui::MenuItem *N86 = nullptr, *N88 = nullptr, *N104 = nullptr;

  // PopupMenu4, the display box.
  ui::MenuItem *N103 = nullptr, *N99 = nullptr, *N105 = nullptr, *N106 = nullptr, *N102 = nullptr,
               *Copy1 = nullptr, *N100 = nullptr;
};

// Builds every menu and item onto the form, with names, captions, shortcuts, hints, starting
// states and on/off switches; the commands are connected by the window afterwards. The main
// menu becomes the form's Menu. N6 keeps its design caption here; the window's creation
// replaces it.
void BuildUnit1Menus(ui::Form& form, Unit1Menus& menus);
