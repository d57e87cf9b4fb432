// The notebook window against a model of its notes: what the user does in the window (keys,
// Enter and Shift+Enter, Backspace and Delete, an input method's composition, the widget's own
// paste, the program's paste, cut and undo, drops) is sent to the real widget, and after every
// step the notes must be the model's text and the window must show their lines, each in the
// notes' direction and alignment. At the end the notebook file holds the model's lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "qt_program.h"
#include "tool_windows/notebook_window.h"
#include "ui/rich_edit.h"
#include "ui/text_file.h"

namespace {

// The notes as the user's steps make them, written from what each step means: a typed or
// pasted line break is CR LF, the document's markers are kept, a lone CR brought before a lone
// LF becomes CR LF (two lines stay two lines), and one step is undone (a second undo redoes).
struct Model {
  std::u16string text, undo;
  bool hasUndo = false;

  static std::u16string Breaks(std::u16string_view in) {
    std::u16string out;
    for (size_t i = 0; i < in.size(); ++i) {
      if (in[i] == u'\r' || in[i] == u'\n') {
        if (in[i] == u'\r' && i + 1 < in.size() && in[i + 1] == u'\n') ++i;
        out += u"\r\n";
      } else {
        out += in[i];
      }
    }
    return out;
  }
  // `program`: the program's own paste, which is a change even when it puts back the same text.
  void Change(size_t at, size_t length, std::u16string_view put, bool program = false) {
    const std::u16string before = text;
    const std::u16string in = Breaks(put);
    text.replace(at, length, in);
    if (in.empty() && at > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n') text.insert(at, u"\n");
    if (text != before || program) {
      undo = before;
      hasUndo = true;
    }
  }
  void Set(std::u16string t) { text = std::move(t); }
  void Undo() {
    if (hasUndo) std::swap(text, undo);
  }
};

bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1; }

// The lines the window must show: the notes cut at every line break and marker.
std::vector<QString> ShownLines(const std::u16string& t) {
  std::vector<QString> lines{QString()};
  for (size_t i = 0; i < t.size(); ++i) {
    if (!IsBreak(t[i])) {
      lines.back() += QChar(t[i]);
      continue;
    }
    if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') ++i;
    lines.emplace_back();
  }
  return lines;
}

// The notebook file's bytes for notes: UTF-8 with its mark, each line ended by CR LF; an empty
// text is an empty file but in a file that was read with its mark.
std::string FileBytes(const std::u16string& t, bool mark = false) {
  std::u16string lines = Model::Breaks(t);
  if (!lines.empty() && lines.back() != u'\n') lines += u"\r\n";
  if (lines.empty()) return mark ? "\xEF\xBB\xBF" : "";
  // A lone half of a surrogate pair is written as U+FFFD.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (QChar::isHighSurrogate(lines[i]) && i + 1 < lines.size() && QChar::isLowSurrogate(lines[i + 1])) ++i;
    else if (QChar::isSurrogate(lines[i])) lines[i] = 0xFFFD;
  }
  return "\xEF\xBB\xBF" + QString::fromStdU16String(lines).toStdString();
}

std::string ReadFile(const std::u16string& name) {
  std::ifstream in(ui::ToPath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class NotebookEdit : public qt_test::ShownProgram {
 protected:
  TForm5& nb() { return program->Form5(); }
  ui::RichEdit& notes() { return *nb().RichEdit1; }

  // The notebook shown with `text`, the focus in its text.
  void Open(const std::u16string& text) {
    notes().SetText(text);
    model.Set(text);
    nb().Show();
    fe.SyncAll();
    QApplication::processEvents();
    view = &fe.View(nb());
    QApplication::setActiveWindow(view);
    edit = view->findChild<QTextEdit*>("RichEdit1");
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
  }

  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(edit, &release);
  }
  void Type(const std::u16string& t) {
    Key(Qt::Key_A, Qt::NoModifier, QString::fromStdU16String(t));
    model.Change(static_cast<size_t>(notesSelStart), static_cast<size_t>(notesSelLength), t);
  }
  void Preedit(const QString& s) {
    QInputMethodEvent e(s, {});
    QApplication::sendEvent(edit, &e);
  }
  void Commit(const QString& s) {
    QInputMethodEvent e;
    e.setCommitString(s);
    QApplication::sendEvent(edit, &e);
  }
  void Cancel() {
    QInputMethodEvent e;
    QApplication::sendEvent(edit, &e);
  }
  void Select(int at, int length) {
    fe.Deliver([&] { notes().Select(at, length); });
    notesSelStart = at;
    notesSelLength = length;
  }
  // The document's position of a position in the notes (no long lines here: no cuts).
  int QtPos(int ui) const {
    int qt = 0;
    const std::u16string& t = model.text;
    for (int i = 0; i < ui; ++i, ++qt)
      if (t[static_cast<size_t>(i)] == u'\r' && i + 1 < static_cast<int>(t.size()) && t[static_cast<size_t>(i) + 1] == u'\n') ++i;
    return qt;
  }
  int UiPos(int qt) const {
    const std::u16string& t = model.text;
    int i = 0;
    for (; qt > 0 && i < static_cast<int>(t.size()); --qt, ++i)
      if (t[static_cast<size_t>(i)] == u'\r' && i + 1 < static_cast<int>(t.size()) && t[static_cast<size_t>(i) + 1] == u'\n') ++i;
    return i;
  }
  // A drop of text from another program at the notes' position `at`; where the drop lands is
  // the widget's to say (the pointer's place), what it puts there the model's.
  void DropFromOutside(int at, const std::u16string& t) {
    QTextCursor c(edit->document());
    c.setPosition(QtPos(at));
    const QPoint p = edit->cursorRect(c).center();
    const int landed = UiPos(edit->cursorForPosition(p).position());
    auto* data = new QMimeData;
    data->setText(QString::fromStdU16String(t));
    QDragEnterEvent enter(p, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &enter);
    QDragMoveEvent move(p, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &move);
    QDropEvent drop(QPointF(p), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::CopyAction);
    QApplication::sendEvent(edit->viewport(), &drop);
    delete data;
    model.Change(static_cast<size_t>(landed), 0, t);
  }

  // The notes are the model's; the window shows their lines, right to left, right-aligned.
  void Check(const std::string& step) {
    const std::u16string& got = notes().Text();
    if (got != model.text) {
      size_t d = 0;
      while (d < got.size() && d < model.text.size() && got[d] == model.text[d]) ++d;
      FAIL() << step << ": the notes differ from the model at " << d << " of " << got.size() << "/" << model.text.size()
             << "\n notes: " << QString::fromStdU16String(got).toHtmlEscaped().toStdString()
             << "\n model: " << QString::fromStdU16String(model.text).toHtmlEscaped().toStdString();
    }
    const std::vector<QString> lines = ShownLines(model.text);
    QTextDocument* doc = edit->document();
    ASSERT_EQ(doc->blockCount(), static_cast<int>(lines.size())) << step;
    int k = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++k) {
      ASSERT_EQ(b.text(), lines[static_cast<size_t>(k)]) << step << ": line " << k;
      ASSERT_EQ(b.blockFormat().layoutDirection(), Qt::RightToLeft) << step << ": line " << k;
      ASSERT_TRUE(b.blockFormat().alignment() & Qt::AlignRight) << step << ": line " << k;
    }
  }

  Model model;
  qt::FormView* view = nullptr;
  QTextEdit* edit = nullptr;
  int notesSelStart = 0, notesSelLength = 0;
};

// ------------------------------------------------------------------------- one fault each

TEST_F(NotebookEdit, EnterOnAnEmptyLineMakesALineInTheNotesDirection) {
  Open(u"سطر\r\n\r\nب\u2029ج");
  Select(5, 0);  // the empty line
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  model.Change(5, 0, u"\r\n");
  Check("Enter on an empty line");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  model.Change(7, 0, u"\r\n");
  Check("Enter again");
  Key(Qt::Key_Z, Qt::ControlModifier);
  model.Undo();
  Check("undo takes back the last Enter");
}

TEST_F(NotebookEdit, ShiftEnterMakesALineAsEnterDoes) {
  Open(u"أ\u2029ب");
  Select(1, 0);
  Key(Qt::Key_Return, Qt::ShiftModifier, "\r");
  model.Change(1, 0, u"\r\n");
  Check("Shift+Enter");
  EXPECT_EQ(notes().Text().find(u'\u2028'), std::u16string::npos);
}

TEST_F(NotebookEdit, AProgramChangeAfterAChangeOfNothingIsShown) {
  // Enter in the cleared notebook resets the empty line's format only; the paste after it is
  // the program's own change and must reach the window.
  Open(u"بسم");
  fe.Deliver([&] { notes().Clear(); });
  model.Set(u"");
  Select(0, 0);
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  model.Change(0, 0, u"\r\n");
  Check("Enter in the empty notebook");
  QApplication::clipboard()->setText("abc");
  Key(Qt::Key_V, Qt::ControlModifier);
  model.Change(2, 0, u"abc");
  Check("Ctrl+V");
  notesSelStart = 5;
  Type(u"x");
  Check("a letter typed");
}

TEST_F(NotebookEdit, BackspaceAtTheCutOfALongLineThenAPasteIsShown) {
  std::u16string line;
  while (line.size() < 70000) line += u"بسم ";
  Open(line);
  // The first cut: the start of the document's second block.
  const int cut = edit->document()->begin().length() - 1;
  ASSERT_LT(cut, static_cast<int>(line.size()));
  Select(cut, 0);
  Key(Qt::Key_Backspace, Qt::NoModifier, "\b");
  model.Change(static_cast<size_t>(cut - 1), 1, u"");
  EXPECT_TRUE(notes().Text() == model.text);
  QApplication::clipboard()->setText("abc");
  Key(Qt::Key_V, Qt::ControlModifier);
  model.Change(static_cast<size_t>(cut - 1), 0, u"abc");
  EXPECT_TRUE(notes().Text() == model.text);
  QString shown;
  for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) shown += b.text();
  EXPECT_TRUE(shown == QString::fromStdU16String(model.text)) << "the window shows the paste";
}

TEST_F(NotebookEdit, AnInputMethodKeepsTheMarkersAndTheUndo) {
  Open(u"أ\u2029ب\uFDD0ج\uFDD1د");
  Select(3, 0);  // after ب, a marker on each side
  Type(u"x");
  Check("typed");
  Preedit("ق");
  Check("composing");
  Cancel();
  Check("the composition cancelled");
  Key(Qt::Key_Z, Qt::ControlModifier);
  model.Undo();
  Check("undo takes back the letter typed");
  // In the last line the toolkit reports a range past the end of the text.
  Select(static_cast<int>(model.text.size()), 0);
  Preedit("ك");
  Cancel();
  Check("a composition cancelled in the last line");
  notesSelStart = static_cast<int>(model.text.size());
  Preedit("ك");
  Commit("كل");
  model.Change(model.text.size(), 0, u"كل");
  Check("a composition committed in the last line");
}

TEST_F(NotebookEdit, ShiftInsertAndADropIntoAnEmptyNotebook) {
  Open(u"");
  QApplication::clipboard()->setText(QString::fromStdU16String(u"أ\u2029ب\r\nج\nد\uFDD0"));
  Select(0, 0);
  Key(Qt::Key_Insert, Qt::ShiftModifier);
  model.Change(0, 0, u"أ\u2029ب\r\nج\nد\uFDD0");
  Check("Shift+Insert into the empty notebook");
  fe.Deliver([&] { notes().Clear(); });
  model.Set(u"");
  DropFromOutside(0, u"س\rص\u2029ط");
  Check("a drop into the empty notebook");
  DropFromOutside(2, u"ع\nغ");
  Check("a drop beside a marker");
}

TEST_F(NotebookEdit, ALoneCrBesideALoneLfStaysTwoLines) {
  Open(u"أ\rX\nب");
  Select(2, 0);
  Key(Qt::Key_Delete);
  model.Change(2, 1, u"");
  Check("the letter between them deleted");
  EXPECT_TRUE(model.text == u"أ\r\n\nب");
  // The program's paste of "x\r" before a lone LF.
  Open(u"أ\nب");
  QApplication::clipboard()->setText("x\r");
  Select(1, 0);
  Key(Qt::Key_V, Qt::ControlModifier);
  model.Change(1, 0, u"x\r");
  Check("x and a lone CR pasted before a lone LF");
  // The program's cut of what stands between them.
  Open(u"أ\rX\nب");
  Select(2, 1);
  Key(Qt::Key_X, Qt::ControlModifier);
  model.Change(2, 1, u"");
  Check("cut between them");
}

TEST_F(NotebookEdit, ALargeNotebookTakesEditsWhileItFills) {
  // The window shows the first lines at once and takes the rest between events; what the
  // user and the program change meanwhile is in the window once the whole text is.
  std::u16string text;
  for (int i = 0; text.size() < 2'600'000; ++i)
    text += (i % 7 == 3 ? u"سطر\u2029" : i % 11 == 5 ? u"سطر\r" : u"بسم الله الرحمن الرحيم\r\n");
  Open(text);
  ASSERT_LT(edit->document()->characterCount(), 2'000'000) << "the window shows part of the notes at first";
  Select(0, 0);
  Type(u"أول ");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  model.Change(4, 0, u"\r\n");
  QApplication::processEvents();
  QApplication::clipboard()->setText("x\ny");
  Select(10, 3);
  Key(Qt::Key_V, Qt::ControlModifier);
  model.Change(10, 3, u"x\ny");
  ASSERT_TRUE(notes().Text() == model.text);
  const int lines = static_cast<int>(ShownLines(model.text).size());
  for (int i = 0; i < 1000 && edit->document()->blockCount() < lines; ++i) QApplication::processEvents();
  Check("the whole text shown");
  Select(2, 0);
  Type(u"z");
  Check("a letter typed once the whole text is shown");
  EXPECT_EQ(edit->document()->firstBlock().blockFormat().layoutDirection(), Qt::RightToLeft);
}

// ------------------------------------------------------------------------- the model

// Random steps of every kind, from fixed seeds; the notes are checked after each.
TEST_F(NotebookEdit, RandomEditsKeepTheNotesAsTheWindowShowsThem) {
  const std::vector<std::u16string> atoms = {u"ب", u"ت", u"م", u"ن", u"a", u"Z", u" ", u"\u00A0", u"\u064E", u"\u0301",
                                             u"\U0001D400", u"\r", u"\n", u"\r\n", u"\u2028", u"\u2029", u"\uFDD0", u"\uFDD1"};
  const std::vector<std::u16string> letters = {u"ب", u"ت", u"م", u"a", u"Z", u" ", u"\u064E", u"\u2028", u"\u2029"};
  const std::u16string load = u"أول\rثان\nثالث\r\n\u2029رابع\uFDD0\uFDD1خامس\u2028";
  const std::u16string loadName = ui::PrivateCacheFolder() + u"/notebook_edit_load";
  {
    std::ofstream out(ui::ToPath(loadName), std::ios::binary);
    out << "\xEF\xBB\xBF" << QString::fromStdU16String(load).toStdString();
  }
  int steps = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto text = [&](int most, bool firstPrintable) {
      std::u16string t = firstPrintable ? letters[static_cast<size_t>(pick(static_cast<int>(letters.size())))] : u"";
      for (int i = pick(most + 1); i > 0; --i) t += atoms[static_cast<size_t>(pick(static_cast<int>(atoms.size())))];
      return t;
    };
    // A place where a caret can stand: not inside CR LF or a surrogate pair, not before a mark.
    auto place = [&] {
      const std::u16string& t = model.text;
      for (;;) {
        const int p = pick(static_cast<int>(t.size()) + 1);
        if (p == 0 || p == static_cast<int>(t.size())) return p;
        const char16_t c = t[static_cast<size_t>(p)];
        if ((t[static_cast<size_t>(p) - 1] == u'\r' && c == u'\n') || QChar::isLowSurrogate(c) ||
            QChar::category(c) == QChar::Mark_NonSpacing)
          continue;
        return p;
      }
    };
    Open(u"بسم الله\u2029الرحمن\r\nالرحيم\nسطر");
    for (int i = 0; i < 500; ++i, ++steps) {
      int a = place(), b = place();
      if (a > b) std::swap(a, b);
      const int kind = pick(20);
      std::ostringstream what;
      what << "seed " << seed << " step " << i << " kind " << kind << " at " << a << "-" << b;
      if (kind < 16 || kind == 19) Select(a, kind % 3 == 0 ? b - a : 0);
      const size_t s = static_cast<size_t>(notesSelStart), n = static_cast<size_t>(notesSelLength);
      switch (kind) {
        case 0: case 1: case 2: case 3:
          Type(text(2, true));
          break;
        case 4:
          Key(Qt::Key_Return, pick(2) ? Qt::ShiftModifier : Qt::NoModifier, "\r");
          model.Change(s, n, u"\r\n");
          break;
        case 5: {
          Key(Qt::Key_Backspace, Qt::NoModifier, "\b");
          const std::u16string& t = model.text;
          if (n > 0) model.Change(s, n, u"");
          else if (s > 0) {
            size_t k = 1;
            if (s >= 2 && ((t[s - 1] == u'\n' && t[s - 2] == u'\r') || (QChar::isLowSurrogate(t[s - 1]) && QChar::isHighSurrogate(t[s - 2])))) k = 2;
            model.Change(s - k, k, u"");
          }
          break;
        }
        case 6: {
          // How far Delete reaches (a letter and its marks, as the text's shaping joins them)
          // is the widget's to say; what goes from the notes is the model's.
          QTextCursor reach = edit->textCursor();
          reach.clearSelection();
          reach.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
          const size_t end = static_cast<size_t>(UiPos(reach.position()));
          Key(Qt::Key_Delete);
          if (n > 0) model.Change(s, n, u"");
          else if (end > s) model.Change(s, end - s, u"");
          break;
        }
        case 7: {  // an input method: composed, then committed or cancelled
          Select(a, 0);
          const std::u16string t = text(2, true);
          Preedit(QString::fromStdU16String(t));
          if (pick(2)) {
            Commit(QString::fromStdU16String(t));
            model.Change(static_cast<size_t>(a), 0, t);
          } else {
            Cancel();
          }
          break;
        }
        case 8: case 9: {  // the program's paste, by key or from the context menu
          const std::u16string t = text(3, true);
          QApplication::clipboard()->setText(QString::fromStdU16String(t));
          if (kind == 8) Key(Qt::Key_V, Qt::ControlModifier);
          else fe.Deliver([&] { nb().PopupMenu1Popup(); nb().Paste1->Click(); });
          model.Change(s, n, t, true);
          break;
        }
        case 10: {  // the widget's own paste
          const std::u16string t = text(3, true);
          QApplication::clipboard()->setText(QString::fromStdU16String(t));
          Key(Qt::Key_Insert, Qt::ShiftModifier);
          model.Change(s, n, t);
          break;
        }
        case 11: {  // copy what is selected, then paste it elsewhere
          if (n == 0) break;
          Key(Qt::Key_C, Qt::ControlModifier);
          const std::u16string copied = model.text.substr(s, n);
          const int to = place();
          Select(to, 0);
          const bool program = pick(2);
          if (program) Key(Qt::Key_V, Qt::ControlModifier);
          else Key(Qt::Key_Insert, Qt::ShiftModifier);
          model.Change(static_cast<size_t>(to), 0, copied, program);
          break;
        }
        case 12:  // cut
          Key(Qt::Key_X, Qt::ControlModifier);
          if (n > 0) model.Change(s, n, u"");
          break;
        case 13: case 14:
          Key(Qt::Key_Z, Qt::ControlModifier);
          model.Undo();
          break;
        case 15:
          DropFromOutside(a, text(3, true));
          break;
        case 16:
          if (pick(4) == 0) {
            fe.Deliver([&] { notes().Clear(); });
            model.Set(u"");
          }
          break;
        case 17:
          if (pick(4) == 0) {
            fe.Deliver([&] { notes().LoadFromFile(loadName); });
            model.Set(load);
          }
          break;
        case 18: {  // an export: the file holds the notes' lines
          const std::u16string name = ui::PrivateCacheFolder() + u"/notebook_edit_export";
          fe.Deliver([&] { notes().SaveToFile(name); });
          ASSERT_EQ(ReadFile(name), FileBytes(model.text, notes().Encoding == ui::TextEncoding::Utf8)) << what.str();
          break;
        }
        default:  // the widget's own cut (Shift+Delete); nothing without a selection
          Key(Qt::Key_Delete, Qt::ShiftModifier);
          if (n > 0) model.Change(s, n, u"");
          break;
      }
      Check(what.str());
      if (HasFatalFailure() || HasFailure()) return;
    }
    // Closing the notebook writes its file: the model's lines.
    fe.Deliver([&] {
      ui::TCloseAction action = ui::TCloseAction::caHide;
      nb().FormClose(action);
    });
    const auto obs = observation::NotebookLocation();
    ASSERT_TRUE(obs.has_value());
    EXPECT_EQ(ReadFile(obs->file), FileBytes(model.text, notes().Encoding == ui::TextEncoding::Utf8)) << "seed " << seed;
  }
  EXPECT_EQ(steps, 6000);
}

}  // namespace
