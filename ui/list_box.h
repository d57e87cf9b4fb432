// A list of lines, optionally sorted (collation order), multi-select and in several columns.
// OnClick runs when the user changes the selection, never when code sets it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace ui {

class ListBox : public Control {
 public:
  explicit ListBox(std::u16string name);

  Strings Items;
  bool Sorted() const { return Items.Sorted(); }
  void SetSorted(bool on) { Items.SetSorted(on); }
  bool MultiSelect = false;
  bool ExtendedSelect = true;
  int Columns = 0;  // 0: one column with a vertical scroll bar
  // The height of every line in pixels; 0 gives the standard line, the character cell of the
  // list's font. With columns, a column holds as many whole lines as the list's height gives
  // room for.
  int ItemHeight = 0;
  int LineHeight() const { return ItemHeight > 0 ? ItemHeight : CellHeight(Font); }
  // Lines per column for the list's current height.
  int LinesPerColumn() const { return std::max(1, Height / LineHeight()); }

  int Count() const { return Items.Count(); }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);  // -1 clears; selects only that line
  bool Selected(int index) const;
  void SetSelected(int index, bool on);
  int SelCount() const;
  // The indexes of the selected lines, first to last.
  std::vector<int> SelectedIndexes() const;
  // Deletes the selected lines at once; the others keep their order. As after any change to
  // the lines, only the current line (when it is still there) stays selected.
  void DeleteSelected() { Items.DeleteIndexes(SelectedIndexes()); }

  // The user clicked line `index` (with Ctrl, or in a multi-select list without extended
  // selection, the click toggles that line and keeps the others).
  void UserClick(int index, TShiftState shift = 0);

 private:
  void itemsChanged();
  int itemIndex_ = -1;
  std::vector<bool> selected_;
};

}  // namespace ui
