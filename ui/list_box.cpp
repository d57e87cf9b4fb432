/*
 * Keeps a list's selection as one flag per line plus a current index, and refits both whenever the
 * lines change. User clicks go through the same setters that code uses, and only the click path
 * runs OnClick.
 */
#include "ui/list_box.h"

#include <algorithm>

namespace ui {

ListBox::ListBox(std::u16string name) : Control(ControlKind::ListBox, std::move(name)) {
  // Setters index the flags after checking against Count(), so this handler must stay attached to
  // keep the two sizes equal.
  Items.OnChange = [this] { itemsChanged(); };
}

void ListBox::itemsChanged() {
  // Any change to the lines drops the selection, as the list control does on a refill.
  selected_.assign(static_cast<size_t>(Items.Count()), false);
  // With index 4, a refill to 3 lines gives -1, while one to 5 lines keeps 4 selected.
  if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
  if (itemIndex_ >= 0) selected_[static_cast<size_t>(itemIndex_)] = true;
  Changed();
}

void ListBox::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) index = -1;
  itemIndex_ = index;
  selected_.assign(static_cast<size_t>(Count()), false);
  if (index >= 0) selected_[static_cast<size_t>(index)] = true;
  Changed();
}

bool ListBox::Selected(int index) const {
  return index >= 0 && index < static_cast<int>(selected_.size()) && selected_[static_cast<size_t>(index)];
}

void ListBox::SetSelected(int index, bool on) {
  if (index < 0 || index >= Count()) return;
  if (!MultiSelect) {
    SetItemIndex(on ? index : -1);
    return;
  }
  selected_[static_cast<size_t>(index)] = on;
  if (on) itemIndex_ = index;
  Changed();
}

int ListBox::SelCount() const {
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

std::vector<int> ListBox::SelectedIndexes() const {
  std::vector<int> indexes;
  for (int i = 0; i < Count(); ++i)
    if (Selected(i)) indexes.push_back(i);
  return indexes;
}

void ListBox::UserClick(int index, TShiftState shift) {
  if (!Enabled || index < 0 || index >= Count()) return;
  // Without extended selection every click of a multi-select list toggles one line.
  if (MultiSelect && ((shift & ssCtrl) || !ExtendedSelect)) {
    SetSelected(index, !Selected(index));
    // SetSelected moves the current index only when switching a line on; a click that switches one
    // off must move it too.
    itemIndex_ = index;
  } else {
    SetItemIndex(index);
  }
  if (OnClick) OnClick();
}

}  // namespace ui
