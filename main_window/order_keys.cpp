/*
 * Turns each row's numbers and text into one string, so that comparing strings orders the rows.
 * The constructor sizes the storage, the setters fill it and widen number fields, and Build joins
 * the fields in layout order. Call Build after the last setter, since any value can change a width
 * shared by all keys.
 */
#include "main_window/order_keys.h"

#include <algorithm>
#include <utility>

#include "main_window/numbers.h"

namespace order_keys {

Keys::Keys(Layout layout, int rows) : layout_(std::move(layout)), rows_(rows) {
  widths_.resize(layout_.size());
  for (size_t f = 0; f < layout_.size(); ++f) widths_[f] = layout_[f].width;
  numbers_.assign(static_cast<size_t>(rows) * layout_.size(), 0);
  texts_.resize(static_cast<size_t>(rows));
}

void Keys::SetNumber(int r, size_t f, long long value) {
  // Negative values become 0, as a minus sign would upset the digit-by-digit comparison.
  value = std::max(0LL, value);
  numbers_[static_cast<size_t>(r) * layout_.size() + f] = value;
  int digits = 1;
  for (long long v = value; v >= 10; v /= 10) ++digits;
  widths_[f] = std::max(widths_[f], digits);
}

void Keys::SetText(int r, std::u16string text) { texts_[static_cast<size_t>(r)] = std::move(text); }

int Keys::width(const Field& f) const {
  if (f.kind == Field::Colon) return 1;
  // The index comes from the field's address, so f must be an element of layout_, not a copy.
  return widths_[static_cast<size_t>(&f - layout_.data())];
}

std::vector<std::u16string> Keys::Build() {
  std::vector<std::u16string> keys(static_cast<size_t>(rows_));
  for (int r = 0; r < rows_; ++r) {
    std::u16string& key = keys[static_cast<size_t>(r)];
    const std::u16string& text = texts_[static_cast<size_t>(r)];
    size_t length = text.size();
    for (const Field& f : layout_) length += f.kind == Field::Text ? 0 : static_cast<size_t>(width(f));
    key.reserve(length);
    for (size_t f = 0; f < layout_.size(); ++f) {
      switch (layout_[f].kind) {
        case Field::Text: key += text; break;
        case Field::Colon: key += u':'; break;
        case Field::Number: {
          const long long v = numbers_[static_cast<size_t>(r) * layout_.size() + f];
          const std::u16string digits = num::Str(v);
          // SetNumber made the width at least the digit count, so this subtraction cannot wrap.
          // With 7 and 1234 in a field of three, the width becomes 4 and the keys hold 0007 and
          // 1234.
          key.append(static_cast<size_t>(widths_[f]) - digits.size(), u'0');
          key += digits;
          break;
        }
      }
    }
  }
  return keys;
}

}  // namespace order_keys
