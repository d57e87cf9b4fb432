// The application object: title, hint timing, the windows in creation order, the host, and
// the default error box for handlers that let an error through.
//
// This folder is the program's own small class library, headless plain C++ (ICU for text order
// and character classes): windows and key routing (form.h), controls (controls.h, string_grid.h,
// list_box.h, rich_edit.h), menus (menu.h), string lists and their order (strings.h,
// collator.h), text files (text_file.h), and Host, the one door to the desktop (host.h; tests
// use scripted_host.h). It knows nothing of the windows above it nor of Qt.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/host.h"

namespace ui {

class Application {
 public:
  explicit Application(Host& host) : host_(&host) {}
  Host& host() const { return *host_; }
  void SetHost(Host& host) { host_ = &host; }

  std::u16string Title;
  int HintPause = 500;
  int HintHidePause = 2500;
  bool ShowMainFormOnTaskBar = true;

  // The windows in the order they were created; the first is the main window.
  const std::vector<Form*>& Forms() const { return forms_; }
  Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
  void Register(Form& f) { forms_.push_back(&f); }
  // Runs when a window is destroyed (the front end drops what it shows of it).
  std::function<void(Form&)> OnFormDestroyed;
  void Unregister(Form& f);
  bool Terminated() const { return terminated_; }
  void Terminate() { terminated_ = true; }

  // Runs a handler; an error it lets through ends in the default error box and the program
  // goes on. Returns false when an error was caught.
  bool Guard(const std::function<void()>& handler);

 private:
  Host* host_;
  std::vector<Form*> forms_;
  bool terminated_ = false;
};

}  // namespace ui
