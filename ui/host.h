// Everything that needs the desktop goes through Host: the Qt front end answers with real
// dialogs and services, the tests with a scripted host (ui/scripted_host.h).
#pragma once

#include <string>

namespace ui {

class Form;
class Control;

struct FileDialogRequest {
  std::u16string Title;
  std::u16string Filter;       // "Word|*.doc" style, empty for none
  std::u16string FileName;     // the name the dialog starts with
  bool Save = false;
};

class Host {
 public:
  virtual ~Host() = default;
  // Plain box with one OK button.
  virtual void ShowMessage(const std::u16string& text) = 0;
  // Question box with Yes and No; true for Yes.
  virtual bool AskYesNo(const std::u16string& text) = 0;
  // One-line input box; a cancelled box gives `defaultText`.
  virtual std::u16string InputBox(const std::u16string& caption, const std::u16string& prompt,
                                  const std::u16string& defaultText) = 0;
  // Open or save dialog: true with the chosen path in `chosen`, false when cancelled.
  virtual bool FileDialog(const FileDialogRequest& request, std::u16string& chosen) = 0;
  // Shows the window modally and returns when it closes.
  virtual void ShowModal(Form& form) = 0;
  // The default error box for an error that reached the framework.
  virtual void ShowError(const std::u16string& text) = 0;
  // Opens a document with the desktop's default application for its type; never starts it as
  // a program. False when the desktop reports that nothing opened it.
  virtual bool ShellOpen(const std::u16string& target, bool maximised) = 0;
  // Starts the desktop calculator, if there is one.
  virtual void StartCalculator() = 0;
  // Activates a keyboard layout by its Windows identifier ("00000401" is Arabic); does
  // nothing where the desktop has no such call.
  virtual void ActivateKeyboardLayout(const std::u16string& layoutId) = 0;
  // Handles pending user input during a long loop.
  virtual void ProcessMessages() = 0;
  virtual void SetClipboardText(const std::u16string& text) = 0;
  virtual std::u16string ClipboardText() = 0;
  // Starts the system move of a borderless window.
  virtual void StartWindowMove(Form& form) = 0;
  virtual int ScreenHeight() = 0;
};

}  // namespace ui
