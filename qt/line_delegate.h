// The drawing of list lines and table cells, shared by the list box and the grid (internal to
// the front end).
#pragma once

#include <QCache>
#include <QFont>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <memory>

namespace qt {

// Draws the text of a list line or a table cell in the reading direction of its control, cut
// to what fits. Only the part that can show is ever laid out, so a line of millions of
// characters draws as fast as a short one; every line has the same height.
class LineDelegate : public QStyledItemDelegate {
 public:
  LineDelegate(QObject* parent, Qt::LayoutDirection direction) : QStyledItemDelegate(parent), direction_(direction) {}
  // 0: the font's line height.
  void SetLineHeight(int h) { height_ = h; }
  // The room a line's text leaves on each side, inside its line, in `view`.
  static int TextMargin(const QWidget* view);

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // The width of a line is that of the list: nothing is measured.
    return QSize(1, height_ > 0 ? height_ : option.fontMetrics.height() + 2);
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // A text shown in a width of the font's lines, laid out once: whole when it fits, else cut to
  // what fits. The layouts of recent texts are kept: a table shows the same short texts (numbers,
  // names of surahs) again and again, and rows that come back are not shaped again.
  const QTextLayout* laidOut(const QString& text, const QFont& font, const QFontMetrics& fm, const QTextOption& to,
                             int width, QPaintDevice* device) const;
  struct Shown {
    QString text;
    int width;
    int dpi;
    bool operator==(const Shown& o) const { return width == o.width && dpi == o.dpi && text == o.text; }
  };
  friend size_t qHash(const Shown& k, size_t seed = 0) { return qHashMulti(seed, k.text, k.width, k.dpi); }
  Qt::LayoutDirection direction_;
  int height_ = 0;
  mutable QFont font_;
  static constexpr qsizetype kKeptLength = 512;
  mutable QCache<Shown, QTextLayout> layouts_{4000};
  mutable std::unique_ptr<QTextLayout> long_;  // the last long line drawn
};

}  // namespace qt
