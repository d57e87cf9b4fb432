// The program through its Qt front end, offscreen: each run times from the user's key (or click)
// to the end of the last repaint it causes, as the user waits for it. The command runs inside the
// key's handler, where the gauge may already paint; the window's repaint follows from the event
// loop, and the time ends when no paint has followed the last one for a while (that quiet wait
// itself is not counted). Start-up is timed from creating the front end and the program to the
// end of the first paint of the main window. The search, the ordering and F11 also run with no
// screen in the same run (BM_Headless_*), and, in their front-end benchmarks, on a second copy of
// the program with no screen just before each timed run: the counter `front_end` is the median of
// the differences of those pairs, which a machine that speeds up or slows down between two
// benchmarks does not move as it moves the difference of two medians.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyleHints>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/program.h"
#include "bench/front_end_app.h"
#include "bench/shown_program.h"
#include "main_window/main_window.h"
#include "qt/front_end.h"
#include "tool_windows/notebook_window.h"
#include "tool_windows/word_table_window.h"

namespace {

using bench_qt::App;

// Notes the paint events in the windows it is told to watch.
class PaintWatch : public QObject {
 public:
  PaintWatch() { App().installEventFilter(this); }
  ~PaintWatch() override { App().removeEventFilter(this); }
  // Watches one window, or every window while it is null.
  void Expect(const QWidget* window) {
    Expect([window](const QWidget* w) { return !window || w == window; });
  }
  void Expect(std::function<bool(const QWidget*)> window) {
    window_ = std::move(window);
    paints_ = 0;
  }
  bool Painted() const { return paints_ > 0; }
  int Paints() const { return paints_; }
  // Called at every paint event in a watched window, before the widget paints.
  std::function<void()> onPaint;

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() == QEvent::Paint && window_) {
      auto* w = qobject_cast<QWidget*>(obj);
      if (w && window_(w->window())) {
        ++paints_;
        if (onPaint) onPaint();
      }
    }
    return false;
  }

 private:
  std::function<bool(const QWidget*)> window_;
  int paints_ = 0;
};

// A window that has not painted for this long has finished the repaint a command caused: far
// longer than the few milliseconds Qt may wait before it paints what changed.
constexpr int kQuietMs = 40;

// Runs the event loop until the watched window has painted (two seconds at most).
bool WaitForPaint(const PaintWatch& watch) {
  QElapsedTimer guard;
  guard.start();
  while (!watch.Painted() && guard.elapsed() < 2000) {
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(20);
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return watch.Painted();
}

// Runs the event loop until the watched window has not painted for kQuietMs (two seconds at
// most), and gives the reading of `clock` when the last paint pass had ended, or `since` when
// nothing painted. Every paint pass ends inside one call of processEvents, so the reading taken
// when that call returns is after the pass and its flush.
double EndOfLastPaint(const PaintWatch& watch, const QElapsedTimer& clock, double since) {
  double end = since;
  int seen = watch.Paints();
  QElapsedTimer quiet, guard;
  quiet.start();
  guard.start();
  while (quiet.elapsed() < kQuietMs && guard.elapsed() < 2000) {
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(5);
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (watch.Paints() != seen) {
      end = static_cast<double>(clock.nsecsElapsed()) / 1e6;
      seen = watch.Paints();
      quiet.restart();
    }
  }
  return end;
}

// The program shown by the front end, its table focused and every pending paint done.
struct ShownProgram {
  QApplication& app = App();  // before the front end, which needs it
  qt::FrontEnd fe;
  std::optional<app::Project1> program;
  PaintWatch watch;
  qt::FormView* view = nullptr;
  QTableView* table = nullptr;

  ShownProgram() {
    // A blinking text cursor would paint now and then, unasked: it does not blink here.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    fe.onDialog = [](const QString&, const QString&) {};
    program.emplace(fe);
    fe.Attach(program->Application());
    watch.Expect(nullptr);
    fe.ShowMain();
    view = &fe.View(program->Form1());
    WaitForPaint(watch);
    QApplication::setActiveWindow(view);
    table = view->findChild<QTableView*>("StringGrid1");
    table->setFocus();
    Settle();
  }
  ~ShownProgram() { fe.Detach(); }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // Every paint still pending in the main window done.
  void Quiet() {
    QElapsedTimer clock;
    clock.start();
    watch.Expect(view);
    EndOfLastPaint(watch, clock, 0);
  }
  void SendKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : table;
    QApplication::sendEvent(target, &press);
  }
  // Milliseconds from the key (or click) that `act` gives to the end of the last repaint it
  // causes in the main window (or in `window`), or -1 when the window did not paint at all.
  double Timed(const std::function<void()>& act, const QWidget* window = nullptr) {
    if (!window) window = view;
    Quiet();
    QElapsedTimer clock;
    clock.start();
    watch.Expect(window);
    act();
    const double ran = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double end = EndOfLastPaint(watch, clock, ran);
    return watch.Painted() ? end : -1;
  }
  QRadioButton* OrderingOption(int i) {
    QWidget* group = view->findChild<QWidget*>("RadioGroup1");
    const auto buttons = group ? group->findChildren<QRadioButton*>() : QList<QRadioButton*>();
    return i < buttons.size() ? buttons[i] : nullptr;
  }
};

void Report(benchmark::State& state, double ms) {
  if (ms < 0) state.SkipWithError("no repaint followed");
  else state.SetIterationTime(ms / 1000.0);
}

// Milliseconds `command` takes.
double MsOf(const std::function<void()>& command) {
  const auto start = std::chrono::steady_clock::now();
  command();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The pairs of one benchmark: each timed run of the front end beside the same command run just
// before it with no screen. Each of the two starts after the same quiet wait, as a user's key
// comes to a program that has been waiting: caches that have gone cold cost both the same.
class Pairs {
 public:
  void Add(double frontEndMs, double headlessMs) {
    if (frontEndMs < 0) return;
    headless_.push_back(headlessMs);
    shares_.push_back(frontEndMs - headlessMs);
  }
  // The medians, as the counters `headless` and `front_end`.
  void Report(benchmark::State& state) {
    if (shares_.empty()) return;
    state.counters["headless"] = Median(headless_);
    state.counters["front_end"] = Median(shares_);
  }

 private:
  static double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  }
  std::vector<double> headless_, shares_;
};

void BM_FrontEnd_StartUpToFirstPaint(benchmark::State& state) {
  App();
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    auto p = std::make_unique<ShownProgram>();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    Report(state, p->watch.Painted() ? ms : -1);
    p.reset();
    ShownProgram::Settle();
  }
}
BENCHMARK(BM_FrontEnd_StartUpToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Enter with "ا" in the search box: 6124 verses listed.
void BM_FrontEnd_SearchAlif(benchmark::State& state) {
  ShownProgram p;
  bench_program::ShownProgram headless;
  Pairs pairs;
  auto* box = p.view->findChild<QLineEdit*>("Edit1");
  for (auto _ : state) {
    headless.form.Edit1->Text.assign(1, u'ا');
    headless.form.Edit1->Changed();
    p.Quiet();
    const double alone = MsOf([&] {
      if (!headless.form.KeyDown(ui::VK_RETURN, 0)) headless.form.KeyPress(u'\r');
    });
    headless.form.KeyDown(ui::VK_F3, 0);
    p.fe.Deliver([&] {
      p.program->Form1().Edit1->Text.assign(1, u'ا');
      p.program->Form1().Edit1->Changed();
    });
    if (box) box->setFocus();
    const double ms = p.Timed([&] { p.SendKey(Qt::Key_Return); });
    Report(state, ms);
    pairs.Add(ms, alone);
    state.counters["rows"] = p.program->Form1().StringGrid1->RowCount() - 1;
    p.SendKey(Qt::Key_F3);  // all verses again
  }
  pairs.Report(state);
}
BENCHMARK(BM_FrontEnd_SearchAlif)->UseManualTime()->Unit(benchmark::kMillisecond);

// A click on the ordering by verse beginnings, all 6236 verses in the table.
void BM_FrontEnd_OrderAllVerses(benchmark::State& state) {
  ShownProgram p;
  bench_program::ShownProgram headless;
  Pairs pairs;
  for (auto _ : state) {
    QRadioButton* beginnings = p.OrderingOption(1);
    QRadioButton* mushaf = p.OrderingOption(0);
    if (!beginnings || !mushaf) {
      state.SkipWithError("no ordering options");
      break;
    }
    p.Quiet();
    const double alone = MsOf([&] { headless.form.RadioGroup1->UserClick(1); });
    headless.form.RadioGroup1->UserClick(0);
    const double ms = p.Timed([&] { beginnings->click(); });
    Report(state, ms);
    pairs.Add(ms, alone);
    mushaf->click();
  }
  pairs.Report(state);
}
BENCHMARK(BM_FrontEnd_OrderAllVerses)->UseManualTime()->Unit(benchmark::kMillisecond);

// F11 on all verses: until the word table window, shown modally, has finished painting; it is
// closed when it has not painted for kQuietMs.
void BM_FrontEnd_F11AllVerses(benchmark::State& state) {
  ShownProgram p;
  bench_program::ShownProgram headless;
  Pairs pairs;
  TForm3& words = p.program->Form3();
  auto closeWords = [&] {
    if (qt::FormView* v = p.fe.FindView(words)) v->close();
  };
  for (auto _ : state) {
    p.Quiet();
    PaintWatch modal;
    modal.Expect([&](const QWidget* w) {
      auto* v = dynamic_cast<const qt::FormView*>(w);
      return v && &v->form() == &words;
    });
    QElapsedTimer clock;
    double ms = -1;
    QTimer quiet;
    quiet.setSingleShot(true);
    QObject::connect(&quiet, &QTimer::timeout, closeWords);
    modal.onPaint = [&] {
      // The paint event is seen before the widget paints: the reading is taken once the whole
      // paint pass, flush included, has returned to the window's event loop.
      QTimer::singleShot(0, &quiet, [&] { ms = static_cast<double>(clock.nsecsElapsed()) / 1e6; });
      quiet.start(kQuietMs);
    };
    QTimer guard;  // a window that never paints is closed all the same
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, closeWords);
    guard.start(3000);
    p.Quiet();
    const double alone = MsOf([&] { headless.form.KeyDown(ui::VK_F11, 0); });
    clock.start();
    p.SendKey(Qt::Key_F11);  // returns when the word table window has closed
    Report(state, ms);
    pairs.Add(ms, alone);
  }
  pairs.Report(state);
  state.counters["words"] = words.StringGrid1->RowCount() - 1;
}
BENCHMARK(BM_FrontEnd_F11AllVerses)->UseManualTime()->Unit(benchmark::kMillisecond);

// F4 (all surahs) from the verse table, and F3 (all verses) from the surah table.
void BM_FrontEnd_F4ThenF3(benchmark::State& state, bool timeF3) {
  ShownProgram p;
  for (auto _ : state) {
    if (timeF3) {
      p.SendKey(Qt::Key_F4);
      Report(state, p.Timed([&] { p.SendKey(Qt::Key_F3); }));
    } else {
      Report(state, p.Timed([&] { p.SendKey(Qt::Key_F4); }));
      p.SendKey(Qt::Key_F3);
    }
  }
}
BENCHMARK_CAPTURE(BM_FrontEnd_F4ThenF3, F4, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrontEnd_F4ThenF3, F3, true)->UseManualTime()->Unit(benchmark::kMillisecond);

// A click on a letter of the letter box with surah 2 shown: every hit of the letter in the
// surah's text turns red. The runs alternate between the two most frequent letters, so that
// each one changes the colours.
void BM_FrontEnd_LetterBoxClickSurah2(benchmark::State& state) {
  ShownProgram p;
  TForm1& form = p.program->Form1();
  p.SendKey(Qt::Key_F4);
  p.SendKey(Qt::Key_Down);  // surah 2
  p.Quiet();
  auto* letters = p.view->findChild<QListWidget*>("ListBox1");
  if (!letters || letters->count() < 4 || form.RichEdit1->Text().size() < 20000) {
    state.SkipWithError("surah 2 is not shown");
    return;
  }
  int row = letters->count() - 1;
  for (auto _ : state) {
    Report(state, p.Timed([&] { letters->setCurrentRow(row); }));
    row = row == letters->count() - 1 ? row - 1 : letters->count() - 1;
  }
  state.counters["letters"] = static_cast<double>(form.RichEdit1->Text().size());
}
BENCHMARK(BM_FrontEnd_LetterBoxClickSurah2)->UseManualTime()->Unit(benchmark::kMillisecond);

// One letter typed in the middle of a notebook of 10 MB (lines of Arabic words, as a file of
// notes holds them), the notebook's window shown; each run types one more letter. Beside it
// the same in a notebook of 1 KB: a key costs the same in both.
void BM_FrontEnd_KeyInNotebook(benchmark::State& state) {
  const auto bytes = static_cast<size_t>(state.range(0));
  ShownProgram p;
  TForm5& notebook = p.program->Form5();
  std::u16string notes;
  const std::u16string line = u"بسم الله الرحمن الرحيم الحمد لله رب العالمين الرحمن الرحيم مالك يوم الدين\r\n";
  while (notes.size() * 2 < bytes) notes += line;
  p.fe.Deliver([&] {
    notebook.RichEdit1->SetText(notes);
    notebook.Show();
  });
  qt::FormView& window = p.fe.View(notebook);
  auto* edit = window.findChild<QTextEdit*>("RichEdit1");
  if (!edit) {
    state.SkipWithError("no notebook text");
    return;
  }
  QApplication::setActiveWindow(&window);
  edit->setFocus();
  p.fe.Deliver([&] { notebook.RichEdit1->SetSelStart(static_cast<int>(notes.size() / 2)); });
  p.Quiet();
  for (auto _ : state) {
    Report(state, p.Timed(
                      [&] {
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromUtf8("ب"));
                        QApplication::sendEvent(edit, &press);
                      },
                      &window));
  }
  if (notebook.RichEdit1->Text().size() != notes.size() + state.iterations())
    state.SkipWithError("the notebook does not hold what was typed");
  state.counters["characters"] = static_cast<double>(notes.size());
  p.fe.Deliver([&] { notebook.Close(); });
}
BENCHMARK(BM_FrontEnd_KeyInNotebook)->Arg(1000)->Arg(10'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same commands with no screen at all, in the same run: what the front end adds to each is
// the difference of the two medians.
void BM_Headless_SearchAlif(benchmark::State& state) {
  bench_program::ShownProgram p;
  for (auto _ : state) {
    state.PauseTiming();
    p.form.Edit1->Text.assign(1, u'ا');
    p.form.Edit1->Changed();
    state.ResumeTiming();
    if (!p.form.KeyDown(ui::VK_RETURN, 0)) p.form.KeyPress(u'\r');
    state.PauseTiming();
    state.counters["rows"] = p.form.StringGrid1->RowCount() - 1;
    p.form.KeyDown(ui::VK_F3, 0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Headless_SearchAlif)->Unit(benchmark::kMillisecond);

void BM_Headless_OrderAllVerses(benchmark::State& state) {
  bench_program::ShownProgram p;
  for (auto _ : state) {
    p.form.RadioGroup1->UserClick(1);
    state.PauseTiming();
    p.form.RadioGroup1->UserClick(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Headless_OrderAllVerses)->Unit(benchmark::kMillisecond);

void BM_Headless_F11AllVerses(benchmark::State& state) {
  bench_program::ShownProgram p;
  for (auto _ : state) p.form.KeyDown(ui::VK_F11, 0);
  state.counters["words"] = p.program->Form3().StringGrid1->RowCount() - 1;
}
BENCHMARK(BM_Headless_F11AllVerses)->Unit(benchmark::kMillisecond);

}  // namespace
