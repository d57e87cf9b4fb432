/*
 * Splits the typed number into primes by trial division while the window stays responsive. Each
 * accepted key changes the box and starts a run, and a run handles waiting messages at every step,
 * so another key can start a newer run inside it. All runs share the Unit6 fields; generation_
 * tells an older run that it has been replaced, and Unit6.nb tells the current one that it was
 * cancelled. Both must be checked after messages are handled and before the shared fields are used
 * again.
 */
#include "tool_windows/factorisation_window.h"

#include <limits>

#include "main_window/main_window.h"
#include "main_window/numbers.h"

namespace {

const char16_t* const kTooManyDigits = u"هذا أقصى عدد من الأرقام يمكن معالجته في هذا البرنامج";
const char16_t* const kTooLarge = u"أكبر عدد ممكن معالجته هو 9223372036854775807";

}  // namespace

TForm6::TForm6(ui::Application& app, ProgramForms& forms) : ui::Form(app, u"Form6"), Forms(forms) {
  BorderStyle = ui::TBorderStyle::bsNone;
  StayOnTop = true;
  KeyPreview = true;
  Position = ui::TPosition::poMainFormCenter;
  RightToLeft = true;
  ShowHint = true;
  ClientWidth = 883;
  ClientHeight = 205;
  Visible = false;

  Shape1 = &Make<ui::Shape>(u"Shape1");
  Shape1->Align = ui::TAlign::alClient;
  Shape1->PenColor = ui::clMaroon;
  Shape1->PenWidth = 2;

  auto label = [&](const char16_t* name, int left, int top, int width, int height) {
    ui::Label& l = Make<ui::Label>(name);
    l.SetBounds(left, top, width, height);
    l.Alignment = ui::TAlignment::taCenter;
    l.CenterVertically = true;
    l.Font = ui::TimesNewRoman(19);
    return &l;
  };
  Label1 = label(u"Label1", 40, 6, 803, 32);
  Label1->Font = ui::TimesNewRoman(24, ui::clMaroon, ui::fsBold);

  Edit1 = &Make<ui::Edit>(u"Edit1");
  Edit1->SetBounds(235, 44, 498, 40);
  Edit1->Alignment = ui::TAlignment::taCenter;
  Edit1->RightToLeft = false;
  Edit1->Font = ui::TimesNewRoman(29);
  Edit1->Cursor = ui::TCursor::crArrow;
  Edit1->MaxLength = kMaxDigits;
  // Only the window's key handler writes the box: typing, pasting or dropping text into it
  // directly would bypass the digit rules.
  Edit1->ReadOnly = true;
  // The menu belongs to the main window, so it is attached only if that window already exists.
  if (forms.Form1) Edit1->Popup = forms.Form1->PopupMenu5;

  Label4 = label(u"Label4", 743, 50, 130, 28);
  // Wide enough for the elapsed time and its words ("00:00:00 الوقت المستغرق ").
  Label5 = label(u"Label5", 10, 50, 220, 28);
  Label2 = label(u"Label2", 10, 92, 863, 40);
  Label2->Font = ui::TimesNewRoman(27, ui::clMaroon);
  Label2->RightToLeft = false;
  Label2->ShowHint = true;
  Label3 = label(u"Label3", 10, 136, 863, 28);
  Label3->Font = ui::TimesNewRoman(17, ui::clBlack, ui::fsBold);

  SpeedButton1 = &Make<ui::Button>(u"SpeedButton1");
  SpeedButton1->SetBounds(331, 168, 220, 32);
  SpeedButton1->Flat = true;
  SpeedButton1->Font = ui::TimesNewRoman(19, ui::clMaroon, ui::fsBold);
  SpeedButton1->TabStop = false;

  SpeedButton3 = &Make<ui::Button>(u"SpeedButton3");
  SpeedButton3->SetBounds(849, 4, 30, 30);
  SpeedButton3->Flat = true;
  SpeedButton3->Glyph = u"close";
  SpeedButton3->TabStop = false;

  OnShow = [this] { FormShow(); };
  OnKeyPress = [this](char16_t& key) { FormKeyPress(key); };
  // The window has no title bar, so pressing the mouse on the background, a label or the box drags
  // it. The two buttons are left out and keep their clicks.
  for (ui::Control* c : std::initializer_list<ui::Control*>{Shape1, Label1, Label2, Label3, Label4, Label5, Edit1})
    c->OnMouseDown = [this] { Shape1MouseDown(); };
  Label2->OnMouseMove = [this](ui::TShiftState shift, int x, int y) { Label2MouseMove(shift, x, y); };
  Label3->OnDblClick = [this] { Label3DblClick(); };
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
}

void TForm6::FormShow() {
  Label1->Caption = u"تحليل عدد طبيعي إلى جداء عوامل أولية";
  Label1->Changed();
  Label3->Caption = u"إذا تجاوز العدد أربعة عشر رقما فممكن أن يطول الوقت اللازم لمعالجة العدد";
  Label3->Changed();
  SpeedButton1->Caption = u"إلغاء العملية (+)";
  SpeedButton1->Changed();
  // These are settings of the application, not of this window, and nothing here restores them on
  // closing.
  App().HintPause = 0;
  App().HintHidePause = 100000;
  Edit1->SetFocus();
}

// Returns nothing for a non-digit or a value above the 64-bit signed maximum. Empty text gives 0.
std::optional<std::int64_t> TForm6::ReadNumber(const std::u16string& digits) {
  constexpr std::uint64_t kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  std::uint64_t v = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    const std::uint64_t d = static_cast<std::uint64_t>(c - u'0');
    // Tests before multiplying, so v never overflows. After 922337203685477580 a final 7 passes,
    // since the limit is that same number, but for 8 the limit is one lower and the value is
    // refused.
    if (v > (kMax - d) / 10) return std::nullopt;
    v = v * 10 + d;
  }
  return static_cast<std::int64_t>(v);
}

// Whole seconds, with any fraction dropped: 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5
// seconds, shown as 01:02:05.
std::u16string TForm6::ElapsedText(std::chrono::steady_clock::duration d) {
  const long long total = std::chrono::duration_cast<std::chrono::seconds>(d).count();
  return num::Pad(total / 3600, 2) + u":" + num::Pad(total / 60 % 60, 2) + u":" + num::Pad(total % 60, 2);
}

// Starts a run without timing it; the result text is still written by Run.
void TForm6::tormel2() { Run(); }

// Reports how the run ended, so that NumberChanged knows whether it may write the elapsed time.
// Taking a new generation number at the start makes any run still in progress give up at its next
// check.
TForm6::RunEnd TForm6::Run() {
  const std::uint64_t me = ++generation_;
  auto setResult = [this](std::u16string text) {
    Label2->Caption = std::move(text);
    Label2->Changed();
  };
  Unit6.nb = false;
  Unit6.s.clear();
  setResult(u"...إنتظر من فضلك");
  Edit1->SelStart = static_cast<int>(Edit1->Text.size());
  Edit1->SelLength = 0;
  Edit1->Changed();

  const std::optional<std::int64_t> number = ReadNumber(Edit1->Text);
  if (!number) {
    setResult({});
    App().host().ShowMessage(kTooLarge);
    return RunEnd::Unreadable;
  }
  Unit6.a = *number;
  // 0 and 1 have no prime factors, so the result stays blank.
  if (Unit6.a < 2) {
    setResult({});
    return RunEnd::Finished;
  }
  Unit6.i = 2;
  for (;;) {
    App().host().ProcessMessages();
    // Checked first, because a newer run has already overwritten a, i, s and nb. The older one
    // must leave without touching them or the labels.
    if (generation_ != me) return RunEnd::Superseded;
    if (Unit6.nb) {
      EmptyBoxAnd({Label2});
      return RunEnd::Finished;
    }
    // Only primes ever divide here, because smaller factors have already been taken out. For 12
    // the text grows to "2.2." with a = 3; then 2 > 3 / 2, so 3 is prime and the result is
    // "2.2.3".
    if (Unit6.a % Unit6.i == 0) {
      Unit6.s += num::Str(Unit6.i) + u".";
      Unit6.a /= Unit6.i;
    } else if (Unit6.i > Unit6.a / Unit6.i) {
      setResult(Unit6.s + num::Str(Unit6.a));
      return RunEnd::Finished;
    } else {
      // Goes from 2 to 3, then through odd numbers only.
      Unit6.i += Unit6.i == 2 ? 1 : 2;
    }
    if (Unit6.a == 1) {
      // The last division left 1, so the text ends in a spare dot: "2.2.2." for 8 becomes "2.2.2".
      setResult(Unit6.s.substr(0, Unit6.s.size() - 1));
      return RunEnd::Finished;
    }
  }
}

void TForm6::NumberChanged() {
  Label4->Caption = num::Pad(static_cast<long long>(Edit1->Text.size()), 2) + u" عدد الأرقام ";
  Label4->Changed();
  Unit6.t = std::chrono::steady_clock::now();
  // A key handled during Run can start a nested call that overwrites Unit6.t, so this call
  // measures from its own copy.
  const auto started = Unit6.t;
  // A replaced run leaves the time label to the newer one, and an unreadable number gets no time.
  // A cancelled run counts as finished.
  if (Run() != RunEnd::Finished) return;
  Label5->Caption = ElapsedText(std::chrono::steady_clock::now() - started) + u" الوقت المستغرق ";
  Label5->Changed();
}

void TForm6::FormKeyPress(char16_t& Key) {
  const char16_t key = Key;
  // Typed characters reach the entry box only through the rules below.
  Key = 0;
  if (key >= u'0' && key <= u'9') {
    if (static_cast<int>(Edit1->Text.size()) >= kMaxDigits) {
      App().host().ShowMessage(kTooManyDigits);
      return;
    }
    Edit1->Text += key;
    Edit1->Changed();
    NumberChanged();
  } else if (key == u'\b') {
    // With two or more digits a shorter number remains and is factored again. Removing the last
    // digit starts no run and clears the labels instead.
    if (Edit1->Text.size() > 1) {
      Edit1->Text.pop_back();
      Edit1->Changed();
      NumberChanged();
    } else {
      // Ends a run in progress too: its number is gone.
      ++generation_;
      EmptyBoxAnd({Label2, Label5, Label4});
    }
  } else if (key == u'\x1b') {
    // Cancels before closing, so a run in progress ends at its next check and does not go on
    // behind a closed window.
    SpeedButton1Click();
    Close();
  } else if (key == u'+') {
    SpeedButton1Click();
  }
}

void TForm6::SpeedButton1Click() {
  // Only raises the flag; the loop in Run sees it after its next message handling. With no run in
  // progress it does no harm, because Run resets it at the start.
  Unit6.nb = true;
  EmptyBoxAnd({Label2, Label4, Label5});
}

void TForm6::EmptyBoxAnd(std::initializer_list<ui::Label*> labels) {
  Edit1->Text.clear();
  Edit1->SelStart = Edit1->SelLength = 0;
  Edit1->Changed();
  for (ui::Label* l : labels) {
    l->Caption.clear();
    l->Changed();
  }
}

void TForm6::SpeedButton3Click() {
  // Does not empty the box itself; a run in progress does that when it sees the flag.
  Unit6.nb = true;
  Close();
}

void TForm6::Shape1MouseDown() { App().host().StartWindowMove(*this); }

void TForm6::Label2MouseMove(ui::TShiftState, int, int) { Label2->HintTheCaption(); }

void TForm6::Label3DblClick() {
  AlphaBlend = !AlphaBlend;
  AlphaBlendValue = 255;
  Changed();
}
