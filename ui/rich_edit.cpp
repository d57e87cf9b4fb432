#include "ui/rich_edit.h"

#include <algorithm>

namespace ui {

void RichEdit::SetText(std::u16string text) {
  text_ = std::move(text);
  colors_.assign(text_.size(), Font.Color);
  styles_.assign(text_.size(), static_cast<unsigned char>(Font.Style));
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
  std::fill(colors_.begin() + static_cast<std::ptrdiff_t>(b), colors_.begin() + static_cast<std::ptrdiff_t>(e), color);
  std::fill(styles_.begin() + static_cast<std::ptrdiff_t>(b), styles_.begin() + static_cast<std::ptrdiff_t>(e),
            static_cast<unsigned char>(style));
  ++runsVersion_;
  Changed();
}

TextRun RichEdit::AttributesAt(int pos) const {
  if (pos < 0 || pos >= static_cast<int>(text_.size())) return TextRun{pos, 0, Font.Color, Font.Style};
  return TextRun{pos, 1, colors_[static_cast<size_t>(pos)], styles_[static_cast<size_t>(pos)]};
}

const std::vector<TextRun>& RichEdit::Runs() const {
  if (runsBuilt_ == runsVersion_) return runs_;
  runs_.clear();
  size_t n = text_.size();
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

}  // namespace ui
