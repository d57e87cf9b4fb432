#include "qt/alt_key.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qt {

void AltKey::Note(const QEvent& e) {
  const auto now = std::chrono::steady_clock::now();
  switch (e.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto& ke = static_cast<const QKeyEvent&>(e);
      if (ke.key() == Qt::Key_Alt) {
        if (e.type() == QEvent::KeyPress) {
          if (!down_) downAt_ = now;
          down_ = true;
        } else if (!ke.isAutoRepeat() && down_) {
          down_ = false;
          upAt_ = now;
        }
      } else if (!(ke.modifiers() & Qt::AltModifier)) {
        down_ = false;  // another key without Alt: whatever was seen of Alt is over
        upAt_ = {};
      }
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
      // A release the windows did not see (Alt+Tab to another program, say): the pointer
      // tells that Alt is up.
      if (!(static_cast<const QInputEvent&>(e).modifiers() & Qt::AltModifier)) {
        down_ = false;
        if (e.type() == QEvent::MouseButtonPress) upAt_ = {};
      }
      break;
    default: break;
  }
}

bool AltKey::IsAltF4(bool fromWindowSystem) {
  return fromWindowSystem && justPressed(std::chrono::steady_clock::now());
}

bool AltKey::justPressed(std::chrono::steady_clock::time_point now) {
  if (down_) {
    // The release may never reach the windows (the window that had the focus was closed by
    // the very key): a moment after the press, the keyboard itself says whether Alt is down.
    if (now - downAt_ <= kLetGo || (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)) return true;
    down_ = false;
  }
  return upAt_ != std::chrono::steady_clock::time_point{} && now - upAt_ <= kLetGo;
}

}  // namespace qt
