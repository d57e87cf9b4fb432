// Unit Unit6: the prime factorisation window. A small borderless window that stays on top and
// is moved by dragging it anywhere; every digit typed or removed starts a new factorisation of
// the number in the entry box. A run hands control to the message loop at every trial divisor,
// so the cancel command, the keys, the close button and dragging work during a long run (the
// desktop's front end handles the pending events once every few tens of milliseconds of it).
#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "main_window/program_forms.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"

// The unit-level state of Unit6.
struct Unit6State {
  std::int64_t i = 0;  // trial divisor of the run
  std::int64_t a = 0;  // cofactor not yet factorised
  std::u16string s;    // the factors found so far, each followed by "."
  bool nb = false;     // cancel flag: set by the cancel and close commands, cleared as a run starts
  std::chrono::steady_clock::time_point t;  // start time of the run
};

class TForm6 : public ui::Form {
 public:
  TForm6(ui::Application& app, ProgramForms& forms);

  // The entry box holds at most this many digits.
  static constexpr int kMaxDigits = 19;

  ui::Shape* Shape1 = nullptr;        // background with a maroon frame
  ui::Label* Label1 = nullptr;        // title
  ui::Edit* Edit1 = nullptr;          // the number
  ui::Label* Label4 = nullptr;        // number of digits
  ui::Label* Label5 = nullptr;        // time the last factorisation took
  ui::Label* Label2 = nullptr;        // the result
  ui::Label* Label3 = nullptr;        // warning
  ui::Button* SpeedButton1 = nullptr;  // cancel
  ui::Button* SpeedButton3 = nullptr;  // close, at the top right corner

  Unit6State Unit6;

  // One factorisation run of the number in the entry box into Label2.
  void tormel2();

  void FormShow();
  void FormKeyPress(char16_t& Key);
  void Label2MouseMove(ui::TShiftState Shift, int X, int Y);
  void Label3DblClick();
  void Shape1MouseDown();
  void SpeedButton1Click();  // cancel ("+" too, and Esc before closing)
  void SpeedButton3Click();  // close

  // The entry box read as a signed 64-bit number; std::nullopt above 9223372036854775807.
  static std::optional<std::int64_t> ReadNumber(const std::u16string& digits);
  // An elapsed time as a clock text "hh:mm:ss".
  static std::u16string ElapsedText(std::chrono::steady_clock::duration d);

  // The other windows of the program.
  ProgramForms& Forms;

 private:
  enum class RunEnd { Finished, Unreadable, Superseded };
  // The run behind tormel2. A run started by a key typed during an earlier run (the run lets
  // the window handle its keys) supersedes the earlier one, which then stops without writing.
  RunEnd Run();
  // A digit typed or removed: digit count, run, elapsed time.
  void NumberChanged();
  // Empties the entry box and the given labels.
  void EmptyBoxAnd(std::initializer_list<ui::Label*> labels);
  // Incremented by every run and by every change of the box that ends the runs in progress.
  std::uint64_t generation_ = 0;
};
