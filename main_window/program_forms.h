// The program's nine windows as every unit reaches them (the instance variables of the units).
// The program object owns the windows and fills this table as it creates them, in creation
// order; a window's constructor may keep the table and look up the ones created before it.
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
  TForm1* Form1 = nullptr;                    // Unit1: the main window
  TForm2* Form2 = nullptr;                    // Unit2: go-to-verse dialog
  TForm3* Form3 = nullptr;                    // Unit3: word table window
  TForm4* Form4 = nullptr;                    // liste: phrase list window
  Tpropose* propose = nullptr;                // propse: about box
  TForm5* Form5 = nullptr;                    // observation: notebook
  TForm6* Form6 = nullptr;                    // Unit6: prime factorisation window
  TIkhtiyar_Souar* Ikhtiyar_Souar = nullptr;  // Ikhtiyar: choose-surahs window
  TForm8* Form8 = nullptr;                    // ayats: choose-verses window
};
