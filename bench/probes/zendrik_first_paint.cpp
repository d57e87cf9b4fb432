// The start-up probe of the program: the desktop program's start (the Qt application, the front
// end, the program object with its nine windows, the main window shown), quitting after the
// first paint. The Arabic texts of Qt's own dialogs are the front end's affair.
#include <QApplication>

#include "app/program.h"
#include "bench/probes/first_paint.h"
#include "qt/front_end.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName("Zendrik");
  probe::QuitAfterFirstPaint quit;
  qapp.installEventFilter(&quit);
  qt::FrontEnd frontEnd;
  app::Project1 program(frontEnd);
  frontEnd.Attach(program.Application());
  frontEnd.ShowMain();
  const int code = frontEnd.Run();
  frontEnd.Detach();
  return code;
}
