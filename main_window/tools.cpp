// Tool launching: the tool windows shown modally, the desktop calculator, the rules-of-counting
// document, and the hand-off of the letter box's letters to the phrase list window.
#include "main_window/tform1.h"
#include "tool_windows/Ikhtiyar.h"
#include "tool_windows/Unit2.h"
#include "tool_windows/Unit6.h"
#include "tool_windows/ayats.h"
#include "tool_windows/liste.h"
#include "tool_windows/observation.h"
#include "tool_windows/propse.h"

// ---------------------------------------------------------------- tool windows

void TForm1::BitBtn4Click() { Forms.Form2->ShowModal(); }
void TForm1::N108Click() { Forms.propose->ShowModal(); }
void TForm1::N12Click() { Forms.Form6->ShowModal(); }
void TForm1::N47Click() { Forms.Form5->ShowModal(); }
void TForm1::N113Click() { Forms.Form4->ShowModal(); }
void TForm1::N78Click() { Forms.Form4->ShowModal(); }
void TForm1::N96Click() { Forms.Form8->ShowModal(); }
void TForm1::N91Click() { Forms.Ikhtiyar_Souar->ShowModal(); }

// ---------------------------------------------------------------- calculator

void TForm1::N44Click() { host().StartCalculator(); }
void TForm1::N82Click() { host().StartCalculator(); }
