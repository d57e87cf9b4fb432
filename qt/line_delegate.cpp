// Lines cut to what fits, and the delegate that draws list lines and table cells with them.
#include "qt/line_delegate.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <memory>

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

int LineDelegate::TextMargin(const QWidget* view) {
  const QStyle* style = view ? view->style() : QApplication::style();
  return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

void LineDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString text = opt.text;
  opt.text.clear();  // the background, the selection and the focus frame, without the text
  const QWidget* w = opt.widget;
  QStyle* style = w ? w->style() : QApplication::style();
  // A cell that is not selected, has no focus and no background of its own shows the view's
  // background: the style would draw nothing on it, at the cost of working out its colours.
  const bool plain = !(opt.state & (QStyle::State_Selected | QStyle::State_HasFocus)) &&
                     opt.backgroundBrush.style() == Qt::NoBrush && opt.icon.isNull() &&
                     !(opt.features & QStyleOptionViewItem::HasCheckIndicator);
  if (!plain) style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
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
  const int margin = TextMargin(w);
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
  if (const QTextLayout* layout = laidOut(text, opt.font, opt.fontMetrics, to, r.width(), p->device())) {
    const QTextLine line = layout->lineAt(0);
    layout->draw(p, QPointF(r.left(), r.top() + (r.height() - line.height()) / 2));
  }
  p->restore();
}

const QTextLayout* LineDelegate::laidOut(const QString& text, const QFont& font, const QFontMetrics& fm,
                                         const QTextOption& to, int width, QPaintDevice* device) const {
  if (font != font_) {
    layouts_.clear();
    font_ = font;
  }
  // Long lines are not kept: hashing them would cost what the layout saves.
  const bool keep = text.size() <= kKeptLength;
  const Shown key{keep ? text : QString(), width, device ? device->logicalDpiY() : 0};
  if (keep)
    if (QTextLayout* known = layouts_.object(key)) return known;
  // Laid out (shaped) once, whole when it fits, else cut to what fits. A text with many more
  // characters than the width holds at the font's average is cut without a first try: it
  // would be laid out whole only to be found too long.
  auto layOut = [&](const QString& shown) {
    auto layout = std::make_unique<QTextLayout>(shown, font, device);
    layout->setTextOption(to);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) line.setLineWidth(width);
    layout->endLayout();
    return line.isValid() ? std::move(layout) : nullptr;
  };
  std::unique_ptr<QTextLayout> layout;
  const qsizetype holds = 2 * static_cast<qsizetype>(width) / std::max(1, fm.averageCharWidth()) + 8;
  if (text.size() <= holds) {
    layout = layOut(text);
    if (!layout) return nullptr;
    const QTextLine line = layout->lineAt(0);
    if (line.textLength() < text.size() || line.naturalTextWidth() > width) layout.reset();  // cut, or on two lines
  }
  if (!layout) layout = layOut(FittedText(text, fm, width));
  if (!layout) return nullptr;
  if (!keep) {
    long_ = std::move(layout);
    return long_.get();
  }
  QTextLayout* shown = layout.get();
  layouts_.insert(key, layout.release());
  return shown;
}

}  // namespace qt
