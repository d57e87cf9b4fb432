// The start-up probe of the program without a screen: the program object with its nine
// windows, the main window shown at a usual size, and the end.
#include "app/program.h"
#include "main_window/main_window.h"
#include "ui/scripted_host.h"

int main() {
  ui::ScriptedHost host;
  app::Project1 program(host);
  program.Form1().Show();
  program.Form1().Resized(1280, 800);
  return program.Form1().Unit1.ze.empty() ? 1 : 0;
}
