/*
 * Keeps a list of texts in one of three states: settled in items_, in the middle of a run of
 * sorted adds (store_, order_ and keys_), or waiting for a source to give its lines. Reads and
 * edits that need items_ call settle() first, so even a const read can rebuild the mutable members
 * or run the source. Changes end in changed(), once the list is in its new state, so an OnChange
 * handler may read it.
 */
#include "ui/strings.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "ui/collator.h"
#include "ui/text_file.h"

namespace ui {

void Strings::changed() {
  ++version_;
  if (OnChange) OnChange();
}

void Strings::settle() const {
  takePending();  // only an unsorted list waits for its lines, never while adding
  if (!adding_) return;
  items_.clear();
  items_.reserve(order_.size());
  for (std::uint32_t i : order_) items_.push_back(std::move(store_[i]));
  store_.clear();
  order_.clear();
  keys_.clear();
  adding_ = false;
}

int Strings::Add(const std::u16string& s) {
  takePending();
  if (!sorted_) {
    settle();
    items_.push_back(s);
    changed();
    return Count() - 1;
  }
  // The first add of a run moves the items into store_ with order_ as 0, 1, 2 and makes their keys
  // once; later adds make only the key of the new text.
  if (!adding_) {
    store_ = std::move(items_);
    items_.clear();
    order_.resize(store_.size());
    keys_.clear();
    keys_.reserve(store_.size());
    for (size_t i = 0; i < order_.size(); ++i) {
      order_[i] = static_cast<std::uint32_t>(i);
      keys_.push_back(MakeCollateKey(store_[i]));
    }
    adding_ = true;
  }
  // Insert after every item that does not sort after s, so equal items keep their order.
  CollateKey key = MakeCollateKey(s);
  // With "b" then "a" added, store_ is {b, a} and order_ {1, 0}; a second "a" lands at place 1,
  // giving order_ {1, 2, 0} and the result 1.
  auto it = std::upper_bound(order_.begin(), order_.end(), s, [&](const std::u16string& x, std::uint32_t i) {
    return CollateCompare(x, key, store_[i], keys_[i]) < 0;
  });
  store_.push_back(s);
  keys_.push_back(std::move(key));
  auto at = order_.insert(it, static_cast<std::uint32_t>(store_.size() - 1));
  changed();
  return static_cast<int>(at - order_.begin());
}

void Strings::Insert(int index, const std::u16string& s) {
  settle();
  if (index < 0 || index > Count()) throw std::out_of_range("Strings::Insert: index out of range");
  items_.insert(items_.begin() + index, s);
  changed();
}

void Strings::Delete(int index) {
  settle();
  if (index < 0 || index >= Count()) throw std::out_of_range("Strings::Delete: index out of range");
  items_.erase(items_.begin() + index);
  changed();
}

void Strings::DeleteIndexes(const std::vector<int>& indexes) {
  if (indexes.empty()) return;
  settle();
  // All indexes are checked before anything moves, so a throw leaves the items as they were.
  for (size_t i = 0; i < indexes.size(); ++i)
    if (indexes[i] < 0 || indexes[i] >= Count() || (i > 0 && indexes[i] <= indexes[i - 1]))
      throw std::out_of_range("Strings::DeleteIndexes: index out of range or out of order");
  // Every item that stays moves down once, past the deleted ones before it.
  size_t to = static_cast<size_t>(indexes.front());
  // For a b c d e and indexes {1, 3}, c moves to 1 and e to 2, and the list is cut to 3.
  size_t next = 0;
  for (size_t from = to; from < items_.size(); ++from) {
    if (next < indexes.size() && from == static_cast<size_t>(indexes[next])) {
      ++next;
      continue;
    }
    items_[to++] = std::move(items_[from]);
  }
  items_.resize(to);
  changed();
}

void Strings::Clear() {
  // Dropped before Count(), which would run the source just to throw its lines away.
  pending_ = nullptr;
  if (Count() == 0) return;
  items_.clear();
  store_.clear();
  order_.clear();
  keys_.clear();
  adding_ = false;
  changed();
}

void Strings::Put(int index, const std::u16string& s) {
  settle();
  // A negative index turns into a huge size_t, so at() throws for it too.
  items_.at(static_cast<size_t>(index)) = s;
  changed();
}

int Strings::IndexOf(const std::u16string& s) const {
  settle();
  auto it = std::find(items_.begin(), items_.end(), s);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// The copy is a temporary, which picks the overload below instead of calling this one again.
void Strings::Assign(const std::vector<std::u16string>& lines) { Assign(std::vector<std::u16string>(lines)); }

void Strings::Assign(std::vector<std::u16string>&& lines) { AssignInOrder(std::move(lines)); }

void Strings::AssignLater(std::function<std::vector<std::u16string>()> source) {
  if (sorted_) {
    Assign(source());
    return;
  }
  items_.clear();
  store_.clear();
  order_.clear();
  keys_.clear();
  adding_ = false;
  pending_ = std::move(source);
  changed();
}

std::vector<std::uint32_t> Strings::AssignInOrder(std::vector<std::u16string>&& lines) {
  // Dropped first so that settle() does not run a source whose lines are about to be replaced.
  pending_ = nullptr;
  settle();
  std::vector<std::uint32_t> order;
  if (sorted_) {
    order = CollationOrder(lines);
    std::vector<std::u16string> sorted;
    sorted.reserve(lines.size());
    for (std::uint32_t i : order) sorted.push_back(std::move(lines[i]));
    items_ = std::move(sorted);
  } else {
    order.resize(lines.size());
    std::iota(order.begin(), order.end(), 0u);
    items_ = std::move(lines);
  }
  changed();
  return order;
}

std::u16string Strings::Text() const {
  settle();
  return JoinLines(items_);
}

void Strings::SetText(const std::u16string& text) { Assign(SplitLines(text)); }

void Strings::SetSorted(bool on) {
  settle();
  if (on == sorted_) return;
  sorted_ = on;
  // The settle() above matters here: the one inside AssignInOrder then finds nothing to do and
  // leaves items_, which is also its argument, untouched.
  if (on) AssignInOrder(std::move(items_));  // the items themselves, put in order
  else changed();
}

}  // namespace ui
