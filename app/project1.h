// The program: the application object "Zendrik" and its nine windows, created in a fixed
// order. Headless: the Qt front end shows what this builds, the tests drive it directly.
#pragma once

#include <memory>

#include "ui/application.h"

class TForm1;

namespace app {

class Project1 {
 public:
  // Creates the application object and all nine windows (running their creation events) in
  // the order TForm1, TForm2, TForm3, TForm4, Tpropose, TForm5, TForm6, TIkhtiyar_Souar, TForm8.
  explicit Project1(ui::Host& host);
  ~Project1();

  ui::Application& Application() { return *app_; }
  TForm1& Form1();

 private:
  std::unique_ptr<ui::Application> app_;
  struct Windows;
  std::unique_ptr<Windows> windows_;
};

}  // namespace app
