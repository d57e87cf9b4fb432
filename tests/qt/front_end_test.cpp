// The Qt front end on a demo window: widgets built from the layout, the grid on its model in
// both directions, coloured display text, lists, option groups, the gauge, menus, keys to the
// form first, focus, modal showing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

#include "qt/front_end.h"
#include "qt_program.h"
#include "ui/list_box.h"
#include "ui/rich_edit.h"
#include "ui/string_grid.h"

namespace {

using qt_test::App;

// A window laid out like the main window, small.
struct Demo : ui::Form {
  ui::Panel* bar;
  ui::Button* search;
  ui::Edit* edit;
  ui::RichEdit* rich;
  ui::Label* status;
  ui::ListBox* letters;
  ui::RadioGroup* order;
  ui::StringGrid* grid;
  ui::Gauge* gauge;
  ui::CheckBox* check;
  ui::PopupMenu* popup;
  ui::MenuItem* toggle;
  std::vector<std::string> log;

  explicit Demo(ui::Application& app) : ui::Form(app, u"Demo") {
    Caption = u"تجربة";
    ClientWidth = 800;
    ClientHeight = 600;
    KeyPreview = true;
    popup = &MakePopupMenu(u"PopupMenu1");
    popup->Items.Add(u"N1", u"عكس الترتيب الحالي");
    popup->Items.Add(u"N2", u"-");
    toggle = &popup->Items.Add(u"N3", u"تشغيل", ui::ShortCut(ui::VK_F6, 0));
    toggle->AutoCheck = true;
    toggle->OnClick = [this] { log.push_back(toggle->Checked ? "toggle on" : "toggle off"); };
    popup->OnPopup = [this] { log.push_back("popup"); };

    bar = &Make<ui::Panel>(u"Panel2");
    bar->Align = ui::TAlign::alTop;
    bar->Height = 60;
    search = &Make<ui::Button>(u"BitBtn1", bar);
    search->Align = ui::TAlign::alLeft;
    search->Width = 91;
    search->Caption = u"بحث\nEnter";
    search->OnClick = [this] { log.push_back("search"); };
    check = &Make<ui::CheckBox>(u"CheckBox1", bar);
    check->Align = ui::TAlign::alRight;
    check->Width = 120;
    check->Caption = u"مطابق";
    edit = &Make<ui::Edit>(u"Edit1", bar);
    edit->Align = ui::TAlign::alClient;
    edit->Text = u" ابحث";
    edit->OnEnter = [this] { log.push_back("enter edit"); };
    rich = &Make<ui::RichEdit>(u"RichEdit1");
    rich->Align = ui::TAlign::alTop;
    rich->Height = 100;
    rich->ReadOnly = true;
    rich->Font.Name = u"Arial";
    rich->Font.Height = 30;
    rich->OnSelectionChange = [this] { log.push_back("selection"); };
    status = &Make<ui::Label>(u"Label2");
    status->Align = ui::TAlign::alTop;
    status->Height = 35;
    status->RightToLeft = false;
    status->Caption = u"عدد الآيات 6236";
    status->Hint = u"سطر\rثان";
    letters = &Make<ui::ListBox>(u"ListBox1");
    letters->Align = ui::TAlign::alTop;
    letters->Height = 80;
    letters->Columns = 4;
    letters->OnClick = [this] { log.push_back("letters " + std::to_string(letters->ItemIndex())); };
    order = &Make<ui::RadioGroup>(u"RadioGroup1");
    order->Align = ui::TAlign::alTop;
    order->Height = 60;
    order->Columns = 6;
    for (auto s : {u" ترتيب المصحف", u" بدايات الآيات", u" نهايات الآيات"}) order->Items.Add(s);
    order->SetItemIndex(0);
    order->OnClick = [this] { log.push_back("order " + std::to_string(order->ItemIndex())); };
    grid = &Make<ui::StringGrid>(u"StringGrid1");
    grid->Align = ui::TAlign::alClient;
    grid->Popup = popup;
    grid->SetColCount(8);
    grid->SetRowCount(6237);
    for (int c = 0; c < 8; ++c) grid->SetCell(c, 0, u"h" + std::u16string(1, char16_t(u'0' + c)));
    for (int r = 1; r < 6237; ++r) grid->SetCell(4, r, u"آية " + std::u16string(1, char16_t(u'0' + r % 10)));
    grid->SetColWidth(0, 0);
    grid->SetColWidth(7, 0);
    grid->OnSelectCell = [this](int, int r, bool&) { log.push_back("row " + std::to_string(r)); };
    gauge = &Make<ui::Gauge>(u"Gauge1");
    gauge->SetBounds(0, 0, 100, 17);
    gauge->Visible = false;
    OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) {
      if (key == ui::VK_F2) log.push_back("F2");
      if (key == ui::VK_RETURN && shift == ui::ssCtrl) { log.push_back("ctrl enter"); key = 0; }
    };
    OnKeyPress = [this](char16_t& ch) {
      if (ch == u'\r') { log.push_back("enter"); ch = 0; }
      if (ch == u'+') { edit->SetFocus(); edit->SelectAll(); ch = 0; }
    };
    OnResize = [this] { log.push_back("resize"); };
    FocusControl(grid);
  }
};

struct WithQt {
  WithQt() { App(); }
};

struct FrontEndTest : ::testing::Test, WithQt {
  qt::FrontEnd fe;
  ui::Application app{fe};
  Demo demo{app};
  std::vector<QString> dialogs;

  void SetUp() override {
    fe.onDialog = [this](const QString& kind, const QString& text) { dialogs.push_back(kind + ":" + text); };
    fe.Attach(app);
    demo.DoCreate();
    fe.ShowMain();
    QApplication::setActiveWindow(&view());
    QApplication::processEvents();
  }
  void TearDown() override { fe.Detach(); }
  qt::FormView& view() { return fe.View(demo); }
  template <class W>
  W* widget(const ui::Control* c) {
    return qobject_cast<W*>(view().BindingOf(c)->widget());
  }
  void key(QWidget* target, int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyPress, k, m, text);
    QApplication::sendEvent(target, &e);
  }
};

}  // namespace

TEST_F(FrontEndTest, WidgetsFollowTheLayoutRightToLeft) {
  QWidget* client = view().Client();
  int w = client->width();
  auto* button = widget<QPushButton>(demo.search);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString::fromUtf8("بحث\nEnter"));
  EXPECT_EQ(button->geometry(), QRect(w - 91, 0, 91, 60));  // the start side is the right edge
  EXPECT_EQ(widget<QCheckBox>(demo.check)->geometry().left(), 0);
  auto* label = widget<QLabel>(demo.status);
  EXPECT_EQ(label->geometry().top(), 160);
  EXPECT_EQ(label->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(label->toolTip(), QString::fromUtf8("سطر\nثان"));
  EXPECT_EQ(view().layoutDirection(), Qt::RightToLeft);
  auto* table = widget<QTableView>(demo.grid);
  EXPECT_EQ(table->geometry().top(), 60 + 100 + 35 + 80 + 60);
  EXPECT_EQ(table->geometry().bottom(), client->height() - 1);
  EXPECT_FALSE(widget<QWidget>(demo.gauge)->isVisible());
  EXPECT_EQ(demo.log.front(), "resize");  // the first showing counts as a resize
}

TEST_F(FrontEndTest, GridShowsEveryRowWithoutCopyingAndSelectsBothWays) {
  auto* table = widget<QTableView>(demo.grid);
  QAbstractItemModel* model = table->model();
  EXPECT_EQ(model->rowCount(), 6236);  // row 0 is the header row
  EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), "h4");
  EXPECT_EQ(model->data(model->index(6235, 4)).toString(), QString::fromUtf8("آية 6"));
  EXPECT_TRUE(table->isColumnHidden(0));
  EXPECT_TRUE(table->isColumnHidden(7));
  EXPECT_EQ(table->columnWidth(1), 64);

  // Code makes row 40 current: the table follows.
  demo.grid->SetRow(40);
  fe.SyncAll();
  EXPECT_EQ(table->currentIndex().row(), 39);

  // The user clicks row 7: the grid's row event runs once.
  demo.log.clear();
  table->selectionModel()->setCurrentIndex(model->index(6, 1),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  EXPECT_EQ(demo.grid->Row(), 7);
  EXPECT_EQ(demo.log, (std::vector<std::string>{"row 7"}));
  // ... then extends the range with Shift up to row 3: row 3 is current, the range 3..7.
  table->selectionModel()->setCurrentIndex(model->index(2, 1), QItemSelectionModel::NoUpdate);
  table->selectionModel()->select(QItemSelection(model->index(2, 0), model->index(6, 7)),
                                  QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(demo.grid->Row(), 3);
  EXPECT_EQ(demo.grid->Selection().Top, 3);
  EXPECT_EQ(demo.grid->Selection().Bottom, 7);

  // A new table (fewer rows, a column shown) resets the model.
  demo.grid->SetRowCount(3);
  demo.grid->SetColWidth(7, 80);
  fe.SyncAll();
  EXPECT_EQ(model->rowCount(), 2);
  EXPECT_FALSE(table->isColumnHidden(7));
  EXPECT_EQ(table->columnWidth(7), 80);

  // The user drags column 4 wider: the grid keeps the width.
  table->horizontalHeader()->resizeSection(4, 300);
  EXPECT_EQ(demo.grid->ColWidth(4), 300);
}

// Each change of the grid as a search or an ordering makes it: the table shows the grid's
// rows and cells after it, keeps its columns, and the window paints it in one pass, the rows
// and the column widths laid out before that pass.
TEST_F(FrontEndTest, GridChangesShowInOnePaintPass) {
  auto* table = widget<QTableView>(demo.grid);
  QAbstractItemModel* model = table->model();
  struct Case {
    const char* name;
    std::function<void(ui::StringGrid&)> change;
  };
  const std::vector<Case> cases = {
      {"fewer rows", [](ui::StringGrid& g) { g.SetRowCount(6125); }},
      {"more rows", [](ui::StringGrid& g) { g.SetRowCount(6237); }},
      {"cells only", [](ui::StringGrid& g) { g.SetCell(4, 1, u"سطر أول"); }},
      {"a column shown", [](ui::StringGrid& g) {
         g.SetRowCount(200);
         g.SetColWidth(7, 50);
       }},
      {"a column hidden, its header renamed", [](ui::StringGrid& g) {
         g.SetRowCount(6237);
         g.SetColWidth(7, 0);
         g.SetCell(4, 0, u"النص");
       }},
      {"no rows", [](ui::StringGrid& g) { g.SetRowCount(1); }},
      {"a new table", [](ui::StringGrid& g) {
         g.SetColCount(5);
         g.SetRowCount(115);
         g.SetCell(2, 114, u"الناس");
       }},
  };
  // Paint passes of the window: the window's update requests, each one painting all that
  // changed since the last.
  struct Passes : QObject {
    QWidget* window;
    int count = 0;
    explicit Passes(QWidget* w) : window(w) { window->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
      if (o == window && e->type() == QEvent::UpdateRequest) ++count;
      return false;
    }
  } passes(&view());
  auto settle = [] {
    for (int i = 0; i < 5; ++i) {
      QThread::msleep(5);
      QApplication::processEvents();
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settle();
    passes.count = 0;
    fe.Deliver([&] {
      c.change(*demo.grid);
      demo.grid->SetRow(std::min(2, demo.grid->RowCount() - 1));
    });
    settle();
    EXPECT_EQ(passes.count, 1);
    ui::StringGrid& g = *demo.grid;
    ASSERT_EQ(model->rowCount(), g.RowCount() - 1);
    ASSERT_EQ(model->columnCount(), g.ColCount());
    for (int c = 0; c < g.ColCount(); ++c) {
      EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), qt::Q(g.Cell(c, 0)));
      EXPECT_EQ(table->isColumnHidden(c), g.ColWidth(c) == 0);
      if (g.RowCount() > 1) {
        EXPECT_EQ(model->data(model->index(g.RowCount() - 2, c)).toString(), qt::Q(g.Cell(c, g.RowCount() - 1)));
      }
    }
    if (g.RowCount() > 2) {
      EXPECT_EQ(table->currentIndex().row(), 1);
    }
    // Every row can be scrolled to: the scroll bar knows the new count.
    EXPECT_EQ(table->verticalScrollBar()->maximum() > 0, (g.RowCount() - 1) * g.DefaultRowHeight > table->viewport()->height());
  }
}

TEST_F(FrontEndTest, DisplayTextCarriesItsColouredRunsAndSelection) {
  demo.rich->SetText(u"بسم الله الرحمن الرحيم");
  demo.rich->Select(4, 4);
  demo.rich->SetSelAttributes(ui::clRed, 0);
  demo.rich->Select(9, 6);
  demo.rich->SetSelAttributes(ui::clBlue, ui::fsUnderline);
  demo.rich->SetSelStart(0);
  fe.SyncAll();
  auto* edit = widget<QTextEdit>(demo.rich);
  EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("بسم الله الرحمن الرحيم"));
  // The colours are drawn over the text: a position takes the format of the drawn run that
  // covers it, else the text's own.
  auto formatAt = [&](int pos) {
    for (const QTextEdit::ExtraSelection& run : edit->extraSelections())
      if (run.cursor.selectionStart() <= pos && pos < run.cursor.selectionEnd()) return run.format;
    QTextCursor c(edit->document());
    c.setPosition(pos + 1);  // the format of the character before the cursor
    return c.charFormat();
  };
  EXPECT_EQ(formatAt(0).foreground().color(), QColor(Qt::black));
  EXPECT_EQ(formatAt(4).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(formatAt(7).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(formatAt(8).foreground().color(), QColor(Qt::black));
  EXPECT_EQ(formatAt(10).foreground().color(), QColor(0, 0, 255));
  EXPECT_TRUE(formatAt(10).fontUnderline());
  EXPECT_TRUE(edit->isReadOnly());

  // The user selects "الله": the selection event runs and the box knows the range.
  demo.log.clear();
  QTextCursor c(edit->document());
  c.setPosition(4);
  c.setPosition(8, QTextCursor::KeepAnchor);
  edit->setTextCursor(c);
  EXPECT_EQ(demo.rich->SelStart(), 4);
  EXPECT_EQ(demo.rich->SelLength(), 4);
  EXPECT_EQ(demo.rich->SelText(), u"الله");
  EXPECT_FALSE(demo.log.empty());
  EXPECT_EQ(demo.log.back(), "selection");

  // Code selects: the widget follows; lines count CR LF as two positions in the program.
  demo.rich->SetText(u" \r\nسطر");
  demo.rich->SetSelStart(3);
  fe.SyncAll();
  EXPECT_EQ(edit->document()->blockCount(), 2);
  EXPECT_EQ(edit->textCursor().position(), 2);
  EXPECT_EQ(edit->textCursor().block().text(), QString::fromUtf8("سطر"));
  demo.rich->SetSelStart(2);  // after " " and CR: the start of the second line too
  fe.SyncAll();
  EXPECT_EQ(edit->textCursor().position(), 2);

  // A long text (a surah's) coloured at both ends: wherever the view goes, the runs on view
  // are drawn in their colours, and a colour change leaves the text as it is.
  std::u16string surah;
  while (surah.size() < 30000) surah += u"بسم الله الرحمن الرحيم ";
  demo.rich->SetText(surah);
  const int last = static_cast<int>(surah.size()) - 5;
  for (int at : {4, last}) {
    demo.rich->Select(at, 4);
    demo.rich->SetSelAttributes(ui::clRed, 0);
  }
  demo.rich->SetSelStart(0);
  fe.SyncAll();
  EXPECT_EQ(formatAt(5).foreground().color(), QColor(255, 0, 0));
  const QTextDocument* shown = edit->document();
  const int revision = shown->revision();
  demo.rich->Select(4, 4);
  demo.rich->SetSelAttributes(ui::clBlack, 0);
  demo.rich->SetSelStart(last);
  fe.SyncAll();
  EXPECT_EQ(formatAt(last + 1).foreground().color(), QColor(255, 0, 0)) << "at the end, once on view";
  EXPECT_EQ(formatAt(5).foreground().color(), QColor(Qt::black));
  EXPECT_EQ(shown->revision(), revision) << "the text is not laid out again for a colour";
  edit->verticalScrollBar()->setValue(0);
  EXPECT_EQ(formatAt(5).foreground().color(), QColor(Qt::black));

  // A short coloured text after the long one seen at its end (as a verse of a search's hits
  // after a long one): the view goes back to the top while the long text is taken away, and
  // no run of either is drawn anywhere but on the text it colours.
  for (int round = 0; round < 3; ++round) {
    demo.rich->SetText(surah);
    demo.rich->Select(last, 4);
    demo.rich->SetSelAttributes(ui::clRed, 0);
    demo.rich->SetSelStart(last);
    fe.SyncAll();
    ASSERT_GT(edit->verticalScrollBar()->value(), 0);
    demo.rich->SetText(u"الم ذلك");
    demo.rich->Select(0, 1);
    demo.rich->SetSelAttributes(ui::clRed, 0);
    demo.rich->SetSelStart(0);
    fe.SyncAll();
    EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("الم ذلك"));
    for (const QTextEdit::ExtraSelection& run : edit->extraSelections()) {
      EXPECT_EQ(run.cursor.document(), edit->document());
      EXPECT_LE(run.cursor.selectionEnd(), 7);
    }
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(1).foreground().color(), QColor(Qt::black));
    EXPECT_EQ(formatAt(5).foreground().color(), QColor(Qt::black));
  }
}

TEST_F(FrontEndTest, ListsOptionsAndGaugeFollowTheirControls) {
  demo.letters->Items.Clear();
  for (auto s : {u"عدد الحروف 3", u"--------------", u"001 = ب", u"002 = س"}) demo.letters->Items.Add(s);
  fe.SyncAll();
  auto* list = widget<QListWidget>(demo.letters);
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->item(2)->text(), QString::fromUtf8("001 = ب"));
  EXPECT_TRUE(list->isWrapping());  // in columns

  // A user click runs the list's click; code setting the line runs nothing.
  demo.log.clear();
  list->setCurrentRow(2);
  EXPECT_EQ(demo.letters->ItemIndex(), 2);
  EXPECT_EQ(demo.log, (std::vector<std::string>{"letters 2"}));
  demo.letters->SetItemIndex(3);
  fe.SyncAll();
  EXPECT_EQ(list->currentRow(), 3);
  EXPECT_EQ(demo.log.size(), 1u);

  // Options come and go, in the six columns of the group whatever number of them they fill:
  // an option added moves none of the others, each in a sixth of the group. A click on another
  // option runs the group's click.
  auto* group = widget<QGroupBox>(demo.order);
  auto placesOf = [&] {
    std::vector<QRect> places;
    for (QRadioButton* b : group->findChildren<QRadioButton*>()) places.push_back(b->geometry());
    return places;
  };
  const std::vector<QRect> before = placesOf();
  ASSERT_EQ(before.size(), 3u);
  EXPECT_NEAR(std::abs(before[1].center().x() - before[0].center().x()), group->width() / 6, 3);
  demo.order->Items.Add(u" التكرار");
  fe.SyncAll();
  auto buttons = group->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 4);
  const std::vector<QRect> after = placesOf();
  EXPECT_EQ(std::vector<QRect>(after.begin(), after.begin() + 3), before);
  demo.log.clear();
  buttons[3]->click();
  EXPECT_EQ(demo.order->ItemIndex(), 3);
  EXPECT_TRUE(buttons[3]->isChecked());
  EXPECT_FALSE(buttons[0]->isChecked());
  buttons[3]->click();  // the chosen option again: nothing
  EXPECT_TRUE(buttons[3]->isChecked());
  EXPECT_EQ(demo.log, (std::vector<std::string>{"order 3"}));
  demo.order->Items.Delete(3);
  fe.SyncAll();
  EXPECT_EQ(group->findChildren<QRadioButton*>().size(), 3);

  // The gauge shows itself and paints during a scan that delivers no event: at every new
  // percentage while the steps are a frame or more apart, at most once a frame when they come
  // faster; its last state is drawn when the scan returns.
  struct PaintCounter : QObject {
    const ui::Gauge* gauge = nullptr;
    int paints = 0, lastPercent = -1;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) {
        ++paints;
        lastPercent = gauge->PercentDone();
      }
      return false;
    }
  } counter;
  counter.gauge = demo.gauge;
  QWidget* gaugeWidget = widget<QWidget>(demo.gauge);
  gaugeWidget->installEventFilter(&counter);
  demo.search->OnClick = [&] {
    demo.gauge->Visible = true;
    demo.gauge->MaxValue = 10;
    for (int i = 0; i <= 10; ++i) {
      demo.gauge->SetProgress(i);
      QThread::msleep(20);
    }
  };
  widget<QPushButton>(demo.search)->click();
  EXPECT_TRUE(gaugeWidget->isVisible());
  EXPECT_GE(counter.paints, 10);
  demo.search->OnClick = [&] {
    demo.gauge->MaxValue = 100000;
    for (int i = 0; i <= 100000; ++i) demo.gauge->SetProgress(i);
  };
  counter.paints = 0;
  widget<QPushButton>(demo.search)->click();
  EXPECT_LE(counter.paints, 10) << "a hundred percentages in a few milliseconds";
  QApplication::processEvents();
  EXPECT_EQ(counter.lastPercent, 100) << "the last percentage is drawn";
  gaugeWidget->removeEventFilter(&counter);

  // The check box flips its mark and runs its click.
  auto* box = widget<QCheckBox>(demo.check);
  box->click();
  EXPECT_TRUE(demo.check->Checked);
  EXPECT_TRUE(box->isChecked());
}

TEST_F(FrontEndTest, KeysReachTheFormFirst) {
  auto* line = widget<QLineEdit>(demo.edit);
  auto* table = widget<QTableView>(demo.grid);
  table->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), table);
  demo.log.clear();

  // "+" focuses the search box and selects its text; it is never typed.
  key(table, Qt::Key_Plus, Qt::NoModifier, "+");
  EXPECT_EQ(demo.ActiveControl(), demo.edit);
  EXPECT_EQ(QApplication::focusWidget(), line);
  EXPECT_EQ(demo.log, (std::vector<std::string>{"enter edit"}));
  EXPECT_EQ(line->selectedText(), QString::fromUtf8(" ابحث"));

  // Typing reaches the box and the box's text; Enter goes to the form as #13.
  key(line, Qt::Key_B, Qt::NoModifier, QString::fromUtf8("ب"));
  EXPECT_EQ(demo.edit->Text, u"ب");
  key(line, Qt::Key_Return, Qt::NoModifier, "\r");
  key(line, Qt::Key_F2);
  key(line, Qt::Key_Return, Qt::ControlModifier, "\r");
  EXPECT_EQ(demo.log, (std::vector<std::string>{"enter edit", "enter", "F2", "ctrl enter"}));
  EXPECT_EQ(line->text(), QString::fromUtf8("ب"));

  // A menu shortcut of the context menu runs its opening rule and flips the switch.
  table->setFocus();
  QApplication::processEvents();
  demo.log.clear();
  key(table, Qt::Key_F6);
  EXPECT_TRUE(demo.toggle->Checked);
  EXPECT_EQ(demo.log, (std::vector<std::string>{"popup", "toggle on"}));
}

TEST_F(FrontEndTest, MenusComeFromTheTreeAndRunTheItems) {
  QMenu menu;
  demo.toggle->Checked = true;
  demo.popup->Items[0].Enabled = false;
  fe.FillMenu(&menu, demo.popup->Items);
  auto actions = menu.actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), QString::fromUtf8("عكس الترتيب الحالي"));
  EXPECT_FALSE(actions[0]->isEnabled());
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_EQ(actions[2]->text(), QString::fromUtf8("تشغيل\tF6"));
  EXPECT_TRUE(actions[2]->isChecked());
  demo.log.clear();
  actions[2]->trigger();
  EXPECT_FALSE(demo.toggle->Checked);
  EXPECT_EQ(demo.log, (std::vector<std::string>{"toggle off"}));
  demo.popup->Items[0].Visible = false;
  fe.FillMenu(&menu, demo.popup->Items);
  EXPECT_EQ(menu.actions().size(), 2);
}

TEST_F(FrontEndTest, ModalWindowRunsUntilItClosesAndErrorsGoToTheErrorBox) {
  ui::Form second(app, u"Second");
  second.Caption = u"نافذة";
  second.ClientWidth = 200;
  second.ClientHeight = 100;
  auto& ok = second.Make<ui::Button>(u"Button1");
  ok.Align = ui::TAlign::alBottom;
  ok.Height = 30;
  ok.Caption = u"موافق";
  ok.OnClick = [&] { second.Close(); };
  int shows = 0;
  second.OnShow = [&] { ++shows; };
  second.DoCreate();
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(fe.View(second).isVisible());
    EXPECT_TRUE(fe.View(second).isModal());
    fe.View(second).BindingOf(&ok)->widget()->findChild<QWidget*>();
    qobject_cast<QPushButton*>(fe.View(second).BindingOf(&ok)->widget())->click();
  });
  second.ShowModal();
  EXPECT_EQ(shows, 1);
  EXPECT_FALSE(second.Showing());
  EXPECT_FALSE(fe.View(second).isVisible());

  // An error in a handler ends in the error box and the program goes on.
  demo.search->OnClick = [] { throw ui::EConvertError("'x' is not a valid integer value"); };
  widget<QPushButton>(demo.search)->click();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0], "error:'x' is not a valid integer value");
  fe.ShowMessage(u"لا يوجد نتائج");
  EXPECT_EQ(dialogs.back(), QString::fromUtf8("message:لا يوجد نتائج"));
}

TEST_F(FrontEndTest, MouseOnLabelsReachesTheirHandlers) {
  auto* label = widget<QLabel>(demo.status);
  int downs = 0, doubles = 0;
  std::vector<int> moves;
  demo.status->OnMouseDown = [&] { ++downs; };
  demo.status->OnDblClick = [&] { ++doubles; };
  demo.status->OnMouseMove = [&](ui::TShiftState, int x, int y) {
    moves.push_back(x);
    moves.push_back(y);
    demo.status->Hint = demo.status->Caption;  // the status line's hint follows its text
  };
  label->setMouseTracking(true);
  QPointF at(12, 7);
  QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(label, &press);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(label, &dbl);
  QMouseEvent move(QEvent::MouseMove, at, label->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(label, &move);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(moves, (std::vector<int>{12, 7}));
  EXPECT_EQ(label->toolTip(), QString::fromUtf8("عدد الآيات 6236"));
}

namespace {

// A grid inside a panel whose font differs from the application's, as in the main window.
struct GridInPanel : ui::Form {
  ui::Panel* panel;
  ui::StringGrid* grid;
  GridInPanel(ui::Application& app, int panelFont, int rowHeight) : ui::Form(app, u"GridInPanel") {
    ClientWidth = 400;
    ClientHeight = 300;
    panel = &Make<ui::Panel>(u"Panel1");
    ui::Panel& panel = *this->panel;
    panel.Align = ui::TAlign::alClient;
    panel.Font.Height = panelFont;
    grid = &Make<ui::StringGrid>(u"StringGrid1", &panel);
    grid->Align = ui::TAlign::alClient;
    grid->Font.Height = 15;
    grid->DefaultRowHeight = rowHeight;
    grid->SetColCount(2);
    grid->SetRowCount(20);
  }
};

// A GridInPanel window shown by a front end of its own, made (and its rows written) by
// `prepare`; the application's font is put back when it goes.
struct ShownGridInPanel {
  const QFont appFont = QApplication::font();
  qt::FrontEnd fe;  // sets the application's font
  ui::Application app{fe};
  GridInPanel form;
  ShownGridInPanel(int panelFont, int rowHeight, const std::function<void(GridInPanel&)>& prepare = {})
      : form(app, panelFont, rowHeight) {
    if (prepare) prepare(form);
    fe.Attach(app);
    form.DoCreate();
    fe.ShowMain();
  }
  ~ShownGridInPanel() {
    fe.Detach();
    QApplication::setFont(appFont);
  }
  QWidget* WidgetOf(ui::Control* c) { return fe.View(form).BindingOf(c)->widget(); }
};

}  // namespace

// A row is as high as the grid asks, and never lower than a line of the application's font
// between the header's margins, whatever the fonts of the grid and of its parents.
TEST(FrontEndGridRows, KeepTheirHeightWhateverTheParentsFont) {
  WithQt qt;
  for (int panelFont : {9, 30})
    for (int asked : {1, 80}) {
      SCOPED_TRACE("panel font " + std::to_string(panelFont) + ", asked " + std::to_string(asked));
      ShownGridInPanel shown(panelFont, asked);
      const int line = QFontMetrics(QApplication::font()).height();
      auto* table = qobject_cast<QTableView*>(shown.WidgetOf(shown.form.grid));
      ASSERT_NE(table, nullptr);
      QHeaderView* rows = table->verticalHeader();
      const int least = line + 2 * rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows);
      EXPECT_EQ(table->rowHeight(0), std::max(asked, least));
      EXPECT_EQ(table->rowHeight(18), std::max(asked, least));
    }
}

// A panel takes its font after its children are made; each ends with its own control's font,
// and a later change of the panel's font still reaches its widget.
TEST(FrontEndPanels, TakeTheirFontAfterTheirChildren) {
  WithQt qt;
  ShownGridInPanel shown(30, 24);
  GridInPanel& form = shown.form;
  QWidget* panel = shown.WidgetOf(form.panel);
  QWidget* grid = shown.WidgetOf(form.grid);
  EXPECT_EQ(panel->font().pixelSize(), 30);
  EXPECT_EQ(grid->font().pixelSize(), 15);
  EXPECT_EQ(panel->font().family(), qt::MapFont(form.panel->Font).family());
  shown.fe.Deliver([&] { form.panel->Font.Height = 21; form.panel->Changed(); });
  EXPECT_EQ(panel->font().pixelSize(), 21);
  EXPECT_EQ(grid->font().pixelSize(), 15);
}

// The header row is as high as its tallest caption that shows, in the grid's font: a column
// the grid gives no width counts for nothing until it is given one, and a new font is measured
// anew.
TEST(FrontEndGridHeader, IsAsHighAsItsShownCaptionsInTheGridsFont) {
  WithQt qt;
  ShownGridInPanel shown(13, 24, [](GridInPanel& form) {
    form.grid->SetRowCells(0, {u"سطر\nوسطر", u"عنوان"});
    form.grid->SetColWidth(0, 0);
    form.grid->SetColWidth(1, 200);
  });
  GridInPanel& form = shown.form;
  auto* table = qobject_cast<QTableView*>(shown.WidgetOf(form.grid));
  ASSERT_NE(table, nullptr);
  QHeaderView* header = table->horizontalHeader();
  auto lines = [&](int n) {
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return n * QFontMetrics(header->font()).height() + 2 * margin;
  };
  EXPECT_TRUE(header->isSectionHidden(0));
  EXPECT_LT(header->sizeHint().height(), lines(2));
  shown.fe.Deliver([&] { form.grid->SetColWidth(0, 90); });
  EXPECT_FALSE(header->isSectionHidden(0));
  EXPECT_GE(header->sizeHint().height(), lines(2));
  const int before = header->sizeHint().height();
  shown.fe.Deliver([&] { form.grid->Font.Height = 30; form.grid->Changed(); });
  EXPECT_EQ(header->font().pixelSize(), 30);
  EXPECT_GT(header->sizeHint().height(), before);
  EXPECT_GE(header->sizeHint().height(), lines(2));
}
