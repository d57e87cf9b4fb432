// The string grid, the list box and the sorted order, and the routines that reverse grid rows
// and letter-box lines and sum a count column above the selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/tri.h"
#include "ui/collator.h"
#include "ui/list_box.h"
#include "ui/string_grid.h"

#include <unicode/coll.h>

namespace {

using Rows = std::vector<std::vector<std::u16string>>;

void fill(ui::StringGrid& g, const Rows& rows) {
  g.SetColCount(static_cast<int>(rows.front().size()));
  g.SetRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) g.SetRowCells(static_cast<int>(r), rows[r]);
}

Rows rowsOf(const ui::StringGrid& g) {
  Rows out;
  for (int r = 0; r < g.RowCount(); ++r) out.push_back(g.RowCells(r));
  return out;
}

std::vector<std::u16string> linesOf(const ui::ListBox& l) { return l.Items.items(); }

std::u16string u16(int n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

// ------------------------------------------------------------------ grid component

TEST(UiStringGrid, CurrentRowFiresOnlyOnChangeAndCollapsesTheSelection) {
  ui::StringGrid g(u"StringGrid1");
  g.SetRowCount(10);
  std::vector<int> events;
  g.OnSelectCell = [&](int, int row, bool&) { events.push_back(row); };
  g.SelectRows(3, 6);
  EXPECT_EQ(g.Selection().Top, 3);
  EXPECT_EQ(g.Selection().Bottom, 6);
  EXPECT_EQ(g.Row(), 6);
  g.SetRow(6);  // already current: no event, the range stays
  EXPECT_EQ(g.Selection().Top, 3);
  g.SetRow(2);
  EXPECT_EQ(g.Selection().Top, 2);
  EXPECT_EQ(g.Selection().Bottom, 2);
  EXPECT_EQ(g.Selection().Right, g.ColCount() - 1);
  EXPECT_EQ(events, (std::vector<int>{6, 2}));
  g.UserSelectRow(2);
  EXPECT_EQ(events.size(), 2u);
  // A handler that refuses keeps the current row.
  g.OnSelectCell = [&](int, int, bool& can) { can = false; };
  g.SetRow(5);
  EXPECT_EQ(g.Row(), 2);
}

TEST(UiStringGrid, ColumnTextHasEveryCellWithItsLineEnd) {
  ui::StringGrid g(u"StringGrid1");
  fill(g, {{u"#", u"الآية"}, {u"1", u"بسم"}, {u"2", u""}});
  EXPECT_EQ(g.ColText(1), u"الآية\r\nبسم\r\n\r\n");
  EXPECT_EQ(g.ColText(0), u"#\r\n1\r\n2\r\n");
}

// A row written from a list of texts, from a whole row of cells, or cell by cell holds the
// same: missing cells empty, texts beyond the last column dropped, a shorter text replacing a
// longer one whole; every write counts as a change.
TEST(UiStringGrid, EveryWayOfWritingARowGivesTheSameCells) {
  struct Case {
    const char* name;
    std::vector<std::u16string> texts;
    std::vector<std::u16string> row;  // what the three columns then hold
  };
  const std::vector<Case> cases = {
      {"all columns", {u"1", u"الحمد لله رب العالمين", u"7"}, {u"1", u"الحمد لله رب العالمين", u"7"}},
      {"fewer texts", {u"2"}, {u"2", u"", u""}},
      {"more texts", {u"3", u"بسم", u"4", u"extra"}, {u"3", u"بسم", u"4"}},
      {"none", {}, {u"", u"", u""}},
  };
  ui::StringGrid listed(u"a"), whole(u"b");
  for (ui::StringGrid* g : {&listed, &whole}) {
    g->SetColCount(3);
    g->SetRowCount(2);
    g->SetRowCells(1, std::vector<std::u16string>{u"00001", u"a much longer text than any that follows", u"9"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = listed.DataVersion();
    switch (c.texts.size()) {
      case 0: listed.SetRowCells(1, std::initializer_list<std::u16string_view>{}); break;
      case 1: listed.SetRowCells(1, {c.texts[0]}); break;
      case 3: listed.SetRowCells(1, {c.texts[0], c.texts[1], c.texts[2]}); break;
      default: listed.SetRowCells(1, {c.texts[0], c.texts[1], c.texts[2], c.texts[3]}); break;
    }
    whole.SetRowCells(1, c.texts);
    EXPECT_EQ(listed.RowCells(1), c.row);
    EXPECT_EQ(whole.RowCells(1), c.row);
    EXPECT_GT(listed.DataVersion(), before);
  }
}

// Rows given by a source are filled when first read; every other change of the table sees
// them filled first, so that the table ends as the one written at once.
TEST(UiStringGrid, RowsWrittenLaterEndAsRowsWrittenAtOnce) {
  auto cells = [](int r) { return std::vector<std::u16string>{u16(r), u"نص " + u16(r * 7), u16(r % 3)}; };
  struct Case {
    const char* name;
    std::function<void(ui::StringGrid&)> change;
  };
  const std::vector<Case> cases = {
      {"nothing", [](ui::StringGrid&) {}},
      {"a cell read", [](ui::StringGrid& g) { (void)g.Cell(1, 4); }},
      {"a cell written", [](ui::StringGrid& g) { g.SetCell(2, 3, u"x"); }},
      {"a row written whole", [](ui::StringGrid& g) { g.SetRowCells(2, {u"a", u"b"}); }},
      {"a row moved", [](ui::StringGrid& g) { g.MoveRow(5, 2); }},
      {"rows added", [](ui::StringGrid& g) { g.SetRowCount(9); }},
      {"rows cut", [](ui::StringGrid& g) { g.SetRowCount(4); }},
      {"a column added", [](ui::StringGrid& g) { g.SetColCount(4); }},
      {"a column cut", [](ui::StringGrid& g) { g.SetColCount(2); }},
      {"rows written later again", [&](ui::StringGrid& g) {
         g.SetRowsLater(3, 4, [](int r, std::vector<std::u16string>& c) { c = {u"again", u16(r)}; });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::StringGrid now(u"now"), later(u"later");
    for (ui::StringGrid* g : {&now, &later}) {
      g->SetColCount(3);
      g->SetRowCount(7);
      g->SetRowCells(0, {u"h1", u"h2", u"h3"});
    }
    for (int r = 1; r <= 5; ++r) now.SetRowCells(r, cells(r));
    std::vector<int> asked;
    later.SetRowsLater(1, 5, [&](int r, std::vector<std::u16string>& out) {
      asked.push_back(r);
      out = cells(r);
    });
    EXPECT_TRUE(asked.empty());
    c.change(now);
    c.change(later);
    // A new count of rows asks for none: the rows that stay wait, those that go are not read.
    const std::string name = c.name;
    if (name == "rows added" || name == "rows cut" || name == "nothing") {
      EXPECT_TRUE(asked.empty());
    }
    EXPECT_EQ(rowsOf(later), rowsOf(now));
    EXPECT_EQ(later.ColText(1), now.ColText(1));
    // Each row is asked for once at most, and a row written whole is never asked for.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end());
    if (name == "a row written whole") {
      EXPECT_EQ(std::count(asked.begin(), asked.end(), 2), 0);
    }
    if (name == "rows cut") {
      EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [](int r) { return r >= 4; }), 0);
    }
  }
}

TEST(UiStringGrid, AgreesWithAPlainTableUnderMixedChangesOfLongTables) {
  // Random changes to a grid and to a plain table of rows side by side, with counts of rows on
  // both sides of every 256: growing and cutting, cells and rows written, rows moved, columns
  // changed, rows written later and read.
  std::mt19937 rng(18);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  ui::StringGrid g(u"g");
  Rows model(5, std::vector<std::u16string>(5));
  int cols = 5;
  auto sized = [&](std::vector<std::u16string> cells) {
    cells.resize(static_cast<size_t>(cols));
    return cells;
  };
  for (int step = 0; step < 3000; ++step) {
    const int n = static_cast<int>(model.size());
    switch (pick(0, 7)) {
      case 0: {
        const int rows = pick(0, 4) == 0 ? pick(1, 900) : std::max(1, n + pick(-300, 300));
        g.SetRowCount(rows);
        model.resize(static_cast<size_t>(std::max(rows, 1)), std::vector<std::u16string>(static_cast<size_t>(cols)));
        break;
      }
      case 1: {
        const int r = pick(0, n - 1), c = pick(0, cols - 1);
        g.SetCell(c, r, u"c" + u16(step));
        model[static_cast<size_t>(r)][static_cast<size_t>(c)] = u"c" + u16(step);
        break;
      }
      case 2: {
        const int r = pick(0, n - 1);
        const std::vector<std::u16string> cells{u"w" + u16(step), u16(r)};
        g.SetRowCells(r, cells);
        model[static_cast<size_t>(r)] = sized(cells);
        break;
      }
      case 3: {
        const int from = pick(0, n - 1), to = pick(0, n - 1);
        g.MoveRow(from, to);
        if (from != to && from >= 1 && to >= 1) {
          auto first = model.begin();
          if (from < to) {
            std::rotate(first + from, first + from + 1, first + to + 1);
          } else {
            std::rotate(first + to, first + from, first + from + 1);
          }
        }
        break;
      }
      case 4: {
        cols = pick(1, 4);
        g.SetColCount(cols);
        for (auto& row : model) row.resize(static_cast<size_t>(cols));
        break;
      }
      case 5: {
        const int first = pick(0, n - 1), last = pick(first, n - 1);
        g.SetRowsLater(first, last, [step](int r, std::vector<std::u16string>& out) { out = {u"l" + u16(step), u16(r)}; });
        for (int r = first; r <= last; ++r) model[static_cast<size_t>(r)] = sized({u"l" + u16(step), u16(r)});
        break;
      }
      default: {
        const int r = pick(0, n - 1);
        ASSERT_EQ(g.RowCells(r), model[static_cast<size_t>(r)]) << "step " << step << ", row " << r;
        break;
      }
    }
    ASSERT_EQ(g.RowCount(), static_cast<int>(model.size())) << "step " << step;
    ASSERT_EQ(g.ColCount(), cols);
    if (step % 100 == 99) {
      ASSERT_EQ(rowsOf(g), model) << "step " << step;
    }
  }
  EXPECT_EQ(rowsOf(g), model);
}

TEST(UiStringGrid, SelectionSpansTheColumnsAfterAColumnChange) {
  ui::StringGrid g(u"StringGrid1");
  EXPECT_EQ(g.Selection().Right, g.ColCount() - 1);
  g.SetColCount(8);
  EXPECT_EQ(g.Selection().Right, 7);
  g.SetRowCount(3);
  g.SetRow(2);
  EXPECT_EQ(g.Selection().Right, 7);
}

// ------------------------------------------------------------------ list box component

TEST(UiStringGrid, MovedRowLandsWhereDroppedAndTheCurrentRowGoesWithItsRow) {
  // Rows 0 (header) to 5; each row's cell names the row it started on.
  struct Case { int from, to, current; std::vector<int> order; int currentAfter; };
  for (const Case& c : {Case{2, 4, 2, {0, 1, 3, 4, 2, 5}, 4},    // down: the moved row was current
                        Case{4, 1, 2, {0, 4, 1, 2, 3, 5}, 3},    // up: the current row moves down one
                        Case{1, 5, 5, {0, 2, 3, 4, 5, 1}, 4},    // to the end: the last row moves up one
                        Case{5, 1, 1, {0, 5, 1, 2, 3, 4}, 2},
                        Case{3, 3, 3, {0, 1, 2, 3, 4, 5}, 3},    // dropped where it was
                        Case{0, 3, 1, {0, 1, 2, 3, 4, 5}, 1},    // the fixed row never moves
                        Case{2, 6, 1, {0, 1, 2, 3, 4, 5}, 1}}) {  // past the end: nothing
    ui::StringGrid g(u"g");
    Rows rows;
    for (int r = 0; r < 6; ++r) rows.push_back({u16(r), u"x" + u16(r)});
    fill(g, rows);
    g.SetRow(c.current);
    g.SelectRows(1, 2);
    g.SetRow(c.current);
    int selectEvents = 0;
    g.OnSelectCell = [&](int, int, bool&) { ++selectEvents; };
    const auto version = g.DataVersion();
    g.MoveRow(c.from, c.to);
    Rows expected;
    for (int r : c.order) expected.push_back(rows[static_cast<size_t>(r)]);
    EXPECT_EQ(rowsOf(g), expected) << c.from << " to " << c.to;
    EXPECT_EQ(g.Row(), c.currentAfter) << c.from << " to " << c.to;
    EXPECT_EQ(g.Selection().Top, c.currentAfter);
    EXPECT_EQ(g.Selection().Bottom, c.currentAfter);
    EXPECT_EQ(selectEvents, 0) << "the current row's contents stay what they were";
    EXPECT_EQ(g.DataVersion() != version, expected != rows) << "the front end redraws a moved table";
  }
}

TEST(UiListBox, ClickHandlerRunsOnUserClicksOnly) {
  ui::ListBox l(u"ListBox1");
  int clicks = 0;
  l.OnClick = [&] { ++clicks; };
  for (auto s : {u"ا", u"ب", u"ت"}) l.Items.Add(s);
  l.SetItemIndex(1);
  l.SetSelected(2, true);
  EXPECT_EQ(clicks, 0);
  l.UserClick(0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(l.ItemIndex(), 0);
  l.Items.Clear();
  EXPECT_EQ(l.ItemIndex(), -1);
}

// Lines assigned for later are read in once, when the list is first read or changed, and never
// when they are replaced or cleared before; a sorted list takes them at once, in its order.
TEST(UiStrings, LinesAssignedForLaterComeWhenFirstNeeded) {
  int calls = 0;
  auto source = [&calls] {
    ++calls;
    return std::vector<std::u16string>{u"ب", u"ا"};
  };
  using Use = std::function<void(ui::Strings&)>;
  const std::vector<std::pair<Use, std::vector<std::u16string>>> uses = {
      {[](ui::Strings& s) { EXPECT_EQ(s.Count(), 2); }, {u"ب", u"ا"}},
      {[](ui::Strings& s) { EXPECT_EQ(s[1], u"ا"); }, {u"ب", u"ا"}},
      {[](ui::Strings& s) { s.Add(u"ت"); }, {u"ب", u"ا", u"ت"}},
      {[](ui::Strings& s) { s.Delete(0); }, {u"ا"}},
      {[](ui::Strings& s) { EXPECT_EQ(s.Text(), u"ب\r\nا\r\n"); }, {u"ب", u"ا"}},
      {[](ui::Strings& s) { s.SetSorted(true); }, {u"ا", u"ب"}},
  };
  for (const auto& [use, lines] : uses) {
    calls = 0;
    ui::Strings s;
    const std::uint64_t version = s.Version();
    s.AssignLater(source);
    EXPECT_EQ(s.Version(), version + 1);
    EXPECT_EQ(calls, 0);
    use(s);
    EXPECT_EQ(s.items(), lines);
    EXPECT_EQ(calls, 1);
  }
  calls = 0;
  ui::Strings replaced, cleared, sorted;
  replaced.AssignLater(source);
  replaced.Assign(std::vector<std::u16string>{u"ت"});
  cleared.AssignLater(source);
  cleared.Clear();
  EXPECT_EQ(replaced.items(), (std::vector<std::u16string>{u"ت"}));
  EXPECT_TRUE(cleared.empty());
  EXPECT_EQ(calls, 0);
  sorted.SetSorted(true);
  sorted.AssignLater(source);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sorted.items(), (std::vector<std::u16string>{u"ا", u"ب"}));
}

// Deleting the selected lines at once leaves what deleting them one by one, last first, left:
// the same lines and the current line alone selected while it is still in the list.
TEST(UiListBox, DeletingTheSelectedLinesAtOnceEqualsOneByOne) {
  struct Case {
    std::vector<int> selected;
    int current;
  };
  const std::vector<Case> cases = {
      {{}, -1}, {{}, 3}, {{0, 2, 4, 6, 8}, 8}, {{0, 1, 2, 3, 4}, 1}, {{5, 6, 7, 8, 9}, 2}, {{9}, 9}, {{0}, 5},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 4}};
  for (const Case& c : cases) {
    ui::ListBox at(u"ListBox1"), one(u"ListBox2");
    for (ui::ListBox* l : {&at, &one}) {
      l->MultiSelect = true;
      for (int i = 0; i < 10; ++i) l->Items.Add(u"line " + std::u16string(1, static_cast<char16_t>(u'0' + i)));
      for (int i : c.selected) l->SetSelected(i, true);
      if (c.current >= 0) l->SetSelected(c.current, true);
    }
    const std::vector<int> chosen = one.SelectedIndexes();
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) one.Items.Delete(*it);
    const std::uint64_t version = at.Items.Version();
    at.DeleteSelected();
    EXPECT_EQ(linesOf(at), linesOf(one)) << c.current;
    EXPECT_EQ(at.ItemIndex(), one.ItemIndex()) << c.current;
    EXPECT_EQ(at.SelectedIndexes(), one.SelectedIndexes()) << c.current;
    EXPECT_EQ(at.Items.Version(), version + (chosen.empty() ? 0 : 1)) << c.current;
  }
  ui::Strings s;
  for (auto t : {u"a", u"b", u"c"}) s.Add(t);
  EXPECT_THROW(s.DeleteIndexes({2, 1}), std::out_of_range);
  EXPECT_THROW(s.DeleteIndexes({3}), std::out_of_range);
  // A repeated index is refused too, before anything is deleted.
  EXPECT_THROW(s.DeleteIndexes({0, 0}), std::out_of_range);
  EXPECT_THROW(s.DeleteIndexes({0, 1, 1}), std::out_of_range);
  EXPECT_EQ(s.items(), (std::vector<std::u16string>{u"a", u"b", u"c"}));
}

TEST(UiListBox, SortedAddKeepsOrderInsertDoesNotAndSortingOffKeepsOrder) {
  ui::ListBox l(u"ListBox1");
  l.SetSorted(true);
  for (auto s : {u"00003 = ب", u"00001 = ت", u"--------------", u"00002 = ا", u"00001 = ا"}) l.Items.Add(s);
  EXPECT_EQ(linesOf(l), (std::vector<std::u16string>{u"--------------", u"00001 = ا", u"00001 = ت", u"00002 = ا",
                                                     u"00003 = ب"}));
  l.Items.Insert(0, u"عدد الحروف : 6");  // a header stays first, outside the order
  EXPECT_EQ(l.Items[0], u"عدد الحروف : 6");
  l.SetSorted(false);
  l.Items.Add(u"00000 = ث");  // goes to the end
  EXPECT_EQ(l.Items[0], u"عدد الحروف : 6");
  EXPECT_EQ(l.Items[l.Count() - 1], u"00000 = ث");
  EXPECT_EQ(l.Items[1], u"--------------");
}

// ------------------------------------------------------------------ the sorted order

std::vector<std::u16string> sortedByAdding(const std::vector<std::u16string>& keys) {
  ui::Strings s;
  s.SetSorted(true);
  for (const auto& k : keys) s.Add(k);
  return s.items();
}

TEST(UiCollator, WhatTheOrderingsRelyOn) {
  // Digits ascending position by position in zero-padded fields.
  EXPECT_EQ(sortedByAdding({u"0100003", u"0009001", u"0010002", u"0009000"}),
            (std::vector<std::u16string>{u"0009000", u"0009001", u"0010002", u"0100003"}));
  // The 28 base letters in alphabetical order, which is their code order.
  const std::u16string letters = u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
  std::vector<std::u16string> shuffled;
  for (char16_t c : letters) shuffled.insert(shuffled.begin() + shuffled.size() / 2, std::u16string(1, c));
  std::vector<std::u16string> expected;
  for (char16_t c : letters) expected.emplace_back(1, c);
  EXPECT_EQ(sortedByAdding(shuffled), expected);
  // blank < hyphen < digits < letters: a text that begins a longer one sorts by what follows it.
  EXPECT_LT(ui::CollateCompare(u" ", u"-"), 0);
  EXPECT_LT(ui::CollateCompare(u"-", u"0"), 0);
  EXPECT_LT(ui::CollateCompare(u"9", u"ا"), 0);
  EXPECT_LT(ui::CollateCompare(u"قال الله0010001", u"قال0010002"), 0);
  EXPECT_LT(ui::CollateCompare(u"قال0010002", u"قالوا0010003"), 0);
  EXPECT_LT(ui::CollateCompare(u"--------------", u"00001 = ا"), 0);
  // Longer words after their beginnings; letters decide before digits further on.
  EXPECT_LT(ui::CollateCompare(u"من0010001", u"منه0010002"), 0);
  // Case is ignored, ties are broken by code units: the order is total and deterministic.
  EXPECT_LT(ui::CollateCompare(u"a", u"B"), 0);
  EXPECT_LT(ui::CollateCompare(u"B", u"c"), 0);
  EXPECT_NE(ui::CollateCompare(u"A", u"a"), 0);
  EXPECT_EQ(ui::CollateCompare(u"A", u"a"), -ui::CollateCompare(u"a", u"A"));
  EXPECT_EQ(ui::CollateCompare(u"ب", u"ب"), 0);
  // Hamza forms differ from the bare letter (surah names keep them).
  EXPECT_NE(ui::CollateCompare(u"أ", u"ا"), 0);
}

TEST(UiCollator, AddingOneByOneEqualsAStableSort) {
  std::vector<std::u16string> keys = {u"قال", u"قال ", u"قال0", u"Qal", u"qal", u"القمر", u"آل عمران", u"ال عمران",
                                      u"الأنعام", u"الانعام", u"010", u"01", u"1", u"---", u"", u"و", u"ي"};
  std::vector<std::u16string> sorted = keys;
  std::stable_sort(sorted.begin(), sorted.end(), ui::CollateLess);
  EXPECT_EQ(sortedByAdding(keys), sorted);
  std::vector<std::u16string> reversed(keys.rbegin(), keys.rend());
  EXPECT_EQ(sortedByAdding(reversed), sorted);  // ties broken, so the input order never matters
}

// Mixed adds, inserts, deletes, reads and sorting switches against a plain model of the list.
TEST(UiStrings, SortedListAgreesWithAPlainModelUnderMixedChanges) {
  std::mt19937 random(7);
  const std::vector<std::u16string> words = {u"قال", u"الله", u"و", u"من", u"0012", u"0003", u"---", u"ب", u"قالوا", u"آل عمران"};
  ui::Strings s;
  std::vector<std::u16string> model;
  bool sorted = false;
  int changes = 0;
  s.OnChange = [&] { ++changes; };
  for (int step = 0; step < 3000; ++step) {
    const std::u16string w = words[random() % words.size()] + (random() % 2 ? u"" : u16(static_cast<int>(random() % 50)));
    int expectChanges = changes + 1;
    switch (random() % 10) {
      case 0:
        sorted = !sorted;
        s.SetSorted(sorted);
        if (sorted) std::stable_sort(model.begin(), model.end(), ui::CollateLess);
        break;
      case 1: {
        int at = static_cast<int>(random() % (model.size() + 1));
        s.Insert(at, w);
        model.insert(model.begin() + at, w);
        break;
      }
      case 2:
        if (model.empty()) continue;
        if (random() % 2) {
          int at = static_cast<int>(random() % model.size());
          s.Delete(at);
          model.erase(model.begin() + at);
        } else {
          // A set of lines at once (possibly none): one change, or none for an empty set.
          std::vector<int> chosen;
          const unsigned every = 1 + random() % 4;
          for (int at = static_cast<int>(model.size()) - 1; at >= 0; --at)
            if (random() % every == 0) {
              chosen.insert(chosen.begin(), at);
              model.erase(model.begin() + at);
            }
          s.DeleteIndexes(chosen);
          if (chosen.empty()) --expectChanges;
        }
        break;
      case 3:
        if (random() % 20 == 0) {
          s.Clear();
          if (model.empty()) --expectChanges;
          model.clear();
        } else {
          expectChanges = changes;
        }
        break;
      case 4:
        if (!model.empty()) {
          int at = static_cast<int>(random() % model.size());
          ASSERT_EQ(s[at], model[static_cast<size_t>(at)]);
          EXPECT_EQ(s.IndexOf(model[static_cast<size_t>(at)]), static_cast<int>(std::find(model.begin(), model.end(), model[static_cast<size_t>(at)]) - model.begin()));
        }
        expectChanges = changes;
        break;
      default: {
        int expected;
        if (sorted) {
          auto it = std::upper_bound(model.begin(), model.end(), w, ui::CollateLess);
          expected = static_cast<int>(it - model.begin());
          model.insert(it, w);
        } else {
          expected = static_cast<int>(model.size());
          model.push_back(w);
        }
        EXPECT_EQ(s.Add(w), expected);
      }
    }
    ASSERT_EQ(s.Count(), static_cast<int>(model.size())) << step;
    ASSERT_EQ(changes, expectChanges) << step;
    if (step % 97 == 0) {
      ASSERT_EQ(s.items(), model) << step;
    }
  }
  EXPECT_EQ(s.items(), model);
  std::u16string text;
  for (const auto& m : model) text += m + u"\r\n";
  EXPECT_EQ(s.Text(), text);
}

// The sorted order answers quickly for the common units; it must always agree with the
// collator itself, with code units breaking its ties.
TEST(UiCollator, AgreesWithTheCollatorOnMixedTexts) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> icu(icu::Collator::createInstance(icu::Locale("ar"), status));
  ASSERT_TRUE(U_SUCCESS(status));
  icu->setStrength(icu::Collator::SECONDARY);
  icu->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
  const std::u16string alphabet =
      u" -:=0159ابتثجحخدذرزسشصضطظعغفقكلمنهوي"
      u"ءآأؤإئةىـًَّٰ٠٩۵کیﻻ‏،"
      u"aAbBzZ.	 éÉ";
  std::mt19937 random(20261217);
  auto make = [&](const std::u16string& from) {
    std::u16string s;
    for (int n = std::uniform_int_distribution<int>(0, 6)(random); n > 0; --n)
      s += from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
    return s;
  };
  const std::u16string common = u"قال ";
  for (int i = 0; i < 20000; ++i) {
    // Mostly texts with a common beginning, as sort keys have.
    std::u16string a = (i % 2 ? common : u"") + make(i % 3 ? alphabet.substr(0, 38) : alphabet);
    std::u16string b = (i % 2 ? common : u"") + make(i % 5 ? alphabet.substr(0, 38) : alphabet);
    UCollationResult r = icu->compare(reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                                      reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()), status);
    int expected = r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : (a < b ? -1 : a == b ? 0 : 1);
    ASSERT_EQ(ui::CollateCompare(a, b), expected) << i;
    ASSERT_EQ(ui::CollateCompare(a, ui::MakeCollateKey(a), b, ui::MakeCollateKey(b)), expected) << i;
  }
}

// Many texts given at once come in the collator's order, whatever their mix: texts made of
// quickly ranked units only (long shared beginnings, equal texts, units that differ only in
// their secondary weight), and with units the collator alone ranks. The new places of the
// items are given back too.
TEST(UiStrings, SortedAssignOfManyTextsAgreesWithAStableSortByTheCollator) {
  struct Case {
    const char* name;
    std::u16string units;   // drawn from
    std::u16string prefix;  // every other text begins with it
  };
  const std::vector<Case> cases = {
      {"simple units, shared beginnings", u"اب لمنهة0 1:", u"الرحمن الرحيم "},
      {"simple units, short texts", u"ابت0", u""},
      {"with units the collator ranks", u"ابآأإ لaA-ـ", u"قال "},
  };
  std::mt19937 random(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::u16string> texts;
    for (int i = 0; i < 3000; ++i) {
      std::u16string t = i % 2 ? c.prefix : u"";
      for (int k = std::uniform_int_distribution<int>(0, 14)(random); k > 0; --k)
        t += c.units[std::uniform_int_distribution<size_t>(0, c.units.size() - 1)(random)];
      texts.push_back(t);
    }
    std::vector<std::u16string> expected = texts;
    std::stable_sort(expected.begin(), expected.end(), ui::CollateLess);
    ui::Strings s;
    s.SetSorted(true);
    const std::vector<std::uint32_t> order = s.AssignInOrder(std::vector<std::u16string>(texts));
    ASSERT_EQ(s.items(), expected);
    ASSERT_EQ(order.size(), texts.size());
    for (size_t k = 0; k < order.size(); ++k) ASSERT_EQ(texts[order[k]], expected[k]) << k;
  }
}

TEST(UiCollator, AgreesWithTheCollatorOnEveryPairOfAsciiAndArabicUnits) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> icu(icu::Collator::createInstance(icu::Locale("ar"), status));
  ASSERT_TRUE(U_SUCCESS(status));
  icu->setStrength(icu::Collator::SECONDARY);
  icu->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
  std::vector<std::u16string> units;
  for (char16_t c = 0x20; c < 0x700; ++c) {
    if (c == 0x7F) c = 0x600;
    units.emplace_back(1, c);
  }
  auto expected = [&](const std::u16string& a, const std::u16string& b) {
    UCollationResult r = icu->compare(reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                                      reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()), status);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : (a < b ? -1 : a == b ? 0 : 1);
  };
  std::vector<ui::CollateKey> keys;
  for (const auto& u : units) keys.push_back(ui::MakeCollateKey(u));
  for (size_t i = 0; i < units.size(); ++i)
    for (size_t j = 0; j < units.size(); ++j) {
      const std::u16string a = units[i] + u"ب", b = units[j];
      ASSERT_EQ(ui::CollateCompare(units[i], keys[i], units[j], keys[j]), expected(units[i], units[j])) << i << " " << j;
      ASSERT_EQ(ui::CollateCompare(a, b), expected(a, b)) << i << " " << j;
    }
}

// ------------------------------------------------------------------ row reversal

TEST(TriGrid, VerseRowsReverseWhileTheSerialColumnStays) {
  ui::StringGrid g(u"StringGrid1");
  fill(g, {{u"I", u"#", u"S", u"V", u"T", u"W", u"L", u"R"},
           {u"10", u"1", u"s1", u"v1", u"A", u"3", u"9", u"001"},
           {u"20", u"2", u"s2", u"v2", u"B", u"4", u"12", u"002"},
           {u"30", u"3", u"s3", u"v3", u"C", u"5", u"15", u"003"}});
  const Rows before = rowsOf(g);
  Tri::retri_aya(g);
  EXPECT_EQ(rowsOf(g), (Rows{{u"I", u"#", u"S", u"V", u"T", u"W", u"L", u"R"},
                             {u"30", u"1", u"s3", u"v3", u"C", u"5", u"15", u"003"},
                             {u"20", u"2", u"s2", u"v2", u"B", u"4", u"12", u"002"},
                             {u"10", u"3", u"s1", u"v1", u"A", u"3", u"9", u"001"}}));
  Tri::retri_aya(g);
  EXPECT_EQ(rowsOf(g), before);
}

TEST(TriGrid, WordTableOfFiveColumnsAndOfOneRow) {
  ui::StringGrid g(u"StringGrid1");
  fill(g, {{u"i", u"n", u"w", u"l", u"r"}, {u"00001", u"1", u"الله", u"4", u"2699"}, {u"00002", u"2", u"من", u"2", u"3226"}});
  Tri::retri_aya(g);
  EXPECT_EQ(rowsOf(g), (Rows{{u"i", u"n", u"w", u"l", u"r"},
                             {u"00002", u"1", u"من", u"2", u"3226"},
                             {u"00001", u"2", u"الله", u"4", u"2699"}}));
  const Rows one = {{u"i", u"n", u"w", u"l", u"r"}, {u"00001", u"1", u"الله", u"4", u"2699"}};
  fill(g, one);
  Tri::retri_aya(g);
  EXPECT_EQ(rowsOf(g), one);
  const Rows empty = {{u"i", u"n", u"w", u"l", u"r"}, {u"", u"", u"", u"", u""}};
  fill(g, empty);
  Tri::retri_aya(g);
  Tri::retri_soura(g);
  EXPECT_EQ(rowsOf(g), empty);
}

TEST(TriGrid, WholeSurahTableReversesWithItsOrderNumbers) {
  ui::StringGrid g(u"StringGrid1");
  Rows rows = {{u"o", u"s", u"n", u"v", u"w", u"l", u"r"}};
  for (int s = 1; s <= 114; ++s) {
    const std::u16string n = u16(s);
    rows.push_back({n, n, Tri::ff[s], Tri::adad_ayat(s), u"w" + n, u"l" + n, u"0000"});
  }
  fill(g, rows);
  Tri::retri_soura(g);
  EXPECT_EQ(g.Cell(1, 1), u"114");
  EXPECT_EQ(g.Cell(0, 1), u"114");
  EXPECT_EQ(g.Cell(2, 1), u"الناس");
  EXPECT_EQ(g.Cell(1, 114), u"1");
  EXPECT_EQ(g.Cell(0, 114), u"1");
  EXPECT_EQ(g.Cell(3, 114), u"7");
  EXPECT_EQ(g.RowCells(0), rows[0]);
  Tri::retri_soura(g);
  EXPECT_EQ(rowsOf(g), rows);
}

TEST(TriGrid, VerseTableLongerThanAnyFixedBuffer) {
  ui::StringGrid g(u"StringGrid1");
  Rows rows = {{u"I", u"#", u"S"}};
  for (int k = 1; k <= 6236; ++k) {
    const std::u16string n = u16(k);
    rows.push_back({n, n, Tri::name_surah(k)});
  }
  fill(g, rows);
  Tri::retri_aya(g);
  EXPECT_EQ(g.Cell(0, 1), u"6236");
  EXPECT_EQ(g.Cell(1, 1), u"1");
  EXPECT_EQ(g.Cell(2, 1), u"114-الناس");
  EXPECT_EQ(g.Cell(0, 6236), u"1");
  EXPECT_EQ(g.Cell(1, 6236), u"6236");
}

// ------------------------------------------------------------------ letter box lines

TEST(TriList, SeparatorSearch) {
  ui::ListBox l(u"ListBox1");
  EXPECT_EQ(Tri::alkhat(l), -1);
  for (auto s : {u"--", u"-- -", u"عدد", u"---", u"-----"}) l.Items.Add(s);
  EXPECT_EQ(Tri::alkhat(l), 3);
  l.Items.Clear();
  for (int i = 0; i < 200; ++i) l.Items.Add(u"x");
  l.Items.Put(127, u"---");
  EXPECT_EQ(Tri::alkhat(l), 127);
  l.Items.Put(127, u"x");
  l.Items.Put(128, u"---");
  EXPECT_EQ(Tri::alkhat(l), -1);  // only the first 128 lines are looked at
}

TEST(TriList, LetterLinesReverseBelowTheSeparator) {
  ui::ListBox l(u"ListBox1");
  l.SetSorted(true);
  for (auto s : {u"--------------", u"00001 = ا", u"00002 = ب", u"00003 = ت"}) l.Items.Add(s);
  l.Items.Insert(0, u"عدد الحروف : 6");
  Tri::trilistbox(l);
  EXPECT_FALSE(l.Sorted());
  EXPECT_EQ(linesOf(l), (std::vector<std::u16string>{u"عدد الحروف : 6", u"--------------", u"00003 = ت", u"00002 = ب",
                                                     u"00001 = ا"}));
  Tri::trilistbox(l);
  EXPECT_EQ(linesOf(l), (std::vector<std::u16string>{u"عدد الحروف : 6", u"--------------", u"00001 = ا", u"00002 = ب",
                                                     u"00003 = ت"}));
  // Five summary lines and the separator, nothing below: unchanged.
  ui::ListBox s(u"ListBox1");
  std::vector<std::u16string> head = {u"1", u"2", u"3", u"4", u"5", u"-------------------"};
  for (const auto& h : head) s.Items.Add(h);
  Tri::trilistbox(s);
  EXPECT_EQ(linesOf(s), head);
  // No separator: only the sorting is switched off.
  ui::ListBox n(u"ListBox1");
  n.SetSorted(true);
  n.Items.Add(u"ب");
  n.Items.Add(u"ا");
  Tri::trilistbox(n);
  EXPECT_FALSE(n.Sorted());
  EXPECT_EQ(linesOf(n), (std::vector<std::u16string>{u"ا", u"ب"}));
}

// ------------------------------------------------------------------ sum above the selection

TEST(TriGrid, SumAboveTheSelectionTop) {
  ui::StringGrid g(u"StringGrid1");
  fill(g, {{u"I", u"#", u"S", u"V", u"T", u"W", u"L"},
           {u"1", u"1", u"", u"", u"", u"4", u"19"},
           {u"2", u"2", u"", u"", u"", u"7", u"26"},
           {u"3", u"3", u"", u"", u"", u"12", u"40"},
           {u"4", u"4", u"", u"", u"", u"009", u"x"}});
  g.SetRow(1);
  EXPECT_EQ(Tri::a3dad_sabika(g, 5), 0);
  g.SetRow(4);
  EXPECT_EQ(Tri::a3dad_sabika(g, 5), 23);
  EXPECT_EQ(Tri::a3dad_sabika(g, 6), 85);
  // The selection's top decides, not the current row.
  g.SelectRows(2, 4);
  EXPECT_EQ(g.Row(), 4);
  EXPECT_EQ(Tri::a3dad_sabika(g, 5), 4);
  // A cell that is not a decimal integer: a rejected sum, no error.
  g.SetCell(5, 1, u"");
  EXPECT_EQ(Tri::a3dad_sabika(g, 5), std::nullopt);
  g.SetCell(5, 1, u"4a");
  EXPECT_EQ(Tri::a3dad_sabika(g, 5), std::nullopt);
  EXPECT_EQ(Tri::a3dad_sabika(g, 9), std::nullopt);
}

TEST(TriGrid, SumOfTheNoResultsRowIsRejected) {
  ui::StringGrid g(u"StringGrid1");
  fill(g, {{u"I", u"#", u"S", u"V", u"T", u"W", u"L"}, {u"", u"", u"", u"", u"", u"", u""}, {u"", u"", u"", u"", u"", u"", u""}});
  g.SetRow(2);
  EXPECT_EQ(Tri::a3dad_sabika(g, 5), std::nullopt);
}

}  // namespace
