// The real program's windows through the Qt front end, where the widget's behaviour is the
// point: lines per column and line heights of the lists, long lines cut to what fits, surah
// names and words shown whole, a refilled list shown from its first line, keys in a list with
// nothing selected, Tab leaving the table, header widths, the wrapped caption of a narrow
// button, the close box with Alt held or after a key, a long factorisation that "+" still stops
// at once, a notebook taller than the toolkit's pages, and the program's quit.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QAbstractProxyModel>
#include <QLocale>
#include <QMouseEvent>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "app/program.h"
#include "main_window/main_window.h"
#include "main_window/numbers.h"
#include "qt/alt_key.h"
#include "qt/bindings.h"
#include "qt/front_end.h"
#include "qt/line_delegate.h"
#include "qt_program.h"
#include "tool_windows/about_box.h"
#include "tool_windows/choose_surahs_window.h"
#include "tool_windows/choose_verses_window.h"
#include "tool_windows/factorisation_window.h"
#include "tool_windows/goto_verse_dialog.h"
#include "tool_windows/notebook_window.h"
#include "tool_windows/phrase_list_window.h"
#include "tool_windows/word_table_builder.h"
#include "tool_windows/word_table_window.h"
#include "ui/list_box.h"
#include "ui/rich_edit.h"
#include "text/tri.h"
#include "ui/string_grid.h"

namespace {

class QtWindows : public qt_test::ShownProgram {
 protected:
  // Shows a tool window without its modal loop and returns its widget.
  qt::FormView& ShowTool(ui::Form& form) {
    form.Show();
    fe.SyncAll();
    QApplication::processEvents();
    return fe.View(form);
  }
  // The main window, active, with the focus in its table.
  QTableView* FocusTable() {
    qt::FormView& view = fe.View(program->Form1());
    QApplication::setActiveWindow(&view);
    auto* table = Child<QTableView>(view, "StringGrid1");
    if (!table) return nullptr;
    table->setFocus();
    QApplication::processEvents();
    return table;
  }
  template <class W>
  static W* Child(qt::FormView& view, const char* name) {
    W* w = view.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // A key as the window system delivers it, so the application's keyboard state follows it: a
  // press is offered as a shortcut first, as the window system does.
  static void SystemKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers mods) {
    if (type == QEvent::KeyPress) {
      QKeyEvent offer(QEvent::ShortcutOverride, key, mods);
      QSpontaneKeyEvent::setSpontaneous(&offer);
      QApplication::instance()->notify(target, &offer);
    }
    QKeyEvent e(type, key, mods);
    static quint64 clock = 1000;
    e.setTimestamp(++clock);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(target, &e);
  }
};

}  // namespace

TEST_F(QtWindows, ListsTakeTheirItemHeightAndChooseSurahsShowsFifteenPerColumn) {
  // Choose-surahs: 344 pixels of 22-pixel lines give 15 lines to a column, and the 114 surahs
  // fill 8 columns: all of them show, with no scrolling.
  qt::FormView& surahs = ShowTool(program->Ikhtiyar_Souar());
  auto* list = Child<QListWidget>(surahs, "ListBox1");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 114);
  EXPECT_EQ(program->Ikhtiyar_Souar().ListBox1->LinesPerColumn(), 15);
  const QRect first = list->visualRect(list->model()->index(0, 0));
  struct Case { int item, column, line; };
  for (const Case& c : {Case{1, 0, 1}, Case{14, 0, 14}, Case{15, 1, 0}, Case{80, 5, 5}, Case{105, 7, 0}, Case{113, 7, 8}}) {
    const QRect r = list->visualRect(list->model()->index(c.item, 0));
    EXPECT_EQ(r.top() - first.top(), c.line * 22) << "surah " << c.item + 1;
    EXPECT_EQ(r.height(), 22) << "surah " << c.item + 1;
    // Right to left: the first column stands at the right edge, the next ones to its left.
    EXPECT_EQ((first.left() - r.left()) / r.width(), c.column) << "surah " << c.item + 1;
    EXPECT_TRUE(list->viewport()->rect().contains(r)) << "surah " << c.item + 1 << " shows without scrolling";
  }
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());

  // The phrase list's lines are 31 pixels high, the go-to-verse lists' 21.
  program->Form4().ListBox1->Items.Assign({u"بسم", u"الله", u"الرحمن"});
  qt::FormView& phrases = ShowTool(program->Form4());
  auto* phraseList = Child<QListWidget>(phrases, "ListBox1");
  ASSERT_NE(phraseList, nullptr);
  EXPECT_EQ(phraseList->visualRect(phraseList->model()->index(2, 0)).top() -
                phraseList->visualRect(phraseList->model()->index(0, 0)).top(),
            62);
  qt::FormView& goTo = ShowTool(program->Form2());
  for (const char* name : {"ListBox1", "ListBox2"}) {
    auto* l = Child<QListWidget>(goTo, name);
    ASSERT_NE(l, nullptr);
    if (l->count() < 2) continue;
    EXPECT_EQ(l->visualRect(l->model()->index(1, 0)).top() - l->visualRect(l->model()->index(0, 0)).top(), 21) << name;
  }
}

TEST_F(QtWindows, LetterBoxShowsTheWholeTablesLettersWithoutScrolling) {
  // 118 pixels of 16-pixel Times New Roman lines in eight columns: after Ctrl+F11 the summary
  // lines, the dashes and the 28 letters all show.
  TForm1& form1 = program->Form1();
  fe.Deliver([&] { form1.KeyDown(ui::VK_F11, ui::ssCtrl); });
  qt::FormView& view = fe.View(form1);
  auto* box = Child<QListWidget>(view, "ListBox1");
  ASSERT_NE(box, nullptr);
  ASSERT_GE(box->count(), 33);
  EXPECT_EQ(box->height(), 118);
  EXPECT_EQ(form1.ListBox1->LineHeight(), 18);
  EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
  for (int i = 0; i < box->count(); ++i) {
    const QRect r = box->visualRect(box->model()->index(i, 0));
    EXPECT_EQ(r.height(), 18) << "line " << i;
    EXPECT_TRUE(box->viewport()->rect().contains(r)) << "line " << i << " shows";
  }
}

TEST_F(QtWindows, ChooseVersesListsTakeTheFormsFont) {
  TForm8& w = program->Form8();
  fe.Deliver([&] { w.ListBox1->SetItemIndex(1); w.ListBox1Click(); });
  qt::FormView& view = ShowTool(w);
  const QFont form = qt::MapFont(ui::TimesNewRoman(19));
  for (const char* name : {"ListBox1", "ListBox2", "ListBox3"}) {
    auto* l = Child<QListWidget>(view, name);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->font().family(), form.family()) << name;
    EXPECT_EQ(l->font().pixelSize(), 19) << name;
    if (l->count() < 2) continue;
    EXPECT_EQ(l->visualRect(l->model()->index(1, 0)).top() - l->visualRect(l->model()->index(0, 0)).top(), 21)
        << name << ": the lines of the go-to-verse lists";
  }
}

TEST_F(QtWindows, EveryWidgetDrawsItsTextUnhinted) {
  // The main window and a tool window, each widget in its own font or the application's.
  EXPECT_EQ(QApplication::font().hintingPreference(), QFont::PreferNoHinting);
  for (qt::FormView* view : {&fe.View(program->Form1()), &ShowTool(program->Form8())}) {
    const QList<QWidget*> widgets = view->findChildren<QWidget*>();
    ASSERT_GT(widgets.size(), 10);
    for (const QWidget* w : widgets)
      EXPECT_EQ(w->font().hintingPreference(), QFont::PreferNoHinting) << w->metaObject()->className() << " "
                                                                        << w->objectName().toStdString();
  }
}

TEST_F(QtWindows, TheMenusAreInTheVerseTablesFace) {
  qt::FormView& view = fe.View(program->Form1());
  auto* bar = view.findChild<QMenuBar*>();
  auto* table = Child<QTableView>(view, "StringGrid1");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(bar->font().family(), table->font().family());
  EXPECT_EQ(bar->font().pixelSize(), table->font().pixelSize());
  EXPECT_EQ(QApplication::font().pixelSize(), 15);
}

TEST_F(QtWindows, LatinLettersAndSignsInNaskhTextsComeFromOneFace) {
  if (!QFontDatabase::families().contains("Noto Naskh Arabic") || !QFontDatabase::families().contains("Noto Sans"))
    GTEST_SKIP() << "the Noto faces are not installed";
  // In an Arabic run ("(+)" after Arabic words, "=" before a letter) as on its own ("Enter").
  for (int size : {16, 19, 37})
    for (const char* text : {"ابحث حسب الرسم الأول (+)", "001 = ب", "Enter", "--------------"}) {
      QTextLayout layout(QString::fromUtf8(text), qt::MapFont(ui::TimesNewRoman(size)));
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      QStringList faces;
      for (const QGlyphRun& run : layout.glyphRuns()) faces << run.rawFont().familyName();
      faces.removeDuplicates();
      faces.removeAll("Noto Naskh Arabic");
      EXPECT_EQ(faces.join(", ").toStdString(), "Noto Sans") << text << " at " << size;
    }
}

TEST_F(QtWindows, RowDraggedByItsHandleLandsWhereDroppedAndTheOrderingStartsFromThere) {
  TForm1& form1 = program->Form1();
  ui::StringGrid& grid = *form1.StringGrid1;
  qt::FormView& view = fe.View(form1);
  auto* table = Child<QTableView>(view, "StringGrid1");
  ASSERT_NE(table, nullptr);
  auto drag = [&](QTableView* view, int fromRow, int toRow, int col) {
    auto mouse = [&](QEvent::Type type, int row, Qt::MouseButton button, Qt::MouseButtons held) {
      const QPoint at = view->visualRect(view->model()->index(row, col)).center();
      QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
      QApplication::sendEvent(view->viewport(), &e);
    };
    mouse(QEvent::MouseButtonPress, fromRow, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, (fromRow + toRow) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, toRow, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, toRow, Qt::LeftButton, Qt::NoButton);
  };
  auto column0 = [](const ui::StringGrid& g, int rows) {
    std::vector<std::u16string> out;
    for (int r = 1; r < g.RowCount() && r <= rows; ++r) out.push_back(g.Cell(0, r));
    return out;
  };
  ASSERT_TRUE(table->isColumnHidden(0)) << "the fixed column is hidden: the handle is the next one";
  // Verse 2 (view row 1) dropped on view row 4 lands as row 5 of the grid; verse 7 dropped on
  // the first row lands there.
  drag(table, 1, 4, 1);
  std::vector<std::u16string> expected = {u"1", u"3", u"4", u"5", u"2", u"6", u"7"};
  EXPECT_EQ(column0(grid, 7), expected);
  EXPECT_EQ(grid.Row(), 5) << "the moved row is the current row";
  drag(table, 6, 0, 1);
  expected = {u"7", u"1", u"3", u"4", u"5", u"2", u"6"};
  EXPECT_EQ(column0(grid, 7), expected);
  EXPECT_EQ(table->model()->index(0, 4).data().toString(), qt::Q(grid.Cell(4, 1))) << "the view shows the new order";
  // Dragged by another cell, the mouse selects rows and moves none.
  drag(table, 2, 3, 4);
  EXPECT_EQ(column0(grid, 7), expected);

  // The ordering that reverses the current order starts from the moved rows.
  std::vector<std::u16string> reversed = column0(grid, grid.RowCount());
  std::reverse(reversed.begin(), reversed.end());
  fe.Deliver([&] { form1.N73Click(); });
  EXPECT_EQ(column0(grid, grid.RowCount()), reversed);

  // The word table's rows cannot be moved.
  ui::StringGrid& words = *program->Form3().StringGrid1;
  words.SetRowCount(4);
  for (int r = 1; r < 4; ++r) words.SetRowCells(r, {num::Str(r), num::Str(r), u"كلمة" + num::Str(r), u"5", u"0001"});
  auto* wordView = Child<QTableView>(ShowTool(program->Form3()), "StringGrid1");
  ASSERT_NE(wordView, nullptr);
  drag(wordView, 0, 2, 1);
  EXPECT_EQ(column0(words, 3), (std::vector<std::u16string>{u"1", u"2", u"3"}));
}

TEST_F(QtWindows, ArabicCaptionsCarryNoKeyboardUnderline) {
  // A lone "&" inside an Arabic caption underlines a letter and breaks the word's joining ("&&"
  // is a written ampersand).
  auto marked = [](const QString& t) { return QString(t).replace("&&", "").contains('&'); };
  auto arabic = [](const QString& t) {
    return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
  };
  // The toolkit's own dialogs, as the program shows them: every button is Arabic and unmarked;
  // the file lists give sizes and kinds in Arabic.
  fe.onDialog = nullptr;
  std::u16string chosen;
  struct Case { const char* what; std::function<void()> show; QStringList captions; bool listsFiles; };
  const Case cases[] = {
      {"yes/no box", [&] { fe.AskYesNo(u"هل تريد فعلا مسح كل ما في الدفتر من معلومات ؟"); },
       {QString::fromUtf8("نعم"), QString::fromUtf8("لا")}, false},
      {"message box", [&] { fe.ShowMessage(u"أكتب نصا للبحث عنه"); }, {}, false},
      {"save dialog", [&] { fe.FileDialog(ui::FileDialogRequest{u"", u"Word|*.doc", u"", true}, chosen); }, {}, false},
      {"open dialog", [&] { fe.FileDialog(ui::FileDialogRequest{u"", u"", u"", false}, chosen); }, {}, true},
  };
  for (const Case& c : cases) {
    QStringList captions, sizes, kinds;
    QTimer::singleShot(300, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) captions << b->text();
      auto* files = qobject_cast<QFileDialog*>(box);
      QAbstractProxyModel* m = files ? files->proxyModel() : nullptr;
      if (auto* source = m ? qobject_cast<QFileSystemModel*>(m->sourceModel()) : nullptr) {
        const QModelIndex folder = m->mapFromSource(source->index(files->directory().absolutePath()));
        for (int r = 0; r < m->rowCount(folder); ++r) {
          sizes << m->index(r, 1, folder).data().toString();
          kinds << m->index(r, 2, folder).data().toString();
        }
      }
      static_cast<QDialog*>(box)->reject();
    });
    c.show();
    ASSERT_FALSE(captions.isEmpty()) << c.what;
    for (const QString& caption : captions) {
      EXPECT_TRUE(arabic(caption)) << c.what << ": " << caption.toStdString();
      EXPECT_FALSE(marked(caption)) << c.what << ": " << caption.toStdString();
    }
    for (const QString& caption : c.captions) EXPECT_TRUE(captions.contains(caption)) << c.what << ": " << caption.toStdString();
    if (!c.listsFiles) continue;
    ASSERT_FALSE(sizes.isEmpty()) << "the dialog lists the test's folder";
    EXPECT_TRUE(kinds.contains(QString::fromUtf8("مجلد"))) << kinds.join(", ").toStdString();
    for (const QString& size : sizes) {
      if (size.isEmpty()) continue;  // a folder
      EXPECT_TRUE(arabic(size) && !size.contains("bytes") && !size.contains("iB")) << size.toStdString();
    }
  }
  EXPECT_EQ(QLocale().language(), QLocale::Arabic) << "sizes and dates of the file dialogs";

  // The windows' own buttons, check boxes, radio buttons and menus.
  for (ui::Form* form : program->Application().Forms()) {
    qt::FormView& v = fe.View(*form);
    QStringList texts;
    for (QAbstractButton* b : v.findChildren<QAbstractButton*>()) texts << b->text();
    if (QMenuBar* bar = v.MenuBar())
      for (QAction* a : bar->actions()) texts << a->text();
    for (const QString& t : texts) EXPECT_FALSE(arabic(t) && marked(t)) << t.toStdString();
  }
}

TEST_F(QtWindows, LongLinesAreCutToWhatFits) {
  QFont font;
  font.setPixelSize(24);
  const QFontMetrics fm(font);
  QString longLine;
  while (longLine.size() < 10'000'000) longLine += QString::fromUtf8("بسم ");
  struct Case { QString text; int width; bool whole; };
  // The toolkit's ellipsis, as it cuts a line of Latin letters.
  QString ellipsis = fm.elidedText(QString(64, QChar('m')), Qt::ElideRight, 8 * fm.horizontalAdvance(QChar('m')));
  while (ellipsis.startsWith(QChar('m'))) ellipsis.remove(0, 1);
  ASSERT_FALSE(ellipsis.isEmpty());
  for (const Case& c : {Case{QString::fromUtf8("بسم الله"), 285, true}, Case{QString::fromUtf8("الرحمن الرحيم"), 60, false},
                        Case{longLine.left(5000), 285, false}, Case{longLine, 285, false}, Case{longLine, 2000, false}}) {
    const QString shown = qt::FittedText(c.text, fm, c.width);
    if (c.whole) {
      EXPECT_EQ(shown, c.text);
      continue;
    }
    EXPECT_LE(fm.horizontalAdvance(shown), c.width) << c.text.size();
    ASSERT_TRUE(shown.endsWith(ellipsis)) << c.text.size();
    QString head = shown.chopped(ellipsis.size());
    if (head.endsWith(QChar(0x200D))) head.chop(1);  // the joiner that keeps the last letter's form
    EXPECT_FALSE(head.isEmpty()) << c.text.size();
    EXPECT_TRUE(c.text.startsWith(head)) << c.text.size();
  }

  // The phrase list holding such a line draws it, selects it and deletes it.
  TForm4& w = program->Form4();
  w.ListBox1->Items.Assign({std::u16string(reinterpret_cast<const char16_t*>(longLine.utf16()), longLine.size()), u"الله"});
  qt::FormView& view = ShowTool(w);
  auto* list = Child<QListWidget>(view, "ListBox1");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->item(0)->text().size(), longLine.size());
  EXPECT_LE(list->visualRect(list->model()->index(0, 0)).width(), list->viewport()->width());
  EXPECT_FALSE(list->grab().isNull());
  list->item(0)->setSelected(true);
  EXPECT_TRUE(w.ListBox1->Selected(0));
  fe.Deliver([&] { w.BitBtn2Click(); });
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("الله"));
}

// A cell is drawn as the toolkit draws its text cut to what fits: the delegate lays a line out
// once, keeps that layout and draws it, which must put every pixel where the toolkit would.
TEST_F(QtWindows, CellsDrawTheirTextAsTheToolkitDoes) {
  QStandardItemModel model(1, 1);
  QTableView view;
  view.setModel(&model);
  QFont font = QApplication::font();
  font.setPixelSize(16);
  struct Case { const char* text; int width; Qt::LayoutDirection direction; };
  for (const Case& c : {Case{"بسم الله الرحمن الرحيم", 300, Qt::RightToLeft}, Case{"بسم الله الرحمن الرحيم", 90, Qt::RightToLeft},
                        Case{"سورة 2 آية 255", 200, Qt::RightToLeft}, Case{"6236", 60, Qt::RightToLeft},
                        Case{"6236", 60, Qt::LeftToRight}, Case{"الفاتحة", 120, Qt::LeftToRight},
                        Case{"first line\nsecond line", 300, Qt::LeftToRight}}) {
    const QString text = QString::fromUtf8(c.text);
    qt::LineDelegate delegate(&view, c.direction);
    model.setData(model.index(0, 0), text);
    QStyleOptionViewItem opt;
    opt.initFrom(&view);
    opt.widget = &view;
    opt.rect = QRect(0, 0, c.width, 24);
    opt.font = font;
    opt.fontMetrics = QFontMetrics(font);
    opt.state = QStyle::State_Enabled | QStyle::State_Active;
    auto canvas = [&] {
      QImage image(c.width, 24, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::white);
      return image;
    };
    QImage drawn = canvas(), again = canvas(), expected = canvas();
    for (QImage* image : {&drawn, &again}) {  // the second time from the layout kept the first
      QPainter p(image);
      delegate.paint(&p, opt, model.index(0, 0));
    }
    EXPECT_EQ(again, drawn) << c.text << " drawn again";
    {
      // The background alone, then the text as the toolkit draws it in the same place.
      model.setData(model.index(0, 0), QString());
      QPainter p(&expected);
      delegate.paint(&p, opt, model.index(0, 0));
      const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
      const QRect r = opt.rect.adjusted(margin, 0, -margin, 0);
      p.setFont(font);
      p.setPen(opt.palette.color(QPalette::Normal, QPalette::Text));
      QTextOption to(Qt::AlignAbsolute | Qt::AlignVCenter | (c.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
      to.setTextDirection(c.direction);
      to.setWrapMode(QTextOption::NoWrap);
      p.setClipRect(r);
      p.drawText(QRectF(r), qt::FittedText(text, opt.fontMetrics, r.width()), to);
    }
    EXPECT_EQ(drawn, expected) << c.text << " in " << c.width << " pixels";
  }
}

TEST_F(QtWindows, TabLeavesTheTableUnlessTheGridTabsThroughItsCells) {
  TForm1& form1 = program->Form1();
  QTableView* table = FocusTable();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), table);
  const QModelIndex before = table->currentIndex();

  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(table, &tab);
  EXPECT_NE(QApplication::focusWidget(), table) << "Tab moves on to the next control";
  EXPECT_EQ(table->currentIndex(), before);
  EXPECT_EQ(form1.StringGrid1->Row(), 1);

  // With the option on, Tab walks the cells and the table keeps the focus.
  form1.StringGrid1->TabThroughCells = true;
  form1.StringGrid1->Changed();
  fe.SyncAll();
  table->setFocus();
  QApplication::processEvents();
  QKeyEvent tab2(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(table, &tab2);
  EXPECT_EQ(QApplication::focusWidget(), table);
  EXPECT_NE(table->currentIndex().column(), before.column());
}

TEST_F(QtWindows, ColumnsKeepTheirWidthsUnlessOnlyDesignedAndTooNarrowForTheHeader) {
  TForm1& form1 = program->Form1();
  qt::FormView& view = fe.View(form1);
  auto* table = Child<QTableView>(view, "StringGrid1");
  ASSERT_NE(table, nullptr);
  // The verse table at start: designed widths wide enough for their headers stay as they are.
  EXPECT_EQ(table->columnWidth(4), 484);
  EXPECT_EQ(table->columnWidth(6), 83);
  EXPECT_TRUE(table->isColumnHidden(0));
  // The surah table: column 1 keeps its designed 64 pixels in the grid, but shows its header
  // "رقم السورة" whole.
  fe.Deliver([&] { form1.BitBtn2Click(); });
  ASSERT_EQ(form1.StringGrid1->Cell(1, 0), u"رقم السورة");
  EXPECT_EQ(form1.StringGrid1->ColWidth(1), 64);
  QHeaderView* header = table->horizontalHeader();
  EXPECT_GT(table->columnWidth(1), header->fontMetrics().horizontalAdvance(QString::fromUtf8("رقم السورة")));
  EXPECT_EQ(table->columnWidth(4), 90) << "a width the program sets is kept to the pixel";
  // A width the user drags is the grid's own from then on.
  header->resizeSection(1, 150);
  EXPECT_EQ(form1.StringGrid1->ColWidth(1), 150);
  EXPECT_FALSE(form1.StringGrid1->ColWidthByDesign(1));
}

TEST_F(QtWindows, NarrowButtonWrapsItsCaption) {
  qt::FormView& view = ShowTool(program->Form8());
  auto* add = Child<QPushButton>(view, "BitBtn1");
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->width(), 75);
  auto* caption = add->findChild<QLabel*>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QString::fromUtf8("-----> إضافة"));
  EXPECT_TRUE(caption->wordWrap());
  const QFontMetrics fm(caption->font());
  ASSERT_GT(fm.horizontalAdvance(caption->text()), caption->width()) << "the caption is wider than the button";
  EXPECT_GE(caption->heightForWidth(caption->width()), 2 * fm.lineSpacing()) << "so it takes two lines";
  EXPECT_LE(caption->geometry().right(), add->rect().right());
}

TEST_F(QtWindows, CloseRequestAfterAnAltPressRunsTheExportAndKeepsTheWindow) {
  TForm1& form1 = program->Form1();
  qt::FormView& view = fe.View(form1);
  QApplication::setActiveWindow(&view);
  // Alt+F4 taken by the window manager: the window sees the Alt key (its press, as the window
  // system reports it, with no modifier held yet), then a close request.
  auto closeRequest = [&] {
    dialogs.clear();
    QCloseEvent request;
    QSpontaneKeyEvent::setSpontaneous(&request);
    QApplication::instance()->notify(&view, &request);
  };
  struct Case { const char* when; bool altDown; std::vector<QString> dialogs; };
  for (const Case& c : {Case{"Alt held", true, {"save:"}},
                        // The key already let go when the request arrives: no modifier is held
                        // any more, but the window saw the press just before.
                        Case{"Alt let go just before", false, {"save:"}}}) {
    SystemKey(&view, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    if (!c.altDown) SystemKey(&view, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    ASSERT_FALSE(QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier) << c.when;
    closeRequest();
    EXPECT_EQ(dialogs, c.dialogs) << c.when << ": the export asks where to write";
    EXPECT_TRUE(form1.Showing()) << c.when;
    if (c.altDown) SystemKey(&view, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_FALSE(qobject_cast<QMenuBar*>(QApplication::focusWidget())) << c.when << ": the Alt press opened no menu";
  }

  // In the surah table the export is disabled: the key does nothing, the window stays.
  fe.Deliver([&] { form1.BitBtn2Click(); });
  SystemKey(&view, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
  closeRequest();
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(form1.Showing());
  SystemKey(&view, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);

  // Long after the Alt key, a close request is the close box's: the window closes. So it does
  // when the release never reached the window (the key closed the window that had the focus)
  // and the keyboard says Alt is up.
  SystemKey(&view, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
  std::this_thread::sleep_for(qt::AltKey::kLetGo + std::chrono::milliseconds(100));
  closeRequest();
  EXPECT_TRUE(dialogs.empty());
  EXPECT_FALSE(form1.Showing());
  // The program ended and asked every event loop to quit; the next tests' modal loops run
  // only once the application's loop has taken that request.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

// A key typed after Alt was let go ends what was seen of Alt: a close request after it is the
// close box's, and the window closes (without the key, the same request is Alt+F4: the export).
TEST_F(QtWindows, AKeyTypedAfterAltEndsItsWindowForAltF4) {
  TForm1& form1 = program->Form1();
  qt::FormView& view = fe.View(form1);
  ASSERT_NE(FocusTable(), nullptr);
  struct Case { const char* when; int keyAfterAlt; std::vector<QString> dialogs; bool closes; };
  for (const Case& c : {Case{"nothing after Alt", 0, {"save:"}, false},
                        Case{"Escape typed after Alt", Qt::Key_Escape, {}, true}}) {
    SystemKey(&view, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    SystemKey(&view, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    if (c.keyAfterAlt) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &view;
      SystemKey(target, QEvent::KeyPress, c.keyAfterAlt, Qt::NoModifier);
      SystemKey(target, QEvent::KeyRelease, c.keyAfterAlt, Qt::NoModifier);
    }
    dialogs.clear();
    QCloseEvent request;
    QSpontaneKeyEvent::setSpontaneous(&request);
    QApplication::instance()->notify(&view, &request);
    EXPECT_EQ(dialogs, c.dialogs) << c.when;
    EXPECT_EQ(form1.Showing(), !c.closes) << c.when;
  }
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

TEST_F(QtWindows, AltAloneReachesTheMenuBarWhoseItemsTheArrowsAndEnterOpen) {
  ASSERT_NE(FocusTable(), nullptr);
  qt::FormView& view = fe.View(program->Form1());
  QMenuBar* bar = view.MenuBar();
  ASSERT_NE(bar, nullptr);
  auto key = [&](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &view;
    SystemKey(target, QEvent::KeyPress, k, mods);
    SystemKey(QApplication::focusWidget() ? QApplication::focusWidget() : &view, QEvent::KeyRelease, k, mods);
  };
  key(Qt::Key_Alt);
  ASSERT_EQ(QApplication::focusWidget(), bar) << "Alt pressed and let go alone";
  ASSERT_NE(bar->activeAction(), nullptr);
  EXPECT_EQ(bar->activeAction(), bar->actions().front()) << "the first item, at the right";
  // Right to left: the left arrow goes on to the next item; Enter there opens its menu and the
  // window's own keys (Enter: the search) stay out of it.
  key(Qt::Key_Left);
  EXPECT_EQ(bar->activeAction(), bar->actions()[1]);
  const int searches = static_cast<int>(dialogs.size());
  while (bar->activeAction() && !bar->activeAction()->menu()) key(Qt::Key_Left);
  ASSERT_NE(bar->activeAction(), nullptr);
  QMenu* menu = bar->activeAction()->menu();
  key(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(menu->isVisible()) << "Enter opens the item's menu";
  EXPECT_EQ(static_cast<int>(dialogs.size()), searches);
  menu->close();
  QApplication::processEvents();
  if (QApplication::focusWidget() == bar) key(Qt::Key_Escape);
  EXPECT_NE(QApplication::focusWidget(), bar) << "Escape leaves the menu bar";
}

// An item of the menu bar itself, reached with the keyboard, that shows a modal window: once
// the window is closed the keys are the main window's again, not the menu bar's.
TEST_F(QtWindows, AWindowOpenedFromTheMenuBarByKeyboardGivesTheKeysBackToTheWindow) {
  ASSERT_NE(FocusTable(), nullptr);
  qt::FormView& view = fe.View(program->Form1());
  QMenuBar* bar = view.MenuBar();
  ASSERT_NE(bar, nullptr);
  auto key = [&](int k) {
    SystemKey(QApplication::focusWidget() ? QApplication::focusWidget() : &view, QEvent::KeyPress, k, Qt::NoModifier);
    SystemKey(QApplication::focusWidget() ? QApplication::focusWidget() : &view, QEvent::KeyRelease, k, Qt::NoModifier);
  };
  key(Qt::Key_Alt);
  ASSERT_EQ(QApplication::focusWidget(), bar);
  ASSERT_EQ(bar->activeAction(), bar->actions().front());
  ASSERT_EQ(bar->activeAction()->menu(), nullptr) << "the about box's item runs at once";
  Tpropose& about = program->propose();
  bool shown = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!about.Showing()) return;
    shown = true;
    fe.Deliver([&] { about.Close(); });
  });
  watch.start(10);
  key(Qt::Key_Return);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  watch.stop();
  EXPECT_TRUE(shown);
  EXPECT_NE(QApplication::focusWidget(), bar) << "the menu bar let the keys go";
  // F4 reaches the window: the surah table.
  QApplication::setActiveWindow(&view);
  key(Qt::Key_F4);
  EXPECT_FALSE(program->Form1().Unit1.ayat);
}

TEST_F(QtWindows, GoToVerseShowsOncePerF5AndClosesAfterItsButtonOrItsLists) {
  TForm1& form1 = program->Form1();
  TForm2& form2 = program->Form2();
  int shown = 0;
  auto formShow = form2.OnShow;
  form2.OnShow = [&] {
    ++shown;
    formShow();
  };
  qt::FormView& view = fe.View(form1);
  QApplication::setActiveWindow(&view);
  auto* table = Child<QTableView>(view, "StringGrid1");
  ASSERT_NE(table, nullptr);
  // What the user does in the dialog, with the keyboard only.
  auto press = [](QWidget* w, int k) {
    w->setFocus();
    SystemKey(w, QEvent::KeyPress, k, Qt::NoModifier);
    SystemKey(w, QEvent::KeyRelease, k, Qt::NoModifier);
  };
  struct Case { const char* what; std::function<void(qt::FormView&)> act; };
  const Case cases[] = {
      {"Space on the button", [&](qt::FormView& d) { press(Child<QPushButton>(d, "Button1"), Qt::Key_Space); }},
      {"Enter on the button", [&](qt::FormView& d) { press(Child<QPushButton>(d, "Button1"), Qt::Key_Return); }},
      {"arrows in both lists, then Space on the button",
       [&](qt::FormView& d) {
         for (int i = 0; i < 3; ++i) press(Child<QListWidget>(d, "ListBox1"), Qt::Key_Down);
         for (int i = 0; i < 4; ++i) press(Child<QListWidget>(d, "ListBox2"), Qt::Key_Down);
         press(Child<QPushButton>(d, "Button1"), Qt::Key_Space);
       }},
  };
  for (const Case& c : cases) {
    fe.Deliver([&] { form1.StringGrid1->SetRow(100); });
    QApplication::setActiveWindow(&view);
    table->setFocus();
    QApplication::processEvents();
    shown = 0;
    bool acted = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!form2.Showing()) return;
      qt::FormView& dialog = fe.View(form2);
      if (shown > 1 || acted) {
        fe.Deliver([&] { form2.Close(); });  // shown again: close it, the test has failed
      } else if (dialog.isVisible()) {
        QApplication::setActiveWindow(&dialog);
        acted = true;
        c.act(dialog);
      }
    });
    watch.start(10);
    SystemKey(table, QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    SystemKey(QApplication::focusWidget() ? QApplication::focusWidget() : &view, QEvent::KeyRelease, Qt::Key_F5,
              Qt::NoModifier);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    watch.stop();
    EXPECT_TRUE(acted) << c.what;
    EXPECT_EQ(shown, 1) << c.what << ": the F5 that opened the dialog opens it once";
    EXPECT_FALSE(form2.Showing()) << c.what;
    // The dialog jumped to the verse it was left on (the first verse of the chosen surah).
    EXPECT_EQ(form1.StringGrid1->Cell(0, form1.StringGrid1->Row()), num::Str(form2.g)) << c.what;
    EXPECT_NE(form1.StringGrid1->Row(), 100) << c.what;
  }
  EXPECT_GT(form2.a, 0) << "the arrows chose another surah";
}

TEST_F(QtWindows, PlusStopsALongFactorisationInTheWindow) {
  TForm6& w = program->Form6();
  qt::FormView& view = ShowTool(w);
  QApplication::setActiveWindow(&view);
  // The largest prime below 2 to the power 63 runs for many seconds; "+" typed 100 ms into the
  // run reaches the window at its next hand-over and stops it.
  w.Edit1->Text = u"922337203685477578";
  bool typed = false;
  QTimer::singleShot(100, [&] {
    typed = true;
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+");
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &view;
    QApplication::sendEvent(target, &plus);
  });
  fe.Deliver([&] { w.KeyPress(u'3'); });
  EXPECT_TRUE(typed);
  EXPECT_TRUE(w.Unit6.nb);
  EXPECT_EQ(w.Edit1->Text, u"");
  EXPECT_EQ(w.Label2->Caption, u"");
  EXPECT_EQ(Child<QLabel>(view, "Label2")->text().remove(QChar(0x200E)), QString());
}

TEST_F(QtWindows, NotebookShowsALongLineInPiecesAndKeepsTheTextWhole) {
  TForm5& w = program->Form5();
  std::u16string line;
  while (line.size() < 100000) line += u"بسم الله الرحمن الرحيم ";
  const std::u16string text = line + u"\r\nسطر ثان";
  w.RichEdit1->SetText(text);
  qt::FormView& view = ShowTool(w);
  auto* edit = Child<QTextEdit>(view, "RichEdit1");
  ASSERT_NE(edit, nullptr);
  // The long line is laid out in pieces; read back, the text is the notebook's to the letter.
  ASSERT_GT(edit->document()->blockCount(), 3);
  EXPECT_TRUE(w.RichEdit1->Text() == text);
  const int firstCut = edit->document()->begin().length() - 1;
  const int secondCut = firstCut + edit->document()->begin().next().length() - 1;

  // Typing past the cuts: the character lands where the caret is in the notebook's text. A
  // line break typed inside a piece is a line break; the cut after the piece stays a cut.
  // (-1: after the first letter of the second line, wherever it now starts.)
  struct Case { int at; int key; QString typed; std::u16string inserted; };
  std::u16string expected = text;
  for (const Case& c : {Case{secondCut + 10, Qt::Key_X, "x", u"x"}, Case{firstCut + 900, Qt::Key_Return, "\r", u"\r\n"},
                        Case{-1, Qt::Key_Y, "y", u"y"}, Case{firstCut, Qt::Key_Return, "\r", u"\r\n"}}) {
    const int at = c.at >= 0 ? c.at : static_cast<int>(expected.find(u"سطر")) + 1;
    fe.Deliver([&] { w.RichEdit1->SetSelStart(at); });
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.typed);
    QApplication::sendEvent(edit, &press);
    expected.insert(static_cast<size_t>(at), c.inserted);
    const std::u16string& got = w.RichEdit1->Text();
    size_t diff = 0;
    while (diff < got.size() && diff < expected.size() && got[diff] == expected[diff]) ++diff;
    EXPECT_TRUE(got == expected) << "typed at " << at << ", first difference at " << diff << " of " << got.size();
    EXPECT_EQ(w.RichEdit1->SelStart(), at + static_cast<int>(c.inserted.size())) << "typed at " << at;
    EXPECT_EQ(w.RichEdit1->SelLength(), 0);
  }
}

TEST_F(QtWindows, NotebookTallerThanTheToolkitsPagesLaysOutToItsEnd) {
  // The toolkit's default pages hold 8388607 pixels of text; a wrapped text taller than that
  // lays out again and again and the window stops answering. A narrow notebook of a million
  // characters wraps to hundreds of thousands of lines: it gets taller pages, and its end can
  // be reached.
  constexpr double kDefaultPage = 8388607;
  TForm5& w = program->Form5();
  std::u16string text;
  while (text.size() < 1'200'000) text += u"بسم ";
  text += u"\r\nآخر";
  w.RichEdit1->SetText(text);
  qt::FormView& view = ShowTool(w);
  auto* edit = Child<QTextEdit>(view, "RichEdit1");
  ASSERT_NE(edit, nullptr);
  // Pages are fitted once the window has its size.
  auto settle = [&](auto done) {
    for (int i = 0; i < 100 && !done(); ++i) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  };
  EXPECT_LT(edit->document()->pageSize().height(), 0) << "at its own width the text fits the default pages";

  view.resize(90, view.height());
  settle([&] { return edit->document()->pageSize().height() > kDefaultPage; });
  ASSERT_GT(edit->document()->pageSize().height(), kDefaultPage);
  EXPECT_EQ(edit->lineWrapMode(), QTextEdit::WidgetWidth) << "the text still wraps";
  fe.Deliver([&] { w.RichEdit1->SetSelStart(static_cast<int>(text.size())); });
  QApplication::processEvents();
  EXPECT_GT(edit->document()->documentLayout()->documentSize().height(), kDefaultPage);
  EXPECT_TRUE(edit->viewport()->rect().intersects(edit->cursorRect())) << "the end of the text is on view";
  EXPECT_EQ(edit->textCursor().block().text(), QString::fromUtf8("آخر"));

  // A short text again: the default pages, laid out as it is needed.
  fe.Deliver([&] { w.RichEdit1->SetText(u"بسم الله الرحمن الرحيم"); });
  settle([&] { return edit->document()->pageSize().height() < 0; });
  EXPECT_LT(edit->document()->pageSize().height(), 0);
}

TEST_F(QtWindows, NotebookKeepsTheToolkitsOwnMarkersThroughTypingAndPasting) {
  // U+2029 is the document's paragraph separator and U+FDD0, U+FDD1 its frame markers: the
  // widget makes each a break between blocks, and the notes must still hold the character.
  TForm5& w = program->Form5();
  const std::u16string notes = u"أول\u2029ثان\uFDD0ثالث\uFDD1رابع\r\nخامس\u2028سادس\nسابع";
  w.RichEdit1->SetText(notes);
  qt::FormView& view = ShowTool(w);
  auto* edit = Child<QTextEdit>(view, "RichEdit1");
  ASSERT_NE(edit, nullptr);
  edit->setFocus();

  // Each step puts the caret (or a selection) at a place of the notes, then types a key or
  // pastes into the widget; the notes then hold exactly `expected`.
  enum class Act { Type, Paste };
  struct Step {
    const char* what;
    std::u16string before;  // the caret goes before the first match of this in the notes
    int select;              // code units selected from there
    int removed;             // code units the step takes away from there
    Act act;
    int key;
    QString text;            // the key's text or the clipboard's
    std::u16string inserted;  // what the notes take in place of the selection
  };
  const Step steps[] = {
      {"a letter at the start", u"أول", 0, 0, Act::Type, Qt::Key_A, "x", u"x"},
      {"a letter after U+2029", u"ثان", 0, 0, Act::Type, Qt::Key_A, "y", u"y"},
      {"a letter after U+FDD0", u"ثالث", 0, 0, Act::Type, Qt::Key_A, "z", u"z"},
      {"a letter after U+FDD1", u"رابع", 0, 0, Act::Type, Qt::Key_A, "w", u"w"},
      {"a line break in the middle", u"خامس", 2, 2, Act::Type, Qt::Key_Return, "\r", u"\r\n"},
      {"U+2029 typed", u"سادس", 0, 0, Act::Type, Qt::Key_A, QString(QChar(0x2029)), u"\u2029"},
      {"U+FDD0 typed", u"سابع", 0, 0, Act::Type, Qt::Key_A, QString(QChar(0xFDD0)), u"\uFDD0"},
      {"the markers pasted", u"رابع", 0, 0, Act::Paste, 0,
       QString::fromUtf16(u"ق\u2029ك\uFDD0ل\uFDD1م\nن\r\nه"), u"ق\u2029ك\uFDD0ل\uFDD1م\r\nن\r\nه"},
      {"U+2029 deleted", u"\u2029y", 0, 1, Act::Type, Qt::Key_Delete, "", u""},
      {"a selection over U+FDD0 replaced", u"ثان\uFDD0", 4, 4, Act::Type, Qt::Key_A, "v", u"v"},
      {"a line break deleted", u"\r\nن", 0, 2, Act::Type, Qt::Key_Delete, "", u""},
  };
  std::u16string expected = notes;
  for (const Step& s : steps) {
    const size_t at = expected.find(s.before);
    ASSERT_NE(at, std::u16string::npos) << s.what;
    fe.Deliver([&] { w.RichEdit1->Select(static_cast<int>(at), s.select); });
    if (s.act == Act::Paste) {
      QApplication::clipboard()->setText(s.text);
      edit->paste();
    } else {
      QKeyEvent press(QEvent::KeyPress, s.key, Qt::NoModifier, s.text);
      QApplication::sendEvent(edit, &press);
    }
    expected.replace(at, static_cast<size_t>(s.removed), s.inserted);
    const std::u16string& got = w.RichEdit1->Text();
    size_t diff = 0;
    while (diff < got.size() && diff < expected.size() && got[diff] == expected[diff]) ++diff;
    EXPECT_TRUE(got == expected) << s.what << ": first difference at " << diff << " of " << got.size();
    EXPECT_EQ(w.RichEdit1->SelStart(), static_cast<int>(at + s.inserted.size())) << s.what;
    expected = got;  // the next step starts from what the notes hold
  }
}

// The program's own quits, with the main window's table shown and a tool window's table too:
// by the main window's close box, and by a stop signal or the end of the desktop session, which
// end the event loop with every window still showing. The loop ends, the front end lets the
// windows go, then the program goes, as main() does. Nothing may reach a binding or a control
// that is gone: under the sanitizers (`make sanitize`) a read of freed memory fails this test.
TEST(QtQuit, EndsWithTheTablesShownWithoutReadingWhatIsGone) {
  qt_test::App();
  struct Case { const char* how; bool closeBox; };
  for (const Case& c : {Case{"the close box", true}, Case{"a stop signal", false}}) {
    qt::FrontEnd fe;
    std::vector<QString> dialogs;
    fe.onDialog = [&](const QString& kind, const QString& text) { dialogs.push_back(kind + ":" + text); };
    auto program = std::make_unique<app::Project1>(fe);
    fe.Attach(program->Application());
    fe.ShowMain();
    QApplication::processEvents();
    TForm1& form1 = program->Form1();
    TForm3& words = program->Form3();
    fe.Deliver([&] { words.Show(); });
    QApplication::processEvents();
    qt::FormView& main = fe.View(form1);
    auto* table = main.findChild<QTableView*>("StringGrid1");
    auto* wordTable = fe.View(words).findChild<QTableView*>("StringGrid1");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(wordTable, nullptr);
    ASSERT_TRUE(table->isVisible() && wordTable->isVisible()) << c.how;
    QTimer::singleShot(0, [&] {
      if (!c.closeBox) return QCoreApplication::exit(0);  // what main() does on a stop signal
      // The close box, long after any Alt key: a close request from the window system.
      QCloseEvent request;
      QSpontaneKeyEvent::setSpontaneous(&request);
      QApplication::instance()->notify(&main, &request);
    });
    EXPECT_EQ(fe.Run(), 0) << c.how;
    EXPECT_EQ(form1.Showing(), !c.closeBox) << c.how;
    fe.Detach();
    program.reset();
    EXPECT_TRUE(dialogs.empty()) << c.how;
  }
}

// Every line of the surah lists and every word of the word table shows whole: measured in the
// widget's own font, each fits the room its line or cell leaves for text.
TEST_F(QtWindows, SurahNamesAndWordsShowWhole) {
  for (ui::Form* f : std::initializer_list<ui::Form*>{&program->Form2(), &program->Form8()}) {
    qt::FormView& view = ShowTool(*f);
    auto* list = Child<QListWidget>(view, "ListBox1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 114);
    // In fractions of a pixel, as the lines are laid out.
    const QFontMetricsF fm(list->font());
    const int margin = qt::LineDelegate::TextMargin(list);
    for (int i = 0; i < list->count(); ++i) {
      const int room = list->visualRect(list->model()->index(i, 0)).width() - 2 * margin;
      EXPECT_LE(fm.horizontalAdvance(list->item(i)->text()), room)
          << qt::Q(f->Name).toStdString() << ": " << list->item(i)->text().toStdString();
    }
    EXPECT_EQ(list->font().family(), qt::MapFont(ui::TimesNewRoman(19)).family()) << "the face stays the form's";
  }
  // The words of both text variants, each as the word table shows it.
  TForm3& w = program->Form3();
  qt::FormView& view = ShowTool(w);
  auto* table = Child<QTableView>(view, "StringGrid1");
  ASSERT_NE(table, nullptr);
  const QFontMetricsF fm(table->font());
  const int room = table->columnWidth(2) - 2 * qt::LineDelegate::TextMargin(table);
  for (ui::Strings* variant : {&program->Form1().ValueListEditor1, &program->Form1().ValueListEditor2}) {
    std::u16string text;
    for (const std::u16string& line : variant->items()) text += line + u"\r\n";
    ui::Gauge gauge(u"Gauge");
    const word_table::Words words = word_table::Scan(text, 1, {}, gauge);
    ASSERT_GT(words.entries.size(), 10000u);
    for (const word_table::Entry& e : words.entries)
      EXPECT_LE(fm.horizontalAdvance(qt::Q(e.word)), room) << qt::Q(e.word).toStdString();
  }
}

// Clicking another surah refills the verse list, which then shows its first line, however far
// down the last surah's verses were scrolled.
TEST_F(QtWindows, ARefilledVerseListShowsItsFirstLine) {
  struct Case { const char* window; ui::Form* form; ui::ListBox* surahs; };
  for (const Case& c : {Case{"go to verse", &program->Form2(), program->Form2().ListBox1},
                        Case{"choose verses", &program->Form8(), program->Form8().ListBox1}}) {
    qt::FormView& view = ShowTool(*c.form);
    auto* verses = Child<QListWidget>(view, "ListBox2");
    ASSERT_NE(verses, nullptr);
    auto click = [&](int surah) {
      fe.Deliver([&] {
        c.surahs->SetItemIndex(surah - 1);
        c.surahs->OnClick();
      });
    };
    click(2);
    ASSERT_EQ(verses->count(), 286) << c.window;
    verses->verticalScrollBar()->setValue(verses->verticalScrollBar()->maximum());
    ASSERT_GT(verses->verticalScrollBar()->value(), 0) << c.window;
    click(3);
    ASSERT_EQ(verses->count(), 200) << c.window;
    EXPECT_EQ(verses->verticalScrollBar()->value(), 0) << c.window;
    EXPECT_EQ(verses->indexAt(QPoint(verses->viewport()->width() / 2, 2)).row(), 0) << c.window;
  }
}

// A key that moves through a list with nothing selected selects the line it lands on and runs
// the list's click: Home where the focus frame already stands, End, the arrows.
TEST_F(QtWindows, KeysInAListWithNothingSelectedSelectTheLineAndClickIt) {
  TForm2& goTo = program->Form2();
  TForm8& choose = program->Form8();
  struct Case { const char* what; ui::Form* form; const char* list; int key; int line; };
  const Case cases[] = {
      {"go-to surahs, Home", &goTo, "ListBox1", Qt::Key_Home, 0},
      {"go-to surahs, Up", &goTo, "ListBox1", Qt::Key_Up, 0},
      {"go-to surahs, End", &goTo, "ListBox1", Qt::Key_End, 113},
      {"go-to surahs, Down", &goTo, "ListBox1", Qt::Key_Down, 1},
      {"go-to verses, Home", &goTo, "ListBox2", Qt::Key_Home, 0},
      {"choose-verses surahs, Home", &choose, "ListBox1", Qt::Key_Home, 0},
      {"choose-verses verses, Home", &choose, "ListBox2", Qt::Key_Home, 0},
  };
  for (const Case& c : cases) {
    // The dialog was left on surah 5 and verse 3; opened again, nothing is selected.
    fe.Deliver([&] {
      goTo.ListBox1->SetItemIndex(4);
      goTo.ListBox1Click();
      goTo.ListBox2->SetItemIndex(2);
      goTo.ListBox2Click();
      choose.ListBox1->SetItemIndex(4);
      choose.ListBox1Click();
    });
    qt::FormView& view = ShowTool(*c.form);
    fe.Deliver([&] {
      goTo.ListBox1->SetItemIndex(-1);
      choose.ListBox1->SetItemIndex(-1);
    });
    QApplication::setActiveWindow(&view);
    auto* list = Child<QListWidget>(view, c.list);
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(list->selectedItems().isEmpty()) << c.what;
    SystemKey(list, QEvent::KeyPress, c.key, Qt::NoModifier);
    SystemKey(list, QEvent::KeyRelease, c.key, Qt::NoModifier);
    ASSERT_EQ(list->selectedItems().size(), 1) << c.what;
    EXPECT_EQ(list->row(list->selectedItems().front()), c.line) << c.what;
    const std::string name = c.list;
    if (c.form == &goTo && name == "ListBox1") {
      EXPECT_EQ(goTo.a, c.line) << c.what << ": the surah's click ran";
      EXPECT_EQ(goTo.ListBox2->Count(), Tri::aya_count(c.line + 1)) << c.what;
    } else if (c.form == &goTo) {
      EXPECT_EQ(goTo.b, c.line) << c.what << ": the verse's click ran";
    } else if (name == "ListBox1") {
      EXPECT_EQ(choose.la, c.line) << c.what << ": the surah's click ran";
    } else {
      EXPECT_TRUE(choose.ListBox2->Selected(c.line)) << c.what;
    }
    fe.Deliver([&] { c.form->Close(); });
  }
  // "موافق" then goes where the keys chose: Home in the surahs, the first verse of surah 1.
  fe.Deliver([&] {
    goTo.ListBox1->SetItemIndex(4);
    goTo.ListBox1Click();
  });
  qt::FormView& view = ShowTool(goTo);
  QApplication::setActiveWindow(&view);
  fe.Deliver([&] { goTo.ListBox1->SetItemIndex(-1); });
  auto* surahs = Child<QListWidget>(view, "ListBox1");
  surahs->setFocus();
  QApplication::processEvents();
  SystemKey(surahs, QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  SystemKey(surahs, QEvent::KeyRelease, Qt::Key_Home, Qt::NoModifier);
  fe.Deliver([&] { goTo.Button1Click(); });
  EXPECT_EQ(goTo.g, 1);
}
