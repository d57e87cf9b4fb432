// The list box: a list widget whose lines the line delegate draws, in one column or several,
// with one line or many selected.
#include <QListWidget>

#include <algorithm>
#include <vector>

#include "qt/binding_kit.h"
#include "qt/line_delegate.h"
#include "ui/list_box.h"

namespace qt {

namespace {

class ListBinding : public Binding {
 public:
  ListBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c) {
    list_ = new QListWidget(parent);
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
    }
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
  QListWidget* list_;
  LineDelegate* delegate_;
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
