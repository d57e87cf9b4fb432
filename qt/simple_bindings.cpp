// The simple controls: panel, label, edit box, gauge, shape and image.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <chrono>

#include "qt/binding_kit.h"

namespace qt {

namespace {

// --------------------------------------------------------------------------------- panel

class PanelBinding : public Binding {
 public:
  PanelBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c) {
    auto* f = new QFrame(parent);
    // widget_ is the base class's handle on the control's widget, so each constructor here must
    // set it; the parent passed to Qt owns the widget.
    widget_ = f;
  }

 protected:
  void syncOwn(bool force) override {
    auto& p = static_cast<ui::Panel&>(control_);
    // bevel_ starts out false, which a flat panel matches, so the first sync needs force to get
    // its frame style applied.
    if (force || bevel_ != p.Bevel) {
      bevel_ = p.Bevel;
      static_cast<QFrame*>(widget_)->setFrameStyle(p.Bevel ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
    }
  }

 private:
  bool bevel_ = false;
};

// --------------------------------------------------------------------------------- label

class LabelBinding : public Binding {
 public:
  LabelBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c) {
    label_ = new QLabel(parent);
    // Without this QLabel guesses the format, and a caption that looks like markup would be
    // rendered instead of shown as typed.
    label_->setTextFormat(Qt::PlainText);
    widget_ = label_;
  }

 protected:
  void syncOwn(bool force) override {
    auto& l = static_cast<ui::Label&>(control_);
    if (force || caption_ != l.Caption) {
      caption_ = l.Caption;
      // A left-to-right label keeps its reading order whatever the first letter is.
      label_->setText(l.RightToLeft ? Q(l.Caption) : QString(QChar(0x200E)) + Q(l.Caption));
    }
    // The horizontal and vertical parts are joined into one value, so a change in either Alignment
    // or CenterVertically is caught by the single comparison below.
    Qt::Alignment a = ToQAlign(l.Alignment) | (l.CenterVertically ? Qt::AlignVCenter : Qt::AlignTop);
    if (force || a != align_) label_->setAlignment(align_ = a);
    if (force || wrap_ != l.WordWrap) label_->setWordWrap(wrap_ = l.WordWrap);
  }

 private:
  QLabel* label_;
  std::u16string caption_;
  Qt::Alignment align_;
  bool wrap_ = false;
};

// --------------------------------------------------------------------------------- edit box

class EditBinding : public Binding {
 public:
  EditBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c) {
    edit_ = new QLineEdit(parent);
    widget_ = edit_;
    auto& e = static_cast<ui::Edit&>(c);
    // Every change the user makes (typing, cut, paste, undo); changes from code come while
    // the front end brings the widgets up to date and are not reported back.
    QObject::connect(edit_, &QLineEdit::textChanged, receiver(), [this, &e](const QString& t) {
      if (fe_.Syncing() || U(t) == e.Text) return;
      text_ = U(t);
      // The caret is read before delivery, because UserEdit hands the control its new text and
      // selection together.
      readSelection();
      fe_.Deliver([&] { e.UserEdit(U(t), selStart_, selLength_); });
    });
    // Both signals share this handler, since a plain caret move and a change of selection are
    // reported separately. Recording the position in selStart_ and selLength_ keeps the next sync
    // from setting the same caret again.
    auto selectionMoved = [this, &e] {
      if (fe_.Syncing()) return;
      readSelection();
      e.UserSelect(selStart_, selLength_);
    };
    QObject::connect(edit_, &QLineEdit::cursorPositionChanged, receiver(), selectionMoved);
    QObject::connect(edit_, &QLineEdit::selectionChanged, receiver(), selectionMoved);
  }

 protected:
  // With nothing selected QLineEdit gives -1 as the selection start, so the caret position is used
  // then, with length 0.
  void readSelection() {
    if (edit_->hasSelectedText()) {
      selStart_ = edit_->selectionStart();
      selLength_ = edit_->selectionLength();
    } else {
      selStart_ = edit_->cursorPosition();
      selLength_ = 0;
    }
  }
  void syncOwn(bool force) override {
    auto& e = static_cast<ui::Edit&>(control_);
    // The comparison is with the widget's own text, not a stored copy, so text the user has just
    // typed and the control has accepted is not set again.
    bool textChanged = force || U(edit_->text()) != e.Text;
    if (textChanged) edit_->setText(Q(e.Text));
    // setText moves the caret to the end and drops the selection, so both must be restored after
    // it even if the control's own values did not change. A new Version() also reapplies them when
    // the numbers are equal.
    if (textChanged || version_ != e.Version() || selStart_ != e.SelStart || selLength_ != e.SelLength) {
      version_ = e.Version();
      selStart_ = e.SelStart;
      selLength_ = e.SelLength;
      if (e.SelLength > 0) edit_->setSelection(e.SelStart, e.SelLength);
      else edit_->setCursorPosition(e.SelStart);
    }
    Qt::Alignment a = ToQAlign(e.Alignment) | Qt::AlignVCenter;
    if (force || a != edit_->alignment()) edit_->setAlignment(a);
    if (edit_->isReadOnly() != e.ReadOnly) edit_->setReadOnly(e.ReadOnly);
    // Zero or a negative MaxLength means no limit of its own, and the edit box then gets 32767,
    // QLineEdit's default.
    int max = e.MaxLength > 0 ? e.MaxLength : 32767;
    if (edit_->maxLength() != max) edit_->setMaxLength(max);
  }

 private:
  QLineEdit* edit_;
  std::u16string text_;
  // No real caret or selection has the value -1, so these cannot pass for a position already set.
  int selStart_ = -1, selLength_ = -1;
  std::uint64_t version_ = ~0ull;
};

// --------------------------------------------------------------------------------- gauge

class GaugeWidget : public QWidget {
 public:
  GaugeWidget(ui::Gauge& g, QWidget* parent) : QWidget(parent), gauge_(g) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // drawRect with a thin pen reaches one pixel past the rectangle's width and height; the
    // smaller rectangle keeps the right and bottom border inside the widget.
    QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, Qt::white);
    int pct = gauge_.PercentDone();
    // Multiplying before dividing keeps the precision, and the result rounds down: 150 pixels at
    // 33 percent give 4950 / 100 = 49.
    int filled = r.width() * pct / 100;
    QColor fore = ToQColor(gauge_.ForeColor);
    if (!fore.isValid()) fore = Qt::black;
    QRect done(r.left(), r.top(), filled, r.height());
    p.fillRect(done, fore);
    p.setPen(Qt::gray);
    p.drawRect(r);
    if (gauge_.ShowText) {
      QString text = QString("%1%").arg(pct);
      p.setPen(Qt::black);
      // The text is drawn twice in the same place, black over the empty part and white over the
      // filled part, so it stays readable where the bar crosses it. In a widget 101 pixels wide at
      // 37 percent, the white clip covers columns 0 to 36 and the black one starts at 37.
      p.setClipRect(QRect(done.right() + 1, r.top(), r.width() - filled + 1, r.height()));
      p.drawText(r, Qt::AlignCenter, text);
      p.setPen(Qt::white);
      p.setClipRect(done);
      p.drawText(r, Qt::AlignCenter, text);
    }
  }

 private:
  // Read afresh at each paint, so the binding has no values to pass on; the gauge must outlive the
  // widget.
  ui::Gauge& gauge_;
};

class GaugeBinding : public Binding {
 public:
  GaugeBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c) {
    auto& g = static_cast<ui::Gauge&>(c);
    widget_ = new GaugeWidget(g, parent);
    // Set explicitly, so that a right-to-left parent does not pass its direction on.
    widget_->setLayoutDirection(Qt::LeftToRight);
    // A long scan delivers no events: the gauge shows itself and paints at once, at most once
    // a frame however often its percentage moves. A step it leaves out is drawn by the next
    // paint, and the last one when the command returns and the windows are brought up to date.
    // A command that ends within its first frame is over before a gauge could be seen: the
    // gauge waits that long before it first shows.
    g.OnRepaint = [this] {
      const auto now = std::chrono::steady_clock::now();
      // With delivery at 0 ms, a call at 10 ms is skipped, one at 20 paints, one at 30 is skipped
      // again and one at 40 paints.
      if (now - fe_.DeliveredAt() < kFrame || now - painted_ < kFrame) return;
      Sync(false);
      // repaint() draws before it returns, whereas update() would wait for an event loop that the
      // running command is holding up.
      if (widget_->isVisible()) widget_->repaint();
      painted_ = std::chrono::steady_clock::now();
    };
  }
  void Unbind() override {
    // The callback captures this binding, so it is removed first; a later step of the gauge would
    // otherwise call into a binding no longer in use.
    static_cast<ui::Gauge&>(control_).OnRepaint = nullptr;
    Binding::Unbind();
  }

 protected:
  void syncOwn(bool) override {
    auto& g = static_cast<ui::Gauge&>(control_);
    int key = g.PercentDone();
    // Steps that leave the whole percentage unchanged ask for no paint.
    if (key != shown_) {
      shown_ = key;
      widget_->update();
    }
  }

 private:
  static constexpr std::chrono::milliseconds kFrame{16};
  std::chrono::steady_clock::time_point painted_{};
  int shown_ = -1;
};

// --------------------------------------------------------------------------------- shape, image

class ShapeWidget : public QWidget {
 public:
  ShapeWidget(ui::Shape& s, QWidget* parent) : QWidget(parent), shape_(s) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QColor brush = ToQColor(shape_.BrushColor), pen = ToQColor(shape_.PenColor);
    int w = std::max(1, shape_.PenWidth);
    // An invalid colour switches its part off: no brush leaves the background showing, no pen
    // leaves out the outline.
    if (brush.isValid()) p.fillRect(rect(), brush);
    if (pen.isValid()) {
      p.setPen(QPen(pen, w));
      p.setBrush(Qt::NoBrush);
      // The pen straddles the line it follows, so the rectangle moves inward by half its width.
      // For a 3-pixel pen in a 100-pixel widget the lines run at 1 and 98, covering 0 to 2 and 97
      // to 99.
      p.drawRect(rect().adjusted(w / 2, w / 2, -(w + 1) / 2, -(w + 1) / 2));
    }
  }

 private:
  ui::Shape& shape_;
};

class ShapeBinding : public Binding {
 public:
  ShapeBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c) {
    widget_ = new ShapeWidget(static_cast<ui::Shape&>(c), parent);
  }

 protected:
  void syncOwn(bool) override {
    auto& s = static_cast<ui::Shape&>(control_);
    // These copies serve to detect a change; paintEvent takes the colours from the control itself.
    if (brush_ != s.BrushColor || pen_ != s.PenColor) {
      brush_ = s.BrushColor;
      pen_ = s.PenColor;
      widget_->update();
    }
  }

 private:
  ui::TColor brush_ = 1, pen_ = 1;
};

class ImageBinding : public Binding {
 public:
  ImageBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c) {
    label_ = new QLabel(parent);
    widget_ = label_;
  }

 protected:
  void syncOwn(bool force) override {
    auto& im = static_cast<ui::Image&>(control_);
    // The byte count stands in for comparing the picture's bytes, so an ordinary sync neither
    // compares nor decodes them.
    if (force || size_ != im.PictureData.size() || name_ != im.Picture) {
      size_ = im.PictureData.size();
      name_ = im.Picture;
      // Picture data wins over a name; with neither, the pixmap stays null and clears the label.
      QPixmap pm;
      if (!im.PictureData.empty())
        pm.loadFromData(reinterpret_cast<const uchar*>(im.PictureData.data()), static_cast<uint>(im.PictureData.size()));
      else if (!im.Picture.empty())
        pm = Emblem();
      label_->setPixmap(pm);
    }
    // While stretched, the pixmap fills the label and the alignment below has no visible effect.
    label_->setScaledContents(im.Stretch);
    label_->setAlignment(im.Center ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
  }

 private:
  // A named picture the program does not carry: the emblem drawn in its place, 165 x 239,
  // a calligraphic line in an ornamental frame.
  static QPixmap Emblem() {
    QPixmap pm(165, 239);
    // A new pixmap holds undefined pixels, and the area outside the rounded frame is never painted
    // over.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QColor maroon(128, 0, 0), gold(184, 134, 11);
    p.setPen(QPen(gold, 3));
    p.setBrush(QColor(255, 250, 235));
    p.drawRoundedRect(QRectF(4, 4, 157, 231), 18, 18);
    p.setPen(QPen(maroon, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12, 12, 141, 215), 12, 12);
    for (int i = 0; i < 4; ++i) {
      // i % 2 picks the side and i / 2 the height: 0 is top left, 1 top right, 2 bottom left, 3
      // bottom right, each 25 pixels from its edges.
      QPointF c(i % 2 ? 140 : 25, i / 2 ? 214 : 25);
      p.setBrush(gold);
      p.drawEllipse(c, 5, 5);
    }
    QFont f(MapFamily(u"Times New Roman"));
    // A size in pixels keeps the text in proportion to the fixed pixmap whatever the screen's
    // resolution.
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(maroon);
    p.drawText(QRectF(12, 40, 141, 80), Qt::AlignCenter, QString::fromUtf8("بسم الله"));
    f.setPixelSize(24);
    // The painter holds its own copy of the font, so the new size has to be set again.
    p.setFont(f);
    p.drawText(QRectF(12, 120, 141, 80), Qt::AlignCenter, QString::fromUtf8("الرحمن الرحيم"));
    return pm;
  }
  QLabel* label_;
  // The largest size_t matches no real picture, so the first sync always sets the pixmap, even for
  // an empty image.
  size_t size_ = ~size_t{0};
  std::u16string name_;
};

}  // namespace

// The caller owns the binding it gets, and must expect null for a kind not listed here.
std::unique_ptr<Binding> MakeSimpleBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) {
  switch (c.Kind()) {
    case ui::ControlKind::Panel: return std::make_unique<PanelBinding>(fe, c, parent);
    case ui::ControlKind::Label: return std::make_unique<LabelBinding>(fe, c, parent);
    case ui::ControlKind::Edit: return std::make_unique<EditBinding>(fe, c, parent);
    case ui::ControlKind::Gauge: return std::make_unique<GaugeBinding>(fe, c, parent);
    case ui::ControlKind::Shape: return std::make_unique<ShapeBinding>(fe, c, parent);
    case ui::ControlKind::Image: return std::make_unique<ImageBinding>(fe, c, parent);
    default: return nullptr;
  }
}

}  // namespace qt
