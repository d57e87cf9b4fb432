/*
 * Builds the application object and then its nine windows one after another, and hands out
 * references to them. Each window receives the application and one shared table of pointers,
 * through which the windows can reach each other. Ownership stays here, in a struct defined beside
 * the full window types.
 */
#include "app/program.h"

#include "main_window/main_window.h"
#include "main_window/program_forms.h"
#include "tool_windows/about_box.h"
#include "tool_windows/choose_surahs_window.h"
#include "tool_windows/choose_verses_window.h"
#include "tool_windows/factorisation_window.h"
#include "tool_windows/goto_verse_dialog.h"
#include "tool_windows/notebook_window.h"
#include "tool_windows/phrase_list_window.h"
#include "tool_windows/word_table_window.h"

namespace app {

struct Project1::Windows {
  // Declared first, so it is destroyed last: the windows hold a reference to this table and may
  // still use it while they go.
  ProgramForms forms;
  // Destroyed in reverse order of creation, the main window last.
  std::unique_ptr<TForm1> form1;
  std::unique_ptr<TForm2> form2;
  std::unique_ptr<TForm3> form3;
  std::unique_ptr<TForm4> form4;
  std::unique_ptr<Tpropose> propose;
  std::unique_ptr<TForm5> form5;
  std::unique_ptr<TForm6> form6;
  std::unique_ptr<TIkhtiyar_Souar> ikhtiyar;
  std::unique_ptr<TForm8> form8;
};

namespace {

// Creates one window and runs its creation event before the next window is made.
template <class T>
std::unique_ptr<T> Create(ui::Application& app, ProgramForms& forms, T*& slot) {
  auto form = std::make_unique<T>(app, forms);
  // The slot is filled before the creation event runs, so code in that event can already find its
  // own window in the table. The table only borrows the pointer; the returned unique_ptr owns the
  // window.
  slot = form.get();
  form->DoCreate();
  return form;
}

}  // namespace

Project1::Project1(ui::Host& host) : app_(std::make_unique<ui::Application>(host)), windows_(std::make_unique<Windows>()) {
  ui::Application& app = *app_;
  app.ShowMainFormOnTaskBar = true;
  app.Title = u"Zendrik";
  Windows& w = *windows_;
  // The order matters to the creation events: while Form3's runs, the slots of Form1, Form2 and
  // Form3 are filled, those from Form4 on not yet.
  w.form1 = Create(app, w.forms, w.forms.Form1);
  w.form2 = Create(app, w.forms, w.forms.Form2);
  w.form3 = Create(app, w.forms, w.forms.Form3);
  w.form4 = Create(app, w.forms, w.forms.Form4);
  w.propose = Create(app, w.forms, w.forms.propose);
  w.form5 = Create(app, w.forms, w.forms.Form5);
  w.form6 = Create(app, w.forms, w.forms.Form6);
  w.ikhtiyar = Create(app, w.forms, w.forms.Ikhtiyar_Souar);
  w.form8 = Create(app, w.forms, w.forms.Form8);
}

Project1::~Project1() {
  // The windows go before the application object they are registered with.
  windows_.reset();
}

TForm1& Project1::Form1() { return *windows_->form1; }
TForm2& Project1::Form2() { return *windows_->form2; }
TForm3& Project1::Form3() { return *windows_->form3; }
TForm4& Project1::Form4() { return *windows_->form4; }
Tpropose& Project1::propose() { return *windows_->propose; }
TForm5& Project1::Form5() { return *windows_->form5; }
TForm6& Project1::Form6() { return *windows_->form6; }
TIkhtiyar_Souar& Project1::Ikhtiyar_Souar() { return *windows_->ikhtiyar; }
TForm8& Project1::Form8() { return *windows_->form8; }
ProgramForms& Project1::Forms() { return windows_->forms; }

}  // namespace app
