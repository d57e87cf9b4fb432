// The controls of the windows as plain data with the classic property names. A form owns its
// controls; each control knows its parent and its children, so the front end can build the
// widget tree from the alignment and sizes alone (the layout description).
//
// Simple properties are public fields. Whatever changes through a method bumps Version(), and
// the front end brings every widget up to date after each event it delivers (it compares the
// fields and the counters), so a handler never has to say what it changed. The gauge is the
// exception: it repaints at once through OnRepaint, since a long scan delivers no events.
//
// Layout: AlignControls places the aligned children of a control in creation order, the way
// the classic library stacks them: alTop from the top down, alBottom from the bottom up, then
// alLeft and alRight from the sides, and alClient takes what is left. In a right-to-left
// parent alLeft and alRight are mirrored (alLeft stands at the right edge, where reading
// starts), as the classic library's bidi mode does. Left and Top of the results are physical
// pixels from the parent's top-left corner; a control with alNone keeps the Left and Top it
// was given (physical too: "Left = 0" is the left edge in every reading direction).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/strings.h"
#include "ui/types.h"

namespace ui {

class Form;
class PopupMenu;

enum class TCursor { crDefault, crArrow, crHandPoint, crIBeam };

enum class ControlKind {
  Panel, Label, Edit, Button, CheckBox, RadioButton, RadioGroup, Gauge, Shape, Image,
  StringGrid, ListBox, RichEdit, Form
};

class Control {
 public:
  Control(ControlKind kind, std::u16string name) : Name(std::move(name)), kind_(kind) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  std::u16string Name;

  // Layout: children are stacked by Align in creation order, like the classic library does.
  TAlign Align = TAlign::alNone;
  int Left = 0, Top = 0, Width = 100, Height = 25;
  bool Visible = true;
  bool Enabled = true;
  std::u16string Hint;
  bool ShowHint = true;
  TFont Font;
  TColor Color = clNone;
  bool RightToLeft = true;  // BiDiMode: the interface reads right to left
  bool TabStop = true;
  PopupMenu* Popup = nullptr;  // the context menu (PopupMenu property)
  TCursor Cursor = TCursor::crDefault;

  // The rectangle of the control inside its parent (physical pixels).
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  void SetBounds(int left, int top, int width, int height) {
    Left = left; Top = top; Width = width; Height = height;
  }
  // Client size of a container; a form's is ClientWidth x ClientHeight.
  virtual int ClientW() const { return Width; }
  virtual int ClientH() const { return Height; }
  // Places the aligned children (see above), then theirs, recursively.
  void AlignControls();
  // The control and every parent visible.
  bool Showing() const;

  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }
  Form* OwnerForm() const { return form_; }
  void SetParent(Control* p);
  // The form makes this its active control; an edit box's OnEnter runs when it gains the focus.
  void SetFocus();
  bool Focused() const;

  std::uint64_t Version() const { return version_; }
  void Changed() { ++version_; }

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(TShiftState, int x, int y)> OnMouseMove;
  std::function<void()> OnMouseDown;  // left button pressed on the control
  std::function<void()> OnEnter;      // the control gained the focus
  std::function<void()> OnExit;       // the control lost the focus

 private:
  friend class Form;
  ControlKind kind_;
  Control* parent_ = nullptr;
  Form* form_ = nullptr;
  std::vector<Control*> children_;
  std::uint64_t version_ = 0;
};

class Panel : public Control {
 public:
  explicit Panel(std::u16string name) : Control(ControlKind::Panel, std::move(name)) {}
  std::u16string Caption;
  bool Bevel = true;
};

class Label : public Control {
 public:
  explicit Label(std::u16string name) : Control(ControlKind::Label, std::move(name)) {}
  std::u16string Caption;
  TAlignment Alignment = TAlignment::taLeftJustify;
  bool CenterVertically = false;
  bool WordWrap = false;
  bool Transparent = true;
  // The hint repeats the caption, so that a caption too long to show whole can be read.
  void HintTheCaption() {
    if (Hint == Caption) return;
    Hint = Caption;
    Changed();
  }
};

class Edit : public Control {
 public:
  explicit Edit(std::u16string name) : Control(ControlKind::Edit, std::move(name)) {}
  std::u16string Text;
  int SelStart = 0, SelLength = 0;
  TAlignment Alignment = TAlignment::taLeftJustify;
  bool ReadOnly = false;
  int MaxLength = 0;  // 0: no limit
  void SelectAll() { SelStart = 0; SelLength = static_cast<int>(Text.size()); Changed(); }
  std::u16string SelText() const {
    if (SelStart < 0 || SelStart > static_cast<int>(Text.size())) return {};
    return Text.substr(static_cast<size_t>(SelStart), static_cast<size_t>(SelLength));
  }
  // The user typed: the new text and caret, then OnChange.
  void UserEdit(std::u16string text, int selStart, int selLength = 0) {
    bool differs = text != Text;
    Text = std::move(text);
    SelStart = selStart;
    SelLength = selLength;
    if (differs && OnChange) OnChange();
  }
  // The user moved the caret or the selection.
  void UserSelect(int selStart, int selLength) { SelStart = selStart; SelLength = selLength; }
  std::function<void()> OnChange;
};

class Button : public Control {
 public:
  explicit Button(std::u16string name) : Control(ControlKind::Button, std::move(name)) {}
  std::u16string Caption;  // LF between the two lines of a two-line caption
  std::u16string Glyph;    // name of a built-in picture, empty for none
  std::string GlyphData;   // its encoded bytes (PNG, ...), empty for none
  bool Flat = false;
  bool WordWrap = false;   // a caption too wide for the button breaks into lines
  // A click the user makes; does nothing while disabled.
  void Click() { if (Enabled && OnClick) OnClick(); }
};

class CheckBox : public Control {
 public:
  explicit CheckBox(std::u16string name) : Control(ControlKind::CheckBox, std::move(name)) {}
  std::u16string Caption;
  bool Checked = false;
  // Changing the check mark from code runs OnClick, as the classic check box does.
  void SetChecked(bool on) {
    if (on == Checked) return;
    Checked = on;
    Changed();
    if (OnClick) OnClick();
  }
  // The user clicked the box: the mark flips, then OnClick runs.
  void UserClick() { if (Enabled) SetChecked(!Checked); }
};

// A radio button: checking it unchecks the radio buttons that share its parent.
class RadioButton : public Control {
 public:
  explicit RadioButton(std::u16string name) : Control(ControlKind::RadioButton, std::move(name)) {}
  std::u16string Caption;
  bool Checked = false;
  void SetChecked(bool on);
  // The user clicked the button.
  void UserClick() { if (Enabled) SetChecked(true); }
};

// A group of options. Choosing a different valid option, from code or by the user, runs
// OnClick; choosing the current one again, or clearing the choice (-1), runs nothing.
// An index past the last option chooses the last one.
class RadioGroup : public Control {
 public:
  explicit RadioGroup(std::u16string name);
  std::u16string Caption;
  int Columns = 1;
  Strings Items;  // adding, deleting or renaming options runs nothing
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  // The user clicked option `index`: the same as choosing it from code.
  void UserClick(int index) { if (Enabled) SetItemIndex(index); }

 private:
  int itemIndex_ = -1;
};

class Gauge : public Control {
 public:
  explicit Gauge(std::u16string name) : Control(ControlKind::Gauge, std::move(name)) {}
  int MinValue = 0;
  int MaxValue = 100;
  bool ShowText = true;           // the percentage in the middle
  TColor ForeColor = clBlack;     // the filled part
  int Progress() const { return progress_; }
  // Repaints at once when the shown percentage changes.
  void SetProgress(int value);
  int PercentDone() const;
  std::function<void()> OnRepaint;

 private:
  int progress_ = 0;
};

class Shape : public Control {
 public:
  explicit Shape(std::u16string name) : Control(ControlKind::Shape, std::move(name)) {}
  TColor BrushColor = clWhite;
  TColor PenColor = clBlack;
  int PenWidth = 1;
};

class Image : public Control {
 public:
  explicit Image(std::u16string name) : Control(ControlKind::Image, std::move(name)) {}
  std::u16string Picture;  // name of a built-in picture
  // The picture's encoded bytes (JPEG, PNG, ...), stored with the program; empty for none.
  std::string PictureData;
  bool Stretch = false;
  bool Center = true;
};

}  // namespace ui
