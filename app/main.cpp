// The program: the Qt application, the front end as the desktop host, the program object with
// its nine windows, then the main window, maximised, until it closes.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#ifndef _WIN32
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include "app/program.h"
#include "qt/front_end.h"
#include "tool_windows/notebook_window.h"

#ifndef _WIN32
namespace {

// The end of the desktop session, or a stop request, as the signals that announce it: the
// handler only writes a byte, and the program quits in its own loop (so the notes are saved).
int quitPipe[2] = {-1, -1};

void RequestQuit(int) {
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(quitPipe[1], &byte, 1);
}

void QuitOnSignals(QApplication& app) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, quitPipe) != 0) return;
  auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
    char byte;
    [[maybe_unused]] ssize_t n = ::read(quitPipe[0], &byte, 1);
    QCoreApplication::exit(0);  // every loop ends, a modal window's too
  });
  struct sigaction action {};
  action.sa_handler = RequestQuit;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &action, nullptr);
}

}  // namespace
#endif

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
#ifndef _WIN32
  QuitOnSignals(qapp);
#endif
  frontEnd.ShowMain();
  int code = frontEnd.Run();
  frontEnd.Detach();  // the widgets go before the windows they show
  return code;
}
