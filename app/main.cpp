// The program: the Qt application, the front end as the desktop host, the program object with
// its nine windows, then the main window, maximised, until it closes.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include "app/project1.h"
#include "qt/front_end.h"
#include "tool_windows/observation.h"

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName("Zendrik");
  // The standard buttons of the dialogs (OK, Yes, No, Cancel) in Arabic, like the rest.
  QTranslator arabic;
  if (arabic.load("qtbase_ar", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) qapp.installTranslator(&arabic);
  qt::FrontEnd frontEnd;
  app::Project1 program(frontEnd);
  frontEnd.Attach(program.Application());
  // The notes are saved when the program quits or the desktop session ends with the notebook
  // open.
  TForm5& notebook = program.Form5();
  QObject::connect(&qapp, &QCoreApplication::aboutToQuit, [&notebook] { notebook.SaveBeforeExit(); });
#if QT_CONFIG(sessionmanager)
  QObject::connect(&qapp, &QGuiApplication::commitDataRequest, [&notebook](QSessionManager&) {
    notebook.SaveBeforeExit();
  });
#endif
  frontEnd.ShowMain();
  int code = frontEnd.Run();
  frontEnd.Detach();  // the widgets go before the windows they show
  return code;
}
