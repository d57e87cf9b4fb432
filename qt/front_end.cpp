// The windows, the event routing and the bringing up to date of the Qt front end.
#include "qt/front_end.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QThreadPool>
#include <QStyleOption>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include "qt/bindings.h"
#include "ui/menu.h"

namespace qt {

namespace {

// Hint timing follows the application's HintPause; dialog buttons show their captions only;
// a focused button and a focused list show their focus; Alt alone reaches the menu bar, whose
// item the keyboard is on is lit.
class HintStyle : public QProxyStyle {
 public:
  HintStyle(FrontEnd& fe, QStyle* base) : QProxyStyle(base), fe_(fe) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* ret) const override {
    if (hint == SH_ToolTip_WakeUpDelay && fe_.App()) return std::max(1, fe_.App()->HintPause);
    if (hint == SH_ToolTip_FallAsleepDelay && fe_.App()) return 2000;
    // A dialog button with a picture draws its caption off its left edge in a right-to-left
    // dialog ("احفظ", "ألغِ" cut in the file dialogs): the buttons of dialogs carry none.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    // Alt pressed and let go alone puts the focus on the menu bar, whose items the arrows and
    // Enter then reach, as on the classic desktop.
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
  // A button with the focus shows it: a dotted frame inside its edge, in its caption's colour.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* p, const QWidget* widget) const override {
    // The menu bar's item that the keyboard reached is lit as an open one is.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && widget && widget->hasFocus()) {
      if (auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem lit = *item;
        lit.state |= State_Sunken;
        return QProxyStyle::drawControl(element, &lit, p, widget);
      }
    }
    QProxyStyle::drawControl(element, option, p, widget);
    if (!(option->state & State_HasFocus)) return;
    // A list with the focus: its frame in the selection's colour.
    if (element == CE_ShapedFrame && qobject_cast<const QListView*>(widget)) {
      p->save();
      p->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
      p->setBrush(Qt::NoBrush);
      p->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
      p->restore();
      return;
    }
    if (element != CE_PushButton) return;
    p->save();
    QPen pen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRect(option->rect.adjusted(3, 3, -4, -4));
    p->restore();
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                          const QWidget* widget) const override {
    if (control == CC_ScrollBar)
      if (auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) return drawScrollBar(*bar, p, widget);
    QProxyStyle::drawComplexControl(control, option, p, widget);
  }

 private:
  // A scroll bar's groove and handle in flat colours, its arrow buttons as the base style draws
  // them. The base style shades the groove and the handle along their whole length, and the
  // painter splits every such fill of a long scroll bar among threads and waits for them: the
  // table's bar, repainted at every search, cost more than the rows it shows.
  void drawScrollBar(const QStyleOptionSlider& bar, QPainter* p, const QWidget* widget) const {
    const QPalette& pal = bar.palette;
    const QColor window = pal.color(QPalette::Window);
    p->fillRect(bar.rect, window.darker(106));
    const QRect handle = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
    if ((bar.subControls & SC_ScrollBarSlider) && handle.isValid() && (bar.state & State_Enabled)) {
      const bool on = bar.activeSubControls & SC_ScrollBarSlider;
      QColor face = pal.color(QPalette::Button);
      if (on && (bar.state & State_Sunken)) face = face.darker(112);
      else if (on && (bar.state & State_MouseOver)) face = face.lighter(104);
      p->fillRect(handle, window.darker(150));
      p->fillRect(handle.adjusted(1, 1, -1, -1), face);
    }
    QStyleOptionSlider arrows = bar;
    arrows.subControls &= SC_ScrollBarAddLine | SC_ScrollBarSubLine;
    QProxyStyle::drawComplexControl(CC_ScrollBar, &arrows, p, widget);
  }
  FrontEnd& fe_;
};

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

QString MenuText(const ui::MenuItem& item) {
  QString t = Q(item.Caption).replace("&", "&&");
  if (item.ShortCut) t += "\t" + ShortCutText(item.ShortCut);
  return t;
}

}  // namespace

// ===================================================================================== FormView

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

FormView::~FormView() = default;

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
          leaveMenuBar();
          fe_.Deliver([&] { item->Click(); });
        });
      }
    }
  }
  const auto actions = menuBar_->actions();
  for (int i = 0; i < root.Count(); ++i) {
    ui::MenuItem& item = root[i];
    QAction* a = actions[i];
    QString text = Q(item.Caption).replace("&", "&&");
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
  if (!form_.Showing()) return;
  // Alt+F4 taken by the window manager comes as a close request. When the window's own keys
  // say that Alt is down, or was let go only just before, it was the key: it runs the command
  // the window's menus give Alt+F4 (or nothing, while that is disabled) instead of closing the
  // window. The Alt press then opens no menu when it is let go.
  if (e->spontaneous() && fe_.AltJustPressed()) {
    leaveMenuBar();
    bool consumed = false;
    fe_.Deliver([&] { consumed = form_.KeyDown(ui::VK_F4, ui::ssAlt); });
    if (consumed) return;
  }
  fe_.Deliver([&] { form_.Close(); });
}

void FormView::leaveMenuBar() {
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

void FormView::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }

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

// ===================================================================================== FrontEnd

FrontEnd::FrontEnd() {
  // The painter hands every large fill to the shared thread pool, split in slices, and waits
  // for them: in windows like these the hand-over costs more than the fill, a few milliseconds
  // a repaint. One thread, kept alive between paints, is all such fills get.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::setQuitOnLastWindowClosed(false);
  QStyle* base = QStyleFactory::create("Fusion");
  QApplication::setStyle(new HintStyle(*this, base));
  UseOneLatinFace();
  // The texts no window sets a font for (menus, hints, the toolkit's dialogs) are in the verse
  // table's face and size: the main window then loads one face fewer when it starts.
  QApplication::setFont(MapFont(ui::TFont{u"Tahoma", 15}));
  installArabicTexts();
  qApp->installEventFilter(this);
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

FrontEnd::~FrontEnd() {
  if (qApp) qApp->removeEventFilter(this);
  if (arabicTexts_ && qApp) QCoreApplication::removeTranslator(arabicTexts_.get());
  Detach();
}

void FrontEnd::Attach(ui::Application& app) {
  app_ = &app;
  app.OnFormDestroyed = [this](ui::Form& f) {
    auto it = views_.find(&f);
    if (it == views_.end()) return;
    std::unique_ptr<FormView> view = std::move(it->second);
    views_.erase(it);
    view->hide();
  };
}

void FrontEnd::Detach() {
  views_.clear();
  if (app_) app_->OnFormDestroyed = nullptr;
  app_ = nullptr;
}

FormView& FrontEnd::View(ui::Form& form) {
  auto it = views_.find(&form);
  if (it != views_.end()) return *it->second;
  ++syncing_;
  auto view = std::make_unique<FormView>(*this, form);
  FormView& ref = *view;
  views_.emplace(&form, std::move(view));
  ref.Sync();
  --syncing_;
  return ref;
}

FormView* FrontEnd::FindView(const ui::Form& form) const {
  auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second.get();
}

void FrontEnd::Deliver(const std::function<void()>& fn) {
  deliveredAt_ = std::chrono::steady_clock::now();
  asks_ = 0;
  stride_ = 1;  // a loop this event starts reads the clock from its first request
  if (app_) app_->Guard(fn);
  else fn();
  SyncAll();
}

void FrontEnd::SyncAll() {
  if (!app_) return;
  if (syncing_ > 0) {
    again_ = true;  // a handler ran while the windows were brought up to date
    return;
  }
  for (int pass = 0; pass < 4; ++pass) {
    again_ = false;
    syncPass();
    if (!again_) break;
  }
  if (app_->Terminated()) QCoreApplication::exit(0);
}

void FrontEnd::syncPass() {
  ++syncing_;
  for (ui::Form* f : app_->Forms())
    if (f->Showing() && f->Visible && !FindView(*f)) View(*f);
  for (auto& [form, view] : views_) {
    ui::Form& f = view->form();
    bool show = f.Showing() && f.Visible;
    if (show) {
      view->Sync();
      if (!view->isVisible()) {
        view->PlaceFirstTime();
        if (f.WindowState == ui::TWindowState::wsMaximized) {
          // Without a window manager "maximised" means nothing: fill the screen ourselves.
          if (QScreen* s = QGuiApplication::primaryScreen()) view->setGeometry(s->availableGeometry());
          view->showMaximized();
        } else {
          view->show();
        }
        view->raise();
        view->activateWindow();
      }
    } else if (view->isVisible()) {
      view->hide();
    }
    if (!f.Showing() && view->Loop()) view->Loop()->quit();
  }
  --syncing_;
}

void FrontEnd::ShowMain() {
  ui::Form* main = app_ ? app_->MainForm() : nullptr;
  if (!main) return;
  View(*main);
  Deliver([&] { main->Show(); });
}

int FrontEnd::Run() {
  if (app_ && app_->Terminated()) return 0;
  return QApplication::exec();
}

// ------------------------------------------------------------------------------------- menus

void FrontEnd::FillMenu(QMenu* menu, ui::MenuItem& parent) {
  for (QAction* a : menu->actions()) {
    menu->removeAction(a);
    if (QMenu* sub = a->menu()) sub->deleteLater();
    else a->deleteLater();
  }
  for (int i = 0; i < parent.Count(); ++i) {
    ui::MenuItem* item = &parent[i];
    if (!item->Visible) continue;
    if (item->IsSeparator()) {
      menu->addSeparator();
    } else if (item->Count() > 0) {
      auto* sub = new QMenu(Q(item->Caption).replace("&", "&&"), menu);
      sub->setEnabled(item->Enabled);
      QObject::connect(sub, &QMenu::aboutToShow, sub, [this, sub, item] {
        Deliver([&] { ui::OpenSubmenu(*item); });
        FillMenu(sub, *item);
      });
      menu->addMenu(sub);
    } else {
      QAction* a = menu->addAction(MenuText(*item));
      a->setEnabled(item->Enabled);
      if (item->AutoCheck || item->Checked) {
        a->setCheckable(true);
        a->setChecked(item->Checked);
      }
      QObject::connect(a, &QAction::triggered, a, [this, item] { Deliver([&] { item->Click(); }); });
    }
  }
}

void FrontEnd::ShowPopup(ui::PopupMenu& popup, const QPoint& globalPos) {
  Deliver([&] { popup.Opening(); });
  auto* menu = new QMenu();
  FillMenu(menu, popup.Items);
  bool any = false;
  for (QAction* a : menu->actions()) any = any || (!a->isSeparator() && a->isVisible());
  if (any) menu->exec(globalPos);
  menu->deleteLater();
}

// ------------------------------------------------------------------------------------- input

bool FrontEnd::handleKey(QWidget* target, QKeyEvent* e) {
  auto* view = dynamic_cast<FormView*>(target->window());
  if (!view || !view->form().Showing()) return false;
  ui::Form& form = view->form();
  bool consumed = false;
  ui::Word key = 0;
  ui::TShiftState shift = 0;
  if (ToVirtualKey(e, key, shift)) Deliver([&] { consumed = form.KeyDown(key, shift); });
  if (consumed) return true;
  if (char16_t ch = KeyChar(e)) Deliver([&] { consumed = form.KeyPress(ch); });
  return consumed;
}

void FrontEnd::focusChanged(QWidget* now) {
  if (!now || Syncing()) return;
  auto* view = dynamic_cast<FormView*>(now->window());
  if (!view) return;
  ui::Control* c = view->ControlAt(now);
  if (!c || view->form().ActiveControl() == c) return;
  view->lastActive_ = c;
  ui::Form& form = view->form();
  Deliver([&] { form.FocusControl(c); });
}

void FrontEnd::noteAlt(const QEvent* e) {
  const auto now = std::chrono::steady_clock::now();
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* ke = static_cast<const QKeyEvent*>(e);
      if (ke->key() == Qt::Key_Alt) {
        if (e->type() == QEvent::KeyPress) {
          if (!altDown_) altDownAt_ = now;
          altDown_ = true;
        } else if (!ke->isAutoRepeat() && altDown_) {
          altDown_ = false;
          altUp_ = now;
        }
      } else if (!(ke->modifiers() & Qt::AltModifier)) {
        altDown_ = false;  // another key without Alt: whatever was seen of Alt is over
        altUp_ = {};
      }
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
      // A release the windows did not see (Alt+Tab to another program, say): the pointer
      // tells that Alt is up.
      if (!(static_cast<const QInputEvent*>(e)->modifiers() & Qt::AltModifier)) {
        altDown_ = false;
        if (e->type() == QEvent::MouseButtonPress) altUp_ = {};
      }
      break;
    default: break;
  }
}

bool FrontEnd::AltJustPressed() {
  const auto now = std::chrono::steady_clock::now();
  if (altDown_) {
    // The release may never reach the windows (the window that had the focus was closed by
    // the very key): a moment after the press, the keyboard itself says whether Alt is down.
    if (now - altDownAt_ <= kAltLetGo || (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)) return true;
    altDown_ = false;
  }
  return altUp_ != std::chrono::steady_clock::time_point{} && now - altUp_ <= kAltLetGo;
}

void FrontEnd::rememberKey(const QKeyEvent* e, QWidget* target) {
  lastKey_ = e;
  lastKeyTime_ = e->timestamp();
  lastKeyCode_ = e->key();
  lastKeyTarget_ = target;
}

bool FrontEnd::sameKey(const QKeyEvent* e) const {
  return e == lastKey_ && e->timestamp() == lastKeyTime_ && e->key() == lastKeyCode_;
}

bool FrontEnd::eventFilter(QObject* obj, QEvent* e) {
  QEvent::Type type = e->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ContextMenu &&
      type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
    return false;
  auto* w = qobject_cast<QWidget*>(obj);
  if (!w) return false;
  noteAlt(e);
  if (!app_ || type == QEvent::KeyRelease) return false;
  if (type == QEvent::KeyPress) {
    // Once per key: at the focused widget, before it sees the key. A key that widget did not
    // take travels on to its parents, up to the window, and is not handled again there.
    auto* ke = static_cast<QKeyEvent*>(e);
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
  auto* view = dynamic_cast<FormView*>(w->window());
  if (!view) return false;
  ui::Control* c = view->ControlAt(w);
  if (!c) return false;
  // A mouse event that a child passed on to its parent is handled once.
  auto* input = static_cast<QInputEvent*>(e);
  static QEvent::Type lastType = QEvent::None;
  static quint64 lastTime = 0;
  static ui::Control* lastControl = nullptr;
  if (lastType == type && lastTime == input->timestamp() && input->timestamp() != 0 && lastControl == c) return false;
  lastType = type;
  lastTime = input->timestamp();
  lastControl = c;

  switch (type) {
    case QEvent::ContextMenu: {
      auto* ce = static_cast<QContextMenuEvent*>(e);
      for (ui::Control* p = c; p; p = p->Parent())
        if (p->Popup) {
          ShowPopup(*p->Popup, ce->globalPos());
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
        Deliver([&] { c->OnMouseDown(); });
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonDblClick: {
      bool passive = c->Kind() == ui::ControlKind::Label || c->Kind() == ui::ControlKind::Panel ||
                     c->Kind() == ui::ControlKind::Shape || c->Kind() == ui::ControlKind::Image ||
                     c->Kind() == ui::ControlKind::Edit || c->Kind() == ui::ControlKind::RichEdit;
      if (passive && c->OnDblClick) Deliver([&] { c->OnDblClick(); });
      return false;
    }
    case QEvent::MouseMove: {
      if (!c->OnMouseMove) return false;
      auto* me = static_cast<QMouseEvent*>(e);
      ui::TShiftState shift = 0;
      if (me->modifiers() & Qt::ShiftModifier) shift |= ui::ssShift;
      if (me->modifiers() & Qt::ControlModifier) shift |= ui::ssCtrl;
      if (me->modifiers() & Qt::AltModifier) shift |= ui::ssAlt;
      QPoint p = me->position().toPoint();
      if (Binding* b = view->BindingOf(c)) p = b->widget()->mapFromGlobal(me->globalPosition().toPoint());
      Deliver([&] { c->OnMouseMove(shift, p.x(), p.y()); });
      return false;
    }
    default: return false;
  }
}

}  // namespace qt
