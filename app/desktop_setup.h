// The Qt application as the desktop program sets it up, shared with the start-up probe that
// measures it: the application's name and the Arabic translations of Qt's own texts (the
// standard buttons of the dialogs: OK, Yes, No, Cancel).
#pragma once

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

inline void SetUpApplication(QApplication& qapp, QTranslator& arabic) {
  QApplication::setApplicationName("Zendrik");
  if (arabic.load("qtbase_ar", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) qapp.installTranslator(&arabic);
}

}  // namespace app
