// The phrase list window: its layout, its menu, and the commands that add, delete, clear, save
// and load phrases. The multi-phrase searches of its menu are in phrase_list_searches.cpp.
#include "tool_windows/phrase_list_window.h"

#include <algorithm>

#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "tool_windows/phrase_list_matching.h"

// Builds the window's menu and controls and ties their events to a few commands that work on one
// store, the items of ListBox1. Adding goes through idhafa from both the button and Enter, and
// deleting goes through BitBtn2Click from the button, the menu and the Delete key. Loading
// replaces the items as a whole and brings the encoding a later save writes in. Each command that
// changes the items also rewrites the count in Label1, and the searches read the items straight
// from the list box.
TForm4::TForm4(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form4"), Forms(forms) {
  Caption = u"قائمة العبارات";
  Visible = false;
  BorderStyle = ui::TBorderStyle::bsDialog;
  MinimizeButton = true;
  Position = ui::TPosition::poMainFormCenter;
  ClientWidth = 285;
  KeyPreview = true;
  Font.Name = u"Times New Roman";
  // The menu comes first because BuildLayout hands PopupMenu1 to the button and the list box; in
  // the other order they would get a pointer not yet set.
  BuildMenu();
  BuildLayout();

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnKeyPress = [this](char16_t& key) { FormKeyPress(key); };
  Edit1->OnEnter = [this] { Edit1Enter(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

void TForm4::BuildMenu() {
  PopupMenu1 = &MakePopupMenu(u"PopupMenu1");
  PopupMenu1->AutoHotkeys = false;
  ui::MenuItem& root = PopupMenu1->Items;
  N4 = &root.Add(u"N4", u"عرض الآيات التي يوجد بها إحدى العبارات على الأقل");
  N5 = &root.Add(u"N5", u"عرض الآيات التي يوجد بها كل العبارات معا");
  N8 = &root.Add(u"N8", u"-");
  N1 = &root.Add(u"N1", u"عرض الآيات التي تبدأ بإحدى العبارات");
  N2 = &root.Add(u"N2", u"عرض الآيات التي تنتهي بإحدى العبارات");
  N3 = &root.Add(u"N3", u"عرض الآيات التي تبدأ و تنتهي بإحدى العبارات");
  N6 = &root.Add(u"N6", u"-");
  N9 = &root.Add(u"N9", u"حفظ القائمة الحالية تحت إسم ...");
  N11 = &root.Add(u"N11", u"فتح قائمة محفوظة سابقا");
  N13 = &root.Add(u"N13", u"عرض كل آيات القرآن الكريم في الجدول");
  N12 = &root.Add(u"N12", u"-");
  N10 = &root.Add(u"N10", u"حذف العبارة المختارة");
  N7 = &root.Add(u"N7", u"مسح كل ما في القائمة");

  PopupMenu1->OnPopup = [this] { PopupMenu1Popup(); };
  N4->OnClick = [this] { N4Click(); };
  N5->OnClick = [this] { N5Click(); };
  N1->OnClick = [this] { N1Click(); };
  N2->OnClick = [this] { N2Click(); };
  N3->OnClick = [this] { N3Click(); };
  N9->OnClick = [this] { N9Click(); };
  N11->OnClick = [this] { N11Click(); };
  N13->OnClick = [this] { N13Click(); };
  N10->OnClick = [this] { BitBtn2Click(); };
  N7->OnClick = [this] { N7Click(); };
}

void TForm4::BuildLayout() {
  const ui::TFont maroon = ui::TimesNewRoman(24, ui::clMaroon);

  Label1 = &MakeStacked<ui::Label>(u"Label1", ui::TAlign::alTop, 36);
  Label1->Alignment = ui::TAlignment::taCenter;
  Label1->Font = ui::TimesNewRoman(29, ui::clMaroon);

  RadioGroup1 = &MakeStacked<ui::RadioGroup>(u"RadioGroup1", ui::TAlign::alTop, 48);
  RadioGroup1->Font = Font;
  // The two buttons share the frame's halves: RadioButton1 on the left, RadioButton2 on the right.
  RadioButton1 = &Make<ui::RadioButton>(u"RadioButton1", RadioGroup1);
  RadioButton1->SetBounds(8, 16, 129, 24);
  RadioButton1->Caption = u"لا يَهُم";
  RadioButton1->Font = ui::TimesNewRoman(19);
  RadioButton2 = &Make<ui::RadioButton>(u"RadioButton2", RadioGroup1);
  RadioButton2->SetBounds(148, 16, 129, 24);
  RadioButton2->Caption = u"مُستقلة";
  RadioButton2->Font = RadioButton1->Font;
  // Independent matching is the default: the searches read this button's state as their
  // `independent` flag.
  RadioButton2->SetChecked(true);

  Edit1 = &MakeStacked<ui::Edit>(u"Edit1", ui::TAlign::alTop, 40);
  Edit1->Font = ui::TimesNewRoman(27);
  // The placeholder is real text in the box, which is why idhafa has to turn it away as it does an
  // empty entry.
  Edit1->Text = kPlaceholder;
  Edit1->Hint = u"أكتب الكلمة أو العبارة التي تريد البحث عنها ثم إضغط عل  Enter أو الزر الموالي";
  // The main window's empty context menu: a right click shows no menu.
  if (Forms.Form1) Edit1->Popup = Forms.Form1->PopupMenu5;

  BitBtn1 = &MakeStacked<ui::Button>(u"BitBtn1", ui::TAlign::alTop, 36);
  BitBtn1->Font = maroon;
  BitBtn1->Caption = u"إضافة العبارة إلى القائمة";
  BitBtn1->Popup = PopupMenu1;

  ListBox1 = &Make<ui::ListBox>(u"ListBox1");
  ListBox1->Align = ui::TAlign::alClient;
  ListBox1->MultiSelect = true;
  ListBox1->ItemHeight = 31;
  ListBox1->Font = ui::TimesNewRoman(24);
  ListBox1->Hint = u"لمزيد من الخيارات إضغط زر الفأرة الأيمن";
  ListBox1->Popup = PopupMenu1;

  BitBtn2 = &MakeStacked<ui::Button>(u"BitBtn2", ui::TAlign::alBottom, 36);
  BitBtn2->Font = maroon;
  BitBtn2->Caption = u"حذف العبارة المختارة";
}

// ---------------------------------------------------------------- window events

void TForm4::FormCreate() {
  FitScreenHeight();
}

// Each showing puts the placeholder back, dropping a half-typed phrase, while the list keeps its
// items. Focus goes to the list, so the keyboard layout is not switched until the user enters the
// box.
void TForm4::FormShow() {
  Edit1->Text = kPlaceholder;
  Edit1->SelStart = 0;
  Edit1->SelLength = 0;
  Edit1->Changed();
  ListBox1->SetFocus();
}

void TForm4::Edit1Enter() { App().host().ActivateKeyboardLayout(u"00000401"); }

// On an empty list the command is skipped, so a "0" that N11Click left on the label is not blanked
// by ShowCount.
void TForm4::FormKeyDown(ui::Word& Key, ui::TShiftState) {
  // The key goes on to the focused control (in the entry box it deletes a character too).
  if (Key == ui::VK_DELETE && ListBox1->Count() > 0) N10Click();
}

void TForm4::FormKeyPress(char16_t& Key) {
  // Enter adds the entry whichever control has the focus; zeroing Key keeps the character from
  // reaching that control.
  if (Key == u'\r') {
    BitBtn1Click();
    Key = 0;
  } else if (Key == u'+') {
    Edit1->SetFocus();
    // With everything selected, the next character typed replaces the old entry. The plus itself
    // is swallowed, so it cannot be typed into a phrase.
    Edit1->SelectAll();
    Key = 0;
  }
}

// ---------------------------------------------------------------- the phrase list

void TForm4::ShowCount() {
  Label1->Caption = ListBox1->Count() > 0 ? num::Str(ListBox1->Count()) : u"";
  Label1->Changed();
}

// Unlike ShowCount, which leaves the label blank for an empty list, this writes the number even
// when it is 0.
void TForm4::WriteCount(long long count) {
  Label1->Caption = num::Str(count);
  Label1->Changed();
}

void TForm4::idhafa(const std::u16string& s) {
  if (s.empty() || s == kPlaceholder) return;
  // Exact, case-sensitive comparison of the whole text.
  const auto& items = ListBox1->Items.items();
  const auto found = std::find(items.begin(), items.end(), s);
  if (found != items.end()) {
    // The entry already in the list is selected before the message appears, to show which one it
    // is; the typed text stays in the box for correction.
    ListBox1->SetSelected(static_cast<int>(found - items.begin()), true);
    App().host().ShowMessage(u"هذه العبارة سبق وأن أضيفت");
    return;
  }
  // The phrase must be added before the box is cleared: BitBtn1Click passes Edit1->Text by
  // reference, so s is that very string and would be empty afterwards.
  ListBox1->Items.Add(s);
  Edit1->Text.clear();
  Edit1->SelectAll();
  ShowCount();
}

void TForm4::BitBtn1Click() { idhafa(Edit1->Text); }

void TForm4::BitBtn2Click() {
  ListBox1->DeleteSelected();
  ShowCount();
}

void TForm4::N10Click() { BitBtn2Click(); }

void TForm4::N7Click() {
  ListBox1->Items.Clear();
  Label1->Caption.clear();
  Label1->Changed();
  // A search stores its phrase count here beside its copy of the list. Only the count is reset;
  // the copied strings stay until the next search writes over them. Deleting single phrases leaves
  // both as they were.
  if (Forms.Form1) Forms.Form1->Unit1.n = 0;
  // Nothing is coloured by the list any more: what its colouring kept goes.
  phrase_search::ForgetCover();
}

void TForm4::N13Click() { Forms.Form1->BitBtn3Click(); }

void TForm4::N9Click() {
  SaveDialog1.Save = true;
  std::u16string chosen;
  if (!App().host().FileDialog(SaveDialog1, chosen)) return;
  SaveDialog1.FileName = chosen;
  // One phrase per line, in the encoding of the last list loaded, so a loaded list goes back as it
  // came. The suffix is added only here; the remembered FileName stays without it.
  ui::SaveTextFile(chosen + u".txt", ui::JoinLines(ListBox1->Items.items()), ListEncoding);
}

void TForm4::N11Click() {
  OpenDialog1.Save = false;
  std::u16string chosen;
  if (App().host().FileDialog(OpenDialog1, chosen)) {
    OpenDialog1.FileName = chosen;
    ui::TextEncoding found = ui::TextEncoding::Ansi;
    bool damaged = false;
    const std::u16string text = ui::LoadTextFile(chosen, &found, &damaged);
    // The file's lines replace the list rather than join it, and they bypass idhafa's checks, so a
    // loaded list may hold empty or repeated phrases.
    ListBox1->Items.Assign(ui::SplitLines(text));
    ListEncoding = found;
    // Said once, so that nobody saves the replacement marks over the file unawares.
    if (damaged)
      App().host().ShowMessage(u"في الملف " + ui::QuotedName(chosen) +
                               u" بايتات لا تُقرأ نصا، فوُضعت مكانها العلامة \uFFFD في القائمة.");
  }
  // Confirmed or not, the label shows the count, "0" for an empty list.
  WriteCount(ListBox1->Count());
}

void TForm4::PopupMenu1Popup() {
  const bool any = ListBox1->Count() > 0;
  for (int i = 0; i < PopupMenu1->Items.Count(); ++i) {
    ui::MenuItem& item = PopupMenu1->Items[i];
    // With an empty list only N11, the command that loads one, stays visible; even the separators
    // go. Items are told apart by address, so captions and order can change freely.
    item.Visible = any || &item == N11;
  }
}
