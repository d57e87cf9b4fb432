// The Alt key as the windows' own key events report it, and what it makes of a close request.
// A window manager that keeps Alt+F4 for itself sends the window a close request in place of
// the F4: a request that comes while Alt is down, or just after it was let go, is that key.
#pragma once

#include <chrono>

class QEvent;

namespace qt {

class AltKey {
 public:
  // How long after Alt is pressed, or let go, a close request is still taken for Alt+F4.
  static constexpr std::chrono::milliseconds kLetGo{500};

  // Follows Alt through the key and pointer events the application sees: its press and
  // release; a key typed without Alt, or a click without it, ends whatever was seen of it.
  void Note(const QEvent& e);

  // Whether a close request that came now is Alt+F4: it came from the window system (not from
  // the program) while Alt is down or just after it was let go.
  bool IsAltF4(bool fromWindowSystem);

 private:
  bool justPressed(std::chrono::steady_clock::time_point now);
  bool down_ = false;
  std::chrono::steady_clock::time_point downAt_{}, upAt_{};
};

}  // namespace qt
