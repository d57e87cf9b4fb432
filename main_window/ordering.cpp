// The ordering selector's command.
#include "main_window/tform1.h"

void TForm1::RadioGroup1Click() {
  // The orderings of the verse and surah tables come here with their own command family.
}
