// A host for tests: answers dialogs from queues and records everything it was asked to show.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/host.h"

namespace ui {

class ScriptedHost : public Host {
 public:
  // Answers, used in order; an empty queue answers No, cancel, or the default text.
  std::deque<bool> yesNoAnswers;
  std::deque<std::u16string> inputAnswers;   // what the user types and confirms
  std::deque<bool> inputCancels;             // optional: true cancels the matching box
  std::deque<std::u16string> fileAnswers;    // empty string = cancel
  // Runs while a window is shown modally (the window is passed); closes it afterwards
  // unless the script already did.
  std::function<void(Form&)> onModal;

  // What was shown.
  std::vector<std::u16string> messages;
  std::vector<std::u16string> errors;
  std::vector<std::u16string> yesNoQuestions;
  struct InputCall { std::u16string caption, prompt, defaultText; };
  std::vector<InputCall> inputs;
  std::vector<FileDialogRequest> fileDialogs;
  std::vector<std::u16string> modalForms;
  std::vector<std::u16string> shellOpened;
  std::vector<bool> shellMaximised;  // per shell open: whether it asked for a maximised window
  bool shellOpenFails = false;       // the desktop has nothing to open a document with
  int windowMoves = 0;
  int calculatorStarts = 0;
  std::vector<std::u16string> keyboardLayouts;
  int processMessagesCalls = 0;
  std::u16string clipboard;
  int screenHeight = 768;

  void ShowMessage(const std::u16string& text) override { messages.push_back(text); }
  bool AskYesNo(const std::u16string& text) override {
    yesNoQuestions.push_back(text);
    if (yesNoAnswers.empty()) return false;
    bool a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
  }
  std::u16string InputBox(const std::u16string& caption, const std::u16string& prompt,
                          const std::u16string& defaultText) override {
    inputs.push_back({caption, prompt, defaultText});
    bool cancel = false;
    if (!inputCancels.empty()) { cancel = inputCancels.front(); inputCancels.pop_front(); }
    if (inputAnswers.empty()) return defaultText;
    std::u16string a = inputAnswers.front();
    inputAnswers.pop_front();
    return cancel ? defaultText : a;
  }
  bool FileDialog(const FileDialogRequest& request, std::u16string& chosen) override {
    fileDialogs.push_back(request);
    if (fileAnswers.empty()) return false;
    chosen = fileAnswers.front();
    fileAnswers.pop_front();
    return !chosen.empty();
  }
  void ShowModal(Form& form) override {
    modalForms.push_back(form.Name);
    form.Visible = true;
    form.DoShow();
    if (onModal) onModal(form);
    if (form.Showing()) form.Close();
  }
  void ShowError(const std::u16string& text) override { errors.push_back(text); }
  bool ShellOpen(const std::u16string& target, bool maximised) override {
    shellOpened.push_back(target);
    shellMaximised.push_back(maximised);
    return !shellOpenFails;
  }
  void StartCalculator() override { ++calculatorStarts; }
  void ActivateKeyboardLayout(const std::u16string& id) override { keyboardLayouts.push_back(id); }
  void ProcessMessages() override { ++processMessagesCalls; }
  void SetClipboardText(const std::u16string& text) override { clipboard = text; }
  std::u16string ClipboardText() override { return clipboard; }
  void StartWindowMove(Form&) override { ++windowMoves; }
  int ScreenHeight() override { return screenHeight; }
};

}  // namespace ui
