// Lines cut to what fits, and the delegate that draws list lines and table cells with them.
#include "qt/line_delegate.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

#include "qt/bindings.h"

namespace qt {

QString FittedText(const QString& text, const QFontMetrics& fm, int width) {
  if (width <= 0) return {};
  // No character is narrower than a quarter of a pixel (marks excepted, which ride on a letter):
  // what lies beyond this many code units cannot show.
  const qsizetype room = 4 * static_cast<qsizetype>(width) + 64;
  if (text.size() <= room) return fm.elidedText(text, Qt::ElideRight, width);
  QString head = text.left(room);
  if (head.back().isHighSurrogate()) head.chop(1);
  QString fitted = fm.elidedText(head, Qt::ElideRight, width);
  if (fitted != head) return fitted;
  // The head fits whole (marks only?): the line goes on past it, so it ends in the toolkit's
  // ellipsis all the same.
  QString probe = fm.elidedText(QString(64, QChar('m')), Qt::ElideRight, 8 * fm.horizontalAdvance(QChar('m')));
  while (probe.startsWith(QChar('m'))) probe.remove(0, 1);
  fitted = fm.elidedText(head, Qt::ElideRight, std::max(0, width - fm.horizontalAdvance(probe)));
  return fitted == head ? head + probe : fitted;
}

void LineDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString text = opt.text;
  opt.text.clear();  // the background, the selection and the focus frame, without the text
  const QWidget* w = opt.widget;
  QStyle* style = w ? w->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
  // The current line of a list with the focus wears a dotted frame, whether or not the focus
  // came by the keyboard.
  if ((opt.state & QStyle::State_HasFocus) && qobject_cast<const QListView*>(w)) {
    p->save();
    p->setPen(QPen(opt.palette.color(QPalette::Text), 1, Qt::DotLine));
    p->setBrush(Qt::NoBrush);
    p->drawRect(opt.rect.adjusted(0, 0, -1, -1));
    p->restore();
  }
  if (text.isEmpty()) return;
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
  QRect r = opt.rect.adjusted(margin, 0, -margin, 0);
  if (r.width() <= 0) return;
  QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                               : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                    : QPalette::Inactive;
  p->save();
  p->setFont(opt.font);
  p->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  QTextOption to(Qt::AlignAbsolute | Qt::AlignVCenter |
                 (direction_ == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
  to.setTextDirection(direction_);
  to.setWrapMode(QTextOption::NoWrap);
  p->setClipRect(r, Qt::IntersectClip);
  if (!drawIfFits(p, text, opt.font, to, r)) p->drawText(QRectF(r), FittedText(text, opt.fontMetrics, r.width()), to);
  p->restore();
}

bool LineDelegate::drawIfFits(QPainter* p, const QString& text, const QFont& font, const QTextOption& to, const QRect& r) {
  // A line longer than could show is cut first, by the caller.
  if (text.size() > 4 * static_cast<qsizetype>(r.width()) + 64) return false;
  // The text is laid out (shaped) once: when it fits, that layout is what is drawn.
  QTextLayout layout(text, font, p->device());
  layout.setTextOption(to);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) {
    layout.endLayout();
    return true;
  }
  line.setLineWidth(r.width());
  layout.endLayout();
  if (line.textLength() < text.size() || line.naturalTextWidth() > r.width()) return false;  // cut, or on two lines
  const qreal top = r.top() + (r.height() - line.height()) / 2;
  layout.draw(p, QPointF(r.left(), top));
  return true;
}

}  // namespace qt
