// The widgets of the controls and how each one follows its control and reports the user's
// actions back to it: here the part that every binding shares (geometry, enabled, font and
// colours, direction, hint, visibility) and MakeBinding, which picks the binding of the
// control's kind. Each family of kinds has a file of its own: simple_bindings.cpp (panel,
// label, edit box, gauge, shape, image), button_bindings.cpp, list_binding.cpp,
// grid_binding.cpp and rich_edit_binding.cpp; line_delegate.cpp draws the lines of the list
// and the grid.
#include "qt/bindings.h"

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QTimerEvent>

#include <algorithm>

#include "qt/binding_kit.h"

namespace qt {

namespace {

void SetTextColor(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  QColor color = c.isValid() ? c : QColor(Qt::black);
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Active, r, color);
    p.setColor(QPalette::Inactive, r, color);
  }
  w->setPalette(p);
}

}  // namespace

void Binding::applyFont(const QFont& f) { widget_->setFont(f); }

void Binding::Unbind() { receiver_.reset(); }

void Binding::LetGoFont() {
  if (!holdFont_) return;
  holdFont_ = false;
  applyFont(MapFont(font_));
}

void Binding::Sync(bool force) {
  ui::Control& c = control_;
  force = force || first_;
  first_ = false;
  if (force || x_ != c.Left || y_ != c.Top || w_ != c.Width || h_ != c.Height) {
    x_ = c.Left;
    y_ = c.Top;
    w_ = c.Width;
    h_ = c.Height;
    widget_->setGeometry(x_, y_, std::max(0, w_), std::max(0, h_));
  }
  if (force || enabled_ != c.Enabled) widget_->setEnabled(enabled_ = c.Enabled);
  if (force || !(font_ == c.Font)) {
    font_ = c.Font;
    if (!holdFont_) applyFont(MapFont(c.Font));
    SetTextColor(widget_, ToQColor(c.Font.Color));
  }
  if (force || color_ != c.Color) {
    color_ = c.Color;
    QColor bg = ToQColor(c.Color);
    if (bg.isValid()) {
      QPalette p = widget_->palette();
      p.setColor(QPalette::Window, bg);
      p.setColor(QPalette::Base, bg);
      widget_->setPalette(p);
      widget_->setAutoFillBackground(true);
    }
  }
  if (force) widget_->setLayoutDirection(c.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  // A control that is no tab stop is passed over by Tab (a click may still focus it).
  if (force && !c.TabStop) widget_->setFocusPolicy(static_cast<Qt::FocusPolicy>(widget_->focusPolicy() & ~Qt::TabFocus));
  int hintTime = fe_.App() ? fe_.App()->HintHidePause : -1;
  if (force || hint_ != c.Hint || showHint_ != c.ShowHint || hintTime_ != hintTime) {
    hint_ = c.Hint;
    showHint_ = c.ShowHint;
    hintTime_ = hintTime;
    QString tip = c.ShowHint ? Q(c.Hint) : QString();
    tip.replace("\r\n", "\n");
    tip.replace('\r', '\n');
    widget_->setToolTip(tip);
    widget_->setToolTipDuration(hintTime);
  }
  syncOwn(force);
  if (force || visible_ != c.Visible) widget_->setVisible(visible_ = c.Visible);
}

void RunDueTimers(QObject* widget) {
  auto* dispatcher = QAbstractEventDispatcher::instance(widget->thread());
  if (!dispatcher) return;
  for (const QAbstractEventDispatcher::TimerInfo& t : dispatcher->registeredTimers(widget)) {
    if (t.interval != 0) continue;
    QTimerEvent due(t.timerId);
    QCoreApplication::sendEvent(widget, &due);
  }
}

std::unique_ptr<Binding> MakeBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) {
  std::unique_ptr<Binding> b;
  switch (c.Kind()) {
    case ui::ControlKind::Panel:
    case ui::ControlKind::Label:
    case ui::ControlKind::Edit:
    case ui::ControlKind::Gauge:
    case ui::ControlKind::Shape:
    case ui::ControlKind::Image: b = MakeSimpleBinding(fe, c, parent); break;
    case ui::ControlKind::Button:
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::RadioButton:
    case ui::ControlKind::RadioGroup: b = MakeButtonBinding(fe, c, parent); break;
    case ui::ControlKind::StringGrid: b = MakeGridBinding(fe, c, parent); break;
    case ui::ControlKind::ListBox: b = MakeListBinding(fe, c, parent); break;
    case ui::ControlKind::RichEdit: b = MakeRichEditBinding(fe, c, parent); break;
    case ui::ControlKind::Form: return nullptr;
  }
  if (!b) return nullptr;
  QWidget* w = b->widget();
  w->setObjectName(Q(c.Name));
  if (c.OnMouseMove) {
    w->setMouseTracking(true);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) area->viewport()->setMouseTracking(true);
  }
  switch (c.Cursor) {
    case ui::TCursor::crHandPoint: w->setCursor(Qt::PointingHandCursor); break;
    case ui::TCursor::crArrow: w->setCursor(Qt::ArrowCursor); break;
    case ui::TCursor::crIBeam: w->setCursor(Qt::IBeamCursor); break;
    case ui::TCursor::crDefault: break;
  }
  return b;
}

}  // namespace qt
