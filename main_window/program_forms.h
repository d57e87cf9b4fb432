// The program's nine windows as every unit reaches them (the instance variables of the units).
// The program object owns the windows and fills this table as it creates them, in creation
// order; a window's constructor may keep the table and look up the ones created before it.
// Each window's class keeps the name its unit gives it; the comment names the file it lives in.
#pragma once

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class Tpropose;
class TForm5;
class TForm6;
class TIkhtiyar_Souar;
class TForm8;

struct ProgramForms {
  TForm1* Form1 = nullptr;                    // main_window/main_window.h
  TForm2* Form2 = nullptr;                    // tool_windows/goto_verse_dialog.h
  TForm3* Form3 = nullptr;                    // tool_windows/word_table_window.h
  TForm4* Form4 = nullptr;                    // tool_windows/phrase_list_window.h
  Tpropose* propose = nullptr;                // tool_windows/about_box.h
  TForm5* Form5 = nullptr;                    // tool_windows/notebook_window.h
  TForm6* Form6 = nullptr;                    // tool_windows/factorisation_window.h
  TIkhtiyar_Souar* Ikhtiyar_Souar = nullptr;  // tool_windows/choose_surahs_window.h
  TForm8* Form8 = nullptr;                    // tool_windows/choose_verses_window.h
};
