// The program: the Qt application, the front end as the desktop host, the program object with
// its nine windows, then the main window, maximised, until it closes.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/project1.h"
#include "qt/front_end.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName("Zendrik");
  // The standard buttons of the dialogs (OK, Yes, No, Cancel) in Arabic, like the rest.
  QTranslator arabic;
  if (arabic.load("qtbase_ar", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) qapp.installTranslator(&arabic);
  qt::FrontEnd frontEnd;
  app::Project1 program(frontEnd);
  frontEnd.Attach(program.Application());
  frontEnd.ShowMain();
  int code = frontEnd.Run();
  frontEnd.Detach();  // the widgets go before the windows they show
  return code;
}
