// The program: the application object "Zendrik" and its nine windows, created in a fixed
// order. Headless: the Qt front end shows what this builds, the tests drive it directly.
//
// This folder: program.{h,cpp}, the program object; main.cpp, the desktop program that shows it
// through the Qt front end; make_rules_document.cpp, the build tool that writes the
// rules-of-counting document.
#pragma once

#include <memory>

#include "main_window/program_forms.h"
#include "ui/application.h"

namespace app {

class Project1 {
 public:
  // Creates the application object and all nine windows (running their creation events) in
  // the order TForm1, TForm2, TForm3, TForm4, Tpropose, TForm5, TForm6, TIkhtiyar_Souar, TForm8.
  explicit Project1(ui::Host& host);
  ~Project1();

  ui::Application& Application() { return *app_; }
  TForm1& Form1();
  TForm2& Form2();
  TForm3& Form3();
  TForm4& Form4();
  Tpropose& propose();
  TForm5& Form5();
  TForm6& Form6();
  TIkhtiyar_Souar& Ikhtiyar_Souar();
  TForm8& Form8();
  // The table of all nine windows, as the units reach each other.
  ProgramForms& Forms();

 private:
  std::unique_ptr<ui::Application> app_;
  struct Windows;
  std::unique_ptr<Windows> windows_;
};

}  // namespace app
