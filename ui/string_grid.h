// A grid of texts: the verse and surah table and the word table. Row 0 is the fixed header.
// Making a different row current runs OnSelectCell and collapses the range selection to that
// row; making the current row current again does nothing.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

namespace ui {

struct TGridRect {
  int Left = 0, Top = 1, Right = 0, Bottom = 1;
};

class StringGrid : public Control {
 public:
  explicit StringGrid(std::u16string name);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  void SetColCount(int n);
  void SetRowCount(int n);  // new rows are empty; the current row is clamped into the table
  int FixedRows = 1;
  int FixedCols = 1;
  int DefaultColWidth = 64;
  int DefaultRowHeight = 24;
  // Tab moves from cell to cell inside the grid (the classic goTabs option); off, Tab moves
  // on to the next control.
  bool TabThroughCells = false;
  // Rows can be dragged to new places by their fixed cell (the classic goRowMoving option).
  bool RowMoving = false;

  const std::u16string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::u16string text);
  // Replaces a whole row's cells (missing cells become empty).
  void SetRowCells(int row, std::vector<std::u16string> cells);
  // The same, each text copied into the row's own cell, whose room serves again.
  void SetRowCells(int row, std::initializer_list<std::u16string_view> cells);
  const std::vector<std::u16string>& RowCells(int row) const;
  // Rows first..last get their cells from `source` when they are first read, each row alone
  // (a long table shows its first rows without computing the others). A new count of rows
  // keeps the rows that stay waiting; whatever else changes the table (a cell, a row move, the
  // columns) fills every row still waiting first; a row written whole is written, and its
  // source is not asked.
  using RowSource = std::function<void(int row, std::vector<std::u16string>& cells)>;
  void SetRowsLater(int first, int last, RowSource source);
  // Every cell of the column, the header included, each followed by CR LF.
  std::u16string ColText(int col) const;

  int ColWidth(int col) const;
  void SetColWidth(int col, int width);  // width 0 hides the column
  // The width a column has when the window is designed: the screen may widen it so that its
  // header is whole, until code or the user sets a width of its own.
  void SetDesignColWidth(int col, int width);
  bool ColWidthByDesign(int col) const { return !colWidthSet_.at(static_cast<size_t>(col)); }
  const std::vector<int>& ColWidths() const { return colWidths_; }

  int Row() const { return row_; }
  void SetRow(int row);
  int Col() const { return col_; }
  TGridRect Selection() const { return selection_; }
  // A range selection of whole rows, as the user drags it; the current row becomes `bottom`.
  void SelectRows(int top, int bottom);

  // The user clicked or moved to row r: the same as making r the current row.
  void UserSelectRow(int r) { SetRow(r); }
  // The user dragged or shift-clicked from row `anchor` to row `current`: `current` becomes
  // the current row (its OnSelectCell runs when it changes), the range spans both rows.
  void UserSelectRange(int anchor, int current) {
    SetRow(current);
    if (row_ != current) return;
    selection_ = TGridRect{0, std::max(FixedRows, std::min(anchor, current)), colCount_ - 1,
                           std::min(RowCount() - 1, std::max(anchor, current))};
    Changed();
  }

  // The user dragged row `from` by its fixed cell and dropped it on row `to`: the row is taken
  // out and put in at `to`, the rows between close up. The current row goes with the row it
  // stood on and the selection is that row alone; no selection event runs, since the row's
  // contents stay what they were.
  void MoveRow(int from, int to);

  // ACol, ARow, CanSelect.
  std::function<void(int, int, bool&)> OnSelectCell;

  // Bumped when cells or the row count change (the front end resets its model then).
  std::uint64_t DataVersion() const { return dataVersion_; }

 private:
  void dataChanged();
  // The row's cells, from the source if it still waits for them; a row not yet read or
  // written is stored without cells.
  std::vector<std::u16string>& row(int r) const;
  void fillAll() const;
  using Cells = std::vector<std::u16string>;
  // Row r's own storage, its chunk made if it has none.
  Cells& slot(int r) const;
  int colCount_ = 5;
  // The rows, by chunks of kChunk made when a row of theirs is first read or written: a long
  // table that waits for its source keeps room for the rows it has shown only. A row past the
  // count, in a chunk that stays, is empty.
  static constexpr int kChunk = 256;
  static size_t chunksFor(int rows) { return static_cast<size_t>((rows + kChunk - 1) / kChunk); }
  mutable std::vector<std::unique_ptr<std::array<Cells, kChunk>>> chunks_;
  int rowCount_ = 0;
  mutable std::vector<bool> waiting_;  // by row; empty when no row waits
  mutable RowSource source_;
  std::vector<int> colWidths_;
  std::vector<bool> colWidthSet_;  // the width was set by code or by the user
  int row_ = 1, col_ = 1;
  TGridRect selection_;
  std::uint64_t dataVersion_ = 0;
};

}  // namespace ui
