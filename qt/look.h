// The look of the program's windows, set once for the whole application: the style (hint
// timing, focus frames, the menu bar that Alt reaches, flat scroll bars), the faces and the
// application's font, the right-to-left direction, and the toolkit's own texts in Arabic.
#pragma once

#include <memory>

class QTranslator;

namespace qt {

class FrontEnd;

class Look {
 public:
  // Needs a QApplication. The style reads the hint timing of the front end's application.
  explicit Look(FrontEnd& fe);
  ~Look();
  Look(const Look&) = delete;
  Look& operator=(const Look&) = delete;

 private:
  std::unique_ptr<QTranslator> arabicTexts_;
};

}  // namespace qt
