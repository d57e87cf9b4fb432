// The start-up probes: a program that quits as soon as the first widget has been painted, so
// that the time from exec to that first paint can be measured from outside.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace probe {

// Quits the event loop once the first paint event has been handled.
class QuitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // After this paint has been done: the loop ends at its next turn.
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace probe
