// A window: owns its controls and menus, knows its active control, and routes keys the way
// the classic library does: menu shortcuts first (the main menu, then the context menus of
// the focused control and its parents), then the form's key preview, then the control.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/menu.h"

namespace ui {

class Application;

enum class TWindowState { wsNormal, wsMaximized, wsMinimized };
enum class TCloseAction { caNone, caHide, caFree };
enum class TBorderStyle { bsSizeable, bsDialog, bsNone, bsSingle, bsToolWindow };
// Where a window first appears.
enum class TPosition { poDesigned, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };

class Form : public Control {
 public:
  Form(Application& app, std::u16string name);
  ~Form() override;

  Application& App() const { return app_; }

  std::u16string Caption;
  // The size of the window's inside. Width and Height of a form are its outer size: 0 (the
  // start value) lets the client size decide; code that sets Height (say, the screen height
  // less 30) sizes the whole window, title bar included.
  int ClientWidth = 640, ClientHeight = 480;
  TWindowState WindowState = TWindowState::wsNormal;
  TBorderStyle BorderStyle = TBorderStyle::bsSizeable;
  bool KeyPreview = false;
  TPosition Position = TPosition::poDesigned;
  bool StayOnTop = false;        // FormStyle fsStayOnTop
  bool MinimizeButton = true;    // in the title bar, where the border has one
  bool MaximizeButton = true;    // in the title bar of a sizeable window
  bool AlphaBlend = false;
  int AlphaBlendValue = 255;
  bool Modal() const { return modal_; }
  bool Showing() const { return showing_; }

  MainMenu* Menu = nullptr;

  // Creates a control owned by this form, a child of `parent` (the form when null).
  template <class T>
  T& Make(std::u16string name, Control* parent = nullptr) {
    auto owned = std::make_unique<T>(std::move(name));
    T& ref = *owned;
    adopt(std::move(owned), parent);
    return ref;
  }
  // Creates a control stacked against one side of `parent` (the form when null): `size` is its
  // height against the top or the bottom, its width against the left or the right.
  template <class T>
  T& MakeStacked(std::u16string name, TAlign side, int size, Control* parent = nullptr) {
    T& c = Make<T>(std::move(name), parent);
    c.Align = side;
    if (side == TAlign::alTop || side == TAlign::alBottom) c.Height = size;
    else c.Width = size;
    return c;
  }
  MainMenu& MakeMainMenu(std::u16string name);
  PopupMenu& MakePopupMenu(std::u16string name);
  Control* FindControl(const std::u16string& name) const;
  const std::vector<std::unique_ptr<PopupMenu>>& PopupMenus() const { return popups_; }

  Control* ActiveControl() const { return active_; }
  // Makes c the active control; an edit box that gains the focus runs its OnEnter.
  void FocusControl(Control* c);

  // Key events as the front end delivers them. Each returns true when the key was consumed
  // (a menu shortcut, or a preview handler that set the key to 0).
  bool KeyDown(Word key, TShiftState shift);
  bool KeyPress(char16_t ch);

  // Window events.
  std::function<void()> OnCreate;
  std::function<void()> OnShow;
  std::function<void()> OnHide;
  std::function<void(TCloseAction&)> OnClose;
  std::function<void()> OnResize;
  std::function<void()> OnActivate;
  std::function<void(Word&, TShiftState)> OnKeyDown;
  std::function<void(char16_t&)> OnKeyPress;
  // Shortcuts of the form's actions (copy, select all, ...), handled after the menus.
  std::function<bool(TShortCut)> OnActionShortCut;

  int ClientW() const override { return ClientWidth; }
  int ClientH() const override { return ClientHeight; }
  // Lays the controls out again for the current client size.
  void Realign() { AlignControls(); }
  // Sizes the whole window, title bar included, to the screen's height less 30 pixels.
  void FitScreenHeight();

  // Lifecycle, driven by the application and the front end.
  void Show();          // shows the window (modeless)
  void ShowModal();     // through the host; returns when it closes
  void Close();         // asks OnClose; hides the window unless the action is caNone
  void DoCreate();        // lays the controls out, then runs OnCreate
  void DoShow();          // marks the window shown and runs OnShow
  // The window got a new client size: lays the controls out again and runs OnResize.
  void Resized(int clientWidth, int clientHeight);

 private:
  void adopt(std::unique_ptr<Control> c, Control* parent);
  Application& app_;
  std::vector<std::unique_ptr<Control>> owned_;
  std::unique_ptr<MainMenu> mainMenu_;
  std::vector<std::unique_ptr<PopupMenu>> popups_;
  Control* active_ = nullptr;
  bool modal_ = false;
  bool showing_ = false;
  friend class Control;
};

}  // namespace ui
