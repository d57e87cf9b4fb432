// The buttons: push button, check box, radio button and radio group; a click is delivered to
// the control, whose caption and state the widgets follow.
#include <QCheckBox>
#include <QLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "qt/binding_kit.h"

namespace qt {

namespace {

// The pictures the program names but does not carry: drawn here.
QIcon BuiltInGlyph(const std::u16string& name) {
  if (name != u"search" && name != u"close") return {};
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QColor maroon(128, 0, 0);
  if (name == u"search") {
    p.setPen(QPen(maroon, 3));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(4, 4, 17, 17));
    p.setPen(QPen(maroon, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
  } else {
    p.setPen(QPen(maroon, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 7), QPointF(25, 25));
    p.drawLine(QPointF(25, 7), QPointF(7, 25));
  }
  return QIcon(pm);
}

// Enter presses the focused button, as Space does.
class PushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (!e->isAutoRepeat()) click();
      return;
    }
    QPushButton::keyPressEvent(e);
  }
};

class ButtonBinding : public Binding {
 public:
  ButtonBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c) {
    button_ = new PushButton(parent);
    button_->setAutoDefault(false);
    widget_ = button_;
    auto& b = static_cast<ui::Button&>(c);
    QObject::connect(button_, &QPushButton::clicked, receiver(), [this, &b] { fe_.Deliver([&] { b.Click(); }); });
  }

 protected:
  void syncOwn(bool force) override {
    auto& b = static_cast<ui::Button&>(control_);
    if (force || caption_ != b.Caption || wrap_ != b.WordWrap) {
      caption_ = b.Caption;
      wrap_ = b.WordWrap;
      if (b.WordWrap) {
        // A push button draws its caption on one line: a label on it breaks the caption.
        if (!wrapped_) {
          wrapped_ = new QLabel(button_);
          wrapped_->setWordWrap(true);
          wrapped_->setAlignment(Qt::AlignCenter);
          wrapped_->setTextFormat(Qt::PlainText);
          wrapped_->setAttribute(Qt::WA_TransparentForMouseEvents);
          auto* layout = new QVBoxLayout(button_);
          layout->setContentsMargins(3, 3, 3, 3);
          layout->addWidget(wrapped_);
        }
        wrapped_->setText(Q(b.Caption));
        wrapped_->show();
        button_->setText(QString());
      } else {
        if (wrapped_) wrapped_->hide();
        button_->setText(AsWritten(b.Caption));
      }
    }
    if (force || glyph_ != b.Glyph || glyphData_.size() != b.GlyphData.size()) {
      glyph_ = b.Glyph;
      glyphData_ = b.GlyphData;
      QIcon icon;
      if (!b.GlyphData.empty()) {
        QPixmap pm;
        pm.loadFromData(reinterpret_cast<const uchar*>(b.GlyphData.data()), static_cast<uint>(b.GlyphData.size()));
        icon = QIcon(pm);
      } else if (!b.Glyph.empty()) {
        icon = BuiltInGlyph(b.Glyph);
      }
      button_->setIcon(icon);
      if (!icon.isNull()) button_->setIconSize(QSize(24, 24));
    }
    if (force || flat_ != b.Flat) button_->setFlat(flat_ = b.Flat);
  }

 private:
  QPushButton* button_;
  QLabel* wrapped_ = nullptr;  // the caption, when it wraps
  bool wrap_ = false;
  std::u16string caption_, glyph_;
  std::string glyphData_;
  bool flat_ = false;
};

// A check box or a radio button: the caption and the check mark follow the control, and a
// click is delivered to it.
template <class Box, class Checkable>
class CheckableBinding : public Binding {
 public:
  CheckableBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c) {
    box_ = new Box(parent);
    box_->setAutoExclusive(false);  // the ui layer unchecks the other radio buttons
    widget_ = box_;
    auto& cb = static_cast<Checkable&>(c);
    QObject::connect(box_, &Box::clicked, receiver(), [this, &cb] { fe_.Deliver([&] { cb.UserClick(); }); });
  }

 protected:
  void syncOwn(bool force) override {
    auto& cb = static_cast<Checkable&>(control_);
    if (force || caption_ != cb.Caption) box_->setText(AsWritten(caption_ = cb.Caption));
    if (box_->isChecked() != cb.Checked) box_->setChecked(cb.Checked);
  }

 private:
  Box* box_;
  std::u16string caption_;
};

using CheckBoxBinding = CheckableBinding<QCheckBox, ui::CheckBox>;
using RadioButtonBinding = CheckableBinding<QRadioButton, ui::RadioButton>;

// Items in equal columns, each filled top down with the same number of rows: an item's place
// depends on its index, the number of columns and the rows, never on the other items, so an
// item added or taken away moves none of the others. Mirrored in a right-to-left parent.
class ColumnsLayout : public QLayout {
 public:
  explicit ColumnsLayout(QWidget* parent) : QLayout(parent) {}
  ~ColumnsLayout() override {
    while (!items_.empty()) delete takeAt(0);
  }
  void SetShape(int columns, int rows) {
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    invalidate();
  }
  void addItem(QLayoutItem* item) override { items_.push_back(item); }
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int i) const override { return i >= 0 && i < count() ? items_[static_cast<size_t>(i)] : nullptr; }
  QLayoutItem* takeAt(int i) override {
    if (i < 0 || i >= count()) return nullptr;
    QLayoutItem* item = items_[static_cast<size_t>(i)];
    items_.erase(items_.begin() + i);
    invalidate();
    return item;
  }
  QSize sizeHint() const override {
    QSize cell;
    for (QLayoutItem* item : items_) cell = cell.expandedTo(item->sizeHint());
    const QMargins m = contentsMargins();
    return {cell.width() * columns_ + m.left() + m.right(), cell.height() * rows_ + m.top() + m.bottom()};
  }
  QSize minimumSize() const override {
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
  }
  void setGeometry(const QRect& rect) override {
    QLayout::setGeometry(rect);
    const QRect r = contentsRect();
    const Qt::LayoutDirection direction = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    for (int i = 0; i < count(); ++i) {
      const int c = i / rows_, row = i % rows_;
      const int left = r.left() + c * r.width() / columns_, right = r.left() + (c + 1) * r.width() / columns_;
      const int top = r.top() + row * r.height() / rows_, bottom = r.top() + (row + 1) * r.height() / rows_;
      const QRect cell(left, top, right - left, bottom - top);
      items_[static_cast<size_t>(i)]->setGeometry(QStyle::visualRect(direction, r, cell));
    }
  }

 private:
  std::vector<QLayoutItem*> items_;
  int columns_ = 1, rows_ = 1;
};

// A frame with a caption and options that come and go; options fill the columns top down.
class RadioGroupBinding : public Binding {
 public:
  RadioGroupBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c) {
    box_ = new QGroupBox(parent);
    layout_ = new ColumnsLayout(box_);
    layout_->setContentsMargins(6, 2, 6, 2);
    widget_ = box_;
  }

 protected:
  void applyFont(const QFont& f) override {
    Binding::applyFont(f);
    for (QRadioButton* b : buttons_) b->setFont(f);
  }
  void syncOwn(bool force) override {
    auto& g = static_cast<ui::RadioGroup&>(control_);
    if (force || caption_ != g.Caption) box_->setTitle(AsWritten(caption_ = g.Caption));
    if (force || itemsVersion_ != g.Items.Version() || columns_ != g.Columns ||
        static_cast<int>(buttons_.size()) != g.Items.Count()) {
      itemsVersion_ = g.Items.Version();
      // Options put again as they were (a search sets the table's options anew) leave the
      // buttons as they are: rebuilt, they would lay out and paint again.
      if (force || columns_ != g.Columns || items_ != g.Items.items()) {
        columns_ = g.Columns;
        items_ = g.Items.items();
        rebuild(g);
      }
    }
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
      bool on = i == g.ItemIndex();
      if (buttons_[static_cast<size_t>(i)]->isChecked() != on) buttons_[static_cast<size_t>(i)]->setChecked(on);
    }
  }

 private:
  // The buttons for the group's options: those already there are kept and take their new
  // captions, so that a search that adds one option makes one button, not all of them again.
  void rebuild(ui::RadioGroup& g) {
    const int n = g.Items.Count();
    while (static_cast<int>(buttons_.size()) > n) {
      delete buttons_.back();
      buttons_.pop_back();
    }
    for (int i = 0; i < n; ++i) {
      const QString caption = AsWritten(g.Items[i]);
      if (i < static_cast<int>(buttons_.size())) {
        if (buttons_[static_cast<size_t>(i)]->text() != caption) buttons_[static_cast<size_t>(i)]->setText(caption);
        continue;
      }
      auto* b = new QRadioButton(caption, box_);
      b->setAutoExclusive(false);
      b->setFont(widget_->font());
      b->setPalette(widget_->palette());
      QObject::connect(b, &QRadioButton::clicked, receiver(), [this, &g, i] { fe_.Deliver([&] { g.UserClick(i); }); });
      buttons_.push_back(b);
      layout_->addWidget(b);
    }
    const int cols = std::max(1, g.Columns);
    layout_->SetShape(cols, (n + cols - 1) / cols);
    // In place and shown now, before the window paints: the layout would show them only after
    // the pending paint, and the window would paint a second time.
    layout_->activate();
    for (QRadioButton* b : buttons_) b->setVisible(true);
  }
  QGroupBox* box_;
  ColumnsLayout* layout_;
  std::vector<QRadioButton*> buttons_;
  std::vector<std::u16string> items_;
  std::u16string caption_;
  std::uint64_t itemsVersion_ = ~0ull;
  int columns_ = -1;
};

}  // namespace

std::unique_ptr<Binding> MakeButtonBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) {
  switch (c.Kind()) {
    case ui::ControlKind::Button: return std::make_unique<ButtonBinding>(fe, c, parent);
    case ui::ControlKind::CheckBox: return std::make_unique<CheckBoxBinding>(fe, c, parent);
    case ui::ControlKind::RadioButton: return std::make_unique<RadioButtonBinding>(fe, c, parent);
    case ui::ControlKind::RadioGroup: return std::make_unique<RadioGroupBinding>(fe, c, parent);
    default: return nullptr;
  }
}

}  // namespace qt
