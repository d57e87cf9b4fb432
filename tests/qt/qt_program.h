// What the front-end tests share: the one Qt application object of a test program, and the
// real program with its main window shown through the front end, the dialogs the front end
// would show collected in `dialogs`.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include <optional>
#include <vector>

#include "app/program.h"
#include "qt/front_end.h"

namespace qt_test {

// Created by the first test that needs it; lives until the process ends.
inline QApplication& App() {
  static int argc = 1;
  static char name[] = "zendrik_qt_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class ShownProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { App(); }

  ShownProgram() {
    fe.onDialog = [this](const QString& kind, const QString& text) { dialogs.push_back(kind + ":" + text); };
    program.emplace(fe);
    fe.Attach(program->Application());
    fe.ShowMain();
    QApplication::processEvents();
  }
  ~ShownProgram() override { fe.Detach(); }

  qt::FrontEnd fe;
  std::vector<QString> dialogs;
  std::optional<app::Project1> program;
};

}  // namespace qt_test
