// The prime factorisation window: factorising as the user types, the limits of the entry box,
// the cancel and close commands during a run (the run hands control to the message loop at
// every trial divisor, where the test types its keys), and dragging the window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "main_window/numbers.h"
#include "main_window_fixture.h"
#include "tool_windows/factorisation_window.h"
#include "ui/utf.h"

namespace {

// A scripted host that can act at a given call of ProcessMessages, as a user pressing a key
// during a long run.
class RunHost : public ui::ScriptedHost {
 public:
  std::function<void(int call)> duringRun;
  void ProcessMessages() override {
    ui::ScriptedHost::ProcessMessages();
    if (duringRun) duringRun(processMessagesCalls);
  }
};

const std::u16string kTooManyDigits = u"هذا أقصى عدد من الأرقام يمكن معالجته في هذا البرنامج";
const std::u16string kTooLarge = u"أكبر عدد ممكن معالجته هو 9223372036854775807";
const std::u16string kTimeSuffix = u" الوقت المستغرق ";
// The largest prime below 2 to the power 63: a run of about 1.5 billion trial divisors.
const std::u16string kLargestPrime = u"9223372036854775783";

class Factorise : public ::testing::Test {
 protected:
  RunHost host;
  app::Project1 program{host};
  TForm6& w = program.Form6();

  void SetUp() override {
    program.Form1().Show();
    program.Form1().Resized(1600, 1000);
  }
  void Type(const std::u16string& keys) {
    for (char16_t k : keys) w.KeyPress(k);
  }
  // Fills the box without starting a run (a long number typed digit by digit would run each
  // prefix).
  void Put(const std::u16string& digits) { w.Edit1->Text = digits; }
  const std::u16string& result() { return w.Label2->Caption; }
  static bool EndsWith(const std::u16string& s, const std::u16string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(Factorise, EachDigitStartsANewFactorisation) {
  Type(u"3");
  EXPECT_EQ(result(), u"3");
  Type(u"6");
  EXPECT_EQ(result(), u"2.2.3.3");
  Type(u"0");
  EXPECT_EQ(result(), u"2.2.2.3.3.5");
  EXPECT_EQ(w.Edit1->Text, u"360");
  EXPECT_EQ(w.Label4->Caption, u"03 عدد الأرقام ");
  EXPECT_TRUE(EndsWith(w.Label5->Caption, kTimeSuffix)) << ui::ToUtf8(w.Label5->Caption);
  EXPECT_EQ(w.Label5->Caption, u"00:00:00" + kTimeSuffix);
  EXPECT_EQ(w.Edit1->SelStart, 3);
  // The run hands control over at every trial divisor. 36: 2 twice, 2 to 3, 3 twice; 360: 2
  // three times, 2 to 3, 3 twice, and the step where 3 passes the square root of 5.
  host.processMessagesCalls = 0;
  Type(u"\b");
  Type(u"0");
  EXPECT_EQ(host.processMessagesCalls, 5 + 7) << "36 takes 5 steps, 360 takes 7";
}

TEST_F(Factorise, ResultsForSmallAndLargeNumbers) {
  struct Case { std::u16string typed, result; };
  for (const Case& c : {Case{u"0", u""}, Case{u"1", u""}, Case{u"007", u"7"}, Case{u"2", u"2"},
                        Case{u"4", u"2.2"}, Case{u"97", u"97"}, Case{u"2147483647", u"2147483647"},
                        Case{u"9223372036854775807", u"7.7.73.127.337.92737.649657"},
                        Case{u"9223372036832100397", u"1000003.9223344366799"},
                        Case{u"1152921504606846976", u"2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2."
                                                      u"2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2.2"}}) {
    Type(u"\b");  // an empty box
    Put(c.typed.substr(0, c.typed.size() - 1));
    Type(c.typed.substr(c.typed.size() - 1));
    EXPECT_EQ(w.Edit1->Text, c.typed);
    EXPECT_EQ(result(), c.result) << ui::ToUtf8(c.typed);
  }
  // The prime-factor text of the counting routines agrees wherever both apply.
  for (int n : {12, 360, 1001, 65536, 99991, 123456789}) {
    Type(u"\b");
    Put(num::Str(n / 10));
    Type(num::Str(n % 10));
    EXPECT_EQ(result(), Tri::analys(n)) << n;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Factorise, OnlyDigitsBackspaceEscAndPlusReachTheWindow) {
  Type(u"12");
  for (char16_t k : std::u16string(u"a-*. \r٣")) EXPECT_TRUE(w.KeyPress(k)) << int(k);
  EXPECT_EQ(w.Edit1->Text, u"12");
  EXPECT_EQ(result(), u"2.2.3");
  EXPECT_TRUE(w.KeyPress(u'5'));
  EXPECT_EQ(w.Edit1->Text, u"125");
  // Nothing else writes the box (no typing or pasting into it past these rules).
  EXPECT_TRUE(w.Edit1->ReadOnly);
}

TEST_F(Factorise, TwentiethDigitIsRefused) {
  Put(u"123456789012345678");
  Type(u"9");
  const std::u16string shown = result();
  const std::u16string time = w.Label5->Caption;
  Type(u"1");
  EXPECT_EQ(host.messages, std::vector<std::u16string>{kTooManyDigits});
  EXPECT_EQ(w.Edit1->Text, u"1234567890123456789");
  EXPECT_EQ(result(), shown);
  EXPECT_EQ(w.Label5->Caption, time);
}

TEST_F(Factorise, NumberAboveTheRangeIsReportedAndBackspaceShortensIt) {
  Type(u"7");
  const std::u16string time = w.Label5->Caption;
  Put(u"922337203685477580");
  Type(u"8");
  EXPECT_EQ(host.messages, std::vector<std::u16string>{kTooLarge});
  EXPECT_EQ(w.Edit1->Text, u"9223372036854775808");
  EXPECT_EQ(result(), u"");
  EXPECT_EQ(w.Label5->Caption, time);
  EXPECT_EQ(w.Label4->Caption, u"19 عدد الأرقام ");
  // 99999999999999999999 never gets there: 19 digits at most.
  Type(u"\b");
  EXPECT_EQ(w.Edit1->Text, u"922337203685477580");
  EXPECT_EQ(result(), u"2.2.3.3.5.7.11.13.31.41.61.151.331.1321");
}

TEST_F(Factorise, BackspaceOnOneDigitEmptiesTheBoxAndTheLabels) {
  Type(u"7");
  ASSERT_FALSE(w.Label5->Caption.empty());
  Type(u"\b");
  EXPECT_EQ(w.Edit1->Text, u"");
  EXPECT_EQ(result(), u"");
  EXPECT_EQ(w.Label4->Caption, u"");
  EXPECT_EQ(w.Label5->Caption, u"");
  Type(u"\b");
  EXPECT_EQ(w.Edit1->Text, u"");
}

TEST_F(Factorise, PlusStopsALongRun) {
  Put(u"922337203685477578");
  host.duringRun = [this](int call) {
    if (call == 1000) w.KeyPress(u'+');
  };
  Type(u"3");
  EXPECT_EQ(host.processMessagesCalls, 1000) << "the run stops right after the hand-over";
  EXPECT_EQ(w.Edit1->Text, u"");
  EXPECT_EQ(result(), u"");
  EXPECT_EQ(w.Label4->Caption, u"");
  EXPECT_TRUE(EndsWith(w.Label5->Caption, kTimeSuffix)) << "the time the run took until it stopped";
  EXPECT_TRUE(w.Unit6.nb);
}

TEST_F(Factorise, CancelButtonStopsTheLargestPrime) {
  Put(kLargestPrime.substr(0, 18));
  host.duringRun = [this](int call) {
    if (call == 50000) w.SpeedButton1->Click();
  };
  Type(kLargestPrime.substr(18));
  EXPECT_EQ(host.processMessagesCalls, 50000);
  EXPECT_EQ(w.Edit1->Text, u"");
  EXPECT_EQ(result(), u"");
}

TEST_F(Factorise, KeysTypedDuringARunStartTheirOwnRun) {
  // A digit typed during the run of 2147483647: the result is that of the new number, and the
  // interrupted run writes nothing when control comes back to it.
  Put(u"214748364");
  host.duringRun = [this](int call) {
    if (call == 10) w.KeyPress(u'0');
  };
  Type(u"7");
  EXPECT_EQ(w.Edit1->Text, u"21474836470");
  EXPECT_EQ(result(), u"2.5.2147483647");
  EXPECT_EQ(w.Label4->Caption, u"11 عدد الأرقام ");
  // Backspace during a run: the shorter number.
  Put(u"2147483647");
  host.processMessagesCalls = 0;
  host.duringRun = [this](int call) {
    if (call == 5) w.KeyPress(u'\b');
  };
  w.tormel2();
  EXPECT_EQ(w.Edit1->Text, u"214748364");
  EXPECT_EQ(result(), Tri::analys(214748364));
  // Backspace down to the last digit during a run leaves everything empty.
  Put(u"2147483647");
  host.processMessagesCalls = 0;
  host.duringRun = [this](int call) {
    if (call == 3) Type(std::u16string(10, u'\b'));
  };
  Type(u"\b");
  EXPECT_EQ(w.Edit1->Text, u"");
  EXPECT_EQ(result(), u"");
  EXPECT_EQ(w.Label4->Caption, u"");
  EXPECT_EQ(w.Label5->Caption, u"");
}

TEST_F(Factorise, ShownWithCtrlF12EscDuringARunClosesTheWindow) {
  ui::Application& app = program.Application();
  host.duringRun = [this](int call) {
    if (call == 200) w.KeyPress(u'\x1b');
  };
  host.onModal = [&](ui::Form& form) {
    ASSERT_EQ(&form, &w);
    EXPECT_EQ(w.Label1->Caption, u"تحليل عدد طبيعي إلى جداء عوامل أولية");
    EXPECT_EQ(w.Label3->Caption, u"إذا تجاوز العدد أربعة عشر رقما فممكن أن يطول الوقت اللازم لمعالجة العدد");
    EXPECT_EQ(w.SpeedButton1->Caption, u"إلغاء العملية (+)");
    EXPECT_EQ(app.HintPause, 0);
    EXPECT_EQ(app.HintHidePause, 100000);
    EXPECT_TRUE(w.Edit1->Focused());
    Put(kLargestPrime.substr(0, 18));
    Type(u"3");
    EXPECT_FALSE(w.Showing()) << "Esc closes the window";
  };
  program.Form1().KeyDown(ui::VK_F12, ui::ssCtrl);
  EXPECT_EQ(host.modalForms, std::vector<std::u16string>{u"Form6"});
  EXPECT_EQ(host.processMessagesCalls, 200);
  EXPECT_EQ(w.Edit1->Text, u"") << "the box is empty at the next showing";
  EXPECT_EQ(result(), u"");
  EXPECT_EQ(app.HintHidePause, 100000) << "stays so for the whole application";
}

TEST_F(Factorise, CloseButtonKeepsTheTextsAndALaterRunIsNotCancelled) {
  host.onModal = [this](ui::Form&) {
    Type(u"360");
    w.SpeedButton3->Click();
    EXPECT_FALSE(w.Showing());
  };
  w.ShowModal();
  EXPECT_TRUE(w.Unit6.nb);
  EXPECT_EQ(w.Edit1->Text, u"360");
  EXPECT_EQ(result(), u"2.2.2.3.3.5");
  // Backspace right after the close: the run clears the flag and runs to its end.
  Type(u"\b");
  EXPECT_FALSE(w.Unit6.nb);
  EXPECT_EQ(result(), u"2.2.3.3");
}

TEST_F(Factorise, DraggingHintAndLook) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{w.Shape1, w.Label1, w.Label2, w.Label3, w.Label4, w.Label5, w.Edit1})
    c->OnMouseDown();
  EXPECT_EQ(host.windowMoves, 7);
  Type(u"360");
  w.Label2->OnMouseMove(0, 1, 1);
  EXPECT_EQ(w.Label2->Hint, u"2.2.2.3.3.5");
  w.Label3->OnDblClick();
  EXPECT_TRUE(w.AlphaBlend);
  EXPECT_EQ(w.AlphaBlendValue, 255);
  EXPECT_EQ(w.BorderStyle, ui::TBorderStyle::bsNone);
  EXPECT_TRUE(w.StayOnTop);
  EXPECT_EQ(w.ClientWidth, 883);
  EXPECT_EQ(w.ClientHeight, 205);
  EXPECT_EQ(w.Edit1->Popup, program.Form1().PopupMenu5);
}

}  // namespace
