// The bridge between the ui layer and Qt's event loop: every event the user makes is delivered
// to the ui code, and then every window is brought up to date from its form; a long command
// hands over to the loop now and then; the main window is shown and the loop run.
#include "qt/front_end.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>

#include <algorithm>

#include "qt/input.h"
#include "qt/look.h"

namespace qt {

FrontEnd::FrontEnd() : look_(std::make_unique<Look>(*this)) {
  QApplication::setQuitOnLastWindowClosed(false);
  input_ = std::make_unique<Input>(*this);
}

FrontEnd::~FrontEnd() {
  input_.reset();
  Detach();
  look_.reset();
}

void FrontEnd::Attach(ui::Application& app) {
  app_ = &app;
  app.OnFormDestroyed = [this](ui::Form& f) {
    auto it = views_.find(&f);
    if (it == views_.end()) return;
    std::unique_ptr<FormView> view = std::move(it->second);
    views_.erase(it);
    // Taken down while the form's controls still stand; nothing is brought up to date
    // meanwhile (the focus that leaves it delivers nothing).
    ++syncing_;
    view.reset();
    --syncing_;
  };
}

void FrontEnd::Detach() {
  if (app_) app_->OnFormDestroyed = nullptr;
  app_ = nullptr;
  // The windows go one by one, out of the table first: what their going sets off (the focus
  // leaving them) finds no window half taken down, and brings none up to date.
  ++syncing_;
  while (!views_.empty()) {
    std::unique_ptr<FormView> view = std::move(views_.begin()->second);
    views_.erase(views_.begin());
    view.reset();
  }
  --syncing_;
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


void FrontEnd::ProcessMessages() {
  // A long loop asks at every step; the windows are brought up to date and the user's input
  // handled once every kHandOver, which keeps them responsive at a small cost to the loop.
  // A step may take nanoseconds: while the requests come fast, the clock is read at every
  // stride_-th one only, the stride doubling up to 256; requests far apart read it each time,
  // and every event the user makes starts again from 1.
  if (++asks_ < stride_) return;
  asks_ = 0;
  const auto now = std::chrono::steady_clock::now();
  const auto sinceRead = now - lastRead_;
  lastRead_ = now;
  if (sinceRead < std::chrono::microseconds(200)) stride_ = std::min(stride_ * 2, 256u);
  else if (sinceRead > std::chrono::milliseconds(2)) stride_ = 1;
  // A command's first kHandOver is its own: one that ends within it hands nothing over, and
  // its windows are brought up to date once, when it returns.
  if (now - std::max(lastHandOver_, deliveredAt_) < kHandOver) return;
  // What the running command changed so far is drawn too, as pending paints would be.
  SyncAll();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  lastHandOver_ = lastRead_ = std::chrono::steady_clock::now();
  stride_ = 1;
}

}  // namespace qt
