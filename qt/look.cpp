#include "qt/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThreadPool>
#include <QTranslator>

#include <algorithm>

#include "qt/front_end.h"

namespace qt {

namespace {

// Hint timing follows the application's HintPause; dialog buttons show their captions only;
// a focused button and a focused list show their focus; Alt alone reaches the menu bar, whose
// item the keyboard is on is lit.
class HintStyle : public QProxyStyle {
 public:
  HintStyle(FrontEnd& fe, QStyle* base) : QProxyStyle(base), fe_(fe) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* ret) const override {
    if (hint == SH_ToolTip_WakeUpDelay && fe_.App()) return std::max(1, fe_.App()->HintPause);
    if (hint == SH_ToolTip_FallAsleepDelay && fe_.App()) return 2000;
    // A dialog button with a picture draws its caption off its left edge in a right-to-left
    // dialog ("احفظ", "ألغِ" cut in the file dialogs): the buttons of dialogs carry none.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    // Alt pressed and let go alone puts the focus on the menu bar, whose items the arrows and
    // Enter then reach, as on the classic desktop.
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
  // A button with the focus shows it: a dotted frame inside its edge, in its caption's colour.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* p, const QWidget* widget) const override {
    // The menu bar's item that the keyboard reached is lit as an open one is.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && widget && widget->hasFocus()) {
      if (auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem lit = *item;
        lit.state |= State_Sunken;
        return QProxyStyle::drawControl(element, &lit, p, widget);
      }
    }
    QProxyStyle::drawControl(element, option, p, widget);
    if (!(option->state & State_HasFocus)) return;
    // A list with the focus: its frame in the selection's colour.
    if (element == CE_ShapedFrame && qobject_cast<const QListView*>(widget)) {
      p->save();
      p->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
      p->setBrush(Qt::NoBrush);
      p->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
      p->restore();
      return;
    }
    if (element != CE_PushButton) return;
    p->save();
    QPen pen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRect(option->rect.adjusted(3, 3, -4, -4));
    p->restore();
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                          const QWidget* widget) const override {
    if (control == CC_ScrollBar)
      if (auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) return drawScrollBar(*bar, p, widget);
    QProxyStyle::drawComplexControl(control, option, p, widget);
  }

 private:
  // A scroll bar's groove and handle in flat colours, its arrow buttons as the base style draws
  // them. The base style shades the groove and the handle along their whole length, and the
  // painter splits every such fill of a long scroll bar among threads and waits for them: the
  // table's bar, repainted at every search, cost more than the rows it shows.
  void drawScrollBar(const QStyleOptionSlider& bar, QPainter* p, const QWidget* widget) const {
    const QPalette& pal = bar.palette;
    const QColor window = pal.color(QPalette::Window);
    p->fillRect(bar.rect, window.darker(106));
    const QRect handle = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
    if ((bar.subControls & SC_ScrollBarSlider) && handle.isValid() && (bar.state & State_Enabled)) {
      const bool on = bar.activeSubControls & SC_ScrollBarSlider;
      QColor face = pal.color(QPalette::Button);
      if (on && (bar.state & State_Sunken)) face = face.darker(112);
      else if (on && (bar.state & State_MouseOver)) face = face.lighter(104);
      p->fillRect(handle, window.darker(150));
      p->fillRect(handle.adjusted(1, 1, -1, -1), face);
    }
    QStyleOptionSlider arrows = bar;
    arrows.subControls &= SC_ScrollBarAddLine | SC_ScrollBarSubLine;
    QProxyStyle::drawComplexControl(CC_ScrollBar, &arrows, p, widget);
  }
  FrontEnd& fe_;
};

bool IsArabic(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0xFB50 && u <= 0xFDFF) ||
         (u >= 0xFE70 && u <= 0xFEFF);
}

// A caption without its keyboard-underline marker: a lone "&" goes, "&&" stays.
QString WithoutMarker(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      out += "&&";
      ++i;
    }
  }
  return out;
}

// The toolkit's own texts in Arabic. A keyboard underline inside an Arabic word breaks the
// joining of its letters ("نعم" drawn as "ن" and "عم"), so the Arabic texts carry no marker:
// a lone "&" goes, a doubled one (a written ampersand) stays.
class ArabicTexts : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    QString text = QTranslator::translate(context, source, disambiguation, n);
    if (text.isEmpty()) text = fileKind(context, source);
    return std::any_of(text.cbegin(), text.cend(), IsArabic) ? WithoutMarker(text) : text;
  }

 private:
  // The kinds of the file dialogs' type column, which the translations leave in English.
  static QString fileKind(const char* context, const char* source) {
    const QByteArray c(context), s(source);
    if (c != "QAbstractFileIconProvider" && c != "QFileSystemModel" && c != "QFileIconProvider") return {};
    if (s == "Folder") return QString::fromUtf8("مجلد");
    if (s == "File") return QString::fromUtf8("ملف");
    if (s == "%1 File") return QString::fromUtf8("ملف %1");
    if (s == "Drive") return QString::fromUtf8("قرص");
    return {};
  }
};

}  // namespace

Look::Look(FrontEnd& fe) {
  // The painter hands every large fill to the shared thread pool, split in slices, and waits
  // for them: in windows like these the hand-over costs more than the fill, a few milliseconds
  // a repaint. One thread, kept alive between paints, is all such fills get.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QStyle* base = QStyleFactory::create("Fusion");
  QApplication::setStyle(new HintStyle(fe, base));
  UseOneLatinFace();
  // The texts no window sets a font for (menus, hints, the toolkit's dialogs) are in the verse
  // table's face and size: the main window then loads one face fewer when it starts.
  QApplication::setFont(MapFont(ui::TFont{u"Tahoma", 15}));
  // Sizes, dates and numbers in the dialogs the Arabic way, and the dialogs' words in Arabic
  // where the toolkit has them.
  QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
  auto texts = std::make_unique<ArabicTexts>();
  if (texts->load(QLocale(QLocale::Arabic), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(texts.get()))
    arabicTexts_ = std::move(texts);
}

Look::~Look() {
  if (arabicTexts_ && qApp) QCoreApplication::removeTranslator(arabicTexts_.get());
}

}  // namespace qt
