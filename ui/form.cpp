/*
 * Keeps the tree of controls in a window, lays it out, and carries keys and window events to their
 * handlers. A form owns its controls in one flat list, while parent and child links are plain
 * pointers that serve layout and the walks up the tree. Setters store the new state and call
 * Changed() before they run a handler, so the handler sees the new state. Key and window handlers
 * run inside Application::Guard, which shows an exception as an error; focus and click handlers
 * are called directly.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/utf.h"

namespace ui {

// The control joins the end of the new parent's list, and that position decides its turn among
// siblings of the same alignment. Nothing is laid out here; that waits for the next AlignControls.
void Control::SetParent(Control* p) {
  if (parent_ == p) return;
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = p;
  if (p) p->children_.push_back(this);
  Changed();
}

void Control::SetFocus() {
  if (form_) form_->FocusControl(this);
}

bool Control::Focused() const { return form_ && form_->ActiveControl() == this; }

// The walk ends at the form, so its own Visible counts too. The last call goes to the form's
// version, which reads showing_.
bool Control::Showing() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->Visible) return false;
  return form_ && form_->Showing();
}

// Each aligned child takes a strip off the free rectangle. In 640 by 480, a top child of 30, a
// bottom one of 20 and a left one of 100 leave the client child 540 by 430 at (100, 30).
void Control::AlignControls() {
  int left = 0, top = 0, right = ClientW(), bottom = ClientH();
  bool mirrored = RightToLeft;
  auto place = [&](TAlign which) {
    for (Control* c : children_) {
      if (!c->Visible || c->Align != which) continue;
      switch (which) {
        case TAlign::alTop:
          c->SetBounds(left, top, std::max(0, right - left), c->Height);
          top += c->Height;
          break;
        case TAlign::alBottom:
          bottom -= c->Height;
          c->SetBounds(left, bottom, std::max(0, right - left), c->Height);
          break;
        case TAlign::alLeft:
        case TAlign::alRight: {
          // In a right-to-left parent the start side is the right one.
          bool atLeft = (which == TAlign::alLeft) != mirrored;
          // Mirroring swaps the sides: alRight in a mirrored parent gives false != true, so it
          // goes left.
          if (atLeft) {
            c->SetBounds(left, top, c->Width, std::max(0, bottom - top));
            left += c->Width;
          } else {
            right -= c->Width;
            c->SetBounds(right, top, c->Width, std::max(0, bottom - top));
          }
          break;
        }
        case TAlign::alClient:
          // The edges do not move here, so several alClient children get the same rectangle.
          c->SetBounds(left, top, std::max(0, right - left), std::max(0, bottom - top));
          break;
        case TAlign::alNone:
          break;
      }
    }
  };
  // Top and bottom come first and span the full width, the sides fit between them, and alClient
  // must come last to get what remains.
  for (TAlign a : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) place(a);
  for (Control* c : children_) c->AlignControls();
}

void RadioButton::SetChecked(bool on) {
  if (on == Checked) return;
  Checked = on;
  Changed();
  // Siblings are cleared before OnClick, so the handler finds a single button checked among them.
  if (on && Parent())
    for (Control* sib : Parent()->Children())
      if (sib != this && sib->Kind() == ControlKind::RadioButton) {
        auto* rb = static_cast<RadioButton*>(sib);
        if (rb->Checked) { rb->Checked = false; rb->Changed(); }
      }
  if (on && OnClick) OnClick();
}

RadioGroup::RadioGroup(std::u16string name) : Control(ControlKind::RadioGroup, std::move(name)) {
  Items.OnChange = [this] {
    // Keeps the index inside a shortened list without running OnClick: index 4 becomes 2 when
    // three items remain, and -1 when none do.
    if (itemIndex_ >= Items.Count()) itemIndex_ = Items.Count() - 1;
    Changed();
  };
}

void RadioGroup::SetItemIndex(int index) {
  // The upper bound goes first: with an empty list any index from 0 up becomes -1, which means no
  // selection.
  if (index >= Items.Count()) index = Items.Count() - 1;
  if (index < -1) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed();
  if (index >= 0 && OnClick) OnClick();
}

void Gauge::SetProgress(int value) {
  int before = PercentDone();
  progress_ = value;
  Changed();
  // Repaints only when the whole percent changes: in a range of 0 to 1000, going from 500 to 505
  // stays at 50.
  if (PercentDone() != before && OnRepaint) OnRepaint();
}

int Gauge::PercentDone() const {
  // long long keeps the subtraction and the multiplication by 100 from overflowing an int. With a
  // range of 10 to 50, progress 20 gives 10 * 100 / 40 = 25.
  long long span = static_cast<long long>(MaxValue) - MinValue;
  if (span <= 0) return 0;
  long long done = static_cast<long long>(progress_) - MinValue;
  return static_cast<int>(std::clamp(done * 100 / span, 0LL, 100LL));
}

Form::Form(Application& app, std::u16string name) : Control(ControlKind::Form, std::move(name)), app_(app) {
  // A form is its own form_, so the code inherited from Control works on it as well.
  form_ = this;
  Width = 0;
  Height = 0;
  app.Register(*this);
}

// The body runs before the members are destroyed, so OnFormDestroyed still finds the controls and
// menus alive. The application must outlive the form.
Form::~Form() { app_.Unregister(*this); }

void Form::FitScreenHeight() {
  Height = app_.host().ScreenHeight() - 30;
  Changed();
}

void Form::adopt(std::unique_ptr<Control> c, Control* parent) {
  Control* raw = c.get();
  raw->form_ = this;
  owned_.push_back(std::move(c));
  raw->SetParent(parent ? parent : this);
}

MainMenu& Form::MakeMainMenu(std::u16string name) {
  // A second call destroys the earlier menu, and references to it with it.
  mainMenu_ = std::make_unique<MainMenu>(std::move(name));
  Menu = mainMenu_.get();
  return *mainMenu_;
}

PopupMenu& Form::MakePopupMenu(std::u16string name) {
  popups_.push_back(std::make_unique<PopupMenu>(std::move(name)));
  return *popups_.back();
}

// Searches the flat list, so depth in the tree does not matter; of equal names the first created
// wins.
Control* Form::FindControl(const std::u16string& name) const {
  for (auto& c : owned_)
    if (c->Name == name) return c.get();
  return nullptr;
}

void Form::FocusControl(Control* c) {
  if (c == active_) return;
  Control* old = active_;
  active_ = c;
  Changed();
  if (old && old->OnExit) old->OnExit();
  if (c && c->OnEnter) c->OnEnter();
}

bool Form::KeyDown(Word key, TShiftState shift) {
  TShortCut sc = ShortCut(key, shift);
  bool handled = false;
  app_.Guard([&] {
    if (Menu && Menu->DispatchShortCut(sc)) { handled = true; return; }
    // The walk reaches the form itself, so its own context menu is tried last.
    for (Control* c = active_; c; c = c->Parent())
      if (c->Popup && c->Popup->DispatchShortCut(sc)) { handled = true; return; }
    if (OnActionShortCut && OnActionShortCut(sc)) { handled = true; return; }
    if (KeyPreview && OnKeyDown) {
      // The handler gets a copy by reference: only setting it to 0 counts, and any other change is
      // dropped.
      Word k = key;
      OnKeyDown(k, shift);
      if (k == 0) handled = true;
    }
  });
  return handled;
}

bool Form::KeyPress(char16_t ch) {
  bool handled = false;
  app_.Guard([&] {
    if (KeyPreview && OnKeyPress) {
      char16_t c = ch;
      OnKeyPress(c);
      if (c == 0) handled = true;
    }
  });
  return handled;
}

void Form::DoCreate() {
  // Laid out first, so that OnCreate finds the controls at their real bounds.
  Realign();
  if (OnCreate) app_.Guard(OnCreate);
}

void Form::DoShow() {
  showing_ = true;
  Changed();
  if (OnShow) app_.Guard(OnShow);
}

void Form::Show() {
  if (showing_) return;
  Visible = true;
  DoShow();
}

void Form::ShowModal() {
  modal_ = true;
  app_.host().ShowModal(*this);
  modal_ = false;
}

void Form::Close() {
  TCloseAction action = TCloseAction::caHide;
  bool ok = app_.Guard([&] {
    if (OnClose) OnClose(action);
  });
  // An exception in OnClose keeps the window open, just as caNone does.
  if (!ok || action == TCloseAction::caNone) return;
  showing_ = false;
  Visible = false;
  Changed();
  if (OnHide) app_.Guard(OnHide);
  if (this == app_.MainForm()) app_.Terminate();
}

void Form::Resized(int clientWidth, int clientHeight) {
  // Stored first, because Realign reads them through ClientW and ClientH.
  ClientWidth = clientWidth;
  ClientHeight = clientHeight;
  Realign();
  Changed();
  if (OnResize) app_.Guard(OnResize);
}

void Application::Unregister(Form& f) {
  // Told while the form is still in forms_.
  if (OnFormDestroyed) OnFormDestroyed(f);
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &f), forms_.end()); }

// Returns true only when the handler ran to its end. The exception's text is read as UTF-8.
bool Application::Guard(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    host_->ShowError(FromUtf8(e.what()));
  } catch (...) {
    host_->ShowError(u"Unknown error");
  }
  return false;
}

}  // namespace ui
