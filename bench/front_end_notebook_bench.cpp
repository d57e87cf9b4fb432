// A large notebook opened as the user meets it, through the Qt front end on the offscreen
// platform: notes of 1, 10, 40 and 100 MB in the notebook file, read at start-up (untimed),
// then the notebook window shown. Each row times one size:
// - paint_s: from the command that shows the window to the end of its first paint;
// - first_key_s: the first letter typed into it, to the end of the paint that shows it;
// - next_key_s: the letter after it, the same way (what every later key costs);
// - filled_s: until the whole of the notes is in the window (it fills between events);
// - longest_turn_s: the longest turn of the event loop meanwhile, the most a key waits;
// - key_after_s, key_later_s: the first letter typed once the window holds the whole text,
//   and the next one.
// The "cold" rows open the notebook once in a fresh program, as at the start of a session; the
// "warm" row is the median of five openings again in the same program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "bench/front_end_app.h"
#include "qt/front_end.h"
#include "tool_windows/notebook_window.h"
#include "ui/rich_edit.h"
#include "ui/text_file.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// A notes file of about `megabytes` MB: lines of Arabic words of some 40 to 120 letters, in
// UTF-8 with its mark, made once per size.
std::u16string NotesFile(int megabytes) {
  std::u16string name = ui::PrivateCacheFolder() + u"/notebook_bench_";
  for (char c : std::to_string(megabytes)) name += static_cast<char16_t>(c);
  if (ui::FileExists(name)) return name;
  const std::vector<std::string> words = {"بسم", "الله", "الرحمن", "الرحيم", "الحمد", "لله", "رب", "العالمين", "ملك", "يوم", "الدين"};
  std::string bytes = "\xEF\xBB\xBF";
  bytes.reserve(static_cast<size_t>(megabytes) * 1'000'000 + 200);
  unsigned seed = 7;
  while (bytes.size() < static_cast<size_t>(megabytes) * 1'000'000) {
    const int length = 40 + static_cast<int>(((seed = seed * 1103515245 + 12345) >> 16) % 80);
    for (int n = 0; n < length;) {
      const std::string& w = words[((seed = seed * 1103515245 + 12345) >> 16) % words.size()];
      bytes += w;
      bytes += ' ';
      n += static_cast<int>(w.size() / 2) + 1;
    }
    bytes += "\r\n";
  }
  std::ofstream(ui::ToPath(name), std::ios::binary) << bytes;
  return name;
}

struct Opened {
  double paint = 0, firstKey = 0, nextKey = 0, filled = 0, longestTurn = 0, keyAfter = 0, keyLater = 0;
};

// The program with its main window shown and the notes loaded; the notebook not yet shown.
struct QtReady {
  QtReady() { bench_qt::App(); }
};
struct Session : QtReady {
  qt::FrontEnd fe;
  app::Project1 program{fe};
  explicit Session(const std::u16string& notes) {
    fe.Attach(program.Application());
    fe.ShowMain();
    QApplication::processEvents();
    fe.Deliver([&] { program.Form5().RichEdit1->LoadFromFile(notes); });
  }
  ~Session() { fe.Detach(); }

  Opened Open() {
    TForm5& w = program.Form5();
    Opened o;
    const Clock::time_point start = Clock::now();
    fe.Deliver([&] { w.Show(); });
    qt::FormView& view = fe.View(w);
    view.repaint();
    o.paint = Seconds(start, Clock::now());
    auto* edit = view.findChild<QTextEdit*>("RichEdit1");
    QApplication::setActiveWindow(&view);
    edit->setFocus();
    auto key = [&] {
      const Clock::time_point t = Clock::now();
      QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString::fromUtf8("ب"));
      QApplication::sendEvent(edit, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString::fromUtf8("ب"));
      QApplication::sendEvent(edit, &release);
      edit->viewport()->repaint();
      return Seconds(t, Clock::now());
    };
    o.firstKey = key();
    o.nextKey = key();
    // The event loop turns until the window holds the whole text (a line break is one
    // position of the document; these notes have no line long enough to be cut).
    const std::u16string& notes = w.RichEdit1->Text();
    int whole = 0;
    for (size_t i = 0; i < notes.size(); ++i, ++whole)
      if (notes[i] == u'\r' && i + 1 < notes.size() && notes[i + 1] == u'\n') ++i;
    for (const Clock::time_point limit = Clock::now() + std::chrono::minutes(2);
         edit->document()->characterCount() - 1 < whole && Clock::now() < limit;) {
      const Clock::time_point t = Clock::now();
      QApplication::processEvents();
      o.longestTurn = std::max(o.longestTurn, Seconds(t, Clock::now()));
    }
    o.filled = Seconds(start, Clock::now());
    o.keyAfter = key();
    o.keyLater = key();
    return o;
  }
  void Close() {
    fe.Deliver([&] { program.Form5().Visible = false; });
    fe.SyncAll();
  }
};

void Report(benchmark::State& state, const std::vector<Opened>& runs) {
  auto median = [&](double Opened::*field) {
    std::vector<double> v;
    for (const Opened& o : runs) v.push_back(o.*field);
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["paint_s"] = median(&Opened::paint);
  state.counters["first_key_s"] = median(&Opened::firstKey);
  state.counters["next_key_s"] = median(&Opened::nextKey);
  state.counters["filled_s"] = median(&Opened::filled);
  state.counters["longest_turn_s"] = median(&Opened::longestTurn);
  state.counters["key_after_s"] = median(&Opened::keyAfter);
  state.counters["key_later_s"] = median(&Opened::keyLater);
}

// Once per size, in a fresh program.
void BM_LargeNotebookOpenedCold(benchmark::State& state) {
  const std::u16string notes = NotesFile(static_cast<int>(state.range(0)));
  std::vector<Opened> runs;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Session s(notes);
      state.ResumeTiming();
      runs.push_back(s.Open());
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  Report(state, runs);
}
BENCHMARK(BM_LargeNotebookOpenedCold)->Arg(1)->Arg(10)->Arg(40)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

// The notebook opened again, five times, in a program that opened it once already: the median.
void BM_LargeNotebookOpenedWarm(benchmark::State& state) {
  const std::u16string notes = NotesFile(static_cast<int>(state.range(0)));
  Session s(notes);
  s.Open();
  std::vector<Opened> runs;
  for (auto _ : state) {
    state.PauseTiming();
    s.Close();
    state.ResumeTiming();
    runs.push_back(s.Open());
  }
  Report(state, runs);
}
BENCHMARK(BM_LargeNotebookOpenedWarm)->Arg(10)->Iterations(5)->Unit(benchmark::kSecond);

}  // namespace
