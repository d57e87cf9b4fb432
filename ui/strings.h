// A list of texts (the classic TStrings): the items of list boxes and radio groups and the
// hidden string stores. While Sorted is on, Add keeps collation order; Insert never sorts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/collator.h"

namespace ui {

class Strings {
 public:
  // Adds s and returns its index: at the end, or in collation order while Sorted is on.
  int Add(const std::u16string& s);
  void Insert(int index, const std::u16string& s);
  void Delete(int index);
  // Deletes the items at these indexes (ascending, each once) in one pass: the others keep
  // their order, and the list reports one change (none when `indexes` is empty).
  void DeleteIndexes(const std::vector<int>& indexes);
  void Clear();
  int Count() const {
    takePending();
    return static_cast<int>(adding_ ? order_.size() : items_.size());
  }
  bool empty() const { return Count() == 0; }
  const std::u16string& operator[](int index) const { return items().at(static_cast<size_t>(index)); }
  void Put(int index, const std::u16string& s);
  int IndexOf(const std::u16string& s) const;
  const std::vector<std::u16string>& items() const {
    settle();
    return items_;
  }
  // Replaces the items; while Sorted is on they come in collation order, as if added one by one.
  void Assign(const std::vector<std::u16string>& lines);
  void Assign(std::vector<std::u16string>&& lines);
  // As Assign with the lines that `source` gives, called only when the list is first read or
  // changed (at once for a sorted list): a list that may never be read costs nothing.
  void AssignLater(std::function<std::vector<std::u16string>()> source);
  // As Assign, and gives for every item in its new place the index it had in `lines`.
  std::vector<std::uint32_t> AssignInOrder(std::vector<std::u16string>&& lines);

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
  // A run of sorted adds keeps the texts where they were added (store_) and only their order
  // (order_, positions in store_), so an add moves small integers instead of texts; the list
  // is settled back into items_ when it is read or changed otherwise.
  void settle() const;
  // The lines of a pending AssignLater become the items.
  void takePending() const {
    if (pending_) items_ = std::exchange(pending_, nullptr)();
  }
  mutable std::vector<std::u16string> items_;
  mutable std::vector<std::u16string> store_;
  mutable std::vector<std::uint32_t> order_;
  mutable std::vector<CollateKey> keys_;  // one per text of store_
  mutable bool adding_ = false;
  // The lines of an AssignLater not taken yet.
  mutable std::function<std::vector<std::u16string>()> pending_;
  bool sorted_ = false;
  std::uint64_t version_ = 0;
};

}  // namespace ui
