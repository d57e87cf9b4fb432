// The list box: a list widget whose lines the line delegate draws, in one column or several,
// with one line or many selected. A list refilled shows its first line; a list of one column
// whose every line fits when drawn a little narrower is drawn so, rather than cut; a key that
// moves through a list with nothing selected selects the line it lands on, as a click would.
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <vector>

#include "qt/binding_kit.h"
#include "qt/line_delegate.h"
#include "ui/list_box.h"

namespace qt {

namespace {

// The list's widget. The toolkit's keys move the current line, and select it, from the line
// that has the focus frame; in a list with nothing selected that line is marked but not
// chosen, and a key that lands on it (Home on the first line, say) would select nothing.
class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool noneBefore = selectedItems().isEmpty();
    QListWidget::keyPressEvent(e);
    if (!noneBefore || !moves(e) || !selectedItems().isEmpty()) return;
    // Selecting it reports a changed selection: the list's click runs, as for a click there.
    if (QListWidgetItem* landed = currentItem()) landed->setSelected(true);
  }

 private:
  static bool moves(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (e->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown: return true;
      default: return false;
    }
  }
};

class ListBinding : public Binding {
 public:
  ListBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c) {
    list_ = new ListWidget(parent);
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    delegate_ = new LineDelegate(list_, c.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    list_->setItemDelegate(delegate_);
    widget_ = list_;
    auto& lb = static_cast<ui::ListBox&>(c);
    QObject::connect(list_, &QListWidget::itemSelectionChanged, receiver(), [this, &lb] {
      if (fe_.Syncing()) return;
      int current = list_->currentRow();
      int n = std::min(lb.Count(), list_->count());
      if (lb.MultiSelect) {
        for (int i = 0; i < n; ++i)
          if (i != current) lb.SetSelected(i, list_->item(i)->isSelected());
        if (current >= 0 && current < n) lb.SetSelected(current, list_->item(current)->isSelected());
      } else {
        auto sel = list_->selectedItems();
        lb.SetItemIndex(sel.isEmpty() ? -1 : list_->row(sel.front()));
      }
      readSelection(lb);
      fe_.Deliver([&] {
        if (lb.Enabled && lb.OnClick) lb.OnClick();
      });
    });
    QObject::connect(list_, &QListWidget::itemDoubleClicked, receiver(), [this, &lb] {
      fe_.Deliver([&] {
        if (lb.OnDblClick) lb.OnDblClick();
      });
    });
  }

 protected:
  void applyFont(const QFont& f) override {
    font_ = f;
    stretch_ = 100;
    list_->setFont(f);
    fitted_ = false;  // measured again at the next Sync
  }
  void readSelection(const ui::ListBox& lb) {
    selected_.assign(static_cast<size_t>(lb.Count()), false);
    for (int i = 0; i < lb.Count(); ++i) selected_[static_cast<size_t>(i)] = lb.Selected(i);
    itemIndex_ = lb.ItemIndex();
  }
  void syncOwn(bool force) override {
    auto& lb = static_cast<ui::ListBox&>(control_);
    if (!lb.Visible) return;  // hidden lists (sort buffers) are not drawn
    bool refill = force || itemsVersion_ != lb.Items.Version() || list_->count() != lb.Count();
    if (refill) {
      itemsVersion_ = lb.Items.Version();
      QStringList items;
      items.reserve(lb.Count());
      for (const auto& s : lb.Items.items()) items << Q(s);
      list_->clear();
      list_->addItems(items);
      // New lines are shown from the first, wherever the old ones were scrolled to.
      for (QScrollBar* bar : {list_->verticalScrollBar(), list_->horizontalScrollBar()}) bar->setValue(bar->minimum());
    }
    QAbstractItemView::SelectionMode mode = !lb.MultiSelect ? QAbstractItemView::SingleSelection
                                            : lb.ExtendedSelect ? QAbstractItemView::ExtendedSelection
                                                                : QAbstractItemView::MultiSelection;
    if (list_->selectionMode() != mode) list_->setSelectionMode(mode);
    if (force || columns_ != lb.Columns || itemHeight_ != lb.LineHeight() || width_ != list_->viewport()->width() ||
        height_ != list_->height() || refill) {
      columns_ = lb.Columns;
      itemHeight_ = lb.LineHeight();
      delegate_->SetLineHeight(itemHeight_);
      width_ = list_->viewport()->width();
      height_ = list_->height();
      if (lb.Columns > 0) {
        list_->setFlow(QListView::TopToBottom);
        list_->setWrapping(true);
        list_->setResizeMode(QListView::Adjust);
        const int h = itemHeight_;
        list_->setGridSize(QSize(std::max(20, width_ / lb.Columns), h));
        list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A scroll bar only when the lines need more columns than show: it would take the
        // room of a line from every column.
        int inside = height_ - 2 * list_->frameWidth();
        int perColumn = std::max(1, inside / h);
        bool fits = lb.Count() <= perColumn * lb.Columns;
        list_->setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
      } else {
        list_->setFlow(QListView::TopToBottom);
        list_->setWrapping(false);
        list_->setGridSize(QSize());
      }
      fitted_ = false;
    }
    if (!fitted_) fitLines(lb);
    bool differs = refill || itemIndex_ != lb.ItemIndex() || static_cast<int>(selected_.size()) != lb.Count();
    for (int i = 0; !differs && i < lb.Count(); ++i) differs = selected_[static_cast<size_t>(i)] != lb.Selected(i);
    if (differs) {
      readSelection(lb);
      list_->clearSelection();
      for (int i = 0; i < std::min(lb.Count(), list_->count()); ++i)
        if (lb.Selected(i)) list_->item(i)->setSelected(true);
      if (lb.ItemIndex() >= 0 && lb.ItemIndex() < list_->count())
        list_->setCurrentRow(lb.ItemIndex(), QItemSelectionModel::NoUpdate);
      else if (!lb.MultiSelect)
        list_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);  // no line marked at all
    }
    RunDueTimers(list_);
  }

 private:
  // The lines of a list of one column are drawn in its font, or, when the longest of them do
  // not fit but all of them would at up to kNarrowest percent of their width, in the font made
  // just that much narrower (a surah's name is read whole, never cut to an ellipsis). Lines
  // that would not fit even so are cut as before, and the font keeps its width. Only lists of
  // up to kMeasured lines are measured.
  static constexpr int kNarrowest = 90;
  static constexpr int kMeasured = 512;
  void fitLines(const ui::ListBox& lb) {
    fitted_ = true;
    int stretch = 100;
    if (lb.Columns == 0 && lb.Count() > 0 && lb.Count() <= kMeasured) {
      const int room = textRoom(lb);
      // A line of many more characters than the room holds at the font's average width cannot
      // fit narrowed either: it is cut, and nothing is measured.
      const size_t holds = 2 * static_cast<size_t>(std::max(0, room)) / std::max(1, QFontMetrics(font_).averageCharWidth()) + 8;
      std::vector<QString> lines;
      lines.reserve(lb.Items.items().size());
      for (const auto& s : lb.Items.items()) {
        if (s.size() > holds) return setStretch(100);
        lines.push_back(Q(s));
      }
      // In fractions of a pixel, as the lines are laid out and drawn.
      auto widest = [&](const QFont& f) {
        const QFontMetricsF fm(f);
        qreal w = 0;
        for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
        return w;
      };
      const qreal natural = widest(font_);
      if (room > 0 && natural > room && natural * kNarrowest <= room * 100) {
        // Narrowed by the share that is too much, then by a step more while a line's rounded
        // glyphs still overrun.
        for (int s = static_cast<int>(room * 100 / natural); s >= kNarrowest; --s) {
          QFont narrow = font_;
          narrow.setStretch(s);
          if (widest(narrow) <= room) {
            stretch = s;
            break;
          }
        }
      }
    }
    setStretch(stretch);
  }
  void setStretch(int stretch) {
    if (stretch == stretch_) return;
    stretch_ = stretch;
    QFont f = font_;
    if (stretch != 100) f.setStretch(stretch);
    list_->setFont(f);
  }
  // The width a line's text has: the list's inside less the vertical scroll bar, when the lines
  // need one, and the text's margins.
  int textRoom(const ui::ListBox& lb) const {
    const int frame = list_->frameWidth();
    int inside = list_->width() - 2 * frame;
    const bool scrolls = static_cast<long long>(lb.Count()) * lb.LineHeight() > list_->height() - 2 * frame;
    if (scrolls && list_->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
      inside -= list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_->verticalScrollBar());
    return inside - 2 * LineDelegate::TextMargin(list_);
  }
  ListWidget* list_;
  LineDelegate* delegate_;
  QFont font_;
  int stretch_ = 100;
  bool fitted_ = false;
  std::uint64_t itemsVersion_ = ~0ull;
  std::vector<bool> selected_;
  int itemIndex_ = -2;
  int columns_ = -1, width_ = -1, height_ = -1, itemHeight_ = -1;
};

}  // namespace

std::unique_ptr<Binding> MakeListBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) {
  return std::make_unique<ListBinding>(fe, c, parent);
}

}  // namespace qt
