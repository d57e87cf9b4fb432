// Unit ayats: the choose-verses window. The user picks verses surah by surah into a list, and
// "عرض الآيات المختارة" shows exactly those verses, in the order picked, as the rows of the main
// window's verse table. The surah list is a copy of the go-to-verse dialog's, taken when the
// window is created; the picked list is emptied every time the window closes.
//
// Layout: Panel1 across the top (BitBtn3 and CheckBox1 on the right, Label1 in the middle,
// BitBtn2 on the left); below it, from right to left, ListBox1 (surahs), ListBox2 (verse
// numbers), BitBtn1 (add) and ListBox3 (the picked list, the rest). ListBox4 is hidden.
#pragma once

#include <cstdint>
#include <string>

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/menu.h"

class TForm8 : public ui::Form {
 public:
  TForm8(ui::Application& app, ProgramForms& forms);

  ui::Panel* Panel1 = nullptr;
  ui::Button* BitBtn3 = nullptr;      // "تحديد كل آيات السورة"
  ui::CheckBox* CheckBox1 = nullptr;  // Ctrl and Shift selection in ListBox2 while ticked
  ui::Label* Label1 = nullptr;        // the number of picked verses, empty for none
  ui::Button* BitBtn2 = nullptr;      // "عرض الآيات المختارة"
  ui::ListBox* ListBox1 = nullptr;    // the 114 surah labels, single selection
  ui::ListBox* ListBox2 = nullptr;    // "1" to the verse count of the clicked surah
  ui::Button* BitBtn1 = nullptr;      // "-----> إضافة"
  ui::ListBox* ListBox3 = nullptr;    // the picked verses: surah label, a blank, verse number
  // Hidden: the global verse index of each line of ListBox3, line for line.
  ui::ListBox* ListBox4 = nullptr;
  ui::PopupMenu* PopupMenu1 = nullptr;  // the picked list's menu
  ui::MenuItem *N1 = nullptr, *N2 = nullptr;

  // The surah (from 0) last clicked, and the first verse of that surah as verses are added.
  std::uint16_t la = 0;
  std::uint16_t g = 0;

  void FormCreate();
  void FormClose(ui::TCloseAction& Action);
  void ListBox1Click();
  void BitBtn3Click();
  void CheckBox1Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void PopupMenu1Popup();
  void N1Click();
  void N2Click();

  // The other windows of the program.
  ProgramForms& Forms;

 private:
  // Label1 after a change of the picked list: its count, empty when none is left.
  void ShowCount();
};
