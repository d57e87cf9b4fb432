// The string grid: a table view on a model that reads the grid's cells on demand, whose cells
// the line delegate draws; it follows the grid's rows, selection and column widths and reports
// the user's moves, column drags and rows dragged to new places.
#include <QAbstractTableModel>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "qt/binding_kit.h"
#include "qt/line_delegate.h"
#include "ui/string_grid.h"

namespace qt {

namespace {

// The grid's cells, read on demand: row 0 is the header, shown as the fixed header row. The
// model keeps the counts of rows and columns it last reported, so that a change of the grid
// reaches the views as rows taken away or added and cells changed: the columns, their widths
// and the header's measure stay as they are, and the window paints once.
class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(ui::StringGrid& g) : grid_(g) { Follow(true); }
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    int r = index.row() + fixed();
    if (r >= grid_.RowCount() || index.column() >= grid_.ColCount()) return {};
    return Q(grid_.Cell(index.column(), r));
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) {
      if (fixed() > 0 && section < grid_.ColCount()) return Q(grid_.Cell(section, 0));
      return {};
    }
    return section + fixed();
  }
  // Brings the views up to the grid's cells: a new count of columns or of fixed rows starts
  // the model anew (as does `reset`); otherwise the rows beyond the new count go or the new
  // ones come, and every cell and the header row are told changed.
  void Follow(bool reset) {
    const int rows = std::max(0, grid_.RowCount() - fixed()), cols = grid_.ColCount();
    std::vector<std::u16string> header;
    if (fixed() > 0) header = grid_.RowCells(0);
    if (reset || cols != cols_ || fixed() != fixed_) {
      beginResetModel();
      rows_ = rows;
      cols_ = cols;
      fixed_ = fixed();
      header_ = std::move(header);
      endResetModel();
      return;
    }
    if (rows < rows_) {
      beginRemoveRows({}, rows, rows_ - 1);
      rows_ = rows;
      endRemoveRows();
    } else if (rows > rows_) {
      beginInsertRows({}, rows_, rows - 1);
      rows_ = rows;
      endInsertRows();
    }
    if (rows > 0 && cols > 0) emit dataChanged(index(0, 0), index(rows - 1, cols - 1), {Qt::DisplayRole});
    if (header != header_) {
      header_ = std::move(header);
      emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
    }
  }
  int fixed() const { return std::clamp(grid_.FixedRows, 0, 1); }

 private:
  ui::StringGrid& grid_;
  int rows_ = 0, cols_ = 0, fixed_ = -1;
  std::vector<std::u16string> header_;
};

// The header row. The toolkit sizes a header's sections by their captions in bold, in case one
// is ever lit; these never are (their captions are not bold and nothing lights them), and
// measuring in bold cost a bold font of its own, looked up and loaded as the window first shows.
// The tables show a handful of captions again and again, and the toolkit measures every one of
// them each time a column's width changes: each caption is measured once for the header's font
// and style.
class GridHeader : public QHeaderView {
 public:
  using QHeaderView::QHeaderView;
  // Whether a column is about to be hidden: its caption is not measured. The header measures
  // its captions as soon as the model is set, before the columns the grid gives no width are
  // hidden, and a caption that never shows could cost fonts of its own.
  std::function<bool(int)> hides;

  // The width a caption needs in a column of its own: the caption and the header's margins.
  int Needs(const QString& caption) const {
    Measures& m = measuresOf(caption);
    if (m.needs < 0) {
      const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
      m.needs = fontMetrics().horizontalAdvance(caption) + 2 * margin + 4;
    }
    return m.needs;
  }

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override {
    if (!model()) return {};
    if (hides && hides(logicalIndex)) return {};
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.section = logicalIndex;
    opt.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    Measures& m = measuresOf(opt.text);
    if (!m.section.isValid()) m.section = style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this);
    return m.section;
  }

 private:
  struct Measures {
    QSize section;   // the section's size, as the style gives it
    int needs = -1;  // the width the caption needs
  };
  // What is known of a caption, for the header's font and style as they are.
  Measures& measuresOf(const QString& caption) const {
    if (font() != measuredFont_ || style() != measuredStyle_) {
      measures_.clear();
      measuredFont_ = font();
      measuredStyle_ = style();
    }
    return measures_[caption];
  }
  mutable QHash<QString, Measures> measures_;
  mutable QFont measuredFont_;
  mutable const QStyle* measuredStyle_ = nullptr;
};

// The table's view: a row dragged by its handle is moved to the row it is dropped on. The
// handle is the row's cell in the first column that shows: the grid's fixed column is hidden.
class GridView : public QTableView {
 public:
  using QTableView::QTableView;
  // Set when the grid's rows can be moved.
  std::function<void(int from, int to)> onRowMoved;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint at = e->position().toPoint();
    const QModelIndex cell = indexAt(at);
    const bool handle = onRowMoved && e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier &&
                        cell.isValid() && cell.column() == handleColumn();
    pressed_ = handle ? cell.row() : -1;
    moving_ = -1;
    pressAt_ = at;
    QTableView::mousePressEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (pressed_ < 0 || !(e->buttons() & Qt::LeftButton)) return QTableView::mouseMoveEvent(e);
    const QPoint at = e->position().toPoint();
    if (moving_ < 0 && (at - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
    moving_ = pressed_;
    // Near the top or bottom edge the rows scroll under the pointer.
    QScrollBar* bar = verticalScrollBar();
    if (at.y() < rowHeight(0) / 2) bar->setValue(bar->value() - 1);
    else if (at.y() > viewport()->height() - rowHeight(0) / 2) bar->setValue(bar->value() + 1);
    dropOn_ = dropRow(at.y());
    viewport()->update();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (moving_ < 0) {
      pressed_ = -1;
      return QTableView::mouseReleaseEvent(e);
    }
    const int from = moving_, to = dropRow(e->position().toPoint().y());
    pressed_ = moving_ = -1;
    viewport()->update();
    if (to >= 0 && to != from && onRowMoved) onRowMoved(from, to);
  }
  void paintEvent(QPaintEvent* e) override {
    QTableView::paintEvent(e);
    if (moving_ < 0 || dropOn_ < 0 || dropOn_ == moving_) return;
    // Where the row will land: a line on the edge of the row it is dropped on, on the side
    // it comes from.
    const int y = dropOn_ < moving_ ? rowViewportPosition(dropOn_) : rowViewportPosition(dropOn_) + rowHeight(dropOn_) - 1;
    QPainter p(viewport());
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawLine(0, y, viewport()->width(), y);
  }

 private:
  int handleColumn() const {
    for (int c = 0; c < model()->columnCount(); ++c)
      if (!isColumnHidden(c)) return c;
    return -1;
  }
  int dropRow(int y) const {
    const int rows = model()->rowCount();
    if (rows == 0) return -1;
    const int r = rowAt(std::clamp(y, 0, viewport()->height() - 1));
    if (r >= 0) return r;
    return y < 0 ? 0 : rows - 1;
  }
  int pressed_ = -1, moving_ = -1, dropOn_ = -1;
  QPoint pressAt_;
};

class GridBinding : public Binding {
 public:
  GridBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c), grid_(static_cast<ui::StringGrid&>(c)) {
    view_ = new GridView(parent);
    header_ = new GridHeader(Qt::Horizontal, view_);
    header_->hides = [this](int col) { return col >= 0 && col < grid_.ColCount() && grid_.ColWidth(col) <= 0; };
    view_->setHorizontalHeader(header_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->setItemDelegate(new LineDelegate(view_, c.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight));
    view_->setTabKeyNavigation(grid_.TabThroughCells);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A row is never lower than a line of the application's font between the header's
    // margins, whatever font the grid's parents have by the time it is made.
    QHeaderView* rows = view_->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(QFontMetrics(QApplication::font()).height() +
                                2 * rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows));
    rows->setDefaultSectionSize(grid_.DefaultRowHeight);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    header_->setMinimumSectionSize(4);  // the widths the windows ask for, however narrow
    header_->setHighlightSections(false);
    header_->setSectionsClickable(false);
    // The headers measure their captions as soon as the model is set: only once the rows'
    // header is hidden and their height fixed, and in the grid's own font, not first in the
    // one it would inherit.
    view_->setFont(MapFont(c.Font));
    model_ = new GridModel(grid_);
    model_->setParent(view_);
    view_->setModel(model_);
    widget_ = view_;

    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, receiver(), [this] { userMoved(); });
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, receiver(), [this] { userMoved(); });
    QObject::connect(header_, &QHeaderView::sectionResized, receiver(), [this](int col, int, int width) {
      if (fe_.Syncing() || width <= 0 || col >= grid_.ColCount()) return;
      // The user dragged a column wider or narrower: the grid keeps that width.
      if (static_cast<size_t>(col) < widths_.size()) widths_[static_cast<size_t>(col)] = width;
      grid_.SetColWidth(col, width);
    });
    if (grid_.RowMoving)
      view_->onRowMoved = [this](int from, int to) {
        const int f = model_->fixed();
        fe_.Deliver([&] { grid_.MoveRow(from + f, to + f); });
      };
    QObject::connect(view_, &QTableView::doubleClicked, receiver(), [this] {
      fe_.Deliver([&] {
        if (grid_.OnDblClick) grid_.OnDblClick();
      });
    });
  }

 void Unbind() override {
    header_->hides = nullptr;
    view_->onRowMoved = nullptr;
    Binding::Unbind();
  }

 protected:
  void userMoved() {
    if (fe_.Syncing()) return;
    QModelIndex cur = view_->selectionModel()->currentIndex();
    if (!cur.isValid()) return;
    int f = model_->fixed();
    int current = cur.row() + f;
    int top = current, bottom = current;
    const QItemSelection sel = view_->selectionModel()->selection();
    if (!sel.isEmpty()) {
      top = sel.front().top() + f;
      bottom = sel.front().bottom() + f;
      for (const QItemSelectionRange& r : sel) {
        top = std::min(top, r.top() + f);
        bottom = std::max(bottom, r.bottom() + f);
      }
    }
    int anchor = current;
    if (current >= top && current <= bottom) anchor = current == top ? bottom : top;
    row_ = current;
    selTop_ = std::min(anchor, current);
    selBottom_ = std::max(anchor, current);
    fe_.Deliver([&] { grid_.UserSelectRange(anchor, current); });
  }

  void syncOwn(bool force) override {
    bool reset = force || dataVersion_ != grid_.DataVersion() || model_->columnCount() != grid_.ColCount();
    if (reset) {
      dataVersion_ = grid_.DataVersion();
      model_->Follow(force);
      widths_.clear();
    }
    if (view_->tabKeyNavigation() != grid_.TabThroughCells) view_->setTabKeyNavigation(grid_.TabThroughCells);
    const auto& widths = grid_.ColWidths();
    if (widths_ != widths) {
      bool moved = false;
      for (int c = 0; c < grid_.ColCount(); ++c) {
        int w = shownWidth(c, widths[static_cast<size_t>(c)]);
        bool hide = w <= 0;
        if (view_->isColumnHidden(c) != hide) {
          view_->setColumnHidden(c, hide);
          moved = true;
        }
        if (!hide && view_->columnWidth(c) != w) {
          view_->setColumnWidth(c, w);
          moved = true;
        }
      }
      widths_ = widths;
      // The header repaints only the sections that moved, and misses the edge of their
      // neighbour in a right-to-left table: it paints whole.
      if (moved) header_->viewport()->update();
    }
    ui::TGridRect s = grid_.Selection();
    if (reset || row_ != grid_.Row() || selTop_ != s.Top || selBottom_ != s.Bottom) {
      bool moved = reset || row_ != grid_.Row();
      row_ = grid_.Row();
      selTop_ = s.Top;
      selBottom_ = s.Bottom;
      int f = model_->fixed();
      int rows = model_->rowCount();
      int col = 0;
      while (col < grid_.ColCount() - 1 && view_->isColumnHidden(col)) ++col;
      auto* sm = view_->selectionModel();
      if (row_ - f >= 0 && row_ - f < rows) {
        QModelIndex cur = model_->index(row_ - f, col);
        sm->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
        int top = std::clamp(s.Top - f, 0, rows - 1), bottom = std::clamp(s.Bottom - f, 0, rows - 1);
        QItemSelection range(model_->index(top, 0), model_->index(bottom, model_->columnCount() - 1));
        sm->select(range, QItemSelectionModel::ClearAndSelect);
        if (moved) view_->scrollTo(cur);
      } else {
        sm->clearSelection();
      }
    }
    // The rows laid out and the columns' widths taken now, not on the view's next turn, so
    // that the window paints what changed in one pass.
    RunDueTimers(view_);
  }

 private:
  // A column keeps the width the code gave it; one that only has its design width is as wide
  // as its header needs at least.
  int shownWidth(int c, int w) const {
    if (w <= 0 || !grid_.ColWidthByDesign(c) || model_->fixed() < 1) return w;
    return std::max(w, header_->Needs(Q(grid_.Cell(c, 0))));
  }
  ui::StringGrid& grid_;
  GridView* view_;
  GridHeader* header_;
  GridModel* model_;
  std::uint64_t dataVersion_ = ~0ull;
  std::vector<int> widths_;
  int row_ = -1, selTop_ = -1, selBottom_ = -1;
};

}  // namespace

std::unique_ptr<Binding> MakeGridBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) {
  return std::make_unique<GridBinding>(fe, c, parent);
}

}  // namespace qt
