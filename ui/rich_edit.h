// A text box with colour and style runs and a selection, counted in UTF-16 code units.
// Setting the selection from code runs OnSelectionChange exactly as a user selection does;
// setting the text runs OnChange and leaves the text plain.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/text_file.h"

namespace ui {

struct TextRun {
  int Start = 0, Length = 0;
  TColor Color = clBlack;
  unsigned Style = 0;
  bool operator==(const TextRun&) const = default;
};

class RichEdit : public Control {
 public:
  explicit RichEdit(std::u16string name) : Control(ControlKind::RichEdit, std::move(name)) {}

  const std::u16string& Text() const { return text_; }
  void SetText(std::u16string text);
  bool ReadOnly = false;
  bool HideSelection = true;
  bool ScrollBars = true;
  bool WordWrap = true;
  bool PlainText = false;
  bool BorderNone = false;
  TAlignment Alignment = TAlignment::taLeftJustify;
  void Clear() { SetText({}); }
  // Lines are separated by CR LF in Text(); a line break counts as one position in a
  // rich edit, but the program's texts keep the pair, so positions count the code units.

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelStart(int start);    // collapses the selection to a caret at start
  void SetSelLength(int length);  // extends from SelStart
  void Select(int start, int length);  // one selection change
  std::u16string SelText() const;
  void SelectAll() { Select(0, static_cast<int>(text_.size())); }

  // Colour and style of the selected range (the SelAttributes of the classic control).
  void SetSelAttributes(TColor color, unsigned style);
  // Runs that differ from the default font's colour and style, in order, not overlapping.
  const std::vector<TextRun>& Runs() const;
  // Colour and style at one position.
  TextRun AttributesAt(int pos) const;

  // The user selected a range (mouse or keys).
  void UserSelect(int start, int length) { Select(start, length); }
  // The user typed or deleted: new text (plain) and caret; OnChange, then the selection event.
  void UserEdit(std::u16string text, int selStart, int selLength = 0);
  // The same for a change the user made in one place: the `length` code units from `start`
  // replaced by `inserted`. Costs what the change does, not what the text does.
  void UserReplace(int start, int length, const std::u16string& inserted, int selStart, int selLength = 0);

  // The standard edit actions, through the application's clipboard. Cut, paste and undo do
  // nothing while the box is read-only.
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  bool CanUndo() const { return hasUndo_; }
  void Undo();

  // The text as rich text: the font and its size for left-to-right and right-to-left text,
  // the paragraphs' direction and alignment, the colours and the styles of the runs;
  // characters outside ASCII as Unicode escapes.
  std::string ToRtf() const;

  // Plain-text files (the Lines of the classic control): loading takes the encoding from the
  // byte-order mark (ui/text_file.h) and remembers it; saving writes that encoding, its mark
  // included, every line ended by CR LF. Failures raise EFileError. `damaged` tells whether
  // bytes that do not decode were replaced.
  TextEncoding Encoding = TextEncoding::Ansi;
  void LoadFromFile(const std::u16string& name, bool* damaged = nullptr);
  void SaveToFile(const std::u16string& name, LinkRule links = LinkRule::Follow) const;

  std::function<void()> OnChange;
  std::function<void()> OnSelectionChange;

  std::uint64_t TextVersion() const { return textVersion_; }
  std::uint64_t RunsVersion() const { return runsVersion_; }
  // The last change of the text, which made TextVersion(): the `removed` code units from `at`
  // were replaced by `added` ones. A window that showed the text before it can follow it in
  // place.
  struct Splice {
    size_t at = 0, removed = 0, added = 0;
  };
  const Splice& LastSplice() const { return lastSplice_; }

 private:
  void clampSelection();
  void selectionChanged();
  // Replaces `length` code units from `at` by `with`, the whole text then plain; remembers the
  // change for Undo when `undoable`; OnChange. `splice` tells the change when the text was
  // replaced already.
  void replace(size_t at, size_t length, const std::u16string& with, bool undoable, const Splice* splice = nullptr);
  void replaceSelection(const std::u16string& with);
  Splice lastSplice_;
  // What Undo puts back: the `added` code units from `at` were `removed`; the caret was at
  // `caret` before the change.
  struct Change {
    size_t at = 0, added = 0;
    std::u16string removed;
    int caret = 0;
  };
  Change undo_;
  bool hasUndo_ = false;
  std::u16string text_;
  int selStart_ = 0, selLength_ = 0;
  // Colour and style of every code unit; the runs are derived from them when asked for. Empty
  // while the whole text has plainColor_ and plainStyle_ (a plain text costs nothing more).
  std::vector<TColor> colors_;
  std::vector<unsigned char> styles_;
  TColor plainColor_ = clBlack;
  unsigned plainStyle_ = 0;
  TColor colorAt(size_t i) const { return colors_.empty() ? plainColor_ : colors_[i]; }
  unsigned styleAt(size_t i) const { return styles_.empty() ? plainStyle_ : styles_[i]; }
  mutable std::vector<TextRun> runs_;
  mutable std::uint64_t runsBuilt_ = ~0ull;
  std::uint64_t textVersion_ = 0, runsVersion_ = 0;
};

}  // namespace ui
