// Grid and list routines: reversing the rows of a table and the letter lines of the letter
// box, finding the letter box's separator, and summing a count column above the selection.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "text/tri.h"
#include "ui/list_box.h"
#include "ui/string_grid.h"

namespace Tri {

namespace {

std::u16string& field(regi_aya& r, int c) {
  switch (c) {
    case 0: return r.n0;
    case 1: return r.n1;
    case 2: return r.n2;
    case 3: return r.n3;
    case 4: return r.n4;
    case 5: return r.n5;
    case 6: return r.n6;
    default: return r.n7;
  }
}

// Reverses the data rows; the columns in `moving` (those the grid has) travel with their row,
// every other column stays where it is. Every row is read before any is written.
void reverse_rows(ui::StringGrid& grid, const std::vector<int>& moving) {
  const int n = grid.RowCount() - 1;
  if (n < 2) return;
  std::vector<int> cols;
  for (int c : moving)
    if (c < grid.ColCount()) cols.push_back(c);
  std::vector<regi_aya> records(static_cast<size_t>(n) + 1);
  for (int k = 1; k <= n; ++k)
    for (int c : cols) field(records[static_cast<size_t>(k)], c) = grid.Cell(c, k);
  for (int k = n; k >= 1; --k) {
    const int row = n - k + 1;
    std::vector<std::u16string> cells = grid.RowCells(row);
    for (int c : cols) cells[static_cast<size_t>(c)] = std::move(field(records[static_cast<size_t>(k)], c));
    grid.SetRowCells(row, std::move(cells));
  }
}

// A cell read as a decimal integer: an optional sign and the digits "0" to "9", within the
// 32-bit range.
std::optional<std::int64_t> cell_integer(const std::u16string& s) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';
  if (i == s.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') return std::nullopt;
    value = value * 10 + (s[i] - u'0');
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return value;
}

}  // namespace

void retri_aya(ui::StringGrid& grid) { reverse_rows(grid, {0, 2, 3, 4, 5, 6, 7}); }

void retri_soura(ui::StringGrid& grid) { reverse_rows(grid, {0, 1, 2, 3, 4, 5, 6}); }

std::int8_t alkhat(const ui::ListBox& list) {
  const int limit = std::min(list.Items.Count(), int{std::numeric_limits<std::int8_t>::max()} + 1);
  for (int i = 0; i < limit; ++i)
    if (list.Items[i].starts_with(u"---")) return static_cast<std::int8_t>(i);
  return -1;
}

void trilistbox(ui::ListBox& list) {
  list.SetSorted(false);
  const int s = alkhat(list);
  if (s < 0) return;
  std::vector<std::u16string> lines = list.Items.items();
  std::reverse(lines.begin() + s + 1, lines.end());
  list.Items.Clear();
  list.Items.Assign(lines);
}

std::optional<int> a3dad_sabika(const ui::StringGrid& grid, int col) {
  return a3dad_sabika(grid, col, grid.Selection().Top);
}

std::optional<int> a3dad_sabika(const ui::StringGrid& grid, int col, int top) {
  if (col < 0 || col >= grid.ColCount()) return std::nullopt;
  top = std::min(top, grid.RowCount());
  std::int64_t sum = 0;
  for (int row = 1; row < top; ++row) {
    auto v = cell_integer(grid.Cell(col, row));
    if (!v) return std::nullopt;
    sum += *v;
  }
  if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min()) return std::nullopt;
  return static_cast<int>(sum);
}

}  // namespace Tri
