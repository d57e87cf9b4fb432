/*
 * Holds a text grid whose rows are stored in chunks made on first use, and whose text can come
 * late from a row source. Cell reads and single-cell writes go through row(), which asks the
 * source for a waiting row the first time it is needed and brings it to the current column count.
 * Operations that read or reshape the whole grid call fillAll() first, since the source knows rows
 * only by their present index. waiting_ is either empty, meaning nothing is pending, or holds one
 * flag per row. Text and shape changes end in dataChanged(), which also raises the data version;
 * width and selection changes call just Changed().
 */
#include "ui/string_grid.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

StringGrid::StringGrid(std::u16string name) : Control(ControlKind::StringGrid, std::move(name)) {
  rowCount_ = 5;
  chunks_.resize(chunksFor(rowCount_));
  colWidths_.assign(static_cast<size_t>(colCount_), DefaultColWidth);
  colWidthSet_.assign(static_cast<size_t>(colCount_), false);
  selection_ = TGridRect{0, row_, colCount_ - 1, row_};
}

void StringGrid::dataChanged() {
  ++dataVersion_;
  Changed();
}

void StringGrid::SetRowsLater(int first, int last, RowSource source) {
  if (first < 0 || last >= RowCount() || first > last) throw std::out_of_range("StringGrid: rows out of range");
  // Rows still waiting for an earlier source must get their text now, as source_ is about to be
  // replaced. The new source is later handed whatever cells a row already holds.
  fillAll();
  waiting_.assign(static_cast<size_t>(rowCount_), false);
  for (int r = first; r <= last; ++r) waiting_[static_cast<size_t>(r)] = true;
  source_ = std::move(source);
  dataChanged();
}

StringGrid::Cells& StringGrid::slot(int r) const {
  auto& chunk = chunks_[static_cast<size_t>(r / kChunk)];
  // Const readers can get here too, so a chunk may be made by a mere read.
  if (!chunk) chunk = std::make_unique<std::array<Cells, kChunk>>();
  return (*chunk)[static_cast<size_t>(r % kChunk)];
}

std::vector<std::u16string>& StringGrid::row(int r) const {
  std::vector<std::u16string>& cells = slot(r);
  if (!waiting_.empty() && waiting_[static_cast<size_t>(r)]) {
    // Cleared before the call, so a source that reads this same row through the grid does not call
    // itself again.
    waiting_[static_cast<size_t>(r)] = false;
    source_(r, cells);
  }
  // A row never touched is empty, and a source may leave any number of cells; callers index by
  // column without a further check.
  if (cells.size() != static_cast<size_t>(colCount_)) cells.resize(static_cast<size_t>(colCount_));
  return cells;
}

void StringGrid::fillAll() const {
  if (waiting_.empty()) return;
  for (int r = 0; r < rowCount_; ++r) row(r);
  waiting_.clear();
  source_ = nullptr;
}

const std::vector<std::u16string>& StringGrid::RowCells(int r) const {
  if (r < 0 || r >= RowCount()) throw std::out_of_range("StringGrid: row out of range");
  return row(r);
}

void StringGrid::SetColCount(int n) {
  if (n < 1) n = 1;
  if (n == colCount_) return;
  // The source is asked while the old column count still holds; rows still empty are skipped
  // below, as row() sizes them on first use.
  fillAll();
  colCount_ = n;
  for (auto& chunk : chunks_)
    if (chunk)
      for (Cells& r : *chunk)
        if (!r.empty()) r.resize(static_cast<size_t>(n));
  colWidths_.resize(static_cast<size_t>(n), DefaultColWidth);
  colWidthSet_.resize(static_cast<size_t>(n), false);
  col_ = std::min(col_, n - 1);
  selection_.Left = 0;
  selection_.Right = n - 1;
  dataChanged();
}

void StringGrid::SetRowCount(int n) {
  if (n < 1) n = 1;
  if (n == RowCount()) return;
  // The rows that stay keep waiting for their source, and those that go are never asked for:
  // they are emptied, and chunks left without rows given back. New rows get their cells when
  // first read or written.
  const int kept = static_cast<int>(chunksFor(n)) * kChunk;  // the rows of the chunks that stay
  // Without this, growing the grid again would bring the old text back. If kChunk were 4, going
  // from 10 rows to 5 would keep two chunks: rows 5 to 7 are emptied here, and 8 and 9 go with
  // their chunk.
  for (int r = n; r < std::min(rowCount_, kept); ++r)
    if (auto& chunk = chunks_[static_cast<size_t>(r / kChunk)]) (*chunk)[static_cast<size_t>(r % kChunk)] = Cells();
  chunks_.resize(chunksFor(n));
  rowCount_ = n;
  if (!waiting_.empty()) {
    waiting_.resize(static_cast<size_t>(n), false);
    if (std::find(waiting_.begin(), waiting_.end(), true) == waiting_.end()) {
      waiting_.clear();
      source_ = nullptr;
    }
  }
  int last = n - 1;
  if (row_ > last) row_ = std::max(last, std::min(FixedRows, last));
  selection_.Top = std::min(selection_.Top, last);
  selection_.Bottom = std::min(selection_.Bottom, last);
  dataChanged();
}

const std::u16string& StringGrid::Cell(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount())
    throw std::out_of_range("StringGrid: cell out of range");
  // The reference points into the grid's own storage, so changing the column count or removing the
  // row can leave it dangling.
  return this->row(row)[static_cast<size_t>(col)];
}

void StringGrid::SetCell(int col, int row, std::u16string text) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount())
    throw std::out_of_range("StringGrid: cell out of range");
  this->row(row)[static_cast<size_t>(col)] = std::move(text);
  dataChanged();
}

void StringGrid::SetRowCells(int row, std::initializer_list<std::u16string_view> cells) {
  if (row < 0 || row >= RowCount()) throw std::out_of_range("StringGrid: row out of range");
  // The row is overwritten whole, so its source is never asked; slot() is used below because row()
  // would call it.
  if (!waiting_.empty()) waiting_[static_cast<size_t>(row)] = false;
  std::vector<std::u16string>& own = slot(row);
  own.resize(static_cast<size_t>(colCount_));
  size_t c = 0;
  for (std::u16string_view text : cells) {
    if (c == own.size()) break;
    own[c++].assign(text);
  }
  // Missing cells become blank, and surplus ones were dropped above.
  for (; c < own.size(); ++c) own[c].clear();
  dataChanged();
}

void StringGrid::SetRowCells(int row, std::vector<std::u16string> cells) {
  if (row < 0 || row >= RowCount()) throw std::out_of_range("StringGrid: row out of range");
  cells.resize(static_cast<size_t>(colCount_));
  if (!waiting_.empty()) waiting_[static_cast<size_t>(row)] = false;
  slot(row) = std::move(cells);
  dataChanged();
}

std::u16string StringGrid::ColText(int col) const {
  if (col < 0 || col >= colCount_) throw std::out_of_range("StringGrid: column out of range");
  fillAll();
  size_t n = 0;
  // Two more per row for the line end, which the last row gets too: "a" and "bc" need 7.
  for (int r = 0; r < RowCount(); ++r) n += row(r)[static_cast<size_t>(col)].size() + 2;
  std::u16string out;
  out.reserve(n);
  for (int r = 0; r < RowCount(); ++r) {
    out += row(r)[static_cast<size_t>(col)];
    out += u"\r\n";
  }
  return out;
}

int StringGrid::ColWidth(int col) const { return colWidths_.at(static_cast<size_t>(col)); }

void StringGrid::SetColWidth(int col, int width) {
  int& w = colWidths_.at(static_cast<size_t>(col));
  // Marked as set even when the width stays the same, whereas SetDesignColWidth takes the mark
  // away.
  colWidthSet_.at(static_cast<size_t>(col)) = true;
  if (w == width) return;
  w = width;
  Changed();
}

void StringGrid::SetDesignColWidth(int col, int width) {
  colWidths_.at(static_cast<size_t>(col)) = width;
  colWidthSet_.at(static_cast<size_t>(col)) = false;
  Changed();
}

void StringGrid::SetRow(int row) {
  if (row < 0 || row >= RowCount()) throw std::out_of_range("StringGrid: row out of range");
  if (row == row_) return;
  bool canSelect = true;
  if (OnSelectCell) OnSelectCell(col_, row, canSelect);
  if (!canSelect) return;
  row_ = row;
  selection_ = TGridRect{0, row, colCount_ - 1, row};
  Changed();
}

void StringGrid::MoveRow(int from, int to) {
  const int n = RowCount();
  if (from == to || from < FixedRows || to < FixedRows || from >= n || to >= n) return;
  // Waiting flags do not move with the rows, so every row needs its text before the shift.
  fillAll();
  Cells moving = std::move(slot(from));
  // At most one of these loops runs. Moving 2 to 5 shifts rows 3, 4 and 5 up by one, so a current
  // row of 4 becomes 3 and stays on the same text.
  for (int r = from; r < to; ++r) slot(r) = std::move(slot(r + 1));
  for (int r = from; r > to; --r) slot(r) = std::move(slot(r - 1));
  slot(to) = std::move(moving);
  if (row_ == from) row_ = to;
  else if (from < to && row_ > from && row_ <= to) --row_;
  else if (from > to && row_ >= to && row_ < from) ++row_;
  selection_ = TGridRect{0, row_, colCount_ - 1, row_};
  dataChanged();
}

void StringGrid::SelectRows(int top, int bottom) {
  if (top > bottom) std::swap(top, bottom);
  top = std::max(top, FixedRows);
  bottom = std::min(bottom, RowCount() - 1);
  if (top > bottom) return;
  // Goes first, because SetRow reduces the selection to a single row.
  SetRow(bottom);
  selection_ = TGridRect{0, top, colCount_ - 1, bottom};
  Changed();
}

}  // namespace ui
