// Connects the main window's menu items to their commands, the menus to their opening rules,
// and the window's keys and the display box, status line and letter box events to their
// handlers. A command family that arrives later connects its items here.
#include "main_window/main_window.h"

void TForm1::wire_menus() {
  auto on = [](ui::MenuItem* item, std::function<void()> command) { item->OnClick = std::move(command); };

  // Opening rules.
  on(N37, [this] { N37Click(); });
  on(N8, [this] { N8Click(); });
  on(N7, [this] { N7Click(); });
  on(N20, [this] { N20Click(); });
  PopupMenu1->OnPopup = [this] { PopupMenu1Popup(); };
  PopupMenu2->OnPopup = [this] { PopupMenu2Popup(); };

  // Letters of the table and the letter box's menu. N87 is a switch without a command: the
  // letter box reads it at its next filling.
  on(N6, [this] { N6Click(); });
  on(N80, [this] { N80Click(); });
  on(N89, [this] { N89Click(); });
  on(N107, [this] { N107Click(); });

  // The display box's menu: the two edit actions.
  on(Copy1, [this] { EditCopy1Execute(); });
  on(N100, [this] { EditSelectAll1Execute(); });

  // The search switches (N104 has no command of its own) and the search of the rows in the table.
  on(N86, [this] { N86Click(); });
  on(N88, [this] { N88Click(); });
  // Verse statistics and the search for the shown verse.
  on(N1, [this] { N1Click(); });
  on(N2, [this] { N2Click(); });
  on(N3, [this] { N3Click(); });
  on(N5, [this] { N5Click(); });
  on(N4, [this] { N4Click(); });
  on(N46, [this] { N46Click(); });
  on(N77, [this] { N77Click(); });
  // Word and letter locators.
  on(N22, [this] { N22Click(); });
  on(N28, [this] { N28Click(); });
  on(N29, [this] { N29Click(); });
  on(N30, [this] { N30Click(); });

  // Orderings of the table's menu, the temporary save and the row deletion (also Delete).
  on(N84, [this] { N84Click(); });
  on(N73, [this] { N73Click(); });
  on(N93, [this] { N93Click(); });
  on(N94, [this] { N94Click(); });
  on(N97, [this] { N97Click(); });
  on(N98, [this] { N98Click(); });

  // Tool launching: the tool windows, the calculator, the rules-of-counting document and the
  // letter hand-off to the phrase list.
  BitBtn4->OnClick = [this] { BitBtn4Click(); };
  on(N108, [this] { N108Click(); });
  on(N12, [this] { N12Click(); });
  on(N47, [this] { N47Click(); });
  on(N113, [this] { N113Click(); });
  on(N78, [this] { N78Click(); });
  on(N96, [this] { N96Click(); });
  on(N91, [this] { N91Click(); });
  on(N44, [this] { N44Click(); });
  on(N82, [this] { N82Click(); });
  on(N27, [this] { N27Click(); });
  on(N109, [this] { N109Click(); });
  on(N90, [this] { N90Click(); });
  on(N92, [this] { N92Click(); });

  // Word statistics: the word frequency tables and the word selection statistics.
  on(N13, [this] { N13Click(); });
  on(N15, [this] { N15Click(); });
  on(N9, [this] { N9Click(); });
  on(N10, [this] { N10Click(); });
  on(N11, [this] { N11Click(); });
  on(N17, [this] { N17Click(); });
  on(N18, [this] { N18Click(); });
  on(N02, [this] { N02Click(); });
  on(N43, [this] { N43Click(); });
  on(N45, [this] { N45Click(); });

  // Exports to files: the display box, the letter box (also from its own menu), the table and
  // the two text variants.
  on(N26, [this] { N26Click(); });
  on(N35, [this] { N35Click(); });
  on(N81, [this] { N35Click(); });
  on(N36, [this] { N36Click(); });
  on(N38, [this] { N38Click(); });
  on(N39, [this] { N39Click(); });
  on(N40, [this] { N40Click(); });
  on(N33, [this] { N33Click(); });
  on(N34, [this] { N34Click(); });

  // Surah statistics, repetition of verse texts and the complement view.
  on(N24, [this] { N24Click(); });
  on(N25, [this] { N25Click(); });
  on(N31, [this] { N31Click(); });
  on(N01, [this] { N01Click(); });
  on(N48, [this] { N48Click(); });
  on(N49, [this] { N49Click(); });
  on(N210, [this] { N210Click(); });
  on(N310, [this] { N310Click(); });
  on(N51, [this] { N51Click(); });
  on(N79, [this] { N79Click(); });
  // Range, exclusion and divisibility filters of the table's menu.
  on(N74, [this] { N74Click(); });
  on(N56, [this] { N56Click(); });
  on(N55, [this] { N55Click(); });
  on(N57, [this] { N57Click(); });
  on(N52, [this] { N52Click(); });
  on(N53, [this] { N53Click(); });
  on(N54, [this] { N54Click(); });
  on(N75, [this] { N75Click(); });
  on(N60, [this] { N60Click(); });
  on(N61, [this] { N61Click(); });
  on(N62, [this] { N62Click(); });
  on(N63, [this] { N63Click(); });
  on(N64, [this] { N64Click(); });
  on(N65, [this] { N65Click(); });
  on(N76, [this] { N76Click(); });
  on(N67, [this] { N67Click(); });
  on(N68, [this] { N68Click(); });
  on(N69, [this] { N69Click(); });
  on(N70, [this] { N70Click(); });
  on(N71, [this] { N71Click(); });
  on(N72, [this] { N72Click(); });

  // Keys the window reads before its controls.
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnKeyPress = [this](char16_t& key) { FormKeyPress(key); };

  // Display box, status line and letter box.
  RichEdit1->OnSelectionChange = [this] { RichEdit1SelectionChange(); };
  RichEdit1->OnMouseMove = [this](ui::TShiftState shift, int x, int y) { RichEdit1MouseMove(shift, x, y); };
  RichEdit1->OnChange = [this] { RichEdit1Change(); };
  ListBox1->OnClick = [this] { ListBox1Click(); };
  Label2->OnDblClick = [this] { Label2DblClick(); };
  Label2->OnMouseMove = [this](ui::TShiftState shift, int x, int y) { Label2MouseMove(shift, x, y); };
}
