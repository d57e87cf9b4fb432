// The start-up probe of a minimal Qt widgets program: one maximised window with a line of
// text, quitting after its first paint.
#include <QApplication>
#include <QLabel>

#include "bench/probes/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  probe::QuitAfterFirstPaint quit;
  app.installEventFilter(&quit);
  QLabel label(QStringLiteral("Zendrik"));
  label.showMaximized();
  return QApplication::exec();
}
