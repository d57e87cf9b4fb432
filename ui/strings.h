// A list of texts (the classic TStrings): the items of list boxes and radio groups and the
// hidden string stores. While Sorted is on, Add keeps collation order; Insert never sorts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class Strings {
 public:
  // Adds s and returns its index: at the end, or in collation order while Sorted is on.
  int Add(const std::u16string& s);
  void Insert(int index, const std::u16string& s);
  void Delete(int index);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  const std::u16string& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }
  void Put(int index, const std::u16string& s);
  int IndexOf(const std::u16string& s) const;
  const std::vector<std::u16string>& items() const { return items_; }
  void Assign(const std::vector<std::u16string>& lines);

  // Every item followed by CR LF.
  std::u16string Text() const;
  // Splits at CR LF, CR or LF; a final line ending adds no empty item.
  void SetText(const std::u16string& text);

  bool Sorted() const { return sorted_; }
  // Switching sorting off keeps the current order; switching it on sorts the items.
  void SetSorted(bool on);

  std::uint64_t Version() const { return version_; }
  // Called after every change (the owning component bumps its own counter).
  std::function<void()> OnChange;

 private:
  void changed();
  std::vector<std::u16string> items_;
  bool sorted_ = false;
  std::uint64_t version_ = 0;
};

}  // namespace ui
