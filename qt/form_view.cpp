#include "qt/form_view.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "qt/bindings.h"
#include "qt/front_end.h"
#include "qt/input.h"
#include "ui/menu.h"

namespace qt {

namespace {

// The inside of a window: reports its size to the form.
class ClientArea : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void()> onResize;

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (onResize) onResize();
  }
};

}  // namespace

FormView::FormView(FrontEnd& fe, ui::Form& form) : QWidget(nullptr), fe_(fe), form_(form) {
  // The title bar's buttons as the border gives them: close only for a dialog or a tool window,
  // a minimise button beside it for a fixed single border that asks for one, and for a
  // sizeable window what it asks for. A fixed-size window is never maximised by a button.
  const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowCloseButtonHint;
  Qt::WindowFlags flags = Qt::Window;
  switch (form.BorderStyle) {
    case ui::TBorderStyle::bsNone: flags |= Qt::FramelessWindowHint; break;
    case ui::TBorderStyle::bsDialog: flags = Qt::Dialog | titled; break;
    case ui::TBorderStyle::bsToolWindow: flags |= titled; break;
    case ui::TBorderStyle::bsSingle:
      flags |= titled;
      if (form.MinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
      break;
    case ui::TBorderStyle::bsSizeable:
      if (form.MinimizeButton && form.MaximizeButton) break;
      flags |= titled;
      if (form.MinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
      if (form.MaximizeButton) flags |= Qt::WindowMaximizeButtonHint;
      break;
  }
  if (form.StayOnTop) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);
  setObjectName(Q(form.Name));
  setLayoutDirection(form.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (form.Menu) {
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
  }
  auto* client = new ClientArea(this);
  client_ = client;
  layout->addWidget(client_, 1);
  client->onResize = [this] {
    int w = client_->width(), h = client_->height();
    if (!form_.Showing() || (w == lastClientW_ && h == lastClientH_)) return;
    lastClientW_ = w;
    lastClientH_ = h;
    fe_.Deliver([&] { form_.Resized(w, h); });
  };
  // Each widget takes its control's colours and text (and, but for a panel, its font) before
  // its children are made: they are born with what they inherit, and nothing is laid out twice.
  syncFrame(true);
  form.Realign();
  build(form, client_);
  resize(form.ClientWidth, form.ClientHeight + (menuBar_ ? menuBar_->sizeHint().height() : 0));
}

FormView::~FormView() {
  // Each widget reads its control through its binding's state and calls back into the binding
  // (a grid's header asks which columns hide while it is taken down): nothing may reach a
  // binding that is gone, nor a control. The bindings take their callbacks back first, then
  // the widgets go while the bindings still stand, then the bindings.
  for (auto& b : bindings_) b->Unbind();
  if (auto* client = static_cast<ClientArea*>(client_)) client->onResize = nullptr;
  hide();
  delete client_;
  client_ = nullptr;
  delete menuBar_;
  menuBar_ = nullptr;
  byWidget_.clear();
  byControl_.clear();
  bindings_.clear();
}

void FormView::build(ui::Control& parent, QWidget* parentWidget) {
  for (ui::Control* c : parent.Children()) {
    std::unique_ptr<Binding> b = MakeBinding(fe_, *c, parentWidget);
    if (!b) continue;
    Binding* raw = b.get();
    bindings_.push_back(std::move(b));
    byControl_[c] = raw;
    byWidget_[raw->widget()] = c;
    // A panel takes its font after its children, which take fonts of their own: they are not
    // born with it (a font a window does not show is never loaded).
    const bool holds = !c->Children().empty();
    if (holds) raw->HoldFont();
    raw->Sync(true);
    build(*c, raw->container());
    if (holds) raw->LetGoFont();
  }
}

Binding* FormView::BindingOf(const ui::Control* c) const {
  auto it = byControl_.find(c);
  return it == byControl_.end() ? nullptr : it->second;
}

ui::Control* FormView::ControlAt(QWidget* w) const {
  for (; w && w != this; w = w->parentWidget()) {
    auto it = byWidget_.find(w);
    if (it != byWidget_.end()) return it->second;
  }
  return nullptr;
}

void FormView::syncMenuBar() {
  if (!menuBar_ || !form_.Menu) return;
  ui::MenuItem& root = form_.Menu->Items;
  if (menuBar_->actions().size() != root.Count()) {
    menuBar_->clear();
    for (int i = 0; i < root.Count(); ++i) {
      ui::MenuItem* item = &root[i];
      if (item->Count() > 0) {
        auto* m = new QMenu(menuBar_);
        QObject::connect(m, &QMenu::aboutToShow, m, [this, m, item] {
          fe_.Deliver([&] { ui::OpenSubmenu(*item); });
          fe_.FillMenu(m, *item);
        });
        menuBar_->addMenu(m);
      } else {
        QAction* a = menuBar_->addAction(QString());
        // Reached by the keyboard, the menu bar gives the focus back before the command runs:
        // a window the command shows would otherwise return to a menu bar that keeps the keys.
        QObject::connect(a, &QAction::triggered, a, [this, item] {
          LeaveMenuBar();
          fe_.Deliver([&] { item->Click(); });
        });
      }
    }
  }
  const auto actions = menuBar_->actions();
  for (int i = 0; i < root.Count(); ++i) {
    ui::MenuItem& item = root[i];
    QAction* a = actions[i];
    const QString text = AsWritten(item.Caption);
    if (a->text() != text) a->setText(text);
    if (a->isVisible() != item.Visible) a->setVisible(item.Visible);
    if (a->isEnabled() != item.Enabled) a->setEnabled(item.Enabled);
  }
}

void FormView::syncFrame(bool force) {
  if (caption_ != form_.Caption || force) {
    caption_ = form_.Caption;
    setWindowTitle(Q(form_.Caption));
  }
  if (force || color_ != form_.Color) {
    color_ = form_.Color;
    QColor bg = ToQColor(form_.Color);
    if (bg.isValid()) {
      QPalette p = palette();
      p.setColor(QPalette::Window, bg);
      setPalette(p);
      setAutoFillBackground(true);
    }
  }
}

void FormView::Sync(bool force) {
  syncFrame(force);
  form_.Realign();
  syncMenuBar();
  for (auto& b : bindings_) b->Sync(force);
  double opacity = form_.AlphaBlend ? form_.AlphaBlendValue / 255.0 : 1.0;
  if (windowOpacity() != opacity) setWindowOpacity(opacity);
  ui::Control* active = form_.ActiveControl();
  if (active != lastActive_) {
    lastActive_ = active;
    if (Binding* b = BindingOf(active)) {
      QWidget* w = b->widget();
      if (w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
    }
  }
}

void FormView::PlaceFirstTime() {
  int menuH = menuBar_ ? menuBar_->sizeHint().height() : 0;
  bool framed = form_.BorderStyle != ui::TBorderStyle::bsNone;
  int w = form_.Width > 0 ? form_.Width - (framed ? 8 : 0) : form_.ClientWidth;
  int h = form_.Height > 0 ? form_.Height - (framed ? 30 : 0) : form_.ClientHeight + menuH;
  if (!placed_ || form_.Width > 0 || form_.Height > 0) resize(std::max(50, w), std::max(50, h));
  bool fixedBorder = form_.BorderStyle == ui::TBorderStyle::bsDialog ||
                     form_.BorderStyle == ui::TBorderStyle::bsSingle || form_.BorderStyle == ui::TBorderStyle::bsNone;
  if (fixedBorder && form_.WindowState != ui::TWindowState::wsMaximized) setFixedSize(size());
  placed_ = true;
  QRect area;
  // A window with no place of its own opens over the middle of the main window.
  bool designedPlace = form_.Position == ui::TPosition::poDesigned && (form_.Left != 0 || form_.Top != 0);
  if (form_.Position == ui::TPosition::poMainFormCenter || form_.Position == ui::TPosition::poOwnerFormCenter ||
      (form_.Position == ui::TPosition::poDesigned && !designedPlace)) {
    ui::Form* main = fe_.App() ? fe_.App()->MainForm() : nullptr;
    FormView* mv = main && main != &form_ ? fe_.FindView(*main) : nullptr;
    if (mv && mv->isVisible()) area = mv->frameGeometry();
  }
  if (area.isNull() && !designedPlace) {
    if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
  }
  if (designedPlace) move(form_.Left, form_.Top);
  else if (!area.isNull()) move(area.center() - QPoint(width() / 2, height() / 2));
  // Never above or left of the screen (a window as high as the screen less 30).
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QRect avail = s->availableGeometry();
    move(std::max(avail.left(), std::min(x(), avail.right() - width())), std::max(avail.top(), std::min(y(), avail.bottom() - height())));
  }
}

void FormView::closeEvent(QCloseEvent* e) {
  e->ignore();
  fe_.UserInput().CloseRequest(*this, e->spontaneous());
}

void FormView::LeaveMenuBar() {
  if (!menuBar_) return;
  // The menu bar waits for the Alt key to be let go alone; any change of activation ends that.
  QObject probe;
  QEvent cancel(QEvent::ActivationChange);
  QCoreApplication::sendEvent(&probe, &cancel);
  if (menuBar_->hasFocus()) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(menuBar_, &escape);
  }
}

void FormView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || !(windowFlags() & Qt::CustomizeWindowHint)) return;
  // Some window managers draw every button on every window, whatever the window asks for: a
  // window minimised or maximised by a button it does not have comes back as it was.
  const bool unasked = ((windowState() & Qt::WindowMinimized) && !(windowFlags() & Qt::WindowMinimizeButtonHint)) ||
                       ((windowState() & Qt::WindowMaximized) && !(windowFlags() & Qt::WindowMaximizeButtonHint) &&
                        form_.WindowState != ui::TWindowState::wsMaximized);
  if (unasked)
    QTimer::singleShot(0, this, [this] {
      if (!isVisible()) return;
      showNormal();
      activateWindow();
    });
}

}  // namespace qt
