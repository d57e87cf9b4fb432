// The one Qt application object of the benchmark program, on Qt's offscreen platform, for every
// benchmark that drives the Qt front end: the first to ask creates it, the others find it.
#pragma once

#include <QApplication>
#include <QString>

namespace bench_qt {

// The offscreen platform says of every window it shows that it cannot raise it or pass its size
// hints on; the benchmark's output leaves those lines out.
inline QtMessageHandler& PreviousHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}
inline void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (PreviousHandler()) PreviousHandler()(type, context, message);
}

inline QApplication& App() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  PreviousHandler() = qInstallMessageHandler(QuietHandler);
  static int argc = 1;
  static char name[] = "zendrik_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);  // lives until the process ends
  return *app;
}

}  // namespace bench_qt
