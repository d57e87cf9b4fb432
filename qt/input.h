// The user's input on its way to the windows: keys (each once, to the window first), the mouse
// on controls that ask for it, context menus, the focus the user moves, and close requests,
// which may be Alt+F4 taken by the window manager (AltKey decides).
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "qt/alt_key.h"

class QKeyEvent;

namespace qt {

class FrontEnd;
class FormView;

class Input : public QObject {
 public:
  // Watches every event of the application from now on.
  explicit Input(FrontEnd& fe);
  ~Input() override;

  // A close request for a window: Alt+F4 runs the command the window's menus give that key
  // (nothing while it is disabled) and keeps the window; any other request closes it.
  void CloseRequest(FormView& view, bool fromWindowSystem);

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  bool key(QWidget* w, QKeyEvent* e);
  bool mouse(QWidget* w, QEvent* e);
  bool handleKey(QWidget* target, QKeyEvent* e);
  void focusChanged(QWidget* now);
  void rememberKey(const QKeyEvent* e, QWidget* target);
  bool sameKey(const QKeyEvent* e) const;
  FrontEnd& fe_;
  AltKey alt_;
  // The key last handled, which travels on to the parents of the widget it was handled at.
  const QEvent* lastKey_ = nullptr;
  quint64 lastKeyTime_ = 0;
  int lastKeyCode_ = 0;
  QPointer<QWidget> lastKeyTarget_;
  // The mouse event last handled, which a child may pass on to its parent.
  QEvent::Type lastMouseType_ = QEvent::None;
  quint64 lastMouseTime_ = 0;
  const void* lastMouseControl_ = nullptr;
};

}  // namespace qt
