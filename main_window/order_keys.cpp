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
  value = std::max(0LL, value);
  numbers_[static_cast<size_t>(r) * layout_.size() + f] = value;
  int digits = 1;
  for (long long v = value; v >= 10; v /= 10) ++digits;
  widths_[f] = std::max(widths_[f], digits);
}

void Keys::SetText(int r, std::u16string text) { texts_[static_cast<size_t>(r)] = std::move(text); }

int Keys::width(const Field& f) const {
  if (f.kind == Field::Colon) return 1;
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
          key.append(static_cast<size_t>(widths_[f]) - digits.size(), u'0');
          key += digits;
          break;
        }
      }
    }
  }
  return keys;
}

std::pair<size_t, size_t> Keys::span(const std::u16string& key, size_t field) const {
  // Fields before a text field are counted from the start of the key, those after it from
  // the end.
  size_t from = 0;
  for (size_t f = 0; f < field && layout_[f].kind != Field::Text; ++f) from += static_cast<size_t>(width(layout_[f]));
  size_t after = 0;
  for (size_t f = layout_.size(); f-- > field + 1 && layout_[f].kind != Field::Text;)
    after += static_cast<size_t>(width(layout_[f]));
  bool textBefore = false;
  for (size_t f = 0; f < field; ++f) textBefore = textBefore || layout_[f].kind == Field::Text;
  const Field& it = layout_[field];
  if (it.kind == Field::Text) return {from, key.size() - after - from};
  const size_t w = static_cast<size_t>(width(it));
  if (textBefore) return {key.size() - after - w, w};
  return {from, w};
}

long long Keys::Number(const std::u16string& key, Role role) const {
  for (size_t f = 0; f < layout_.size(); ++f) {
    if (layout_[f].kind != Field::Number || layout_[f].role != role) continue;
    const auto [at, length] = span(key, f);
    long long v = 0;
    for (size_t i = at; i < at + length && i < key.size(); ++i) v = v * 10 + (key[i] - u'0');
    return v;
  }
  return 0;
}

std::u16string Keys::Text(const std::u16string& key) const {
  for (size_t f = 0; f < layout_.size(); ++f) {
    if (layout_[f].kind != Field::Text) continue;
    const auto [at, length] = span(key, f);
    return key.substr(at, length);
  }
  return {};
}

std::u16string Keys::Written(const std::u16string& key, Role role) const {
  for (const Field& f : layout_)
    if (f.kind == Field::Number && f.role == role) return num::Pad(Number(key, role), f.width);
  return {};
}

}  // namespace order_keys
