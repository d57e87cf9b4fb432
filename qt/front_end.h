// The Qt front end: shows the windows of a ui::Application as Qt widgets, built from each
// form's own layout (the controls' alignment and sizes), hands the user's input to the ui
// layer and brings every widget up to date after each event it delivers. It is also the
// program's Host: message boxes, input boxes, file dialogs, modal showing, shell, clipboard.
//
// This folder, one idea a file:
//   front_end.cpp    the bridge to the event loop: delivering an event to the ui layer, then
//                    bringing every window up to date; showing the main window; the loop
//   look.*           the style, the faces and fonts, the toolkit's texts in Arabic
//   form_view.*      the window of a form: frame, menu bar, the widgets of its controls
//   menus.cpp        the menus and context menus, filled from the ui menu trees
//   input.*          keys, mouse, focus and close requests on their way to the windows;
//   alt_key.*        the Alt key, and whether a close request is Alt+F4
//   host.cpp         the Host services (dialogs, modal windows, shell, clipboard)
//   convert.*        colours, fonts and keys between the ui layer and Qt
//   binding.h, bindings.cpp   one control and its widget; MakeBinding picks the kind's binding
//   simple_bindings.cpp, button_bindings.cpp, list_binding.cpp, grid_binding.cpp,
//   rich_edit_binding.cpp    the bindings of each family of kinds, with line_delegate.{h,cpp}
//                    drawing the lines of lists and grids
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "qt/binding.h"
#include "qt/convert.h"
#include "qt/form_view.h"
#include "ui/application.h"
#include "ui/host.h"

class QMenu;
class QPoint;

namespace qt {

class Input;
class Look;

class FrontEnd : public ui::Host {
 public:
  // Needs a QApplication; sets the look and starts watching the user's input.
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
  // Where the user's input goes through.
  Input& UserInput() { return *input_; }

  // Menus (menus.cpp): a context menu at a global position; fills a Qt menu from a ui menu item.
  void ShowPopup(ui::PopupMenu& popup, const QPoint& globalPos);
  void FillMenu(QMenu* menu, ui::MenuItem& parent);

  // Host (host.cpp).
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

  // For tests: what the host showed, instead of blocking in a dialog, when set.
  std::function<void(const QString& kind, const QString& text)> onDialog;

 private:
  QWidget* dialogParent() const;
  QString title() const;
  void syncPass();
  std::unique_ptr<Look> look_;
  std::unique_ptr<Input> input_;
  ui::Application* app_ = nullptr;
  std::map<const ui::Form*, std::unique_ptr<FormView>> views_;
  int syncing_ = 0;
  bool again_ = false;
  std::chrono::steady_clock::time_point lastRead_{}, lastHandOver_{};
  std::chrono::steady_clock::time_point deliveredAt_{};
  unsigned asks_ = 0, stride_ = 1;
};

}  // namespace qt
