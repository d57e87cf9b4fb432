// The keys that the main window reads before its controls. Menu shortcuts and the two edit
// actions are handled before these (by the window's key routing).
#include "main_window/main_window.h"

namespace {

// Runs the command an item is connected to, as a direct call of its handler does (whatever
// the item's own state).
void Run(ui::MenuItem* item) {
  if (item && item->OnClick) item->OnClick();
}

}  // namespace

void TForm1::FormKeyDown(ui::Word& Key, ui::TShiftState Shift) {
  switch (Key) {
    case ui::VK_DELETE:
      // Whatever control has the focus, the search box included; the key goes on to it.
      if (DisplayHoldsText()) Run(Unit1.ayat ? N97 : N98);
      break;
    case ui::VK_F2: BitBtn5->Click(); break;
    case ui::VK_F3: BitBtn3->Click(); break;
    case ui::VK_F4: BitBtn2->Click(); break;
    case ui::VK_F5: BitBtn4->Click(); break;
    case ui::VK_RETURN:
      if (Shift == ui::ssCtrl) {
        Run(N86);
        Key = 0;
      }
      break;
    default: break;
  }
}

void TForm1::FormKeyPress(char16_t& Key) {
  switch (Key) {
    case u'\r':
      if (BitBtn1->OnClick) BitBtn1->OnClick();
      Key = 0;
      break;
    case u'+':
      Edit1->SetFocus();
      Edit1->SelectAll();
      Key = 0;
      break;
    case u'-':
      StringGrid1->SetFocus();
      Key = 0;
      break;
    case u'*':
      RichEdit1->SetFocus();
      Key = 0;
      break;
    default: break;
  }
}
