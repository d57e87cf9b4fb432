#include "qt/input.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>

#include "qt/front_end.h"

namespace qt {

Input::Input(FrontEnd& fe) : fe_(fe) {
  qApp->installEventFilter(this);
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

Input::~Input() {
  if (qApp) qApp->removeEventFilter(this);
}

// ------------------------------------------------------------------------------ close requests

void Input::CloseRequest(FormView& view, bool fromWindowSystem) {
  ui::Form& form = view.form();
  if (!form.Showing()) return;
  // Alt+F4 taken by the window manager comes as a close request. It runs the command the
  // window's menus give Alt+F4 (or nothing, while that is disabled) instead of closing the
  // window. The Alt press then opens no menu when it is let go.
  if (alt_.IsAltF4(fromWindowSystem)) {
    view.LeaveMenuBar();
    bool consumed = false;
    fe_.Deliver([&] { consumed = form.KeyDown(ui::VK_F4, ui::ssAlt); });
    if (consumed) return;
  }
  fe_.Deliver([&] { form.Close(); });
}

// ----------------------------------------------------------------------------------- the focus

void Input::focusChanged(QWidget* now) {
  if (!now || fe_.Syncing()) return;
  auto* view = dynamic_cast<FormView*>(now->window());
  if (!view) return;
  ui::Control* c = view->ControlAt(now);
  if (!c || view->form().ActiveControl() == c) return;
  view->NoteFocused(c);
  ui::Form& form = view->form();
  fe_.Deliver([&] { form.FocusControl(c); });
}

// ------------------------------------------------------------------------------------- events

bool Input::eventFilter(QObject* obj, QEvent* e) {
  QEvent::Type type = e->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ContextMenu &&
      type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
    return false;
  auto* w = qobject_cast<QWidget*>(obj);
  if (!w) return false;
  alt_.Note(*e);
  if (!fe_.App() || type == QEvent::KeyRelease) return false;
  if (type == QEvent::KeyPress) return key(w, static_cast<QKeyEvent*>(e));
  return mouse(w, e);
}

// ---------------------------------------------------------------------------------------- keys

bool Input::key(QWidget* w, QKeyEvent* ke) {
  // Once per key: at the focused widget, before it sees the key. A key that widget did not
  // take travels on to its parents, up to the window, and is not handled again there.
  if (sameKey(ke) && lastKeyTarget_ && w != lastKeyTarget_ && w->isAncestorOf(lastKeyTarget_)) return false;
  QWidget* focus = QApplication::focusWidget();
  if (focus ? w != focus : !w->isWindow()) return false;
  // In the menu bar (reached by Alt alone) the keys are the menus'.
  if (qobject_cast<QMenuBar*>(w)) return false;
  rememberKey(ke, w);
  const bool consumed = handleKey(w, ke);
  // The key may have opened a modal window whose own keys passed here until it closed; the
  // window is no longer active then, no widget has the focus, and this key, travelling on,
  // would reach the window as new: it is still the one handled.
  rememberKey(ke, w);
  return consumed;
}

bool Input::handleKey(QWidget* target, QKeyEvent* e) {
  auto* view = dynamic_cast<FormView*>(target->window());
  if (!view || !view->form().Showing()) return false;
  ui::Form& form = view->form();
  bool consumed = false;
  ui::Word key = 0;
  ui::TShiftState shift = 0;
  if (ToVirtualKey(e, key, shift)) fe_.Deliver([&] { consumed = form.KeyDown(key, shift); });
  if (consumed) return true;
  if (char16_t ch = KeyChar(e)) fe_.Deliver([&] { consumed = form.KeyPress(ch); });
  return consumed;
}

void Input::rememberKey(const QKeyEvent* e, QWidget* target) {
  lastKey_ = e;
  lastKeyTime_ = e->timestamp();
  lastKeyCode_ = e->key();
  lastKeyTarget_ = target;
}

bool Input::sameKey(const QKeyEvent* e) const {
  return e == lastKey_ && e->timestamp() == lastKeyTime_ && e->key() == lastKeyCode_;
}

// --------------------------------------------------------------------------------------- mouse

bool Input::mouse(QWidget* w, QEvent* e) {
  const QEvent::Type type = e->type();
  auto* view = dynamic_cast<FormView*>(w->window());
  if (!view) return false;
  ui::Control* c = view->ControlAt(w);
  if (!c) return false;
  // A mouse event that a child passed on to its parent is handled once.
  auto* input = static_cast<QInputEvent*>(e);
  if (lastMouseType_ == type && lastMouseTime_ == input->timestamp() && input->timestamp() != 0 && lastMouseControl_ == c)
    return false;
  lastMouseType_ = type;
  lastMouseTime_ = input->timestamp();
  lastMouseControl_ = c;

  switch (type) {
    case QEvent::ContextMenu: {
      auto* ce = static_cast<QContextMenuEvent*>(e);
      for (ui::Control* p = c; p; p = p->Parent())
        if (p->Popup) {
          fe_.ShowPopup(*p->Popup, ce->globalPos());
          return true;
        }
      return false;
    }
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(e);
      // A right click opens the context menu only; it does not move the table's or the list's
      // selection.
      if (me->button() == Qt::RightButton &&
          (c->Kind() == ui::ControlKind::StringGrid || c->Kind() == ui::ControlKind::ListBox))
        return true;
      if (me->button() == Qt::LeftButton && c->OnMouseDown) {
        fe_.Deliver([&] { c->OnMouseDown(); });
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonDblClick: {
      bool passive = c->Kind() == ui::ControlKind::Label || c->Kind() == ui::ControlKind::Panel ||
                     c->Kind() == ui::ControlKind::Shape || c->Kind() == ui::ControlKind::Image ||
                     c->Kind() == ui::ControlKind::Edit || c->Kind() == ui::ControlKind::RichEdit;
      if (passive && c->OnDblClick) fe_.Deliver([&] { c->OnDblClick(); });
      return false;
    }
    case QEvent::MouseMove: {
      if (!c->OnMouseMove) return false;
      auto* me = static_cast<QMouseEvent*>(e);
      const ui::TShiftState shift = ToShiftState(me->modifiers());
      QPoint p = me->position().toPoint();
      if (Binding* b = view->BindingOf(c)) p = b->widget()->mapFromGlobal(me->globalPosition().toPoint());
      fe_.Deliver([&] { c->OnMouseMove(shift, p.x(), p.y()); });
      return false;
    }
    default: return false;
  }
}

}  // namespace qt
