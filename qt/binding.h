// One control and its widget (bindings.cpp holds what every binding shares; a file per family
// of kinds holds the rest).
#pragma once

#include <QFont>
#include <QWidget>

#include <memory>
#include <string>

#include "ui/controls.h"

namespace qt {

class FrontEnd;
class FormView;

// Sync brings the widget up to date from the control, touching only what differs from what
// the widget last showed.
//
// The widget lives in the window, the binding beside it, and each reads the other's state: the
// binding hands its widget callbacks and the widget's signals reach the binding. The window
// therefore ends them in this order: every binding's Unbind (its callbacks taken back from
// widgets and controls, while both still stand), then the widgets, then the bindings, and
// all of it before the controls they show go.
class Binding {
 public:
  Binding(FrontEnd& fe, ui::Control& c) : fe_(fe), control_(c) {}
  virtual ~Binding() = default;
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  ui::Control& control() const { return control_; }
  QWidget* widget() const { return widget_; }
  // Common properties (geometry, visibility, enabled, font, hint), then the kind's own.
  void Sync(bool force);
  // Widgets that hold children (panels) return where the children go.
  virtual QWidget* container() { return widget_; }
  // While held, the control's font is noted but not given to the widget; letting go gives it.
  void HoldFont() { holdFont_ = true; }
  void LetGoFont();
  // Takes back every callback the binding gave its widget (signals it connected, functions it
  // set on the widget or on the control): from now on nothing the widget or the control does
  // reaches the binding. Runs before the widget and the binding go.
  virtual void Unbind();

 protected:
  virtual void syncOwn(bool force) = 0;
  virtual void applyFont(const QFont& f);
  // The receiver of the binding's connections to its widget's signals: the connections end
  // with it, in Unbind.
  QObject* receiver() const { return receiver_.get(); }
  FrontEnd& fe_;
  ui::Control& control_;
  QWidget* widget_ = nullptr;

 private:
  friend class FormView;
  std::unique_ptr<QObject> receiver_ = std::make_unique<QObject>();
  bool visible_ = false, enabled_ = true, first_ = true, holdFont_ = false;
  int x_ = -1, y_ = -1, w_ = -1, h_ = -1;
  ui::TFont font_;
  ui::TColor color_ = ui::clNone;
  std::u16string hint_;
  bool showHint_ = true;
  int hintTime_ = -1;
};

}  // namespace qt
