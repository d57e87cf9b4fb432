// The Qt front end: shows the windows of a ui::Application as Qt widgets, built from each
// form's own layout (the controls' alignment and sizes), hands the user's input to the ui
// layer and brings every widget up to date after each event it delivers. It is also the
// program's Host: message boxes, input boxes, file dialogs, modal showing, shell, clipboard.
//
// This folder: front_end.cpp (the windows, their menus, the user's input, bringing widgets up
// to date), host.cpp (the Host services), convert.cpp (colours, fonts and keys between the ui
// layer and Qt), and the widget of each kind of control: bindings.cpp picks it, the families
// live in simple_bindings.cpp, button_bindings.cpp, list_binding.cpp, grid_binding.cpp,
// rich_edit_binding.cpp, with line_delegate.{h,cpp} drawing the lines of lists and grids.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/host.h"

class QEventLoop;
class QTranslator;
class QMenu;
class QMenuBar;

namespace qt {

class FrontEnd;
class FormView;

// One control and its widget. Sync brings the widget up to date from the control, touching
// only what differs from what the widget last showed.
class Binding {
 public:
  Binding(FrontEnd& fe, ui::Control& c) : fe_(fe), control_(c) {}
  virtual ~Binding() = default;
  ui::Control& control() const { return control_; }
  QWidget* widget() const { return widget_; }
  // Common properties (geometry, visibility, enabled, font, hint), then the kind's own.
  void Sync(bool force);
  // Widgets that hold children (panels) return where the children go.
  virtual QWidget* container() { return widget_; }
  // While held, the control's font is noted but not given to the widget; letting go gives it.
  void HoldFont() { holdFont_ = true; }
  void LetGoFont();

 protected:
  virtual void syncOwn(bool force) = 0;
  virtual void applyFont(const QFont& f);
  FrontEnd& fe_;
  ui::Control& control_;
  QWidget* widget_ = nullptr;

 private:
  friend class FormView;
  bool visible_ = false, enabled_ = true, first_ = true, holdFont_ = false;
  int x_ = -1, y_ = -1, w_ = -1, h_ = -1;
  ui::TFont font_;
  ui::TColor color_ = ui::clNone;
  std::u16string hint_;
  bool showHint_ = true;
  int hintTime_ = -1;
};

// The window of one form.
class FormView : public QWidget {
 public:
  FormView(FrontEnd& fe, ui::Form& form);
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

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void build(ui::Control& parent, QWidget* parentWidget);
  // The caption and the colour of the window.
  void syncFrame(bool force);
  // Ends the menu bar's keyboard use, and its wait for a lone Alt to be let go.
  void leaveMenuBar();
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
  friend class FrontEnd;
};

class FrontEnd : public QObject, public ui::Host {
 public:
  // Needs a QApplication; sets the right-to-left direction and the hint timing style.
  FrontEnd();
  ~FrontEnd() override;

  // The application whose windows this shows; call once, after the program is created.
  void Attach(ui::Application& app);
  // Drops every window's widgets; call before the program's windows are destroyed.
  void Detach();
  ui::Application* App() const { return app_; }

  // Shows the main window (its OnShow, maximised, then its resize) and runs the event loop
  // until it closes. Returns the loop's exit code.
  void ShowMain();
  int Run();

  // Runs a piece of ui code for an event the user made (an error in it ends in the default
  // error box), then brings every window up to date.
  void Deliver(const std::function<void()>& fn);
  void SyncAll();
  bool Syncing() const { return syncing_ > 0; }
  // When the event being delivered reached the program.
  std::chrono::steady_clock::time_point DeliveredAt() const { return deliveredAt_; }

  // The window of a form, built on first use.
  FormView& View(ui::Form& form);
  FormView* FindView(const ui::Form& form) const;

  // Menus: a context menu at a global position; fills a Qt menu from a ui menu item.
  void ShowPopup(ui::PopupMenu& popup, const QPoint& globalPos);
  void FillMenu(QMenu* menu, ui::MenuItem& parent);

  // Host.
  void ShowMessage(const std::u16string& text) override;
  bool AskYesNo(const std::u16string& text) override;
  std::u16string InputBox(const std::u16string& caption, const std::u16string& prompt,
                          const std::u16string& defaultText) override;
  bool FileDialog(const ui::FileDialogRequest& request, std::u16string& chosen) override;
  void ShowModal(ui::Form& form) override;
  void ShowError(const std::u16string& text) override;
  bool ShellOpen(const std::u16string& target, bool maximised) override;
  void StartCalculator() override;
  void ActivateKeyboardLayout(const std::u16string& layoutId) override;
  // Hands over to the event loop (drawing, keys, clicks) at most once every kHandOver however
  // often a long loop asks.
  void ProcessMessages() override;
  static constexpr std::chrono::milliseconds kHandOver{20};
  void SetClipboardText(const std::u16string& text) override;
  std::u16string ClipboardText() override;
  void StartWindowMove(ui::Form& form) override;
  int ScreenHeight() override;

  // Alt as the windows' own keys report it: pressed and not let go, or let go only just
  // before. A window manager that keeps Alt+F4 for itself sends a close request in place of
  // the F4.
  bool AltJustPressed();
  static constexpr std::chrono::milliseconds kAltLetGo{500};

  // For tests: what the host showed, instead of blocking in a dialog, when set.
  std::function<void(const QString& kind, const QString& text)> onDialog;

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  bool handleKey(QWidget* target, class QKeyEvent* e);
  void installArabicTexts();
  std::unique_ptr<QTranslator> arabicTexts_;
  void focusChanged(QWidget* now);
  QWidget* dialogParent() const;
  QString title() const;
  ui::Application* app_ = nullptr;
  std::map<const ui::Form*, std::unique_ptr<FormView>> views_;
  void syncPass();
  void noteAlt(const QEvent* e);
  void rememberKey(const class QKeyEvent* e, QWidget* target);
  bool sameKey(const class QKeyEvent* e) const;
  const QEvent* lastKey_ = nullptr;
  quint64 lastKeyTime_ = 0;
  int lastKeyCode_ = 0;
  QPointer<QWidget> lastKeyTarget_;
  bool altDown_ = false;
  std::chrono::steady_clock::time_point altDownAt_{}, altUp_{};
  int syncing_ = 0;
  bool again_ = false;
  int hintPause_ = -1, hintHide_ = -1;
  std::chrono::steady_clock::time_point lastRead_{}, lastHandOver_{};
  std::chrono::steady_clock::time_point deliveredAt_{};
  unsigned asks_ = 0, stride_ = 1;
};

// Conversions shared by the front end.
inline QString Q(const std::u16string& s) { return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size())); }
inline std::u16string U(const QString& s) { return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size())); }
QColor ToQColor(ui::TColor c);
// The font for a Windows font description: an installed family with Arabic coverage in place
// of the Windows family, the pixel height, the style bits.
QFont MapFont(const ui::TFont& f);
QString MapFamily(const std::u16string& windowsName);
// Gives the mapped families' missing Latin letters and signs one face of their own.
void UseOneLatinFace();
// Windows virtual key and shift state of a Qt key event; false for keys with no code.
bool ToVirtualKey(const class QKeyEvent* e, ui::Word& key, ui::TShiftState& shift);
// The character a key event types, as the classic library delivers it (Enter #13,
// Ctrl+Enter #10, Esc #27, Backspace #8, Ctrl+letter #1..#26); 0 for none (Tab, Alt+key).
char16_t KeyChar(const class QKeyEvent* e);
// "Ctrl+F12", "Alt+F4", "F6".
QString ShortCutText(ui::TShortCut sc);

}  // namespace qt
