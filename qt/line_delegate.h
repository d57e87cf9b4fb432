// The drawing of list lines and table cells, shared by the list box and the grid (internal to
// the front end).
#pragma once

#include <QStyledItemDelegate>

namespace qt {

// Draws the text of a list line or a table cell in the reading direction of its control, cut
// to what fits. Only the part that can show is ever laid out, so a line of millions of
// characters draws as fast as a short one; every line has the same height.
class LineDelegate : public QStyledItemDelegate {
 public:
  LineDelegate(QObject* parent, Qt::LayoutDirection direction) : QStyledItemDelegate(parent), direction_(direction) {}
  // 0: the font's line height.
  void SetLineHeight(int h) { height_ = h; }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // The width of a line is that of the list: nothing is measured.
    return QSize(1, height_ > 0 ? height_ : option.fontMetrics.height() + 2);
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // Draws `text` in `r` when it fits there whole, and says whether it did.
  static bool drawIfFits(QPainter* p, const QString& text, const QFont& font, const QTextOption& to, const QRect& r);
  Qt::LayoutDirection direction_;
  int height_ = 0;
};

}  // namespace qt
