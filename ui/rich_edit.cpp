#include "ui/rich_edit.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

#include "ui/application.h"
#include "ui/form.h"

namespace ui {

void RichEdit::SetText(std::u16string text) {
  const size_t old = text_.size();
  // Undo still goes back to the text as it was before the user's last change.
  if (hasUndo_) {
    std::u16string before = std::move(text_);
    before.replace(undo_.at, undo_.added, undo_.removed);
    undo_ = Change{0, text.size(), std::move(before), undo_.caret};
  }
  text_ = std::move(text);
  const Splice whole{0, old, text_.size()};
  replace(0, 0, {}, false, &whole);
}

void RichEdit::replace(size_t at, size_t length, const std::u16string& with, bool undoable, const Splice* splice) {
  if (undoable) {
    undo_ = Change{at, with.size(), text_.substr(at, length), selStart_};
    hasUndo_ = true;
  }
  text_.replace(at, length, with);
  lastSplice_ = splice ? *splice : Splice{at, length, with.size()};
  colors_.clear();
  styles_.clear();
  plainColor_ = Font.Color;
  plainStyle_ = Font.Style;
  ++textVersion_;
  ++runsVersion_;
  selStart_ = std::min<int>(selStart_, static_cast<int>(text_.size()));
  selLength_ = 0;
  Changed();
  if (OnChange) OnChange();
}

void RichEdit::clampSelection() {
  int n = static_cast<int>(text_.size());
  selStart_ = std::clamp(selStart_, 0, n);
  selLength_ = std::clamp(selLength_, 0, n - selStart_);
}

void RichEdit::selectionChanged() {
  Changed();
  if (OnSelectionChange) OnSelectionChange();
}

void RichEdit::SetSelStart(int start) {
  selStart_ = start;
  selLength_ = 0;
  clampSelection();
  selectionChanged();
}

void RichEdit::SetSelLength(int length) {
  selLength_ = length;
  clampSelection();
  selectionChanged();
}

void RichEdit::Select(int start, int length) {
  selStart_ = start;
  selLength_ = length;
  clampSelection();
  selectionChanged();
}

std::u16string RichEdit::SelText() const {
  return text_.substr(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
}

void RichEdit::SetSelAttributes(TColor color, unsigned style) {
  if (selLength_ <= 0) return;
  auto b = static_cast<size_t>(selStart_), e = b + static_cast<size_t>(selLength_);
  if (colors_.empty()) {
    colors_.assign(text_.size(), plainColor_);
    styles_.assign(text_.size(), static_cast<unsigned char>(plainStyle_));
  }
  std::fill(colors_.begin() + static_cast<std::ptrdiff_t>(b), colors_.begin() + static_cast<std::ptrdiff_t>(e), color);
  std::fill(styles_.begin() + static_cast<std::ptrdiff_t>(b), styles_.begin() + static_cast<std::ptrdiff_t>(e),
            static_cast<unsigned char>(style));
  ++runsVersion_;
  Changed();
}

TextRun RichEdit::AttributesAt(int pos) const {
  if (pos < 0 || pos >= static_cast<int>(text_.size())) return TextRun{pos, 0, Font.Color, Font.Style};
  return TextRun{pos, 1, colorAt(static_cast<size_t>(pos)), styleAt(static_cast<size_t>(pos))};
}

const std::vector<TextRun>& RichEdit::Runs() const {
  if (runsBuilt_ == runsVersion_) return runs_;
  runs_.clear();
  size_t n = text_.size();
  if (colors_.empty()) {
    if (n > 0 && (plainColor_ != Font.Color || plainStyle_ != Font.Style))
      runs_.push_back(TextRun{0, static_cast<int>(n), plainColor_, plainStyle_});
    n = 0;
  }
  for (size_t i = 0; i < n;) {
    size_t j = i + 1;
    while (j < n && colors_[j] == colors_[i] && styles_[j] == styles_[i]) ++j;
    if (colors_[i] != Font.Color || styles_[i] != Font.Style)
      runs_.push_back(TextRun{static_cast<int>(i), static_cast<int>(j - i), colors_[i], styles_[i]});
    i = j;
  }
  runsBuilt_ = runsVersion_;
  return runs_;
}

void RichEdit::UserEdit(std::u16string text, int selStart, int selLength) {
  if (text != text_) replace(0, text_.size(), text, true);
  Select(selStart, selLength);
}

void RichEdit::UserReplace(int start, int length, const std::u16string& inserted, int selStart, int selLength) {
  const size_t at = std::min(static_cast<size_t>(std::max(start, 0)), text_.size());
  const size_t count = std::min(static_cast<size_t>(std::max(length, 0)), text_.size() - at);
  if (count > 0 || !inserted.empty()) replace(at, count, inserted, true);
  Select(selStart, selLength);
}

namespace {

// The text with every line break CR LF, a lone CR or LF included, made at `size` code units
// when that is known.
std::u16string WithLineBreaks(std::u16string_view text, size_t size = 0) {
  const char16_t* s = text.data();
  const size_t n = text.size();
  std::u16string out;
  out.reserve(size > 0 ? size : n);
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    if (s[i] != u'\r' && s[i] != u'\n') continue;
    out.append(s + start, i - start);
    out += u"\r\n";
    if (s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) out.append(s + start, n - start);
  return out;
}

// The text with every line ended by CR LF, the last one too, as JoinLines(SplitLines(text))
// gives it, made at its size; nothing when the text is so already, as a text read from a file
// of this program or of Windows is.
std::optional<std::u16string> WithCrLfLines(std::u16string_view text) {
  const char16_t* s = text.data();
  const size_t n = text.size();
  size_t size = 0;
  bool same = true;
  for (size_t i = 0; i < n; ++i) {
    if (s[i] == u'\r') {
      if (i + 1 < n && s[i + 1] == u'\n') ++i;
      else same = false;
      size += 2;
    } else if (s[i] == u'\n') {
      same = false;
      size += 2;
    } else {
      ++size;
    }
  }
  const bool open = n > 0 && s[n - 1] != u'\r' && s[n - 1] != u'\n';  // the last line has no ending
  if (open) same = false, size += 2;
  if (same) return std::nullopt;
  std::u16string out = WithLineBreaks(text, size);
  if (open) out += u"\r\n";
  return out;
}

}  // namespace

void RichEdit::replaceSelection(const std::u16string& with) {
  size_t at = static_cast<size_t>(selStart_), length = static_cast<size_t>(selLength_);
  std::u16string put = with;
  // A lone CR and a lone LF that the change brings together stay two line breaks: the CR
  // becomes CR LF. (A pasted text's own breaks are CR LF already.)
  const bool crBefore = at > 0 && text_[at - 1] == u'\r';
  const bool lfAfter = at + length < text_.size() && text_[at + length] == u'\n';
  const bool pairedBefore = length == 0 && crBefore && lfAfter;  // the caret stands inside CR LF
  if (!pairedBefore && crBefore && ((put.empty() && lfAfter) || (!put.empty() && put.front() == u'\n'))) {
    --at;
    ++length;
    put.insert(0, u"\r\n");
  }
  if (!pairedBefore && !put.empty() && put.back() == u'\r' && lfAfter) put += u'\n';
  int caret = static_cast<int>(at + put.size());
  replace(at, length, put, true);
  Select(caret, 0);
}

void RichEdit::CopyToClipboard() {
  if (selLength_ > 0 && OwnerForm()) OwnerForm()->App().host().SetClipboardText(SelText());
}

void RichEdit::CutToClipboard() {
  if (ReadOnly || selLength_ <= 0) return;
  CopyToClipboard();
  replaceSelection({});
}

void RichEdit::PasteFromClipboard() {
  if (ReadOnly || !OwnerForm()) return;
  replaceSelection(WithLineBreaks(OwnerForm()->App().host().ClipboardText()));
}

void RichEdit::Undo() {
  if (ReadOnly || !hasUndo_) return;
  // A second undo redoes, as the classic control does: the change undone is remembered.
  Change change = std::move(undo_);
  replace(change.at, change.added, change.removed, true);
  Select(change.caret, 0);
}

void RichEdit::LoadFromFile(const std::u16string& name, bool* damaged) {
  TextEncoding found = TextEncoding::Ansi;
  std::u16string text = LoadTextFile(name, &found, damaged);
  Encoding = found;
  SetText(std::move(text));
}

void RichEdit::SaveToFile(const std::u16string& name, LinkRule links) const {
  const std::optional<std::u16string> lines = WithCrLfLines(text_);
  SaveTextFile(name, lines ? std::u16string_view(*lines) : std::u16string_view(text_), Encoding, links);
}

namespace {

void rtfColor(std::string& out, TColor c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "\\red%u\\green%u\\blue%u;", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  out += buf;
}

}  // namespace

std::string RichEdit::ToRtf() const {
  // The colour table: the default colour first, then each run colour once.
  std::vector<TColor> colors{Font.Color == clNone ? clBlack : Font.Color};
  auto colorIndex = [&](TColor c) {
    if (c == clNone) c = colors[0];
    for (size_t i = 0; i < colors.size(); ++i)
      if (colors[i] == c) return static_cast<int>(i) + 1;
    colors.push_back(c);
    return static_cast<int>(colors.size());
  };
  for (const TextRun& r : Runs()) colorIndex(r.Color);

  std::string out = "{\\rtf1\\ansi\\ansicpg1256\\deff0{\\fonttbl{\\f0\\fnil\\fcharset178 ";
  for (char16_t ch : Font.Name) out += ch < 0x80 ? static_cast<char>(ch) : '?';
  out += ";}}{\\colortbl ;";
  for (TColor c : colors) rtfColor(out, c);
  out += "}\\viewkind4\\uc1\\pard";
  // The paragraphs run in the box's direction and keep its alignment, as the window draws it:
  // left justification means the start of the line, the right side in right-to-left text.
  out += RightToLeft ? "\\rtlpar" : "\\ltrpar";
  switch (Alignment) {
    case TAlignment::taCenter: out += "\\qc"; break;
    case TAlignment::taRightJustify: out += "\\qr"; break;
    default: out += RightToLeft ? "\\qr" : "\\ql"; break;
  }
  // The font and size for left-to-right text, then for right-to-left text, which the Arabic is.
  const std::string size = std::to_string(std::max(1, Font.Height * 3 / 2));  // half points at 96 dpi
  out += "\\ltrch\\f0\\fs" + size + "\\rtlch\\af0\\afs" + size + " ";

  auto styleCodes = [](unsigned style, bool on) {
    std::string s;
    if (style & fsBold) s += on ? "\\b" : "\\b0";
    if (style & fsItalic) s += on ? "\\i" : "\\i0";
    if (style & fsUnderline) s += on ? "\\ul" : "\\ulnone";
    if (style & fsStrikeOut) s += on ? "\\strike" : "\\strike0";
    return s;
  };
  size_t n = text_.size();
  TColor curColor = colors[0];
  unsigned curStyle = Font.Style;
  out += "\\cf1" + styleCodes(curStyle, true) + " ";
  for (size_t i = 0; i < n; ++i) {
    TColor c = colorAt(i) == clNone ? colors[0] : colorAt(i);
    unsigned st = styleAt(i);
    if (c != curColor || st != curStyle) {
      out += styleCodes(curStyle & ~st, false);
      out += styleCodes(st & ~curStyle, true);
      out += "\\cf" + std::to_string(colorIndex(c)) + " ";
      curColor = c;
      curStyle = st;
    }
    char16_t ch = text_[i];
    if (ch == u'\r') {
      if (i + 1 < n && text_[i + 1] == u'\n') ++i;
      out += "\\par\n";
    } else if (ch == u'\n') {
      out += "\\par\n";
    } else if (ch == u'\\' || ch == u'{' || ch == u'}') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch >= 0x20 && ch < 0x80) {
      out += static_cast<char>(ch);
    } else {
      out += "\\u" + std::to_string(static_cast<int16_t>(ch)) + "?";
    }
  }
  out += "\\par\n}\n";
  return out;
}

}  // namespace ui
