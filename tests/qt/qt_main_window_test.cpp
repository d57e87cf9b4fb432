// The real program through the Qt front end: the main window comes up with the whole verse
// table, the first verse and its letters, and F2 switches the text variant.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <optional>
#include <vector>

#include "app/program.h"
#include "main_window/main_window.h"
#include "qt/front_end.h"
#include "qt_program.h"
#include "tool_windows/notebook_window.h"

namespace {

// The program with its main window shown through the front end.
using QtMainWindow = qt_test::ShownProgram;

}  // namespace

TEST_F(QtMainWindow, ComesUpWithEveryVerseAndF2SwitchesTheVariant) {
  TForm1& form1 = program->Form1();
  qt::FormView& view = fe.View(form1);
  ASSERT_TRUE(view.isVisible());
  EXPECT_EQ(view.windowTitle(), QString::fromUtf8("Zendrik - الإصدار الثاني"));

  auto* table = view.findChild<QTableView*>("StringGrid1");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(form1.StringGrid1->RowCount(), 6237);
  EXPECT_EQ(table->model()->rowCount() + 1, 6237);  // the header row is the table's fixed row
  EXPECT_EQ(table->model()->headerData(4, Qt::Horizontal).toString(), QString::fromUtf8("نص الآية الكريمة"));
  EXPECT_EQ(table->currentIndex().row(), 0);
  EXPECT_TRUE(table->isColumnHidden(0));
  EXPECT_TRUE(table->isColumnHidden(7));

  auto* status = view.findChild<QLabel*>("Label2");
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->text().contains("86966")) << status->text().toStdString();
  EXPECT_TRUE(status->text().contains("322604"));

  // The first showing is a resize: the display box shows the first verse, the letter box
  // its ten letters under the header and the separator.
  auto* display = view.findChild<QTextEdit*>("RichEdit1");
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->toPlainText(), QString::fromUtf8("بسم الله الرحمن الرحيم"));
  auto* letters = view.findChild<QListWidget*>("ListBox1");
  ASSERT_NE(letters, nullptr);
  EXPECT_EQ(letters->count(), 12);

  // F2, wherever the focus is: the joined variant's totals and the button's new caption.
  QApplication::setActiveWindow(&view);
  table->setFocus();
  QApplication::processEvents();
  QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : table, &f2);
  EXPECT_TRUE(status->text().contains("77432")) << status->text().toStdString();
  EXPECT_TRUE(status->text().contains("322604"));
  auto* variant = view.findChild<QPushButton*>("BitBtn5");
  ASSERT_NE(variant, nullptr);
  EXPECT_EQ(variant->text(), QString::fromUtf8("فصل واو العطف\nF2"));
  EXPECT_EQ(table->model()->rowCount() + 1, 6237);
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(QtMainWindow, GoToVerseDialogOpensModallyAndClosesAfterTheJump) {
  TForm1& form1 = program->Form1();
  qt::FormView& view = fe.View(form1);
  QApplication::setActiveWindow(&view);
  auto* table = view.findChild<QTableView*>("StringGrid1");
  table->setFocus();
  QApplication::processEvents();

  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    seen = dialog->isVisible();
    auto* surahs = dialog->findChild<QListWidget*>("ListBox1");
    auto* verses = dialog->findChild<QListWidget*>("ListBox2");
    auto* ok = dialog->findChild<QPushButton*>("Button1");
    ASSERT_TRUE(surahs && verses && ok);
    surahs->setCurrentRow(1);  // 002-البقرة
    ASSERT_EQ(verses->count(), 286);
    verses->setCurrentRow(4);  // verse 5
    ok->click();
  });
  QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  QApplication::sendEvent(table, &f5);
  EXPECT_TRUE(seen);
  EXPECT_EQ(form1.StringGrid1->Row(), 12);
  EXPECT_EQ(table->currentIndex().row(), 11);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &view) {
      EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(QtMainWindow, TypingInTheNotebookKeepsEveryCharacterOfTheNotes) {
  TForm5& notebook = program->Form5();
  // No-break spaces, a tab, a line separator and two lines.
  const std::u16string notes = u"عدد\u00A019\u00A0مرة\tهنا\u2028ثم\r\nسطر\u00A0ثان";
  notebook.RichEdit1->SetText(notes);
  TForm1& form1 = program->Form1();
  QApplication::setActiveWindow(&fe.View(form1));
  QApplication::processEvents();

  std::u16string typed;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QTextEdit*>("RichEdit1");
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // The caret stands at the start; the user types one letter there.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromUtf8("ب"));
    QApplication::sendEvent(edit, &press);
    typed = notebook.RichEdit1->Text();
    dialog->close();
  });
  form1.N47Click();
  EXPECT_EQ(typed, u"ب" + notes);
  EXPECT_EQ(notebook.RichEdit1->Text(), u"ب" + notes);
}
