#include "ui/strings.h"

#include <algorithm>
#include <stdexcept>

#include "ui/collator.h"

namespace ui {

void Strings::changed() {
  ++version_;
  if (OnChange) OnChange();
}

int Strings::Add(const std::u16string& s) {
  if (!sorted_) {
    items_.push_back(s);
    changed();
    return Count() - 1;
  }
  // Insert after every item that does not sort after s, so equal items keep their order.
  auto it = std::upper_bound(items_.begin(), items_.end(), s, CollateLess);
  auto at = items_.insert(it, s);
  changed();
  return static_cast<int>(at - items_.begin());
}

void Strings::Insert(int index, const std::u16string& s) {
  if (index < 0 || index > Count()) throw std::out_of_range("Strings::Insert: index out of range");
  items_.insert(items_.begin() + index, s);
  changed();
}

void Strings::Delete(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("Strings::Delete: index out of range");
  items_.erase(items_.begin() + index);
  changed();
}

void Strings::Clear() {
  if (items_.empty()) return;
  items_.clear();
  changed();
}

void Strings::Put(int index, const std::u16string& s) {
  items_.at(static_cast<size_t>(index)) = s;
  changed();
}

int Strings::IndexOf(const std::u16string& s) const {
  auto it = std::find(items_.begin(), items_.end(), s);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void Strings::Assign(const std::vector<std::u16string>& lines) {
  items_ = lines;
  if (sorted_) std::stable_sort(items_.begin(), items_.end(), CollateLess);
  changed();
}

std::u16string Strings::Text() const {
  size_t n = 0;
  for (const auto& s : items_) n += s.size() + 2;
  std::u16string out;
  out.reserve(n);
  for (const auto& s : items_) {
    out += s;
    out += u"\r\n";
  }
  return out;
}

void Strings::SetText(const std::u16string& text) {
  std::vector<std::u16string> lines;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      lines.emplace_back(text, start, i - start);
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.emplace_back(text, start, text.size() - start);
  Assign(lines);
}

void Strings::SetSorted(bool on) {
  if (on == sorted_) return;
  sorted_ = on;
  if (on) std::stable_sort(items_.begin(), items_.end(), CollateLess);
  changed();
}

}  // namespace ui
