// The windows as a user meets them, through the Qt front end on the offscreen platform:
// - the factorisation of 1000000000039 typed into the factorisation window, beside the same run
//   with no screen at all (the front end may add its hand-overs to the event loop, not more);
// - a phrase list file of one line of ten million characters, loaded into the phrase list
//   window and drawn, then that line selected and deleted;
// - the notebook holding such a line, shown and closed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "bench/cold_warm.h"
#include "bench/front_end_app.h"
#include "bench/run_folder.h"
#include "qt/front_end.h"
#include "tool_windows/factorisation_window.h"
#include "tool_windows/notebook_window.h"
#include "tool_windows/phrase_list_window.h"
#include "ui/list_box.h"
#include "ui/rich_edit.h"
#include "ui/scripted_host.h"

namespace {

// The Qt application is there before anything of the front end is made.
struct QtReady {
  QtReady() { bench_qt::App(); }
};

// The program on the Qt front end with its main window shown; the front end lets go of the
// program before the program ends.
template <class Front>
struct OnScreen : QtReady {
  Front fe;
  app::Project1 program{fe};
  OnScreen() {
    fe.Attach(program.Application());
    fe.ShowMain();
  }
  ~OnScreen() { fe.Detach(); }
};

// A front end whose open dialog answers with a chosen file.
class FrontEndWithFile : public qt::FrontEnd {
 public:
  std::u16string file;
  bool FileDialog(const ui::FileDialogRequest&, std::u16string& chosen) override {
    chosen = file;
    return true;
  }
};

const std::u16string kPrimeHead = u"100000000003";  // the last digit, 9, is typed

// The digit that completes the number is typed; the run factorises the whole number.
void TypeLastDigit(benchmark::State& state, TForm6& w, const std::function<void(char16_t)>& type) {
  for (auto _ : state) {
    w.Edit1->Text = kPrimeHead;
    type(u'9');
    benchmark::DoNotOptimize(w.Label2->Caption);
  }
  if (w.Label2->Caption != kPrimeHead + u"9") state.SkipWithError("wrong factorisation");
}

void BM_Factorise1000000000039Headless(benchmark::State& state) {
  ui::ScriptedHost host;
  app::Project1 program{host};
  TForm6& w = program.Form6();
  TypeLastDigit(state, w, [&](char16_t k) { w.KeyPress(k); });
}
BENCHMARK(BM_Factorise1000000000039Headless)->Unit(benchmark::kMillisecond);

void BM_Factorise1000000000039InTheWindow(benchmark::State& state) {
  OnScreen<qt::FrontEnd> screen;
  qt::FrontEnd& fe = screen.fe;
  TForm6& w = screen.program.Form6();
  w.Show();
  fe.SyncAll();
  QApplication::processEvents();
  TypeLastDigit(state, w, [&](char16_t k) { fe.Deliver([&] { w.KeyPress(k); }); });
}
BENCHMARK(BM_Factorise1000000000039InTheWindow)->Unit(benchmark::kMillisecond);

// A phrase list file of one line of ten million characters.
struct LongLineFile {
  std::filesystem::path path = bench_files::InRunFolder("long-line.txt");
  LongLineFile() {
    std::ofstream out(path, std::ios::binary);
    const std::string word = "\xD8\xA8\xD8\xB3\xD9\x85 ";  // "بسم " in UTF-8
    std::string line;
    line.reserve(10'000'000 / 4 * word.size() + 2);
    while (line.size() / 2 < 10'000'000) line += word;  // Arabic letters take 2 bytes each
    out << line << "\r\n";
  }
  ~LongLineFile() {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
};

struct PhraseListWindow : OnScreen<FrontEndWithFile> {
  TForm4* w = nullptr;
  qt::FormView* view = nullptr;
  explicit PhraseListWindow(const std::filesystem::path& file) {
    fe.file = file.u16string();
    w = &program.Form4();
    w->Show();
    fe.SyncAll();
    view = &fe.View(*w);
    QApplication::processEvents();
  }
  void Draw() {
    view->repaint();
    QApplication::processEvents();
  }
};

void BM_LongPhraseLineLoadedAndShown(benchmark::State& state) {
  LongLineFile file;
  PhraseListWindow win(file.path);
  for (auto _ : state) {
    win.fe.Deliver([&] { win.w->N11Click(); });
    win.Draw();
  }
  if (win.w->ListBox1->Count() != 1 || win.w->ListBox1->Items[0].size() < 10'000'000)
    state.SkipWithError("the line was not loaded");
}
BENCHMARK(BM_LongPhraseLineLoadedAndShown)->Unit(benchmark::kMillisecond);

void BM_LongPhraseLineSelectedAndDeleted(benchmark::State& state) {
  LongLineFile file;
  PhraseListWindow win(file.path);
  auto* list = win.view->findChild<QListWidget*>("ListBox1");
  for (auto _ : state) {
    state.PauseTiming();
    win.fe.Deliver([&] { win.w->N11Click(); });
    win.Draw();
    state.ResumeTiming();
    if (!list || list->count() == 0) {
      state.SkipWithError("the line was not loaded");
      break;
    }
    list->item(0)->setSelected(true);  // as a click does
    win.Draw();
    win.fe.Deliver([&] { win.w->BitBtn2Click(); });
    win.Draw();
  }
  if (win.w->ListBox1->Count() != 0) state.SkipWithError("the line was not deleted");
}
// Each run first loads the line again, untimed, for a third of a second or more: a fixed
// number of runs keeps the whole benchmark to seconds, where the library's own choice of
// runs for a few timed milliseconds took minutes (and longer still on a loaded machine).
BENCHMARK(BM_LongPhraseLineSelectedAndDeleted)->Unit(benchmark::kMillisecond)->Iterations(20);

// The notebook holding one line of ten million characters, shown and drawn, then closed through
// its own close path (which saves the notes, in the benchmark's own home folder), so that every
// run shows a closed window. The time is the show and the drawing; the counter `close_ms` is the
// median close. Cold: the notebook's first showing in a program just started; warm: the
// showings after one untimed showing and closing.
void BM_LongNotebookLineShown(benchmark::State& state, bool cold) {
  std::u16string line;
  while (line.size() < 10'000'000) line += u"بسم ";
  std::unique_ptr<OnScreen<qt::FrontEnd>> screen;
  std::vector<double> closes;
  auto renew = [&] {
    screen.reset();
    screen = std::make_unique<OnScreen<qt::FrontEnd>>();
  };
  auto run = [&] {
    qt::FrontEnd& fe = screen->fe;
    TForm5& w = screen->program.Form5();
    // The notes stay in the closed window, as they do for the user.
    if (w.RichEdit1->Text() != line + u"\r\n") w.RichEdit1->SetText(line + u"\r\n");
    fe.SyncAll();
    const double ms = bench_timing::MsOf([&] {
      w.Show();
      fe.SyncAll();
      fe.View(w).repaint();
      QApplication::processEvents();
    });
    if (!w.Showing()) state.SkipWithError("the notebook did not show");
    closes.push_back(bench_timing::MsOf([&] {
      w.Close();
      fe.SyncAll();
      QApplication::processEvents();
    }));
    if (w.Showing()) state.SkipWithError("the notebook did not close");
    return ms;
  };
  bench_timing::ColdOrWarm(state, cold, renew, run);
  state.counters["close_ms"] = bench_timing::Median(closes);
  screen.reset();
}
// Each cold run starts a program of its own: a few runs keep the whole benchmark to seconds.
BENCHMARK_CAPTURE(BM_LongNotebookLineShown, cold, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_LongNotebookLineShown, warm, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
