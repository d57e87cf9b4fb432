// The window of one form: its frame (title bar buttons, caption, colour), its menu bar, and the
// widgets of its controls, built from the form's own layout and brought up to date from it.
#pragma once

#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/form.h"

class QEventLoop;
class QMenuBar;

namespace qt {

class Binding;
class FrontEnd;

class FormView : public QWidget {
 public:
  FormView(FrontEnd& fe, ui::Form& form);
  // The bindings' callbacks are taken back, then the widgets go, then the bindings.
  ~FormView() override;
  ui::Form& form() const { return form_; }
  void Sync(bool force = false);
  Binding* BindingOf(const ui::Control* c) const;
  // The control whose widget is w or holds w.
  ui::Control* ControlAt(QWidget* w) const;
  void SetLoop(QEventLoop* loop) { loop_ = loop; }
  QEventLoop* Loop() const { return loop_; }
  QWidget* Client() const { return client_; }
  void PlaceFirstTime();
  QMenuBar* MenuBar() const { return menuBar_; }
  // Ends the menu bar's keyboard use, and its wait for a lone Alt to be let go.
  void LeaveMenuBar();
  // The user put the focus on c (the window need not give it again).
  void NoteFocused(ui::Control* c) { lastActive_ = c; }

 protected:
  // A close request is the input's to judge (qt/input.cpp): the window never closes itself.
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void build(ui::Control& parent, QWidget* parentWidget);
  // The caption and the colour of the window.
  void syncFrame(bool force);
  void syncMenuBar();
  FrontEnd& fe_;
  ui::Form& form_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::map<const ui::Control*, Binding*> byControl_;
  std::map<QWidget*, ui::Control*> byWidget_;
  ui::Control* lastActive_ = nullptr;
  QEventLoop* loop_ = nullptr;
  std::u16string caption_;
  ui::TColor color_ = ui::clNone;
  bool placed_ = false;
  int lastClientW_ = -1, lastClientH_ = -1;
};

}  // namespace qt
